#include "CHotFolderWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "CCustomBoostLog.h"
#include "FileHelper.h"

namespace
{
// Names taken by earlier jobs of the same second get a counter up to this.
constexpr int HotFolderName_Suffix_Max = 9999;

class CFd
{
public:
    explicit CFd(int fd) : m_fd(fd) {}
    ~CFd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CFd(const CFd&) = delete;
    CFd& operator=(const CFd&) = delete;
    int get() const { return m_fd; }
    int release_close()
    {
        const int rc = ::close(m_fd);
        m_fd = -1;
        return rc;
    }

private:
    int m_fd;
};

bool Bytes_Write(int fd, const void* data, size_t n)
{
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (n > 0)
    {
        const ssize_t written = ::write(fd, bytes, n);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        n -= size_t(written);
    }
    return true;
}

// Moves from to a free name: never replaces an entry (a link there included, dangling or not).
int Entry_Move_NoReplace(int dirFd, const std::string& from, const std::string& to)
{
    if (::renameat2(dirFd, from.c_str(), dirFd, to.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS)
        return errno;
    // File systems without the no-replace rename: a hard link fails on any existing entry as well.
    if (::linkat(dirFd, from.c_str(), dirFd, to.c_str(), 0) != 0)
        return errno;
    ::unlinkat(dirFd, from.c_str(), 0);
    return 0;
}
} // namespace

std::wstring CHotFolderWriter::FileStem_Get(const std::tm& localTime)
{
    char text[32] = {};
    std::snprintf(text, sizeof text, "%04d%02d%02dT%02d%02d%02d", localTime.tm_year + 1900, localTime.tm_mon + 1,
                  localTime.tm_mday, localTime.tm_hour, localTime.tm_min, localTime.tm_sec);
    return std::wstring(text, text + std::strlen(text));
}

bool CHotFolderWriter::File_Write(const std::wstring& folder, const std::tm& localTime, const void* data, size_t n,
                                  std::wstring& path)
{
    KLOG_SCOPE();
    static std::atomic<unsigned> tempCounter{0};
    const std::wstring stem = FileStem_Get(localTime);
    const std::string nativeStem = FileHelper::native_path_get(stem);
    const std::wstring firstPath = FileHelper::wide_path_get(FileHelper::fs_path(folder) / (stem + L".prt"));
    if (!FileHelper::create_directory_by_file_path(firstPath))
    {
        KLOG(Error) << "failure: the hot folder cannot be created";
        return false;
    }
    const CFd dirFd(::open(FileHelper::native_path_get(folder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dirFd.get() < 0)
    {
        KLOG(Error) << "Create file failure : " << FileHelper::native_path_get(firstPath);
        KLOG(Error) << "GetLastError() = " << errno;
        KLOG(Error) << "failure";
        return false;
    }

    // A hidden name without the ".prt" ending: the folder scan never takes a half-written header for a job.
    std::string tempName;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt)
    {
        tempName = "." + nativeStem + "." + std::to_string(::getpid()) + "." + std::to_string(tempCounter++) + ".tmp";
        fd = ::openat(dirFd.get(), tempName.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST)
            break;
    }
    if (fd < 0)
    {
        KLOG(Error) << "Create file failure : " << FileHelper::native_path_get(firstPath);
        KLOG(Error) << "GetLastError() = " << errno;
        KLOG(Error) << "failure";
        return false;
    }
    CFd file(fd);
    const bool written = Bytes_Write(file.get(), data, n);
    const int writeErrno = errno;
    if (file.release_close() != 0 || !written)
    {
        KLOG(Error) << "failure: writing " << tempName << ", errno = " << (written ? errno : writeErrno);
        ::unlinkat(dirFd.get(), tempName.c_str(), 0);
        return false;
    }

    for (int suffix = 0; suffix <= HotFolderName_Suffix_Max; ++suffix)
    {
        const std::string name = nativeStem + (suffix == 0 ? std::string() : "_" + std::to_string(suffix)) + ".prt";
        const int rc = Entry_Move_NoReplace(dirFd.get(), tempName, name);
        if (rc == 0)
        {
            path = FileHelper::wide_path_get(FileHelper::fs_path(folder) / FileHelper::fs_path(FileHelper::wide_path_get(name)));
            return true;
        }
        if (rc != EEXIST)
        {
            KLOG(Error) << "failure: moving " << tempName << " to " << name << ", errno = " << rc;
            break;
        }
    }
    if (errno == EEXIST)
        KLOG(Error) << "failure: every name of " << nativeStem << " is taken";
    ::unlinkat(dirFd.get(), tempName.c_str(), 0);
    return false;
}

bool CHotFolderWriter::File_Write(const std::wstring& folder, const void* data, size_t n, std::wstring& path)
{
    const std::time_t now = std::time(nullptr);
    std::tm localTime{};
    localtime_r(&now, &localTime);
    return File_Write(folder, localTime, data, n, path);
}
