#pragma once
// The feed axis's speed profiles: manual move, print step, go to origin and jump over white, speed
// and acceleration distance in pulses, each with a read-out in the operator's unit, stored with save
// when an edit loses the focus; nothing goes to a board. Without the manual-move profile the page
// stays empty.
#include <string>

#include "ICustomNotifier.h"
#include "MotionPage_Kit.h"
#include "UIContainer.h"

class EditUI_Custom;
class GroupBoxUI_Custom;
class GridLayoutUI;

class MotorParam_Y_Move_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // The rows in the order of the grid: two rows to a line.
    enum ERow
    {
        Row_manualMove_speed,
        Row_manualMove_accDistance,
        Row_print_speed,
        Row_print_accDistance,
        Row_gotoOrigin_speed,
        Row_gotoOrigin_accDistance,
        Row_jumpWhite_speed,
        Row_jumpWhite_accDistance,
        Row_Count,
    };

    explicit MotorParam_Y_Move_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_Y_Move_Control() override;

    bool Initialize();
    // "killfocus" of an edit stores it and then, whatever the store gave, refreshes its read-out.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The fill, store and read-out operation of one row.
    bool row_ConfigFile_2_UI(ERow row);
    bool row_UI_2_ConfigFile(ERow row);
    bool row_cur_ConfigFile_2_UI(ERow row);
    bool manualMove_speed_pulse_ConfigFile_2_UI() { return row_ConfigFile_2_UI(Row_manualMove_speed); }
    bool manualMove_speed_pulse_UI_2_ConfigFile() { return row_UI_2_ConfigFile(Row_manualMove_speed); }
    bool manualMove_speed_cur_ConfigFile_2_UI() { return row_cur_ConfigFile_2_UI(Row_manualMove_speed); }
    // The read-out texts of a profile's speed and acceleration distance.
    bool speed_cur(EMotorParamType type, std::wstring& text);
    bool accDistance_cur(EMotorParamType type, std::wstring& text);

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Initialize_Control_manualMove_speed_pulse();
    bool Initialize_Control_gotoOrigin_accDistance_pulse();
    // Label, edit filled from the store, and read-out (empty when the profile is missing).
    bool row_build(ERow row, const std::vector<int32_t>& ids, bool editBox);

    DuiLib::CPaintManagerUI* m_pm;
    SMotionPulseRow m_rows[Row_Count];
    GroupBoxUI_Custom* m_groupBox = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
