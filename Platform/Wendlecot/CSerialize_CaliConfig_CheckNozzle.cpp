#include "CSerialize_CaliConfig_CheckNozzle.h"

#include <boost/property_tree/ptree.hpp>

#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_CaliConfig_CheckNozzle& GC_Helper::CaliConfig_CheckNozzle()
{
    return GC_Settings_Instance<CSerialize_CaliConfig_CheckNozzle>();
}

bool CSerialize_CaliConfig_CheckNozzle::Root_Write(pt::ptree& root) const
{
    root.put("CheckNozzleParam.fontSize", m_param.fontSize);
    root.put("CheckNozzleParam.lengthD", m_param.lengthD);
    root.put("CheckNozzleParam.lengthB", m_param.lengthB);
    root.put("CheckNozzleParam.countA", m_param.countA);
    root.put("CheckNozzleParam.lengthA", m_param.lengthA);
    root.put("CheckNozzleParam.lengthC", m_param.lengthC);
    root.put("CheckNozzleParam.modeValue", m_param.modeValue);
    root.put("CheckNozzleParam.flagA", m_param.flagA);
    return true;
}

bool CSerialize_CaliConfig_CheckNozzle::Root_Read(const pt::ptree& root)
{
    BoostXmlValue::Get_Optional(root, "CheckNozzleParam.fontSize", m_param.fontSize);
    BoostXmlValue::Get_Optional(root, "CheckNozzleParam.lengthD", m_param.lengthD);
    BoostXmlValue::Get_Optional(root, "CheckNozzleParam.lengthB", m_param.lengthB);
    BoostXmlValue::Get_Optional(root, "CheckNozzleParam.countA", m_param.countA);
    BoostXmlValue::Get_Optional(root, "CheckNozzleParam.lengthA", m_param.lengthA);
    BoostXmlValue::Get_Optional(root, "CheckNozzleParam.lengthC", m_param.lengthC);
    BoostXmlValue::Get_Optional(root, "CheckNozzleParam.modeValue", m_param.modeValue);
    BoostXmlValue::Get_Optional(root, "CheckNozzleParam.flagA", m_param.flagA);
    return true;
}
