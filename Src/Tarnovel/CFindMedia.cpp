/*
 * Runs the X origin action as a state machine on its own thread, one step per OneLoop call. The
 * run goes from the prepare child in states 2 and 3 to the wait in state 6, and from there to
 * state 12 once X is idle. Failure_Procedure then homes X, requests the end of the loop and posts
 * the outcome. Finally reads m_processState to decide whether X still has to be homed, so the
 * state numbers carry meaning beyond the switch in OneLoop.
 */
#include "CFindMedia.h"

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "PrepareMove.h"
#include "TarnovelHelper.h"

namespace
{
constexpr uint32_t FindMedia_PollMs = 100;
}

CFindMedia::CFindMedia() = default;

CFindMedia::~CFindMedia()
{
    // The thread must be gone before the child is touched, because the loop steps create, wait for
    // and reset that child.
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
    if (m_childProcedure)
        m_childProcedure->StopAndWaitExit(CTiberonClock::Infinite);
}

bool CFindMedia::Create(bool switchStatus)
{
    KLOG_SCOPE();
    m_switchStatus = switchStatus;
    if (!Start("CFindMedia"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CFindMedia::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!m_status.Enter_From(m_switchStatus, EFallowmere::Ready, EFallowmere::Measure_Media))
        return false;
    m_processState = 1;
    return true;
}

void CFindMedia::Finally()
{
    KLOG_SCOPE();
    Child_EndLost(m_childProcedure.get());
    // A run that did not reach its homing steps (a failure or a stop) still leaves X at its origin; a
    // board given up is sent nothing more.
    if (!BoardLost() && m_processState < 11 && m_processState >= 1)
        Home_X();
    if (!BoardLost() && !DCC_Helper::Cmd_Move_Stop(EMotorId::X))
        KLOG(Error) << "failure";
    m_status.Leave();
    CustomThreadBase::Finally();
}

bool CFindMedia::OneLoop()
{
    KLOG_SCOPE();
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
        m_processState = 2;
        result = true;
        break;
    case 2:
        result = PrepareMove_Start();
        break;
    case 3:
        result = PrepareMove_Wait();
        break;
    case 4:
        m_processState = 6;
        result = true;
        break;
    case 6:
        result = Wait_MediaStartPos();
        break;
    case 7:
        result = Wait_MediaEndPos();
        break;
    case 8:
        result = WaitMotorIdle_XY();
        break;
    case 9:
        result = ConfirmMotorIdle_BeforeMove();
        break;
    case 10:
        result = GoHome_X();
        break;
    case 11:
        CustomThreadBase::Stop();
        result = true;
        break;
    case 12:
        result = Failure_Procedure();
        break;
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

bool CFindMedia::PrepareMove_Start()
{
    auto prepare = std::make_unique<PrepareMove_X>();
    prepare->Create(false);
    m_childProcedure = std::move(prepare);
    m_processState = 3;
    return true;
}

// Waits at most 100 ms per call and keeps state 3 while the child runs. The lost-board question
// needs the child, so it comes before the reset.
bool CFindMedia::PrepareMove_Wait()
{
    if (m_childProcedure && !m_childProcedure->Wait_Exit(FindMedia_PollMs))
        return true;
    if (Board_LostBy(m_childProcedure.get()))
        return false;
    m_childProcedure.reset();
    m_processState = 4;
    return true;
}

// Holds state 6 while X reports busy. An idle X leads to state 12, which is a step of its own and
// not an aborted run, hence the return value true.
bool CFindMedia::Wait_MediaStartPos()
{
    KLOG_SCOPE();
    if (AutoReportValue_Help::IsMotorBusy(EMotorId::X))
        return true;
    KLOG(Error) << "X motor stop.";
    m_processState = 12;
    return true;
}

bool CFindMedia::Wait_MediaEndPos()
{
    KLOG_SCOPE();
    if (AutoReportValue_Help::IsMotorBusy(EMotorId::X))
        return true;
    KLOG(Error) << "X motor stop.";
    m_processState = 12;
    return true;
}

// Idle has to be seen twice, here and in ConfirmMotorIdle_BeforeMove, with the pause below in
// between. If X is idle at the first look but moving again at the second, state 9 goes back to 8.
bool CFindMedia::WaitMotorIdle_XY()
{
    if (!AutoReportValue_Help::IsMotorBusy(EMotorId::X) && !AutoReportValue_Help::IsMotorBusy(EMotorId::Y))
        m_processState = 9;
    WaitStop(FindMedia_PollMs);
    return true;
}

bool CFindMedia::ConfirmMotorIdle_BeforeMove()
{
    KLOG_SCOPE();
    if (AutoReportValue_Help::IsMotorBusy(EMotorId::X) || AutoReportValue_Help::IsMotorBusy(EMotorId::Y))
    {
        KLOG(Error) << "failure";
        m_processState = 8;
        return true;
    }
    m_processState = 10;
    return true;
}

bool CFindMedia::Home_X()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!motion_step::Profile_Get(EMotorParamType(1), profile))
        return false;
    if (!TarnovelHelper::Motor2Origin_X(false, false, profile, true))
    {
        // Picks up whether the homing call gave the board up, so that Finally knows to send it
        // nothing more.
        Board_LostByCall();
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CFindMedia::GoHome_X()
{
    if (!Home_X())
        return false;
    m_processState = 11;
    return true;
}

// The outcome is posted only after homing succeeded; if homing fails, the run ends without the
// message. The loop end is requested before posting, so it holds even when the post fails.
bool CFindMedia::Failure_Procedure()
{
    KLOG_SCOPE();
    if (!Home_X())
        return false;
    CustomThreadBase::Stop();
    const int32_t outcome = Outcome_NotFound;
    if (!CM_Helper::post_message(EBrannochId(27), &outcome, sizeof(outcome)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
