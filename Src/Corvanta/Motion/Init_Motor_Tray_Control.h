#pragma once
// The tray's initial parameters of the machine-initialisation pages: motor fitted, origin end, origin
// sensor, the initialisation profile, the rise-up distance, the tray position of the spit-close step
// and the move-up before homing. Each control stores its one field with save when it changes.
#include "ICustomNotifier.h"
#include "InitMotorPage_Kit.h"
#include "UIContainer.h"

class CheckBoxUI_Custom;

class Init_Motor_Tray_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit Init_Motor_Tray_Control(DuiLib::CPaintManagerUI* pm);
    ~Init_Motor_Tray_Control() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    void Notify(DuiLib::TNotifyUI& msg) override;
    // False only when the move-up distance (focus) or the move-up switch (selection) was not stored.
    bool Notify_KillFocus(DuiLib::CControlUI* sender);
    bool Notify_SelectChanged(DuiLib::CControlUI* sender);

    // The selected item's value; 2 (no) when the combo is missing or nothing is selected. Every
    // initial motor page reads its yes/no combos through it.
    static int comboBox_2_tag(ComboUI_Custom* combo);

    bool motor_exist_UI2File();
    bool origin_position_UI2File();
    bool originSensorEnable_UI2File();
    bool accDistance_pulse_UI2File();
    bool speed_UI2File();
    bool initRiseUp_pulse_UI2File();
    // Stored without a check or a log, as the ready procedure's pages do.
    bool spitClose_trayPos_UI2File();
    bool originMoveUp_pulse_UI2File();
    bool originMoveUp_enable_UI2File();

private:
    DuiLib::CPaintManagerUI* m_pm;
    EMotorParamType m_motorParamType{};
    SInitMotorRows m_rows;
    SInitEditRow m_initRiseUp;
    SInitEditRow m_spitClose_trayPos;
    SInitEditRow m_originMoveUp;
    CheckBoxUI_Custom* m_originMoveUp_enable_CheckBox = nullptr;
};
