#include "Serialize_JobInformation.h"

#include <algorithm>
#include <boost/property_tree/ptree.hpp>
#include <filesystem>
#include <sstream>

#include "Belcaster.h"
#include "CBLogFuncStartEnd.h"
#include "CCustomBoostLog.h"
#include "CSerialize_PreviewFilePath.h"
#include "CTimeCounter.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Pemberlin.h"

namespace fs = std::filesystem;
namespace pt = boost::property_tree;

bool Serialize_JobInformation::Serialize() const
{
    std::lock_guard<std::mutex> saving(m_saveMutex);
    return GCSerialize_Base::Serialize();
}

bool Serialize_JobInformation::JobInformation_Add(const std::shared_ptr<JobInformation>& job, bool save)
{
    KLOG_SCOPE();
    if (!job)
    {
        KLOG(Error) << "failure: no job to add";
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_jobsMutex);
        m_jobs.push_back(job);
    }
    if (save && !Serialize())
    {
        // A job reported as not added must not reach the file with the next save: the list goes back
        // to what it was (the entry appended last for this record).
        std::lock_guard<std::mutex> lock(m_jobsMutex);
        const auto it = std::find(m_jobs.rbegin(), m_jobs.rend(), job);
        if (it != m_jobs.rend())
            m_jobs.erase(std::next(it).base());
        KLOG(Error) << "failure: save the job list; the job is not added";
        return false;
    }
    return true;
}

bool Serialize_JobInformation::JobInformation_Remove(const std::shared_ptr<JobInformation>& job, bool save)
{
    KLOG_SCOPE();
    if (!job)
    {
        KLOG(Error) << "failure: no job to remove";
        return false;
    }
    const std::wstring path = job->JobFileFullPath();
    {
        std::lock_guard<std::mutex> lock(m_jobsMutex);
        const auto it = std::find(m_jobs.begin(), m_jobs.end(), job);
        if (it == m_jobs.end())
        {
            KLOG(Error) << "failure: the job is not in the list";
            return false;
        }
        m_jobs.erase(it);
    }
    if (save && !Serialize())
    {
        KLOG(Error) << "failure: save the job list";
        return false;
    }
    bool shared = false;
    {
        std::lock_guard<std::mutex> lock(m_jobsMutex);
        shared = std::any_of(m_jobs.begin(), m_jobs.end(), [&](const auto& other) { return other->JobFileFullPath() == path; });
    }
    if (!shared)
        GC_Helper::PreviewFilePath().PreviewFilePath_Remove(path);
    return true;
}

int32_t Serialize_JobInformation::JobInformation_count() const
{
    std::lock_guard<std::mutex> lock(m_jobsMutex);
    return static_cast<int32_t>(m_jobs.size());
}

bool Serialize_JobInformation::Index_2_JobInformation(int index, std::shared_ptr<JobInformation>& out) const
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(m_jobsMutex);
    if (index < 0 || index >= static_cast<int>(m_jobs.size()))
    {
        KLOG(Error) << "failure: job index " << index << " of " << m_jobs.size();
        return false;
    }
    out = m_jobs[static_cast<size_t>(index)];
    return true;
}

bool Serialize_JobInformation::Root_Write(pt::ptree& root) const
{
    return JobInformation_list_write(root);
}

bool Serialize_JobInformation::JobInformation_list_write(pt::ptree& root) const
{
    // The records are written from a copy of the list, so that adders wait only for the copy.
    std::vector<std::shared_ptr<JobInformation>> jobs;
    {
        std::lock_guard<std::mutex> lock(m_jobsMutex);
        jobs = m_jobs;
    }
    pt::ptree array;
    for (const auto& job : jobs)
        JobInformation_write(array, job);
    root.add_child("JobInformation_Array", array);
    return true;
}

bool Serialize_JobInformation::JobInformation_write(pt::ptree& array, const std::shared_ptr<JobInformation>& job) const
{
    KLOG_SCOPE();
    if (!job || !job->Serialize(array))
    {
        KLOG(Error) << "failure: write a job";
        return false;
    }
    return true;
}

namespace
{
// The text is handed on in pieces of about this size.
constexpr std::size_t JobList_Chunk = 256 * 1024;
} // namespace

bool Serialize_JobInformation::Document_Write(const std::function<bool(const void*, std::size_t)>& sink) const
{
    KLOG_SCOPE();
    std::vector<std::shared_ptr<JobInformation>> jobs;
    {
        std::lock_guard<std::mutex> lock(m_jobsMutex);
        jobs = m_jobs;
    }
    std::lock_guard<std::mutex> formedLock(m_formedMutex);
    // The kept texts change only once the whole text went out: a write that fails midway leaves them.
    std::vector<std::pair<const JobInformation*, SFormed>> fresh;
    std::vector<const JobInformation*> kept;
    std::string out = Document_Head();
    // The array's opening tag waits for its first record: a list whose records all fail is written
    // empty, as the tree would be.
    bool opened = false;
    for (const auto& job : jobs)
    {
        if (!job)
            continue;
        // Read before the text is formed: a change made meanwhile counts after it.
        const std::uint64_t revision = job->Revision_Get();
        const std::string* text = nullptr;
        const auto known = m_formed.find(job.get());
        if (known != m_formed.end() && known->second.revision == revision)
        {
            text = &known->second.text;
            kept.push_back(job.get());
        }
        else
        {
            pt::ptree array;
            if (!JobInformation_write(array, job))
                continue;
            std::ostringstream formed;
            for (const auto& [key, element] : array)
            {
                if (!Document_Element(formed, key, element, 2))
                {
                    KLOG(Error) << "failure: the text cannot be formed";
                    return false;
                }
            }
            fresh.emplace_back(job.get(), SFormed{job, revision, formed.str()});
            text = &fresh.back().second.text;
        }
        if (!opened)
            out += "  <JobInformation_Array>\n";
        opened = true;
        out += *text;
        if (out.size() >= JobList_Chunk)
        {
            if (!sink(out.data(), out.size()))
                return false;
            out.clear();
        }
    }
    out += opened ? "  </JobInformation_Array>\n" : "  <JobInformation_Array/>\n";
    out += Document_Tail();
    if (!sink(out.data(), out.size()))
        return false;
    // Records no longer listed are let go.
    std::unordered_map<const JobInformation*, SFormed> formed;
    formed.reserve(kept.size() + fresh.size());
    for (const JobInformation* job : kept)
        formed.emplace(job, std::move(m_formed.at(job)));
    for (auto& [job, record] : fresh)
        formed.insert_or_assign(job, std::move(record));
    m_formed = std::move(formed);
    return true;
}

bool Serialize_JobInformation::Root_Read(const pt::ptree& root)
{
    KLOG_SCOPE();
    const auto array = root.get_child_optional("JobInformation_Array");
    if (!array)
        return true;
    if (!JobInformation_list_read(*array))
    {
        KLOG(Error) << "failure: read the job list";
        return false;
    }
    return true;
}

bool Serialize_JobInformation::JobInformation_list_read(const pt::ptree& array)
{
    KLOG_SCOPE();
    // Jobs of the list are not printed from the hot folder again. A file that stays there (logged by
    // the emptying) must not cost the operator the job list: the read goes on.
    if (!GC_Helper::HotFolder_RemoveAllFile())
        KLOG(Error) << "failure: empty the hot folder";
    for (const auto& child : array)
    {
        if (child.first != "JobInformation")
            continue;
        auto job = std::make_shared<JobInformation>();
        if (!JobInformation_read(child, job))
        {
            KLOG(Error) << "failure: read a job";
            return false;
        }
        if (job->JobFileFullPath().empty())
        {
            KLOG(Error) << "job dropped, it names no file it can be printed from";
            continue;
        }
        std::error_code error;
        const fs::path ripFile = FileHelper::fs_path(job->JobFileFullPath());
        if (!fs::exists(fs::status(ripFile, error)))
        {
            // Not a fault of the program (the hot folder's emptying above, a file moved away): named so
            // that the job can be sent again.
            KLOG(Info) << "job dropped, its RIP file is missing: " << ripFile.string();
            continue;
        }
        if (!Pemberlin::PreviewGenerate_Queue(job->JobFileFullPath()))
        {
            KLOG(Error) << "failure: queue the preview of " << ripFile.string();
            return false;
        }
        std::lock_guard<std::mutex> lock(m_jobsMutex);
        m_jobs.push_back(job);
    }
    return true;
}

bool Serialize_JobInformation::JobInformation_read(const std::pair<const std::string, pt::ptree>& entry,
                                                   const std::shared_ptr<JobInformation>& job)
{
    KLOG_SCOPE();
    if (!job || !job->Deserialize(entry))
    {
        KLOG(Error) << "failure: read a job record";
        return false;
    }
    return true;
}

namespace
{
std::unique_ptr<Serialize_JobInformation> g_jobList;
}

bool Belcaster::Initialize()
{
    KLOG_SCOPE();
    if (g_jobList)
        return true;
    g_jobList = std::make_unique<::Serialize_JobInformation>();
    // A list that failed to load is not written back: the base keeps the unreadable file aside and the
    // jobs read so far stay in memory.
    if (!g_jobList->Deserialize())
        KLOG(Error) << "failure: load JobInformation.xml; " << g_jobList->JobInformation_count() << " jobs read";
    return true;
}

bool Belcaster::UnInitialize()
{
    CBLogFuncStartEnd tracer("Belcaster::UnInitialize");
    CTimeCounter timer("Belcaster::UnInitialize", "ms", 1000.0);
    g_jobList.reset();
    return true;
}

::Serialize_JobInformation& Belcaster::Serialize_JobInformation()
{
    return *g_jobList;
}

std::shared_ptr<JobInformation> Belcaster::JobInformation_Add(const std::wstring& path, bool save)
{
    KLOG_SCOPE();
    auto job = std::make_shared<JobInformation>();
    if (!job->Initialize(path) || !g_jobList->JobInformation_Add(job, save))
        return nullptr;
    return job;
}

bool Belcaster::JobInformation_Remove(const std::shared_ptr<JobInformation>& job, bool save)
{
    KLOG_SCOPE();
    if (!job || !g_jobList->JobInformation_Remove(job, save))
    {
        KLOG(Error) << "failure: remove a job";
        return false;
    }
    return true;
}

bool Belcaster::Index_2_JobInformation(int index, std::shared_ptr<JobInformation>& out)
{
    return g_jobList->Index_2_JobInformation(index, out);
}
