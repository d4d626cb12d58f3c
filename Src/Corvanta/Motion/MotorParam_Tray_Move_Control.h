#pragma once
// The tray's speed profiles: manual move and go to origin, speed and acceleration distance in
// pulses, stored with save when an edit loses the focus; nothing goes to a board.
#include <string>

#include "ICustomNotifier.h"
#include "MotionPage_Kit.h"
#include "UIContainer.h"

class EditUI_Custom;
class GroupBoxUI_Custom;
class GridLayoutUI;

class MotorParam_Tray_Move_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit MotorParam_Tray_Move_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_Tray_Move_Control() override;

    bool Initialize();
    // "killfocus" of an edit stores it; everything else is ignored.
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool manualMove_speed_pulse_ConfigFile_2_UI();
    bool manualMove_speed_pulse_UI_2_ConfigFile();
    bool manualMove_accDistance_pulse_ConfigFile_2_UI();
    bool manualMove_accDistance_pulse_UI_2_ConfigFile();
    bool gotoOrigin_speed_pulse_ConfigFile_2_UI();
    bool gotoOrigin_speed_pulse_UI_2_ConfigFile();
    bool gotoOrigin_accDistance_pulse_ConfigFile_2_UI();
    bool gotoOrigin_accDistance_pulse_UI_2_ConfigFile();

private:
    bool Initialize_Control();
    bool Initialize_Layout();

    enum ERow
    {
        Row_manualMove_speed,
        Row_manualMove_accDistance,
        Row_gotoOrigin_speed,
        Row_gotoOrigin_accDistance,
        Row_Count,
    };

    DuiLib::CPaintManagerUI* m_pm;
    SMotionPulseRow m_rows[Row_Count];
    // The edits by the names of their operations.
    EditUI_Custom*& m_manualMove_speed_pulse_Control = m_rows[Row_manualMove_speed].edit;
    EditUI_Custom*& m_manualMove_accDistance_pulse_Control = m_rows[Row_manualMove_accDistance].edit;
    EditUI_Custom*& m_gotoOrigin_speed_pulse_Control = m_rows[Row_gotoOrigin_speed].edit;
    EditUI_Custom*& m_gotoOrigin_accDistance_pulse_Control = m_rows[Row_gotoOrigin_accDistance].edit;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
