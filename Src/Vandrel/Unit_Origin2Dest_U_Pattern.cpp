#include "Unit_Origin2Dest_U_Pattern.h"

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

Unit_Origin2Dest_U_Pattern::Unit_Origin2Dest_U_Pattern() = default;
Unit_Origin2Dest_U_Pattern::~Unit_Origin2Dest_U_Pattern() = default;
bool Unit_Origin2Dest_U_Pattern::CompleteOriginBand_CopyData(const CBandData&, CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_U_Pattern::AddInkStripe_Left(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_U_Pattern::AddInkStripe_Right(CBandData&) { return Stub_Failure(); }
