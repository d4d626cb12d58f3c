#include "COriginUnitData2DestUnitData.h"

#include "CBandData.h"
#include "CCustomBoostLog.h"
#include "CSerialize_DPOption.h"
#include "GC_Helper.h"
#include "Unit_Origin2Dest_Lo1_Job.h"
#include "Unit_Origin2Dest_Lo1_Pattern.h"
#include "Unit_Origin2Dest_Lo2_Pattern.h"
#include "Unit_Origin2Dest_Pattern_ByPixel.h"
#include "Unit_Origin2Dest_Pattern_ByUnit.h"

bool COriginUnitData2DestUnitData::OriginUnitData2DestUnitData(const CBandData& origin, CBandData& destination,
                                                               EDotSizeMode dotSizeMode, bool isPattern)
{
    KLOG_SCOPE();
    const std::unique_ptr<Unit_Origin2Dest_Base> transform = Create(isPattern);
    if (!transform)
    {
        KLOG(Error) << "failure: no transform";
        return false;
    }
    if (!transform->OriginUnitData2DestUnitData(origin, destination, dotSizeMode, true))
    {
        KLOG(Error) << "failure: unitId = " << origin.UnitId();
        return false;
    }
    return true;
}

std::unique_ptr<Unit_Origin2Dest_Base> COriginUnitData2DestUnitData::Create(bool isPattern)
{
    KLOG_SCOPE();
    const SDPOption_Common& words = GC_Helper::DPOption().Common();
    const int kind = words.DataProcedureKind();
    if (kind == 11 || kind == 13 || kind == 14)
    {
        if (isPattern)
            return std::make_unique<Unit_Origin2Dest_Lo1_Pattern>();
        return std::make_unique<Unit_Origin2Dest_Lo1_Job>();
    }
    if (kind == 12)
        return std::make_unique<Unit_Origin2Dest_Lo2_Pattern>();
    const int layout = words.Words[SDPOption_Common::Word_XPassVariant];
    if (layout == 1)
        return std::make_unique<Unit_Origin2Dest_Pattern_ByUnit>();
    if (layout == 2)
        return std::make_unique<Unit_Origin2Dest_Pattern_ByPixel>();
    KLOG(Error) << "failure: data procedure kind " << kind << " with data layout " << layout;
    return nullptr;
}
