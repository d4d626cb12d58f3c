#pragma once
// The second feed axis's print profile: speed and acceleration distance in pulses, each with a
// read-out in the operator's unit, stored with save when an edit loses the focus; nothing goes to a board.
#include <string>

#include "ICustomNotifier.h"
#include "MotionPage_Kit.h"
#include "UIContainer.h"

class EditUI_Custom;
class GroupBoxUI_Custom;
class GridLayoutUI;

class MotorParam_Y2_Move_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit MotorParam_Y2_Move_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_Y2_Move_Control() override;

    bool Initialize();
    // "killfocus" of an edit stores it and refreshes its read-out; everything else is ignored.
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool print_speed_pulse_ConfigFile_2_UI();
    bool print_speed_pulse_UI_2_ConfigFile();
    bool print_speed_cur_ConfigFile_2_UI();
    bool print_accDistance_pulse_ConfigFile_2_UI();
    bool print_accDistance_pulse_UI_2_ConfigFile();
    bool print_accDistance_cur_ConfigFile_2_UI();
    // The read-out texts of a profile's speed and acceleration distance.
    bool speed_cur(EMotorParamType type, std::wstring& text);
    bool accDistance_cur(EMotorParamType type, std::wstring& text);

private:
    bool Initialize_Control();
    bool Initialize_Layout();

    enum ERow
    {
        Row_print_speed,
        Row_print_accDistance,
        Row_Count,
    };

    DuiLib::CPaintManagerUI* m_pm;
    SMotionPulseRow m_rows[Row_Count];
    // The edits by the names of their operations.
    EditUI_Custom*& m_print_speed_pulse_Control = m_rows[Row_print_speed].edit;
    EditUI_Custom*& m_print_accDistance_pulse_Control = m_rows[Row_print_accDistance].edit;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
