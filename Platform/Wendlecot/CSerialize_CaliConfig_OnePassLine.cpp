/*
 * Converts the settings of the one-pass line check and of the vertical head-position pattern to
 * and from a property tree, and looks up which two heads a head line compares. Reading lays the
 * tree over the current members: an absent value stays as it is, while a list that is present
 * replaces the stored one completely. The line lookups also depend on the head layout, which
 * decides whether a line index is valid. Because the settings class hands out the head-position
 * record as const, callers change a copy with lineParam_update and pass it back through the
 * setter.
 */
#include "CSerialize_CaliConfig_OnePassLine.h"

#include <boost/property_tree/ptree.hpp>

#include "GC_Helper.h"
#include "Serialize_HeadLayout.h"

namespace pt = boost::property_tree;

CSerialize_CaliConfig_OnePassLine& GC_Helper::CaliConfig_OnePassLine()
{
    return GC_Settings_Instance<CSerialize_CaliConfig_OnePassLine>();
}

bool SOnePass_VHeadPos::lineParam_by_index(int lineIndex, SLineParam& out) const
{
    const Serialize_HeadLayout& layout = GC_Helper::HeadLayout();
    if (lineIndex < 0 || lineIndex >= layout.LineCount_Get())
        return false;
    for (const SLineParam& line : m_lines)
        if (line.lineIndex == lineIndex)
        {
            out = line;
            return true;
        }
    // A fresh machine shows its lines with their first two heads.
    out = SLineParam{lineIndex, 0, layout.HeadCount_Get(lineIndex) > 1 ? 1 : 0};
    // The default is not added to m_lines, so it follows the layout's head count until
    // lineParam_update stores an entry for the line.
    return true;
}

bool SOnePass_VHeadPos::lineParam_update(int lineIndex, const SLineParam& param)
{
    if (lineIndex < 0 || lineIndex >= GC_Helper::HeadLayout().LineCount_Get())
        return false;
    SLineParam stored = param;
    stored.lineIndex = lineIndex;
    for (SLineParam& line : m_lines)
        if (line.lineIndex == lineIndex)
        {
            line = stored;
            return true;
        }
    // Appended only when no entry has this line index, so repeated updates of one line do not pile
    // up.
    m_lines.push_back(stored);
    return true;
}

bool CSerialize_CaliConfig_OnePassLine::Root_Write(pt::ptree& root) const
{
    // Written even when there are no items, because Root_Read takes a missing element as a reason
    // to keep its current list and an empty one as a list without items.
    pt::ptree& items = root.add("Items", "");
    for (const SOnePassLineItem& item : m_items)
    {
        pt::ptree& entry = items.add("SOnePassLineItem", "");
        entry.put("unitId", item.unitId);
        entry.put("enable", item.enable);
        entry.put("spitIndex", item.spitIndex);
    }
    // A scoped enum does not convert to a number by itself, so the cast is needed to store its
    // numeric value.
    root.put("OnePassLineImage.scanMode_x", static_cast<int32_t>(m_image.scanMode_x));
    root.put("OnePassLineImage.blockWidth_mm", m_image.blockWidth_mm);
    root.put("OnePassLineImage.interval_mm", m_image.interval_mm);
    root.put("OnePassLineImage.fontSizeOfTitle", m_image.fontSizeOfTitle);
    root.put("OnePassLineImage.doubleClick_flag", m_image.doubleClick_flag);
    const SOnePass_VHeadPos::SImageParam& param = m_vHeadPos.imageParam();
    root.put("OnePass_VHeadPos.ImageParam.scanMode_x", static_cast<int32_t>(param.scanMode_x));
    root.put("OnePass_VHeadPos.ImageParam.lineCount", param.lineCount);
    root.put("OnePass_VHeadPos.ImageParam.lineWidth_mm", param.lineWidth_mm);
    root.put("OnePass_VHeadPos.ImageParam.lineIntersectWidth_mm", param.lineIntersectWidth_mm);
    root.put("OnePass_VHeadPos.ImageParam.lineInterval_ver_mm", param.lineInterval_ver_mm);
    root.put("OnePass_VHeadPos.ImageParam.imageInterval_hor_mm", param.imageInterval_hor_mm);
    root.put("OnePass_VHeadPos.ImageParam.fontSize_pixel", param.fontSize_pixel);
    root.put("OnePass_VHeadPos.ImageParam.imageCount", param.imageCount);
    root.put("OnePass_VHeadPos.ImageParam.doubleClick_flag", param.doubleClick_flag);
    // The puts above have already created OnePass_VHeadPos, so Lines becomes a sibling of
    // ImageParam under that same element.
    pt::ptree& lines = root.add("OnePass_VHeadPos.Lines", "");
    for (const SOnePass_VHeadPos::SLineParam& line : m_vHeadPos.lineParam_list())
    {
        pt::ptree& entry = lines.add("SLineParam", "");
        entry.put("lineIndex", line.lineIndex);
        entry.put("headIndex_A", line.headIndex_A);
        entry.put("headIndex_B", line.headIndex_B);
    }
    return true;
}

bool CSerialize_CaliConfig_OnePassLine::Root_Read(const pt::ptree& root)
{
    // The number is read into an integer that starts at the current mode and is cast back only if
    // the element was found.
    int32_t scanMode = static_cast<int32_t>(m_image.scanMode_x);
    if (BoostXmlValue::Get_Optional(root, "OnePassLineImage.scanMode_x", scanMode))
        m_image.scanMode_x = static_cast<EScanMode_X>(scanMode);
    BoostXmlValue::Get_Optional(root, "OnePassLineImage.blockWidth_mm", m_image.blockWidth_mm);
    BoostXmlValue::Get_Optional(root, "OnePassLineImage.interval_mm", m_image.interval_mm);
    BoostXmlValue::Get_Optional(root, "OnePassLineImage.fontSizeOfTitle", m_image.fontSizeOfTitle);
    BoostXmlValue::Get_Optional(root, "OnePassLineImage.doubleClick_flag", m_image.doubleClick_flag);
    // Binds to the non-const overload, so the reads below write straight into m_vHeadPos.
    SOnePass_VHeadPos::SImageParam& param = m_vHeadPos.imageParam();
    int32_t vScanMode = static_cast<int32_t>(param.scanMode_x);
    if (BoostXmlValue::Get_Optional(root, "OnePass_VHeadPos.ImageParam.scanMode_x", vScanMode))
        param.scanMode_x = static_cast<EScanMode_X>(vScanMode);
    BoostXmlValue::Get_Optional(root, "OnePass_VHeadPos.ImageParam.lineCount", param.lineCount);
    BoostXmlValue::Get_Optional(root, "OnePass_VHeadPos.ImageParam.lineWidth_mm", param.lineWidth_mm);
    BoostXmlValue::Get_Optional(root, "OnePass_VHeadPos.ImageParam.lineIntersectWidth_mm", param.lineIntersectWidth_mm);
    BoostXmlValue::Get_Optional(root, "OnePass_VHeadPos.ImageParam.lineInterval_ver_mm", param.lineInterval_ver_mm);
    BoostXmlValue::Get_Optional(root, "OnePass_VHeadPos.ImageParam.imageInterval_hor_mm", param.imageInterval_hor_mm);
    BoostXmlValue::Get_Optional(root, "OnePass_VHeadPos.ImageParam.fontSize_pixel", param.fontSize_pixel);
    BoostXmlValue::Get_Optional(root, "OnePass_VHeadPos.ImageParam.imageCount", param.imageCount);
    BoostXmlValue::Get_Optional(root, "OnePass_VHeadPos.ImageParam.doubleClick_flag", param.doubleClick_flag);
    if (const auto lines = root.get_child_optional("OnePass_VHeadPos.Lines"))
    {
        // Cleared only once the element is known to exist: an empty Lines element returns every
        // line to its default heads, a missing one changes nothing.
        m_vHeadPos.m_lines.clear();
        for (const auto& [name, entry] : *lines)
        {
            if (name != "SLineParam")
                continue;
            SOnePass_VHeadPos::SLineParam line;
            // All three indexes are read with Get, not Get_Optional, in keeping with
            // OptionalElements, which does not list them.
            line.lineIndex = BoostXmlValue::Get<int32_t>(entry, "lineIndex");
            line.headIndex_A = BoostXmlValue::Get<int32_t>(entry, "headIndex_A");
            line.headIndex_B = BoostXmlValue::Get<int32_t>(entry, "headIndex_B");
            m_vHeadPos.m_lines.push_back(line);
        }
    }
    const auto items = root.get_child_optional("Items");
    // Leaves early with only the items unread. A setting whose read is added below this point
    // would be skipped for files without Items.
    if (!items)
        return true;
    m_items.clear();
    for (const auto& [name, entry] : *items)
    {
        if (name != "SOnePassLineItem")
            continue;
        // Made anew for each element, so an entry that omits enable or spitIndex gets true and 0
        // and not the values of the entry before it.
        SOnePassLineItem item;
        item.unitId = BoostXmlValue::Get<int32_t>(entry, "unitId");
        BoostXmlValue::Get_Optional(entry, "enable", item.enable);
        BoostXmlValue::Get_Optional(entry, "spitIndex", item.spitIndex);
        m_items.push_back(item);
    }
    return true;
}
