#pragma once
// Lists the RIP service's installed drivers (only when refresh is pressed) and deletes the chosen
// one. The outcome reaches the operator as a bus text (the success text, also after a plain refresh,
// or the service client's own error text). The list is not refreshed after a delete.
#include "ICustomNotifier.h"
#include "RipPage_Kit.h"
#include "UIContainer.h"

class ButtonUI_Custom;
class ComboUI_Custom;

class Rip_zolv_Driver_Delete_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Rip_zolv_Driver_Delete_Control(DuiLib::CPaintManagerUI* pm);
    ~Rip_zolv_Driver_Delete_Control() override;

    bool Initialize();
    bool Initialize_Layout();
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool m_driverId_Refresh_clicked();
    bool m_driver_Delete_clicked();

    ComboUI_Custom* driverCombo() const { return m_driverId; }
    ButtonUI_Custom* refreshButton() const { return m_driverId_Refresh; }
    ButtonUI_Custom* deleteButton() const { return m_driver_Delete; }

private:
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_driverId_label = nullptr;
    ComboUI_Custom* m_driverId = nullptr;
    ButtonUI_Custom* m_driverId_Refresh = nullptr;
    ButtonUI_Custom* m_driver_Delete = nullptr;
    GroupBoxUI_Custom* m_group = nullptr;
    GridLayoutUI* m_grid_group = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
