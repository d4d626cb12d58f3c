#include "Unit_Origin2Dest_U_Job.h"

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

Unit_Origin2Dest_U_Job::Unit_Origin2Dest_U_Job() = default;
Unit_Origin2Dest_U_Job::~Unit_Origin2Dest_U_Job() = default;
bool Unit_Origin2Dest_U_Job::CompleteOriginBand_CopyData(const CBandData&, CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_U_Job::AddInkStripe_Left(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_U_Job::AddInkStripe_Right(CBandData&) { return Stub_Failure(); }
