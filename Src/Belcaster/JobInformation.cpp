#include "JobInformation.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "GC_Helper.h"

namespace
{
constexpr float MmPerInch = 25.4f;
}

JobInformation::JobInformation()
{
    m_CommonJobInfo.X_Origin = GC_Helper::AxisParam().AxisCommon_x().Origin_mm;
    m_CommonJobInfo.Y_Origin = GC_Helper::AxisParam().AxisCommon_y().Origin_mm;
}

JobInformation::~JobInformation() = default;

int JobInformation::PassNum() const
{
    KLOG_SCOPE();
    std::vector<int> supported;
    if (!GC_Helper::SupportPassNum_Get(m_RipJobInfo.XResolution, m_RipJobInfo.YResolution, supported))
        KLOG(Error) << "failure: supported pass numbers for " << m_RipJobInfo.XResolution << " x "
                    << m_RipJobInfo.YResolution;
    if (supported.empty() || std::find(supported.begin(), supported.end(), m_PassNum) != supported.end())
        return m_PassNum;
    return supported.front();
}

bool JobInformation::RegionConfig(const SRegionConfig& region)
{
    const CChange change(*this);
    m_Region = region;
    return true;
}

bool JobInformation::CopyConfig(const SCopyConfig& copy)
{
    const CChange change(*this);
    m_Copy = copy;
    return true;
}

bool JobInformation::colorDensityParamArray(const ColorDensity_Array& densities)
{
    const CChange change(*this);
    m_ColorDensities = densities;
    return true;
}

float JobInformation::Width_mm_Get() const
{
    return static_cast<float>(m_RipJobInfo.Width) / static_cast<float>(m_RipJobInfo.XResolution) * MmPerInch;
}

float JobInformation::Height_mm_Get() const
{
    return static_cast<float>(m_RipJobInfo.Height) / static_cast<float>(m_RipJobInfo.YResolution) * MmPerInch;
}

float JobInformation::RegionWidth_mm() const
{
    return m_Region.Enable ? m_Region.Width_mm : Width_mm_Get();
}

float JobInformation::RegionHeight_mm() const
{
    return m_Region.Enable ? m_Region.Height_mm : Height_mm_Get();
}

float JobInformation::PrintWidth_mm() const
{
    const float w = RegionWidth_mm();
    return (w + m_Copy.xCopySpace_mm) * static_cast<float>(m_Copy.xCopyCount - 1) + w;
}

float JobInformation::PrintHeight_mm() const
{
    const float h = RegionHeight_mm();
    return (h + m_Copy.yCopySpace_mm) * static_cast<float>(m_Copy.yCopyCount - 1) + h;
}
