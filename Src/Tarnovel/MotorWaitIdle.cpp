/*
 * Waits on its own thread until no motor of a given list is busy, then ends itself. An idle
 * reading in state 3 has to be confirmed in state 4, or the wait begins again. Create only stores
 * the list and starts nothing; it has to be called before the thread runs, since the loop reads
 * the list without a lock.
 */
#include "MotorWaitIdle.h"

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

MotorWaitIdle::MotorWaitIdle() : m_motorList(std::make_unique<std::vector<EMotorId>>()) {}

MotorWaitIdle::~MotorWaitIdle()
{
    // The loop reads the list: it ends and is joined before the list goes.
    Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool MotorWaitIdle::Create(const std::vector<EMotorId>& motors)
{
    *m_motorList = motors;
    return true;
}

bool MotorWaitIdle::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 1;
    return true;
}

bool MotorWaitIdle::OneLoop()
{
    KLOG_SCOPE();
    bool ok = false;
    if (!Board_Answering())
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    switch (m_processState)
    {
    case 1: ok = Initialize(); break;
    case 2: ok = PrepareParam(); break;
    case 3: ok = WaitMotorIdle(); break;
    case 4: ok = ConfirmMotorIdle(); break;
    case 5: ok = Last_Procedure(); break;
    default: ok = false; break;
    }
    if (!ok)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    return true;
}

bool MotorWaitIdle::Initialize()
{
    m_processState = 2;
    return true;
}

bool MotorWaitIdle::PrepareParam()
{
    m_processState = 3;
    return true;
}

bool MotorWaitIdle::WaitMotorIdle()
{
    if (!IsMotorBusy())
        m_processState = 4;
    // The pause comes after an idle reading too, which sets the confirming look apart from the
    // first.
    WaitStop(100);
    return true;
}

bool MotorWaitIdle::ConfirmMotorIdle()
{
    KLOG_SCOPE();
    if (IsMotorBusy())
    {
        // Logged as an error, yet the run goes on: it returns to waiting, without a bound.
        KLOG(Error) << "failure";
        m_processState = 3;
        return true;
    }
    m_processState = 5;
    return true;
}

bool MotorWaitIdle::Last_Procedure()
{
    Stop();
    return true;
}

bool MotorWaitIdle::IsMotorBusy() const
{
    // An empty list counts as idle, so such a run passes straight through to its end.
    for (const EMotorId motor : *m_motorList)
        if (AutoReportValue_Help::IsMotorBusy(motor))
            return true;
    return false;
}
