#pragma once
// The X axis parameters of the initialisation information page: the X acceleration distance (board
// first, then stored), the manual-move and print-return speeds in pulses (the print-return speed also
// pushed to the board) and the X origin offset, with the X print-speed page below.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class EditUI_Custom;
class MotorParam_X_PrintSpeed_Control;

class AxisParam_x_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit AxisParam_x_Control(DuiLib::CPaintManagerUI* pm);
    ~AxisParam_x_Control() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool m_xAccelerateDistance_cur_Control_valueChanged();
    bool m_speed_manualMove_pulse_Control_valueChanged();
    bool m_speed_printReturn_pulse_Control_valueChanged();
    bool m_xOriginOffset_cur_Control_valueChanged();

private:
    bool Initialize_Control_xAccelerateDistance_cur();
    bool Initialize_Control_speed_manualMove_pulse();
    bool Initialize_Control_speed_printReturn_pulse();
    bool Initialize_Control_xOriginOffset_cur();

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_xAccelerateDistance_Label = nullptr;
    EditUI_Custom* m_xAccelerateDistance_cur_Control = nullptr;
    MotorParam_X_PrintSpeed_Control* m_printSpeed = nullptr;
    DuiLib::CLabelUI* m_speed_manualMove_Label = nullptr;
    EditUI_Custom* m_speed_manualMove_pulse_Control = nullptr;
    DuiLib::CLabelUI* m_speed_printReturn_Label = nullptr;
    EditUI_Custom* m_speed_printReturn_pulse_Control = nullptr;
    DuiLib::CLabelUI* m_xOriginOffset_Label = nullptr;
    EditUI_Custom* m_xOriginOffset_cur_Control = nullptr;
    EditShownValue m_xAccelerateDistance_Value;
    EditShownValue m_speed_manualMove_Value;
    EditShownValue m_speed_printReturn_Value;
    EditShownValue m_xOriginOffset_Value;
};
