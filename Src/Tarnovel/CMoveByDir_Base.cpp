/*
 * Runs one axis jog per object on its own thread. Create_Dir copies the request and starts the
 * thread, Prepare optionally switches the printer status, OneLoop steps m_processState through the
 * axis's table, and Finally switches the status back. The base supplies the steps, which take
 * their target state numbers as arguments, so tables with different numbering can share them. A
 * step's result only says go on or fail; progress lives in m_processState alone, so a step that
 * leaves it unchanged runs again on the next loop. Destructors join the thread before any member
 * goes away.
 */
#include "CMoveByDir_Base.h"

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "EnumHelper.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "PrepareMove.h"

// ---- base -----------------------------------------------------------------------------------------------

CMoveByDir_Base::~CMoveByDir_Base()
{
    Thread_End();
    // A jog ended during its X or Y preparation can leave that child thread here. It is touched
    // only after the join above, because until then the loop may still be using or resetting the
    // pointer.
    if (m_prepareProcedure)
    {
        m_prepareProcedure->StopAndWaitExit(CTiberonClock::Infinite);
        m_prepareProcedure.reset();
    }
}

void CMoveByDir_Base::Thread_End()
{
    // Stop only asks the loop to end. The unlimited wait that follows does the join, so the caller
    // blocks until the current step returns, for example through the rest of a 500 ms preparation
    // wait.
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CMoveByDir_Base::Create_Dir(const SParam_MoveByDir& param)
{
    KLOG_SCOPE();
    if (!isMatch_Fallowmere())
        return false;
    m_motorParam = param.motorParam;
    m_motorIds = param.motorIds;
    m_generalDir = param.generalDir;
    m_switchStatus = param.switchStatus;
    m_prepareMove = param.prepareMove;
    // The idle checks walk only this list, so an empty one would read as idle at once and end the
    // jog right after its start command. A list from the caller is taken as it is: the profile's
    // motor is not added to it.
    if (m_motorIds.empty())
        m_motorIds.push_back(m_motorParam.motor);
    // With a pulse count of 0 or less no thread exists, so Prepare never runs and the printer
    // status is not switched. The request has been copied into the members all the same.
    if (m_motorParam.pulseCount < 1)
        return true;
    // The copies above must be complete before this call, since the new thread reads them from its
    // first step on.
    if (!Start("CMoveByDir_Base"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CMoveByDir_Base::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Leaving here keeps m_statusSwitched false, so Finally does not touch the status either.
    if (!m_switchStatus)
        return true;
    // Read before the switch because Finally needs it as the way back: an X jog goes from the
    // saved status to Moving_X here and from Moving_X to the saved status there.
    m_statusSaved = PS_Helper::Fallowmere_Get();
    if (!PS_Helper::Fallowmere_Status1_2_Status2(m_statusSaved, Target_Fallowmere()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_statusSwitched = true;
    return true;
}

void CMoveByDir_Base::Finally()
{
    KLOG_SCOPE();
    // The pointer is null unless the jog ended before its wait step released the preparation.
    Child_EndLost(m_prepareProcedure.get());
    // Only a switch that was made is undone: after a refused one the status was never ours.
    if (m_switchStatus && m_statusSwitched)
    {
        // Cleared before the switch back, so a refused one is logged once and not tried again by a
        // later call.
        m_statusSwitched = false;
        if (!PS_Helper::Fallowmere_Status1_2_Status2(Target_Fallowmere(), m_statusSaved))
            KLOG(Error) << "failure";
    }
    CustomThreadBase::Finally();
}

bool CMoveByDir_Base::IsMotorBusy()
{
    for (const EMotorId motor : m_motorIds)
        if (AutoReportValue_Help::IsMotorBusy(motor))
            return true;
    return false;
}

bool CMoveByDir_Base::isMatch_Fallowmere()
{
    return PS_Helper::Fallowmere_Get() != EFallowmere::Offline;
}

// Failing steps leave m_processState alone, so the logged number is the state that failed. The
// false result lets a loop end with a single return of this call.
bool CMoveByDir_Base::Loop_Fail()
{
    // Logged in the caller's scope (the axis's OneLoop).
    KLOG(Error) << "m_processState = " << m_processState;
    Stop();
    return false;
}

bool CMoveByDir_Base::WaitMotorIdle_Step(int32_t idleState, uint32_t pollMs)
{
    if (!IsMotorBusy())
        m_processState = idleState;
    // The pause is also taken after an idle reading, so the confirmation that follows sees a later
    // sample and not the same one.
    WaitStop(pollMs);
    return true;
}

bool CMoveByDir_Base::ConfirmMotorIdle_BeforeMove_Step(int32_t busyState, int32_t idleState)
{
    KLOG_SCOPE();
    // The motors must read idle twice in a row before the jog goes on. On X, state 3 returns to 2
    // when busy and moves to 4 when idle; a busy reading is logged as an error but does not end
    // the jog.
    if (IsMotorBusy())
    {
        KLOG(Error) << "failure";
        m_processState = busyState;
    }
    else
    {
        m_processState = idleState;
    }
    return true;
}

bool CMoveByDir_Base::ConfirmMotorIdle_AfterMove_Step(int32_t busyState, int32_t idleState)
{
    KLOG_SCOPE();
    // The same two-reading rule at the end of a move: a tray jog in state 8 goes back to 7 while
    // busy and on to 9 when idle, so one stray idle reading cannot end it early.
    if (IsMotorBusy())
    {
        KLOG(Info) << "Still busy.";
        m_processState = busyState;
    }
    else
    {
        m_processState = idleState;
    }
    return true;
}

bool CMoveByDir_Base::Process(int32_t nextState, bool longLine)
{
    KLOG_SCOPE();
    // A refused start is only logged: the after-move states find the motors idle and end normally.
    if (DCC_Helper::Cmd_Move_Start(m_motorParam.motor, m_generalDir, m_motorParam, false))
    {
        if (longLine)
            KLOG(Info) << "motorId = " << EnumHelper::Enum2String_Eng(m_motorParam.motor)
                       << ", pwmCount = " << m_motorParam.pulseCount
                       << ", Dir = " << EnumHelper::Enum2String_Eng(m_generalDir);
        else
            KLOG(Info) << "send cmd success; motorId = " << EnumHelper::Enum2String_Eng(m_motorParam.motor);
    }
    else
    {
        KLOG(Error) << "failure";
    }
    // The state advances whether or not the command was accepted, so a start is sent once and
    // never repeated. The result is true in both cases.
    m_processState = nextState;
    return true;
}

bool CMoveByDir_Base::OneLoop_Common()
{
    // Stays false for a state without a case, such as the initial 0, which then ends the jog
    // through Loop_Fail.
    bool ok = false;
    switch (m_processState)
    {
    case 1: m_processState = 2; ok = true; break;
    case 2: ok = WaitMotorIdle_Step(3, 100); break;
    case 3: ok = ConfirmMotorIdle_BeforeMove_Step(2, 4); break;
    // The axis's override must move the state to 5 itself; returning true without doing so repeats
    // state 4.
    case 4: ok = Prepare_Param(); break;
    // Reached by tray and wiper only, as Z and Y2 handle state 5 before calling this table.
    case 5: ok = Process(6, false); break;
    // Gives the reported busy flag time to follow the start command. Read at once, the motor could
    // still look idle and the jog would end while the axis moves.
    case 6: WaitStop(100); m_processState = 7; ok = true; break;
    case 7:
        // Unlike WaitMotorIdle_Step, this pauses only while busy; after an idle reading the
        // confirmation runs on the next loop without delay.
        if (IsMotorBusy())
            WaitStop(100);
        else
            m_processState = 8;
        ok = true;
        break;
    case 8: ok = ConfirmMotorIdle_AfterMove_Step(7, 9); break;
    case 9: Stop(); return true;
    default: break;
    }
    return ok ? true : Loop_Fail();
}

namespace
{
// The axis's Prepare: the base's, then state 1 (logged in the caller's scope).
bool Axis_Prepare(bool baseOk, int32_t& state)
{
    if (!baseOk)
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The loop needs this starting value: state 0 has no case in any table and would end the jog
    // at once.
    state = 1;
    return true;
}

// Z, tray and wiper: a profile the board refuses ends the jog (logged in the caller's scope).
bool Profile_Set_OrEnd(const SMotorParam& profile, int32_t& state)
{
    // A refusal leaves the state at 4 and returns false, which ends the jog through Loop_Fail. The
    // 5 set on success is the start-command state of OneLoop_Common, so X and Y, which number that
    // state 7, cannot use this helper.
    if (!DCC_Helper::MotorParam_Set(profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    state = 5;
    return true;
}
} // namespace

// ---- X ----------------------------------------------------------------------------------------------------

CMoveByDir_X::~CMoveByDir_X()
{
    Thread_End();
}

bool CMoveByDir_X::Prepare()
{
    KLOG_SCOPE();
    return Axis_Prepare(CMoveByDir_Base::Prepare(), m_processState);
}

void CMoveByDir_X::Finally()
{
    CMoveByDir_Base::Finally();
}

bool CMoveByDir_X::IsMatch_MotorParamType(EMotorParamType type)
{
    const int32_t t = static_cast<int32_t>(type);
    return t == 1 || t == 3 || t == 4;
}

bool CMoveByDir_X::OneLoop()
{
    KLOG_SCOPE();
    if (!Board_Answering())
        return Loop_Fail();
    bool ok = false;
    switch (m_processState)
    {
    case 1: m_processState = 2; ok = true; break;
    case 2: ok = WaitMotorIdle_Step(3, 100); break;
    case 3: ok = ConfirmMotorIdle_BeforeMove_Step(2, 4); break;
    // Goes 4, 5, 6 with a preparation and straight from 4 to 6 without one.
    case 4: ok = PrepareMove_X_Start(); break;
    case 5: ok = PrepareMove_X_Wait(); break;
    case 6: ok = Prepare_Param(); break;
    case 7: ok = Process(8, false); break;
    case 8: WaitStop(100); m_processState = 9; ok = true; break;
    case 9:
        if (IsMotorBusy())
            WaitStop(100);
        else
            m_processState = 10;
        ok = true;
        break;
    case 10: ok = ConfirmMotorIdle_AfterMove_Step(9, 11); break;
    // The normal end returns directly, past Loop_Fail, so no failure is logged.
    case 11: Stop(); return true;
    default: break;
    }
    return ok ? true : Loop_Fail();
}

bool CMoveByDir_X::PrepareMove_X_Start()
{
    KLOG_SCOPE();
    if (!m_prepareMove)
    {
        m_processState = 6;
        return true;
    }
    auto prepare = std::make_unique<PrepareMove_X>();
    if (!prepare->Create(false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Ownership passes to the member only after a successful Create; a step that did not start is
    // destroyed on return.
    m_prepareProcedure = std::move(prepare);
    m_processState = 5;
    return true;
}

bool CMoveByDir_X::PrepareMove_X_Wait()
{
    // The wait paces the loop.
    if (!m_prepareProcedure->Wait_Exit(500))
        return true;
    // The preparation is deliberately still held on this exit, so that Finally can hand it to
    // Child_EndLost.
    if (Board_LostBy(m_prepareProcedure.get()))
        return false;
    m_prepareProcedure.reset();
    // A faulty tray blocks the carriage.
    if (GC_Helper::AxisParam().AxisCommon_tray().trayFault)
        return false;
    m_processState = 6;
    return true;
}

bool CMoveByDir_X::Prepare_Param()
{
    KLOG_SCOPE();
    // A refused profile keeps state 6 and is sent again after 100 ms, with no limit on the
    // attempts; only acceptance, a stop request or the board watch ends this.
    if (!DCC_Helper::MotorParam_Set(m_motorParam))
    {
        KLOG(Error) << "failure";
        WaitStop(100);
        return true;
    }
    KLOG(Info) << "pwmCount = " << m_motorParam.pulseCount;
    m_processState = 7;
    return true;
}

// ---- Y ----------------------------------------------------------------------------------------------------

CMoveByDir_Y::~CMoveByDir_Y()
{
    Thread_End();
}

bool CMoveByDir_Y::Prepare()
{
    KLOG_SCOPE();
    return Axis_Prepare(CMoveByDir_Base::Prepare(), m_processState);
}

void CMoveByDir_Y::Finally()
{
    CMoveByDir_Base::Finally();
}

bool CMoveByDir_Y::IsMatch_MotorParamType(EMotorParamType type)
{
    return static_cast<int32_t>(type) == 7;
}

bool CMoveByDir_Y::OneLoop()
{
    KLOG_SCOPE();
    if (!Board_Answering())
        return Loop_Fail();
    bool ok = false;
    switch (m_processState)
    {
    case 1: m_processState = 2; ok = true; break;
    case 2: ok = PrepareMove_Y_Start(); break;
    case 3: ok = PrepareMove_Y_Wait(); break;
    // The idle wait follows the preparation on Y, so it also covers any listed motor that the
    // preparation moved.
    case 4: ok = WaitMotorIdle_Step(5, 100); break;
    case 5: ok = ConfirmMotorIdle_BeforeMove_Step(4, 6); break;
    case 6: ok = Prepare_Param(); break;
    case 7: ok = Process(8, true); break;
    case 8: WaitStop(100); m_processState = 9; ok = true; break;
    case 9: ok = WaitMotorIdle_AfterMove(); break;
    case 10: ok = ConfirmMotorIdle_AfterMove_Step(9, 11); break;
    case 11: Stop(); return true;
    default: break;
    }
    return ok ? true : Loop_Fail();
}

bool CMoveByDir_Y::PrepareMove_Y_Start()
{
    KLOG_SCOPE();
    if (!m_prepareMove)
    {
        m_processState = 4;
        return true;
    }
    auto prepare = std::make_unique<CPrepareMove_Y>();
    if (!prepare->Create(false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_prepareProcedure = std::move(prepare);
    m_processState = 3;
    return true;
}

bool CMoveByDir_Y::PrepareMove_Y_Wait()
{
    if (!m_prepareProcedure->Wait_Exit(100))
        return true;
    // As on X, a lost board leaves the preparation held for Finally; the tray fault is not checked
    // here.
    if (Board_LostBy(m_prepareProcedure.get()))
        return false;
    m_prepareProcedure.reset();
    m_processState = 4;
    return true;
}

bool CMoveByDir_Y::Prepare_Param()
{
    // Retried without a log line until the board takes the profile.
    if (!DCC_Helper::MotorParam_Set(m_motorParam))
    {
        WaitStop(100);
        return true;
    }
    m_processState = 7;
    return true;
}

bool CMoveByDir_Y::WaitMotorIdle_AfterMove()
{
    // The media-height check sensor stops Y on every poll while it is tripped.
    const SAxisCommon_Z& z = GC_Helper::AxisParam().AxisCommon_z();
    // The sensor is asked only when Z is enabled and a sensor mode is set. The stop does not
    // change the state: the busy reading below still decides, and a busy confirmation in state 10
    // returns to 9, where the sensor is asked again.
    if (z.zEnable && z.dualTubeSensorMode != 0 && DCC_Helper::IsTheCheckHighSensorTriggerOn())
        DCC_Helper::Cmd_Move_Stop(EMotorId::Y);
    if (IsMotorBusy())
        WaitStop(50);
    else
        m_processState = 10;
    return true;
}

// ---- tray -------------------------------------------------------------------------------------------------

MoveByDir_Tray::~MoveByDir_Tray()
{
    Thread_End();
}

bool MoveByDir_Tray::Create_Dir(const SParam_MoveByDir& param)
{
    KLOG_SCOPE();
    // Tested before the base call, so a machine without a tray motor gets true even while the
    // printer is offline.
    if (!GC_Helper::AxisParam().AxisCommon_tray().motor_exist)
        return true;
    if (!CMoveByDir_Base::Create_Dir(param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool MoveByDir_Tray::Prepare()
{
    KLOG_SCOPE();
    return Axis_Prepare(CMoveByDir_Base::Prepare(), m_processState);
}

void MoveByDir_Tray::Finally()
{
    CMoveByDir_Base::Finally();
}

bool MoveByDir_Tray::IsMatch_MotorParamType(EMotorParamType type)
{
    const int32_t t = static_cast<int32_t>(type);
    return t == 12 || t == 13;
}

bool MoveByDir_Tray::OneLoop()
{
    KLOG_SCOPE();
    if (!Board_Answering())
        return Loop_Fail();
    return OneLoop_Common();
}

bool MoveByDir_Tray::Prepare_Param()
{
    KLOG_SCOPE();
    int position = 0;
    // The position serves the log line only; a failed read drops the line and the jog goes on.
    if (DCC_Helper::MotorPos_Tray_Get(position))
        KLOG(Info) << "motorId = " << EnumHelper::Enum2String_Eng(m_motorParam.motor) << ",motorPos_cur = " << position
                   << ",pwmCount = " << m_motorParam.pulseCount
                   << ",m_generalDir=" << EnumHelper::Enum2String_Eng(m_generalDir);
    return Profile_Set_OrEnd(m_motorParam, m_processState);
}

// ---- Z ------------------------------------------------------------------------------------------------------

MoveByDir_Z::~MoveByDir_Z()
{
    Thread_End();
}

bool MoveByDir_Z::Create_Dir(const SParam_MoveByDir& param)
{
    KLOG_SCOPE();
    // The only guard against a running Z move: a second request is a no-op.
    if (AutoReportValue_Help::IsMotorBusy_Z())
        return true;
    // Returning above before this call also leaves the parameters of an earlier request on this
    // object unchanged.
    if (!CMoveByDir_Base::Create_Dir(param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool MoveByDir_Z::Prepare()
{
    KLOG_SCOPE();
    return Axis_Prepare(CMoveByDir_Base::Prepare(), m_processState);
}

void MoveByDir_Z::Finally()
{
    CMoveByDir_Base::Finally();
}

bool MoveByDir_Z::IsMatch_MotorParamType(EMotorParamType type)
{
    const int32_t t = static_cast<int32_t>(type);
    return t == 15 || t == 16;
}

bool MoveByDir_Z::OneLoop()
{
    KLOG_SCOPE();
    if (!Board_Answering())
        return Loop_Fail();
    // Taken out of the common table, whose state 5 logs the short line. Process always returns
    // true, so its result can be dropped, and state 6 onwards runs in the common table.
    if (m_processState == 5)
    {
        // Z logs its start with the pulse count and direction.
        Process(6, true);
        return true;
    }
    return OneLoop_Common();
}

bool MoveByDir_Z::Prepare_Param()
{
    KLOG_SCOPE();
    return Profile_Set_OrEnd(m_motorParam, m_processState);
}

// ---- wiper ----------------------------------------------------------------------------------------------------

MoveByDir_Wiper::~MoveByDir_Wiper()
{
    Thread_End();
}

bool MoveByDir_Wiper::Create_Dir(const SParam_MoveByDir& param)
{
    if (DCC_Helper::Version_Main_Exist_Wiper(0) && GC_Helper::AxisParam().AxisCommon_wiper().motor_exist)
        return CMoveByDir_Base::Create_Dir(param);
    return true;
}

bool MoveByDir_Wiper::Prepare()
{
    KLOG_SCOPE();
    return Axis_Prepare(CMoveByDir_Base::Prepare(), m_processState);
}

void MoveByDir_Wiper::Finally()
{
    CMoveByDir_Base::Finally();
}

bool MoveByDir_Wiper::IsMatch_MotorParamType(EMotorParamType type)
{
    return static_cast<int32_t>(type) == 18;
}

bool MoveByDir_Wiper::OneLoop()
{
    KLOG_SCOPE();
    if (!Board_Answering())
        return Loop_Fail();
    return OneLoop_Common();
}

bool MoveByDir_Wiper::Prepare_Param()
{
    KLOG_SCOPE();
    // Acceptance leads to state 5 of the common table, which sends the start with the short log
    // line.
    return Profile_Set_OrEnd(m_motorParam, m_processState);
}

// ---- Y2 -------------------------------------------------------------------------------------------------------

MoveByDir_Y2::~MoveByDir_Y2()
{
    Thread_End();
}

bool MoveByDir_Y2::Prepare()
{
    KLOG_SCOPE();
    return Axis_Prepare(CMoveByDir_Base::Prepare(), m_processState);
}

void MoveByDir_Y2::Finally()
{
    CMoveByDir_Base::Finally();
}

bool MoveByDir_Y2::IsMatch_MotorParamType(EMotorParamType type)
{
    return static_cast<int32_t>(type) == 20;
}

bool MoveByDir_Y2::OneLoop()
{
    KLOG_SCOPE();
    // This exit does not pass through Loop_Fail: it logs its own line and marks the board as lost
    // before returning false, and the board watch below is not asked.
    if (!DCC_Helper::ExistBoardPacket(2000))
    {
        KLOG(Error) << "Network disconnect";
        Board_Lost_Set();
        return false;
    }
    if (!Board_Answering())
        return Loop_Fail();
    if (m_processState == 5)
    {
        Process(6, true);
        return true;
    }
    return OneLoop_Common();
}

bool MoveByDir_Y2::Prepare_Param()
{
    KLOG_SCOPE();
    // Unlike tray, Z and wiper, a refused profile does not end the jog: state 4 is kept and the
    // profile sent again after 100 ms.
    if (!DCC_Helper::MotorParam_Set(m_motorParam))
    {
        KLOG(Error) << "failure";
        WaitStop(100);
        return true;
    }
    // State 5 is picked up by this class's OneLoop before the common table sees it.
    m_processState = 5;
    return true;
}
