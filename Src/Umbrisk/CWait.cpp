#include "CWait.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "StaticHelper.h"

CWait::~CWait()
{
    // Ends the loop and joins before the members go.
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CWait::Create(bool, unsigned int duration_ms, EFallowmere)
{
    KLOG_SCOPE();
    // Beyond int the duration would turn negative and end the wait at once: keep the longest wait.
    m_param.duration_ms(duration_ms > static_cast<unsigned int>(INT32_MAX) ? INT32_MAX : static_cast<int>(duration_ms));
    if (!Start("CWait"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CWait::Prepare()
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

bool CWait::OneLoop()
{
    KLOG_SCOPE();
    if (!DCC_Helper::ExistBoardPacket(2000))
    {
        KLOG(Error) << "Network disconnect";
        return false;
    }
    switch (m_processState)
    {
    case 1: m_processState = 2; return true;
    case 2: m_processState = 3; return true;
    case 3:
        m_timer.start();
        m_processState = 4;
        return true;
    case 4:
        if (StaticHelper::cpu_timer_elapsed_ms(m_timer) < m_param.duration_ms())
            WaitStop(100);
        else
            m_processState = 5;
        return true;
    case 5:
        CustomSuccess_Set(true);
        Stop();
        return true;
    default: break;
    }
    KLOG(Error) << "m_processState = " << m_processState;
    Stop();
    return false;
}

void CWait::Finally()
{
    KLOG_SCOPE();
    CustomThreadBase::Finally();
}
