#include "FolderJobInfo.h"

#include <algorithm>
#include <stdexcept>

#include "CCustomBoostLog.h"
#include "FileHelper.h"
#include "JobInformation.h"
#include "StringUtils.h"

bool FolderJobInfo::ClearJobInfo()
{
    m_list.clear();
    return true;
}

bool FolderJobInfo::Initialize(const std::wstring& folder)
{
    KLOG_SCOPE();
    ClearJobInfo();
    std::vector<std::wstring> paths;
    if (!FileHelper::all_files_get(folder, false, paths))
    {
        KLOG(Error) << "failure: list the folder " << StringUtils::wstring_2_string(folder);
        return false;
    }
    // The listing has left out every name that does not convert exactly; a name with no GBK form is
    // left out here, since its lossy form would be another file's path.
    auto job = std::make_unique<JobInformation>();
    for (const auto& path : paths)
    {
        std::string gbk;
        std::string reason;
        if (!StringUtils::wstring_2_string_checked(path, gbk, reason, CCharSetName::GBK))
        {
            KLOG(Error) << "failure: " << FileHelper::native_path_get(path)
                        << " is passed over, it has no GBK form: " << reason;
            continue;
        }
        if (!job->Initialize(path))
            continue;
        const SRipJobInfo& info = job->RipJobInfo_Get();
        m_list.push_back({std::move(gbk), info.XResolution, info.YResolution, info.Width, info.Height, info.ColorCount,
                          info.BitsPerPixel});
    }
    // std::string compares bytes as unsigned values, a prefix first.
    std::sort(m_list.begin(), m_list.end(), [](const auto& a, const auto& b) { return a.path < b.path; });
    return true;
}

const SPreview_JobInfo& FolderJobInfo::JobInfo_Get(int index) const
{
    if (index < 0 || index >= JobInfo_Count())
        throw std::out_of_range("invalid vector subscript");
    return m_list[index];
}

bool FolderJobInfo::JobInfo_Get(int index, SPreview_JobInfo& out) const
{
    KLOG_SCOPE();
    if (index < 0 || index >= JobInfo_Count())
    {
        KLOG(Error) << "failure: preview index " << index << " of " << JobInfo_Count();
        return false;
    }
    out = m_list[index];
    return true;
}

bool FolderJobInfo::JobInfo_Get(const std::string& path, SPreview_JobInfo& out) const
{
    for (const auto& entry : m_list)
    {
        if (entry.path == path)
        {
            out = entry;
            return true;
        }
    }
    return false;
}
