// Process control of the RIP service: finding its executable, starting it as a child of this
// process, ending that child, and the holder of the automatic RIP.
#include "Stelvar_zolv.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <mutex>

#include <boost/process/child.hpp>
#include <boost/process/env.hpp>
#include <boost/process/environment.hpp>
#include <boost/process/exception.hpp>
#include <boost/process/exe.hpp>
#include <boost/process/extend.hpp>
#include <boost/process/io.hpp>

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_BasicConfig.h"
#include "CTiberonClock.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "StelvarLifetime.h"
#include "Stelvar_zolv_Global.h"
#include "StringUtils.h"

namespace bp = boost::process;
namespace fs = std::filesystem;

namespace
{
// How often the end of the child is looked for while waiting (clock time).
constexpr uint32_t StelvarService_ExitPoll_ms = 10;

struct SStelvarService
{
    std::mutex mutex; // guards the members; the main program calls from its window thread only
    std::unique_ptr<Stelvar_zolv_Global> global;
    // The service process this process started and has not reaped yet.
    std::unique_ptr<bp::child> child;

    ~SStelvarService()
    {
        // The service may outlive this process (it runs in a session of its own); it is never killed
        // here, and init reaps it.
        if (child)
            child->detach();
    }
};

// Made when the library loads, so that it ends after the end-of-process work registered later.
SStelvarService g_stelvarService;

bool StelvarService_EntryExists(const fs::path& path)
{
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    return !error && status.type() != fs::file_type::not_found;
}

// Waits until the child has ended and is reaped; false when it still runs after ms of clock time.
bool StelvarService_ChildWait(bp::child& child, uint32_t ms)
{
    const int64_t deadline = CTiberonClock::Now_ms() + ms;
    for (;;)
    {
        std::error_code error;
        if (!child.running(error) || error)
            return true;
        if (CTiberonClock::Now_ms() >= deadline)
            return false;
        CTiberonClock::Sleep_ms(StelvarService_ExitPoll_ms);
    }
}

// Ends the child, which did not quit when asked (or was not asked): SIGTERM, then SIGKILL; reaped.
void StelvarService_ChildEnd(bp::child& child)
{
    const pid_t pid = child.id();
    // The child is not reaped until running() has seen its end, so its id cannot name another
    // process here.
    ::kill(pid, SIGTERM);
    if (StelvarService_ChildWait(child, Stelvar_zolv::ServiceQuit_Wait_ms))
    {
        KLOG(Info) << "the RIP service process " << pid << " ended on SIGTERM";
        return;
    }
    KLOG(Error) << "failure: the RIP service process " << pid << " has not ended within "
                << Stelvar_zolv::ServiceQuit_Wait_ms << " ms of SIGTERM; it is killed";
    ::kill(pid, SIGKILL);
    std::error_code error;
    child.wait(error);
}
} // namespace

bool Stelvar_zolv::Initialize()
{
    KLOG_SCOPE();
    stelvar_lifetime::ExitWork_Ensure();
    std::lock_guard<std::mutex> lock(g_stelvarService.mutex);
    if (!g_stelvarService.global)
    {
        g_stelvarService.global = std::make_unique<Stelvar_zolv_Global>();
        g_stelvarService.global->AutoRipProcedure_create();
    }
    return true;
}

bool Stelvar_zolv::UnInitialize()
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(g_stelvarService.mutex);
    g_stelvarService.global.reset();
    return true;
}

Stelvar_zolv_Global* Stelvar_zolv::Global_Get()
{
    std::lock_guard<std::mutex> lock(g_stelvarService.mutex);
    return g_stelvarService.global.get();
}

int Stelvar_zolv::service_pid_get()
{
    std::lock_guard<std::mutex> lock(g_stelvarService.mutex);
    return g_stelvarService.child ? g_stelvarService.child->id() : 0;
}

bool Stelvar_zolv::zolv_app_path_get(std::wstring& path)
{
    KLOG_SCOPE();
    const fs::path start = FileHelper::fs_path(BLW_Helper::StartFolder_Get());
    const fs::path name = FileHelper::fs_path(ServiceApp_FileName);
    const fs::path first = start / "AssemblyData" / "Rip_zolv" / name;
    if (StelvarService_EntryExists(first))
    {
        path = FileHelper::wide_path_get(first);
        return true;
    }
    const std::wstring configured = GC_Helper::BasicConfig().stelvarRipParam().zolv_app_path();
    if (configured.empty())
        return false;
    const fs::path folder = FileHelper::fs_path(configured);
    const fs::path second = (folder.is_absolute() ? folder : start / folder) / name;
    if (!StelvarService_EntryExists(second))
        return false;
    path = FileHelper::wide_path_get(second);
    return true;
}

bool Stelvar_zolv::cmd_service_start()
{
    KLOG_SCOPE();
    std::wstring path;
    if (!zolv_app_path_get(path))
        return false;
    try
    {
        stelvar_lifetime::ExitWork_Ensure();
        std::lock_guard<std::mutex> lock(g_stelvarService.mutex);
        bool running = false;
        if (g_stelvarService.child)
        {
            std::error_code error;
            running = g_stelvarService.child->running(error) && !error;
            if (!running)
            {
                KLOG(Info) << "the RIP service process " << g_stelvarService.child->id() << " has ended";
                g_stelvarService.child.reset();
            }
        }
        if (running)
            KLOG(Info) << "the RIP service process " << g_stelvarService.child->id()
                       << " still runs; no second one is started";
        else
        {
            rlimit files{};
            const int descriptorLimit = ::getrlimit(RLIMIT_NOFILE, &files) == 0 && files.rlim_cur != RLIM_INFINITY
                                            ? static_cast<int>(files.rlim_cur)
                                            : 65536;
            // In the child before the program runs: a session of its own, away from this program's
            // terminal and process group, and no descriptor of this process but its null streams.
            const auto childSetup = bp::extend::on_exec_setup([descriptorLimit](auto&) {
                ::setsid();
                if (::close_range(3, ~0u, CLOSE_RANGE_CLOEXEC) != 0)
                {
                    for (int fd = 3; fd < descriptorLimit; ++fd)
                        ::fcntl(fd, F_SETFD, FD_CLOEXEC);
                }
            });
            g_stelvarService.child = std::make_unique<bp::child>(
                bp::exe = FileHelper::native_path_get(path), bp::env = bp::environment(boost::this_process::environment()),
                bp::std_in < bp::null, bp::std_out > bp::null, bp::std_err > bp::null, childSetup);
            KLOG(Info) << "the RIP service " << FileHelper::native_path_get(path) << " started as process "
                       << g_stelvarService.child->id();
        }
        if (!g_stelvarService.global)
        {
            g_stelvarService.global = std::make_unique<Stelvar_zolv_Global>();
            g_stelvarService.global->AutoRipProcedure_create();
        }
        return true;
    }
    catch (const std::exception& exception)
    {
        KLOG(Error) << "failure: start the RIP service " << FileHelper::native_path_get(path) << ": "
                    << exception.what();
        CM_Helper::post_message_Text(StringUtils::string_2_wstring(exception.what(), CCharSetName::UTF_8));
    }
    catch (...)
    {
        KLOG(Error) << "failure: start the RIP service " << FileHelper::native_path_get(path);
    }
    return false;
}

bool Stelvar_zolv::cmd_service_quit(Serialize_cmd_result& result)
{
    KLOG_SCOPE();
    std::unique_ptr<Stelvar_zolv_Global> global;
    {
        std::lock_guard<std::mutex> lock(g_stelvarService.mutex);
        global.swap(g_stelvarService.global);
    }
    global.reset(); // stops the automatic RIP, outside the lock
    std::wstring path;
    if (!zolv_app_path_get(path))
        return true;
    const bool quitted = cmd_run(Serialize_cmd_quit(), result, 1);
    std::lock_guard<std::mutex> lock(g_stelvarService.mutex);
    if (!g_stelvarService.child)
    {
        // A service this process did not start is never ended here.
        if (!quitted)
            KLOG(Info) << "the quit command failed; no RIP service process of this process is left to end";
        return true;
    }
    bp::child& child = *g_stelvarService.child;
    const pid_t pid = child.id();
    if (quitted && StelvarService_ChildWait(child, ServiceQuit_Wait_ms))
        KLOG(Info) << "the RIP service process " << pid << " has quit";
    else
    {
        if (quitted)
            KLOG(Error) << "failure: the RIP service process " << pid << " has not ended within " << ServiceQuit_Wait_ms
                        << " ms of its quit; it is ended";
        else
            KLOG(Error) << "failure: the quit command failed; the RIP service process " << pid << " is ended";
        StelvarService_ChildEnd(child);
    }
    g_stelvarService.child.reset();
    return true;
}

bool Stelvar_zolv::cmd_service_quit()
{
    KLOG_SCOPE();
    Serialize_cmd_result result;
    if (!cmd_service_quit(result))
        KLOG(Error) << "failure: quit the RIP service";
    return true;
}
