// Loading a job from a RIP raster file and checking it against the machine.
#include <algorithm>

#include "CAutoRipParserPlug.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_ColorDensity.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_PrintWay.h"
#include "CSerialize_Resolution.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "StringUtils.h"

namespace
{
template <class T>
bool Contains(const std::vector<T>& list, T value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}
} // namespace

bool JobInformation::Initialize(const std::wstring& path)
{
    const CChange change(*this);
    KLOG_SCOPE();
    // A path that does not name its file exactly would name another one (which may be printed and
    // deleted in its place): refused.
    std::string native;
    std::string reason;
    if (!StringUtils::wstring_2_string_checked(path, native, reason))
    {
        KLOG(Error) << "failure: the job's path " << StringUtils::wstring_2_string(path) << " is refused: " << reason;
        return false;
    }
    m_JobFileFullPath = path;
    CAutoRipParserPlug plug;
    if (!plug.Open(path))
    {
        KLOG(Error) << "failure: open " << StringUtils::wstring_2_string(path);
        return false;
    }
    m_RipJobInfo = plug.JobInfo();
    if (!Check_Resolution_X() || !Check_Resolution_Y() || !LoadJobInfo_PassNum())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_ScanMode_X = static_cast<EScanMode_X>(m_RipJobInfo.PrintDirection);
    if (!Check_JobBitsPerPixel())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_ColorList = plug.ColorInfoList();
    std::vector<SColorDensity> densities;
    if (!GC_Helper::ColorDensityParam().ColorCodeList_2_ColorDensityList(m_ColorList, densities))
    {
        KLOG(Error) << "failure: colour densities";
        return false;
    }
    m_ColorDensities.ColorDensity_list(densities);
    if (!Check_PrintWayKey())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_Region = SRegionConfig{false, 0.0f, 0.0f, Width_mm_Get(), Height_mm_Get()};
    return true;
}

bool JobInformation::Check_Resolution_X()
{
    KLOG_SCOPE();
    const int xRes = m_RipJobInfo.XResolution;
    if (GC_Helper::Resolution().IsMatch_JobResolution_X(xRes))
        return true;
    KLOG(Error) << "X Job Resolution is not supported : xRes = " << xRes;
    if (!GC_Helper::Report_Mismatch_Resolution_X(xRes))
        KLOG(Error) << "failure";
    return false;
}

bool JobInformation::Check_Resolution_Y()
{
    KLOG_SCOPE();
    std::vector<int> supported;
    if (!GC_Helper::Resolution().YJobResolution_SupportList_Get(supported))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const int yRes = m_RipJobInfo.YResolution;
    if (Contains(supported, yRes))
        return true;
    KLOG(Error) << "Y Job Resolution is not supported : yRes = " << yRes;
    if (!GC_Helper::Report_Mismatch_Resolution_Y(yRes))
        KLOG(Error) << "failure";
    return false;
}

bool JobInformation::LoadJobInfo_PassNum()
{
    const CChange change(*this);
    KLOG_SCOPE();
    std::vector<int> supported;
    if (!GC_Helper::SupportPassNumVector_Get(m_RipJobInfo.XResolution, m_RipJobInfo.YResolution, supported))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_PassNum = m_RipJobInfo.PassNum;
    if (!supported.empty() && !Contains(supported, m_PassNum))
        m_PassNum = supported.front();
    return true;
}

bool JobInformation::Check_JobBitsPerPixel()
{
    KLOG_SCOPE();
    const int bits = m_RipJobInfo.BitsPerPixel;
    const auto& accepted = GC_Helper::DPOption().JobBits_list();
    if (std::find(accepted.begin(), accepted.end(), bits) != accepted.end())
        return true;
    KLOG(Error) << "bitsPerPixel is not supported : bitsPerPixel = " << bits;
    if (!GC_Helper::Report_Mismatch_BitsPerPixel(bits))
        KLOG(Error) << "failure";
    return false;
}

bool JobInformation::Check_PrintWayKey()
{
    KLOG_SCOPE();
    std::vector<CPrintWayItemInfo*> ways;
    if (!SupportPrintWay_Get(ways))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!ways.empty())
    {
        for (const auto* way : ways)
        {
            if (way->Key() == m_PrintWayKey)
                return true;
        }
        if (!PrintWayKey_Set(ways.front()->Key()))
        {
            KLOG(Error) << "failure";
            return false;
        }
        return true;
    }
    // No print way: tell the operator (message 6 carries UTF-16 without terminator).
    const std::wstring text = CC_LocalString().StringConnect({339, 274, 273}) + L"(" +
                              CC_LocalString().StringConnect({67, 86}) + L")";
    const std::u16string utf16 = StringUtils::wstring_2_u16string(text);
    if (!CM_Helper::post_message(EBrannochId::Text_Message, utf16.data(), static_cast<int>(utf16.size() * 2)))
        KLOG(Error) << "failure";
    return false;
}
