#include "Unit_Origin2Dest_Pattern_ByPixel.h"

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

Unit_Origin2Dest_Pattern_ByPixel::Unit_Origin2Dest_Pattern_ByPixel() = default;
Unit_Origin2Dest_Pattern_ByPixel::~Unit_Origin2Dest_Pattern_ByPixel() = default;
bool Unit_Origin2Dest_Pattern_ByPixel::Rotate_Front2Back(const CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Pattern_ByPixel::Rotate_Back2Front(const CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Pattern_ByPixel::AllocateBuffer(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Pattern_ByPixel::CopyOneBand(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Pattern_ByPixel::CopyOneBand_Left2Right(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Pattern_ByPixel::CopyOneBand_Right2Left(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Pattern_ByPixel::AddInkStripe_Left(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Pattern_ByPixel::AddInkStripe_Right(CBandData&) { return Stub_Failure(); }
