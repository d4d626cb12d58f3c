/*
 * Stores the named spit units as XML and resolves lists of unit names into device, board and head
 * values. Root_Read fills the list that Root_Write puts out, and SpitMode_Name_2_Output searches
 * that same list through the shared instance.
 */
#include "CSerialize_SpitMode.h"

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_SpitMode& GC_Helper::SpitMode()
{
    return GC_Settings_Instance<CSerialize_SpitMode>();
}

bool GC_Helper::SpitMode_Name_2_Output(const std::vector<std::string>& names, std::vector<SSpitModeInfo_Output>& outputs)
{
    KLOG_SCOPE();
    const std::vector<SSpitMode_Unit>& units = SpitMode().Unit_list();
    // Results gather here first, so an unknown name leaves the caller's outputs as they were. An
    // empty names list succeeds and empties outputs.
    std::vector<SSpitModeInfo_Output> resolved;
    resolved.reserve(names.size());
    for (const std::string& name : names)
    {
        bool found = false;
        for (const SSpitMode_Unit& unit : units)
        {
            if (unit.Name == name)
            {
                resolved.push_back(unit.Output);
                found = true;
                // The first unit with the name wins; a later one of the same name is not reached.
                break;
            }
        }
        if (!found)
        {
            KLOG(Error) << "failure: no spit unit named \"" << name << "\"";
            return false;
        }
    }
    outputs = std::move(resolved);
    return true;
}

bool CSerialize_SpitMode::Root_Write(pt::ptree& root) const
{
    pt::ptree& list = root.add("SpitMode.Unit_list", "");
    for (const SSpitMode_Unit& unit : m_units)
    {
        // add appends a new "Unit" for each pass, where put would overwrite the first one.
        pt::ptree& item = list.add("Unit", "");
        item.put("Name", unit.Name);
        item.put("DeviceIndex", unit.Output.DeviceIndex);
        item.put("HeadBoardIndex", unit.Output.HeadBoardIndex);
        item.put("HeadSelect", unit.Output.HeadSelect);
    }
    return true;
}

bool CSerialize_SpitMode::Root_Read(const pt::ptree& root)
{
    const auto list = root.get_child_optional("SpitMode.Unit_list");
    if (!list)
        return true;
    // m_units is replaced only after the loop. A list that is present but holds no "Unit"
    // therefore clears the units, unlike an absent list.
    std::vector<SSpitMode_Unit> units;
    for (const auto& [key, item] : *list)
    {
        if (key != "Unit")
            continue;
        SSpitMode_Unit unit;
        unit.Name = BoostXmlValue::Get<std::string>(item, "Name");
        unit.Output.DeviceIndex = BoostXmlValue::Get<int32_t>(item, "DeviceIndex");
        unit.Output.HeadBoardIndex = BoostXmlValue::Get<int32_t>(item, "HeadBoardIndex");
        unit.Output.HeadSelect = BoostXmlValue::Get<int32_t>(item, "HeadSelect");
        units.push_back(std::move(unit));
    }
    m_units = std::move(units);
    return true;
}
