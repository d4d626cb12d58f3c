#include "CSerialize_CaliInfo_Vertical.h"

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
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

double CSerialize_CaliInfo_Vertical::YOffset_Positive_mm_Get(int unitId) const
{
    for (const SCaliVertical_UnitOffset& entry : m_unitOffsets)
        if (entry.unitId == unitId)
            return entry.yOffset_mm;
    return 0.0;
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
