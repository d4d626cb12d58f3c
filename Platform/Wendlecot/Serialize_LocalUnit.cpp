#include "Serialize_LocalUnit.h"

#include <boost/property_tree/ptree.hpp>

#include "GC_Helper.h"

namespace pt = boost::property_tree;

Serialize_LocalUnit& GC_Helper::LocalUnit()
{
    return GC_Settings_Instance<Serialize_LocalUnit>();
}

bool Serialize_LocalUnit::ItemInfo_by_UnitId(int unitId, SLocalUnitInfo& out) const
{
    for (const SLocalUnitInfo& unit : m_units)
        if (unit.unitId == unitId)
        {
            out = unit;
            return true;
        }
    return false;
}

bool Serialize_LocalUnit::Root_Write(pt::ptree& root) const
{
    pt::ptree& list = root.add("LocalUnit_list", "");
    for (const SLocalUnitInfo& unit : m_units)
    {
        pt::ptree& item = list.add("SLocalUnitInfo", "");
        item.add("unitId", unit.unitId);
        item.add("boardIndex", unit.boardIndex);
        item.add("localIndex", unit.localIndex);
    }
    return true;
}

bool Serialize_LocalUnit::Root_Read(const pt::ptree& root)
{
    const auto list = root.get_child_optional("LocalUnit_list");
    if (!list)
        return true;
    std::vector<SLocalUnitInfo> units;
    for (const auto& [name, item] : *list)
    {
        if (name != "SLocalUnitInfo")
            continue;
        SLocalUnitInfo unit;
        unit.unitId = BoostXmlValue::Get<int32_t>(item, "unitId");
        BoostXmlValue::Get_Optional(item, "boardIndex", unit.boardIndex);
        BoostXmlValue::Get_Optional(item, "localIndex", unit.localIndex);
        units.push_back(unit);
    }
    m_units = std::move(units);
    return true;
}
