#include "CSerialize_BasicConfig.h"

#include <boost/property_tree/ptree.hpp>

#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_BasicConfig& GC_Helper::BasicConfig()
{
    return GC_Settings_Instance<CSerialize_BasicConfig>();
}

#define BASICCONFIG_FIELDS(X) \
    X(ScanModeFromJob) X(ScanMode) X(JumpWhite_X) X(JumpWhite_Y) X(HeadExtraLength_mm) X(TailExtraLength_mm) \
    X(Annotation_Enable) X(Annotation_FontSize) X(Annotation_Direction) X(Annotation_Gap_mm)

bool CSerialize_BasicConfig::Root_Write(pt::ptree& root) const
{
    pt::ptree& node = root.add("SBasicCommonParam", "");
#define BASICCONFIG_WRITE(name) node.put(#name, m_common.name);
    BASICCONFIG_FIELDS(BASICCONFIG_WRITE)
#undef BASICCONFIG_WRITE
    return true;
}

bool CSerialize_BasicConfig::Root_Read(const pt::ptree& root)
{
    const auto node = root.get_child_optional("SBasicCommonParam");
    if (!node)
        return true;
#define BASICCONFIG_READ(name) BoostXmlValue::Get_Optional(*node, #name, m_common.name);
    BASICCONFIG_FIELDS(BASICCONFIG_READ)
#undef BASICCONFIG_READ
    return true;
}
