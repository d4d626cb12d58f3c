/*
 * Keeps the purge units, converts them to and from a property tree, and derives two things from
 * them: the drives behind a set of unit names, and a view with one drive per unit. Root_Read
 * expects the element names that Root_Write emits, so the two must change together. PurgeInfo_list
 * reduces a unit to its first drive, and PurgeInfo_list_Set merges such entries back into full
 * units. All of this works on m_units in stored order, because the first matching unit and the
 * first drive decide the result.
 */
#include "CSerialize_PurgeInk.h"

#include <algorithm>
#include <typeinfo>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_PurgeInk& GC_Helper::PurgeInk()
{
    return GC_Settings_Instance<CSerialize_PurgeInk>();
}

bool CSerialize_PurgeInk::VecPurgeName_2_VecDriveName(const std::vector<std::string>& purgeNames,
                                                      std::vector<std::string>& driveNames) const
{
    KLOG_SCOPE();
    driveNames.clear();
    for (const std::string& name : purgeNames)
    {
        const SPurgeUnit* found = nullptr;
        for (const SPurgeUnit& unit : m_units)
        {
            if (unit.Name == name)
            {
                found = &unit;
                break;
            }
        }
        if (!found)
        {
            KLOG(Error) << "failure: no purge unit " << name;
            driveNames.clear();
            return false;
        }
        // Nothing is merged: a drive shared by two named units, or a unit named twice, appears
        // twice in the result.
        driveNames.insert(driveNames.end(), found->DriveNames.begin(), found->DriveNames.end());
    }
    return true;
}

bool CSerialize_PurgeInk::Root_Write(pt::ptree& root) const
{
    pt::ptree list;
    for (const SPurgeUnit& unit : m_units)
    {
        pt::ptree node;
        node.add("Name", unit.Name);
        pt::ptree drives;
        for (const std::string& drive : unit.DriveNames)
            drives.add("Item", drive);
        node.add_child("DriveNames", drives);
        // add_child appends even when the key exists, so the units become siblings; put_child
        // would replace the previous one.
        list.add_child("PurgeUnit", node);
    }
    root.add_child("PurgeUnit_list", list);
    return true;
}

bool CSerialize_PurgeInk::Root_Read(const pt::ptree& root)
{
    const auto list = root.get_child_optional("PurgeUnit_list");
    if (!list)
        return true;
    // Filled aside and moved in at the end, so an exception halfway leaves m_units as it was.
    std::vector<SPurgeUnit> units;
    for (const auto& [name, node] : *list)
    {
        if (name != "PurgeUnit")
            continue;
        SPurgeUnit unit;
        unit.Name = BoostXmlValue::Get<std::string>(node, "Name");
        if (const auto drives = node.get_child_optional("DriveNames"))
        {
            for (const auto& [itemName, item] : *drives)
            {
                if (itemName == "Item")
                    unit.DriveNames.push_back(BoostXmlValue::Of<std::string>(item, "DriveNames.Item"));
            }
        }
        units.push_back(unit);
    }
    m_units = std::move(units);
    return true;
}

std::vector<SPurgeInfo> CSerialize_PurgeInk::PurgeInfo_list() const
{
    std::vector<SPurgeInfo> list;
    for (const SPurgeUnit& unit : m_units)
        list.push_back({unit.Name, unit.DriveNames.empty() ? std::string() : unit.DriveNames.front()});
    return list;
}

bool CSerialize_PurgeInk::PurgeInfo_list_Set(const std::vector<SPurgeInfo>& value, bool save)
{
    if (wendlecot_detail::RecordSet_Refused(typeid(SPurgeInfo)))
        return false;
    std::vector<SPurgeUnit> units;
    for (const SPurgeInfo& info : value)
    {
        // The search runs on the old list, which must stay unchanged until Record_Set. With an old
        // unit A of drives P1 and P2, the entry A/P1 keeps both, A/P3 becomes A with P3 alone, and
        // A with an empty output becomes A without drives.
        const auto kept = std::find_if(m_units.begin(), m_units.end(), [&](const SPurgeUnit& unit) {
            return unit.Name == info.name && !unit.DriveNames.empty() && unit.DriveNames.front() == info.driveOutputName;
        });
        if (kept != m_units.end())
            units.push_back(*kept);
        else if (info.driveOutputName.empty())
            units.push_back({info.name, {}});
        else
            units.push_back({info.name, {info.driveOutputName}});
    }
    return Record_Set(m_units, units, save);
}
