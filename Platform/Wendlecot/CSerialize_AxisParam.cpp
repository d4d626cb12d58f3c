#include "CSerialize_AxisParam.h"

#include <boost/property_tree/ptree.hpp>

#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_AxisParam& GC_Helper::AxisParam()
{
    return GC_Settings_Instance<CSerialize_AxisParam>();
}

bool CSerialize_AxisParam::Root_Write(pt::ptree& root) const
{
    root.add("AxisCommon_x.Origin_mm", m_x.Origin_mm);
    root.add("AxisCommon_y.Origin_mm", m_y.Origin_mm);
    return true;
}

bool CSerialize_AxisParam::Root_Read(const pt::ptree& root)
{
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.Origin_mm", m_x.Origin_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.Origin_mm", m_y.Origin_mm);
    return true;
}
