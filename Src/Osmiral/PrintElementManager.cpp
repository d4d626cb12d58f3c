/*
 * Builds a list of job elements from stored job records and keeps both in step as jobs are added
 * or removed. An add by path checks the path, has Belcaster create the record, wraps it in an
 * element and appends that; loading at construction starts from the existing records and joins at
 * the same append step. That step also ties the element's DataChanged to the list's own signal,
 * through a connection that must be cut before the list goes. Lookups by path walk the list from
 * the front and skip elements that are not jobs or have no record.
 */
#include "PrintElementManager.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "Belcaster.h"
#include "CCustomBoostLog.h"
#include "FileHelper.h"
#include "JobInformation.h"
#include "PS_Helper.h"
#include "PrintElement_Job.h"
#include "StringUtils.h"

namespace fs = std::filesystem;

namespace
{
// The job element behind an element of the list, null for other kinds.
PrintElement_Job* PrintElementManager_job(const std::shared_ptr<PrintElement_Base>& element)
{
    // The pointer is borrowed: it holds only while the caller keeps the shared element alive. A
    // null element gives null too.
    return dynamic_cast<PrintElement_Job*>(element.get());
}
} // namespace

PrintElementManager::PrintElementManager()
{
    LoadAllElement_FromConfigFile();
}

// Skips the load, so the list starts empty and stays so: adding by path and removing by index both
// test the flag first.
PrintElementManager::PrintElementManager(Inert_t) : m_inert(true) {}

PrintElementManager::~PrintElementManager()
{
    // Elements are shared and can outlive the list, and each forwarding slot captures this; a slot
    // left connected would call into a destroyed list.
    m_forwarding.clear();
}

bool PrintElementManager::PrintElement_Add(const std::wstring& path)
{
    KLOG_SCOPE();
    std::shared_ptr<PrintElement_Base> element;
    if (!PrintElement_Add(path, element))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool PrintElementManager::PrintElement_Add(const std::wstring& path, std::shared_ptr<PrintElement_Base>& out)
{
    KLOG_SCOPE();
    if (m_inert)
    {
        KLOG(Error) << "failure: the job list is inert";
        return false;
    }
    // A path that does not convert exactly would name another file (printed, and deleted after it).
    std::string native;
    std::string reason;
    if (!StringUtils::wstring_2_string_checked(path, native, reason))
    {
        KLOG(Error) << "failure: the path " << StringUtils::wstring_2_string(path) << " is refused: " << reason;
        return false;
    }
    // A directory counts as existing; the record's own checks refuse it.
    std::error_code error;
    const fs::file_status status = fs::status(FileHelper::fs_path(path), error);
    // A missing file may also set the error code; it is let through to the existence test below.
    // Other errors, such as a folder that may not be read, are logged with the system's own
    // message.
    if (error && error != std::errc::no_such_file_or_directory)
    {
        KLOG(Error) << "failure: " << StringUtils::wstring_2_string(path, CCharSetName::GBK) << ": " << error.message();
        return false;
    }
    if (!fs::exists(status))
    {
        KLOG(Error) << StringUtils::wstring_2_string(path, CCharSetName::GBK);
        return false;
    }
    const std::shared_ptr<JobInformation> record = Belcaster::JobInformation_Add(path, true);
    if (!record)
    {
        KLOG(Error) << "failure: no job record for " << StringUtils::wstring_2_string(path, CCharSetName::GBK);
        return false;
    }
    auto job = std::make_shared<PrintElement_Job>();
    job->Initialize(record);
    if (!PrintElement_Add(std::static_pointer_cast<PrintElement_Base>(job)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Written only on success: after a refusal the caller's pointer keeps its old value.
    out = job;
    return true;
}

bool PrintElementManager::PrintElement_Add_Native(const std::string& nativePath, std::shared_ptr<PrintElement_Base>& out)
{
    KLOG_SCOPE();
    std::wstring path;
    std::string reason;
    if (!StringUtils::string_2_wstring_checked(nativePath, path, reason))
    {
        KLOG(Error) << "failure: the path " << nativePath << " is refused: " << reason;
        return false;
    }
    // The path form checks the opposite conversion as well, so the name has to convert exactly
    // both ways before a record is made.
    return PrintElement_Add(path, out);
}

bool PrintElementManager::PrintElement_Add(const std::shared_ptr<PrintElement_Base>& element)
{
    KLOG_SCOPE();
    if (!element)
    {
        KLOG(Error) << "failure: no element";
        return false;
    }
    m_list.push_back(element);
    // Keyed by the element's address, which stays valid because the list holds the element.
    // Assigning to a scoped connection cuts the one it held, so an element appended twice still
    // forwards once per change.
    m_forwarding[element.get()] = element->connect_DataChanged([this] { invoke_DataChanged(); });
    return true;
}

bool PrintElementManager::PrintElement_Remove(const std::shared_ptr<PrintElement_Base>& element)
{
    KLOG_SCOPE();
    if (!element)
    {
        KLOG(Error) << "failure: no element";
        return false;
    }
    const auto it = std::find(m_list.begin(), m_list.end(), element);
    if (it == m_list.end())
    {
        KLOG(Error) << "failure: the element is not in the list";
        return false;
    }
    return PrintElement_Remove(static_cast<int>(it - m_list.begin()));
}

bool PrintElementManager::PrintElement_Remove(int index)
{
    KLOG_SCOPE();
    if (m_inert)
    {
        KLOG(Error) << "failure: the job list is inert";
        return false;
    }
    if (index < 0 || index >= static_cast<int>(m_list.size()))
    {
        KLOG(Error) << "failure: index " << index << " of " << m_list.size();
        return false;
    }
    // A reference of its own, so that the raw job pointer taken from it stays valid until the
    // record is removed.
    const std::shared_ptr<PrintElement_Base> element = m_list[static_cast<size_t>(index)];
    PrintElement_Job* job = PrintElementManager_job(element);
    if (!job)
    {
        KLOG(Error) << "failure: not a job element";
        return false;
    }
    // The list's forwarding and every page's listener go.
    element->disconnect_DataChanged();
    m_forwarding.erase(element.get());
    if (!Belcaster::JobInformation_Remove(job->JobInformation_Get(), true))
    {
        KLOG(Error) << "failure: remove the job record";
        return false;
    }
    // Later elements move down by one: after removing index 1 of four, the element that was at 2
    // is at 1. A caller removing several must look up each index again or go from the highest
    // down.
    m_list.erase(m_list.begin() + index);
    return true;
}

bool PrintElementManager::Can_RemoveAllJob() const
{
    if (m_inert || m_list.empty() || PS_Helper::Fallowmere_IsPrinting())
        return false;
    // One queued element is enough to refuse. The empty list is tested above because all_of is
    // true for an empty range.
    return std::all_of(m_list.begin(), m_list.end(),
                       [](const auto& element) { return element->Status_Get() == EPrintElementStatus::Idle; });
}

bool PrintElementManager::PrintElement_RemoveAll()
{
    KLOG_SCOPE();
    if (!Can_RemoveAllJob())
        return false;
    for (const auto& element : m_list)
    {
        // Each record is removed without saving; the file is written once after the loop instead
        // of once per job.
        if (PrintElement_Job* job = PrintElementManager_job(element))
            Belcaster::JobInformation_Remove(job->JobInformation_Get(), false);
    }
    // The elements' own listeners stay; only the list's forwarding ends with the list.
    m_forwarding.clear();
    m_list.clear();
    if (!Belcaster::Serialize_JobInformation().Serialize())
        KLOG(Error) << "failure: save the job list";
    return true;
}

std::shared_ptr<PrintElement_Base> PrintElementManager::PrintElement_back() const
{
    // Calling back() on an empty vector is undefined, hence the test.
    return m_list.empty() ? nullptr : m_list.back();
}

bool PrintElementManager::PrintElement_Get(const std::wstring& path, std::vector<std::shared_ptr<PrintElement_Base>>& out) const
{
    // Cleared first, so results of an earlier search never mix in and no match leaves it empty.
    out.clear();
    for (const auto& element : m_list)
    {
        const PrintElement_Job* job = PrintElementManager_job(element);
        if (job && job->JobInformation_Get() && FileHelper::same_file(path, job->JobInformation_Get()->JobFileFullPath()))
            out.push_back(element);
    }
    return true;
}

std::shared_ptr<PrintElement_Base> PrintElementManager::PrintElement_Get(const std::wstring& path) const
{
    std::vector<std::shared_ptr<PrintElement_Base>> found;
    PrintElement_Get(path, found);
    // With the same file listed more than once, the element nearest the front wins.
    return found.empty() ? nullptr : found.front();
}

std::shared_ptr<PrintElement_Base> PrintElementManager::PrintElement_Get(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_list.size()))
        return nullptr;
    return m_list[static_cast<size_t>(index)];
}

bool PrintElementManager::Exist_File(const std::wstring& path) const
{
    // Linux names two files that differ in letter case: the whole path must match exactly.
    return std::any_of(m_list.begin(), m_list.end(), [&](const auto& element) {
        // Stricter than PrintElement_Get by path: another spelling of a listed file, such as a
        // path through a link, is not found here.
        const PrintElement_Job* job = PrintElementManager_job(element);
        return job && job->JobInformation_Get() && job->JobInformation_Get()->JobFileFullPath() == path;
    });
}

boost::signals2::connection PrintElementManager::connect_DataChanged(const DataChanged_t::slot_type& slot)
{
    return m_DataChanged.connect(slot);
}

void PrintElementManager::invoke_DataChanged()
{
    m_DataChanged();
}

bool PrintElementManager::LoadAllElement_FromConfigFile()
{
    KLOG_SCOPE();
    Serialize_JobInformation& records = Belcaster::Serialize_JobInformation();
    const int count = records.JobInformation_count();
    for (int index = 0; index < count; ++index)
    {
        std::shared_ptr<JobInformation> record;
        if (!records.Index_2_JobInformation(index, record))
        {
            KLOG(Error) << "failure: job record " << index;
            return false;
        }
        auto job = std::make_shared<PrintElement_Job>();
        job->Initialize(record);
        // Appends directly instead of going through the path form, which would create a second
        // record for the job and refuse one whose file is gone.
        PrintElement_Add(std::static_pointer_cast<PrintElement_Base>(job));
    }
    return true;
}
