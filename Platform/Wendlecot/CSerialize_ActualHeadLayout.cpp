#include "CSerialize_ActualHeadLayout.h"

#include <algorithm>
#include <set>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;
using namespace wendlecot_text;

CSerialize_ActualHeadLayout& GC_Helper::ActualHeadLayout()
{
    return GC_Settings_Instance<CSerialize_ActualHeadLayout>();
}

int CSerialize_ActualHeadLayout::GroupCount() const
{
    int count = 0;
    for (const SActualHeadUnit& unit : m_units)
        count = std::max(count, unit.groupIndex + 1);
    return count;
}

int CSerialize_ActualHeadLayout::HeadCount(int groupIndex) const
{
    std::set<int32_t> heads;
    for (const SActualHeadUnit& unit : m_units)
        if (unit.groupIndex == groupIndex)
            heads.insert(unit.headIndex);
    return static_cast<int>(heads.size());
}

int CSerialize_ActualHeadLayout::HeadCount() const
{
    std::set<std::pair<int32_t, int32_t>> heads;
    for (const SActualHeadUnit& unit : m_units)
        heads.insert({unit.groupIndex, unit.headIndex});
    return static_cast<int>(heads.size());
}

bool CSerialize_ActualHeadLayout::GroupIndex_HeadIndex_2_UnitId(int groupIndex, int headIndex, std::vector<int32_t>& ids) const
{
    std::vector<std::pair<int32_t, int32_t>> units; // (unit index, unit id)
    for (const SActualHeadUnit& unit : m_units)
        if (unit.groupIndex == groupIndex && unit.headIndex == headIndex)
            units.emplace_back(unit.unitIndex, unit.unitId);
    std::stable_sort(units.begin(), units.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ids.clear();
    for (const auto& unit : units)
        ids.push_back(unit.second);
    return !ids.empty();
}

int CSerialize_ActualHeadLayout::UnitCount(int groupIndex, int headIndex) const
{
    std::set<int32_t> units;
    for (const SActualHeadUnit& unit : m_units)
        if (unit.groupIndex == groupIndex && unit.headIndex == headIndex)
            units.insert(unit.unitIndex);
    return static_cast<int>(units.size());
}

bool CSerialize_ActualHeadLayout::ItemInfo(int groupIndex, int headIndex, int unitIndex, SActualHeadUnit& out) const
{
    for (const SActualHeadUnit& unit : m_units)
        if (unit.groupIndex == groupIndex && unit.headIndex == headIndex && unit.unitIndex == unitIndex)
        {
            out = unit;
            return true;
        }
    return false;
}

bool CSerialize_ActualHeadLayout::unitId_2_headName(int unitId, std::wstring& name, bool /*flag*/) const
{
    SActualHeadUnit unit;
    if (!ItemInfo_by_UnitId(unitId, unit))
        return false;
    name = unit.label;
    return true;
}

bool CSerialize_ActualHeadLayout::ItemInfo_by_UnitId(int unitId, SActualHeadUnit& out) const
{
    for (const SActualHeadUnit& unit : m_units)
        if (unit.unitId == unitId)
        {
            out = unit;
            return true;
        }
    return false;
}

bool CSerialize_ActualHeadLayout::HeadParam_list(std::vector<SHeadParam>& out, bool flag) const
{
    KLOG_SCOPE();
    (void)flag;
    out.clear();
    std::vector<SHeadParam> heads;
    for (int group = 0; group < GroupCount(); ++group)
        for (int head = 0; head < HeadCount(group); ++head)
        {
            SActualHeadUnit first;
            SHeadParam param{group, head, {}, {}};
            if (!ItemInfo(group, head, 0, first) || !GroupIndex_HeadIndex_2_UnitId(group, head, param.unitIds))
            {
                KLOG(Error) << "failure: no unit at place 0 of head " << head << " of group " << group;
                return false;
            }
            param.headName = first.label;
            heads.push_back(std::move(param));
        }
    out = std::move(heads);
    return true;
}

bool CSerialize_ActualHeadLayout::Root_Write(pt::ptree& root) const
{
    pt::ptree& items = root.add("Items", "");
    for (const SActualHeadUnit& unit : m_units)
    {
        pt::ptree& entry = items.add("SActualHeadUnit", "");
        entry.put("groupIndex", unit.groupIndex);
        entry.put("headIndex", unit.headIndex);
        entry.put("unitIndex", unit.unitIndex);
        entry.put("unitId", unit.unitId);
        entry.put("label", Gbk_Of(unit.label));
    }
    return true;
}

bool CSerialize_ActualHeadLayout::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    const auto items = root.get_child_optional("Items");
    if (!items)
        return true;
    m_units.clear();
    for (const auto& [name, entry] : *items)
    {
        if (name != "SActualHeadUnit")
            continue;
        SActualHeadUnit unit;
        unit.groupIndex = BoostXmlValue::Get<int32_t>(entry, "groupIndex");
        unit.headIndex = BoostXmlValue::Get<int32_t>(entry, "headIndex");
        unit.unitIndex = BoostXmlValue::Get<int32_t>(entry, "unitIndex");
        unit.unitId = BoostXmlValue::Get<int32_t>(entry, "unitId");
        std::string label;
        if (BoostXmlValue::Get_Optional(entry, "label", label))
            unit.label = Wide_Of(label);
        if (unit.groupIndex < 0 || unit.headIndex < 0 || unit.unitIndex < 0)
        {
            KLOG(Error) << "failure: negative place of unit " << unit.unitId;
            return false;
        }
        m_units.push_back(unit);
    }
    return true;
}
