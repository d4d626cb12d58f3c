#include "COriginUnitData2DestUnitData.h"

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

#include "Unit_Origin2Dest_Base.h"

bool COriginUnitData2DestUnitData::OriginUnitData2DestUnitData(const CBandData&, CBandData&, EDotSizeMode, bool) { return Stub_Failure(); }
std::unique_ptr<Unit_Origin2Dest_Base> COriginUnitData2DestUnitData::Create(bool) { return nullptr; }
