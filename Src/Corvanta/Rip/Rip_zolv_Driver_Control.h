#pragma once
// The driver tab's page: the install page above the delete page. It acts on no notification itself.
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;
class Rip_zolv_Driver_Delete_Control;
class Rip_zolv_Driver_Install_Control;

class Rip_zolv_Driver_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Rip_zolv_Driver_Control(DuiLib::CPaintManagerUI* pm);
    ~Rip_zolv_Driver_Control() override;

    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;

    Rip_zolv_Driver_Install_Control* installPage() const { return m_install; }
    Rip_zolv_Driver_Delete_Control* deletePage() const { return m_delete; }

private:
    DuiLib::CLabelUI* m_title = nullptr;
    Rip_zolv_Driver_Install_Control* m_install = nullptr;
    Rip_zolv_Driver_Delete_Control* m_delete = nullptr;
    DuiLib::CControlUI* m_other = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
