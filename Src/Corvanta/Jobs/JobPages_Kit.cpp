/*
 * Gives the job pages one way from a general print element to its job, record and preview picture,
 * along with number helpers and a bridge from the element's DataChanged signal to the UI thread.
 * The lookups cast at run time, so null and elements of another kind end in an empty result. The
 * bridge shares one flag between the signal's slot and the posted call to merge bursts.
 */
#include "JobPages_Kit.h"

#include <atomic>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

#include "CCustomBoostLog.h"
#include "CSerialize_PreviewFilePath.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "PrintElement_Job.h"
#include "UiThread.h"

namespace JobPages_Kit
{
std::shared_ptr<JobInformation> JobInformation_Of(const std::shared_ptr<PrintElement_Base>& element)
{
    const auto job = std::dynamic_pointer_cast<PrintElement_Job>(element);
    if (!job)
        return nullptr;
    return job->JobInformation_Get();
}

// Clears the out pointer whenever it returns false, also for a real job that merely lacks the
// needed record.
bool JobElement_get(const std::shared_ptr<PrintElement_Base>& element, bool recordNeeded, PrintElement_Job*& job)
{
    KLOG_SCOPE();
    job = dynamic_cast<PrintElement_Job*>(element.get());
    if (!job || (recordNeeded && !job->JobInformation_Get()))
    {
        job = nullptr;
        KLOG(Error) << "failure: the element is no job";
        return false;
    }
    return true;
}

bool JobInformation_get(const std::shared_ptr<PrintElement_Base>& element, JobInformation*& info)
{
    KLOG_SCOPE();
    info = nullptr;
    PrintElement_Job* job = nullptr;
    if (!JobElement_get(element, false, job) || !job->JobInformation_Get())
    {
        KLOG(Error) << "failure: no job record";
        return false;
    }
    info = job->JobInformation_Get().get();
    return true;
}

std::wstring PreviewPath_Of(const std::shared_ptr<PrintElement_Base>& element)
{
    const auto info = JobInformation_Of(element);
    if (!info)
        return {};
    return info->JobFileFullPath() + L".png";
}

bool File_Exists(const std::wstring& path)
{
    if (path.empty())
        return false;
    // With an error code the query does not throw: an unreachable path simply counts as no file. A
    // directory gives false too.
    std::error_code error;
    return std::filesystem::is_regular_file(FileHelper::fs_path(path), error);
}

int PreviewRotation_Get()
{
    return GC_Helper::PreviewFilePath().commonData().previewRotation;
}

double nearest(double v)
{
    return std::round(v);
}

int to_int(double v)
{
    if (!std::isfinite(v))
        return 0;
    const double t = std::trunc(v);
    // Tested before the cast, since converting a double outside int is undefined. 7.9 gives 7,
    // -7.9 gives -7, and 3e9 gives 0.
    if (t < static_cast<double>(std::numeric_limits<int>::min()) ||
        t > static_cast<double>(std::numeric_limits<int>::max()))
        return 0;
    return static_cast<int>(t);
}

boost::signals2::connection DataChanged_Connect(const std::shared_ptr<PrintElement_Base>& element,
                                                std::weak_ptr<const void> token, std::function<void()> fn)
{
    if (!element)
        return {};
    // One refresh waiting at a time: the queue fires at every progress step, faster than a page
    // refreshes, and the waiting refresh reads the job's newest state anyway.
    auto pending = std::make_shared<std::atomic<bool>>(false);
    return element->connect_DataChanged([token = std::move(token), fn = std::move(fn), pending] {
        if (pending->exchange(true))
            return;
        // The flag is cleared before fn runs, so a change fired during fn queues another run. If
        // posting fails it is cleared as well; otherwise later changes would be swallowed.
        if (!UiThread::post(token, [fn, pending] {
                pending->store(false);
                fn();
            }))
            pending->store(false);
    });
}
} // namespace JobPages_Kit
