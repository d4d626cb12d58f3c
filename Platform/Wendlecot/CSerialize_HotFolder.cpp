#include "CSerialize_HotFolder.h"

#include <algorithm>
#include <filesystem>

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
    bool removed = true;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        std::error_code entryError;
        if (it->is_directory(entryError))
            continue;
        if (!fs::remove(it->path(), entryError) || entryError)
        {
            KLOG(Error) << "failure: remove " << it->path().string() << ": " << entryError.message();
            removed = false;
            continue;
        }
        // A job a spooler delivered and that never printed: the shop can send it again.
        KLOG(Info) << "removed at start, not printed: " << it->path().filename().string();
    }
    if (error)
    {
        KLOG(Error) << "failure: list the hot folder " << folder.string() << ": " << error.message();
        return false;
    }
    return removed;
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
