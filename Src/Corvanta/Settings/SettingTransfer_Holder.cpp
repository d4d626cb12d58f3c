#include "SettingTransfer_Holder.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#include "CCustomBoostLog.h"

namespace
{
struct SSettingTransfer
{
    std::mutex mutex;
    std::condition_variable changed;
    std::thread worker;
    bool running = false;
    bool hold = false;
    bool holdReached = false;
    unsigned ended = 0;
    std::function<bool()> testRoutine;

    // A transfer still running at the process's end is waited for, never left to terminate it.
    ~SSettingTransfer()
    {
        if (worker.joinable())
            worker.join();
    }
};

SSettingTransfer& SettingTransfer_State()
{
    static SSettingTransfer state;
    return state;
}

void SettingTransfer_Run(const std::string& name, const std::function<bool()>& routine)
{
    SSettingTransfer& state = SettingTransfer_State();
    std::function<bool()> run = routine;
    {
        std::unique_lock<std::mutex> lock(state.mutex);
        state.holdReached = true;
        state.changed.notify_all();
        state.changed.wait(lock, [&] { return !state.hold; });
        if (state.testRoutine)
            run = state.testRoutine;
    }
    try
    {
        if (!run())
            KLOG(Error) << "failure: " << name;
    }
    catch (const std::exception& exception)
    {
        KLOG(Error) << exception.what();
    }
    catch (...)
    {
        KLOG(Error) << "Abnormal exception.";
    }
    KLOG(Info) << "the settings transfer ended: " << name;
    std::lock_guard<std::mutex> lock(state.mutex);
    state.running = false;
    ++state.ended;
    state.changed.notify_all();
}
} // namespace

bool SettingTransfer_Holder::Start(const std::string& name, std::function<bool()> routine)
{
    KLOG_SCOPE();
    SSettingTransfer& state = SettingTransfer_State();
    std::thread finished;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        if (state.running)
        {
            KLOG(Error) << "failure: a settings transfer runs already";
            return false;
        }
        finished = std::move(state.worker);
    }
    // The previous worker has cleared its flag: it is at its end, so this wait is short.
    if (finished.joinable())
        finished.join();
    std::lock_guard<std::mutex> lock(state.mutex);
    if (state.running)
    {
        KLOG(Error) << "failure: a settings transfer runs already";
        return false;
    }
    state.running = true;
    state.holdReached = false;
    try
    {
        state.worker = std::thread(SettingTransfer_Run, name, std::move(routine));
    }
    catch (const std::exception& exception)
    {
        state.running = false;
        KLOG(Error) << "failure: no worker for the settings transfer: " << exception.what();
        return false;
    }
    return true;
}

bool SettingTransfer_Holder::Running()
{
    SSettingTransfer& state = SettingTransfer_State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.running;
}

void SettingTransfer_Holder::Join()
{
    KLOG_SCOPE();
    SSettingTransfer& state = SettingTransfer_State();
    std::thread worker;
    {
        std::lock_guard<std::mutex> lock(state.mutex);
        worker = std::move(state.worker);
    }
    if (worker.joinable())
        worker.join();
}

void SettingTransfer_Holder::Hold_Test_Set(bool hold)
{
    SSettingTransfer& state = SettingTransfer_State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.hold = hold;
    state.changed.notify_all();
}

bool SettingTransfer_Holder::Hold_Test_WaitReached(unsigned int ms)
{
    SSettingTransfer& state = SettingTransfer_State();
    std::unique_lock<std::mutex> lock(state.mutex);
    return state.changed.wait_for(lock, std::chrono::milliseconds(ms), [&] { return state.running && state.holdReached; });
}

void SettingTransfer_Holder::Routine_Test_Set(std::function<bool()> routine)
{
    SSettingTransfer& state = SettingTransfer_State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.testRoutine = std::move(routine);
}

unsigned SettingTransfer_Holder::Ended_Test_Count()
{
    SSettingTransfer& state = SettingTransfer_State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.ended;
}
