#include "CSerialize_MotorParam.h"

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_MotorParam& GC_Helper::MotorParam()
{
    return GC_Settings_Instance<CSerialize_MotorParam>();
}

bool CSerialize_MotorParam::Root_Write(pt::ptree& root) const
{
    pt::ptree& node = root.add("MotorParam.MotorOriginType", "");
    node.put("X", int32_t(m_originType.X));
    node.put("Y", m_originType.Y);
    return true;
}

bool CSerialize_MotorParam::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    const auto node = root.get_child_optional("MotorParam.MotorOriginType");
    if (!node)
        return true;
    int32_t x = int32_t(m_originType.X);
    BoostXmlValue::Get_Optional(*node, "X", x);
    if (x < 0 || x > 2)
    {
        KLOG(Error) << "failure: X origin type " << x;
        return false;
    }
    m_originType.X = ELocationType_X(x);
    BoostXmlValue::Get_Optional(*node, "Y", m_originType.Y);
    return true;
}
