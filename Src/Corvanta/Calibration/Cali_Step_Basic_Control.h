#pragma once
// The basic step calibration of one feed motor: the step pattern's image count, pixel size and step
// percentage (engineer rows, stored as their edit is left), the motor's pulses per millimetre, and
// the deviation read off the printed pattern, which Apply turns into a new step of the motor. Print
// applies first, then queues the step pattern for this motor. A double click on the deviation's
// label sets the step pattern's switch in memory.
#include <string>

#include "EditShownValue.h"
#include "ICustomNotifier.h"
#include "Info_Cali_Step_Basic.h"
#include "UIContainer.h"

namespace DuiLib
{
class CLabelUI;
} // namespace DuiLib
class ButtonUI_Custom;
class EditUI_Custom;
class GridLayoutUI;
enum class EMotorId : int32_t;

class Cali_Step_Basic_Control : public DuiLib::CContainerUI, public DuiLib::INotifyUI, public ICustomNotifier
{
public:
    // Builds the whole page for the motor (Y or Y2) and registers it.
    Cali_Step_Basic_Control(DuiLib::CPaintManagerUI* pm, EMotorId motor);
    ~Cali_Step_Basic_Control() override;

    void Notify(DuiLib::TNotifyUI& msg) override;
    // Only the double click on the deviation's label; no event is passed on.
    void DoEvent(DuiLib::TEventUI& event) override;

    // The stored values into the fields, the deviation 0.00.
    bool Update_ConfigFile_2_UI();
    // The three integers (those whose rows exist) into the step settings.
    bool Update_UI_2_ConfigFile();
    // A changed integer field stores the three; other senders succeed and change nothing.
    bool On_UIData_Changed(DuiLib::CControlUI* sender);
    // The deviation rescales the motor's step; on success the fields are loaded again. False with the
    // operator's text in message (as the step correction left it) when refused.
    bool Apply(std::wstring& message);
    // Apply, then the motor stored as the step patterns' and pattern 9 queued; a refused Apply shows
    // its text in a box.
    bool m_button_Print_clicked();
    bool m_button_Apply_clicked();

    EMotorId motor() const { return m_motor; }
    DuiLib::CLabelUI* titleLabel() const { return m_title; }
    EditUI_Custom* imageCountEdit() const { return m_imageCount_Control; }
    EditUI_Custom* fontSizeEdit() const { return m_fontSize_Control; }
    EditUI_Custom* stepValueEdit() const { return m_stepValue_Control; }
    EditUI_Custom* pulsePerMmEdit() const { return m_pulsePerMm_Control; }
    DuiLib::CLabelUI* deviationLabel() const { return m_deviation_Label; }
    EditUI_Custom* deviationEdit() const { return m_deviation_Control; }
    ButtonUI_Custom* applyButton() const { return m_button_Apply; }
    ButtonUI_Custom* printButton() const { return m_button_Print; }
    GridLayoutUI* grid() const { return m_layout_main; }

private:
    bool Initialize_Control();
    bool Initialize_Layout();
    bool Print();
    bool Notify_KillFocus(DuiLib::CControlUI* sender);
    // An integer row: its label and edit, made only while function 24 is open.
    bool IntegerRow_create(const std::wstring& text, DuiLib::CLabelUI*& label, EditUI_Custom*& edit, EditShownValue& shown);

    DuiLib::CPaintManagerUI* m_pm;
    DuiLib::CLabelUI* m_title = nullptr;
    DuiLib::CLabelUI* m_imageCount_Label = nullptr;
    EditUI_Custom* m_imageCount_Control = nullptr;
    DuiLib::CLabelUI* m_fontSize_Label = nullptr;
    EditUI_Custom* m_fontSize_Control = nullptr;
    DuiLib::CLabelUI* m_stepValue_Label = nullptr;
    EditUI_Custom* m_stepValue_Control = nullptr;
    DuiLib::CLabelUI* m_pulsePerMm_Label = nullptr;
    EditUI_Custom* m_pulsePerMm_Control = nullptr;
    DuiLib::CLabelUI* m_deviation_Label = nullptr;
    EditUI_Custom* m_deviation_Control = nullptr;
    ButtonUI_Custom* m_button_Apply = nullptr;
    ButtonUI_Custom* m_button_Print = nullptr;
    GridLayoutUI* m_layout_button = nullptr;
    GridLayoutUI* m_layout_main = nullptr;
    Info_Cali_Step_Basic::SDisplayData m_display;
    EMotorId m_motor;
    // The integers as shown: a field left with that text stores nothing, and a store made for another
    // field writes its exact value.
    EditShownValue m_shown_imageCount;
    EditShownValue m_shown_fontSize;
    EditShownValue m_shown_stepValue;
};
