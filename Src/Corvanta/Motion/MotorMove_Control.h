#pragma once
// The manual motor move page: pick a speed profile (which fixes the motor), tune its running speed
// and acceleration, and move its motor by pulses, continuously or to its origin, through the motion
// library or as plain board commands; read-only fields show the positions and the travel.
#include <cstdint>

#include "CConsecutiveMoveSet.h"
#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_MotorMove.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class ComboUI_Custom;
class EditUI_Custom;
struct SMotorParam;
enum class EMotorId : int32_t;

class MotorMove_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    explicit MotorMove_Control(DuiLib::CPaintManagerUI* pm);
    // Stops every consecutive move this page started and did not stop.
    ~MotorMove_Control() override;

    bool Initialize();
    void Notify(DuiLib::TNotifyUI& msg) override;

    // The selected profile type (EMotorParamType); 0 when nothing is selected.
    int selectedMotorId_get();

    bool m_button_Move_clicked();
    bool m_button_GotoOrigin_clicked();
    bool m_button_Simple_GotoOrigin_clicked();
    bool SimpleMove();
    bool m_button_ConsecutiveMove_clicked();
    bool m_button_Stop_clicked();
    bool m_button_Read_clicked();
    bool ReadMotor_CurrentPos();
    bool On_UIData_Changed(DuiLib::CControlUI* sender);
    bool Update_UI_2_ConfigFile();
    bool ConfigFile_2_UI();

    // The pulse count of a consecutive move: it runs until stopped.
    static constexpr int32_t ConsecutivePulseCount = 2147483647;
    static constexpr int32_t DefaultDistance = 1000;

private:
    bool Initialize_Control();
    void Initialize_Layout();
    // The selected profile from the store; false when it is missing.
    bool selectedProfile_get(SMotorParam& profile);
    void failureBox();

    DuiLib::CPaintManagerUI* m_pm;
    Info_MotorMove::SDisplayData m_texts;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_paramType_Label = nullptr;
    ComboUI_Custom* m_paramType_Combo = nullptr;
    DuiLib::CLabelUI* m_motor_Label = nullptr;
    EditUI_Custom* m_motor_Edit = nullptr;
    DuiLib::CLabelUI* m_speed_Label = nullptr;
    EditUI_Custom* m_speed_Edit = nullptr;
    DuiLib::CLabelUI* m_minSpeed_Label = nullptr;
    EditUI_Custom* m_minSpeed_Edit = nullptr;
    DuiLib::CLabelUI* m_distance_Label = nullptr;
    EditUI_Custom* m_distance_Edit = nullptr;
    DuiLib::CLabelUI* m_accTime_Label = nullptr;
    EditUI_Custom* m_accTime_Edit = nullptr;
    DuiLib::CLabelUI* m_direction_Label = nullptr;
    ComboUI_Custom* m_direction_Combo = nullptr;
    ButtonUI_Custom* m_button_GotoOrigin = nullptr;
    ButtonUI_Custom* m_button_Move = nullptr;
    DuiLib::CLabelUI* m_startPos_Label = nullptr;
    EditUI_Custom* m_startPos_Edit = nullptr;
    DuiLib::CLabelUI* m_currentPos_Label = nullptr;
    EditUI_Custom* m_currentPos_Edit = nullptr;
    DuiLib::CLabelUI* m_distancePos_Label = nullptr;
    EditUI_Custom* m_distancePos_Edit = nullptr;
    ButtonUI_Custom* m_button_Read = nullptr;
    ButtonUI_Custom* m_button_ConsecutiveMove = nullptr;
    ButtonUI_Custom* m_button_Stop = nullptr;
    ButtonUI_Custom* m_button_SimpleMove = nullptr;
    ButtonUI_Custom* m_button_Simple_GotoOrigin = nullptr;
    EditShownValue m_speed_Value;
    EditShownValue m_minSpeed_Value;
    EditShownValue m_accTime_Value;
    // The motors of the consecutive moves started here and not yet stopped here.
    CConsecutiveMoveSet<EMotorId> m_consecutiveMoves;
};
