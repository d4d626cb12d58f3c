#pragma once
// The wiper's manual-move profile: speed and acceleration distance in pulses, stored with save when
// an edit loses the focus; nothing goes to a board.
#include <string>

#include "ICustomNotifier.h"
#include "MotionPage_Kit.h"
#include "UIContainer.h"

class EditUI_Custom;
class GroupBoxUI_Custom;
class GridLayoutUI;

class MotorParam_Wiper_Move_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit MotorParam_Wiper_Move_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_Wiper_Move_Control() override;

    bool Initialize();
    // "killfocus" of an edit stores it; everything else is ignored.
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool manualMove_speed_pulse_ConfigFile_2_UI();
    bool manualMove_speed_pulse_UI_2_ConfigFile();
    bool manualMove_accDistance_pulse_ConfigFile_2_UI();
    bool manualMove_accDistance_pulse_UI_2_ConfigFile();

private:
    bool Initialize_Control();
    bool Initialize_Layout();

    enum ERow
    {
        Row_manualMove_speed,
        Row_manualMove_accDistance,
        Row_Count,
    };

    DuiLib::CPaintManagerUI* m_pm;
    SMotionPulseRow m_rows[Row_Count];
    // The edits by the names of their operations.
    EditUI_Custom*& m_manualMove_speed_pulse_Control = m_rows[Row_manualMove_speed].edit;
    EditUI_Custom*& m_manualMove_accDistance_pulse_Control = m_rows[Row_manualMove_accDistance].edit;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    GridLayoutUI* m_grid = nullptr;
};
