#include "CSerialize_CaliInfo_Vertical.h"

#include <cmath>
#include <limits>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;
using namespace wendlecot_text;

CSerialize_CaliInfo_Vertical& GC_Helper::CaliInfo_Vertical()
{
    return GC_Settings_Instance<CSerialize_CaliInfo_Vertical>();
}

namespace
{
// The stored value of one field of a group's colour and head; 0 when nothing is stored. Negative
// indexes name no head and fail.
bool HeadOverlap_Value(const CColorGroupInfo& group, int colorIndex, int headIndex,
                       int32_t SCaliVertical_HeadOverlap::*field, int& out)
{
    if (colorIndex < 0 || headIndex < 0)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: colorIndex = " << colorIndex << ", headIndex = " << headIndex;
        return false;
    }
    const SCaliVertical_HeadOverlap* entry = GC_Helper::CaliInfo_Vertical().HeadOverlap_Find(group.Key, colorIndex, headIndex);
    out = entry ? entry->*field : 0;
    return true;
}
} // namespace

bool GC_Helper::OverlapNozzles_Tail_Get(const CColorGroupInfo& group, int colorIndex, int headIndex, int& nozzles)
{
    return HeadOverlap_Value(group, colorIndex, headIndex, &SCaliVertical_HeadOverlap::overlapNozzles_Tail, nozzles);
}

bool GC_Helper::AbandonNozzles_Head_Get_job(const CColorGroupInfo& group, int colorIndex, int headIndex, int& nozzles)
{
    return HeadOverlap_Value(group, colorIndex, headIndex, &SCaliVertical_HeadOverlap::abandonNozzles_Head, nozzles);
}

bool GC_Helper::AbandonNozzles_Tail_Get_job(const CColorGroupInfo& group, int colorIndex, int headIndex, int& nozzles)
{
    return HeadOverlap_Value(group, colorIndex, headIndex, &SCaliVertical_HeadOverlap::abandonNozzles_Tail, nozzles);
}

bool GC_Helper::OverlapNozzles_Head_Get(const CColorGroupInfo& group, int colorIndex, int headIndex, int& nozzles)
{
    // One seam, two heads: the head end of head h (from 1) is the tail end of head h - 1.
    if (headIndex >= 1)
        return HeadOverlap_Value(group, colorIndex, headIndex - 1, &SCaliVertical_HeadOverlap::overlapNozzles_Tail, nozzles);
    return HeadOverlap_Value(group, colorIndex, headIndex, &SCaliVertical_HeadOverlap::overlapNozzles_Head, nozzles);
}

bool GC_Helper::OverlapNozzles_Check(const CColorGroupInfo& group)
{
    KLOG_SCOPE();
    for (int colour = 0; colour < group.ColorCount(); ++colour)
    {
        const int heads = group.HeadCountOfColor(colour);
        if (heads < 2)
            continue;
        // Every head keeps nozzles of its own: no seam is negative and together they stay below the
        // nozzles one head of the colour has.
        const int perHead = group.UsedNozzleLenOfColor(colour) / heads;
        for (int head = 0; head + 1 < heads; ++head)
        {
            int seam = 0;
            if (!OverlapNozzles_Tail_Get(group, colour, head, seam))
                return false;
            int next = 0;
            if (head + 2 < heads && !OverlapNozzles_Tail_Get(group, colour, head + 1, next))
                return false;
            if (seam < 0 || next < 0 || seam + next >= perHead)
            {
                KLOG(Error) << "failure: colour " << colour << " head " << head + 1 << " overlaps " << seam << " and "
                            << next << " of " << perHead << " nozzles";
                return false;
            }
        }
    }
    return true;
}

bool GC_Helper::OverlapNozzles_Head_Update(const CColorGroupInfo& group, int colorIndex, int headIndex, double value,
                                           bool relative, bool save)
{
    KLOG_SCOPE();
    if (colorIndex < 0 || headIndex < 0 || !std::isfinite(value))
    {
        KLOG(Error) << "failure: colorIndex = " << colorIndex << ", headIndex = " << headIndex << ", value = " << value;
        return false;
    }
    const int entryHead = headIndex >= 1 ? headIndex - 1 : 0;
    int32_t SCaliVertical_HeadOverlap::*field =
        headIndex >= 1 ? &SCaliVertical_HeadOverlap::overlapNozzles_Tail : &SCaliVertical_HeadOverlap::overlapNozzles_Head;
    CSerialize_CaliInfo_Vertical& vertical = CaliInfo_Vertical();
    const std::vector<SCaliVertical_HeadOverlap> before = vertical.HeadOverlap_list();
    std::vector<SCaliVertical_HeadOverlap> overlaps = before;
    auto found = overlaps.begin();
    while (found != overlaps.end() &&
           !(found->colorGroupKey == group.Key && found->colorIndex == colorIndex && found->headIndex == entryHead))
        ++found;
    const double current = found == overlaps.end() ? 0.0 : (*found).*field;
    // Whole nozzles, halves away from zero (std::round).
    const double result = (relative ? current : 0.0) + std::round(value);
    if (!(result >= 0.0) || result > std::numeric_limits<int32_t>::max())
    {
        KLOG(Error) << "failure: overlap nozzles " << result << " at the head end of head " << headIndex;
        return false;
    }
    if (found == overlaps.end())
    {
        SCaliVertical_HeadOverlap entry;
        entry.colorGroupKey = group.Key;
        entry.colorIndex = colorIndex;
        entry.headIndex = entryHead;
        overlaps.push_back(entry);
        found = overlaps.end() - 1;
    }
    (*found).*field = static_cast<int32_t>(result);
    if (!vertical.HeadOverlap_list_Set(overlaps, false))
        return false;
    if (save && !vertical.Serialize())
    {
        vertical.HeadOverlap_list_Set(before, false);
        KLOG(Error) << "failure: write the head overlaps";
        return false;
    }
    return true;
}

bool GC_Helper::Unit_VerticalPos_Adjust(int unitId, double value, bool flag)
{
    KLOG_SCOPE();
    SCartUnit unit;
    if (!CartUnit().ItemInfo_by_UnitId(unitId, unit))
    {
        KLOG(Error) << "failure: no carriage unit " << unitId;
        return false;
    }
    const int resolution = CartUnit().CartHeadBaseInfo().yResolution;
    if (resolution <= 0)
    {
        KLOG(Error) << "failure: Y resolution " << resolution;
        return false;
    }
    // Dots of the Y resolution to mm exactly as the vertical alignment display page converts them.
    const double mm = CaliInfo_Vertical().YOffset_Positive_mm_Get(unitId) + value / resolution * static_cast<double>(25.4f);
    if (!std::isfinite(mm))
    {
        KLOG(Error) << "failure: unit " << unitId << " moved by " << value << " dots";
        return false;
    }
    KLOG(Info) << "unit " << unitId << " moved by " << value << " dots to " << mm << " mm (flag " << flag << ")";
    return CaliInfo_Vertical().YOffset_Positive_mm_Set(unitId, mm, true);
}

double CSerialize_CaliInfo_Vertical::YOffset_Positive_mm_Get(int unitId) const
{
    for (const SCaliVertical_UnitOffset& entry : m_unitOffsets)
        if (entry.unitId == unitId)
            return entry.yOffset_mm;
    return 0.0;
}

bool CSerialize_CaliInfo_Vertical::Lists_Commit(const std::vector<SCaliVertical_UnitOffset>& offsets,
                                                const std::vector<SCaliVertical_HeadOverlap>& overlaps,
                                                const std::vector<SHeadOverlapInkPercent>& percents, bool save)
{
    const auto oldOffsets = m_unitOffsets;
    const auto oldOverlaps = m_headOverlaps;
    const auto oldPercents = m_inkPercents;
    if (!Record_Set(m_unitOffsets, offsets, false) || !Record_Set(m_headOverlaps, overlaps, false) ||
        !Record_Set(m_inkPercents, percents, false) || (save && !Serialize()))
    {
        m_unitOffsets = oldOffsets;
        m_headOverlaps = oldOverlaps;
        m_inkPercents = oldPercents;
        return false;
    }
    return true;
}

bool CSerialize_CaliInfo_Vertical::YOffset_Positive_mm_Set(int unitId, double mm, bool save)
{
    KLOG_SCOPE();
    if (!std::isfinite(mm))
    {
        KLOG(Error) << "failure: Y offset " << mm << " of unit " << unitId;
        return false;
    }
    std::vector<SCaliVertical_UnitOffset> offsets = m_unitOffsets;
    auto found = offsets.begin();
    while (found != offsets.end() && found->unitId != unitId)
        ++found;
    if (found == offsets.end())
        offsets.push_back({unitId, mm});
    else
        found->yOffset_mm = mm;
    if (!Lists_Commit(offsets, m_headOverlaps, m_inkPercents, save))
    {
        KLOG(Error) << "failure: store the Y offset of unit " << unitId;
        return false;
    }
    return true;
}

bool CSerialize_CaliInfo_Vertical::ClearAll()
{
    KLOG_SCOPE();
    if (!Lists_Commit({}, {}, {}, true))
    {
        KLOG(Error) << "failure: clear the vertical calibration";
        return false;
    }
    return true;
}

bool CSerialize_CaliInfo_Vertical::HeadOverlapInkPercent_Pattern_ItemInfo(int unitId, SHeadOverlapInkPercent& out) const
{
    for (const SHeadOverlapInkPercent& entry : m_inkPercents)
        if (entry.unitId == unitId)
        {
            out = entry;
            return true;
        }
    out = SHeadOverlapInkPercent{unitId};
    return true;
}

const SCaliVertical_HeadOverlap* CSerialize_CaliInfo_Vertical::HeadOverlap_Find(const std::wstring& colorGroupKey,
                                                                               int colorIndex, int headIndex) const
{
    for (const SCaliVertical_HeadOverlap& entry : m_headOverlaps)
        if (entry.colorGroupKey == colorGroupKey && entry.colorIndex == colorIndex && entry.headIndex == headIndex)
            return &entry;
    return nullptr;
}

bool CSerialize_CaliInfo_Vertical::Root_Write(pt::ptree& root) const
{
    pt::ptree node;
    pt::ptree& offsets = node.add("YOffsets", "");
    for (const SCaliVertical_UnitOffset& entry : m_unitOffsets)
    {
        pt::ptree& item = offsets.add("Unit", "");
        item.add("UnitId", entry.unitId);
        item.add("YOffset_mm", entry.yOffset_mm);
    }
    pt::ptree& overlaps = node.add("HeadOverlaps", "");
    for (const SCaliVertical_HeadOverlap& entry : m_headOverlaps)
    {
        pt::ptree& item = overlaps.add("Head", "");
        item.add("ColorGroupKey", Gbk_Of(entry.colorGroupKey));
        item.add("ColorIndex", entry.colorIndex);
        item.add("HeadIndex", entry.headIndex);
        item.add("OverlapNozzles_Tail", entry.overlapNozzles_Tail);
        item.add("AbandonNozzles_Head", entry.abandonNozzles_Head);
        item.add("AbandonNozzles_Tail", entry.abandonNozzles_Tail);
        item.add("OverlapNozzles_Head", entry.overlapNozzles_Head);
    }
    pt::ptree& percents = node.add("HeadOverlapInkPercents", "");
    for (const SHeadOverlapInkPercent& entry : m_inkPercents)
    {
        pt::ptree& item = percents.add("Unit", "");
        item.add("UnitId", entry.unitId);
        item.add("InkPercent_1", entry.inkPercent_1);
        item.add("InkPercent_2", entry.inkPercent_2);
    }
    root.add_child("CaliInfo_Vertical", node);
    return true;
}

bool CSerialize_CaliInfo_Vertical::Root_Read(const pt::ptree& root)
{
    const auto node = root.get_child_optional("CaliInfo_Vertical");
    if (!node)
        return true;
    if (const auto list = node->get_child_optional("YOffsets"))
    {
        std::vector<SCaliVertical_UnitOffset> offsets;
        for (const auto& [name, item] : *list)
            if (name == "Unit")
                offsets.push_back({BoostXmlValue::Get<int32_t>(item, "UnitId"), BoostXmlValue::Get<double>(item, "YOffset_mm")});
        m_unitOffsets = std::move(offsets);
    }
    if (const auto list = node->get_child_optional("HeadOverlaps"))
    {
        std::vector<SCaliVertical_HeadOverlap> overlaps;
        for (const auto& [name, item] : *list)
        {
            if (name != "Head")
                continue;
            SCaliVertical_HeadOverlap entry;
            entry.colorGroupKey = Wide_Of(BoostXmlValue::Get<std::string>(item, "ColorGroupKey"));
            entry.colorIndex = BoostXmlValue::Get<int32_t>(item, "ColorIndex");
            entry.headIndex = BoostXmlValue::Get<int32_t>(item, "HeadIndex");
            BoostXmlValue::Get_Optional(item, "OverlapNozzles_Tail", entry.overlapNozzles_Tail);
            BoostXmlValue::Get_Optional(item, "AbandonNozzles_Head", entry.abandonNozzles_Head);
            BoostXmlValue::Get_Optional(item, "AbandonNozzles_Tail", entry.abandonNozzles_Tail);
            BoostXmlValue::Get_Optional(item, "OverlapNozzles_Head", entry.overlapNozzles_Head);
            overlaps.push_back(std::move(entry));
        }
        m_headOverlaps = std::move(overlaps);
    }
    if (const auto list = node->get_child_optional("HeadOverlapInkPercents"))
    {
        std::vector<SHeadOverlapInkPercent> percents;
        for (const auto& [name, item] : *list)
        {
            if (name != "Unit")
                continue;
            SHeadOverlapInkPercent entry;
            entry.unitId = BoostXmlValue::Get<int32_t>(item, "UnitId");
            BoostXmlValue::Get_Optional(item, "InkPercent_1", entry.inkPercent_1);
            BoostXmlValue::Get_Optional(item, "InkPercent_2", entry.inkPercent_2);
            percents.push_back(entry);
        }
        m_inkPercents = std::move(percents);
    }
    return true;
}

bool CSerialize_CaliInfo_Vertical::HeadOverlapNozzleAbandon_clear(bool save)
{
    KLOG_SCOPE();
    std::vector<SCaliVertical_HeadOverlap> overlaps = m_headOverlaps;
    for (SCaliVertical_HeadOverlap& entry : overlaps)
    {
        entry.abandonNozzles_Head = 0;
        entry.abandonNozzles_Tail = 0;
    }
    if (!Lists_Commit(m_unitOffsets, overlaps, m_inkPercents, save))
    {
        KLOG(Error) << "failure: clear the abandoned nozzles";
        return false;
    }
    return true;
}

namespace
{
// Writes one field of the pattern colour group's colour and head, creating the entry; a refused write
// puts the old entries back.
bool PatternAbandon_Set(int colorIndex, int headIndex, int nozzles, bool save, int32_t SCaliVertical_HeadOverlap::*field)
{
    KLOG_SCOPE();
    CColorGroupInfo group;
    if (colorIndex < 0 || headIndex < 0 || nozzles < 0 || !GC_Helper::Pattern_ColorGroupInfo(group))
    {
        KLOG(Error) << "failure: colorIndex = " << colorIndex << ", headIndex = " << headIndex << ", nozzles = " << nozzles;
        return false;
    }
    CSerialize_CaliInfo_Vertical& vertical = GC_Helper::CaliInfo_Vertical();
    const std::vector<SCaliVertical_HeadOverlap> before = vertical.HeadOverlap_list();
    std::vector<SCaliVertical_HeadOverlap> overlaps = before;
    auto found = overlaps.begin();
    while (found != overlaps.end() && !(found->colorGroupKey == group.Key && found->colorIndex == colorIndex && found->headIndex == headIndex))
        ++found;
    if (found == overlaps.end())
    {
        SCaliVertical_HeadOverlap entry;
        entry.colorGroupKey = group.Key;
        entry.colorIndex = colorIndex;
        entry.headIndex = headIndex;
        overlaps.push_back(entry);
        found = overlaps.end() - 1;
    }
    (*found).*field = nozzles;
    if (!vertical.HeadOverlap_list_Set(overlaps, false))
    {
        KLOG(Error) << "failure: store the abandoned nozzles";
        return false;
    }
    if (save && !vertical.Serialize())
    {
        vertical.HeadOverlap_list_Set(before, false);
        KLOG(Error) << "failure: write the abandoned nozzles";
        return false;
    }
    return true;
}

bool PatternAbandon_Get(int colorIndex, int headIndex, int& nozzles, int32_t SCaliVertical_HeadOverlap::*field)
{
    CColorGroupInfo group;
    if (!GC_Helper::Pattern_ColorGroupInfo(group))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: pattern colour group";
        return false;
    }
    return HeadOverlap_Value(group, colorIndex, headIndex, field, nozzles);
}

// The unit ids of a pattern colour's head, in item order; false (logged) for none.
bool PatternHead_UnitIds(int colorIndex, int headIndex, std::vector<int>& unitIds)
{
    KLOG_SCOPE();
    CColorGroupInfo group;
    unitIds.clear();
    if (colorIndex >= 0 && headIndex >= 0 && GC_Helper::Pattern_ColorGroupInfo(group))
    {
        const int count = group.UnitCountOfHead(colorIndex, headIndex);
        for (int i = 0; i < count; ++i)
        {
            SColorGroupUnitInfo unit;
            if (group.ItemInfo_by_Index(colorIndex, headIndex, i, unit))
                unitIds.push_back(unit.unitId);
        }
    }
    if (unitIds.empty())
    {
        KLOG(Error) << "failure: no units for colorIndex = " << colorIndex << ", headIndex = " << headIndex;
        return false;
    }
    return true;
}

bool PatternInkPercent_Set(int colorIndex, int headIndex, int percent, bool save, int32_t SHeadOverlapInkPercent::*share)
{
    KLOG_SCOPE();
    std::vector<int> unitIds;
    if (percent < 0 || percent > 100)
    {
        KLOG(Error) << "failure: ink percent " << percent;
        return false;
    }
    if (!PatternHead_UnitIds(colorIndex, headIndex, unitIds))
        return false;
    CSerialize_CaliInfo_Vertical& vertical = GC_Helper::CaliInfo_Vertical();
    const std::vector<SHeadOverlapInkPercent> before = vertical.HeadOverlapInkPercent_list();
    std::vector<SHeadOverlapInkPercent> percents = before;
    for (int unitId : unitIds)
    {
        auto found = percents.begin();
        while (found != percents.end() && found->unitId != unitId)
            ++found;
        if (found == percents.end())
        {
            percents.push_back(SHeadOverlapInkPercent{.unitId = unitId});
            found = percents.end() - 1;
        }
        (*found).*share = percent;
    }
    if (!vertical.HeadOverlapInkPercent_list_Set(percents, false))
    {
        KLOG(Error) << "failure: store the ink percents";
        return false;
    }
    if (save && !vertical.Serialize())
    {
        vertical.HeadOverlapInkPercent_list_Set(before, false);
        KLOG(Error) << "failure: write the ink percents";
        return false;
    }
    return true;
}
} // namespace

bool GC_Helper::OverlapNozzleAbandon_Pattern_Tail_Get(int colorIndex, int headIndex, int& nozzles)
{
    return PatternAbandon_Get(colorIndex, headIndex, nozzles, &SCaliVertical_HeadOverlap::abandonNozzles_Tail);
}

bool GC_Helper::OverlapNozzleAbandon_Pattern_Tail_Set(int colorIndex, int headIndex, int nozzles, bool save)
{
    return PatternAbandon_Set(colorIndex, headIndex, nozzles, save, &SCaliVertical_HeadOverlap::abandonNozzles_Tail);
}

bool GC_Helper::OverlapNozzleAbandon_Pattern_Head_Get(int colorIndex, int headIndex, int& nozzles)
{
    return PatternAbandon_Get(colorIndex, headIndex, nozzles, &SCaliVertical_HeadOverlap::abandonNozzles_Head);
}

bool GC_Helper::OverlapNozzleAbandon_Pattern_Head_Set(int colorIndex, int headIndex, int nozzles, bool save)
{
    return PatternAbandon_Set(colorIndex, headIndex, nozzles, save, &SCaliVertical_HeadOverlap::abandonNozzles_Head);
}

bool GC_Helper::OverlapInkPercent_Pattern_Tail_Get(int colorIndex, int headIndex, int& percent)
{
    std::vector<int> unitIds;
    if (!PatternHead_UnitIds(colorIndex, headIndex, unitIds))
        return false;
    SHeadOverlapInkPercent shares;
    CaliInfo_Vertical().HeadOverlapInkPercent_Pattern_ItemInfo(unitIds.front(), shares);
    percent = shares.inkPercent_2;
    return true;
}

bool GC_Helper::OverlapInkPercent_Pattern_Tail_Set(int colorIndex, int headIndex, int percent, bool save)
{
    return PatternInkPercent_Set(colorIndex, headIndex, percent, save, &SHeadOverlapInkPercent::inkPercent_2);
}

bool GC_Helper::OverlapInkPercent_Pattern_Head_Set(int colorIndex, int headIndex, int percent, bool save)
{
    return PatternInkPercent_Set(colorIndex, headIndex, percent, save, &SHeadOverlapInkPercent::inkPercent_1);
}
