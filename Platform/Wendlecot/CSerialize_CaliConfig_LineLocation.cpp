#include "CSerialize_CaliConfig_LineLocation.h"

#include <boost/property_tree/ptree.hpp>

#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_CaliConfig_LineLocation& GC_Helper::CaliConfig_LineLocation()
{
    return GC_Settings_Instance<CSerialize_CaliConfig_LineLocation>();
}

bool CSerialize_CaliConfig_LineLocation::Root_Write(pt::ptree& root) const
{
    root.add("HeadOverlap_Verify.Enable", m_headOverlap_Verify.enable);
    root.add("HeadOverlap_Verify.Value_Int", m_headOverlap_Verify.value_Int);
    root.add("HeadOverlap_Verify.Value_Float", m_headOverlap_Verify.value_Float);
    return true;
}

bool CSerialize_CaliConfig_LineLocation::Root_Read(const pt::ptree& root)
{
    BoostXmlValue::Get_Optional(root, "HeadOverlap_Verify.Enable", m_headOverlap_Verify.enable);
    BoostXmlValue::Get_Optional(root, "HeadOverlap_Verify.Value_Int", m_headOverlap_Verify.value_Int);
    BoostXmlValue::Get_Optional(root, "HeadOverlap_Verify.Value_Float", m_headOverlap_Verify.value_Float);
    return true;
}
