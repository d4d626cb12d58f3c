/*
 * Edits two fields of one stored motor profile through rows that MotionPage_Kit creates, shows,
 * stores and refreshes. Initialize ties each row to its field, builds the controls and the grid,
 * and registers for notifications last. From then on a lost focus drives the rows, while the named
 * operations each pass a single row, picked by ERow, to the same kit.
 */
#include "MotorParam_Y2_Move_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "SMotorParam.h"

MotorParam_Y2_Move_Control::MotorParam_Y2_Move_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

MotorParam_Y2_Move_Control::~MotorParam_Y2_Move_Control()
{
    Notifier_Remove();
    MotionPage_Kit::pulseRows_discard(m_rows, Row_Count);
    MotionPage_Kit::discard_unparented(m_groupBox);
}

bool MotorParam_Y2_Move_Control::Initialize()
{
    KLOG_SCOPE();
    // The order must follow ERow, because rows are addressed by that index: entry 0 is the speed,
    // entry 1 the acceleration distance. On this page accTime_ms carries a distance in pulses, not
    // a time. Swapped entries would make the speed edit write the distance.
    const SMotionPulseKind kinds[Row_Count] = {
        {EMotorParamType::Y2_Origin, &SMotorParam::maxFreq},
        {EMotorParamType::Y2_Origin, &SMotorParam::accTime_ms},
    };
    MotionPage_Kit::pulseRows_reset(m_rows, kinds, Row_Count);
    m_groupBox = nullptr;
    m_grid = nullptr;
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Reached only when both build steps succeeded, so a page that failed to build is not
    // registered by this method.
    MotionPage_Kit::frame_finish(this, m_groupBox, m_grid);
    Notifier_Add();
    return true;
}

bool MotorParam_Y2_Move_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_groupBox = GroupBoxUI_Custom::create_instance(m_pm, CC_LocalString().StringConnect({278, 311}));
    if (!m_groupBox)
    {
        KLOG(Error) << "failure: group box";
        return false;
    }
    // One caption entry for each row, again in ERow order.
    const SMotionPulseRowText texts[Row_Count] = {{{339, 411}, false}, {{6, 114}, false}};
    return MotionPage_Kit::pulseRows_create(m_pm, m_rows, texts, Row_Count, &GC_Helper::pulse_2_mm_Y2);
}

bool MotorParam_Y2_Move_Control::Initialize_Layout()
{
    m_grid = new GridLayoutUI(6);
    m_grid->Spacing(8, 4);
    m_grid->Margins(0, 0, 0, 0);
    for (const SMotionPulseRow& row : m_rows)
        MotionPage_Kit::pulseRow_layout(m_grid, row);
    return true;
}

void MotorParam_Y2_Move_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
        MotionPage_Kit::pulseRows_killFocus(m_rows, Row_Count, msg.pSender, &GC_Helper::pulse_2_mm_Y2);
}

bool MotorParam_Y2_Move_Control::print_speed_pulse_ConfigFile_2_UI()
{
    return MotionPage_Kit::pulseRow_show(m_rows[Row_print_speed]);
}

bool MotorParam_Y2_Move_Control::print_speed_pulse_UI_2_ConfigFile()
{
    return MotionPage_Kit::pulseRow_store(m_rows[Row_print_speed]);
}

bool MotorParam_Y2_Move_Control::print_speed_cur_ConfigFile_2_UI()
{
    return MotionPage_Kit::pulseRow_readout_refresh(m_rows[Row_print_speed], &GC_Helper::pulse_2_mm_Y2);
}

bool MotorParam_Y2_Move_Control::print_accDistance_pulse_ConfigFile_2_UI()
{
    return MotionPage_Kit::pulseRow_show(m_rows[Row_print_accDistance]);
}

bool MotorParam_Y2_Move_Control::print_accDistance_pulse_UI_2_ConfigFile()
{
    return MotionPage_Kit::pulseRow_store(m_rows[Row_print_accDistance]);
}

bool MotorParam_Y2_Move_Control::print_accDistance_cur_ConfigFile_2_UI()
{
    return MotionPage_Kit::pulseRow_readout_refresh(m_rows[Row_print_accDistance], &GC_Helper::pulse_2_mm_Y2);
}

bool MotorParam_Y2_Move_Control::speed_cur(EMotorParamType type, std::wstring& text)
{
    // The caller chooses the profile, but the conversion to the operator's unit is the one for Y2
    // whatever type is passed.
    return MotionPage_Kit::readout_text(type, &SMotorParam::maxFreq, &GC_Helper::pulse_2_mm_Y2, text);
}

bool MotorParam_Y2_Move_Control::accDistance_cur(EMotorParamType type, std::wstring& text)
{
    return MotionPage_Kit::readout_text(type, &SMotorParam::accTime_ms, &GC_Helper::pulse_2_mm_Y2, text);
}
