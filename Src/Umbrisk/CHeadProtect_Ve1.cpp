/*
 * Looks after the print heads while the printer is ready or paused, in a thread that runs one
 * numbered state per loop. Each round waits in state 5, checks the machine in 6, then takes one of
 * three branches: automatic cleaning (24 to 27), spitting with periodic ink absorption (16 to 23),
 * or protection with spitting off (9 to 15). Finished and failed branches alike return to state 5.
 * An idle timer and two counters, reset together, decide when cleaning and absorption are due.
 * Other threads steer the loop through a command queue that is read before the state, and the
 * power-off sequence ends the thread before it moves motors itself.
 */
#include "CHeadProtect_Ve1.h"

#include <algorithm>
#include <cstdlib>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PWCAutoClean.h"
#include "CSerialize_PurgeInk.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "EFallowmere.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "MotionStep.h"
#include "PWC_Helper.h"
#include "SMotorParam.h"
#include "StaticHelper.h"
#include "TarnovelHelper.h"

namespace
{
// The printer style whose position tests also ask for Y at its origin.
constexpr int32_t PrinterStyle_Lo03 = 15;
// The longest time the ready-state absorb keeps the purge outputs on.
constexpr int AbsorbDuration_Max_ms = 30000;
// Moves of this many pulses or fewer are not made.
constexpr int MoveThreshold = 10;

bool IsStyle_Lo03()
{
    return GC_Helper::DPConfig().CommonData().PrinterStyle == PrinterStyle_Lo03;
}

using motion_step::IsNetWork;
using motion_step::Profile_Get;
} // namespace

CHeadProtect_Ve1::CHeadProtect_Ve1() = default;

CHeadProtect_Ve1::~CHeadProtect_Ve1()
{
    // The owner ends the thread first; this only keeps a forgotten one from outliving the members.
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

// A second call while the thread exists changes nothing and still returns true. Otherwise
// protection is switched on again, whatever Enable_Set left behind.
bool CHeadProtect_Ve1::Create()
{
    KLOG_SCOPE();
    if (joinable())
    {
        KLOG(Error) << "run two times.";
        return true;
    }
    m_enable.exchange(true);
    // Commands left from an earlier run are dropped; an old Abort would otherwise end the new
    // thread on its first loop.
    m_commands.clear();
    if (!Start("CHeadProtect_Ve1"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Only queues the command. When the loop takes it, states 2, 3 and 4 follow, so the idle timer and
// both counters start over as well.
bool CHeadProtect_Ve1::ReadyParam_Update()
{
    KLOG_SCOPE();
    if (!m_commands.push(ETS::ReadyParam_Update))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Does not interrupt a running step: the command is taken at the next loop, which then passes
// through states 28 and 29 to Stop. PowerOff adds the wait for the thread's exit.
void CHeadProtect_Ve1::Abort()
{
    KLOG_SCOPE();
    if (!m_commands.push(ETS::Abort))
        KLOG(Error) << "failure";
}

bool CHeadProtect_Ve1::Enable_Get() const
{
    return m_enable.load();
}

// Switching off leaves the thread running, but state 6 then keeps sending it back to 5. The idle
// timer goes on counting meanwhile.
void CHeadProtect_Ve1::Enable_Set(bool enable)
{
    m_enable.exchange(enable);
}

bool CHeadProtect_Ve1::IsMatched_Status()
{
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    return status == EFallowmere::Ready || status == EFallowmere::Printing_Pause;
}

// PowerOff uses this as its gate before any movement. Unlike IsMatchCondition it asks for an idle
// Y whatever the axis settings are, and does not look at positions.
bool CHeadProtect_Ve1::isMatch_BasicCondition()
{
    return m_enable.load() && IsMatched_Status() && DCC_Helper::ExistBoardPacket(100) &&
           AutoReportValue_Help::IsInitCompleted() && !AutoReportValue_Help::IsMotorBusy_Z() &&
           !AutoReportValue_Help::IsMotorBusy_X() && !AutoReportValue_Help::IsMotorBusy_Y();
}

// Reports the first condition that fails, so the order of the tests decides which reason the
// caller sees. On success the reason is left as it was.
bool CHeadProtect_Ve1::IsMatchCondition(std::wstring& reason)
{
    if (!joinable())
    {
        reason = L"Thead_Running = false";
        return false;
    }
    if (!m_enable.load())
    {
        reason = L"Thead_Enable = false";
        return false;
    }
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    if (status != EFallowmere::Ready && status != EFallowmere::Printing_Pause)
    {
        reason = L"Printer_Status = " + EnumHelper::Enum2WString_Eng(status);
        return false;
    }
    if (!DCC_Helper::ExistBoardPacket(100))
    {
        reason = L"ExistBoardPacket(...) = false";
        return false;
    }
    if (!AutoReportValue_Help::IsInitCompleted())
    {
        reason = L"IsInitCompleted() = false";
        return false;
    }
    // A busy Z counts only when the machine has Z enabled.
    if (GC_Helper::AxisParam().AxisCommon_z().zEnable && AutoReportValue_Help::IsMotorBusy_Z())
    {
        reason = L"IsMotorBusy_Z() = true";
        return false;
    }
    if (!TarnovelHelper::IsMotorAtOrigin_X())
    {
        reason = L"IsMotorAtOrigin_X() = false";
        return false;
    }
    if (AutoReportValue_Help::IsMotorBusy_X())
    {
        reason = L"IsMotorBusy_X() = true";
        return false;
    }
    // Y matters only when the settings tie the tray or the Z movement to Y at its origin;
    // otherwise the remaining tests are skipped.
    const SMoveCondition_y& condition = GC_Helper::AxisParam().MoveCondition_y();
    if (!condition.tray2Origin && !condition.z2PrintOrigin)
        return true;
    if (!TarnovelHelper::IsMotorAtOrigin_Y())
    {
        reason = L"IsMotorAtOrigin_Y = false";
        return false;
    }
    if (AutoReportValue_Help::IsMotorBusy_Y())
    {
        reason = L"IsMotorBusy_Y() = true";
        return false;
    }
    return true;
}

// Runs on the caller's thread, and blocks without a time limit until the protection thread has
// ended, so that the two do not command the motors at the same time.
bool CHeadProtect_Ve1::PowerOff()
{
    KLOG_SCOPE();
    Abort();
    if (!Wait_Exit(CTiberonClock::Infinite))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // A machine that is not in a fit state is left where it is, and this counts as success.
    if (!isMatch_BasicCondition())
        return true;
    DCC_Helper::Spit_Count_Set(0);
    if (!Run_Motor2Origin_X())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The tray is moved only with X confirmed at its origin; if X is elsewhere, tray and Z stay
    // put and the result is still true.
    if (!TarnovelHelper::IsMotorAtOrigin_X())
        return true;
    if (!TarnovelHelper::Move_Tray(GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitClose().pwcParam_Tray_Pos(),
                                   false, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (GC_Helper::AxisParam().AxisCommon_z().parkAtOrigin && !Z_2_Origin())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CHeadProtect_Ve1::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Each thread start begins at state 1, whatever state the previous run ended in.
    m_processState = 1;
    return true;
}

void CHeadProtect_Ve1::Finally()
{
    KLOG_SCOPE();
    // Run_AbsorbInk clears this list once its outputs are closed again, so names found here come
    // from an opening or a closing that failed. They are kept if this closing fails too.
    if (!m_openDrives.empty())
    {
        if (DCC_Helper::DriveOutput_closeCertain(m_openDrives))
            m_openDrives.clear();
        else
            KLOG(Error) << "failure";
    }
    CustomThreadBase::Finally();
}

bool CHeadProtect_Ve1::OneLoop()
{
    KLOG_SCOPE();
    ETS command = ETS::None;
    // A command replaces the state that was about to run: with state 12 pending, ReadyParam_Update
    // sets 2 and that Z move is not made. Only one command is handled per loop, and no state runs
    // in the same loop.
    if (m_commands.pop(command))
    {
        switch (command)
        {
        case ETS::ReadyParam_Update: m_processState = 2; break;
        case ETS::Abort: m_processState = 28; break;
        default: KLOG(Error) << "processState_Wait = " << static_cast<int>(command); break;
        }
        return true;
    }
    switch (m_processState.load())
    {
    case 1: return Initialize();
    case 2: return Prepare_Param();
    case 3: return MatchStatus_Wait();
    case 4: return Timer_Reset();
    case 5: return Loop_Start();
    case 6: return BasicCondition();
    case 7: return AutoCleanSwitch_Judge();
    case 8: return SpitSwitch_Judge();
    case 9: return ProcessProtect_Start();
    case 10: return ProcessProtect_Position_Judge_X();
    case 11: return ProcessProtect_Move_X();
    case 12: return ProcessProtect_Move_Z();
    case 13: return ProcessProtect_Move_Tray();
    case 14: return ProcessProtect_Spit_Close();
    case 15: return ProcessProtect_End();
    case 16: return ProcessSpit_Start();
    case 17: return ProcessSpit_Position_Judge_X();
    case 18: return ProcessSpit_Move_X();
    case 19: return ProcessSpit_Move_Z();
    case 20: return ProcessSpit_Move_Tray();
    case 21: return ProcessSpit_Param_Set();
    case 22: return ProcessSpit_AbsorbInk();
    case 23: return ProcessSpit_End();
    case 24: return ProcessAutoClean_Start();
    case 25: return ProcessAutoClean_Position_Judge_X();
    case 26: return ProcessAutoClean_Run();
    case 27: return ProcessAutoClean_End();
    case 28: return Abort_Thread();
    case 29: return Last_Procedure();
    default:
        KLOG(Error) << "m_processState = " << m_processState.load();
        Stop();
        return false;
    }
}

int64_t CHeadProtect_Ve1::IdleTime_ms() const
{
    return StaticHelper::cpu_timer_elapsed_ms(m_idleTimer);
}

bool CHeadProtect_Ve1::Initialize()
{
    // Idle time must not count yet; the timer is started in state 4, after a matching printer
    // status has been seen.
    m_idleTimer.stop();
    m_processState = 2;
    return true;
}

bool CHeadProtect_Ve1::Prepare_Param()
{
    m_processState = 3;
    return true;
}

bool CHeadProtect_Ve1::MatchStatus_Wait()
{
    if (IsMatched_Status())
    {
        m_processState = 4;
        return true;
    }
    WaitStop(1000);
    return true;
}

// Timer and counters must be reset together. The counters hold how many intervals of the elapsed
// time are used up, so an old count of 5 against a fresh timer would hold back the next five runs.
bool CHeadProtect_Ve1::Timer_Reset()
{
    m_idleTimer.start();
    m_absorbCount = 0;
    m_autoCleanCount = 0;
    m_processState = 5;
    return true;
}

// Every branch comes back here, so the one-second wait also sets the pace at which failed steps
// are tried again. Once the status no longer matches, state 3 is next, and the way back leads
// through the timer reset in state 4.
bool CHeadProtect_Ve1::Loop_Start()
{
    if (!IsMatched_Status())
    {
        WaitStop(50);
        m_processState = 3;
        return true;
    }
    // Idle twice, a second apart, before anything moves.
    WaitStop(1000);
    m_processState = IsMatched_Status() ? 6 : 3;
    return true;
}

// A busy motor or a missing board packet is not an error here: the loop returns to state 5 and
// asks again.
bool CHeadProtect_Ve1::BasicCondition()
{
    const bool basic = m_enable.load() && IsMatched_Status() && DCC_Helper::ExistBoardPacket(100) &&
                       AutoReportValue_Help::IsInitCompleted() && !AutoReportValue_Help::IsMotorBusy_Z() &&
                       !AutoReportValue_Help::IsMotorBusy_X();
    if (!basic)
        m_processState = 5;
    else
        m_processState = AutoReportValue_Help::IsMotorBusy_Y() ? 5 : 7;
    return true;
}

bool CHeadProtect_Ve1::AutoCleanSwitch_Judge()
{
    const auto& whenReady = GC_Helper::PWCAutoClean().pwcParam_Clean_WhenReady();
    bool due = false;
    if (whenReady.enable() && whenReady.interval_s() > 0)
    {
        // Whole intervals since the timer reset: with 600 s and 1250000 ms idle, n is 2, which is
        // due if the count is still 1.
        const int64_t n = IdleTime_ms() / (static_cast<int64_t>(whenReady.interval_s()) * 1000);
        if (n > m_autoCleanCount)
        {
            // The count jumps to n instead of rising by one, so several missed intervals give a
            // single cleaning. It is set before the cleaning runs, so one that fails or is turned
            // away in state 25 waits for the next interval.
            m_autoCleanCount = static_cast<int>(n);
            due = true;
        }
    }
    m_processState = due ? 24 : 8;
    return true;
}

// Read anew each round, so a changed spit setting moves the loop to the other branch without a
// restart.
bool CHeadProtect_Ve1::SpitSwitch_Judge()
{
    m_processState = GC_Helper::BasicConfig().pwcParam_Ready().enable_spit() ? 16 : 9;
    return true;
}

bool CHeadProtect_Ve1::ProcessProtect_Start()
{
    m_processState = 10;
    return true;
}

// At the origin the X move is skipped (14), at the spit position X is homed first (11), and
// anywhere else nothing is moved and the loop goes back to 5. The origin is tested first, so it
// wins when both positions match.
bool CHeadProtect_Ve1::ProcessProtect_Position_Judge_X()
{
    const bool atOrigin = TarnovelHelper::IsMotorAtOrigin_X();
    const bool atSpit = TarnovelHelper::IsMotorAtSpitPosition_X();
    if (IsStyle_Lo03())
    {
        const bool yAtOrigin = TarnovelHelper::IsMotorAtOrigin_Y();
        m_processState = (atOrigin && yAtOrigin) ? 14 : (atSpit && yAtOrigin) ? 11 : 5;
    }
    else
        m_processState = atOrigin ? 14 : atSpit ? 11 : 5;
    return true;
}

bool CHeadProtect_Ve1::ProcessProtect_Move_X()
{
    m_processState = Run_Motor2Origin_X() ? 14 : 5;
    return true;
}

// Runs before the Z and tray moves although its number is higher: the order is 10, 11 if X must
// move, then 14, 12, 13 and 15. Spitting is thus set to 0 before the station changes position.
bool CHeadProtect_Ve1::ProcessProtect_Spit_Close()
{
    KLOG_SCOPE();
    if (!DCC_Helper::Spit_Count_Set(0))
    {
        KLOG(Error) << "failure";
        m_processState = 5;
        return true;
    }
    m_processState = 12;
    return true;
}

// Uses the Z height of the spit-closed settings; the tray follows only when this move succeeded.
bool CHeadProtect_Ve1::ProcessProtect_Move_Z()
{
    KLOG_SCOPE();
    const auto& z = GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitClose().pwcParam_Z_Pos();
    if (!TarnovelHelper::Move_Z(z, false, true))
    {
        KLOG(Error) << "failure";
        m_processState = 5;
        return true;
    }
    m_processState = 13;
    return true;
}

bool CHeadProtect_Ve1::ProcessProtect_Move_Tray()
{
    KLOG_SCOPE();
    const auto& tray = GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitClose().pwcParam_Tray_Pos();
    if (!TarnovelHelper::Move_Tray(tray, false, true))
    {
        KLOG(Error) << "failure";
        m_processState = 5;
        return true;
    }
    m_processState = 15;
    return true;
}

bool CHeadProtect_Ve1::ProcessProtect_End()
{
    m_processState = 5;
    return true;
}

bool CHeadProtect_Ve1::ProcessSpit_Start()
{
    m_processState = 17;
    return true;
}

// The mirror image of the protection branch: at the spit position X stays (19), at the origin it
// travels first (18), and elsewhere the round is given up. The spit position is tested first here.
bool CHeadProtect_Ve1::ProcessSpit_Position_Judge_X()
{
    const bool atOrigin = TarnovelHelper::IsMotorAtOrigin_X();
    const bool atSpit = TarnovelHelper::IsMotorAtSpitPosition_X();
    if (IsStyle_Lo03())
    {
        const bool yAtOrigin = TarnovelHelper::IsMotorAtOrigin_Y();
        m_processState = (atSpit && yAtOrigin) ? 19 : (atOrigin && yAtOrigin) ? 18 : 5;
    }
    else
        m_processState = atSpit ? 19 : atOrigin ? 18 : 5;
    return true;
}

// Reached only with X at its origin. When the settings place the spit position there too, the
// remaining distance is normally within the threshold and no move is made.
bool CHeadProtect_Ve1::ProcessSpit_Move_X()
{
    const auto& spit = GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitOpen().pwcParam_Ready_Spit();
    const float target = spit.spitPos_IsOrigin() ? GC_Helper::AxisParam().AxisCommon_x().Origin_mm : spit.spitPosition_mm();
    m_processState = Run_Motor_2_DstPos_X(target) ? 19 : 5;
    return true;
}

bool CHeadProtect_Ve1::ProcessSpit_Move_Z()
{
    KLOG_SCOPE();
    const auto& z = GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitOpen().pwcParam_Z_Pos();
    if (!TarnovelHelper::Move_Z(z, false, true))
    {
        KLOG(Error) << "failure";
        m_processState = 5;
        return true;
    }
    m_processState = 20;
    return true;
}

// Last move before spitting is switched on; a failure here leaves the spit parameters unsent for
// this round.
bool CHeadProtect_Ve1::ProcessSpit_Move_Tray()
{
    KLOG_SCOPE();
    const auto& tray = GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitOpen().pwcParam_Tray_Pos();
    if (!TarnovelHelper::Move_Tray(tray, false, true))
    {
        KLOG(Error) << "failure";
        m_processState = 5;
        return true;
    }
    m_processState = 21;
    return true;
}

bool CHeadProtect_Ve1::ProcessSpit_Param_Set()
{
    m_processState = Run_Spit_Param_Set() ? 22 : 5;
    return true;
}

bool CHeadProtect_Ve1::ProcessSpit_AbsorbInk()
{
    m_processState = Run_AbsorbInk() ? 23 : 5;
    return true;
}

bool CHeadProtect_Ve1::ProcessSpit_End()
{
    m_processState = 5;
    return true;
}

bool CHeadProtect_Ve1::ProcessAutoClean_Start()
{
    m_processState = 25;
    return true;
}

// Cleaning may begin from either resting position, so no X move is made here first.
bool CHeadProtect_Ve1::ProcessAutoClean_Position_Judge_X()
{
    const bool atOrigin = TarnovelHelper::IsMotorAtOrigin_X();
    const bool atSpit = TarnovelHelper::IsMotorAtSpitPosition_X();
    bool matched = atOrigin || atSpit;
    if (IsStyle_Lo03())
        matched = matched && TarnovelHelper::IsMotorAtOrigin_Y();
    m_processState = matched ? 26 : 5;
    return true;
}

// Blocks the protection loop until the helper returns, so queued commands wait meanwhile. A
// failure is logged and goes to state 5 directly, without repeating the cleaning at once.
bool CHeadProtect_Ve1::ProcessAutoClean_Run()
{
    KLOG_SCOPE();
    const auto& whenReady = GC_Helper::PWCAutoClean().pwcParam_Clean_WhenReady();
    bool ok = true;
    switch (whenReady.autoCleanType())
    {
    case EAutoCleanType::Spit: ok = PWC_Helper::Spit(true, whenReady.pwcParam_Spit(), false); break;
    case EAutoCleanType::CleanList:
        ok = PWC_Helper::MultipleOperation(true, EPwcCleanType::Auto, whenReady.clean_SubItemIndex(), EFallowmere::Clean,
                                           false);
        break;
    default:
        // Nothing is configured to run: counted as done.
        break;
    }
    if (!ok)
        KLOG(Error) << "failure";
    m_processState = ok ? 27 : 5;
    return true;
}

bool CHeadProtect_Ve1::ProcessAutoClean_End()
{
    m_processState = 5;
    return true;
}

bool CHeadProtect_Ve1::Abort_Thread()
{
    m_processState = 29;
    return true;
}

bool CHeadProtect_Ve1::Last_Procedure()
{
    Stop();
    return true;
}

// Shared by the protection branch and PowerOff; without a motor profile for X homing, no move is
// requested.
bool CHeadProtect_Ve1::Run_Motor2Origin_X()
{
    KLOG_SCOPE();
    SMotorParam profile{};
    if (!Profile_Get(EMotorParamType::X_Origin, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!TarnovelHelper::Motor2Origin_X(false, true, profile, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Turns the distance to a position in millimetres into pulses and a direction. From pixel 1000 to
// pixel 5000 with a gear ratio of 2.0 it requests 8000 pulses in the positive direction.
bool CHeadProtect_Ve1::Run_Motor_2_DstPos_X(float target_mm)
{
    KLOG_SCOPE();
    // Held in 64 bits so that the subtraction below cannot overflow, even between the two ends of
    // the 32-bit range.
    const int64_t current = static_cast<int32_t>(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr));
    const int64_t target = GC_Helper::mm_2_pixel_X(target_mm);
    SMotorParam profile{};
    if (!Profile_Get(EMotorParamType::X_Origin, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const double gearRatio = GC_Helper::AxisParam().AxisCommon_x().gearRatio;
    const double distance = static_cast<double>(std::llabs(target - current)) * gearRatio;
    // Written as a negated range test so that a NaN from the gear ratio fails as well; converting
    // it, or a value too large, to int32_t would be undefined.
    if (!(distance >= 0.0 && distance <= 2147483647.0))
    {
        KLOG(Error) << "failure: X distance of " << distance << " pulses";
        return false;
    }
    const auto pulses = static_cast<int32_t>(distance);
    if (pulses <= MoveThreshold)
        return true;
    SParam_MoveByDir request;
    request.motorParam = profile;
    // Only the distance is replaced; the other values of the X homing profile are used for this
    // move as they are.
    request.motorParam.pulseCount = pulses;
    request.motorIds = {profile.motor};
    request.generalDir = target < current ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    request.switchStatus = true;
    request.prepareMove = true;
    if (!TarnovelHelper::Move_Dir_X(request, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CHeadProtect_Ve1::Run_Spit_Param_Set()
{
    KLOG_SCOPE();
    const auto& spit =
        GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitOpen().pwcParam_Ready_Spit().pwcParam_SpitParam();
    if (!DCC_Helper::Spit_Count_Set(spit.spitCount()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // On a network connection a count of 0 ends the setup here, and frequency and interval are not
    // sent.
    if (IsNetWork() && spit.spitCount() == 0)
        return true;
    if (!DCC_Helper::Spit_Frequency_Hz_Set(spit.frquency_Hz()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!DCC_Helper::Spit_Interval_ms_Set(spit.interval_ms()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Opens the purge outputs for a limited time once per period, and returns true without doing
// anything when none is due. False sends the loop to state 5.
bool CHeadProtect_Ve1::Run_AbsorbInk()
{
    KLOG_SCOPE();
    const auto& absorb = GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_AbsorbInk();
    if (!absorb.enable() || absorb.interval_s() <= 0)
        return true;
    // The period covers the pause and the absorption: 60 s and 5000 ms give 65000 ms, so 130000 ms
    // idle gives n = 2. A negative duration could bring it to 0 or below, hence the test before
    // the division.
    const int64_t period = static_cast<int64_t>(absorb.interval_s()) * 1000 + absorb.duration_ms();
    if (period <= 0)
        return true;
    const int64_t n = IdleTime_ms() / period;
    if (n <= m_absorbCount)
        return true;
    // Marked as used before the outputs are switched, so a failed attempt is not repeated until
    // the next period.
    m_absorbCount = static_cast<int>(n);

    std::vector<std::string> driveNames;
    if (!GC_Helper::PurgeInk().VecPurgeName_2_VecDriveName(absorb.pwcParam_PurgeInk().PurgeUnitName_list(), driveNames))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Switched by name, so the other outputs (suction, UV ...) keep their state.
    m_openDrives = driveNames;
    if (!DCC_Helper::DriveOutput_openCertain(driveNames))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The thread sleeps here with the outputs on and takes no commands, so an Abort can wait up to
    // 30 s. The clamp also turns a negative duration into 0 before the unsigned conversion.
    CTiberonClock::Sleep_ms(static_cast<uint32_t>(std::clamp(absorb.duration_ms(), 0, AbsorbDuration_Max_ms)));
    if (!DCC_Helper::DriveOutput_closeCertain(driveNames))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_openDrives.clear();
    return true;
}

// Used by PowerOff when parking at the origin is configured. A machine without Z enabled has
// nothing to move and reports success.
bool CHeadProtect_Ve1::Z_2_Origin()
{
    KLOG_SCOPE();
    const auto& z = GC_Helper::AxisParam().AxisCommon_z();
    if (!z.zEnable)
        return true;
    SMotorParam profile{};
    if (!Profile_Get(EMotorParamType::Z_Move, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The sign gives the direction: with the origin at 500 pulses and Z at 2500, delta is -2000,
    // which becomes 2000 pulses in the negative direction.
    const int64_t delta = static_cast<int64_t>(GC_Helper::mm_2_pulse_Z(z.origin_mm)) -
                          static_cast<int32_t>(AutoReportValue_Help::MotorPos_z());
    if (std::llabs(delta) <= MoveThreshold)
        return true;
    // Two 32-bit positions can lie further apart than an int32_t pulse count can hold, so this is
    // tested before the narrowing below.
    if (std::llabs(delta) > 2147483647LL)
    {
        KLOG(Error) << "failure: Z distance of " << delta << " pulses";
        return false;
    }
    SParam_MoveByDir request;
    request.motorParam = profile;
    request.motorParam.pulseCount = static_cast<int32_t>(std::llabs(delta));
    request.motorIds = {EMotorId::Z};
    request.generalDir = delta < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    request.switchStatus = true;
    request.prepareMove = true;
    if (!TarnovelHelper::Move_Dir(request, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
