#include "Unit_Origin2Dest_Lo2_Pattern.h"

#include "CCustomBoostLog.h"

namespace
{
bool Stub_Failure()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}
} // namespace

Unit_Origin2Dest_Lo2_Pattern::Unit_Origin2Dest_Lo2_Pattern() = default;
Unit_Origin2Dest_Lo2_Pattern::~Unit_Origin2Dest_Lo2_Pattern() = default;
bool Unit_Origin2Dest_Lo2_Pattern::CompleteOriginBand_2_DstBand(const CBandData&, CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Lo2_Pattern::RotateBand_Left2Right(const CBandData&, CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Lo2_Pattern::RotateBand_Right2Left(const CBandData&, CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Lo2_Pattern::RotateBand(const CBandData&, CBandData&) { return Stub_Failure(); }
