#include "Serialize_HeadLayout.h"

#include <algorithm>
#include <cmath>
#include <set>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "EColorCode.h"
#include "EnumHelper.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

Serialize_HeadLayout& GC_Helper::HeadLayout()
{
    return GC_Settings_Instance<Serialize_HeadLayout>();
}

bool GC_Helper::HeadLayoutInfo_ColorName_Get(int lineIndex, int headIndex, std::wstring& name)
{
    KLOG_SCOPE();
    SHeadLayoutInfo info;
    SCartUnit unit;
    if (!HeadLayout().ItemInfo_Get(lineIndex, headIndex, 0, info) || !CartUnit().ItemInfo_by_UnitId(info.unitId, unit))
    {
        KLOG(Error) << "failure: no unit at line " << lineIndex << ", head " << headIndex;
        return false;
    }
    name = EnumHelper::Enum2WString_Eng(unit.colorCode);
    return true;
}

bool GC_Helper::HeadLayout_VPos_Update(int lineIndex, int headIndex, double v, bool save)
{
    KLOG_SCOPE();
    CSerialize_CaliInfo_Vertical& vertical = CaliInfo_Vertical();
    const std::vector<SCaliVertical_UnitOffset> before = vertical.UnitOffset_list();
    std::vector<SCaliVertical_UnitOffset> after = before;
    bool found = false;
    for (const SHeadLayoutInfo& unit : HeadLayout().ItemInfo_list())
    {
        if (unit.lineIndex != lineIndex || unit.headIndex != headIndex)
            continue;
        found = true;
        const double moved = vertical.YOffset_Positive_mm_Get(unit.unitId) + v;
        if (!std::isfinite(moved))
        {
            KLOG(Error) << "failure: Y offset " << moved << " of unit " << unit.unitId;
            return false;
        }
        auto entry = std::find_if(after.begin(), after.end(), [&unit](const SCaliVertical_UnitOffset& e) { return e.unitId == unit.unitId; });
        if (entry == after.end())
            after.push_back({unit.unitId, moved});
        else
            entry->yOffset_mm = moved;
    }
    if (!found)
    {
        KLOG(Error) << "failure: no head " << headIndex << " in line " << lineIndex;
        return false;
    }
    if (!vertical.UnitOffset_list_Set(after, false) || (save && !vertical.Serialize()))
    {
        // All or nothing: a refused write leaves the offsets as they were.
        vertical.UnitOffset_list_Set(before, false);
        KLOG(Error) << "failure: store the offsets of line " << lineIndex << ", head " << headIndex;
        return false;
    }
    return true;
}

int Serialize_HeadLayout::LineCount_Get() const
{
    int count = 0;
    for (const SHeadLayoutInfo& unit : m_units)
        count = std::max(count, unit.lineIndex + 1);
    return count;
}

int Serialize_HeadLayout::HeadCount_Get(int lineIndex) const
{
    std::set<int32_t> heads;
    for (const SHeadLayoutInfo& unit : m_units)
        if (unit.lineIndex == lineIndex)
            heads.insert(unit.headIndex);
    return static_cast<int>(heads.size());
}

bool Serialize_HeadLayout::ItemInfo_Get(int lineIndex, int headIndex, int unitIndex, SHeadLayoutInfo& out) const
{
    for (const SHeadLayoutInfo& unit : m_units)
        if (unit.lineIndex == lineIndex && unit.headIndex == headIndex && unit.unitIndex == unitIndex)
        {
            out = unit;
            return true;
        }
    return false;
}

bool Serialize_HeadLayout::Root_Write(pt::ptree& root) const
{
    pt::ptree& items = root.add("Items", "");
    for (const SHeadLayoutInfo& unit : m_units)
    {
        pt::ptree& entry = items.add("SHeadLayoutInfo", "");
        entry.put("lineIndex", unit.lineIndex);
        entry.put("headIndex", unit.headIndex);
        entry.put("unitIndex", unit.unitIndex);
        entry.put("unitId", unit.unitId);
    }
    return true;
}

bool Serialize_HeadLayout::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    const auto items = root.get_child_optional("Items");
    if (!items)
        return true;
    m_units.clear();
    for (const auto& [name, entry] : *items)
    {
        if (name != "SHeadLayoutInfo")
            continue;
        SHeadLayoutInfo unit;
        unit.lineIndex = BoostXmlValue::Get<int32_t>(entry, "lineIndex");
        unit.headIndex = BoostXmlValue::Get<int32_t>(entry, "headIndex");
        unit.unitIndex = BoostXmlValue::Get<int32_t>(entry, "unitIndex");
        unit.unitId = BoostXmlValue::Get<int32_t>(entry, "unitId");
        if (unit.lineIndex < 0 || unit.headIndex < 0 || unit.unitIndex < 0)
        {
            KLOG(Error) << "failure: negative place of unit " << unit.unitId;
            return false;
        }
        m_units.push_back(unit);
    }
    return true;
}
