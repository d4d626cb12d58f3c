#include "CSpit_Simple.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "PS_Helper.h"

CSpit_Simple::~CSpit_Simple()
{
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CSpit_Simple::Create(const CPWCParam_Spit_Simple& param, bool switchStatus)
{
    KLOG_SCOPE();
    m_switchStatus = switchStatus;
    m_param = param;
    if (!Start("CSpit_Simple"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSpit_Simple::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!m_statusHold.Enter_From(m_switchStatus, EFallowmere::Ready, EFallowmere::Clean))
        return false;
    m_processState = 1;
    return true;
}

bool CSpit_Simple::OneLoop()
{
    KLOG_SCOPE();
    bool ok = false;
    switch (m_processState)
    {
    case 1:
        m_processState = 2;
        ok = true;
        break;
    case 2: ok = Process(); break;
    case 3:
        Stop();
        ok = true;
        break;
    default: break;
    }
    if (!ok)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
    }
    return ok;
}

bool CSpit_Simple::Process()
{
    KLOG_SCOPE();
    if (!DCC_Helper::Spit_Head_Select_Set(m_param.Spit_Unit_Name_list()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!DCC_Helper::SpitParam_Set(m_param.pwcParam_SpitParam(), 0))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 3;
    return true;
}

void CSpit_Simple::Finally()
{
    KLOG_SCOPE();
    // Only a status this step switched is given back: a refused Prepare leaves the status alone.
    m_statusHold.Leave();
    CustomThreadBase::Finally();
}
