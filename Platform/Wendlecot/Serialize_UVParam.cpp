#include "Serialize_UVParam.h"

#include <boost/property_tree/ptree.hpp>

#include "GC_Helper.h"

namespace pt = boost::property_tree;

Serialize_UVParam& GC_Helper::UVParam()
{
    return GC_Settings_Instance<Serialize_UVParam>();
}

#define UVPARAM_FIELDS(X) \
    X(uvExist) X(motionCompensationA_mm) X(motionCompensationB_mm) X(UvLampMode) X(UVRange_Scale) \
    X(LeftUV_LeftOffset_mm) X(LeftUV_RightOffset_mm) X(RightUV_LeftOffset_mm) X(RightUV_RightOffset_mm) \
    X(LeftUV_MoveLeft_On) X(LeftUV_MoveRight_On) X(RightUV_MoveLeft_On) X(RightUV_MoveRight_On) \
    X(Varnish_LeftUV_Off)

bool Serialize_UVParam::Root_Write(pt::ptree& root) const
{
#define UVPARAM_WRITE(name) root.add("UVCommonParam." #name, m_common.name);
    UVPARAM_FIELDS(UVPARAM_WRITE)
#undef UVPARAM_WRITE
    root.add("CaliParam_UVPosition.distance_mm", m_caliUVPosition.distance_mm);
    return true;
}

bool Serialize_UVParam::Root_Read(const pt::ptree& root)
{
#define UVPARAM_READ(name) BoostXmlValue::Get_Optional(root, "UVCommonParam." #name, m_common.name);
    UVPARAM_FIELDS(UVPARAM_READ)
#undef UVPARAM_READ
    BoostXmlValue::Get_Optional(root, "CaliParam_UVPosition.distance_mm", m_caliUVPosition.distance_mm);
    return true;
}
