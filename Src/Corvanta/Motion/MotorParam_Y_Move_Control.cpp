#include "MotorParam_Y_Move_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "SMotorParam.h"

MotorParam_Y_Move_Control::MotorParam_Y_Move_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

MotorParam_Y_Move_Control::~MotorParam_Y_Move_Control()
{
    Notifier_Remove();
    MotionPage_Kit::pulseRows_discard(m_rows, Row_Count);
    MotionPage_Kit::discard_unparented(m_groupBox);
}

bool MotorParam_Y_Move_Control::Initialize()
{
    KLOG_SCOPE();
    const SMotionPulseKind kinds[Row_Count] = {
        {EMotorParamType::Y_Move, &SMotorParam::maxFreq},      {EMotorParamType::Y_Move, &SMotorParam::accTime_ms},
        {EMotorParamType::Y_Simulate, &SMotorParam::maxFreq},  {EMotorParamType::Y_Simulate, &SMotorParam::accTime_ms},
        {EMotorParamType::Y_Origin, &SMotorParam::maxFreq},    {EMotorParamType::Y_Origin, &SMotorParam::accTime_ms},
        {EMotorParamType::Y_JumpWhite, &SMotorParam::maxFreq}, {EMotorParamType::Y_JumpWhite, &SMotorParam::accTime_ms},
    };
    MotionPage_Kit::pulseRows_reset(m_rows, kinds, Row_Count);
    m_groupBox = nullptr;
    m_grid = nullptr;
    if (!Initialize_Control())
    {
        KLOG(Error) << "failure";
        return false;
    }
    Initialize_Layout();
    MotionPage_Kit::frame_finish(this, m_groupBox, m_grid);
    Notifier_Add();
    return true;
}

bool MotorParam_Y_Move_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_groupBox = GroupBoxUI_Custom::create_instance(m_pm, CC_LocalString().StringConnect({278, 311}));
    if (!m_groupBox || !Initialize_Control_manualMove_speed_pulse())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Go origin is built last but shown third.
    if (!row_build(Row_manualMove_accDistance, {6, 114}, false) || !row_build(Row_print_speed, {339, 411}, false) ||
        !row_build(Row_print_accDistance, {6, 114}, false) || !row_build(Row_jumpWhite_speed, {230, 411}, true) ||
        !row_build(Row_jumpWhite_accDistance, {6, 114}, false) || !row_build(Row_gotoOrigin_speed, {181, 411}, true) ||
        !Initialize_Control_gotoOrigin_accDistance_pulse())
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    return true;
}

bool MotorParam_Y_Move_Control::row_build(ERow row, const std::vector<int32_t>& ids, bool editBox)
{
    if (!MotionPage_Kit::pulseRow_create(m_pm, m_rows[row], ids, editBox))
        return false;
    MotionPage_Kit::pulseRow_readout_create(m_pm, m_rows[row], &GC_Helper::pulse_2_mm_Y);
    return m_rows[row].readout != nullptr;
}

bool MotorParam_Y_Move_Control::Initialize_Control_manualMove_speed_pulse()
{
    KLOG_SCOPE();
    SMotionPulseRow& row = m_rows[Row_manualMove_speed];
    if (!MotionPage_Kit::pulseRow_create(m_pm, row, {253, 411}, false))
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    // Without the manual-move profile there is no read-out text and the page stays empty.
    if (!MotionPage_Kit::pulseRow_readout_create(m_pm, row, &GC_Helper::pulse_2_mm_Y))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool MotorParam_Y_Move_Control::Initialize_Control_gotoOrigin_accDistance_pulse()
{
    return row_build(Row_gotoOrigin_accDistance, {6, 114}, false);
}

bool MotorParam_Y_Move_Control::Initialize_Layout()
{
    m_grid = new GridLayoutUI(6);
    m_grid->Spacing(8, 4);
    m_grid->Margins(0, 0, 0, 0);
    for (const SMotionPulseRow& row : m_rows)
        MotionPage_Kit::pulseRow_layout(m_grid, row);
    return true;
}

void MotorParam_Y_Move_Control::Notify(DuiLib::TNotifyUI& msg)
{
    if (msg.sType != DUI_MSGTYPE_KILLFOCUS || !msg.pSender)
        return;
    static constexpr ERow order[] = {Row_manualMove_speed, Row_manualMove_accDistance, Row_print_speed,     Row_print_accDistance,
                                     Row_jumpWhite_speed,  Row_jumpWhite_accDistance,  Row_gotoOrigin_speed, Row_gotoOrigin_accDistance};
    for (const ERow row : order)
    {
        if (msg.pSender != m_rows[row].edit)
            continue;
        row_UI_2_ConfigFile(row);
        row_cur_ConfigFile_2_UI(row);
        return;
    }
}

bool MotorParam_Y_Move_Control::row_ConfigFile_2_UI(ERow row)
{
    return MotionPage_Kit::pulseRow_show(m_rows[row]);
}

bool MotorParam_Y_Move_Control::row_UI_2_ConfigFile(ERow row)
{
    return MotionPage_Kit::pulseRow_store(m_rows[row]);
}

bool MotorParam_Y_Move_Control::row_cur_ConfigFile_2_UI(ERow row)
{
    return MotionPage_Kit::pulseRow_readout_refresh(m_rows[row], &GC_Helper::pulse_2_mm_Y);
}

bool MotorParam_Y_Move_Control::speed_cur(EMotorParamType type, std::wstring& text)
{
    return MotionPage_Kit::readout_text(type, &SMotorParam::maxFreq, &GC_Helper::pulse_2_mm_Y, text);
}

bool MotorParam_Y_Move_Control::accDistance_cur(EMotorParamType type, std::wstring& text)
{
    return MotionPage_Kit::readout_text(type, &SMotorParam::accTime_ms, &GC_Helper::pulse_2_mm_Y, text);
}
