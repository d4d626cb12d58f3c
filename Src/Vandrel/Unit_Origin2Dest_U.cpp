#include "Unit_Origin2Dest_U.h"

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

Unit_Origin2Dest_U::Unit_Origin2Dest_U() = default;
Unit_Origin2Dest_U::~Unit_Origin2Dest_U() = default;
bool Unit_Origin2Dest_U::OriginUnitData2DestUnitData(const CBandData&, CBandData&, EDotSizeMode, bool) { return Stub_Failure(); }
bool Unit_Origin2Dest_U::complete_origin_band(bool) { return Stub_Failure(); }
bool Unit_Origin2Dest_U::extendWidth_Band() { return Stub_Failure(); }
bool Unit_Origin2Dest_U::CompleteOriginBand_AllocateBuffer(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_U::Init_CurBandParam(bool) { return Stub_Failure(); }
bool Unit_Origin2Dest_U::AddInkStripe(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_U::RotateBand(const CBandData&, CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_U::Lines_BitCopy(const CBandData&, CBandData&, int64_t) { return Stub_Failure(); }
bool Unit_Origin2Dest_U::Stripe_BitCopy(CBandData&, int64_t) const { return Stub_Failure(); }
