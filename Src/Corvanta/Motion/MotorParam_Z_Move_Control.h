#pragma once
// The height axis's speed profiles: manual move and go to origin, speed and acceleration distance
// in pulses, each with a read-out in the operator's unit, stored with save when an edit loses the
// focus; nothing goes to a board. Without the manual-move profile the page stays empty.
#include <string>

#include "ICustomNotifier.h"
#include "MotionPage_Kit.h"
#include "UIContainer.h"

class EditUI_Custom;
class GroupBoxUI_Custom;
class GridLayoutUI;

class MotorParam_Z_Move_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit MotorParam_Z_Move_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_Z_Move_Control() override;

    bool Initialize();
    // "killfocus" of an edit stores it and refreshes its read-out; everything else is ignored.
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool manualMove_speed_pulse_ConfigFile_2_UI();
    bool manualMove_speed_pulse_UI_2_ConfigFile();
    bool manualMove_speed_cur_ConfigFile_2_UI();
    bool manualMove_accDistance_pulse_ConfigFile_2_UI();
    bool manualMove_accDistance_pulse_UI_2_ConfigFile();
    bool manualMove_accDistance_cur_ConfigFile_2_UI();
    bool gotoOrigin_speed_pulse_ConfigFile_2_UI();
    bool gotoOrigin_speed_pulse_UI_2_ConfigFile();
    bool gotoOrigin_speed_cur_ConfigFile_2_UI();
    bool gotoOrigin_accDistance_pulse_ConfigFile_2_UI();
    bool gotoOrigin_accDistance_pulse_UI_2_ConfigFile();
    bool gotoOrigin_accDistance_cur_ConfigFile_2_UI();
    // The read-out texts of a profile's speed and acceleration distance.
    bool speed_cur_Z(EMotorParamType type, std::wstring& text);
    bool accDistance_cur(EMotorParamType type, std::wstring& text);

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Initialize_Control_manualMove_speed_pulse();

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
