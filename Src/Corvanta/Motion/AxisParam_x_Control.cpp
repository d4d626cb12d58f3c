/*
 * Shows and edits the X axis settings: acceleration distance, manual-move speed, print-return
 * speed and origin offset, with a nested control for the print speeds. Initialize creates each
 * label and edit pair with its stored value, lays them out in a grid and then registers for
 * messages. When an edit loses focus, Notify calls its handler, which stores the value and, for
 * some settings, also sends it to the board. Each edit is paired with an EditShownValue, through
 * which the handlers read the typed value and accept the stored one.
 */
#include "AxisParam_x_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_MotorParam.h"
#include "Config2Board.h"
#include "DCC_Helper.h"
#include "DUI_Helper.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MotionPage_Kit.h"
#include "MotorParam_X_PrintSpeed_Control.h"
#include "SMotorParam.h"

AxisParam_x_Control::AxisParam_x_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

// Covers an Initialize that stopped partway: controls that never reached the grid have no parent
// to delete them.
AxisParam_x_Control::~AxisParam_x_Control()
{
    Notifier_Remove();
    MotionPage_Kit::discard_unparented(m_title, m_xAccelerateDistance_Label, m_xAccelerateDistance_cur_Control, m_printSpeed,
                                       m_speed_manualMove_Label, m_speed_manualMove_pulse_Control, m_speed_printReturn_Label,
                                       m_speed_printReturn_pulse_Control, m_xOriginOffset_Label, m_xOriginOffset_cur_Control);
}

// Registers for messages last, so Notify finds the edits and their shown values complete.
bool AxisParam_x_Control::Initialize()
{
    KLOG_SCOPE();
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Initialize_Layout();
    Notifier_Add();
    return true;
}

// Stops at the first failure, so later members may still be null; the page then gets no layout and
// no registration.
bool AxisParam_x_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_title = DUI_Helper::configTitle_create(m_pm, CC_LocalString().StringConnect({276, 311}) + L"(X)");
    if (!m_title || !Initialize_Control_xAccelerateDistance_cur())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_printSpeed = new MotorParam_X_PrintSpeed_Control(m_pm);
    if (!Initialize_Control_speed_manualMove_pulse() || !Initialize_Control_speed_printReturn_pulse() ||
        !Initialize_Control_xOriginOffset_cur())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool AxisParam_x_Control::Initialize_Control_xAccelerateDistance_cur()
{
    // Fills both the label and the edit member. Initialize_Layout tests the pair again before it
    // uses them.
    MotionPage_Kit::row_create(m_pm, MotionPage_Kit::text_length({6, 114}), m_xAccelerateDistance_Label, m_xAccelerateDistance_cur_Control);
    m_xAccelerateDistance_Value = EditShownValue(m_xAccelerateDistance_cur_Control, EditShownValue::Form_Length(2));
    m_xAccelerateDistance_Value.show_float(GC_Helper::AxisParam().AxisCommon_x().xAccDis_mm);
    return true;
}

bool AxisParam_x_Control::Initialize_Control_speed_manualMove_pulse()
{
    KLOG_SCOPE();
    MotionPage_Kit::row_create(m_pm, MotionPage_Kit::text_pulse({253, 411}), m_speed_manualMove_Label, m_speed_manualMove_pulse_Control);
    m_speed_manualMove_Value = EditShownValue(m_speed_manualMove_pulse_Control, EditShownValue::Form_Plain());
    SMotorParam profile;
    // The manual-move speed is the maxFreq of the X_Origin profile; the handler stores under the
    // same type, so the two must stay in step. A missing profile fails the whole page.
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, profile))
    {
        KLOG(Error) << "failure: no X manual-move profile";
        return false;
    }
    return m_speed_manualMove_Value.show_int32(profile.maxFreq);
}

bool AxisParam_x_Control::Initialize_Control_speed_printReturn_pulse()
{
    KLOG_SCOPE();
    MotionPage_Kit::row_create(m_pm, MotionPage_Kit::text_pulse({346, 411}), m_speed_printReturn_Label, m_speed_printReturn_pulse_Control);
    m_speed_printReturn_Value = EditShownValue(m_speed_printReturn_pulse_Control, EditShownValue::Form_Plain());
    SMotorParam profile;
    // Same pattern with the X_PrintReturn profile, which the print-return handler writes.
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_PrintReturn, profile))
    {
        KLOG(Error) << "failure: no X print-return profile";
        return false;
    }
    return m_speed_printReturn_Value.show_int32(profile.maxFreq);
}

bool AxisParam_x_Control::Initialize_Control_xOriginOffset_cur()
{
    MotionPage_Kit::row_create(m_pm, MotionPage_Kit::text_length({255, 296}), m_xOriginOffset_Label, m_xOriginOffset_cur_Control);
    m_xOriginOffset_Value = EditShownValue(m_xOriginOffset_cur_Control, EditShownValue::Form_Length(2));
    // This value comes from the AxisPrint record, while the acceleration distance comes from
    // AxisParam.
    m_xOriginOffset_Value.show_float(GC_Helper::AxisPrint().AxisPrint_x().OriginOffset_mm);
    return true;
}

bool AxisParam_x_Control::Initialize_Layout()
{
    DUI_Helper::SetBkImage_Common_Setting_Control(this);
    auto* grid = new GridLayoutUI(2);
    grid->Spacing(4, 4);
    grid->SetInset(RECT{8, 8, 8, 8});
    grid->AddData(m_title, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, grid->ColumnCount(), 1);
    const std::pair<DuiLib::CLabelUI*, EditUI_Custom*> rows[] = {
        {m_xAccelerateDistance_Label, m_xAccelerateDistance_cur_Control},
        {m_speed_manualMove_Label, m_speed_manualMove_pulse_Control},
        {m_speed_printReturn_Label, m_speed_printReturn_pulse_Control},
        {m_xOriginOffset_Label, m_xOriginOffset_cur_Control},
    };
    for (const auto& [label, edit] : rows)
    {
        // A pair with a missing half is left out as a whole, so the rows after it keep labels and
        // edits in their own columns.
        if (!label || !edit)
            continue;
        grid->AddData(label, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
        grid->AddData(edit, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, false, false);
    }
    grid->AddData(m_printSpeed, GridLayoutHAlignment_Fill, GridLayoutVAlignment_Fill, true, false, grid->ColumnCount(), 1);
    Add(grid);
    // Needs the finished grid: cells added later would not count in the fixed size.
    DUI_Helper::set_fixed_size(this, grid->PreferredContainerSize());
    return true;
}

// Reacts to lost focus, so nothing is stored while the operator is still typing.
void AxisParam_x_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_KILLFOCUS)
        return;
    if (msg.pSender == m_xAccelerateDistance_cur_Control)
        m_xAccelerateDistance_cur_Control_valueChanged();
    else if (msg.pSender == m_speed_manualMove_pulse_Control)
        m_speed_manualMove_pulse_Control_valueChanged();
    else if (msg.pSender == m_speed_printReturn_pulse_Control)
        m_speed_printReturn_pulse_Control_valueChanged();
    else if (msg.pSender == m_xOriginOffset_cur_Control)
        m_xOriginOffset_cur_Control_valueChanged();
}

// Works in the order board, store, accept. A distance the board refuses is therefore not stored,
// and the edit's value is not accepted on either failure.
bool AxisParam_x_Control::m_xAccelerateDistance_cur_Control_valueChanged()
{
    KLOG_SCOPE();
    if (!m_xAccelerateDistance_Value.changed())
        return true;
    float mm = m_xAccelerateDistance_Value.float_get(0.0f);
    // Written as a negated comparison so that NaN becomes 0 along with negative values; mm <= 0
    // would let NaN through.
    if (!(mm > 0.0f))
        mm = 0.0f;
    if (!DCC_Helper::AccDistance_X_mm_Set(mm))
    {
        KLOG(Error) << "failure: the board refused the X acceleration distance";
        return false;
    }
    // Saved, so that the distance the board took is still there at the next start.
    CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    // A copy of the whole record, so its other fields are stored back as they were.
    SAxisCommon_X record = axes.AxisCommon_x();
    record.xAccDis_mm = mm;
    if (!axes.AxisCommon_x_Set(record, true))
    {
        KLOG(Error) << "failure: the X acceleration distance was not stored";
        return false;
    }
    // Accepts the value that was stored, not the typed one: after -1.5 that is 0.
    m_xAccelerateDistance_Value.accept_float(mm);
    return true;
}

bool AxisParam_x_Control::m_speed_manualMove_pulse_Control_valueChanged()
{
    KLOG_SCOPE();
    if (!m_speed_manualMove_Value.changed())
        return true;
    int32_t speed = 0;
    // speed_store reads the edit, writes the profile and hands back the speed that the edit then
    // accepts. Unlike the print-return handler, this one makes no separate board call.
    if (!MotionPage_Kit::speed_store(m_speed_manualMove_Value, EMotorParamType::X_Origin, speed))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_speed_manualMove_Value.accept_int32(speed);
    return true;
}

// Here the store comes before the board, the reverse of the acceleration distance: the board call
// is given no speed, so the new one has to be in the profile first. If the board fails, the
// profile keeps the new speed but the edit does not accept it.
bool AxisParam_x_Control::m_speed_printReturn_pulse_Control_valueChanged()
{
    KLOG_SCOPE();
    if (!m_speed_printReturn_Value.changed())
        return true;
    int32_t speed = 0;
    if (!MotionPage_Kit::speed_store(m_speed_printReturn_Value, EMotorParamType::X_PrintReturn, speed))
    {
        KLOG(Error) << "failure";
        return false;
    }
    std::wstring error;
    if (!Config2Board::Config2Board_PrintReturn_Speed(error))
    {
        KLOG(Error) << "failure: the board did not take the X print-return speed";
        return false;
    }
    m_speed_printReturn_Value.accept_int32(speed);
    return true;
}

// Leaves the whole sequence to the shared kit, which gets the EditShownValue itself, so no value
// is read or accepted here.
bool AxisParam_x_Control::m_xOriginOffset_cur_Control_valueChanged()
{
    return MotionPage_Kit::xOriginOffset_store(m_xOriginOffset_Value);
}
