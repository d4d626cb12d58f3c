// The single-instance lock of the front end and the ending of the copy that holds it.
#include "StaticHelper_Win.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <thread>

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "RuskvalePath_p.h"

namespace
{
// The pid the lock file holds; 0 when it holds none.
pid_t instance_LockPid(const std::filesystem::path& path)
{
    // Extraction fails on a missing, empty or non-numeric file, and this gives 0 like a zero or
    // negative number does. "812\n" gives 812.
    std::ifstream in(path);
    long pid = 0;
    if (!(in >> pid) || pid <= 0)
        return 0;
    return static_cast<pid_t>(pid);
}

// Whether the lock is held by some process now (false when the file is missing or free).
bool instance_LockHeld(const std::filesystem::path& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // The shared lock is refused with EWOULDBLOCK while another open of the file holds the
    // exclusive one. If the lock is free, the probe gains it for a moment and the close gives it
    // back.
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    ::close(fd);
    return held;
}

// A process that is gone or only waits to be reaped.
bool instance_Gone(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return true;
    // The program name stands in parentheses and may itself contain spaces or ')', so the state
    // letter is looked for behind the last ')': in "812 (a) b) Z 1" it is the Z two characters on.
    const size_t close = line.rfind(')');
    return close == std::string::npos || close + 2 >= line.size() || line[close + 2] == 'Z' || line[close + 2] == 'X';
}
} // namespace

std::wstring StaticHelper_Win::InstanceLock_Path(const std::wstring& lockName)
{
    std::filesystem::path folder;
    // A variable that is unset, empty or names no directory falls back to the start folder.
    // InstanceLock_Take and KillProcessEx both get the path here, so they agree on the file.
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime && std::filesystem::is_directory(runtime))
        folder = runtime;
    else
        folder = ruskvale_detail::Path_from_Wide(BLW_Helper::StartFolder_Get());
    return ruskvale_detail::Path_2_Wide(folder / (ruskvale_detail::Path_from_Wide(lockName).string() + ".lock"));
}

bool StaticHelper_Win::InstanceLock_Take(const std::wstring& lockName, int& fd)
{
    KLOG_SCOPE();
    fd = -1;
    const std::filesystem::path path = ruskvale_detail::Path_from_Wide(InstanceLock_Path(lockName));
    // Opened without O_TRUNC: a second copy that fails to get the lock must leave the holder's pid
    // readable.
    const int handle = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (handle < 0)
    {
        KLOG(Error) << "failure: the lock " << path.string() << " cannot be opened: " << std::strerror(errno);
        return false;
    }
    // The kernel drops the lock when its last descriptor closes, also when the process dies, so a
    // file left behind does not block the next start.
    if (::flock(handle, LOCK_EX | LOCK_NB) != 0)
    {
        KLOG(Info) << "the lock " << path.string() << " is held by another process";
        ::close(handle);
        return false;
    }
    const std::string pid = std::to_string(::getpid()) + "\n";
    if (::ftruncate(handle, 0) != 0 || ::pwrite(handle, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
        KLOG(Error) << "failure: the pid was not written into " << path.string();
    // The caller now owns the descriptor and keeps it open for as long as it wants the lock; on a
    // false return fd is -1.
    fd = handle;
    return true;
}

bool StaticHelper_Win::KillProcessEx(const std::wstring& name, bool wait)
{
    KLOG_SCOPE();
    // The extension is cut off: "Front.exe" leads to "Front.lock", the file that InstanceLock_Take
    // makes for the name "Front".
    const std::filesystem::path lock =
        ruskvale_detail::Path_from_Wide(InstanceLock_Path(ruskvale_detail::Path_2_Wide(ruskvale_detail::Path_from_Wide(name).stem())));
    // Checked before the pid is read: without a holder the number is a leftover, and the system
    // may have given it to another process.
    if (!instance_LockHeld(lock))
        return true;
    const pid_t pid = instance_LockPid(lock);
    if (pid <= 0 || pid == ::getpid())
        return true;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    // This call resets error, so a failure of the first link shows only as an empty self.
    const std::filesystem::path other = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", error);
    if (error || self.empty() || other != self)
    {
        KLOG(Info) << "process " << pid << " named by " << lock.string() << " is not this program: left alone";
        return true;
    }
    KLOG(Info) << "ending the running copy, process " << pid;
    if (::kill(pid, SIGTERM) != 0)
    {
        KLOG(Error) << "failure: process " << pid << " cannot be signalled: " << std::strerror(errno);
        return false;
    }
    // Without waiting, true means only that the signal was delivered; the other copy may still run
    // and hold its lock.
    if (!wait)
        return true;
    // A copy that is asked to end releases its library stack first; it may take a few seconds.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!instance_Gone(pid))
    {
        if (std::chrono::steady_clock::now() >= end)
        {
            KLOG(Error) << "failure: process " << pid << " did not end within 10 s";
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}
