#include "Unit_Origin2Dest_Lo1_Job.h"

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

Unit_Origin2Dest_Lo1_Job::Unit_Origin2Dest_Lo1_Job() = default;
Unit_Origin2Dest_Lo1_Job::~Unit_Origin2Dest_Lo1_Job() = default;
bool Unit_Origin2Dest_Lo1_Job::CompleteOriginBand_2_DstBand(const CBandData&, CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Lo1_Job::RotateBand_Left2Right(const CBandData&, CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Lo1_Job::RotateBand_Right2Left(const CBandData&, CBandData&) { return Stub_Failure(); }
