#include "CSerialize_CartUnit.h"

#include <boost/property_tree/ptree.hpp>

#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_CartUnit& GC_Helper::CartUnit()
{
    return GC_Settings_Instance<CSerialize_CartUnit>();
}

bool CSerialize_CartUnit::Root_Write(pt::ptree& root) const
{
    root.add("SCartUnit.HeadResolution_Y", m_cartUnit.HeadResolution_Y);
    return true;
}

bool CSerialize_CartUnit::Root_Read(const pt::ptree& root)
{
    BoostXmlValue::Get_Optional(root, "SCartUnit.HeadResolution_Y", m_cartUnit.HeadResolution_Y);
    return true;
}
