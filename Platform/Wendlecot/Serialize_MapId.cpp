#include "Serialize_MapId.h"

#include <set>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

Serialize_MapId& GC_Helper::MapId()
{
    return GC_Settings_Instance<Serialize_MapId>();
}

int Serialize_MapId::UnitId_2_MapId(int unitId) const
{
    for (const auto& [unit, map] : m_table)
        if (unit == unitId)
            return map;
    return -1;
}

bool Serialize_MapId::MapId_Update(int unitId, int mapId, bool save)
{
    auto table = m_table;
    bool found = false;
    for (auto& entry : table)
        if (entry.first == unitId)
        {
            entry.second = mapId;
            found = true;
        }
    if (!found)
        table.emplace_back(unitId, mapId);
    return vecUnitId_vs_MapId_Set(table, save);
}

bool Serialize_MapId::Root_Write(pt::ptree& root) const
{
    pt::ptree& common = root.add("MapId.CommonInfo", "");
    common.add("hbChannelCount", m_common.hbChannelCount);
    common.add("PreMap", m_common.PreMap);
    pt::ptree& list = root.add("MapId.UnitId_vs_MapId_list", "");
    for (const auto& [unit, map] : m_table)
    {
        pt::ptree& item = list.add("Item", "");
        item.add("UnitId", unit);
        item.add("MapId", map);
    }
    return true;
}

bool Serialize_MapId::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    if (const auto common = root.get_child_optional("MapId.CommonInfo"))
    {
        SMapId_CommonInfo info = m_common;
        BoostXmlValue::Get_Optional(*common, "hbChannelCount", info.hbChannelCount);
        BoostXmlValue::Get_Optional(*common, "PreMap", info.PreMap);
        m_common = info;
    }
    const auto list = root.get_child_optional("MapId.UnitId_vs_MapId_list");
    if (!list)
        return true;
    std::vector<UnitId_vs_MapId> table;
    std::set<int32_t> units;
    for (const auto& [name, item] : *list)
    {
        if (name != "Item")
            continue;
        const int32_t unit = BoostXmlValue::Get<int32_t>(item, "UnitId");
        const int32_t map = BoostXmlValue::Get<int32_t>(item, "MapId");
        if (!units.insert(unit).second)
        {
            KLOG(Error) << "failure: unit id " << unit << " given twice";
            return false;
        }
        table.emplace_back(unit, map);
    }
    m_table = std::move(table);
    return true;
}
