#include "CSerialize_Feather.h"

#include <string>

#include <boost/property_tree/ptree.hpp>

#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_Feather& GC_Helper::Feather()
{
    return GC_Settings_Instance<CSerialize_Feather>();
}

bool CSerialize_Feather::Root_Write(pt::ptree& root) const
{
    pt::ptree& node = root.add("SFeatherParam", "");
    node.put("FeatherMode", m_param.FeatherMode);
    for (size_t i = 0; i < m_param.CommonData.size(); ++i)
        node.put("CommonData.Value" + std::to_string(i), m_param.CommonData[i]);
    node.put("FeatherNozzleType", m_param.FeatherNozzleType);
    return true;
}

bool CSerialize_Feather::Root_Read(const pt::ptree& root)
{
    const auto node = root.get_child_optional("SFeatherParam");
    if (!node)
        return true;
    BoostXmlValue::Get_Optional(*node, "FeatherMode", m_param.FeatherMode);
    for (size_t i = 0; i < m_param.CommonData.size(); ++i)
        BoostXmlValue::Get_Optional(*node, "CommonData.Value" + std::to_string(i), m_param.CommonData[i]);
    BoostXmlValue::Get_Optional(*node, "FeatherNozzleType", m_param.FeatherNozzleType);
    return true;
}
