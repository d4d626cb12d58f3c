#include "CHotFolderSearch.h"

#include <filesystem>
#include <map>
#include <set>
#include <system_error>

#include "CAutoRipParserPlug.h"
#include "CCustomBoostLog.h"
#include "CSerialize_HotFolder.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "Mirrowen.h"
#include "Osmiral.h"
#include "PrintElementManager.h"
#include "Ravenholt.h"
#include "StaticHelper.h"

namespace
{
std::string HotFolderSearch_Narrow(const std::wstring& path)
{
    return FileHelper::native_path_get(path);
}

// The bytes a whole file of this header holds: header, then every line of every plane.
bool HotFolderSearch_WholeSize(const std::wstring& path, int64_t& whole)
{
    CAutoRipParserPlug plug;
    if (!plug.Open(path))
        return false;
    const SRipJobInfo& job = plug.JobInfo();
    whole = int64_t(job.HeaderInfoSize) + int64_t(job.BytesPerLine) * job.ColorCount * job.Height;
    return true;
}
} // namespace

bool CHotFolderSearch::Stamp_Get(const std::wstring& path, SStamp& stamp)
{
    SHotFolderStamp read;
    if (!CSerialize_HotFolder::Stamp_Get(FileHelper::fs_path(path), read))
        return false;
    stamp.size = read.size;
    stamp.modified = read.modified;
    return true;
}

void CHotFolderSearch::Leftovers_Take(const std::vector<std::wstring>& files)
{
    const CSerialize_HotFolder& store = GC_Helper::HotFolder();
    const std::map<std::string, SHotFolderStamp> leftovers = store.Leftovers_Get();
    if (leftovers.empty())
        return;
    std::map<std::string, std::wstring> listed;
    for (const std::wstring& file : files)
        listed.emplace(HotFolderSearch_Narrow(file), file);
    for (const auto& [native, stamp] : leftovers)
    {
        const auto file = listed.find(native);
        SStamp now;
        // Gone, or changed since the start (a new job of that name): forgotten.
        if (file == listed.end() || !Stamp_Get(file->second, now) || now.size != stamp.size || now.modified != stamp.modified)
        {
            store.Leftover_Forget(native);
            continue;
        }
        if (m_passedOver.count(file->second) != 0)
            continue;
        SPassedOver entry;
        entry.stamp = now;
        entry.why = EWhy::LeftFromStart;
        entry.logged = true;
        m_passedOver[file->second] = entry;
    }
}

bool CHotFolderSearch::PassedOver(const std::wstring& path)
{
    const auto known = m_passedOver.find(path);
    if (known == m_passedOver.end())
        return false;
    SStamp now;
    // Replaced or changed since: a new job.
    if (!Stamp_Get(path, now) || !(now == known->second.stamp))
    {
        m_passedOver.erase(known);
        return false;
    }
    if (!known->second.logged)
    {
        KLOG(Error) << "failure: printed already and not deletable, passed over while unchanged: " << HotFolderSearch_Narrow(path);
        known->second.logged = true;
    }
    return true;
}

void CHotFolderSearch::Remember(const std::wstring& path, EWhy why, const std::string& reason)
{
    SPassedOver entry;
    entry.why = why;
    // A file that cannot be stamped (gone meanwhile) is looked at afresh next time.
    if (!Stamp_Get(path, entry.stamp))
        return;
    if (why == EWhy::Refused)
    {
        KLOG(Error) << "the machine does not print it, passed over while unchanged: " << HotFolderSearch_Narrow(path);
        entry.logged = true;
    }
    else if (why == EWhy::Incomplete)
    {
        const auto named = m_incompleteNamed.find(path);
        if (named == m_incompleteNamed.end() || entry.stamp.size <= named->second)
        {
            int64_t whole = 0;
            const std::string of = HotFolderSearch_WholeSize(path, whole) ? std::to_string(whole) : std::string("?");
            KLOG(Error) << "incomplete, passed over while unchanged: " << HotFolderSearch_Narrow(path) << " ("
                        << entry.stamp.size << " of " << of << " bytes)";
        }
        m_incompleteNamed[path] = entry.stamp.size;
        entry.logged = true;
    }
    else if (why == EWhy::NoRipUndeleted)
    {
        KLOG(Error) << "failure: " << HotFolderSearch_Narrow(path) << " is no RIP file and was not deleted: " << reason;
        entry.logged = true;
    }
    m_passedOver[path] = entry;
}

void CHotFolderSearch::Undeleted_Add(const std::wstring& path)
{
    Remember(path, EWhy::Undeleted);
}

bool CHotFolderSearch::Drop(const std::wstring& path, const SWindow& window)
{
    std::error_code error;
    std::filesystem::remove(FileHelper::fs_path(path), error);
    if (!error)
    {
        if (window.dropped)
            window.dropped(path);
        return true;
    }
    Remember(path, EWhy::NoRipUndeleted, error.message());
    return false;
}

bool CHotFolderSearch::List(const std::wstring& folder, std::vector<std::wstring>& files)
{
    return StaticHelper::ScanFilesUseRecursive(folder, files, &m_namesTold);
}

bool CHotFolderSearch::Run(const std::vector<std::wstring>& files, const SWindow& window)
{
    KLOG_SCOPE();
    // Any loop run inside the search (a box, if a window showed one here) takes the next request: a
    // search inside the search would judge a file again before it is remembered.
    if (m_running)
        return true;
    m_running = true;
    struct SRunning
    {
        bool& running;
        ~SRunning() { running = false; }
    } running{m_running};
    // Files no longer listed are forgotten: the memory holds only what the folder holds.
    const std::set<std::wstring> listed(files.begin(), files.end());
    for (auto it = m_passedOver.begin(); it != m_passedOver.end();)
        it = listed.count(it->first) == 0 ? m_passedOver.erase(it) : std::next(it);
    for (auto it = m_incompleteNamed.begin(); it != m_incompleteNamed.end();)
        it = listed.count(it->first) == 0 ? m_incompleteNamed.erase(it) : std::next(it);
    Leftovers_Take(files);

    std::wstring served;
    if (!Ravenholt::HotFolderFilePath_Get(served))
        served.clear();
    // Only the job list's refusal fails a request that takes nothing: a file the search passes over
    // (refused by the machine, not whole, not deletable) is no failure.
    bool listRefused = false;
    for (const std::wstring& file : files)
    {
        // A file still being copied is neither judged nor deleted; a later request looks again.
        if (Mirrowen::HotFolderFile_IsArriving(file) || PassedOver(file))
            continue;
        // Listed already, or the print-data server's file while its client is held: without a line.
        if (Osmiral::PrintElementManager_get().Exist_File(file) || (!served.empty() && file == served))
            continue;
        if (!Mirrowen::IsValidRipFile(file))
        {
            // Deleted: this request is done. Not deletable: it holds no later file back.
            if (Drop(file, window))
                return true;
            continue;
        }
        if (!Mirrowen::IsContentComplete(file.c_str()))
        {
            Remember(file, EWhy::Incomplete);
            continue;
        }
        // A print file this machine cannot print stays: it may be meant for another machine. Its reason
        // is logged by the check, once while the file stays as it is.
        if (JobInformation probe; !probe.Initialize(file))
        {
            Remember(file, EWhy::Refused);
            continue;
        }
        const ETake take = window.take(file);
        if (take == ETake::Taken)
        {
            m_incompleteNamed.erase(file);
            return true;
        }
        if (take == ETake::Stopped)
            return false;
        if (take == ETake::Closing)
            return true;
        // Any other refusal of the list may pass: the file is offered again by a later request.
        listRefused = true;
    }
    return !listRefused;
}
