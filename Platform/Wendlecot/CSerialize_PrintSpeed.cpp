#include "CSerialize_PrintSpeed.h"

#include <boost/property_tree/ptree.hpp>

#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_PrintSpeed& GC_Helper::PrintSpeed()
{
    return GC_Settings_Instance<CSerialize_PrintSpeed>();
}

bool CSerialize_PrintSpeed::Root_Write(pt::ptree& root) const
{
    root.add("SPrintSpeed.SpeedModeCur", m_speed.SpeedModeCur);
    return true;
}

bool CSerialize_PrintSpeed::Root_Read(const pt::ptree& root)
{
    BoostXmlValue::Get_Optional(root, "SPrintSpeed.SpeedModeCur", m_speed.SpeedModeCur);
    return true;
}
