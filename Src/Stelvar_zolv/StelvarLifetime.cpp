#include "StelvarLifetime.h"

#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_HotFolder.h"
#include "CSerialize_PreviewFilePath.h"
#include "CTiberonClock.h"
#include "CustomThreadBase.h"
#include "GC_Helper.h"
#include "Stelvar_zolv.h"

namespace
{
struct SStelvarBackground
{
    std::mutex mutex;
    std::vector<std::shared_ptr<CustomThreadBase>> procedures;
};

// Made before the end-of-process work is registered, so it ends after that work has run.
SStelvarBackground& StelvarBackground()
{
    static SStelvarBackground background;
    return background;
}

void StelvarLifetime_ExitWork()
{
    KLOG_SCOPE();
    Stelvar_zolv::UnInitialize();
    std::vector<std::shared_ptr<CustomThreadBase>> procedures;
    {
        SStelvarBackground& background = StelvarBackground();
        std::lock_guard<std::mutex> lock(background.mutex);
        procedures.swap(background.procedures);
    }
    int running = 0;
    for (const auto& procedure : procedures)
    {
        if (procedure->IsRunning())
            ++running;
        procedure->Stop();
    }
    for (const auto& procedure : procedures)
        procedure->Wait_Exit(CTiberonClock::Infinite);
    if (!procedures.empty())
        KLOG(Info) << "end of process: " << running << " background procedures of the RIP service client stopped and "
                   << procedures.size() << " joined";
}
// The exiting thread's own thread-local objects (the logger's scopes among them) are gone before the
// exit handlers run: the work runs on a thread of its own.
void StelvarLifetime_AtExit()
{
    try
    {
        std::thread(&StelvarLifetime_ExitWork).join();
    }
    catch (...)
    {
        // No thread to be had at the end of the process: the procedures end with it.
    }
}
} // namespace

void stelvar_lifetime::ExitWork_Ensure()
{
    static const bool registered = [] {
        CM_Helper::Initialize();
        CC_LocalString();
        GC_Helper::BasicConfig();
        GC_Helper::DPConfig();
        GC_Helper::HotFolder();
        GC_Helper::PreviewFilePath();
        StelvarBackground();
        return std::atexit(&StelvarLifetime_AtExit) == 0;
    }();
    if (!registered)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the end-of-process work of the RIP service client is not registered";
    }
}

void stelvar_lifetime::Background_Hold(const std::shared_ptr<CustomThreadBase>& procedure)
{
    ExitWork_Ensure();
    std::vector<std::shared_ptr<CustomThreadBase>> ended;
    {
        SStelvarBackground& background = StelvarBackground();
        std::lock_guard<std::mutex> lock(background.mutex);
        auto& list = background.procedures;
        for (auto it = list.begin(); it != list.end();)
        {
            if (!(*it)->IsRunning())
            {
                ended.push_back(*it);
                it = list.erase(it);
            }
            else
                ++it;
        }
        list.push_back(procedure);
    }
    // Joined outside the lock; their bodies have finished.
    for (const auto& procedure : ended)
        procedure->Wait_Exit(CTiberonClock::Infinite);
}
