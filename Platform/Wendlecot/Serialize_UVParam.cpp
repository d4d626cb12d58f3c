#include "Serialize_UVParam.h"

#include <boost/property_tree/ptree.hpp>

#include "GC_Helper.h"

namespace pt = boost::property_tree;

Serialize_UVParam& GC_Helper::UVParam()
{
    return GC_Settings_Instance<Serialize_UVParam>();
}

bool Serialize_UVParam::Root_Write(pt::ptree& root) const
{
    root.add("UVCommonParam.motionCompensationA_mm", m_common.motionCompensationA_mm);
    root.add("UVCommonParam.motionCompensationB_mm", m_common.motionCompensationB_mm);
    return true;
}

bool Serialize_UVParam::Root_Read(const pt::ptree& root)
{
    BoostXmlValue::Get_Optional(root, "UVCommonParam.motionCompensationA_mm", m_common.motionCompensationA_mm);
    BoostXmlValue::Get_Optional(root, "UVCommonParam.motionCompensationB_mm", m_common.motionCompensationB_mm);
    return true;
}
