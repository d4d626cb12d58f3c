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
    Wait_Exit(CTiberonClock::Infinite);
}

bool CMotorMoveBase::Create(const std::vector<EMotorId>& motors, bool switchStatus)
{
    KLOG_SCOPE();
    *m_motorList = motors;
    m_switchStatus = switchStatus;
    if (!Start("CMotorMoveBase"))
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
        Stop();
        return false;
    }
    switch (m_processState)
    {
    case 1: ok = Initialize(); break;
    case 2: ok = PrepareParam(); break;
    case 3: ok = WaitMotorIdle_BeforeMove(); break;
    case 4: ok = ConfirmMotorIdle_BeforeMove(); break;
    case 5: ok = Process(); break;
    case 6: ok = WaitMotorIdle_AfterMove(); break;
    case 7: ok = ConfirmMotorIdle_AfterMove(); break;
    case 8: ok = Last_Procedure(); break;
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
    return false;
}

bool CMotorMoveBase::WaitMotorIdle_BeforeMove()
{
    if (!AnyMotorBusy())
        m_processState = 4;
    WaitStop(100);
    return true;
}

bool CMotorMoveBase::ConfirmMotorIdle_BeforeMove()
{
    KLOG_SCOPE();
    if (AnyMotorBusy())
    {
        KLOG(Error) << "failure";
        m_processState = 3;
    }
    else
    {
        m_processState = 5;
    }
    return true;
}

bool CMotorMoveBase::Process()
{
    m_processState = 6;
    return true;
}

bool CMotorMoveBase::WaitMotorIdle_AfterMove()
{
    if (!AnyMotorBusy())
        m_processState = 7;
    WaitStop(100);
    return true;
}

bool CMotorMoveBase::ConfirmMotorIdle_AfterMove()
{
    KLOG_SCOPE();
    if (AnyMotorBusy())
    {
        KLOG(Info) << "Still busy.";
        m_processState = 6;
    }
    else
    {
        m_processState = 8;
    }
    return true;
}

bool CMotorMoveBase::Last_Procedure()
{
    Stop();
    return true;
}

EFallowmere CMotorMoveBase::Target_Fallowmere()
{
    return EFallowmere::Moving;
}
