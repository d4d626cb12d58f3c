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
    return true;
}

bool CSerialize_CaliConfig_OnePassLine::Root_Read(const pt::ptree& root)
{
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
