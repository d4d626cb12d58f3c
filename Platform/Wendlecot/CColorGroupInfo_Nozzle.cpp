// The colour group's nozzle counts that depend on the cart and on the abandoned-nozzle settings, and
// the store's helpers over colour groups and resolutions.
#include <cmath>
#include <cstdint>
#include <limits>

#include "CCustomBoostLog.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"

int CColorGroupInfo::AbandonNozzleCountOfColor_Front(int colorIndex) const
{
    int nozzles = 0;
    if (!GC_Helper::AbandonNozzles_Head_Get_job(*this, colorIndex, 0, nozzles))
        return 0;
    return nozzles;
}

int CColorGroupInfo::AbandonNozzleCountOfColor_Back(int colorIndex) const
{
    const int heads = HeadCountOfColor(colorIndex);
    int nozzles = 0;
    if (heads < 1 || !GC_Helper::AbandonNozzles_Tail_Get_job(*this, colorIndex, heads - 1, nozzles))
        return 0;
    return nozzles;
}

int CColorGroupInfo::AbandonNozzleCountOfColor(int colorIndex) const
{
    return AbandonNozzleCountOfColor_Front(colorIndex) + AbandonNozzleCountOfColor_Back(colorIndex);
}

int CColorGroupInfo::AbandonNozzleCountOfHead(int colorIndex, int headIndex) const
{
    int head = 0;
    int tail = 0;
    if (!GC_Helper::AbandonNozzles_Head_Get_job(*this, colorIndex, headIndex, head) ||
        !GC_Helper::AbandonNozzles_Tail_Get_job(*this, colorIndex, headIndex, tail))
        return 0;
    return head + tail;
}

int CColorGroupInfo::UsedNozzleLenOfColor(int colorIndex) const
{
    const int64_t nozzles = int64_t(GC_Helper::CartUnit().CartHeadBaseInfo().nozzleCount) * UnitCountOfColor(colorIndex) -
                            AbandonNozzleCountOfColor(colorIndex);
    const CFraction& fraction = usedNozzleCount_fraction();
    const double length = std::floor(static_cast<double>(nozzles) * fraction.Numerator() / fraction.Denominator());
    if (length < std::numeric_limits<int>::min() || length > std::numeric_limits<int>::max())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: used nozzle length " << length << " of colour " << colorIndex;
        return 0;
    }
    return static_cast<int>(length);
}

bool GC_Helper::ColorGroup_Contain_Color(const CColorGroupInfo& group, EColorCode code)
{
    for (const auto& item : group.ItemInfo_list())
    {
        SCartUnit unit;
        if (CartUnit().ItemInfo_by_UnitId(item.unitId, unit) && unit.colorCode == code)
            return true;
    }
    return false;
}

