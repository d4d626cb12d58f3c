#include "Unit_Origin2Dest_Normal.h"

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

Unit_Origin2Dest_Normal::Unit_Origin2Dest_Normal() = default;
Unit_Origin2Dest_Normal::~Unit_Origin2Dest_Normal() = default;
bool Unit_Origin2Dest_Normal::OriginUnitData2DestUnitData(const CBandData&, CBandData&, EDotSizeMode, bool) { return Stub_Failure(); }
bool Unit_Origin2Dest_Normal::Rotate(const CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Normal::RotateBand_2_DestBand(CBandData&, bool) { return Stub_Failure(); }
bool Unit_Origin2Dest_Normal::Init_CurBandParam(bool) { return Stub_Failure(); }
bool Unit_Origin2Dest_Normal::AllocateBuffer(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Normal::CopyOneBand_Left2Right(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Normal::CopyOneBand_Right2Left(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Normal::AddInkStripe(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Normal::AddInkStripe_Left(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Normal::AddInkStripe_Right(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Normal::RotatedLines_Copy(CBandData&, int, bool, bool) const { return Stub_Failure(); }
bool Unit_Origin2Dest_Normal::StripeBand_Copy(CBandData&, int64_t) const { return Stub_Failure(); }
