#include "FileHelper.h"

#include "CCustomBoostLog.h"
#include "KestraneFile.h"
#include "StringUtils.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>

namespace fs = std::filesystem;

std::string FileHelper::native_path_get(const std::wstring& path)
{
    return StringUtils::wstring_2_string(path, CCharSetName::UTF_8);
}

std::wstring FileHelper::wide_path_get(const std::string& nativePath)
{
    return StringUtils::string_2_wstring(nativePath, CCharSetName::UTF_8);
}

std::filesystem::path FileHelper::fs_path(const std::wstring& path)
{
    return std::filesystem::path(native_path_get(path));
}

std::wstring FileHelper::wide_path_get(const std::filesystem::path& path)
{
    return wide_path_get(path.native());
}

namespace
{
template <class Iterator>
bool Files_Collect(Iterator it, std::vector<std::wstring>& paths, const std::string& folder)
{
    std::error_code ec;
    for (const Iterator end{}; it != end; it.increment(ec))
    {
        if (ec)
            break;
        std::error_code typeEc;
        if (it->is_regular_file(typeEc))
            paths.push_back(FileHelper::wide_path_get(it->path()));
    }
    if (ec)
    {
        KLOG(Error) << "failure: list folder " << folder << ": " << ec.message();
        return false;
    }
    return true;
}
} // namespace

bool FileHelper::all_files_get(const std::wstring& folder, bool recursive, std::vector<std::wstring>& paths)
{
    KLOG_SCOPE();
    paths.clear();
    const std::string native = native_path_get(folder);
    std::error_code ec;
    bool ok = false;
    if (recursive)
    {
        fs::recursive_directory_iterator it(native, fs::directory_options::skip_permission_denied, ec);
        ok = !ec && Files_Collect(std::move(it), paths, native);
    }
    else
    {
        fs::directory_iterator it(native, ec);
        ok = !ec && Files_Collect(std::move(it), paths, native);
    }
    if (ec)
        KLOG(Error) << "failure: list folder " << native << ": " << ec.message();
    if (!ok)
    {
        paths.clear();
        return false;
    }
    std::sort(paths.begin(), paths.end());
    return true;
}

bool FileHelper::create_directory_by_folder_path(const std::wstring& folder)
{
    KLOG_SCOPE();
    if (folder.empty())
    {
        KLOG(Error) << "failure: create folder: empty path";
        return false;
    }
    const std::string native = native_path_get(folder);
    std::error_code ec;
    fs::create_directories(native, ec);
    if (fs::is_directory(native, ec))
        return true;
    KLOG(Error) << "failure: create folder " << native << (ec ? ": " + ec.message() : std::string());
    return false;
}

bool FileHelper::create_directory_by_file_path(const std::wstring& filePath)
{
    const fs::path parent = fs_path(filePath).parent_path();
    if (parent.empty())
        return true; // the file lies in the working folder
    return create_directory_by_folder_path(wide_path_get(parent));
}

bool FileHelper::write_file_atomic(const std::wstring& path, const void* data, size_t n, bool syncToDisk)
{
    KLOG_SCOPE();
    const fs::path target = fs_path(path);
    std::string reason;
    if (!kestrane::File_Replace(target, data, n, reason, syncToDisk))
    {
        KLOG(Error) << "failure: write file " << target.native() << ": " << reason;
        return false;
    }
    return true;
}

bool FileHelper::path_exists(const std::wstring& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(fs_path(path), error);
    return !error && status.type() != std::filesystem::file_type::not_found;
}
