#include "FileHelper.h"

#include "CCustomBoostLog.h"
#include "StringUtils.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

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

// Writes all n bytes, resuming after short writes and interrupted calls.
bool Fd_WriteAll(int fd, const uint8_t* data, size_t n)
{
    while (n > 0)
    {
        const ssize_t written = ::write(fd, data, n);
        if (written < 0)
        {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        n -= static_cast<size_t>(written);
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
    if (n > 0 && !data)
    {
        KLOG(Error) << "failure: write file: no data for " << n << " bytes";
        return false;
    }
    const fs::path target = fs_path(path);
    if (target.filename().empty())
    {
        KLOG(Error) << "failure: write file: no file name in " << target.native();
        return false;
    }
    // A unique name in the same folder, so the rename stays on one file system and never replaces
    // another writer's temporary file.
    static std::atomic<uint32_t> counter{0};
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt)
    {
        temp = target;
        temp.replace_filename("." + target.filename().native() + "." + std::to_string(::getpid()) + "." +
                              std::to_string(counter.fetch_add(1)) + ".tmp");
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
    {
        KLOG(Error) << "failure: write file " << target.native() << ": cannot create " << temp.native() << ": "
                    << std::strerror(errno);
        return false;
    }
    bool ok = Fd_WriteAll(fd, static_cast<const uint8_t*>(data), n);
    if (ok && syncToDisk)
        ok = ::fsync(fd) == 0;
    const int writeErrno = errno;
    ok = (::close(fd) == 0) && ok;
    if (!ok)
    {
        KLOG(Error) << "failure: write file " << temp.native() << ": " << std::strerror(writeErrno);
        ::unlink(temp.c_str());
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0)
    {
        KLOG(Error) << "failure: rename " << temp.native() << " to " << target.native() << ": "
                    << std::strerror(errno);
        ::unlink(temp.c_str());
        return false;
    }
    if (syncToDisk)
    {
        // The rename itself is durable only once the folder is flushed.
        const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
        const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dirFd >= 0)
        {
            ::fsync(dirFd);
            ::close(dirFd);
        }
    }
    return true;
}

bool FileHelper::path_exists(const std::wstring& path)
{
    std::error_code error;
    const auto status = std::filesystem::status(fs_path(path), error);
    return !error && status.type() != std::filesystem::file_type::not_found;
}
