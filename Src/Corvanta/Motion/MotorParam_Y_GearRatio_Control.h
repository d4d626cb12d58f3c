#pragma once
// The feed axes' gear ratio (Y or Y2, given at construction), calibrated through the step-prepare
// pattern: the page prints it, the operator measures the printed distance and Apply hands pulses and
// distance to the settings store, which stores the new pulses per inch. A double click on the ratio
// caption unlocks the ratio for direct entry (pulses per millimetre, stored as pulses per head
// nozzle). The Y2 page also runs Y2 forward or back while its hold buttons are pressed.
#include <cstdint>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_Cali_Step_Prepare.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class EditUI_Custom;
class GroupBoxUI_Custom;
class GridLayoutUI;
enum class EMotorId : int32_t;

class MotorParam_Y_GearRatio_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the page for motor 2 (Y) or 6 (Y2).
    MotorParam_Y_GearRatio_Control(DuiLib::CPaintManagerUI* pm, EMotorId motor);
    ~MotorParam_Y_GearRatio_Control() override;

    bool Initialize_Control();
    // The step-prepare values into the edits (the distance edit keeps its text when the motor has no
    // pulses per inch).
    bool Update_ConfigFile_2_UI();
    // The four step-prepare edits to the store (the distance is not stored).
    bool On_DataChanged();
    // "killfocus" and the print and Apply buttons.
    void Notify(DuiLib::TNotifyUI& msg) override;
    bool Notify_KillFocus(DuiLib::CControlUI* sender);
    // A double click on the ratio caption enables the ratio edit; nothing else is handled.
    void DoEvent(DuiLib::TEventUI& event) override;

    bool m_button_Print_clicked();
    bool Apply();
    // The typed ratio (pulses per millimetre) as pulses per head nozzle; the failure box when refused.
    bool gearRatio_UI_2_ConfigFile();
    // The hold buttons' events (13 press, 14 release, the layer's lost release included); true for
    // every event, so that the button goes on with its own handling.
    bool OnHandleButtonEvent(void* event);
    bool m_button_Move_front_ButtonDown();
    bool m_button_Move_front_ButtonUp();
    bool m_button_Move_back_ButtonDown();
    bool m_button_Move_back_ButtonUp();

private:
    bool Initialize_Layout();
    bool Move_Start(bool forward);
    bool Move_Stop();

    DuiLib::CPaintManagerUI* m_pm;
    EMotorId m_motor;
    Info_Cali_Step_Prepare::SDisplayData m_texts;
    DuiLib::CLabelUI* m_stepPulse_Label = nullptr;
    EditUI_Custom* m_stepPulse_Control = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    DuiLib::CLabelUI* m_lineWidth_Label = nullptr;
    EditUI_Custom* m_lineWidth_Control = nullptr;
    DuiLib::CLabelUI* m_stepLength_Label = nullptr;
    EditUI_Custom* m_stepLength_Control = nullptr;
    ButtonUI_Custom* m_button_Apply = nullptr;
    DuiLib::CLabelUI* m_secondLength_Label = nullptr;
    EditUI_Custom* m_secondLength_Control = nullptr;
    DuiLib::CLabelUI* m_gearRatio_Label = nullptr;
    EditUI_Custom* m_gearRatio_Control = nullptr;
    DuiLib::CLabelUI* m_filler = nullptr;
    DuiLib::CLabelUI* m_fontSize_Label = nullptr;
    EditUI_Custom* m_fontSize_Control = nullptr;
    ButtonUI_Custom* m_button_Move_front = nullptr;
    ButtonUI_Custom* m_button_Move_back = nullptr;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    GridLayoutUI* m_grid = nullptr;
    // The edits as shown: one left as shown stands for the exact value it was made from.
    EditShownValue m_stepPulse_Value;
    EditShownValue m_lineWidth_Value;
    EditShownValue m_stepLength_Value;
    EditShownValue m_secondLength_Value;
    EditShownValue m_fontSize_Value;
    EditShownValue m_gearRatio_Value;
    // A Y2 move was started and not yet stopped (a page destroyed while held stops it).
    bool m_moving = false;
};
