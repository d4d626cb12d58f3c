#include "CSerialize_CaliConfig_NozzleAbandon.h"

#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;
using namespace wendlecot_text;

CSerialize_CaliConfig_NozzleAbandon& GC_Helper::CaliConfig_NozzleAbandon()
{
    return GC_Settings_Instance<CSerialize_CaliConfig_NozzleAbandon>();
}

bool CSerialize_CaliConfig_NozzleAbandon::UNA_Param_Get(int unitId, std::vector<int>& nozzles) const
{
    nozzles.clear();
    for (const SUnitNozzleAbandon& unit : m_units)
        if (unit.unitId == unitId)
        {
            nozzles.assign(unit.nozzles.begin(), unit.nozzles.end());
            break;
        }
    return true;
}

bool CSerialize_CaliConfig_NozzleAbandon::UNA_Param_Get(int nozzlesPerUnit, int yDirection, int unitId,
                                                         std::vector<int>& nozzles) const
{
    UNA_Param_Get(unitId, nozzles);
    if (yDirection == 2)
        for (int& nozzle : nozzles)
            nozzle = nozzlesPerUnit - 1 - nozzle;
    return true;
}

bool CSerialize_CaliConfig_NozzleAbandon::Root_Write(pt::ptree& root) const
{
    root.put("CommonData.RepairMode", m_common.repairMode);
    pt::ptree& list = root.add("NozzleAbandon_list", "");
    for (const SUnitNozzleAbandon& unit : m_units)
    {
        pt::ptree& item = list.add("Unit", "");
        item.add("UnitId", unit.unitId);
        Numbers_Write(item, "Nozzles", unit.nozzles);
    }
    return true;
}

bool CSerialize_CaliConfig_NozzleAbandon::Root_Read(const pt::ptree& root)
{
    BoostXmlValue::Get_Optional(root, "CommonData.RepairMode", m_common.repairMode);
    const auto list = root.get_child_optional("NozzleAbandon_list");
    if (!list)
        return true;
    std::vector<SUnitNozzleAbandon> units;
    for (const auto& [name, item] : *list)
    {
        if (name != "Unit")
            continue;
        SUnitNozzleAbandon unit;
        unit.unitId = BoostXmlValue::Get<int32_t>(item, "UnitId");
        Numbers_Read(item, "Nozzles", unit.nozzles);
        units.push_back(std::move(unit));
    }
    m_units = std::move(units);
    return true;
}
