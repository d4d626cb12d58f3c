#pragma once
// The Y axis parameters of the initialisation information page: the Y manual-move, print and
// go-to-origin speeds in pulses, the jump-white speed (shown only), the Y origin offset, and the Y
// move conditions below when they are in use.
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class EditUI_Custom;
class MotorParam_Y_MoveCondition_Control;
enum class EMotorParamType : int32_t;

class AxisParam_y_Control : public DuiLib::CVerticalLayoutUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit AxisParam_y_Control(DuiLib::CPaintManagerUI* pm);
    ~AxisParam_y_Control() override;

    bool Initialize();
    bool Initialize_Control();
    bool Initialize_Layout();
    void Notify(DuiLib::TNotifyUI& msg) override;

    bool speed_manualMove_pulse_ConfigFile_2_UI();
    bool speed_print_pulse_ConfigFile_2_UI();
    bool speed_gotoOrigin_pulse_ConfigFile_2_UI();
    bool speed_jumpwhite_pulse_ConfigFile_2_UI();
    bool speed_manualMove_pulse_UI_2_ConfigFile();
    bool speed_print_pulse_UI_2_ConfigFile();
    bool speed_gotoOrigin_pulse_UI_2_ConfigFile();
    bool yOriginOffset_mm_UI_2_ConfigFile();

private:
    bool Initialize_Control_yOriginOffset_mm();
    // One speed row: its edit shows the profile's running speed; empty ("failure") when it is missing.
    struct SSpeedRow
    {
        DuiLib::CLabelUI* label = nullptr;
        EditUI_Custom* edit = nullptr;
        EditShownValue value;
    };
    bool speed_ConfigFile_2_UI(SSpeedRow& row, EMotorParamType type);
    bool speed_UI_2_ConfigFile(SSpeedRow& row, EMotorParamType type);

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    MotorParam_Y_MoveCondition_Control* m_moveCondition = nullptr;
    SSpeedRow m_speed_manualMove;
    SSpeedRow m_speed_print;
    SSpeedRow m_speed_gotoOrigin;
    SSpeedRow m_speed_jumpwhite;
    DuiLib::CLabelUI* m_yOriginOffset_Label = nullptr;
    EditUI_Custom* m_yOriginOffset_mm_Control = nullptr;
    EditShownValue m_yOriginOffset_Value;
};
