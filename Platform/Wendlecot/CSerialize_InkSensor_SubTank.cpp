/*
 * Keeps the sub-tank sensor list in memory and in its XML file. Adding one tank takes the same
 * path as replacing the whole list: a changed copy is stored and written, and the former list is
 * put back when that fails. Reading gathers the items in a separate list and replaces the kept one
 * at the end.
 */
#include "CSerialize_InkSensor_SubTank.h"

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_InkSensor_SubTank& GC_InkSensor_SubTank()
{
    return GC_Settings_Instance<CSerialize_InkSensor_SubTank>();
}

bool CSerialize_InkSensor_SubTank::VecInkTankParam_Set(const std::vector<SInkTankParam>& value)
{
    KLOG_SCOPE();
    // Copied before Record_Set receives m_tanks, since the failure branch needs the former list to
    // restore it.
    const std::vector<SInkTankParam> before = m_tanks;
    if (!Record_Set(m_tanks, value, true))
    {
        m_tanks = before;
        KLOG(Error) << "failure: the sub-tank sensors were not written";
        return false;
    }
    return true;
}

bool CSerialize_InkSensor_SubTank::InkTankParam_Add(const SInkTankParam& value)
{
    // Duplicates are not filtered: adding the same tank twice gives two entries.
    std::vector<SInkTankParam> tanks = m_tanks;
    tanks.push_back(value);
    return VecInkTankParam_Set(tanks);
}

bool CSerialize_InkSensor_SubTank::Root_Write(pt::ptree& root) const
{
    pt::ptree list;
    for (const SInkTankParam& tank : m_tanks)
    {
        pt::ptree item;
        item.put("colorCode", static_cast<int32_t>(tank.colorCode));
        item.put("sensorIndex", tank.sensorIndex);
        list.add_child("Item", item);
    }
    root.add_child("VecInkTankParam", list);
    return true;
}

bool CSerialize_InkSensor_SubTank::Root_Read(const pt::ptree& root)
{
    const auto list = root.get_child_optional("VecInkTankParam");
    if (!list)
        return true;
    std::vector<SInkTankParam> tanks;
    for (const auto& [name, item] : *list)
    {
        if (name != "Item")
            continue;
        int32_t code = 0;
        SInkTankParam tank;
        BoostXmlValue::Get_Optional(item, "colorCode", code);
        BoostXmlValue::Get_Optional(item, "sensorIndex", tank.sensorIndex);
        tank.colorCode = static_cast<EColorCode>(code);
        tanks.push_back(tank);
    }
    m_tanks = tanks;
    return true;
}
