#include "CSerialize_CaliConfig_CheckNozzle.h"

#include <boost/property_tree/ptree.hpp>

#include <algorithm>

#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_CaliConfig_CheckNozzle& GC_Helper::CaliConfig_CheckNozzle()
{
    return GC_Settings_Instance<CSerialize_CaliConfig_CheckNozzle>();
}

bool CSerialize_CaliConfig_CheckNozzle::Root_Write(pt::ptree& root) const
{
    root.put("CheckNozzleParam.fontSize", m_param.fontSize);
    root.put("CheckNozzleParam.lengthD", m_param.lengthD);
    root.put("CheckNozzleParam.lengthB", m_param.lengthB);
    root.put("CheckNozzleParam.countA", m_param.countA);
    root.put("CheckNozzleParam.lengthA", m_param.lengthA);
    root.put("CheckNozzleParam.lengthC", m_param.lengthC);
    root.put("CheckNozzleParam.modeValue", m_param.modeValue);
    root.put("CheckNozzleParam.flagA", m_param.flagA);
    root.put("CheckNozzleParam.flagB", m_param.flagB);
    if (!m_items.empty())
    {
        pt::ptree& items = root.add("Items", "");
        for (const SItemInfo& item : m_items)
        {
            pt::ptree& entry = items.add("Item", "");
            entry.put("unitId", item.unitId);
            entry.put("spitIndex", item.spitIndex);
            entry.put("enabled", item.enabled);
        }
    }
    return true;
}

bool CSerialize_CaliConfig_CheckNozzle::Root_Read(const pt::ptree& root)
{
    BoostXmlValue::Get_Optional(root, "CheckNozzleParam.fontSize", m_param.fontSize);
    BoostXmlValue::Get_Optional(root, "CheckNozzleParam.lengthD", m_param.lengthD);
    BoostXmlValue::Get_Optional(root, "CheckNozzleParam.lengthB", m_param.lengthB);
    BoostXmlValue::Get_Optional(root, "CheckNozzleParam.countA", m_param.countA);
    BoostXmlValue::Get_Optional(root, "CheckNozzleParam.lengthA", m_param.lengthA);
    BoostXmlValue::Get_Optional(root, "CheckNozzleParam.lengthC", m_param.lengthC);
    BoostXmlValue::Get_Optional(root, "CheckNozzleParam.modeValue", m_param.modeValue);
    BoostXmlValue::Get_Optional(root, "CheckNozzleParam.flagA", m_param.flagA);
    BoostXmlValue::Get_Optional(root, "CheckNozzleParam.flagB", m_param.flagB);
    m_items.clear();
    if (const auto items = root.get_child_optional("Items"))
    {
        for (const auto& [name, entry] : *items)
        {
            if (name != "Item")
                continue;
            SItemInfo item;
            item.unitId = BoostXmlValue::Get<int32_t>(entry, "unitId");
            BoostXmlValue::Get_Optional(entry, "spitIndex", item.spitIndex);
            BoostXmlValue::Get_Optional(entry, "enabled", item.enabled);
            m_items.push_back(item);
        }
    }
    return true;
}

bool CSerialize_CaliConfig_CheckNozzle::itemInfo_get(int unitId, SItemInfo& out) const
{
    for (const SItemInfo& item : m_items)
    {
        if (item.unitId == unitId)
        {
            out = item;
            return true;
        }
    }
    return false;
}

bool CSerialize_CaliConfig_CheckNozzle::itemInfo_set(int unitId, const SItemInfo& item, bool save)
{
    std::vector<SItemInfo> copy = m_items;
    SItemInfo stored = item;
    stored.unitId = unitId;
    const auto found = std::find_if(copy.begin(), copy.end(), [unitId](const SItemInfo& entry) { return entry.unitId == unitId; });
    if (found == copy.end())
        copy.push_back(stored);
    else
        *found = stored;
    return Record_Set(m_items, copy, save);
}
