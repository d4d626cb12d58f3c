/*
 * Builds one page of label and value rows from the machine's settings, fills it from the job
 * record and stores each edit back into that record. Initialize creates the controls, lays them
 * out in a grid, shows the job and then registers for notifications, in that order. After that,
 * Notify sends a change to the handler of its control, and the handler copies the record's common
 * values, alters one, hands the copy back and writes the job list. The X origin has a path of its
 * own because it can be refused, while print times and Y origin share one store. Controls of rows
 * not offered stay null.
 */
#include "JobBasicConfig_Control.h"

#include <algorithm>

#include "Belcaster.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_DPConfig.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "JobInformation.h"
#include "MessageBoxUI.h"
#include "PrintElement_Job.h"
#include "Serialize_UIConfig.h"
#include "UIControls.h"
#include "JobPages_Kit.h"

namespace
{
// The flatbed style whose medium never steps: it has no step-motor row.
constexpr int JobBasic_PrinterStyle_Lo01 = 13;
// Upper limit for the grid's columns: a label and its edit take one cell each, so four columns put
// two such pairs side by side.
constexpr int JobBasic_Columns = 4;
} // namespace

JobBasicConfig_Control::JobBasicConfig_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

JobBasicConfig_Control::~JobBasicConfig_Control()
{
    // Counterpart of the Notifier_Add that ends Initialize: the page must not stay registered for
    // messages once it is gone.
    Notifier_Remove();
}

// Each stage needs the one before it: the layout places the controls just made, and showing the
// job needs both the controls and m_job. A failed stage returns false before m_job is replaced and
// before the page is registered.
bool JobBasicConfig_Control::Initialize(const std::shared_ptr<PrintElement_Base>& job)
{
    KLOG_SCOPE();
    // The pointers are cleared because Initialize_Control assigns just the rows on offer, and the
    // rest of the class takes a null pointer to mean that the row does not exist.
    m_findGlobalOrigin_Y_Control = nullptr;
    m_findGlobalLimit_Y_Control = nullptr;
    m_xOrigin_Label = nullptr;
    m_xOrigin_Control = nullptr;
    m_yOrigin_Label = nullptr;
    m_yOrigin_Control = nullptr;
    m_stepMotor_Label = nullptr;
    m_stepMotor_Control = nullptr;
    m_printTimes_Label = nullptr;
    m_printTimes_Control = nullptr;
    // Holds the controls that JobElement_2_UI enables and disables; entries of an earlier build
    // must not stay in it.
    m_pageControls.clear();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure: the controls";
        return false;
    }
    if (!Initialize_Layout())
    {
        KLOG(Error) << "failure: the layout";
        return false;
    }
    // Must come before JobElement_2_UI, which reads the job from this member and does nothing
    // while it is null.
    m_job = job;
    JobElement_2_UI();
    // Registering comes last, so on a first build no message reaches Notify before the job is set
    // and its values are shown.
    Notifier_Add();
    return true;
}

// Makes a label in the configured text colour and enters it in m_pageControls, so it is greyed
// together with its edit. Returns null if the label could not be made; the layout then leaves out
// the whole row.
DuiLib::CLabelUI* JobBasicConfig_Control::label_make(const std::wstring& text)
{
    DuiLib::CLabelUI* label = DUI_Helper::label_create(m_pm, text, true);
    if (!label)
        return nullptr;
    label->SetTextColor(Fendrake::UIConfig().SUIData_get().common.color_text);
    // A wrapping label has no width of its own in a grid column.
    DUI_Helper::Update_FixedSize_by_Text(m_pm, label);
    m_pageControls.push_back(label);
    return label;
}

// Decides which rows exist. The texts are fetched first because the labels, check boxes and motor
// list are built from m_display.
bool JobBasicConfig_Control::Initialize_Control()
{
    KLOG_SCOPE();
    if (!Info_JobBasicConfig::DisplayData_get(m_display))
    {
        KLOG(Error) << "failure: the page texts";
        return false;
    }
    // Drops a null control, so the loop over m_pageControls can call SetEnabled without a test.
    const auto keep = [this](DuiLib::CControlUI* control) {
        if (control)
            m_pageControls.push_back(control);
    };
    const auto edit_make = [&]() {
        EditUI_Custom* edit = EditUI_Custom::create_instance(m_pm);
        keep(edit);
        return edit;
    };
    const SDPConfig_Common& dp = GC_Helper::DPConfig().CommonData();
    if (dp.FindGlobalOriginY_Enable)
    {
        m_findGlobalOrigin_Y_Control = CheckBoxUI_Custom::create_instance(m_pm, m_display.findGlobalOriginYLabel);
        keep(m_findGlobalOrigin_Y_Control);
    }
    if (dp.FindGlobalLimitY_Enable)
    {
        m_findGlobalLimit_Y_Control = CheckBoxUI_Custom::create_instance(m_pm, m_display.findGlobalLimitYLabel);
        keep(m_findGlobalLimit_Y_Control);
    }
    const CSerialize_AxisPrint& axisPrint = GC_Helper::AxisPrint();
    if (axisPrint.AxisPrint_x().JobOrigin)
    {
        m_xOrigin_Label = label_make(m_display.xOriginLabel);
        m_xOrigin_Control = edit_make();
    }
    if (axisPrint.AxisPrint_y().JobOrigin)
    {
        m_yOrigin_Label = label_make(m_display.yOriginLabel);
        m_yOrigin_Control = edit_make();
    }
    // A choice needs at least two motors. One motor gives no row; two motors give a row, unless
    // the printer style is 13.
    if (GC_Helper::AxisParam().StepMotorInfo_list().size() > 1 && dp.PrinterStyle != JobBasic_PrinterStyle_Lo01)
    {
        m_stepMotor_Label = label_make(m_display.stepMotorLabel);
        m_stepMotor_Control = ComboUI_Custom::create_instance_int(m_pm, m_display.stepMotorList);
        keep(m_stepMotor_Control);
    }
    m_printTimes_Label = label_make(m_display.extraText1);
    m_printTimes_Control = edit_make();
    // The trackers are bound after the edits have been made. Those of the X and Y origin get a
    // null edit when their row is not offered, so their users test the control first.
    m_xOrigin_Value = EditShownValue(m_xOrigin_Control, EditShownValue::Form_Length(2));
    m_yOrigin_Value = EditShownValue(m_yOrigin_Control, EditShownValue::Form_Length(2));
    m_printTimes_Value = EditShownValue(m_printTimes_Control, EditShownValue::Form_Plain(0));
    return true;
}

// Places the controls in reading order and gives the page the grid's size, which the owner's
// layout builds on. Must run after Initialize_Control.
bool JobBasicConfig_Control::Initialize_Layout()
{
    KLOG_SCOPE();
    m_grid = new GridLayoutUI(JobBasic_Columns);
    m_grid->Spacing(4, 4);
    m_grid->SetInset(RECT{0, 0, 0, 0});
    m_grid->AddData(m_findGlobalOrigin_Y_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true, 1, 2);
    m_grid->AddData(m_findGlobalLimit_Y_Control, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true, 1, 2);
    // Adds a pair or nothing: a label without its value, or the reverse, would shift the cells
    // that follow.
    const auto row = [&](DuiLib::CControlUI* label, DuiLib::CControlUI* value) {
        if (!label || !value)
            return;
        m_grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, true);
        m_grid->AddData(value, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, true);
    };
    row(m_xOrigin_Label, m_xOrigin_Control);
    row(m_yOrigin_Label, m_yOrigin_Control);
    row(m_stepMotor_Label, m_stepMotor_Control);
    row(m_printTimes_Label, m_printTimes_Control);
    // Keeps the column count between 1 and 4, with no more columns than entries: 2 entries give 2
    // columns, 7 give 4, and 0 still gives 1.
    m_grid->ColumnCount(std::max(1, std::min(JobBasic_Columns, m_grid->DataCount())));
    DUI_Helper::set_fixed_size(this, m_grid->PreferredContainerSize());
    if (!Add(m_grid))
    {
        KLOG(Error) << "failure: the grid";
        return false;
    }
    return true;
}

// The false lets a job without a record pass; callers that need the record ask JobInformation_get
// as well.
bool JobBasicConfig_Control::JobElement_get(PrintElement_Job*& job) const
{
    return JobPages_Kit::JobElement_get(m_job, false, job);
}

// The pointer handed out does not keep the record alive; the job does. Use it within the call and
// do not store it.
bool JobBasicConfig_Control::JobInformation_get(JobInformation*& info) const
{
    return JobPages_Kit::JobInformation_get(m_job, info);
}

// Having no job counts as success and leaves the controls untouched. Also run after a store, to
// replace the typed text with what the record now holds.
bool JobBasicConfig_Control::JobElement_2_UI()
{
    KLOG_SCOPE();
    if (!m_job)
        return true;
    JobInformation* info = nullptr;
    if (!JobInformation_get(info))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const SCommonJobInfo& common = info->CommonJobInfo();
    if (m_findGlobalOrigin_Y_Control)
        DUI_Helper::bool_2_checkBox(common.find_global_origin_y, m_findGlobalOrigin_Y_Control);
    if (m_findGlobalLimit_Y_Control)
        DUI_Helper::bool_2_checkBox(common.find_global_limit_y, m_findGlobalLimit_Y_Control);
    // Goes through the tracker and not straight to the edit, because changed() later compares with
    // what was shown here.
    if (m_xOrigin_Control)
        m_xOrigin_Value.show_float(common.X_Origin);
    if (m_yOrigin_Control)
        m_yOrigin_Value.show_float(common.Y_Origin);
    // A motor the list does not hold leaves the selection as it was.
    if (m_stepMotor_Control)
        ComboUI_Custom::select_int(static_cast<int>(common.StepMotor), m_stepMotor_Control);
    m_printTimes_Value.show_int32(info->PrintTimes());
    // The status is read at this moment; a job that starts or stops later is reflected at the next
    // call.
    const bool idle = m_job->Status_Get() == EPrintElementStatus::Idle;
    for (DuiLib::CControlUI* control : m_pageControls)
        control->SetEnabled(idle);
    return true;
}

// Edits are committed when they lose the focus, not at each key, so half-typed numbers are not
// stored. The combo and the check boxes are stored at once. Messages from other senders fall
// through.
void JobBasicConfig_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (!msg.pSender)
        return;
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
        On_UIData_Changed(msg.pSender);
    else if (msg.sType == DUI_MSGTYPE_ITEMSELECT && m_stepMotor_Control && msg.pSender == m_stepMotor_Control)
        m_stepMotor_Control_currentTextChanged();
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && m_findGlobalOrigin_Y_Control &&
             msg.pSender == m_findGlobalOrigin_Y_Control)
        m_findGlobalOrigin_Y_Control_toggled();
    else if (msg.sType == DUI_MSGTYPE_SELECTCHANGED && m_findGlobalLimit_Y_Control &&
             msg.pSender == m_findGlobalLimit_Y_Control)
        m_findGlobalLimit_Y_Control_toggled();
}

// Sorts a left edit into one of two stores. The X origin is checked against the machine and goes
// alone; print times and Y origin go together through Update_UI_2_ConfigFile. An unknown sender
// returns true.
bool JobBasicConfig_Control::On_UIData_Changed(DuiLib::CControlUI* sender)
{
    KLOG_SCOPE();
    if (m_xOrigin_Control && sender == m_xOrigin_Control)
        return m_xOrigin_Control_valueChanged();
    const bool printTimes = m_printTimes_Control && sender == m_printTimes_Control;
    const bool yOrigin = m_yOrigin_Control && sender == m_yOrigin_Control;
    if (!printTimes && !yOrigin)
        return true;
    PrintElement_Job* job = nullptr;
    if (!JobElement_get(job))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // An edit left with the text the page showed stands for the stored value: nothing to store.
    if (!(printTimes ? m_printTimes_Value : m_yOrigin_Value).changed())
        return true;
    if (!Update_UI_2_ConfigFile())
    {
        KLOG(Error) << "failure: the print times and the Y origin";
        return true;
    }
    // Shows the stored values again, so print times typed as 0 turn into the 1 that was stored.
    JobElement_2_UI();
    return true;
}

// The out value is set even when the answer is false. With an offset of 50 mm and a run-up of 80
// mm, an origin of 30 is valid, since 80 is not below 80, while 29 gives 79 and is refused.
bool JobBasicConfig_Control::xOrigin_IsValid(float& value_mm) const
{
    value_mm = 0.0f;
    if (!m_xOrigin_Control)
        return true;
    value_mm = m_xOrigin_Value.float_get(0.0f);
    // The print starts at the job's X origin plus the axis's origin offset, which must leave the
    // carriage its run-up.
    const float offset_mm = GC_Helper::AxisPrint().AxisPrint_x().OriginOffset_mm;
    const float run_up_mm = GC_Helper::AxisParam().AxisCommon_x().xAccDis_mm;
    return !(value_mm + offset_mm < run_up_mm);
}

// Tests run from cheap to strict: a record must exist, the text must differ from what was shown,
// and the value must leave the run-up. Until all three pass, the record stays as it was.
bool JobBasicConfig_Control::m_xOrigin_Control_valueChanged()
{
    KLOG_SCOPE();
    JobInformation* info = nullptr;
    if (!JobInformation_get(info))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!m_xOrigin_Value.changed())
        return true;
    float value_mm = 0.0f;
    // Refused silently: the operator's text stays for correcting.
    if (!xOrigin_IsValid(value_mm))
        return false;
    // The setter takes the whole structure, so the current one is copied first; a fresh structure
    // would wipe the job's other common values.
    SCommonJobInfo common = info->CommonJobInfo();
    common.X_Origin = value_mm;
    info->CommonJobInfo(common);
    // Makes the stored value the one the edit stands for, so leaving the edit again untouched
    // stores nothing.
    m_xOrigin_Value.accept_float(value_mm);
    Belcaster::Serialize_JobInformation().Serialize();
    return true;
}

bool JobBasicConfig_Control::m_findGlobalOrigin_Y_Control_toggled()
{
    KLOG_SCOPE();
    JobInformation* info = nullptr;
    if (!JobInformation_get(info))
    {
        KLOG(Error) << "failure";
        return false;
    }
    SCommonJobInfo common = info->CommonJobInfo();
    // The state is read from the check box itself, as the message is not passed on to this
    // handler.
    common.find_global_origin_y = DUI_Helper::checkBox_2_bool(m_findGlobalOrigin_Y_Control);
    info->CommonJobInfo(common);
    Belcaster::Serialize_JobInformation().Serialize();
    return true;
}

bool JobBasicConfig_Control::m_findGlobalLimit_Y_Control_toggled()
{
    KLOG_SCOPE();
    JobInformation* info = nullptr;
    if (!JobInformation_get(info))
    {
        KLOG(Error) << "failure";
        return false;
    }
    SCommonJobInfo common = info->CommonJobInfo();
    common.find_global_limit_y = DUI_Helper::checkBox_2_bool(m_findGlobalLimit_Y_Control);
    info->CommonJobInfo(common);
    Belcaster::Serialize_JobInformation().Serialize();
    return true;
}

bool JobBasicConfig_Control::m_stepMotor_Control_currentTextChanged()
{
    KLOG_SCOPE();
    JobInformation* info = nullptr;
    if (!JobInformation_get(info))
    {
        KLOG(Error) << "failure";
        return false;
    }
    SCommonJobInfo common = info->CommonJobInfo();
    // Reverse of the cast in JobElement_2_UI: the combo carries the motor's enumeration value as
    // an int, not its position in the list.
    common.StepMotor = static_cast<EMotorId>(ComboUI_Custom::selected_int(m_stepMotor_Control));
    info->CommonJobInfo(common);
    Belcaster::Serialize_JobInformation().Serialize();
    return true;
}

// Writes both values to the record, then the file once. Both are written whichever edit was left,
// so the other one is stored from its tracker.
bool JobBasicConfig_Control::Update_UI_2_ConfigFile()
{
    KLOG_SCOPE();
    PrintElement_Job* job = nullptr;
    JobInformation* info = nullptr;
    if (!JobElement_get(job) || !JobInformation_get(info))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // A job prints at least once: 0 or -3 becomes 1, and 5 stays 5.
    const int printTimes = std::max(1, m_printTimes_Value.int32_get(0));
    info->PrintTimes(printTimes);
    // Raised after the new count is in the record, so that listeners who read the job find it
    // there.
    job->invoke_DataChanged();
    if (m_yOrigin_Control)
    {
        SCommonJobInfo common = info->CommonJobInfo();
        common.Y_Origin = m_yOrigin_Value.float_get(0.0f);
        info->CommonJobInfo(common);
    }
    // If the write fails, the record in memory keeps the new values, and the operator is told with
    // a box.
    if (!Belcaster::Serialize_JobInformation().Serialize())
    {
        KLOG(Error) << "failure: the job list was not written";
        MessageBoxUI::MsgBox_Failure(m_pm ? m_pm->GetPaintWindow() : nullptr);
        return false;
    }
    return true;
}
