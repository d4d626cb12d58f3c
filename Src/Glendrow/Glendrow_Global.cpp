#include "Glendrow_Global.h"

#include <atomic>
#include <list>
#include <mutex>
#include <thread>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CustomThreadBase.h"
#include "DLL_STVRip.h"

namespace
{
struct SGlendrow_HeldJob
{
    std::thread runner;
    std::shared_ptr<std::atomic<bool>> ended;
};

struct SGlendrow_State;
void GlendrowJobs_Join(SGlendrow_State& state);

// Everything process-wide in one object, so that the order of its end is fixed: the held jobs are
// joined first (they may still use the loader), then the holder goes.
struct SGlendrow_State
{
    // The bus comes into being first, so that it outlives the jobs joined at the end.
    SGlendrow_State() { CM_Helper::Initialize(); }
    ~SGlendrow_State() { GlendrowJobs_Join(*this); }

    std::mutex holderMutex;
    std::unique_ptr<Glendrow_Global> holder;
    std::mutex jobsMutex;
    std::list<SGlendrow_HeldJob> jobs;
};

// Joins every held job, also those held while it waits.
void GlendrowJobs_Join(SGlendrow_State& state)
{
    for (;;)
    {
        std::list<SGlendrow_HeldJob> jobs;
        {
            std::lock_guard<std::mutex> lock(state.jobsMutex);
            jobs.swap(state.jobs);
        }
        if (jobs.empty())
            return;
        for (SGlendrow_HeldJob& held : jobs)
            held.runner.join();
    }
}

SGlendrow_State& Glendrow_State()
{
    static SGlendrow_State state;
    return state;
}
} // namespace

void Glendrow_Global::Create()
{
    SGlendrow_State& state = Glendrow_State();
    std::lock_guard<std::mutex> lock(state.holderMutex);
    if (!state.holder)
        state.holder = std::make_unique<Glendrow_Global>();
}

void Glendrow_Global::Destroy()
{
    std::unique_ptr<Glendrow_Global> holder;
    {
        SGlendrow_State& state = Glendrow_State();
        std::lock_guard<std::mutex> lock(state.holderMutex);
        holder = std::move(state.holder);
    }
}

std::shared_ptr<::DLL_STVRip> Glendrow_Global::DLL_STVRip()
{
    KLOG_SCOPE();
    SGlendrow_State& state = Glendrow_State();
    std::lock_guard<std::mutex> lock(state.holderMutex);
    if (!state.holder)
        state.holder = std::make_unique<Glendrow_Global>();
    std::shared_ptr<::DLL_STVRip>& loader = state.holder->m_dllStvRip;
    if (!loader)
    {
        loader = std::make_shared<::DLL_STVRip>();
        if (!loader->Initialize())
            KLOG(Error) << "failure: load the RIP library";
    }
    return loader;
}

void Glendrow_Global::Job_Hold(const std::shared_ptr<CustomThreadBase>& job)
{
    SGlendrow_State& state = Glendrow_State();
    std::list<SGlendrow_HeldJob> finished;
    {
        std::lock_guard<std::mutex> lock(state.jobsMutex);
        // Threads of jobs that have ended are joined as new ones come, so the list stays short.
        for (auto it = state.jobs.begin(); it != state.jobs.end();)
        {
            const auto next = std::next(it);
            if (it->ended->load())
                finished.splice(finished.end(), state.jobs, it);
            it = next;
        }
        auto ended = std::make_shared<std::atomic<bool>>(false);
        std::thread runner([job, ended] {
            CustomThreadBaseHelper::ThreadProc(job);
            ended->store(true);
        });
        state.jobs.push_back({.runner = std::move(runner), .ended = std::move(ended)});
    }
    for (SGlendrow_HeldJob& held : finished)
        held.runner.join();
}

void Glendrow_Global::Jobs_Join()
{
    GlendrowJobs_Join(Glendrow_State());
}
