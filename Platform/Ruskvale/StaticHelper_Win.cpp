#include "StaticHelper_Win.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>
#include <system_error>

#include "CCustomBoostLog.h"
#include "IUiServices.h"
#include "RuskvalePath_p.h"
#include "StringUtils.h"

namespace
{
std::mutex g_ruskvaleMountLock;
std::string g_ruskvaleMountTable;
bool g_ruskvaleRootsSet = false;
std::vector<std::wstring> g_ruskvaleRoots;
bool g_ruskvaleDesktopSet = false;
std::wstring g_ruskvaleDesktop;

// Mount table fields escape blanks, tabs, new lines and backslashes as three octal digits.
std::string MountField_Unescape(const std::string& field)
{
    std::string text;
    for (size_t i = 0; i < field.size(); ++i)
    {
        const bool octal = field[i] == '\\' && i + 3 < field.size() &&
                           field.substr(i + 1, 3).find_first_not_of("01234567") == std::string::npos;
        if (octal)
        {
            text += static_cast<char>(std::stoi(field.substr(i + 1, 3), nullptr, 8));
            i += 3;
        }
        else
            text += field[i];
    }
    return text;
}

// Where disks the operator plugs in or mounts appear.
bool MountPoint_IsDiskPlace(const std::string& point)
{
    for (const char* place : {"/media", "/mnt", "/run/media"})
    {
        const std::string prefix(place);
        if (point == prefix || point.starts_with(prefix + "/"))
            return true;
    }
    return false;
}
} // namespace

bool StaticHelper_Win::CurrentProcessName_get(std::wstring& name, bool fullPath)
{
    KLOG_SCOPE();
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error || exe.empty())
    {
        KLOG(Error) << "failure: the program's file cannot be read: " << error.message();
        return false;
    }
    name = ruskvale_detail::Path_2_Wide(fullPath ? exe : exe.filename());
    return true;
}

bool StaticHelper_Win::DeskTopPath_get(std::wstring& path)
{
    KLOG_SCOPE();
    {
        std::lock_guard<std::mutex> lock(g_ruskvaleMountLock);
        if (g_ruskvaleDesktopSet)
        {
            if (g_ruskvaleDesktop.empty())
            {
                KLOG(Error) << "failure: no desktop folder is known";
                return false;
            }
            path = g_ruskvaleDesktop;
            return true;
        }
    }
    std::string home;
    if (const char* variable = std::getenv("HOME"); variable && *variable)
        home = variable;
    else if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && *user->pw_dir)
        home = user->pw_dir;
    if (home.empty())
    {
        KLOG(Error) << "failure: no home folder is known";
        return false;
    }
    path = ruskvale_detail::Path_2_Wide(std::filesystem::path(home) / "Desktop");
    return true;
}

bool StaticHelper_Win::DesktopSize(int& width, int& height)
{
    KLOG_SCOPE();
    width = 0;
    height = 0;
    IUiServices* services = IUiServices::Installed();
    if (!services)
    {
        KLOG(Error) << "failure: no UI services installed to tell the desktop size";
        return false;
    }
    if (!services->DesktopSize(width, height) || width <= 0 || height <= 0)
    {
        KLOG(Error) << "failure: the desktop size is not known (" << width << " x " << height << ")";
        width = 0;
        height = 0;
        return false;
    }
    return true;
}

bool StaticHelper_Win::DiskRootDirList_get(std::vector<std::wstring>& roots)
{
    KLOG_SCOPE();
    roots.assign(1, L"/");
    std::string tablePath;
    {
        std::lock_guard<std::mutex> lock(g_ruskvaleMountLock);
        if (g_ruskvaleRootsSet)
        {
            roots = g_ruskvaleRoots;
            return true;
        }
        tablePath = g_ruskvaleMountTable.empty() ? "/proc/self/mounts" : g_ruskvaleMountTable;
    }
    std::ifstream table(tablePath);
    if (!table)
    {
        KLOG(Error) << "failure: the mount table " << tablePath << " cannot be read";
        return false;
    }
    std::string line;
    while (std::getline(table, line))
    {
        std::istringstream fields(line);
        std::string source, point;
        if (!(fields >> source >> point))
            continue;
        source = MountField_Unescape(source);
        point = MountField_Unescape(point);
        // Disks only: block devices, not the loop devices of packaged software.
        if (!source.starts_with("/dev/") || source.starts_with("/dev/loop") || !MountPoint_IsDiskPlace(point))
            continue;
        const std::wstring root = StringUtils::string_2_wstring(point);
        bool known = false;
        for (const std::wstring& listed : roots)
            known = known || listed == root;
        if (!known)
            roots.push_back(root);
    }
    return true;
}

bool StaticHelper_Win::FileOrFolder_Is_Hidden(const std::wstring& path)
{
    std::wstring name = path;
    while (name.size() > 1 && name.back() == L'/')
        name.pop_back();
    const size_t slash = name.rfind(L'/');
    if (slash != std::wstring::npos)
        name = name.substr(slash + 1);
    return name.size() > 1 && name[0] == L'.' && name != L"..";
}

bool StaticHelper_Win::has_sub_folder(const std::wstring& path, bool includeHidden)
{
    std::error_code error;
    std::filesystem::directory_iterator entries(ruskvale_detail::Path_from_Wide(path), error);
    if (error)
        return false;
    for (const std::filesystem::directory_entry& entry : entries)
    {
        std::error_code kindError;
        if (!entry.is_directory(kindError))
            continue;
        if (includeHidden || !FileOrFolder_Is_Hidden(ruskvale_detail::Path_2_Wide(entry.path().filename())))
            return true;
    }
    return false;
}

bool StaticHelper_Win::FontNameList_get(std::vector<std::wstring>& names)
{
    KLOG_SCOPE();
    names.clear();
    IUiServices* services = IUiServices::Installed();
    if (!services)
    {
        KLOG(Error) << "failure: no UI services installed to list the fonts";
        return false;
    }
    if (!services->FontNameList_get(names))
    {
        KLOG(Error) << "failure: the installed fonts cannot be listed";
        names.clear();
        return false;
    }
    return true;
}

void StaticHelper_Win::MountTable_set(const std::string& path)
{
    std::lock_guard<std::mutex> lock(g_ruskvaleMountLock);
    g_ruskvaleMountTable = path;
}

void StaticHelper_Win::DiskRootDirList_Test_Set(const std::vector<std::wstring>& roots, bool set)
{
    std::lock_guard<std::mutex> lock(g_ruskvaleMountLock);
    g_ruskvaleRootsSet = set;
    g_ruskvaleRoots = set ? roots : std::vector<std::wstring>{};
}

void StaticHelper_Win::DeskTopPath_Test_Set(const std::wstring& path, bool set)
{
    std::lock_guard<std::mutex> lock(g_ruskvaleMountLock);
    g_ruskvaleDesktopSet = set;
    g_ruskvaleDesktop = set ? path : std::wstring{};
}
