/*
 * Gives the axis procedures a common thread frame: take the status, write parameters, wait for
 * idle, move, wait for idle, end. OneLoop checks the board and runs one step per pass, chosen by
 * m_processState. Derived classes replace single steps or the whole of Step, and each step must
 * set the next state itself or be run again. Any step returning false leads to Stop and the end of
 * the run.
 */
#include "CMotorMoveBase.h"

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

CMotorMoveBase::CMotorMoveBase() : m_motorList(std::make_unique<std::vector<EMotorId>>())
{
}

CMotorMoveBase::~CMotorMoveBase()
{
    // Ends the loop and joins before the members go (the thread base would join only after them).
    CustomThreadBase::Stop();
    // The derived part is already destroyed here and virtual calls reach this class's versions, so
    // a loop that needs derived members has to be joined earlier.
    Wait_Exit(CTiberonClock::Infinite);
}

bool CMotorMoveBase::Create(const std::vector<EMotorId>& motors, bool switchStatus, const char* threadName)
{
    KLOG_SCOPE();
    *m_motorList = motors;
    // Set before Start, as is the motor list, because the new thread reads both.
    m_switchStatus = switchStatus;
    if (!Start(threadName))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CMotorMoveBase::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!m_statusHold.Enter(m_switchStatus, Target_Fallowmere()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 1;
    return true;
}

void CMotorMoveBase::Finally()
{
    KLOG_SCOPE();
    m_statusHold.Leave();
    CustomThreadBase::Finally();
}

bool CMotorMoveBase::OneLoop()
{
    KLOG_SCOPE();
    bool ok = false;
    if (!Board_Answering())
    {
        KLOG(Error) << "m_processState = " << m_processState;
        // A virtual call: a derived Stop that sends a move stop is run on this path too.
        Stop();
        return false;
    }
    ok = Step();
    if (!ok)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    return true;
}

bool CMotorMoveBase::Step()
{
    switch (m_processState)
    {
    case 1: return Initialize();
    case 2: return PrepareParam();
    case 3: return WaitMotorIdle_BeforeMove();
    case 4: return ConfirmMotorIdle_BeforeMove();
    case 5: return Process();
    case 6: return WaitMotorIdle_AfterMove();
    case 7: return ConfirmMotorIdle_AfterMove();
    case 8: return Last_Procedure();
    // An unknown state, including the initial 0 before Prepare, fails the pass.
    default: return false;
    }
}

bool CMotorMoveBase::Initialize()
{
    m_processState = 2;
    return true;
}

bool CMotorMoveBase::PrepareParam()
{
    KLOG_SCOPE();
    if (Run_PrepareParam())
    {
        m_processState = 3;
        return true;
    }
    KLOG(Error) << "failure";
    // The state stays 2, so a failed write is repeated after each pause until it succeeds or the
    // run is ended.
    WaitStop(100);
    return true;
}

bool CMotorMoveBase::Run_PrepareParam()
{
    return true;
}

bool CMotorMoveBase::AnyMotorBusy() const
{
    for (const EMotorId motor : *m_motorList)
    {
        if (AutoReportValue_Help::IsMotorBusy(motor))
            return true;
    }
    // Also the answer for an empty list, which therefore counts as idle.
    return false;
}

bool CMotorMoveBase::MotorIdle_Wait(int32_t next)
{
    if (!AnyMotorBusy())
        m_processState = next;
    // The pause also follows an idle reading, which sets the confirming reading about 100 ms apart
    // from it.
    WaitStop(100);
    return true;
}

bool CMotorMoveBase::MotorIdle_ConfirmBefore(int32_t back, int32_t next)
{
    if (AnyMotorBusy())
    {
        KLOG(Error) << "failure";
        // For example, the standard steps pass back 3 and next 5: a busy axis returns to the wait
        // in state 3, an idle one goes on to the move.
        m_processState = back;
    }
    else
    {
        m_processState = next;
    }
    return true;
}

bool CMotorMoveBase::MotorIdle_ConfirmAfter(int32_t back, int32_t next)
{
    if (AnyMotorBusy())
    {
        KLOG(Info) << "Still busy.";
        m_processState = back;
    }
    else
    {
        m_processState = next;
    }
    return true;
}

bool CMotorMoveBase::WaitMotorIdle_BeforeMove()
{
    return MotorIdle_Wait(4);
}

bool CMotorMoveBase::ConfirmMotorIdle_BeforeMove()
{
    KLOG_SCOPE();
    return MotorIdle_ConfirmBefore(3, 5);
}

bool CMotorMoveBase::Process()
{
    // Sends nothing by itself; without an override the run passes straight to the second idle
    // wait.
    m_processState = 6;
    return true;
}

bool CMotorMoveBase::WaitMotorIdle_AfterMove()
{
    return MotorIdle_Wait(7);
}

bool CMotorMoveBase::ConfirmMotorIdle_AfterMove()
{
    KLOG_SCOPE();
    return MotorIdle_ConfirmAfter(6, 8);
}

bool CMotorMoveBase::Last_Procedure()
{
    // Virtual as well, so a normal end also sends whatever the derived Stop sends; a class that
    // wants no stop command there overrides this step.
    Stop();
    return true;
}

EFallowmere CMotorMoveBase::Target_Fallowmere()
{
    return EFallowmere::Moving;
}
