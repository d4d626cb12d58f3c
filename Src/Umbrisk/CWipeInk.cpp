#include "CWipeInk.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

CWipeInk::~CWipeInk()
{
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CWipeInk::Create(bool, const CPWCParam_WipeInk&)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CWipeInk::Prepare()
{
    return false;
}

bool CWipeInk::OneLoop()
{
    return false;
}

void CWipeInk::Finally()
{
    CustomThreadBase::Finally();
}
