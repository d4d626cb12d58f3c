#include "KestraneFile.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <mutex>
#include <set>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// The temporaries being written now (their file names, unique by the counter).
std::mutex g_writingLock;
std::set<std::string> g_writing;

class CTemporaryWriting
{
public:
    explicit CTemporaryWriting(std::string name) : m_name(std::move(name))
    {
        const std::lock_guard<std::mutex> lock(g_writingLock);
        g_writing.insert(m_name);
    }
    ~CTemporaryWriting()
    {
        const std::lock_guard<std::mutex> lock(g_writingLock);
        g_writing.erase(m_name);
    }
    CTemporaryWriting(const CTemporaryWriting&) = delete;
    CTemporaryWriting& operator=(const CTemporaryWriting&) = delete;

private:
    std::string m_name;
};

std::string Errno_Text(const char* step, int error)
{
    return std::string(step) + ": " + std::strerror(error);
}

// Writes all n bytes, resuming after short writes and interrupted calls; the errno on failure.
int Fd_WriteAll(int fd, const uint8_t* data, size_t n)
{
    while (n > 0)
    {
        const ssize_t written = ::write(fd, data, n);
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return errno;
        if (written == 0)
            return ENOSPC;
        data += written;
        n -= static_cast<size_t>(written);
    }
    return 0;
}

// Flushes the folder's entries, so that a rename in it is on the disk. A file system that cannot flush
// a folder (EINVAL) has nothing more to do.
int Folder_Flush(const fs::path& folder)
{
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    int error = 0;
    if (::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    ::close(fd);
    return error;
}
} // namespace

bool kestrane::File_Replace(const fs::path& path, const void* data, size_t n, std::string& reason, bool flush)
{
    if (n > 0 && data == nullptr)
    {
        reason = "no data for " + std::to_string(n) + " bytes";
        return false;
    }
    return File_Replace(
        path, [data, n](const FileSink& sink) { return sink(data, n); }, reason, flush);
}

bool kestrane::File_Replace(const fs::path& path, const std::function<bool(const FileSink&)>& produce,
                            std::string& reason, bool flush)
{
    if (path.filename().empty())
    {
        reason = "no file name";
        return false;
    }
    static std::atomic<uint64_t> counter{0};
    fs::path temp;
    std::unique_ptr<CTemporaryWriting> writing;
    int fd = -1;
    int error = 0;
    // O_EXCL: never write into a file another writer (or an earlier process of the same id) left there.
    for (int attempt = 0; attempt < 16 && fd < 0; ++attempt)
    {
        const std::string name = path.filename().string() + "." + std::to_string(::getpid()) + "." +
                                 std::to_string(counter.fetch_add(1)) + ".tmp";
        temp = path;
        temp.replace_filename(name);
        writing = std::make_unique<CTemporaryWriting>(name); // before it exists: no sweep takes it
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        error = fd < 0 ? errno : 0;
        if (fd < 0 && error != EEXIST)
            break;
    }
    if (fd < 0)
    {
        reason = Errno_Text("create the temporary file", error);
        return false;
    }
    const char* step = "write";
    const FileSink sink = [fd, &error](const void* piece, size_t n) {
        if (error == 0 && n > 0)
            error = piece ? Fd_WriteAll(fd, static_cast<const uint8_t*>(piece), n) : EINVAL;
        return error == 0;
    };
    if (!produce(sink) && error == 0)
    {
        step = "form the content";
        error = EINVAL;
    }
    if (error == 0 && flush && ::fsync(fd) != 0)
    {
        step = "flush";
        error = errno;
    }
    if (::close(fd) != 0 && error == 0)
    {
        step = "close";
        error = errno;
    }
    if (error == 0 && ::rename(temp.c_str(), path.c_str()) != 0)
    {
        step = "rename";
        error = errno;
    }
    if (error != 0)
    {
        reason = Errno_Text(step, error) + " (" + temp.string() + ")";
        ::unlink(temp.c_str());
        return false;
    }
    if (flush)
    {
        error = Folder_Flush(path.has_parent_path() ? path.parent_path() : fs::path("."));
        if (error != 0)
        {
            // The file is in place; only its durability across a power cut is in doubt.
            reason = Errno_Text("flush the folder", error);
            return false;
        }
    }
    return true;
}

bool kestrane::File_Replace_IsWriting(const std::string& temporaryName)
{
    const std::lock_guard<std::mutex> lock(g_writingLock);
    return g_writing.count(temporaryName) != 0;
}
