#include "CSerialize_CaliConfig_Mechanical.h"

#include <algorithm>
#include <cmath>

#include <boost/property_tree/ptree.hpp>

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace pt = boost::property_tree;

namespace
{
float MechanicalLoops_mm(int32_t loopCount)
{
    return static_cast<float>(std::max(loopCount, 0)) * CSerialize_CaliConfig_Mechanical::LoopWidth_mm;
}

int MechanicalBaseHead_At(const std::vector<int32_t>& list, int line)
{
    return line >= 0 && line < static_cast<int>(list.size()) ? list[static_cast<size_t>(line)] : 0;
}
} // namespace

CSerialize_CaliConfig_Mechanical& GC_Helper::CaliConfig_Mechanical()
{
    return GC_Settings_Instance<CSerialize_CaliConfig_Mechanical>();
}

float GC_Helper::Mechanical_HACH_JobWidth_mm_Get()
{
    return MechanicalLoops_mm(CaliConfig_Mechanical().HACH_Image().loopCount);
}

int CSerialize_CaliConfig_Mechanical::HACH_BaseHeadIndex_Get(int line) const
{
    return MechanicalBaseHead_At(m_hachBase, line);
}

int CSerialize_CaliConfig_Mechanical::HACV_BaseHeadIndex_Get(int line) const
{
    return MechanicalBaseHead_At(m_hacvBase, line);
}

bool CSerialize_CaliConfig_Mechanical::HACH_BaseHeadIndex_Set(int line, int head)
{
    return BaseHeadIndex_Set(m_hachBase, line, head);
}

bool CSerialize_CaliConfig_Mechanical::HACV_BaseHeadIndex_Set(int line, int head)
{
    return BaseHeadIndex_Set(m_hacvBase, line, head);
}

bool CSerialize_CaliConfig_Mechanical::BaseHeadIndex_Set(std::vector<int32_t>& list, int line, int head)
{
    KLOG_SCOPE();
    if (line < 0 || head < 0)
    {
        KLOG(Error) << "failure: base head " << head << " of line " << line;
        return false;
    }
    std::vector<int32_t> changed = list;
    if (changed.size() <= static_cast<size_t>(line))
        changed.resize(static_cast<size_t>(line) + 1, 0);
    changed[static_cast<size_t>(line)] = head;
    return Record_Set(list, changed, true);
}

float CSerialize_CaliConfig_Mechanical::HACV_JobWidth_mm_Get() const
{
    return MechanicalLoops_mm(m_hacv.loopCount) * static_cast<float>(100 + std::max(m_hacv.overlapPercent, 0)) / 100.0f;
}

float CSerialize_CaliConfig_Mechanical::HeadVertical_JobWidth_mm_Get() const
{
    const float line = std::isfinite(m_vertical.lineWidth) ? std::max(m_vertical.lineWidth, 0.0f) : 0.0f;
    return MechanicalLoops_mm(m_vertical.loopCount) + static_cast<float>(std::max(m_vertical.loopCount, 0)) * line;
}

float CSerialize_CaliConfig_Mechanical::SurfaceParallel_JobWidth_mm_Get() const
{
    return MechanicalLoops_mm(m_parallel.loopCount);
}

bool CSerialize_CaliConfig_Mechanical::Root_Write(pt::ptree& root) const
{
    const int32_t hach[] = {m_hach.value0, m_hach.value1, m_hach.value2, m_hach.value3, m_hach.loopCount};
    const int32_t hacv[] = {m_hacv.value0, m_hacv.overlapPercent, m_hacv.value2, m_hacv.value3, m_hacv.loopCount};
    const char* const hachNames[] = {"value0", "value1", "value2", "value3", "loopCount"};
    const char* const hacvNames[] = {"value0", "overlapPercent", "value2", "value3", "loopCount"};
    for (size_t i = 0; i < 5; ++i)
    {
        root.put(std::string("HACH_Image.") + hachNames[i], hach[i]);
        root.put(std::string("HACV_Image.") + hacvNames[i], hacv[i]);
    }
    root.put("HACH_Config.enable", m_hachConfig.enable);
    const SHeadVertical_Image& v = m_vertical;
    root.put("HeadVertical_Image.scanDir_x", v.scanDir_x);
    root.put("HeadVertical_Image.value1", v.value1);
    root.put("HeadVertical_Image.value2", v.value2);
    root.put("HeadVertical_Image.lineWidth", v.lineWidth);
    root.put("HeadVertical_Image.overlapPercent", v.overlapPercent);
    root.put("HeadVertical_Image.value5", v.value5);
    root.put("HeadVertical_Image.value6", v.value6);
    root.put("HeadVertical_Image.loopCount", v.loopCount);
    root.put("HeadVertical_Image.value8", v.value8);
    const SSurfaceParallel_Image& p = m_parallel;
    root.put("SurfaceParallel_Image.speedMode", p.speedMode);
    root.put("SurfaceParallel_Image.xFireResolution", p.xFireResolution);
    root.put("SurfaceParallel_Image.value2", p.value2);
    root.put("SurfaceParallel_Image.value3", p.value3);
    root.put("SurfaceParallel_Image.value4", p.value4);
    root.put("SurfaceParallel_Image.value5", p.value5);
    root.put("SurfaceParallel_Image.value6", p.value6);
    root.put("SurfaceParallel_Image.loopCount", p.loopCount);
    wendlecot_text::Numbers_Write(root, "HACH_BaseHeadIndex", m_hachBase);
    wendlecot_text::Numbers_Write(root, "HACV_BaseHeadIndex", m_hacvBase);
    return true;
}

bool CSerialize_CaliConfig_Mechanical::Root_Read(const pt::ptree& root)
{
    int32_t* const hach[] = {&m_hach.value0, &m_hach.value1, &m_hach.value2, &m_hach.value3, &m_hach.loopCount};
    int32_t* const hacv[] = {&m_hacv.value0, &m_hacv.overlapPercent, &m_hacv.value2, &m_hacv.value3, &m_hacv.loopCount};
    const char* const hachNames[] = {"value0", "value1", "value2", "value3", "loopCount"};
    const char* const hacvNames[] = {"value0", "overlapPercent", "value2", "value3", "loopCount"};
    for (size_t i = 0; i < 5; ++i)
    {
        BoostXmlValue::Get_Optional(root, std::string("HACH_Image.") + hachNames[i], *hach[i]);
        BoostXmlValue::Get_Optional(root, std::string("HACV_Image.") + hacvNames[i], *hacv[i]);
    }
    BoostXmlValue::Get_Optional(root, "HACH_Config.enable", m_hachConfig.enable);
    SHeadVertical_Image& v = m_vertical;
    BoostXmlValue::Get_Optional(root, "HeadVertical_Image.scanDir_x", v.scanDir_x);
    BoostXmlValue::Get_Optional(root, "HeadVertical_Image.value1", v.value1);
    BoostXmlValue::Get_Optional(root, "HeadVertical_Image.value2", v.value2);
    BoostXmlValue::Get_Optional(root, "HeadVertical_Image.lineWidth", v.lineWidth);
    BoostXmlValue::Get_Optional(root, "HeadVertical_Image.overlapPercent", v.overlapPercent);
    BoostXmlValue::Get_Optional(root, "HeadVertical_Image.value5", v.value5);
    BoostXmlValue::Get_Optional(root, "HeadVertical_Image.value6", v.value6);
    BoostXmlValue::Get_Optional(root, "HeadVertical_Image.loopCount", v.loopCount);
    BoostXmlValue::Get_Optional(root, "HeadVertical_Image.value8", v.value8);
    SSurfaceParallel_Image& p = m_parallel;
    BoostXmlValue::Get_Optional(root, "SurfaceParallel_Image.speedMode", p.speedMode);
    BoostXmlValue::Get_Optional(root, "SurfaceParallel_Image.xFireResolution", p.xFireResolution);
    BoostXmlValue::Get_Optional(root, "SurfaceParallel_Image.value2", p.value2);
    BoostXmlValue::Get_Optional(root, "SurfaceParallel_Image.value3", p.value3);
    BoostXmlValue::Get_Optional(root, "SurfaceParallel_Image.value4", p.value4);
    BoostXmlValue::Get_Optional(root, "SurfaceParallel_Image.value5", p.value5);
    BoostXmlValue::Get_Optional(root, "SurfaceParallel_Image.value6", p.value6);
    BoostXmlValue::Get_Optional(root, "SurfaceParallel_Image.loopCount", p.loopCount);
    wendlecot_text::Numbers_Read(root, "HACH_BaseHeadIndex", m_hachBase);
    wendlecot_text::Numbers_Read(root, "HACV_BaseHeadIndex", m_hacvBase);
    return true;
}
