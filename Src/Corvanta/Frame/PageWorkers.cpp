#include "PageWorkers.h"

#include <atomic>
#include <exception>
#include <list>
#include <mutex>
#include <thread>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "CustomThreadBase.h"

namespace
{
struct SPageWorker
{
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> ended = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<CustomThreadBase> kept;
};

struct SPageWorkers
{
    std::mutex mutex;
    std::list<SPageWorker> workers;
    bool joined = false;

    // A worker still running at the process's end is waited for, never left to terminate it.
    ~SPageWorkers()
    {
        for (SPageWorker& worker : workers)
            if (worker.thread.joinable())
                worker.thread.join();
    }
};

SPageWorkers& PageWorkers_State()
{
    static SPageWorkers state;
    return state;
}

// Joins the ended workers; the caller holds the mutex (an ended worker's join is immediate).
void PageWorkers_Reap(SPageWorkers& state)
{
    for (auto it = state.workers.begin(); it != state.workers.end();)
    {
        if (it->ended->load())
        {
            if (it->thread.joinable())
                it->thread.join();
            it = state.workers.erase(it);
        }
        else
            ++it;
    }
}

void PageWorker_Run(const std::string& name, const std::function<void()>& body)
{
    try
    {
        body();
    }
    catch (const std::exception& exception)
    {
        KLOG(Error) << name << ": " << exception.what();
    }
    catch (...)
    {
        KLOG(Error) << name << ": Abnormal exception.";
    }
}

bool PageWorkers_Add(const std::string& name, std::function<void()> body, std::shared_ptr<CustomThreadBase> kept)
{
    SPageWorkers& state = PageWorkers_State();
    std::lock_guard<std::mutex> lock(state.mutex);
    PageWorkers_Reap(state);
    if (state.joined)
    {
        KLOG(Error) << "failure: the page workers were joined, no worker for " << name;
        return false;
    }
    SPageWorker worker;
    worker.kept = std::move(kept);
    try
    {
        worker.thread = std::thread([name, body = std::move(body), ended = worker.ended] {
            PageWorker_Run(name, body);
            ended->store(true);
        });
    }
    catch (const std::exception& exception)
    {
        KLOG(Error) << "failure: no thread for " << name << ": " << exception.what();
        return false;
    }
    state.workers.push_back(std::move(worker));
    return true;
}
} // namespace

bool PageWorkers::Start(const std::string& name, std::function<void()> body)
{
    KLOG_SCOPE();
    return PageWorkers_Add(name, std::move(body), nullptr);
}

bool PageWorkers::Keep(std::unique_ptr<CustomThreadBase> worker)
{
    KLOG_SCOPE();
    if (!worker)
        return true;
    std::shared_ptr<CustomThreadBase> kept(std::move(worker));
    const std::string name = "kept " + kept->ThreadName();
    // The waiter holds the object until its thread ended; deleting it then joins nothing.
    if (PageWorkers_Add(name, [kept] { kept->Wait_Exit(CTiberonClock::Infinite); }, kept))
        return true;
    kept->StopAndWaitExit(CTiberonClock::Infinite);
    return false;
}

void PageWorkers::Join()
{
    KLOG_SCOPE();
    SPageWorkers& state = PageWorkers_State();
    std::list<SPageWorker> workers;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        state.joined = true;
        workers.swap(state.workers);
    }
    for (SPageWorker& worker : workers)
        if (worker.kept)
            worker.kept->Stop();
    for (SPageWorker& worker : workers)
        if (worker.thread.joinable())
            worker.thread.join();
}

int PageWorkers::Running()
{
    SPageWorkers& state = PageWorkers_State();
    std::lock_guard<std::mutex> lock(state.mutex);
    PageWorkers_Reap(state);
    return int(state.workers.size());
}

void PageWorkers::Join_Test_Reset()
{
    SPageWorkers& state = PageWorkers_State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.joined = false;
}
