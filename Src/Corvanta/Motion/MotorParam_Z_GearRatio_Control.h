#pragma once
// The height axis's gear ratio, calibrated on the machine: Z jogs by the move distance, the operator
// measures the travel, and the page computes the pulses per inch of that travel and stores them as the
// Z factor of the unit conversion (pulses per millimetre, which every later Z move converts with).
#include <string>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class EditUI_Custom;
class GroupBoxUI_Custom;
class GridLayoutUI;
struct SMotorParam;

class MotorParam_Z_GearRatio_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the page (Initialize).
    explicit MotorParam_Z_GearRatio_Control(DuiLib::CPaintManagerUI* pm);
    ~MotorParam_Z_GearRatio_Control() override;

    bool Initialize();
    bool Initialize_Control();
    // "click" on the move or the calibration button; everything else is ignored.
    void Notify(DuiLib::TNotifyUI& msg) override;

    // Jogs Z by the move distance (negative: in the negative direction) and returns when the jog has
    // ended, or at the bound of clock time the jog may take (JogBound_ms), where Z is stopped and the
    // result is false.
    bool m_button_Move_clicked();
    // Asks, then computes and stores the ratio: the success box, or the reason posted as a text message.
    bool m_button_Calibration_clicked();
    // The ratio from the two edits into the store; false with the reason.
    bool Update_GearRatio(std::wstring& reason);

    // Clock time a jog of the profile may take: its pulses over its start frequency, plus 5 s; 60 s
    // when the profile has no start frequency above 0.
    static uint32_t JogBound_ms(const SMotorParam& profile);
    // Jog workers not yet ended (one the page gave up on ends with its jog); for tests.
    static int JogWorkers_Running();

private:
    bool Initialize_Layout();
    bool ratio_show();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_moveDistance_Label = nullptr;
    EditUI_Custom* m_moveDistance_Control = nullptr;
    ButtonUI_Custom* m_button_Move = nullptr;
    DuiLib::CLabelUI* m_actualDistance_Label = nullptr;
    EditUI_Custom* m_actualDistance_Control = nullptr;
    ButtonUI_Custom* m_button_Calibration = nullptr;
    DuiLib::CLabelUI* m_gearRatio_Label = nullptr;
    EditUI_Custom* m_gearRatio_Control = nullptr;
    GroupBoxUI_Custom* m_groupBox = nullptr;
    GridLayoutUI* m_grid = nullptr;
    // The two lengths as shown (an edit left as shown stands for its exact millimetres).
    EditShownValue m_moveDistance_Value;
    EditShownValue m_actualDistance_Value;
};
