#include "CSerialize_CaliConfig_OnePassLine.h"

#include <boost/property_tree/ptree.hpp>

#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_CaliConfig_OnePassLine& GC_Helper::CaliConfig_OnePassLine()
{
    return GC_Settings_Instance<CSerialize_CaliConfig_OnePassLine>();
}

bool CSerialize_CaliConfig_OnePassLine::Root_Write(pt::ptree& root) const
{
    pt::ptree& items = root.add("Items", "");
    for (const SOnePassLineItem& item : m_items)
    {
        pt::ptree& entry = items.add("SOnePassLineItem", "");
        entry.put("unitId", item.unitId);
        entry.put("enable", item.enable);
        entry.put("spitIndex", item.spitIndex);
    }
    root.put("OnePassLineImage.scanMode_x", static_cast<int32_t>(m_image.scanMode_x));
    root.put("OnePassLineImage.blockWidth_mm", m_image.blockWidth_mm);
    root.put("OnePassLineImage.interval_mm", m_image.interval_mm);
    root.put("OnePassLineImage.fontSizeOfTitle", m_image.fontSizeOfTitle);
    root.put("OnePassLineImage.doubleClick_flag", m_image.doubleClick_flag);
    return true;
}

bool CSerialize_CaliConfig_OnePassLine::Root_Read(const pt::ptree& root)
{
    int32_t scanMode = static_cast<int32_t>(m_image.scanMode_x);
    if (BoostXmlValue::Get_Optional(root, "OnePassLineImage.scanMode_x", scanMode))
        m_image.scanMode_x = static_cast<EScanMode_X>(scanMode);
    BoostXmlValue::Get_Optional(root, "OnePassLineImage.blockWidth_mm", m_image.blockWidth_mm);
    BoostXmlValue::Get_Optional(root, "OnePassLineImage.interval_mm", m_image.interval_mm);
    BoostXmlValue::Get_Optional(root, "OnePassLineImage.fontSizeOfTitle", m_image.fontSizeOfTitle);
    BoostXmlValue::Get_Optional(root, "OnePassLineImage.doubleClick_flag", m_image.doubleClick_flag);
    const auto items = root.get_child_optional("Items");
    if (!items)
        return true;
    m_items.clear();
    for (const auto& [name, entry] : *items)
    {
        if (name != "SOnePassLineItem")
            continue;
        SOnePassLineItem item;
        item.unitId = BoostXmlValue::Get<int32_t>(entry, "unitId");
        BoostXmlValue::Get_Optional(entry, "enable", item.enable);
        BoostXmlValue::Get_Optional(entry, "spitIndex", item.spitIndex);
        m_items.push_back(item);
    }
    return true;
}
