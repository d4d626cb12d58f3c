#include "CHotFolderWriter.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "CCustomBoostLog.h"
#include "FileHelper.h"
#include "StringUtils.h"

namespace
{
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
    return File_Write_Stem(folder, FileStem_Get(localTime), data, n, path);
}

bool CHotFolderWriter::File_Write_Stem(const std::wstring& folder, const std::wstring& stem, const void* data, size_t n,
                                       std::wstring& path)
{
    KLOG_SCOPE();
    // No hot folder (unset or refused by its rule): a relative name would land in the start folder.
    if (folder.empty())
    {
        KLOG(Error) << "failure: no hot folder to write into";
        return false;
    }
    // A folder whose text does not convert exactly to its bytes would be another folder.
    std::string nativeFolder;
    std::string reason;
    if (!StringUtils::wstring_2_string_checked(folder, nativeFolder, reason))
    {
        KLOG(Error) << "failure: the hot folder " << StringUtils::wstring_2_string(folder) << " is refused: " << reason;
        return false;
    }
    const std::wstring firstPath = FileHelper::wide_path_get(FileHelper::fs_path(folder) / FileHelper::fs_path(stem + L".prt"));
    if (!FileHelper::create_directory_by_file_path(firstPath))
    {
        KLOG(Error) << "failure: the hot folder cannot be created";
        return false;
    }

    // A hidden name without the ".prt" ending: the folder scan never takes a half-written header for a job.
    int fd = -1;
    std::wstring tempPath;
    if (!FileHelper::temp_file_create(folder, stem, fd, tempPath, reason))
    {
        KLOG(Error) << "Create file failure : " << FileHelper::native_path_get(firstPath);
        KLOG(Error) << "failure: " << reason;
        return false;
    }
    CFd file(fd);
    const bool written = Bytes_Write(file.get(), data, n);
    const int writeErrno = errno;
    if (file.release_close() != 0 || !written)
    {
        KLOG(Error) << "failure: writing " << FileHelper::native_path_get(tempPath)
                    << ", errno = " << (written ? errno : writeErrno);
        FileHelper::temp_file_remove(tempPath, reason);
        return false;
    }
    if (!FileHelper::temp_file_move_free_name(tempPath, folder, stem, L".prt", path, reason))
    {
        KLOG(Error) << "failure: " << reason;
        FileHelper::temp_file_remove(tempPath, reason);
        return false;
    }
    return true;
}

bool CHotFolderWriter::File_Write(const std::wstring& folder, const void* data, size_t n, std::wstring& path)
{
    const std::time_t now = std::time(nullptr);
    std::tm localTime{};
    localtime_r(&now, &localTime);
    return File_Write(folder, localTime, data, n, path);
}
