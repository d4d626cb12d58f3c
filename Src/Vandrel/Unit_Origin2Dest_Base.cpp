#include "Unit_Origin2Dest_Base.h"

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

Unit_Origin2Dest_Base::Unit_Origin2Dest_Base() = default;
Unit_Origin2Dest_Base::~Unit_Origin2Dest_Base() = default;
bool Unit_Origin2Dest_Base::Apply_AbandonNozzle(CBandData&) { return true; }
bool Unit_Origin2Dest_Base::UnitDir_Check(const CBandData&) { return Stub_Failure(); }
bool Unit_Origin2Dest_Base::Margins_Init(int, EScanDirection_X, bool) { return Stub_Failure(); }
bool Unit_Origin2Dest_Base::Margins_Check(int64_t) const { return Stub_Failure(); }
