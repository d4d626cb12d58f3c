// The colour group's nozzle counts that depend on the cart and on the abandoned-nozzle settings, and
// the store's helpers over colour groups and resolutions.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "CCustomBoostLog.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"

// Only head 0 is asked, since the front of a colour is the head end of its first head. A failed
// lookup counts as no abandoned nozzles.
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
    // With 3 heads, the tail end of head 2 is asked. The head count is tested first, so a colour
    // without heads never asks for head -1.
    if (heads < 1 || !GC_Helper::AbandonNozzles_Tail_Get_job(*this, colorIndex, heads - 1, nozzles))
        return 0;
    return nozzles;
}

// For a colour with a single head both terms come from head 0, one from each of its ends.
int CColorGroupInfo::AbandonNozzleCountOfColor(int colorIndex) const
{
    return AbandonNozzleCountOfColor_Front(colorIndex) + AbandonNozzleCountOfColor_Back(colorIndex);
}

namespace
{
// One abandoned-nozzle field of the group's colour and head in the vertical calibration's records, the
// record made when absent; in memory only.
bool ColorGroupNozzle_Abandon_Set(const CColorGroupInfo& group, int colorIndex, bool front, int count)
{
    KLOG_SCOPE();
    // The colour index is checked before its heads are counted; one out of range counts as having
    // no heads and meets the refusal below.
    const int heads = colorIndex < 0 || colorIndex >= group.ColorCount() ? 0 : group.HeadCountOfColor(colorIndex);
    if (heads < 1 || count < 0)
    {
        KLOG(Error) << "failure: colour " << colorIndex << " of " << group.ColorCount() << " (" << heads
                    << " heads), count " << count;
        return false;
    }
    const int headIndex = front ? 0 : heads - 1;
    CSerialize_CaliInfo_Vertical& vertical = GC_Helper::CaliInfo_Vertical();
    // The edit is made on a copy, so the calibration changes only through HeadOverlap_list_Set,
    // which may refuse the list.
    std::vector<SCaliVertical_HeadOverlap> records = vertical.HeadOverlap_list();
    auto record = std::find_if(records.begin(), records.end(), [&](const SCaliVertical_HeadOverlap& entry) {
        return entry.colorGroupKey == group.Key && entry.colorIndex == colorIndex && entry.headIndex == headIndex;
    });
    if (record == records.end())
    {
        SCaliVertical_HeadOverlap entry;
        entry.colorGroupKey = group.Key;
        entry.colorIndex = colorIndex;
        entry.headIndex = headIndex;
        records.push_back(entry);
        // push_back may move the vector's storage and invalidate the iterator, so it is taken
        // again from the new last entry.
        record = records.end() - 1;
    }
    (front ? record->abandonNozzles_Head : record->abandonNozzles_Tail) = count;
    if (!vertical.HeadOverlap_list_Set(records, false))
    {
        KLOG(Error) << "failure: the head-overlap records refuse the change";
        return false;
    }
    return true;
}
} // namespace

bool CColorGroupInfo::AbandonNozzleCountOfColor_Front_Set(int colorIndex, int count)
{
    return ColorGroupNozzle_Abandon_Set(*this, colorIndex, true, count);
}

bool CColorGroupInfo::AbandonNozzleCountOfColor_Back_Set(int colorIndex, int count)
{
    return ColorGroupNozzle_Abandon_Set(*this, colorIndex, false, count);
}

int CColorGroupInfo::AbandonNozzleCountOfHead(int colorIndex, int headIndex) const
{
    int head = 0;
    int tail = 0;
    // Both lookups must succeed: when one end fails, the result is 0 and not the count of the
    // other end.
    if (!GC_Helper::AbandonNozzles_Head_Get_job(*this, colorIndex, headIndex, head) ||
        !GC_Helper::AbandonNozzles_Tail_Get_job(*this, colorIndex, headIndex, tail))
        return 0;
    return head + tail;
}

// Example: nozzleCount 1000, 2 units, 99 abandoned nozzles and a fraction of 1/2 give 1901 / 2 =
// 950.5, floored to 950. The product is formed in 64 bits so that a large cart cannot overflow
// int.
int CColorGroupInfo::UsedNozzleLenOfColor(int colorIndex) const
{
    const int64_t nozzles = int64_t(GC_Helper::CartUnit().CartHeadBaseInfo().nozzleCount) * UnitCountOfColor(colorIndex) -
                            AbandonNozzleCountOfColor(colorIndex);
    const CFraction& fraction = usedNozzleCount_fraction();
    const double length = std::floor(static_cast<double>(nozzles) * fraction.Numerator() / fraction.Denominator());
    // Converting a double outside the range of int is undefined, so such a length is logged and
    // becomes 0.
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
        // Items whose unit id the cart does not know are passed over; a group without items
        // contains no colour.
        SCartUnit unit;
        if (CartUnit().ItemInfo_by_UnitId(item.unitId, unit) && unit.colorCode == code)
            return true;
    }
    return false;
}

