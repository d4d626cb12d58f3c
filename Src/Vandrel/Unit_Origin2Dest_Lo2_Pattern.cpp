#include "Unit_Origin2Dest_Lo2_Pattern.h"

#include "CCustomBoostLog.h"
#include "URotate_Software.h"

Unit_Origin2Dest_Lo2_Pattern::Unit_Origin2Dest_Lo2_Pattern() = default;
Unit_Origin2Dest_Lo2_Pattern::~Unit_Origin2Dest_Lo2_Pattern() = default;

bool Unit_Origin2Dest_Lo2_Pattern::CompleteOriginBand_2_DstBand(const CBandData& completed, CBandData& destination)
{
    KLOG_SCOPE();
    if (!URotate_Software::OriginUnit_2_AllocateDstUnit(completed, destination))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!RotateBand(completed, destination))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit_Origin2Dest_Lo2_Pattern::RotateBand(const CBandData& completed, CBandData& destination)
{
    // The same choice by scan direction as the family's.
    return Unit_Origin2Dest_U::RotateBand(completed, destination);
}

bool Unit_Origin2Dest_Lo2_Pattern::RotateBand_Left2Right(const CBandData& completed, CBandData& destination)
{
    KLOG_SCOPE();
    const bool rotated = completed.UnitDir() == EUnitDirection::Backward
                             ? URotate_Software::Rotate_RowIndexStart2End_ColIndexStart2End(completed, destination)
                             : URotate_Software::Rotate_RowIndexEnd2Start_ColIndexStart2End(completed, destination);
    if (!rotated)
        KLOG(Error) << "failure";
    return rotated;
}

bool Unit_Origin2Dest_Lo2_Pattern::RotateBand_Right2Left(const CBandData& completed, CBandData& destination)
{
    KLOG_SCOPE();
    const bool rotated = completed.UnitDir() == EUnitDirection::Backward
                             ? URotate_Software::Rotate_RowIndexStart2End_ColIndexEnd2Start(completed, destination)
                             : URotate_Software::Rotate_RowIndexEnd2Start_ColIndexEnd2Start(completed, destination);
    if (!rotated)
        KLOG(Error) << "failure";
    return rotated;
}
