#pragma once
// The Z move page: Z up and down while a jog button is held, or by the inching distance per click;
// the manual speed (profile Z_Move); Z to its origin through the main window (message 64); Z to the
// print height; and the present Z position taken as the print height, also by operator-panel key
// 33 from any thread (done on the UI thread).
#include <cstdint>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "UIContainer.h"

enum class EBrannochId : int32_t;
enum class EScanDirection_Z : int32_t;
namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class CheckBoxUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
struct SAxisCommon_Z;

class ZAxis_Move_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the page and registers its jog buttons' events and its bus callback.
    explicit ZAxis_Move_Control(DuiLib::CPaintManagerUI* pm);
    // Stops a continuous move the page started and no release stopped.
    ~ZAxis_Move_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // The jog buttons' events (a DuiLib::TEventUI): a press starts a continuous move, a release (or
    // the layer's lost release) stops it. Always true but without an event, so the button goes on.
    bool OnHandleButtonEvent(void* param);

    // A continuous move while inching is off; false when inching is on or the move is refused.
    bool Z_Move_Continue(EScanDirection_Z direction);
    // One inching distance (from the edit as typed) while inching is on; false when it is off.
    bool Z_Move_Distance(EScanDirection_Z direction);
    bool m_button_Move_Up_ButtonUp();
    bool m_button_Move_Down_ButtonUp();
    bool m_button_Move_2_PrintHeight_clicked();
    // The present Z position, less the offset the print height adds, stored as the print height and
    // announced (message 49); false ("failure", nothing stored) without status reports.
    bool m_button_Current_2_PrintHeight_clicked();
    bool m_speed_Control_valueChanged();
    bool m_inching_distance_CheckBox_SelectChanged();
    bool m_inching_distance_Control_KillFocus();

    // Panel key 33 (message 39): the present position taken as the print height, on the UI thread.
    static bool Message_Callback(void* page, EBrannochId id, const unsigned char* data, unsigned int length);

    static constexpr uint32_t Key_Current_2_PrintHeight = 33;
    // The pulse count of a held jog: it runs until stopped.
    static constexpr int32_t ContinuousPulseCount = 2147483647;
    // Closer than this (mm) Z stands at its print height.
    static constexpr float PrintHeight_Tolerance_mm = 0.01f;

    // The Z position of the print height as the motion layer's print-origin move takes it, and the
    // offset it adds to the stored print height.
    static float printHeight_position_mm(const SAxisCommon_Z& z);
    static float printHeight_offset_mm(const SAxisCommon_Z& z);

private:
    bool Initialize_Control();
    void Initialize_Layout();
    bool ButtonUp();
    // The direction of a jog button after the toolbar's mapping of the Z buttons.
    static EScanDirection_Z direction_Up();
    static EScanDirection_Z direction_Down();
    bool inching_on() const;

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    CheckBoxUI_Custom* m_inching_distance_CheckBox = nullptr;
    EditUI_Custom* m_inching_distance_Control = nullptr;
    DuiLib::CLabelUI* m_speed_Label = nullptr;
    EditUI_Custom* m_speed_Control = nullptr;
    ButtonUI_Custom* m_button_Move_Up = nullptr;
    ButtonUI_Custom* m_button_Z_Origin = nullptr;
    ButtonUI_Custom* m_button_Move_Down = nullptr;
    ButtonUI_Custom* m_button_Current_2_PrintHeight = nullptr;
    ButtonUI_Custom* m_button_Move_2_PrintHeight = nullptr;
    GridLayoutUI* m_grid = nullptr;
    EditShownValue m_inching_distance_Value;
    EditShownValue m_speed_Value;
    bool m_callbackAdded = false;
    // A continuous move started here and not yet stopped here.
    bool m_continuousMoving = false;
};
