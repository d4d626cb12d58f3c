#include "CSerialize_CaliConfig_Horizon.h"

#include <boost/property_tree/ptree.hpp>

#include "GC_Helper.h"

namespace pt = boost::property_tree;

CSerialize_CaliConfig_Horizon& GC_Helper::CaliConfig_Horizon()
{
    return GC_Settings_Instance<CSerialize_CaliConfig_Horizon>();
}

bool GC_Helper::CaliConfig_Horizon_BaseDrawUnitId(int& unitId)
{
    const int32_t configured = CaliConfig_Horizon().CaliConfig().BaseDrawUnitId;
    if (configured < 0)
        return false;
    unitId = configured;
    return true;
}

bool CSerialize_CaliConfig_Horizon::Root_Write(pt::ptree& root) const
{
    root.put("CaliConfig_Horizon.ConfigParam_Bidir.Enable", m_config.ConfigParam_Bidir.Enable);
    root.put("CaliConfig_Horizon.BaseDrawUnitId", m_config.BaseDrawUnitId);
    return true;
}

bool CSerialize_CaliConfig_Horizon::Root_Read(const pt::ptree& root)
{
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.ConfigParam_Bidir.Enable", m_config.ConfigParam_Bidir.Enable);
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.BaseDrawUnitId", m_config.BaseDrawUnitId);
    return true;
}
