/*
 * Fills the board band through the base class's slot interleaving instead of the line threads, and
 * ends its thread on destruction.
 */
#include "Unit2Board_Lo2_Job.h"

#include "CCustomBoostLog.h"

Unit2Board_Lo2_Job::Unit2Board_Lo2_Job(EDotSizeMode dotSizeMode) : UnitData2BoardData_Job(dotSizeMode) {}

Unit2Board_Lo2_Job::~Unit2Board_Lo2_Job()
{
    Thread_End();
}

bool Unit2Board_Lo2_Job::GenerateBandData()
{
    if (GenerateBandData_Lo2())
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}
