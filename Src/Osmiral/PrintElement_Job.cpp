/*
 * Answers the questions of a printable job from the shared job record it is given. Initialize must
 * succeed first; until then the title is empty, the area is 0 and one print counts as complete.
 */
#include "PrintElement_Job.h"

#include "CCustomBoostLog.h"
#include "CSerialize_DPConfig.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "JobInformation.h"

PrintElement_Job::~PrintElement_Job()
{
    m_job.reset();
}

bool PrintElement_Job::Initialize(const std::shared_ptr<JobInformation>& job)
{
    KLOG_SCOPE();
    if (!job)
    {
        KLOG(Error) << "failure: no job record";
        return false;
    }
    m_job = job;
    PrintType_Set(EPrintType::Job_Scanning);
    return true;
}

std::wstring PrintElement_Job::Title_Get() const
{
    if (!m_job)
        return {};
    // Only the last extension goes: "a.b.prn" gives "a.b".
    return FileHelper::wide_path_get(FileHelper::fs_path(m_job->JobFileFullPath()).stem());
}

bool PrintElement_Job::IsFromHotFolder() const
{
    if (!m_job)
        return false;
    // A hot-folder job's file is deleted after printing: only a file truly inside the folder counts,
    // and an unset or refused hot folder (empty path) holds none.
    const std::wstring hotFolder = GC_Helper::DPConfig().HotFolderPath();
    if (hotFolder.empty())
        return false;
    return FileHelper::path_inside_folder(m_job->JobFileFullPath(), hotFolder);
}

void PrintElement_Job::PassNum_Set(int passNum)
{
    // Changes the shared record itself, so its other holders see the new value; no DataChanged is
    // fired here.
    if (m_job)
        m_job->PassNum(passNum);
}

double PrintElement_Job::Area_m2_Get() const
{
    if (!m_job)
        return 0.0;
    const SRegionConfig& region = m_job->RegionConfig();
    const SCopyConfig& copy = m_job->CopyConfig();
    double oneCopy = 0.0;
    if (region.Enable)
    {
        const float area = (region.Height_mm / 1000.0F) * (region.Width_mm / 1000.0F);
        oneCopy = static_cast<double>(area);
    }
    else
    {
        const float height = m_job->Height_mm_Get() / 1000.0F;
        const float width = m_job->Width_mm_Get() / 1000.0F;
        oneCopy = static_cast<double>(height) * static_cast<double>(width);
    }
    // For example, a 1000 mm by 500 mm job without a region, in 2 by 3 copies, gives 2 * 0.5 * 3 =
    // 3 square metres.
    return static_cast<double>(copy.xCopyCount) * oneCopy * static_cast<double>(copy.yCopyCount);
}

bool PrintElement_Job::IsPrintTimes_Completed() const
{
    // A record asking for 3 prints is complete at a count of 3; one asking for 0 is complete
    // before printing.
    const int wanted = m_job ? m_job->PrintTimes() : 1;
    return PrintTimes_Completed_Get() >= wanted;
}
