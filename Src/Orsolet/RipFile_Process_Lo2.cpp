/*
 * Routes three band steps of the print process to fixed kernel functions, logging a failure and
 * passing it on as false.
 */
#include "RipFile_Process_Lo2.h"

#include "CCustomBoostLog.h"

RipFile_Process_Lo2::RipFile_Process_Lo2() = default;

RipFile_Process_Lo2::~RipFile_Process_Lo2()
{
    // The thread must end here: once this destructor is done, a virtual call would no longer reach
    // the overrides below.
    Thread_End();
}

bool RipFile_Process_Lo2::PrepareBand_PrintData(BandInfo_Base& band)
{
    KLOG_SCOPE();
    if (!Print_Process_Base::PrepareBand_PrintData_Lo2(band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool RipFile_Process_Lo2::PrepareBand_PrintData_JumpWhite_X(BandInfo_Base& band)
{
    KLOG_SCOPE();
    if (!Print_Process_Base::PrepareBand_PrintData_JumpWhite_X_Lo2(band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool RipFile_Process_Lo2::AdjustCurBand_ByNextBandStartPos(BandInfo_Base& current, const BandInfo_Base& next)
{
    KLOG_SCOPE();
    // Unlike the two steps above, this one uses a kernel function without the Lo2 suffix.
    if (!Print_Process_Base::AdjustCurBand_xMoveDistance_ByNextBandStartPos(current, next))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
