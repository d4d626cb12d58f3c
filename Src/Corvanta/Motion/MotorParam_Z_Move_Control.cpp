/*
 * Edits four numbers, two from each of two stored motor profiles, through one table of rows. A row
 * ties a profile type and a member of SMotorParam to its controls, and the shared row functions
 * create, lay out, show and store it, so this class mainly supplies the table and the Z conversion
 * from pulses. Initialize has to set up the table first, because the later steps read the profile
 * type from the rows. The named operations at the end each address one row by its index.
 */
#include "MotorParam_Z_Move_Control.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "GroupBoxUI_Custom.h"
#include "SMotorParam.h"

MotorParam_Z_Move_Control::MotorParam_Z_Move_Control(DuiLib::CPaintManagerUI* pm) : ICustomNotifier(pm), m_pm(pm) {}

MotorParam_Z_Move_Control::~MotorParam_Z_Move_Control()
{
    Notifier_Remove();
    MotionPage_Kit::pulseRows_discard(m_rows, Row_Count);
    MotionPage_Kit::discard_unparented(m_groupBox);
}

bool MotorParam_Z_Move_Control::Initialize()
{
    KLOG_SCOPE();
    // The order must match ERow, because the rows are addressed by those indices: entry 2, for
    // example, is Row_gotoOrigin_speed and has to name Z_Origin with maxFreq. The acceleration
    // distance rows use accTime_ms, whose value this page treats as pulses in spite of the field's
    // name.
    const SMotionPulseKind kinds[Row_Count] = {
        {EMotorParamType::Z_Move, &SMotorParam::maxFreq},
        {EMotorParamType::Z_Move, &SMotorParam::accTime_ms},
        {EMotorParamType::Z_Origin, &SMotorParam::maxFreq},
        {EMotorParamType::Z_Origin, &SMotorParam::accTime_ms},
    };
    MotionPage_Kit::pulseRows_reset(m_rows, kinds, Row_Count);
    m_groupBox = nullptr;
    m_grid = nullptr;
    // The frame is finished and the notifier added only after both steps succeed. A failed build
    // returns before anything is attached to this page.
    if (!Initialize_Control() || !Initialize_Layout())
    {
        KLOG(Error) << "failure";
        return false;
    }
    MotionPage_Kit::frame_finish(this, m_groupBox, m_grid);
    Notifier_Add();
    return true;
}

bool MotorParam_Z_Move_Control::Initialize_Control()
{
    KLOG_SCOPE();
    m_groupBox = GroupBoxUI_Custom::create_instance(m_pm, CC_LocalString().StringConnect({278, 311}));
    if (!m_groupBox)
    {
        KLOG(Error) << "failure: group box";
        return false;
    }
    // The manual speed row comes first because it also checks that its profile can be read; a
    // failure there ends the build before the other rows are created.
    if (!Initialize_Control_manualMove_speed_pulse())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!MotionPage_Kit::pulseRow_create(m_pm, m_rows[Row_manualMove_accDistance], {6, 114}, false))
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    // The result is not checked here or for the two rows below, so a read-out that cannot be made
    // does not fail the page. For the manual speed row the result does decide.
    MotionPage_Kit::pulseRow_readout_create(m_pm, m_rows[Row_manualMove_accDistance], &GC_Helper::pulse_2_mm_Z);
    if (!MotionPage_Kit::pulseRow_create(m_pm, m_rows[Row_gotoOrigin_speed], {181, 411}, true))
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    MotionPage_Kit::pulseRow_readout_create(m_pm, m_rows[Row_gotoOrigin_speed], &GC_Helper::pulse_2_mm_Z);
    if (!MotionPage_Kit::pulseRow_create(m_pm, m_rows[Row_gotoOrigin_accDistance], {6, 114}, false))
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    MotionPage_Kit::pulseRow_readout_create(m_pm, m_rows[Row_gotoOrigin_accDistance], &GC_Helper::pulse_2_mm_Z);
    return true;
}

bool MotorParam_Z_Move_Control::Initialize_Control_manualMove_speed_pulse()
{
    KLOG_SCOPE();
    SMotionPulseRow& row = m_rows[Row_manualMove_speed];
    if (!MotionPage_Kit::pulseRow_create(m_pm, row, {253, 411}, false))
    {
        KLOG(Error) << "failure: controls";
        return false;
    }
    // Without the manual-move profile there is no read-out text and the page stays empty.
    std::wstring text;
    // The text itself is not used afterwards. The call serves as a test that the profile can be
    // read, and it needs row.type, which pulseRows_reset has set from the table.
    if (!speed_cur_Z(row.type, text))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return MotionPage_Kit::pulseRow_readout_create(m_pm, row, &GC_Helper::pulse_2_mm_Z);
}

bool MotorParam_Z_Move_Control::Initialize_Layout()
{
    // The rows are added in array order, so the order of ERow also decides the order on the page.
    m_grid = new GridLayoutUI(6);
    m_grid->Spacing(8, 4);
    m_grid->Margins(0, 0, 0, 0);
    for (const SMotionPulseRow& row : m_rows)
        MotionPage_Kit::pulseRow_layout(m_grid, row);
    return true;
}

void MotorParam_Z_Move_Control::Notify(DuiLib::TNotifyUI& msg)
{
    // One call serves all four edits: the sender is passed on along with the whole table, so a new
    // row needs no branch here.
    if (msg.sType == DUI_MSGTYPE_KILLFOCUS)
        MotionPage_Kit::pulseRows_killFocus(m_rows, Row_Count, msg.pSender, &GC_Helper::pulse_2_mm_Z);
}

// From here on each row has the same three operations: show the stored pulses in the edit, store
// the edit, and refresh the read-out. Only the refresh takes the conversion function, because the
// edit works in pulses and the read-out in a length.
bool MotorParam_Z_Move_Control::manualMove_speed_pulse_ConfigFile_2_UI()
{
    return MotionPage_Kit::pulseRow_show(m_rows[Row_manualMove_speed]);
}

bool MotorParam_Z_Move_Control::manualMove_speed_pulse_UI_2_ConfigFile()
{
    return MotionPage_Kit::pulseRow_store(m_rows[Row_manualMove_speed]);
}

bool MotorParam_Z_Move_Control::manualMove_speed_cur_ConfigFile_2_UI()
{
    return MotionPage_Kit::pulseRow_readout_refresh(m_rows[Row_manualMove_speed], &GC_Helper::pulse_2_mm_Z);
}

bool MotorParam_Z_Move_Control::manualMove_accDistance_pulse_ConfigFile_2_UI()
{
    return MotionPage_Kit::pulseRow_show(m_rows[Row_manualMove_accDistance]);
}

bool MotorParam_Z_Move_Control::manualMove_accDistance_pulse_UI_2_ConfigFile()
{
    return MotionPage_Kit::pulseRow_store(m_rows[Row_manualMove_accDistance]);
}

bool MotorParam_Z_Move_Control::manualMove_accDistance_cur_ConfigFile_2_UI()
{
    return MotionPage_Kit::pulseRow_readout_refresh(m_rows[Row_manualMove_accDistance], &GC_Helper::pulse_2_mm_Z);
}

bool MotorParam_Z_Move_Control::gotoOrigin_speed_pulse_ConfigFile_2_UI()
{
    return MotionPage_Kit::pulseRow_show(m_rows[Row_gotoOrigin_speed]);
}

bool MotorParam_Z_Move_Control::gotoOrigin_speed_pulse_UI_2_ConfigFile()
{
    return MotionPage_Kit::pulseRow_store(m_rows[Row_gotoOrigin_speed]);
}

bool MotorParam_Z_Move_Control::gotoOrigin_speed_cur_ConfigFile_2_UI()
{
    return MotionPage_Kit::pulseRow_readout_refresh(m_rows[Row_gotoOrigin_speed], &GC_Helper::pulse_2_mm_Z);
}

bool MotorParam_Z_Move_Control::gotoOrigin_accDistance_pulse_ConfigFile_2_UI()
{
    return MotionPage_Kit::pulseRow_show(m_rows[Row_gotoOrigin_accDistance]);
}

bool MotorParam_Z_Move_Control::gotoOrigin_accDistance_pulse_UI_2_ConfigFile()
{
    return MotionPage_Kit::pulseRow_store(m_rows[Row_gotoOrigin_accDistance]);
}

bool MotorParam_Z_Move_Control::gotoOrigin_accDistance_cur_ConfigFile_2_UI()
{
    return MotionPage_Kit::pulseRow_readout_refresh(m_rows[Row_gotoOrigin_accDistance], &GC_Helper::pulse_2_mm_Z);
}

// Takes the profile by type and not by row, so it works without any controls and can serve both
// the manual move and the go to origin profile.
bool MotorParam_Z_Move_Control::speed_cur_Z(EMotorParamType type, std::wstring& text)
{
    return MotionPage_Kit::readout_text(type, &SMotorParam::maxFreq, &GC_Helper::pulse_2_mm_Z, text);
}

// Uses the same pulse conversion as the speed, since the accTime_ms field is handled as a distance
// in pulses here and not as a time.
bool MotorParam_Z_Move_Control::accDistance_cur(EMotorParamType type, std::wstring& text)
{
    return MotionPage_Kit::readout_text(type, &SMotorParam::accTime_ms, &GC_Helper::pulse_2_mm_Z, text);
}
