/*
 * Wraps the single Quintara_Global instance in static calls that create it, release it and convert
 * its job timer's nanoseconds to int milliseconds.
 */
#include "JDC_Helper.h"

#include <climits>

#include "CBLogFuncStartEnd.h"
#include "CCustomBoostLog.h"
#include "CTimeCounter.h"
#include "Quintara_Global.h"

bool JDC_Helper::Initialize()
{
    KLOG_SCOPE();
    if (!Quintara_Global::instance_create())
    {
        KLOG(Error) << "failure: Quintara_Global::instance_create";
        return false;
    }
    return true;
}

bool JDC_Helper::UnInitialize()
{
    CBLogFuncStartEnd tracer("JDC_Helper::UnInitialize");
    CTimeCounter timer("JDC_Helper::UnInitialize", "ms", 1000.0);
    Quintara_Global::instance_release();
    return true;
}

int JDC_Helper::PrintUsedTime_ms()
{
    KLOG_SCOPE();
    int64_t elapsed_ns = 0;
    if (!Quintara_Global::JobTimer_Elapsed_ns(elapsed_ns))
    {
        KLOG(Error) << "failure: no job timer";
        // The same value as a job that has just started; only the log tells them apart.
        return 0;
    }
    // Integer division drops the fraction: 1,999,999 ns gives 1 ms.
    const int64_t elapsed_ms = elapsed_ns / 1000000;
    // About 24.8 days without a restart of the timer: the longest time an int holds.
    if (elapsed_ms > INT_MAX)
        return INT_MAX;
    if (elapsed_ms < 0)
        return 0;
    return static_cast<int>(elapsed_ms);
}
