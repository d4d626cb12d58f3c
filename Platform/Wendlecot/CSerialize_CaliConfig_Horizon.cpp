#include "CSerialize_CaliConfig_Horizon.h"

#include <cmath>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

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

bool GC_Helper::CaliConfig_Horizon_Param_Set(const SCaliParam_Horizontal& param)
{
    return CaliConfig_Horizon().CaliParam_Horizontal_Set(param, true);
}

bool CSerialize_CaliConfig_Horizon::ConfigParam_Bidir_Set(const SConfigParam_Bidir& value, bool save)
{
    SCaliConfig_Horizon config = m_config;
    config.ConfigParam_Bidir = value;
    return Record_Set(m_config, config, save);
}

float CSerialize_CaliConfig_Horizon::CaliHorizon_Verify_JobWidth_mm(int bitsPerPixel) const
{
    const int levels = bitsPerPixel == 1 ? 1 : bitsPerPixel == 2 ? 3 : 0;
    const float width = static_cast<float>(levels) * (static_cast<float>(m_verify.countA) * m_verify.lengthA_mm +
                                                      static_cast<float>(m_verify.countB) * m_verify.lengthB_mm);
    return std::isfinite(width) ? width : 0.0f;
}

bool CSerialize_CaliConfig_Horizon::Root_Write(pt::ptree& root) const
{
    const SConfigParam_Bidir& bidir = m_config.ConfigParam_Bidir;
    root.put("CaliConfig_Horizon.ConfigParam_Bidir.Enable", bidir.Enable);
    root.put("CaliConfig_Horizon.ConfigParam_Bidir.doubleClick_flag", bidir.doubleClick_flag);
    root.put("CaliConfig_Horizon.ConfigParam_Bidir.colorIndex", bidir.colorIndex);
    root.put("CaliConfig_Horizon.ConfigParam_Bidir.dotSizeMode", static_cast<int32_t>(bidir.dotSizeMode));
    pt::ptree& node = root.get_child("CaliConfig_Horizon.ConfigParam_Bidir");
    wendlecot_text::Numbers_Write(node, "dotSizeMode_list", bidir.dotSizeMode_list);
    root.put("CaliConfig_Horizon.BaseDrawUnitId", m_config.BaseDrawUnitId);
    root.put("CaliConfig_Horizon.CaliParam_Horizontal.subType", m_param.subType);
    root.put("CaliConfig_Horizon.CaliParam_Horizontal.colorIndex", m_param.colorIndex);
    root.put("CaliConfig_Horizon.CaliParam_Horizontal.headIndex", m_param.headIndex);
    root.put("CaliConfig_Horizon.CaliParam_Horizontal.printSpeed", m_param.printSpeed);
    root.put("CaliConfig_Horizon.CaliParam_Horizontal.xResolution", m_param.xResolution);
    root.put("CaliConfig_Horizon.CaliParam_Horizontal.waveformMode", m_param.waveformMode);
    root.put("CaliConfig_Horizon.CaliBidirConfig_Image.rangeMin", m_bidirImage.rangeMin);
    root.put("CaliConfig_Horizon.CaliBidirConfig_Image.rangeMax", m_bidirImage.rangeMax);
    wendlecot_text::Numbers_Write(root.get_child("CaliConfig_Horizon"), "VecCaliWaveform", m_waveforms);
    wendlecot_text::Numbers_Write(root.get_child("CaliConfig_Horizon"), "SelectedUnitIdList", m_selectedUnitIds);
    root.put("CaliConfig_Horizon.CaliHorizon_Verify.scanMode", m_verify.scanMode);
    root.put("CaliConfig_Horizon.CaliHorizon_Verify.countA", m_verify.countA);
    root.put("CaliConfig_Horizon.CaliHorizon_Verify.stepCount", m_verify.stepCount);
    root.put("CaliConfig_Horizon.CaliHorizon_Verify.countB", m_verify.countB);
    root.put("CaliConfig_Horizon.CaliHorizon_Verify.lengthA_mm", m_verify.lengthA_mm);
    root.put("CaliConfig_Horizon.CaliHorizon_Verify.lengthB_mm", m_verify.lengthB_mm);
    return true;
}

bool CSerialize_CaliConfig_Horizon::Root_Read(const pt::ptree& root)
{
    SConfigParam_Bidir& bidir = m_config.ConfigParam_Bidir;
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.ConfigParam_Bidir.Enable", bidir.Enable);
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.ConfigParam_Bidir.doubleClick_flag", bidir.doubleClick_flag);
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.ConfigParam_Bidir.colorIndex", bidir.colorIndex);
    int32_t dotSize = static_cast<int32_t>(bidir.dotSizeMode);
    if (BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.ConfigParam_Bidir.dotSizeMode", dotSize))
        bidir.dotSizeMode = static_cast<EDotSizeMode>(dotSize);
    if (const auto node = root.get_child_optional("CaliConfig_Horizon.ConfigParam_Bidir"))
        wendlecot_text::Numbers_Read(*node, "dotSizeMode_list", bidir.dotSizeMode_list);
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.BaseDrawUnitId", m_config.BaseDrawUnitId);
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.CaliParam_Horizontal.subType", m_param.subType);
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.CaliParam_Horizontal.colorIndex", m_param.colorIndex);
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.CaliParam_Horizontal.headIndex", m_param.headIndex);
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.CaliParam_Horizontal.printSpeed", m_param.printSpeed);
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.CaliParam_Horizontal.xResolution", m_param.xResolution);
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.CaliParam_Horizontal.waveformMode", m_param.waveformMode);
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.CaliBidirConfig_Image.rangeMin", m_bidirImage.rangeMin);
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.CaliBidirConfig_Image.rangeMax", m_bidirImage.rangeMax);
    if (const auto node = root.get_child_optional("CaliConfig_Horizon"))
    {
        wendlecot_text::Numbers_Read(*node, "VecCaliWaveform", m_waveforms);
        wendlecot_text::Numbers_Read(*node, "SelectedUnitIdList", m_selectedUnitIds);
    }
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.CaliHorizon_Verify.scanMode", m_verify.scanMode);
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.CaliHorizon_Verify.countA", m_verify.countA);
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.CaliHorizon_Verify.stepCount", m_verify.stepCount);
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.CaliHorizon_Verify.countB", m_verify.countB);
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.CaliHorizon_Verify.lengthA_mm", m_verify.lengthA_mm);
    BoostXmlValue::Get_Optional(root, "CaliConfig_Horizon.CaliHorizon_Verify.lengthB_mm", m_verify.lengthB_mm);
    return true;
}
