#pragma once
// Installs a RIP driver package file into the RIP service: the path typed or chosen with "...", then
// the install button. The outcome reaches the operator as a bus text (the success text, or the
// service client's own error text).
#include "ICustomNotifier.h"
#include "RipPage_Kit.h"
#include "UIContainer.h"

class ButtonUI_Custom;
class EditUI_Custom;

class Rip_zolv_Driver_Install_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Rip_zolv_Driver_Install_Control(DuiLib::CPaintManagerUI* pm);
    ~Rip_zolv_Driver_Install_Control() override;

    bool Initialize();
    bool Initialize_Layout();
    void Notify(DuiLib::TNotifyUI& msg) override;
    // Cancelled: true, nothing changes; an empty path or a previous path not stored: false.
    bool m_driverPath_Select_clicked();
    bool m_driverPath_Install_clicked();

    EditUI_Custom* pathEdit() const { return m_driverPath; }
    ButtonUI_Custom* selectButton() const { return m_driverPath_Select; }
    ButtonUI_Custom* installButton() const { return m_driverPath_Install; }

private:
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_driverPath_label = nullptr;
    EditUI_Custom* m_driverPath = nullptr;
    ButtonUI_Custom* m_driverPath_Select = nullptr;
    ButtonUI_Custom* m_driverPath_Install = nullptr;
    GroupBoxUI_Custom* m_group = nullptr;
    GridLayoutUI* m_grid_group = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
