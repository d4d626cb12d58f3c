#include "CSpit_Simple.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

CSpit_Simple::~CSpit_Simple()
{
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CSpit_Simple::Create(const CPWCParam_Spit_Simple&, bool)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSpit_Simple::Prepare()
{
    return false;
}

bool CSpit_Simple::OneLoop()
{
    return false;
}

void CSpit_Simple::Finally()
{
    CustomThreadBase::Finally();
}
