/*
 * Edits the step settings of one feed motor and turns a measured deviation into a new step. Values
 * come from Info_Cali_Step_Basic into the fields through Update_ConfigFile_2_UI and go back
 * through Update_UI_2_ConfigFile once a changed integer field loses the focus. The EditShownValue
 * members remember what was last shown and so decide whether there is anything to store. Both
 * buttons pass through Apply, and Print goes on to the queue only when the correction was
 * accepted.
 */
#include "Cali_Step_Basic_Control.h"

#include <array>

#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CaliHeadAlign_Common.h"
#include "CaliPageFrame.h"
#include "DUI_Helper.h"
#include "EMotorId.h"
#include "EPrintType.h"
#include "EditUI_Custom.h"
#include "EnumHelper.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "Osmiral.h"
#include "PrintQueueManager_Base.h"
#include "SoftPassword.h"

using CaliPageFrame::Failure;

namespace
{
// The engineer rows of the page.
constexpr int32_t StepBasic_FunctionId = 24;
} // namespace

Cali_Step_Basic_Control::Cali_Step_Basic_Control(DuiLib::CPaintManagerUI* pm, EMotorId motor) : ICustomNotifier(pm), m_pm(pm), m_motor(motor)
{
    // A page whose texts failed shows its empty framed grid.
    Initialize_Control();
    // Places whatever pointers Initialize_Control left, so it has to come second, and it runs even
    // after a failure there.
    Initialize_Layout();
    // Registered last, so that no notification reaches a half-built page.
    Notifier_Add();
}

Cali_Step_Basic_Control::~Cali_Step_Basic_Control()
{
    Notifier_Remove();
}

// A closed function counts as success: label and edit stay null and the shown value is left as it
// was. Later code therefore tests the edit pointer before it shows or accepts a value.
bool Cali_Step_Basic_Control::IntegerRow_create(const std::wstring& text, DuiLib::CLabelUI*& label, EditUI_Custom*& edit, EditShownValue& shown)
{
    // Each row asks on its own.
    if (!BI_Helper::SoftPassword_get().permit_function(EFunctionId(StepBasic_FunctionId)))
        return true;
    label = CaliHeadAlign_Common::Label_create(m_pm, text);
    edit = DUI_Helper::editBox_create(m_pm, true);
    shown = EditShownValue(edit, EditShownValue::Form_Plain(0));
    return true;
}

// The texts are read first because the row labels and the button captions come from m_display.
// When that fails, the function leaves before any control is made, and Initialize_Layout finds
// null pointers.
bool Cali_Step_Basic_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_Cali_Step_Basic::DisplayData_get(m_display))
        return Failure("page texts");
    const CSerialize_LocalString& strings = CC_LocalString();
    m_title = DUI_Helper::configTitle_create(m_pm, strings.StringResource(426) + L"(" + EnumHelper::Enum2WString_Eng(m_motor) + L")");
    IntegerRow_create(m_display.imageCount, m_imageCount_Label, m_imageCount_Control, m_shown_imageCount);
    IntegerRow_create(m_display.fontSize, m_fontSize_Label, m_fontSize_Control, m_shown_fontSize);
    IntegerRow_create(m_display.stepValue, m_stepValue_Label, m_stepValue_Control, m_shown_stepValue);
    m_pulsePerMm_Label = CaliHeadAlign_Common::Label_create(
        m_pm, strings.StringResource(174) + L"(" + strings.StringResource(356) + L"/" + strings.StringResource(268) + L")");
    m_pulsePerMm_Control = EditUI_Custom::create_instance(m_pm);
    // Read-only for the operator: the number is derived from the motor's stored step and is
    // rewritten after each accepted correction.
    m_pulsePerMm_Control->SetEnabled(false);
    m_deviation_Label = CaliHeadAlign_Common::Label_create(m_pm, m_display.correctionLabel);
    m_deviation_Control = EditUI_Custom::create_instance(m_pm);
    m_button_Apply = ButtonUI_Custom::create_instance(m_pm, m_display.applyButtonText);
    m_button_Print = ButtonUI_Custom::create_instance(m_pm, m_display.printButtonText);
    // By this point all the controls exist, so a failure here still gives a page with its rows and
    // buttons, only without loaded values.
    if (!Update_ConfigFile_2_UI())
        return Failure("stored values");
    return true;
}

bool Cali_Step_Basic_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    m_layout_main = new GridLayoutUI(2);
    m_layout_main->Spacing(4, 4);
    m_layout_main->Margins(8, 8, 8, 8);
    DUI_Helper::SetBkImage_Common_Setting_Control(m_layout_main);
    // Null controls (a page without texts, rows of a closed function) take no cell.
    m_layout_main->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, 2, 1);
    const std::pair<DuiLib::CControlUI*, DuiLib::CControlUI*> rows[] = {
        {m_imageCount_Label, m_imageCount_Control}, {m_fontSize_Label, m_fontSize_Control},   {m_stepValue_Label, m_stepValue_Control},
        {m_pulsePerMm_Label, m_pulsePerMm_Control}, {m_deviation_Label, m_deviation_Control},
    };
    for (const auto& [label, field] : rows)
    {
        m_layout_main->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
        m_layout_main->AddData(field, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    }
    // One test covers both buttons, because Initialize_Control makes them together after the texts
    // were read.
    if (m_button_Apply)
    {
        m_layout_button = new GridLayoutUI(2);
        m_layout_button->SetChildPadding(8);
        m_layout_button->AddData(m_button_Apply, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, false);
        m_layout_button->AddData(m_button_Print, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, false);
        m_layout_button->ColumnCount(m_layout_button->DataCount());
        DUI_Helper::set_fixed_size(m_layout_button, m_layout_button->PreferredContainerSize());
        m_layout_main->AddData(m_layout_button, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, false, 2, 1);
    }
    // Measured after the last AddData so that the button row is included; the grid and the page
    // around it are then fixed to the same size.
    const SIZE size = m_layout_main->PreferredContainerSize();
    DUI_Helper::set_fixed_size(m_layout_main, size);
    DUI_Helper::set_fixed_size(this, size);
    Add(m_layout_main);
    return true;
}

// Loads the page at set-up and again after each accepted correction. When the stored values cannot
// be read, the fields keep what they show.
bool Cali_Step_Basic_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_Cali_Step_Basic::SCommonData data;
    if (!Info_Cali_Step_Basic::CommonData_get(m_motor, data))
        return Failure("stored values");
    if (m_imageCount_Control)
        m_shown_imageCount.show_int32(data.imageCount);
    if (m_fontSize_Control)
        m_shown_fontSize.show_int32(data.fontSize);
    if (m_stepValue_Control)
        m_shown_stepValue.show_int32(data.stepValue);
    // An inch has 25.4 mm, so 2540 pulses per inch are shown as 100.00 pulses per millimetre.
    EditUI_Custom::float_2_EditUI(static_cast<float>(static_cast<float>(data.pulsePerInch) / 25.4), m_pulsePerMm_Control, 2);
    // The deviation belongs to one measurement. Because Print applies first, a value left standing
    // here would correct the step a second time by the same amount.
    EditUI_Custom::float_2_EditUI(0.0f, m_deviation_Control, 2);
    return true;
}

bool Cali_Step_Basic_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    Info_Cali_Step_Basic::SCommonData data;
    // The three integers travel in one record, even when only one field was changed.
    data.imageCount = m_shown_imageCount.int32_prefix_get();
    data.fontSize = m_shown_fontSize.int32_prefix_get();
    data.stepValue = m_shown_stepValue.int32_prefix_get();
    // Not stored; the record carries it as the page shows it.
    data.pulsePerInch = m_pulsePerMm_Control ? EditUI_Custom::EditUI_2_float(m_pulsePerMm_Control, 0.0f) * 25.4 : 0.0;
    if (!Info_Cali_Step_Basic::CommonData_set(data))
        return Failure("store the step pattern values");
    // Only after a successful store does the stored number become the one counted as shown.
    // Leaving the field again without typing then stores nothing, while a failed store leaves the
    // field marked as changed and the next loss of focus tries again.
    if (m_imageCount_Control)
        m_shown_imageCount.accept_int32(data.imageCount);
    if (m_fontSize_Control)
        m_shown_fontSize.accept_int32(data.fontSize);
    if (m_stepValue_Control)
        m_shown_stepValue.accept_int32(data.stepValue);
    return true;
}

bool Cali_Step_Basic_Control::On_UIData_Changed(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    const EditShownValue* shown = nullptr;
    // Finds the field by its edit pointer. The test for a null sender keeps it from matching a row
    // whose edit was never made.
    for (const EditShownValue* field : {&m_shown_imageCount, &m_shown_fontSize, &m_shown_stepValue})
        if (sender && field->edit() == sender)
            shown = field;
    // Another sender, or a field left with the text the page showed: nothing to store.
    if (!shown || !shown->changed())
        return true;
    if (!Update_UI_2_ConfigFile())
        return Failure("store the changed field");
    return true;
}

bool Cali_Step_Basic_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (!On_UIData_Changed(sender))
        return Failure("field left");
    return true;
}

// Reads the deviation, corrects the step, then reloads the page. Only the correction is given the
// message to fill, so a number that cannot be read leaves the caller's text as it was.
bool Cali_Step_Basic_Control::Apply(std::wstring& message)
{
    KLOG_SCOPE();
    float deviation = 0.0f;
    // A number beyond a float is not applied (logged with its text).
    if (!EditUI_Custom::EditUI_2_float(m_deviation_Control, 0.0f, deviation))
        return Failure("a deviation beyond a float");
    if (!Info_Cali_Step_Basic::StepParam_update(m_motor, deviation, message))
        return Failure("step correction of " + std::to_string(deviation) + " rows");
    // Shows the new pulses per millimetre and clears the deviation. The result is not checked,
    // since the correction has already been accepted and a failed reload does not undo it.
    Update_ConfigFile_2_UI();
    return true;
}

bool Cali_Step_Basic_Control::m_button_Apply_clicked()
{
    KLOG_SCOPE();
    std::wstring message;
    if (Apply(message))
        return true;
    // The text the correction left, empty as the case may be.
    MessageBoxUI::MsgBox(m_pm->GetPaintWindow(), message, L"Tips");
    return Failure("apply");
}

// PrintPattern is told only the kind of pattern, and the step configuration is shared by the pages
// of both motors. The motor is therefore written into entry 0 of the four common values first,
// while the other three go back unchanged.
bool Cali_Step_Basic_Control::Print()
{
    KLOG_SCOPE();
    CSerialize_CaliConfig_Step& config = GC_Helper::CaliConfig_Step();
    std::array<int32_t, 4> common = config.commonData();
    common[0] = static_cast<int32_t>(m_motor);
    // If the motor cannot be stored, nothing is queued; the pattern would otherwise go out with
    // the motor of an earlier print still in the configuration.
    if (!config.commonData_Set(common, true))
        return Failure("store the step motor");
    if (!Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_Step_Basic))
        return Failure("queue pattern 9");
    return true;
}

// A deviation of 0.00 also goes through Apply before the pattern is queued. When queueing fails
// after an accepted correction, the new step stays in force and no box is shown.
bool Cali_Step_Basic_Control::m_button_Print_clicked()
{
    KLOG_SCOPE();
    std::wstring message;
    if (!Apply(message))
    {
        MessageBoxUI::MsgBox(m_pm->GetPaintWindow(), message, L"Tips");
        return Failure("apply before print");
    }
    if (!Print())
        return Failure("print");
    return true;
}

void Cali_Step_Basic_Control::Notify(DuiLib::TNotifyUI& msg)
{
    CaliPageFrame::Notify_Dispatch(this, msg,
                                   {.killFocus = [this](DuiLib::CControlUI* sender) { Notify_KillFocus(sender); },
                                    .click =
                                        [this](DuiLib::CControlUI* sender) {
                                            // Without this test a null sender would match a button
                                            // that was never made because the page texts failed.
                                            if (!sender)
                                                return;
                                            if (sender == m_button_Print)
                                                m_button_Print_clicked();
                                            else if (sender == m_button_Apply)
                                                m_button_Apply_clicked();
                                        }});
}

void Cali_Step_Basic_Control::DoEvent(DuiLib::TEventUI& event)
{
    if (event.Type != DuiLib::UIEVENT_DBLCLICK || !m_deviation_Label || event.pSender != m_deviation_Label)
        return;
    KLOG_SCOPE();
    CSerialize_CaliConfig_Step& config = GC_Helper::CaliConfig_Step();
    // The record is set as a whole, so it is copied first and only the one flag changed; the other
    // settings keep their values.
    SCaliConfig_Step copy = config.CaliConfig();
    copy.doubleClickFlag = true;
    // Memory only: the file keeps its value until the record is next written.
    if (!config.CaliConfig_Set(copy, false))
        Failure("set the double-click switch");
}
