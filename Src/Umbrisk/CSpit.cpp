#include "CSpit.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

CSpit::~CSpit()
{
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CSpit::Create(const PWCParam_Spit&, bool)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSpit::Prepare()
{
    return false;
}

bool CSpit::OneLoop()
{
    return false;
}

void CSpit::Finally()
{
    CustomThreadBase::Finally();
}
