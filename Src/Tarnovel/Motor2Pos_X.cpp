/*
 * Drives the carriage as a state machine: OneLoop calls the derived Step once per pass, and each
 * state does one short action and names the next in m_processState. A move takes the same route
 * each time: wait for idle, confirm it, Step_Prepare, Step_Process, then wait and confirm again.
 * Profile and direction stay in members between the two middle calls, so Step_Prepare has to come
 * first. A false from Step, or from the board checks around it, stops the run; Finally then deals
 * with the child and puts a switched status back.
 */
#include "Motor2Pos_X.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_MotorParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "PrepareMove.h"
#include "Serialize_DeviceDrive.h"
#include "TarnovelHelper.h"

namespace
{
// The live X position must agree with the reported one within this much clock time before step 2.
constexpr int64_t SettleBound_ms = 2000;

// The cut is toward zero: 100 at a ratio of 1.999 gives 199. The product has to fit int32_t,
// because C++ leaves the conversion of a larger double undefined.
int32_t Scaled(double value, double gearRatio)
{
    return static_cast<int32_t>(std::trunc(value * gearRatio));
}
} // namespace

// ---- shared ------------------------------------------------------------------------------------------

Motor2Pos_X_Base::Motor2Pos_X_Base() : m_motorList(std::make_unique<std::vector<EMotorId>>(1, EMotorId::X))
{
}

// The base Stop is called by name, so destroying the object does not itself send the X stop
// command.
Motor2Pos_X_Base::~Motor2Pos_X_Base()
{
    // The loop must be gone before the child it polls and the members it uses.
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
    if (m_subOperation_Thread)
    {
        // A run that ended in state 7 still holds its child here; it is joined before it is
        // deleted.
        m_subOperation_Thread->StopAndWaitExit(CTiberonClock::Infinite);
        m_subOperation_Thread.reset();
    }
}

// The setting is read anew at each call. Step_Prepare and Step_Process must get the same answer
// within one move, or the move would be started twice or not at all.
bool Motor2Pos_X_Base::IsPacketPath()
{
    return Fendrake::CommonBasic().CommonData().CommunicationType == ECommunicationType::NetWork;
}

bool Motor2Pos_X_Base::isMatch_Fallowmere()
{
    return PS_Helper::Fallowmere_Get() != EFallowmere::Offline;
}

// Prepare switches to this status and Finally switches back from it, so an override has to return
// the same value for the whole run.
EFallowmere Motor2Pos_X_Base::Target_Fallowmere()
{
    return EFallowmere::Moving_X;
}

bool Motor2Pos_X_Base::Create_Named(const SInParam& param, const char* threadName)
{
    KLOG_SCOPE();
    if (PS_Helper::Fallowmere_Get() == EFallowmere::Offline)
        return false;
    // Stored before Start, because Prepare and the steps read the input once the thread runs.
    m_inParam = param;
    if (!Start(threadName))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// This is also the normal end of a run, called by the last state. A refused stop command is
// logged, and the loop is still asked to end.
void Motor2Pos_X_Base::Stop()
{
    KLOG_SCOPE();
    // A board given up is sent nothing more.
    if (IsPacketPath() && !BoardLost() && !DCC_Helper::Cmd_Move_Stop(EMotorId::X))
        KLOG(Error) << "failure";
    CustomThreadBase::Stop();
}

bool Motor2Pos_X_Base::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (m_inParam.switchStatus)
    {
        // Read before the switch, since Finally needs the earlier status to go back to.
        m_oldStatus = PS_Helper::Fallowmere_Get();
        if (!PS_Helper::Fallowmere_Status1_2_Status2(m_oldStatus, Target_Fallowmere()))
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    m_processState = 1;
    return true;
}

void Motor2Pos_X_Base::Finally()
{
    Child_EndLost(m_subOperation_Thread.get());
    // After a failed Prepare this run does not hold the target status, so nothing is switched
    // back.
    if (m_inParam.switchStatus && PrepareResult())
        PS_Helper::Fallowmere_Status1_2_Status2(Target_Fallowmere(), m_oldStatus);
    CustomThreadBase::Finally();
}

bool Motor2Pos_X_Base::OneLoop()
{
    KLOG_SCOPE();
    // The order counts: a board that does not answer ends the run before the step can act, and a
    // link found down afterwards ends it even when the step succeeded.
    const bool ok = Board_Answering() && Step() && Board_LinkUp();
    if (!ok)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    return true;
}

// The constructor puts X alone in the list, so only the carriage is asked about.
bool Motor2Pos_X_Base::IsMotorBusy()
{
    for (const EMotorId motor : *m_motorList)
    {
        if (AutoReportValue_Help::IsMotorBusy(motor))
            return true;
    }
    return false;
}

bool Motor2Pos_X_Base::WaitMotorIdle(int32_t next)
{
    if (!IsMotorBusy())
        m_processState = next;
    // The pause follows an idle reading too, so ConfirmMotorIdle takes its second look a little
    // later and not on the same instant.
    WaitStop(100);
    return true;
}

// Busy is not a failure: the result is true either way, and only m_processState tells the caller
// which way it went. The run goes round between waiting and confirming, for example 13 back to 12,
// with no bound here.
bool Motor2Pos_X_Base::ConfirmMotorIdle(int32_t next, int32_t back, bool beforeMove)
{
    KLOG_SCOPE();
    if (!IsMotorBusy())
    {
        m_processState = next;
        return true;
    }
    if (beforeMove)
        KLOG(Error) << "failure";
    else
        KLOG(Info) << "Still busy.";
    m_processState = back;
    return true;
}

bool Motor2Pos_X_Base::PrepareMove_X_Start(int32_t next)
{
    KLOG_SCOPE();
    m_subOperation_Thread = std::make_unique<PrepareMove_X>();
    // When this fails the child stays in the member, and the destructor ends it.
    if (!m_subOperation_Thread->Create(false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = next;
    return true;
}

bool Motor2Pos_X_Base::PrepareMove_X_Wait(int32_t next, bool checkTrayFault)
{
    // Returning true with the state unchanged polls again on the next pass, so OneLoop checks the
    // board between the slices of the wait.
    if (!m_subOperation_Thread->Wait_Exit(100))
        return true;
    // Asked before the reset, because the answer comes from the ended child.
    if (Board_LostBy(m_subOperation_Thread.get()))
        return false;
    m_subOperation_Thread.reset();
    if (checkTrayFault)
    {
        // Read after the child has ended, so a fault stored while it ran counts as well. Without a
        // fitted tray the flag is ignored.
        const auto& tray = GC_Helper::AxisParam().AxisCommon_tray();
        if (tray.motor_exist && tray.trayFault)
            return false;
    }
    m_processState = next;
    return true;
}

// The sign of the difference becomes the direction and its size the pulse count. With the target
// at 2000 pixels, X at 5000 and a gear ratio of 0.5, the difference is -3000: Negative, 1500
// pulses. The subtraction is done in 64 bits so that it cannot overflow. The profile comes by
// value, so the caller's copy keeps its own count.
bool Motor2Pos_X_Base::StepToTarget_Prepare(float target_mm, SMotorParam profile, int32_t next)
{
    const int64_t difference = static_cast<int64_t>(GC_Helper::mm_2_pixel_X(target_mm)) -
                               static_cast<int64_t>(static_cast<int32_t>(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr)));
    const EDirectionGeneral direction = difference <= 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    const double gearRatio = GC_Helper::AxisParam().AxisCommon_x().gearRatio;
    profile.pulseCount = Scaled(static_cast<double>(std::llabs(difference)), gearRatio);
    return Step_Prepare(profile, direction, next);
}

bool Motor2Pos_X_Base::Step_Prepare(const SMotorParam& profile, EDirectionGeneral direction, int32_t next)
{
    KLOG_SCOPE();
    m_stepDir = direction;
    m_stepProfile = profile;
    if (!IsPacketPath())
    {
        // On USB the move starts here already. A refusal leaves the state alone, so the next pass
        // sends the command again.
        if (DCC_Helper::Cmd_Move_Start(EMotorId::X, m_stepDir, m_stepProfile, false))
            m_processState = next;
        else
            WaitStop(100);
        return true;
    }
    // Unlike a refused move command, a failed profile write is not repeated; it ends the run.
    if (!DCC_Helper::MotorParam_Set(m_stepProfile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = next;
    return true;
}

bool Motor2Pos_X_Base::Step_Process(int32_t next)
{
    // On USB the short circuit keeps a second command from going out, as Step_Prepare has started
    // the move.
    if (!IsPacketPath() || DCC_Helper::Cmd_Move_Start(EMotorId::X, m_stepDir, false))
        m_processState = next;
    else
        WaitStop(100);
    return true;
}

bool Motor2Pos_X_Base::CheckXPosValid(int32_t next)
{
    KLOG_SCOPE();
    if (IsPacketPath())
    {
        m_processState = next;
        return true;
    }
    const int64_t now = CTiberonClock::Now_ms();
    // A negative deadline means that no wait is running. The first pass sets it and later passes
    // keep it: begun at 10000, the wait fails on the first pass at 12000 or later that still finds
    // the positions apart.
    if (m_settleDeadline_ms < 0)
        m_settleDeadline_ms = now + SettleBound_ms;
    if (AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr) == AutoReportValue_Help::MotorPos_x_realtime())
    {
        // Cleared on success and on failure, so that the next check gets its own full bound.
        m_settleDeadline_ms = -1;
        m_processState = next;
        return true;
    }
    if (now >= m_settleDeadline_ms)
    {
        KLOG(Error) << "the live X position did not settle on the reported one";
        m_settleDeadline_ms = -1;
        return false;
    }
    CTiberonClock::Sleep_ms(10);
    return true;
}

bool Motor2Pos_X_Base::StoredProfile_Get(SMotorParam& profile)
{
    KLOG_SCOPE();
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Limit, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // MotorParam_Set is given the profile alone, so the motor has to be named inside it.
    profile.motor = EMotorId::X;
    return true;
}

// ---- to a position kind ------------------------------------------------------------------------------

bool Motor2CertainPos_X::Create(const SInParam& param)
{
    return Create_Named(param, "Motor2CertainPos_X");
}

bool Motor2CertainPos_X::init_destPos()
{
    KLOG_SCOPE();
    const auto& x = GC_Helper::AxisParam().AxisCommon_x();
    switch (m_inParam.positionKind)
    {
    // The origin returns before the approach point is worked out, so m_approach_mm is left as it
    // was.
    case 1: m_dest_mm = x.Origin_mm; return true;
    case 2:
    {
        const auto& spit = GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitOpen().pwcParam_Ready_Spit();
        m_dest_mm = spit.spitPos_IsOrigin() ? x.Origin_mm : spit.spitPosition_mm();
        // A fitted tray overrides both spit settings: the destination is then 0 mm.
        if (GC_Helper::AxisParam().AxisCommon_tray().motor_exist)
            m_dest_mm = 0.0f;
        break;
    }
    case 3: m_dest_mm = m_inParam.position_mm; break;
    default: KLOG(Error) << "failure"; return false;
    }
    // The approach point lies 5 mm beyond the destination: 30 mm gives 35 mm. For 5 mm or less the
    // member is left alone.
    if (m_dest_mm > 5.0f)
        m_approach_mm = 5.0f + m_dest_mm;
    return true;
}

// States 2 to 4 wait for idle and test for arrival, 6 and 7 run the prepare child, 8 to 15 make
// the approach move, 16 to 20 the final one, and 22 ends the run.
bool Motor2CertainPos_X::Step()
{
    switch (m_processState)
    {
    case 1:
        if (!init_destPos())
            return false;
        m_processState = 2;
        return true;
    case 2: return WaitMotorIdle(3);
    case 3: return ConfirmMotorIdle(4, 2, true);
    case 4:
    {
        // Already there: strictly within 10 pixels of the destination.
        const int64_t position = static_cast<int32_t>(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr));
        const int64_t dest = GC_Helper::mm_2_pixel_X(m_dest_mm);
        // With the destination at pixel 1000, positions 991 to 1009 end the run at once, without
        // the prepare child or the suction-port step; 990 and 1010 go on to state 5.
        m_processState = (position > dest - 10 && position < dest + 10) ? 22 : 5;
        return true;
    }
    case 5: m_processState = m_inParam.prepareMove ? 6 : 8; return true;
    case 6: return PrepareMove_X_Start(7);
    case 7: return PrepareMove_X_Wait(8, true);
    case 8:
    {
        const int64_t position = static_cast<int32_t>(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr));
        // For a 30 mm destination, X at 200 mm first goes to 35 mm; X at 10 mm goes straight to 30
        // mm in one move.
        m_processState = position >= GC_Helper::mm_2_pixel_X(m_approach_mm) ? 9 : 16;
        return true;
    }
    case 9: m_processState = 10; return true;
    case 10:
    {
        SMotorParam profile = m_inParam.motorParam;
        // Scaled in a local copy: when USB refuses the command this state runs again, and scaling
        // the stored input would apply the ratio twice.
        profile.maxFreq = Scaled(profile.maxFreq, GC_Helper::AxisParam().AxisCommon_x().gearRatio);
        return StepToTarget_Prepare(m_approach_mm, profile, 11);
    }
    case 11: return Step_Process(12);
    case 12: return WaitMotorIdle(13);
    case 13: return ConfirmMotorIdle(14, 12, false);
    case 14: m_processState = 15; return true;
    // The final distance is computed from the reported position, so one that still lags would give
    // a wrong pulse count.
    case 15: return CheckXPosValid(16);
    case 16:
        WaitStop(100);
        m_processState = 17;
        return true;
    case 17:
    {
        SMotorParam profile{};
        if (!StoredProfile_Get(profile))
            return false;
        return StepToTarget_Prepare(m_dest_mm, profile, 18);
    }
    case 18: return Step_Process(19);
    case 19: return WaitMotorIdle(20);
    case 20:
        if (!ConfirmMotorIdle(21, 19, false))
            return false;
        // ConfirmMotorIdle also returns true while X is busy, so the state is tested; otherwise
        // the output could be switched off during the move.
        if (m_processState == 21)
        {
            const auto& drive = GC_Helper::DeviceDrive().DD_CommonData();
            // The position kind is not looked at, so a move of kind 1 or 3 goes through this test
            // too.
            if (drive.SuctionPort_Enable && TarnovelHelper::IsMotorAtSpitPosition_X())
                DCC_Helper::DriveOutput_closeCertain({drive.SuctionPort_OutputName});
        }
        return true;
    case 21: m_processState = 22; return true;
    case 22: Stop(); return true;
    default: return false;
    }
}

// ---- to the limit ------------------------------------------------------------------------------------

bool Motor2LimitPos_X::Create(const SInParam& param)
{
    return Create_Named(param, "Motor2LimitPos_X");
}

bool Motor2LimitPos_X::Step()
{
    KLOG_SCOPE();
    switch (m_processState)
    {
    case 1:
        // The kind is only checked for its range: 1, 2 and 3 all run the same search, and
        // position_mm is not used.
        if (m_inParam.positionKind < 1 || m_inParam.positionKind > 3)
        {
            KLOG(Error) << "failure";
            return false;
        }
        m_processState = 2;
        return true;
    case 2: return WaitMotorIdle(3);
    case 3: return ConfirmMotorIdle(4, 2, true);
    case 4: m_processState = 5; return true;
    case 5: m_processState = m_inParam.prepareMove ? 6 : 8; return true;
    case 6: return PrepareMove_X_Start(7);
    // A stored tray fault does not end this search, unlike the move to a position.
    case 7: return PrepareMove_X_Wait(8, false);
    case 8:
    case 9: m_processState = 10; return true;
    case 10:
    {
        SMotorParam profile = m_inParam.motorParam;
        profile.maxFreq = Scaled(profile.maxFreq, GC_Helper::AxisParam().AxisCommon_x().gearRatio);
        // There is no test of where X stands: it is brought to 10 mm from either side, from 4 mm
        // Positive and from 200 mm Negative.
        return StepToTarget_Prepare(m_startPos_mm, profile, 11);
    }
    case 11: return Step_Process(12);
    case 12: return WaitMotorIdle(13);
    case 13: return ConfirmMotorIdle(14, 12, false);
    case 14: m_processState = 15; return true;
    case 15: return CheckXPosValid(16);
    case 16:
        WaitStop(100);
        m_processState = 17;
        return true;
    case 17:
    {
        SMotorParam profile{};
        if (!StoredProfile_Get(profile))
            return false;
        // The largest count stands for a move without a set distance. Step_Prepare is called
        // directly, because StepToTarget_Prepare would replace the count.
        profile.pulseCount = std::numeric_limits<int32_t>::max();
        return Step_Prepare(profile, EDirectionGeneral::Negative, 18);
    }
    case 18: return Step_Process(19);
    case 19: return WaitMotorIdle(20);
    case 20: return ConfirmMotorIdle(21, 19, false);
    case 21:
    case 22: m_processState = 23; return true;
    case 23:
    {
        SMotorParam profile{};
        if (!StoredProfile_Get(profile))
            return false;
        // The rebound distance is in pulses already, so no gear ratio is applied. Positive leads
        // away from the limit just reached.
        profile.pulseCount = GC_Helper::AxisParam().AxisCommon_x().reboundDis_pulse;
        return Step_Prepare(profile, EDirectionGeneral::Positive, 24);
    }
    case 24: return Step_Process(25);
    case 25:
        if (IsMotorBusy())
        {
            WaitStop(100);
        }
        else
        {
            WaitStop(100);
            m_processState = 26;
        }
        return true;
    case 26: return ConfirmMotorIdle(27, 25, false);
    case 27:
        // Done only after the rebound is confirmed idle, so the counter is reset with X at rest. A
        // failed reset is logged, and the run still ends normally.
        if (m_inParam.resetGrating && !DLM_Helper::DeviceResetGrating())
            KLOG(Error) << "failure";
        m_processState = 28;
        return true;
    case 28: Stop(); return true;
    default: return false;
    }
}
