/*
 * Answers questions about the mounted heads from one flat list of units, and stores that list with
 * the group and head distances as XML. Groups and heads have no objects of their own: each query
 * scans the units and derives counts, ids and names from their indexes. The distances lie in two
 * maps beside the list, and their getters and setters first ask the list whether the group
 * qualifies. Root_Write and Root_Read mirror each other, with zero-based map keys in memory and
 * one-based "Group<n>" names in the file. The GC_Helper functions forward to the shared instance,
 * and their setters save at once.
 */
#include "CSerialize_ActualHeadLayout.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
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

// Gaps count too: units in groups 0 and 2 alone give 3, so an index below this count does not
// prove that the group has units.
int CSerialize_ActualHeadLayout::GroupCount() const
{
    int count = 0;
    for (const SActualHeadUnit& unit : m_units)
        count = std::max(count, unit.groupIndex + 1);
    return count;
}

// Gaps do not count here: units on heads 0 and 2 give 2, although head index 2 is not below that
// count. HeadParam_list relies on this to notice a missing head.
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
    // Head indexes start again in each group, so the key needs both numbers: head 0 of group 0 and
    // head 0 of group 1 are two heads.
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
    // Only the unit index is compared, and the stable sort leaves units with equal index in list
    // order. Units (1, id 7), (0, id 9), (1, id 3) give the ids 9, 7, 3.
    std::stable_sort(units.begin(), units.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    ids.clear();
    for (const auto& unit : units)
        ids.push_back(unit.second);
    return !ids.empty();
}

// Two units at the same unit index count once here, while GroupIndex_HeadIndex_2_UnitId returns
// both ids, so the two sizes can differ.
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
    // The heads are gathered aside and handed over only when the list is complete, so a failure
    // midway leaves the caller's list empty.
    std::vector<SHeadParam> heads;
    for (int group = 0; group < GroupCount(); ++group)
        for (int head = 0; head < HeadCount(group); ++head)
        {
            SActualHeadUnit first;
            SHeadParam param{group, head, {}, {}};
            // Heads 0 and 2 in a group give a count of 2, so the loop asks for head 1 and fails
            // here. A group index without units has a count of 0 and is passed over without
            // failure.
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

bool GC_Helper::ActualHeadLayout_GroupSpace_mm_Get(int k, double& mm)
{
    return ActualHeadLayout().GroupSpace_mm_Get(k, mm);
}

bool GC_Helper::ActualHeadLayout_GroupSpace_mm_Set(int k, double mm)
{
    return ActualHeadLayout().GroupSpace_mm_Set(k, mm, true);
}

// Needs only the unit at place 0 of this one head, so it can name a head even when HeadParam_list
// refuses the layout for a gap elsewhere.
bool GC_Helper::AcutalHeadLayout_HeadName(int g, int h, std::wstring& name)
{
    SActualHeadUnit unit;
    if (!ActualHeadLayout().ItemInfo(g, h, 0, unit))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no head " << h << " in group " << g;
        return false;
    }
    name = unit.label;
    return true;
}

bool GC_Helper::ActualHeadLayout_HeadSpace_mm_Get(int g, double& mm)
{
    return ActualHeadLayout().HeadSpace_mm_Get(g, mm);
}

bool GC_Helper::ActualHeadLayout_HeadSpace_mm_Set(int g, double mm)
{
    return ActualHeadLayout().HeadSpace_mm_Set(g, mm, true);
}

bool CSerialize_ActualHeadLayout::HeadSpace_mm_Get(int g, double& mm) const
{
    if (HeadCount(g) < 2)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: group " << g << " has no head spacing";
        return false;
    }
    const auto found = m_headSpace_mm.find(g);
    mm = found == m_headSpace_mm.end() ? 0.0 : found->second;
    return true;
}

bool CSerialize_ActualHeadLayout::HeadSpace_mm_Set(int g, double mm, bool save)
{
    KLOG_SCOPE();
    // One head alone has no neighbour to measure to. A value that is not finite must stay out
    // because the reader refuses it, and a file saved with it could not be loaded again.
    if (HeadCount(g) < 2 || !std::isfinite(mm))
    {
        KLOG(Error) << "failure: head spacing of group " << g << " set to " << mm;
        return false;
    }
    std::map<int32_t, double> copy = m_headSpace_mm;
    copy[g] = mm;
    return Record_Set(m_headSpace_mm, copy, save);
}

bool CSerialize_ActualHeadLayout::GroupSpace_Exists(int k) const
{
    // A group the layout lists no unit of has no place to measure.
    return k >= 1 && k < GroupCount() && std::any_of(m_units.begin(), m_units.end(), [k](const SActualHeadUnit& unit) { return unit.groupIndex == k; });
}

bool CSerialize_ActualHeadLayout::GroupSpace_mm_Get(int k, double& mm) const
{
    if (!GroupSpace_Exists(k))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no group distance " << k << " with " << GroupCount() << " groups";
        return false;
    }
    const auto found = m_groupSpace.distance_mm.find(k);
    mm = found == m_groupSpace.distance_mm.end() ? 0.0 : found->second;
    return true;
}

bool CSerialize_ActualHeadLayout::GroupSpace_mm_Set(int k, double mm, bool save)
{
    KLOG_SCOPE();
    if (!GroupSpace_Exists(k) || !std::isfinite(mm))
    {
        KLOG(Error) << "failure: group distance " << k << " of " << GroupCount() << " groups set to " << mm;
        return false;
    }
    // The change goes to Record_Set as a whole new record beside the current one, which stays
    // untouched until then.
    SGroupSpace_mm copy = m_groupSpace;
    copy.distance_mm[k] = mm;
    return Record_Set(m_groupSpace, copy, save);
}

bool CSerialize_ActualHeadLayout::Root_Write(pt::ptree& root) const
{
    // Written even without units, so that reading the file back empties the list; when the element
    // is absent, Root_Read leaves the list as it is.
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
    if (!m_groupSpace.distance_mm.empty())
    {
        pt::ptree& spaces = root.add("GroupSpace_mm", "");
        // Distance index 1 belongs to the second group and is written as "Group2"; the reader
        // subtracts the 1 again.
        for (const auto& [k, mm] : m_groupSpace.distance_mm)
            spaces.put("Group" + std::to_string(k + 1), mm);
    }
    if (!m_headSpace_mm.empty())
    {
        pt::ptree& spaces = root.add("HeadSpace_mm", "");
        for (const auto& [g, mm] : m_headSpace_mm)
            spaces.put("Group" + std::to_string(g + 1), mm);
    }
    return true;
}

bool CSerialize_ActualHeadLayout::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    const auto items = root.get_child_optional("Items");
    if (!items)
        return GroupSpace_Read(root) && HeadSpace_Read(root);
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
        // Places count from 0, and the loops of HeadParam_list start there, so a negative index
        // could never be reached. The unit id is not checked.
        if (unit.groupIndex < 0 || unit.headIndex < 0 || unit.unitIndex < 0)
        {
            KLOG(Error) << "failure: negative place of unit " << unit.unitId;
            return false;
        }
        m_units.push_back(unit);
    }
    return GroupSpace_Read(root) && HeadSpace_Read(root);
}

namespace
{
// Reads the "Group<n>" children of element (n from firstGroup) into mm[n - 1]; other elements are
// not ours. Absent element: nothing to read. An unreadable value names what it is and fails the read.
bool ActualHeadLayout_GroupMm_Read(const pt::ptree& root, const char* element, int firstGroup, const char* what,
                                   std::map<int32_t, double>& mm)
{
    const auto spaces = root.get_child_optional(element);
    if (!spaces)
        return true;
    for (const auto& [name, entry] : *spaces)
    {
        // One to four digits must follow "Group", so atoi stays at or below 9999 and cannot
        // overflow. "Group12" is taken; "Group", "GroupA" and "Group12345" are skipped without an
        // error.
        if (name.rfind("Group", 0) != 0 || name.size() == 5 || name.size() > 9 ||
            name.find_first_not_of("0123456789", 5) != std::string::npos)
            continue;
        const int group = std::atoi(name.c_str() + 5);
        const std::string& text = entry.data();
        double value = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The number must fill the whole text: "1.5" passes, while "1.5mm", " 1.5" and an empty
        // text fail. from_chars also accepts "inf" and "nan", hence the test for finite values.
        // "Group0" fails for both elements, and "Group1" fails for the group distances, which
        // start at 2.
        if (group < firstGroup || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        {
            KLOG(Error) << "failure: unreadable " << what << " " << name;
            return false;
        }
        mm[group - 1] = value;
    }
    return true;
}
} // namespace

bool CSerialize_ActualHeadLayout::HeadSpace_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    // Cleared before reading, so that a file without the element ends with no stored spacings and
    // not with those of an earlier read.
    m_headSpace_mm.clear();
    return ActualHeadLayout_GroupMm_Read(root, "HeadSpace_mm", 1, "head spacing", m_headSpace_mm);
}

bool CSerialize_ActualHeadLayout::GroupSpace_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    m_groupSpace = SGroupSpace_mm();
    return ActualHeadLayout_GroupMm_Read(root, "GroupSpace_mm", 2, "group distance", m_groupSpace.distance_mm);
}
