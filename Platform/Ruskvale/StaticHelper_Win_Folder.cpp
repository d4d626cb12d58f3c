// The folder opened in the desktop's file manager: a child process started without a shell, left to
// run, and reaped when it ends.
#include "StaticHelper_Win.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <thread>

#include "CCustomBoostLog.h"
#include "RuskvalePath_p.h"

extern char** environ;

namespace
{
std::mutex g_folderOpenLock;
bool g_folderOpenRecord = false;
std::vector<std::vector<std::string>> g_folderOpenCalls;

// Waits for the child on a thread of its own, so that the caller (the UI thread) goes on and no
// finished child stays behind as a zombie.
void FolderOpen_Reap(pid_t pid)
{
    std::thread([pid] {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR)
        {
        }
    }).detach();
}
} // namespace

bool StaticHelper_Win::Folder_Open(const std::wstring& path)
{
    KLOG_SCOPE();
    std::string native = ruskvale_detail::Path_from_Wide(path).string();
    if (native.empty())
    {
        KLOG(Error) << "failure: no folder to open";
        return false;
    }
    if (native.front() == '-')
        native = "./" + native;
    std::vector<std::string> args{"xdg-open", native};
    {
        std::lock_guard<std::mutex> lock(g_folderOpenLock);
        if (g_folderOpenRecord)
        {
            g_folderOpenCalls.push_back(args);
            return true;
        }
    }
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ);
    if (error != 0)
    {
        KLOG(Error) << "failure: start xdg-open for " << native << ": " << std::strerror(error);
        return false;
    }
    FolderOpen_Reap(pid);
    return true;
}

void StaticHelper_Win::Folder_Open_Test_Record(bool on)
{
    std::lock_guard<std::mutex> lock(g_folderOpenLock);
    g_folderOpenRecord = on;
    if (!on)
        g_folderOpenCalls.clear();
}

std::vector<std::vector<std::string>> StaticHelper_Win::Folder_Open_Test_Calls()
{
    std::lock_guard<std::mutex> lock(g_folderOpenLock);
    return g_folderOpenCalls;
}
