/*
 * Runs the measurement as a state machine on its own thread: each OneLoop call does one step, and
 * the step itself picks the next through m_processState. A good run goes 1 to 7, then 9 and 10; a
 * failure with a text for the operator goes through Failure_Set to 8 and then 10. A step that
 * returns false ends the run at once without such a text. CalculateResult depends on what earlier
 * steps left behind: the board at ratio 1.0, m_position_BeforeMove and a finished jog. Finally
 * undoes the 1.0 unless CalculateResult has cleared m_boardRatio_Restore.
 */
#include "CAutoSetGearRatio.h"

#include <cmath>

#include "AutoReportValue_Help.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_AxisParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "StringUtils.h"

namespace
{
constexpr uint32_t SettleSleepMs = 50;
constexpr uint32_t JogPollMs = 500;
constexpr int MinFreq = 50;
constexpr int AccTime_Default = 400;
} // namespace

CAutoSetGearRatio::CAutoSetGearRatio() = default;

// The loop thread uses m_childProcedure, so it must have exited before the child is stopped here
// and destroyed with the members.
CAutoSetGearRatio::~CAutoSetGearRatio()
{
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
    if (m_childProcedure)
        m_childProcedure->StopAndWaitExit(CTiberonClock::Infinite);
}

bool CAutoSetGearRatio::Create(unsigned int maxFreq, int pulseCount)
{
    KLOG_SCOPE();
    KLOG(Info) << "Create Thread";
    // An early refusal for the caller; Prepare names Ready again on the new thread, because the
    // status may change between the two.
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
    {
        KLOG(Error) << "failure";
        return false;
    }
    SMotorParam profile;
    if (!motion_step::Profile_Get(EMotorParamType(1), profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const auto& x = GC_Helper::AxisParam().AxisCommon_x();
    m_motorParam = SMotorParam{};
    m_motorParam.motor = EMotorId::X;
    m_motorParam.maxFreq = static_cast<int32_t>(maxFreq);
    m_motorParam.minFreq = MinFreq;
    m_motorParam.pulseCount = 0;
    // Only the acceleration time comes from the stored profile; the frequencies come from the
    // caller and MinFreq. With scaling on, 300 ms at a stored ratio of 1.5 gives 450 ms, and
    // fractions are cut off. With scaling off the profile's time is ignored and 400 ms is used.
    m_motorParam.accTime_ms =
        x.scaleAccByGearRatio ? static_cast<int32_t>(std::trunc(profile.accTime_ms * x.gearRatio)) : AccTime_Default;
    // A count above 0 here, together with the distance check in CalculateResult, keeps the
    // computed ratio positive.
    if (pulseCount <= 0)
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_pulseCount = pulseCount;
    m_switchStatus = true;
    if (!Start("CAutoSetGearRatio"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CAutoSetGearRatio::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!m_status.Enter_From(m_switchStatus, EFallowmere::Ready, EFallowmere::Moving_X))
        return false;
    m_processState = 1;
    return true;
}

void CAutoSetGearRatio::Finally()
{
    KLOG_SCOPE();
    Child_EndLost(m_childProcedure.get());
    CustomThreadBase::Finally();
    // Clearing the flag here also keeps the restore block below from running, so the log record is
    // all that happens for a lost board.
    if (m_boardRatio_Restore && BoardLost())
    {
        // A board given up is sent nothing more.
        m_boardRatio_Restore = false;
        KLOG(Error) << "board given up: its X gear ratio stays 1.0, not " << m_boardRatio;
    }
    if (m_boardRatio_Restore)
    {
        m_boardRatio_Restore = false;
        KLOG(Info) << "restore : gearRatio = " << m_boardRatio;
        if (!DCC_Helper::GearRatio_X_Set(m_boardRatio))
            KLOG(Error) << "failure";
    }
    // The status is given back after the ratio has been restored. Create refuses to start unless
    // the status is Ready, so leaving earlier could let another run begin while the board is still
    // at 1.0.
    m_status.Leave();
}

bool CAutoSetGearRatio::OneLoop()
{
    KLOG_SCOPE();
    // Asked before each step, so a board that no longer answers ends the run before the next
    // command or position reading.
    if (!Board_Answering())
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    bool result = false;
    switch (m_processState)
    {
    case 1:
        KLOG(Info) << "Initialize";
        m_processState = 2;
        result = true;
        break;
    case 2:
        result = GearRatio_BaseValue();
        break;
    case 3:
        result = Position_BeforeMove();
        break;
    case 4:
        m_processState = 5;
        result = true;
        break;
    case 5:
        result = Move_Start();
        break;
    case 6:
        result = Move_Wait();
        break;
    case 7:
        result = CalculateResult();
        break;
    case 8:
        result = ReportResult_Failure();
        break;
    case 9:
        result = ReportResult_Success();
        break;
    case 10:
        Stop();
        result = true;
        break;
    // An unknown state leaves result false and so ends the run instead of looping without
    // progress.
    default:
        break;
    }
    if (!result)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
    }
    return result;
}

// Callers return true after this: the loop has to go on for state 8 to post the text. Returning
// false would stop the run with the text only in the log.
void CAutoSetGearRatio::Failure_Set(const std::wstring& text)
{
    KLOG_SCOPE();
    m_failureText = text;
    KLOG(Error) << StringUtils::wstring_2_string(text, CCharSetName::GBK);
    m_processState = 8;
}

bool CAutoSetGearRatio::GearRatio_BaseValue()
{
    KLOG_SCOPE();
    // The board's own ratio, to be given back should the run not end with a new one.
    if (!DCC_Helper::GearRatio_X_Get(m_boardRatio))
    {
        Failure_Set(L"DCC_Helper::GearRatio_X_Get(...) failure");
        return true;
    }
    // Set before the 1.0 is sent, so Finally writes the old ratio back even when that call reports
    // failure. It stays false if the old ratio could not be read, as there is then nothing to
    // restore.
    m_boardRatio_Restore = true;
    KLOG(Info) << "set : gearRatio = 1.0";
    if (!DCC_Helper::GearRatio_X_Set(1.0))
    {
        Failure_Set(L"DCC_Helper::GearRatio_X_Set(...) failure");
        return true;
    }
    m_processState = 3;
    return true;
}

// Makes one comparison per call and leaves the repeating to OneLoop: on false with failed unset,
// the caller keeps its state and is called again. m_settleDeadline_ms carries the time limit
// across these calls, with -1 meaning that no wait is running. If the first try comes at 10000 ms,
// the deadline is 12000 ms.
bool CAutoSetGearRatio::Position_Settled(int& position, bool& failed)
{
    failed = false;
    position = static_cast<int>(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr));
    if (motion_step::IsNetWork())
        return true;
    if (m_settleDeadline_ms < 0)
        m_settleDeadline_ms = CTiberonClock::Now_ms() + Settle_ms;
    // Taken before the sleep and the comparison, so a try that begins in time is never counted as
    // expired, and even a late try succeeds if the two positions agree.
    const bool expired = CTiberonClock::Now_ms() >= m_settleDeadline_ms;
    CTiberonClock::Sleep_ms(SettleSleepMs);
    if (static_cast<int>(AutoReportValue_Help::MotorPos_x_realtime()) == position)
    {
        // Both ways out reset the deadline; otherwise the wait after the jog would inherit the one
        // from before it and could expire on its first mismatch.
        m_settleDeadline_ms = -1;
        return true;
    }
    if (expired)
    {
        m_settleDeadline_ms = -1;
        failed = true;
        return false;
    }
    CTiberonClock::Sleep_ms(SettleSleepMs);
    return false;
}

bool CAutoSetGearRatio::Position_BeforeMove()
{
    KLOG_SCOPE();
    int position = 0;
    bool failed = false;
    if (!Position_Settled(position, failed))
    {
        if (failed)
            Failure_Set(L"AutoReportValue_Help::MotorPos_x() != AutoReportValue_Help::MotorPos_x_realtime()");
        // With failed unset the state is still 3, so the next loop pass tries again.
        return true;
    }
    m_position_BeforeMove = position;
    KLOG(Info) << "m_position_BeforeMove = " << m_position_BeforeMove;
    m_processState = 4;
    return true;
}

bool CAutoSetGearRatio::Move_Start()
{
    KLOG_SCOPE();
    KLOG(Info) << "Move_Start";
    m_motorParam.pulseCount = m_pulseCount;
    SParam_MoveByDir request;
    request.motorParam = m_motorParam;
    request.motorIds = {EMotorId::X};
    request.generalDir = EDirectionGeneral::Positive;
    // This run already holds the printer status, so the jog is asked not to switch it.
    request.switchStatus = false;
    request.prepareMove = true;
    auto jog = std::make_unique<CMoveByDir_X>();
    if (!jog->Create_Dir(request))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_childProcedure = std::move(jog);
    m_processState = 6;
    return true;
}

// Waits in slices of 500 ms and stays in state 6 meanwhile, so OneLoop gets to check the board
// between slices.
bool CAutoSetGearRatio::Move_Wait()
{
    KLOG_SCOPE();
    KLOG(Info) << "Move_Wait";
    if (m_childProcedure && !m_childProcedure->Wait_Exit(JogPollMs))
        return true;
    // The reported position of a board given up tells nothing about the move.
    if (Board_LostBy(m_childProcedure.get()))
        return false;
    m_childProcedure.reset();
    m_processState = 7;
    return true;
}

// Turns the finished jog into a ratio. The position must settle first, since a reading taken too
// early would make the distance wrong.
bool CAutoSetGearRatio::CalculateResult()
{
    KLOG_SCOPE();
    int position = 0;
    bool failed = false;
    if (!Position_Settled(position, failed))
    {
        if (failed)
            Failure_Set(L"AutoReportValue_Help::MotorPos_x() != AutoReportValue_Help::MotorPos_x_realtime()");
        return true;
    }
    KLOG(Info) << "curPos = " << position;
    const auto& x = GC_Helper::AxisParam().AxisCommon_x();
    // Both sides are in pixels. A carriage at or past the limit may not have travelled the whole
    // pulse count, so the reading is not used.
    if (position >= GC_Helper::mm_2_pixel_X(x.xLimitPos_mm))
    {
        Failure_Set(CC_LocalString().StringConnect({146, 257, 328}));
        return true;
    }
    m_moveDistance = position - m_position_BeforeMove;
    // Rules out a division by zero and a negative ratio.
    if (m_moveDistance <= 0)
    {
        Failure_Set(CC_LocalString().StringConnect({395, 114}) + L" = " + std::to_wstring(m_pulseCount) + L"\n" +
                    CC_LocalString().StringConnect({8, 114}) + L" = " + std::to_wstring(m_moveDistance));
        return true;
    }
    // For example, 20000 pulses that take the position from 1500 to 11500 give 20000 / 10000 =
    // 2.0.
    const double ratio = static_cast<double>(m_pulseCount) / static_cast<double>(m_moveDistance);
    if (!DCC_Helper::GearRatio_X_Set(ratio))
    {
        Failure_Set(L"DCC_Helper::GearRatio_Set(...) failure");
        return true;
    }
    // Works on a copy of the X settings, so that only gearRatio differs when they are stored.
    SAxisCommon_X stored = x;
    stored.gearRatio = ratio;
    if (!GC_Helper::AxisParam().AxisCommon_x_Set(stored, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Cleared only after both the board and the settings took the new ratio. If storing fails, the
    // flag is still set and Finally puts the old ratio back on the board.
    m_boardRatio_Restore = false;
    m_processState = 9;
    return true;
}

bool CAutoSetGearRatio::ReportResult_Failure()
{
    KLOG_SCOPE();
    const std::wstring text = CC_LocalString().StringResource(155) + L" :" + L"\n" + m_failureText;
    if (!motion_step::Text_Post(text))
        return false;
    m_processState = 10;
    return true;
}

// The new ratio is already in force here, so a text that cannot be posted ends the run but does
// not undo the measurement.
bool CAutoSetGearRatio::ReportResult_Success()
{
    KLOG_SCOPE();
    if (!motion_step::Text_Post(CC_LocalString().StringResource(432)))
        return false;
    m_processState = 10;
    return true;
}
