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
    root.add("AxisCommon_x.xLimitPos_mm", m_x.xLimitPos_mm);
    root.add("AxisCommon_x.gearRatio", m_x.gearRatio);
    root.add("AxisCommon_y.Origin_mm", m_y.Origin_mm);
    root.add("AxisCommon_y.originLocationMode", m_y.originLocationMode);
    root.add("AxisCommon_z.zLimitPos_mm", m_z.zLimitPos_mm);
    root.add("AxisCommon_z.zAutoHeight", m_z.zAutoHeight);
    return true;
}

bool CSerialize_AxisParam::Root_Read(const pt::ptree& root)
{
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.Origin_mm", m_x.Origin_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.xLimitPos_mm", m_x.xLimitPos_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_x.gearRatio", m_x.gearRatio);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.Origin_mm", m_y.Origin_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_y.originLocationMode", m_y.originLocationMode);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.zLimitPos_mm", m_z.zLimitPos_mm);
    BoostXmlValue::Get_Optional(root, "AxisCommon_z.zAutoHeight", m_z.zAutoHeight);
    return true;
}
