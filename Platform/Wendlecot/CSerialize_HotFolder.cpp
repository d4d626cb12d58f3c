#include "CSerialize_HotFolder.h"

#include <algorithm>
#include <filesystem>
#include <utility>
#include <vector>

#include "CCustomBoostLog.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "WendlecotXmlText.h"

namespace fs = std::filesystem;
namespace pt = boost::property_tree;
using namespace wendlecot_text;

namespace
{
// Whether inner is outer or lies below it (both resolved).
bool Folder_Holds(const fs::path& outer, const fs::path& inner)
{
    return std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end()).first == outer.end();
}
} // namespace

CSerialize_HotFolder& GC_Helper::HotFolder()
{
    return GC_Settings_Instance<CSerialize_HotFolder>();
}

bool GC_Helper::HotFolder_RemoveAllFile()
{
    return HotFolder().RemoveAllFile();
}

std::wstring CSerialize_HotFolder::Folder_FullPath() const
{
    const fs::path folder = Folder_Accepted();
    return folder.empty() ? std::wstring() : FileHelper::wide_path_get(folder);
}

fs::path CSerialize_HotFolder::Folder_Accepted() const
{
    fs::path folder;
    std::string reason;
    const bool accepted = Folder_ToEmpty(folder, reason);
    std::lock_guard<std::mutex> lock(m_refusalLogged.mutex);
    if (accepted)
    {
        m_refusalLogged.valid = false;
        return folder;
    }
    if (!m_refusalLogged.valid || m_refusalLogged.value != m_hotFolder.Folder)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: hot folder setting \"" << StringUtils::wstring_2_string(m_hotFolder.Folder)
                    << "\" refused, no hot folder: " << reason;
        m_refusalLogged.value = m_hotFolder.Folder;
        m_refusalLogged.valid = true;
    }
    return fs::path();
}

bool CSerialize_HotFolder::Folder_ToEmpty(fs::path& folder, std::string& reason) const
{
    if (m_hotFolder.Folder.empty())
    {
        reason = "no hot folder is set";
        return false;
    }
    std::error_code error;
    const fs::path start = fs::weakly_canonical(FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()), error);
    if (error)
    {
        reason = "the start folder cannot be resolved: " + error.message();
        return false;
    }
    // What the setting names ("." and ".." taken as written), and where links really lead.
    const fs::path setting = FileHelper::fs_path(m_hotFolder.Folder);
    fs::path named = (setting.is_absolute() ? setting : start / setting).lexically_normal();
    if (!named.has_filename())
        named = named.parent_path();
    const fs::path resolved = fs::weakly_canonical(named, error);
    if (error)
    {
        reason = named.string() + " cannot be resolved: " + error.message();
        return false;
    }
    const fs::path settings = fs::weakly_canonical(start / "AssemblyData" / "Variable", error);
    if (error)
    {
        reason = "the settings folder cannot be resolved: " + error.message();
        return false;
    }
    if (resolved == resolved.root_path())
        reason = named.string() + " is the root folder";
    else if (Folder_Holds(resolved, start))
        reason = named.string() + " is the start folder " + start.string() + " or holds it";
    else if (Folder_Holds(settings, resolved))
        reason = named.string() + " lies in the settings folder";
    else if (Folder_Holds(resolved, settings))
        reason = named.string() + " holds the settings folder " + settings.string();
    else if (resolved != named)
        reason = named.string() + " leads through a link to " + resolved.string();
    else
    {
        folder = resolved;
        return true;
    }
    return false;
}

bool CSerialize_HotFolder::Stamp_Get(const fs::path& file, SHotFolderStamp& stamp)
{
    std::error_code error;
    stamp.size = fs::file_size(file, error);
    if (error)
        return false;
    const auto modified = fs::last_write_time(file, error);
    stamp.modified = modified.time_since_epoch().count();
    return !error;
}

bool CSerialize_HotFolder::RemoveAllFile() const
{
    KLOG_SCOPE();
    // Deleting files the user never dropped there is worse than a hot folder left full: a refused
    // setting empties nothing (its refusal is logged once).
    const fs::path folder = Folder_Accepted();
    if (folder.empty())
        return true;
    std::error_code error;
    if (!fs::exists(folder, error))
        return true;
    // The files the listing would list: regular files in the folder and in every sub-folder, one
    // folder at a time, no link followed (a link's target is not the folder's, nor is the link).
    std::map<std::string, std::pair<SHotFolderStamp, std::string>> left;
    std::map<std::string, std::string> unreadable;
    bool removed = true;
    std::vector<fs::path> folders{folder};
    while (!folders.empty())
    {
        const fs::path current = std::move(folders.back());
        folders.pop_back();
        fs::directory_iterator it(current, error);
        if (error)
        {
            if (current == folder)
            {
                KLOG(Error) << "failure: list the hot folder " << folder.string() << ": " << error.message();
                return false;
            }
            unreadable[current.native()] = error.message();
            error.clear();
            removed = false;
            continue;
        }
        for (const fs::directory_iterator end; it != end; it.increment(error))
        {
            std::error_code entryError;
            const fs::file_status status = it->symlink_status(entryError);
            if (entryError)
            {
                KLOG(Error) << "failure: " << it->path().native() << " not read at start, it stays: " << entryError.message();
                removed = false;
                continue;
            }
            if (fs::is_directory(status))
            {
                folders.push_back(it->path());
                continue;
            }
            if (!fs::is_regular_file(status))
                continue;
            const bool gone = fs::remove(it->path(), entryError);
            if (!entryError)
            {
                // A job a spooler delivered and that never printed: the shop can send it again.
                if (gone)
                    KLOG(Info) << "removed at start, not printed: " << it->path().lexically_relative(folder).native();
                continue;
            }
            removed = false;
            SHotFolderStamp stamp;
            if (Stamp_Get(it->path(), stamp))
                left[it->path().native()] = {stamp, entryError.message()};
        }
        if (error)
        {
            KLOG(Error) << "failure: folder " << current.native() << " read only in part at start: " << error.message();
            error.clear();
            removed = false;
        }
    }
    // What stays is named once while it stays as it is: both the job list's read and the queue's start
    // empty the folder, and a start's second emptying meets what the first could not remove.
    std::lock_guard<std::mutex> lock(m_leftovers.mutex);
    std::map<std::string, SHotFolderStamp> files;
    for (const auto& [path, what] : left)
    {
        const auto known = m_leftovers.files.find(path);
        if (known == m_leftovers.files.end() || !(known->second == what.first))
            KLOG(Error) << "left from before the start and not deletable, not printed while unchanged: " << path << " ("
                        << what.second << ")";
        files[path] = what.first;
    }
    m_leftovers.files.swap(files);
    std::set<std::string> named;
    for (const auto& [path, reason] : unreadable)
    {
        if (m_leftovers.foldersNamed.count(path) == 0)
            KLOG(Error) << "failure: folder " << path << " not read at start, its files stay: " << reason;
        named.insert(path);
    }
    m_leftovers.foldersNamed.swap(named);
    return removed;
}

std::map<std::string, SHotFolderStamp> CSerialize_HotFolder::Leftovers_Get() const
{
    std::lock_guard<std::mutex> lock(m_leftovers.mutex);
    return m_leftovers.files;
}

void CSerialize_HotFolder::Leftover_Forget(const std::string& nativePath) const
{
    std::lock_guard<std::mutex> lock(m_leftovers.mutex);
    m_leftovers.files.erase(nativePath);
}

bool CSerialize_HotFolder::Root_Write(pt::ptree& root) const
{
    root.add("SHotFolder.Folder", StringUtils::wstring_2_string(m_hotFolder.Folder, CCharSetName::UTF_8));
    return true;
}

bool CSerialize_HotFolder::Root_Read(const pt::ptree& root)
{
    // A path is stored as UTF-8: GBK cannot hold every file name.
    if (const auto folder = root.get_optional<std::string>("SHotFolder.Folder"))
        m_hotFolder.Folder = StringUtils::string_2_wstring(*folder, CCharSetName::UTF_8);
    return true;
}
