#pragma once
// The white-ink settings: a title over the stirring and the circulation group; each group stores
// and sends its own values with its apply button.
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class GridLayoutUI;
class WhiteInkRoad_loop_Control;
class WhiteInk_stir_Control;

class WhiteInkSetting_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit WhiteInkSetting_Control(DuiLib::CPaintManagerUI* pm);
    ~WhiteInkSetting_Control() override;

    // The groups handle their own notifications.
    void Notify(DuiLib::TNotifyUI& msg) override;

    WhiteInk_stir_Control* Stir_Get() const { return m_stir; }
    WhiteInkRoad_loop_Control* Loop_Get() const { return m_loop; }

private:
    bool Initialize();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    GridLayoutUI* m_grid = nullptr;
    WhiteInk_stir_Control* m_stir = nullptr;
    WhiteInkRoad_loop_Control* m_loop = nullptr;
};
