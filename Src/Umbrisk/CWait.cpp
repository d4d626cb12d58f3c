#include "CWait.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

CWait::~CWait()
{
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CWait::Create(bool, unsigned int, EFallowmere)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CWait::Prepare()
{
    return false;
}

bool CWait::OneLoop()
{
    return false;
}

void CWait::Finally()
{
    CustomThreadBase::Finally();
}
