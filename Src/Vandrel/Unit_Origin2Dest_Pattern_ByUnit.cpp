#include "Unit_Origin2Dest_Pattern_ByUnit.h"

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

Unit_Origin2Dest_Pattern_ByUnit::Unit_Origin2Dest_Pattern_ByUnit() = default;
Unit_Origin2Dest_Pattern_ByUnit::~Unit_Origin2Dest_Pattern_ByUnit() = default;
bool Unit_Origin2Dest_Pattern_ByUnit::Rotate_Front2Back(const CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Pattern_ByUnit::Rotate_Back2Front(const CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Pattern_ByUnit::AllocateBuffer(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Pattern_ByUnit::CopyOneBand(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Pattern_ByUnit::CopyOneBand_Left2Right(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Pattern_ByUnit::CopyOneBand_Right2Left(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Pattern_ByUnit::AddInkStripe_Left(CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Pattern_ByUnit::AddInkStripe_Right(CBandData&) { return Stub_Failure(); }
int Unit_Origin2Dest_Pattern_ByUnit::LinesPerPixel() const { return 1; }
