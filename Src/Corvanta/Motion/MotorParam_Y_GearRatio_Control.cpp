/*
 * Runs the step calibration of one feed motor, chosen by the EMotorId given to the constructor.
 * The operator prints a pattern, enters the measured step length and applies it, which updates the
 * motor's pulses per inch and the ratio shown. The pattern values are kept in common data and
 * saved together when one of their edits is left, whereas the ratio goes straight to the step
 * calibration. For Y2 two more buttons move the axis while they are held down, with m_moving
 * recording a move that still has to be stopped.
 */
#include "MotorParam_Y_GearRatio_Control.h"

#include <cmath>

#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_MotorParam.h"
#include "DUI_Helper.h"
#include "EDirectionGeneral.h"
#include "EFallowmere.h"
#include "EMotorId.h"
#include "EPrintType.h"
#include "EScanDirection_Y.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GearRatioPage_Kit.h"
#include "GeneralUnitHelper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "MessageBoxUI.h"
#include "MotionPage_Kit.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PrintQueueManager_Base.h"
#include "SMotorParam.h"
#include "SoftPassword.h"
#include "TarnovelHelper.h"
#include "NumberFit.h"

namespace
{
// The values of the step-prepare edits as the page reads them: an edit left as shown stands for the
// exact value it was made from, a changed one for the number at the start of its text (0 without one).
// A number beyond the stored type is refused: the edit shows its value again and stands for it.

float YGearRatio_Float(const EditShownValue& value)
{
    if (!value.changed())
        return value.float_get(0.0f);
    // The text is read as a double first, so that a number too large for a float can be told from
    // no number at all. A value of 10 to the power 39, for example, fits a double but exceeds the
    // float maximum of about 3.4 times 10 to the power 38, and ends in the refusal below.
    double typed = 0.0;
    const NumberFit::ERead read = NumberFit::prefix_2_double(EditUI_Custom::EditUI_2_str(value.edit()), typed);
    if (read == NumberFit::ERead::NoNumber)
        return 0.0f;
    float narrowed = 0.0f;
    if (read == NumberFit::ERead::Number && NumberFit::double_2_float(typed, narrowed))
        return narrowed;
    // Refusing comes before the final read, so that the value returned is the one the edit shows
    // again.
    value.refuse("beyond a float");
    return value.float_get(0.0f);
}

bool YGearRatio_Permitted(int function)
{
    return BI_Helper::SoftPassword_get().permit_function(static_cast<EFunctionId>(function));
}
} // namespace

MotorParam_Y_GearRatio_Control::MotorParam_Y_GearRatio_Control(DuiLib::CPaintManagerUI* pm, EMotorId motor)
    : ICustomNotifier(pm), m_pm(pm), m_motor(motor)
{
    // The page is built here in full, so the owner creates it and calls no Initialize.
    KLOG_SCOPE();
    if (!Initialize_Control() || !Initialize_Layout())
        KLOG(Error) << "failure: the page is left incomplete";
    if (m_motor == EMotorId::Y2 && m_button_Move_front && m_button_Move_back)
    {
        // The move lasts as long as the button is held, so press and release are both needed.
        // Notify handles just the click, hence the separate event delegate for these two buttons.
        m_button_Move_front->OnEvent += DuiLib::MakeDelegate(this, &MotorParam_Y_GearRatio_Control::OnHandleButtonEvent);
        m_button_Move_back->OnEvent += DuiLib::MakeDelegate(this, &MotorParam_Y_GearRatio_Control::OnHandleButtonEvent);
    }
    Notifier_Add();
}

MotorParam_Y_GearRatio_Control::~MotorParam_Y_GearRatio_Control()
{
    Notifier_Remove();
    // Destroyed without a release reaching its button (the layer sends one when the page is removed or
    // its window closes): the move must not outlive the page.
    if (m_moving)
        Move_Stop();
    MotionPage_Kit::discard_unparented(m_stepPulse_Label, m_stepPulse_Control, m_button_Print, m_lineWidth_Label, m_lineWidth_Control,
                                       m_stepLength_Label, m_stepLength_Control, m_button_Apply, m_secondLength_Label,
                                       m_secondLength_Control, m_gearRatio_Label, m_gearRatio_Control, m_filler, m_fontSize_Label,
                                       m_fontSize_Control, m_button_Move_front, m_button_Move_back, m_groupBox);
}

bool MotorParam_Y_GearRatio_Control::Initialize_Control()
{
    KLOG_SCOPE();
    // The texts are fetched first because most captions below are made from them.
    if (!Info_Cali_Step_Prepare::DisplayData_get(m_texts))
    {
        KLOG(Error) << "failure: texts";
        return false;
    }
    const CSerialize_LocalString& texts = CC_LocalString();
    m_groupBox = GroupBoxUI_Custom::create_instance(m_pm, texts.StringConnect({174, 399}));
    m_stepPulse_Label = DUI_Helper::label_create(m_pm, m_texts.stepPulse, true);
    m_stepPulse_Control = EditUI_Custom::create_instance(m_pm);
    m_button_Print = ButtonUI_Custom::create_instance(m_pm, m_texts.printButtonText);
    m_lineWidth_Label = DUI_Helper::label_create(m_pm, m_texts.lineWidth, true);
    m_lineWidth_Control = EditUI_Custom::create_instance(m_pm);
    m_stepLength_Label = DUI_Helper::label_create(m_pm, m_texts.stepLength, true);
    m_stepLength_Control = EditUI_Custom::create_instance(m_pm);
    m_button_Apply = ButtonUI_Custom::create_instance(m_pm, m_texts.applyButtonText);
    m_secondLength_Label = DUI_Helper::label_create(m_pm, m_texts.secondLength, true);
    m_secondLength_Control = EditUI_Custom::create_instance(m_pm);
    m_gearRatio_Label = DUI_Helper::label_create(m_pm, GearRatioPage_Kit::caption_pulsePerMm(), true);
    m_gearRatio_Control = EditUI_Custom::create_instance(m_pm);
    m_fontSize_Label = DUI_Helper::label_create(m_pm, m_texts.fontSize, true);
    m_fontSize_Control = EditUI_Custom::create_instance(m_pm);
    // The filler is an optional cell that depends on function 14. It may rightly be null, which is
    // why the check of the controls below does not include it.
    if (YGearRatio_Permitted(14))
        m_filler = new DuiLib::CLabelUI();
    if (m_motor == EMotorId::Y2)
    {
        m_button_Move_front = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(279));
        m_button_Move_back = ButtonUI_Custom::create_instance(m_pm, texts.StringResource(283));
    }
    // The controls are checked together after all of them were requested. Those that were created
    // stay in their members, where the destructor finds them.
    if (!m_groupBox || !m_stepPulse_Label || !m_stepPulse_Control || !m_button_Print || !m_lineWidth_Label || !m_lineWidth_Control ||
        !m_stepLength_Label || !m_stepLength_Control || !m_button_Apply || !m_secondLength_Label || !m_secondLength_Control ||
        !m_gearRatio_Label || !m_gearRatio_Control || !m_fontSize_Label || !m_fontSize_Control ||
        (m_motor == EMotorId::Y2 && (!m_button_Move_front || !m_button_Move_back)))
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    for (DuiLib::CLabelUI* label : {m_stepPulse_Label, m_lineWidth_Label, m_stepLength_Label, m_secondLength_Label, m_gearRatio_Label,
                                    m_fontSize_Label})
        DUI_Helper::Update_FixedSize_by_Text(m_pm, label);
    // Without function 23 the pattern edits are hidden but still exist and still receive their
    // values. On_DataChanged reads them as well, so saving a new step pulse writes the hidden
    // values back as they were instead of replacing them with zeros.
    const bool patterns = YGearRatio_Permitted(23);
    for (DuiLib::CControlUI* control : std::initializer_list<DuiLib::CControlUI*>{
             m_lineWidth_Label, m_lineWidth_Control, m_secondLength_Label, m_secondLength_Control, m_fontSize_Label, m_fontSize_Control})
        control->SetVisible(patterns);
    m_stepPulse_Value = EditShownValue(m_stepPulse_Control, EditShownValue::Form_Plain(0));
    m_lineWidth_Value = EditShownValue(m_lineWidth_Control, EditShownValue::Form_Plain(2));
    m_stepLength_Value = EditShownValue(m_stepLength_Control, EditShownValue::Form_Plain(2));
    m_secondLength_Value = EditShownValue(m_secondLength_Control, EditShownValue::Form_Plain(2));
    m_fontSize_Value = EditShownValue(m_fontSize_Control, EditShownValue::Form_Plain(0));
    m_gearRatio_Value = EditShownValue(m_gearRatio_Control, EditShownValue::Form_Plain(2));
    // The calibration holds pulses per inch, the page shows pulses per millimetre: 25400 per inch
    // appear as 1000.
    m_gearRatio_Value.show_float(static_cast<float>(GC_Helper::CaliInfo_Step().PulsePerInch(m_motor) / 25.4));
    // The ratio normally results from Apply, so its edit starts disabled. DoEvent passes this edit
    // and its caption to the kit's double-click handler.
    m_gearRatio_Control->SetEnabled(false);
    if (!Update_ConfigFile_2_UI())
    {
        KLOG(Error) << "failure: values";
        return false;
    }
    return true;
}

bool MotorParam_Y_GearRatio_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    if (!m_groupBox)
        return false;
    // The grid places shown cells only: without the pattern values (hidden) the remaining three cells
    // of each row make the rows, rather than running on into the next.
    m_grid = new GridLayoutUI(YGearRatio_Permitted(23) ? 5 : 3);
    // The order of the calls below decides the cell each control gets. With five columns a row is
    // label, edit, button, label, edit; with three, the hidden pair at the end drops out and
    // label, edit, button remain.
    m_grid->Spacing(4, 4);
    m_grid->Margins(0, 0, 0, 0);
    const auto label = [this](DuiLib::CControlUI* c) { m_grid->AddData(c, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true); };
    const auto edit = [this](DuiLib::CControlUI* c) { m_grid->AddData(c, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true); };
    const auto button = [this](DuiLib::CControlUI* c) { m_grid->AddData(c, GridLayoutHAlignment_Right, GridLayoutVAlignment_Fill, true, false); };
    label(m_stepPulse_Label);
    edit(m_stepPulse_Control);
    button(m_button_Print);
    label(m_lineWidth_Label);
    edit(m_lineWidth_Control);
    label(m_stepLength_Label);
    edit(m_stepLength_Control);
    button(m_button_Apply);
    label(m_secondLength_Label);
    edit(m_secondLength_Control);
    // In the third row the filler stands where the rows above have their button, which keeps the
    // font size pair in the last two of the five columns.
    label(m_gearRatio_Label);
    edit(m_gearRatio_Control);
    // An empty cell: filled, so that it has a size of its own.
    if (m_filler)
        m_grid->AddData(m_filler, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false);
    label(m_fontSize_Label);
    edit(m_fontSize_Control);
    if (m_button_Move_front && m_button_Move_back)
    {
        // With the filler present the three rows above are full, so these two buttons open a row
        // of their own.
        m_grid->AddData(m_button_Move_front, GridLayoutHAlignment_Left, GridLayoutVAlignment_Fill, false, false);
        m_grid->AddData(m_button_Move_back, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    }
    MotionPage_Kit::frame_finish(this, m_groupBox, m_grid);
    return true;
}

bool MotorParam_Y_GearRatio_Control::Update_ConfigFile_2_UI()
{
    KLOG_SCOPE();
    Info_Cali_Step_Prepare::SCommonData data;
    // False for a motor without pulses per inch: the stored values are filled, the distance is not.
    const bool distance = Info_Cali_Step_Prepare::CommonData_get(data, m_motor);
    // These four are shown whether or not the motor has a pulse factor. Only the step length
    // depends on it, and its edit is left alone when the factor is missing.
    m_stepPulse_Value.show_int32(data.stepPulse);
    m_lineWidth_Value.show_float(data.lineWidth);
    m_secondLength_Value.show_float(data.secondLength);
    m_fontSize_Value.show_int32(data.fontSize);
    if (distance)
        m_stepLength_Value.show_float(data.stepLength);
    return true;
}

bool MotorParam_Y_GearRatio_Control::On_DataChanged()
{
    KLOG_SCOPE();
    Info_Cali_Step_Prepare::SCommonData data;
    // All values are collected, not just the one whose edit lost the focus, because the common
    // data is stored as one set. Edits that were not changed contribute the exact value behind
    // their text.
    data.stepPulse = m_stepPulse_Value.int32_prefix_get();
    data.lineWidth = YGearRatio_Float(m_lineWidth_Value);
    data.secondLength = YGearRatio_Float(m_secondLength_Value);
    data.fontSize = m_fontSize_Value.int32_prefix_get();
    data.stepLength = YGearRatio_Float(m_stepLength_Value);
    if (!Info_Cali_Step_Prepare::CommonData_set(data))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // What was stored is what the edits stand for from now on.
    m_stepPulse_Value.accept_int32(data.stepPulse);
    // The references move only after the store succeeded. The step length is not among them, since
    // it is a measurement that Apply reads from its edit.
    m_lineWidth_Value.accept_float(data.lineWidth);
    m_secondLength_Value.accept_float(data.secondLength);
    m_fontSize_Value.accept_int32(data.fontSize);
    return true;
}

void MotorParam_Y_GearRatio_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
        Notify_KillFocus(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_CLICK)
    {
        if (msg.pSender == m_button_Print)
            m_button_Print_clicked();
        else if (msg.pSender == m_button_Apply)
            Apply();
    }
}

bool MotorParam_Y_GearRatio_Control::Notify_KillFocus(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (!sender)
        return true;
    // The step length edit is missing from this list on purpose of its role: leaving it does not
    // trigger a save, and its text is used when Apply is clicked.
    for (const EditShownValue* value : {&m_stepPulse_Value, &m_lineWidth_Value, &m_secondLength_Value, &m_fontSize_Value})
    {
        if (sender != value->edit())
            continue;
        // Left as shown: nothing is stored.
        if (value->changed() && !On_DataChanged())
        {
            KLOG(Error) << "failure";
            return false;
        }
        return true;
    }
    // The ratio belongs to the motor's step calibration and not to the common data, so it is
    // handled outside the loop.
    if (sender == m_gearRatio_Control)
        gearRatio_UI_2_ConfigFile();
    return true;
}

bool MotorParam_Y_GearRatio_Control::gearRatio_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    // The shown ratio can be rounded, so an untouched edit must not be converted and written back
    // over the exact calibration.
    if (!m_gearRatio_Value.changed())
        return true;
    // A number beyond a float is refused and the stored ratio shown again.
    const std::optional<float> read = m_gearRatio_Value.float_read(0.0f);
    if (!read)
        return false;
    const float typed = *read;
    // Pulses per millimetre times 25.4 give pulses per inch, and dividing by the nozzles per inch
    // gives pulses per nozzle. A typed 1000 at a head resolution of 600 becomes 25400 / 600, about
    // 42.33.
    const float perNozzle = typed * 25.4f / static_cast<float>(GC_Helper::CartUnit().HeadResolution_Y());
    if (!GC_Helper::CaliInfo_Step().PulsePerHeadNozzle(m_motor, static_cast<double>(perNozzle)))
    {
        KLOG(Error) << "failure: " << perNozzle << " pulses per head nozzle";
        MessageBoxUI::MsgBox_Failure(m_pm ? m_pm->GetPaintWindow() : nullptr);
        return false;
    }
    // Not reached when the calibration refuses the value, so the typed number still counts as a
    // change and is tried again the next time the edit is left.
    m_gearRatio_Value.accept_float(typed);
    return true;
}

void MotorParam_Y_GearRatio_Control::DoEvent(DuiLib::TEventUI& event)
{
    GearRatioPage_Kit::caption_doubleClick(event, m_gearRatio_Label, m_gearRatio_Control);
}

bool MotorParam_Y_GearRatio_Control::m_button_Print_clicked()
{
    KLOG_SCOPE();
    // The motor has to be stored before the pattern is queued: PrintPattern is given only the
    // pattern type, so nothing in that call says which motor is meant. If storing fails, nothing
    // is queued.
    if (!Info_Cali_Step_Prepare::Current_StepMotor_set(m_motor))
    {
        KLOG(Error) << "failure: the step motor was not stored";
        return false;
    }
    if (!Osmiral::PrintQueueManager_get().PrintPattern(EPrintType::Pattern_Step_Prepare))
    {
        KLOG(Error) << "failure: the pattern was not queued";
        return false;
    }
    return true;
}

bool MotorParam_Y_GearRatio_Control::Apply()
{
    KLOG_SCOPE();
    CColorGroupInfo groups;
    if (!CPrintParamGlobal::colorGroup_pattern_by_apply_fraction(groups))
    {
        KLOG(Error) << "failure: colour groups";
        return false;
    }
    // Both numbers come straight from the edits, so Apply works with what is on the page and not
    // with a stored copy.
    const int pulses = m_stepPulse_Value.int32_prefix_get();
    // The step length is typed in the operator's current unit, while the calibration takes
    // millimetres. With inches selected, 2 becomes 50.8.
    const float mm = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(YGearRatio_Float(m_stepLength_Value));
    std::wstring error;
    if (!GC_Helper::CaliConfig_StepPrepare(m_motor, groups, pulses, mm, error))
    {
        KLOG(Error) << "failure";
        MessageBoxUI::MsgBox(m_pm ? m_pm->GetPaintWindow() : nullptr, error, L"Tips");
        return false;
    }
    // The ratio is read back from the calibration that was just updated. Showing it also renews
    // the reference behind the edit, so leaving that edit later does not write a rounded ratio
    // over the new result.
    m_gearRatio_Value.show_float(static_cast<float>(GC_Helper::CaliInfo_Step().PulsePerInch(m_motor) / 25.4));
    return true;
}

bool MotorParam_Y_GearRatio_Control::OnHandleButtonEvent(void* param)
{
    if (!param)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: an event without its data";
        return false;
    }
    const auto* event = static_cast<const DuiLib::TEventUI*>(param);
    if (event->Type == DuiLib::UIEVENT_BUTTONDOWN)
    {
        if (event->pSender == m_button_Move_front)
            m_button_Move_front_ButtonDown();
        else if (event->pSender == m_button_Move_back)
            m_button_Move_back_ButtonDown();
    }
    else if (event->Type == DuiLib::UIEVENT_BUTTONUP)
    {
        if (event->pSender == m_button_Move_front)
            m_button_Move_front_ButtonUp();
        else if (event->pSender == m_button_Move_back)
            m_button_Move_back_ButtonUp();
    }
    // True is returned for unrelated events too. In DuiLib a false from an OnEvent delegate keeps
    // the control from processing the event itself, and the button would then stop reacting
    // normally.
    return true;
}

bool MotorParam_Y_GearRatio_Control::Move_Start(bool forward)
{
    KLOG_SCOPE();
    // In any state but Ready the press is ignored without a log entry, and m_moving stays false.
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
        return false;
    const EDirectionGeneral direction = CMotorParamHelper::Dir_2_General(forward ? EScanDirection_Y::Up2Down : EScanDirection_Y::Down2Up);
    SMotorParam profile;
    // The profile is fetched anew at each press, so a speed saved on the Y2 move page, which edits
    // this same Y2_Origin profile, applies from the next press.
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Y2_Origin, profile))
    {
        KLOG(Error) << "failure: no Y2 profile";
        return false;
    }
    if (!TarnovelHelper::MotorMoveStart_Y2(true, profile, direction, true))
    {
        KLOG(Error) << "failure: the Y2 move did not start";
        return false;
    }
    // Set only once the start has succeeded. The destructor relies on this flag to decide whether
    // a move still has to be stopped.
    m_moving = true;
    return true;
}

bool MotorParam_Y_GearRatio_Control::Move_Stop()
{
    // The flag is cleared whatever the stop command returns. The command itself does not depend on
    // the flag, so a release sends a stop even after a press that was refused.
    m_moving = false;
    return TarnovelHelper::MotorMoveStop_Y2();
}

bool MotorParam_Y_GearRatio_Control::m_button_Move_front_ButtonDown()
{
    return Move_Start(true);
}

bool MotorParam_Y_GearRatio_Control::m_button_Move_back_ButtonDown()
{
    return Move_Start(false);
}

bool MotorParam_Y_GearRatio_Control::m_button_Move_front_ButtonUp()
{
    KLOG_SCOPE();
    // Both release handlers end in the same stop, which takes no direction; they add only the log
    // entry for a failed command.
    if (!Move_Stop())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool MotorParam_Y_GearRatio_Control::m_button_Move_back_ButtonUp()
{
    KLOG_SCOPE();
    if (!Move_Stop())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
