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

// Every element with its field, once for writing and reading: the two cannot drift apart.
template <class Self, class Field>
void CSerialize_CaliConfig_Mechanical::Fields_Visit(Self& self, Field&& field)
{
    field("HACH_Image.value0", self.m_hach.value0);
    field("HACH_Image.value1", self.m_hach.value1);
    field("HACH_Image.value2", self.m_hach.value2);
    field("HACH_Image.value3", self.m_hach.value3);
    field("HACH_Image.loopCount", self.m_hach.loopCount);
    field("HACV_Image.value0", self.m_hacv.value0);
    field("HACV_Image.overlapPercent", self.m_hacv.overlapPercent);
    field("HACV_Image.value2", self.m_hacv.value2);
    field("HACV_Image.value3", self.m_hacv.value3);
    field("HACV_Image.loopCount", self.m_hacv.loopCount);
    field("HACH_Config.enable", self.m_hachConfig.enable);
    field("HeadVertical_Image.scanDir_x", self.m_vertical.scanDir_x);
    field("HeadVertical_Image.value1", self.m_vertical.value1);
    field("HeadVertical_Image.value2", self.m_vertical.value2);
    field("HeadVertical_Image.lineWidth", self.m_vertical.lineWidth);
    field("HeadVertical_Image.overlapPercent", self.m_vertical.overlapPercent);
    field("HeadVertical_Image.value5", self.m_vertical.value5);
    field("HeadVertical_Image.value6", self.m_vertical.value6);
    field("HeadVertical_Image.loopCount", self.m_vertical.loopCount);
    field("HeadVertical_Image.value8", self.m_vertical.value8);
    field("SurfaceParallel_Image.speedMode", self.m_parallel.speedMode);
    field("SurfaceParallel_Image.xFireResolution", self.m_parallel.xFireResolution);
    field("SurfaceParallel_Image.value2", self.m_parallel.value2);
    field("SurfaceParallel_Image.value3", self.m_parallel.value3);
    field("SurfaceParallel_Image.value4", self.m_parallel.value4);
    field("SurfaceParallel_Image.value5", self.m_parallel.value5);
    field("SurfaceParallel_Image.value6", self.m_parallel.value6);
    field("SurfaceParallel_Image.loopCount", self.m_parallel.loopCount);
}

bool CSerialize_CaliConfig_Mechanical::Root_Write(pt::ptree& root) const
{
    Fields_Visit(*this, [&root](const char* path, const auto& value) { root.put(path, value); });
    wendlecot_text::Numbers_Write(root, "HACH_BaseHeadIndex", m_hachBase);
    wendlecot_text::Numbers_Write(root, "HACV_BaseHeadIndex", m_hacvBase);
    return true;
}

bool CSerialize_CaliConfig_Mechanical::Root_Read(const pt::ptree& root)
{
    Fields_Visit(*this, [&root](const char* path, auto& value) { BoostXmlValue::Get_Optional(root, path, value); });
    wendlecot_text::Numbers_Read(root, "HACH_BaseHeadIndex", m_hachBase);
    wendlecot_text::Numbers_Read(root, "HACV_BaseHeadIndex", m_hacvBase);
    return true;
}
