#pragma once
// Thread base of every long-running procedure. Start(name) runs Prepare once, then OneLoop until it
// returns false or a stop is requested, then Finally. Exceptions escaping Prepare, OneLoop or
// Finally are caught and logged; the loop then ends (Finally still runs after a throwing OneLoop).
// All waits go through CTiberonClock; a wait of CTiberonClock::Infinite ms has no limit.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class CustomThreadBase
{
public:
    CustomThreadBase();
    CustomThreadBase(const CustomThreadBase&) = delete;
    CustomThreadBase& operator=(const CustomThreadBase&) = delete;

    // Virtual slots, in this order.
    // The destructor stops and joins a thread still running (owners should have done so already).
    virtual ~CustomThreadBase();
    // Starts the thread; false when it already runs (or ran and was not joined) or cannot start.
    // Names longer than the platform's limit are cut.
    virtual bool Start(const std::string& name);
    // True once Prepare has finished (either way) within ms; result of Prepare via PrepareResult().
    virtual bool Wait_PrepareComplete(uint32_t ms);
    // True when the thread is paused (or not running) within ms.
    virtual bool Wait_Paused(uint32_t ms);
    // True when the thread has ended within ms, or never started. A Wait_Exit that finds the thread
    // ended joins it, so joinable() is false afterwards.
    virtual bool Wait_Exit(uint32_t ms);
    // Requests a stop; WaitStop returns at once afterwards.
    virtual void Stop();
    // A paused thread waits between loops until Resume or Stop.
    virtual void Pause();
    virtual void Resume();
    // One step of the procedure; false ends the loop.
    virtual bool OneLoop() = 0;
    // Runs once on the new thread before the first loop; false runs no loop (Finally still runs).
    virtual bool Prepare() { return true; }
    // Runs once on the thread after the last loop.
    virtual void Finally() {}

    // Waits ms of clock time or until a stop is requested; true when a stop was requested.
    bool WaitStop(uint32_t ms);
    // Stop, then Wait_Exit(ms); true when the thread ended (and was joined).
    bool StopAndWaitExit(uint32_t ms);
    bool IsStop() const { return m_stop.load(); }
    bool IsPaused() const { return m_paused.load(); }
    // Follows std::thread: true from Start until joined.
    bool joinable() const;
    // True while the thread body runs (Prepare, loops, Finally).
    bool IsRunning() const { return m_running.load(); }
    // Thread bodies of every CustomThreadBase of the process that have been started and not yet
    // finished (counted from Start until after Finally), so a test can show nothing is left running.
    static int RunningCount();
    // True on the thread of a CustomThreadBase, within its Prepare or a loop, once its stop is asked
    // (false in Finally and on other threads): a board wait deep in a call of the procedure ends on it.
    static bool CurrentLoop_StopAsked();
    bool PrepareResult() const { return m_prepareResult.load(); }
    const std::string& ThreadName() const { return m_name; }
    // The outcome a procedure reports for itself (its creator reads it after the end); false until set.
    void CustomSuccess_Set(bool success) { m_customSuccess = success; }
    bool CustomSuccess_Get() const { return m_customSuccess.load(); }

private:
    void ThreadMain();

    std::thread m_thread;
    std::string m_name;
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_paused{false};
    std::atomic<bool> m_pauseRequest{false};
    std::atomic<bool> m_running{false};
    std::atomic<bool> m_ended{false};
    std::atomic<bool> m_prepareDone{false};
    std::atomic<bool> m_prepareResult{false};
    std::atomic<bool> m_customSuccess{false};
};

// Runs a procedure object that is shared with its starter: waits until its thread has ended (or
// returns at once when it never started), keeping the object alive until then.
class CustomThreadBaseHelper
{
public:
    static void ThreadProc(std::shared_ptr<CustomThreadBase> procedure);
    // Runs ThreadProc on a new thread holding its own copy of the procedure. detach true: the thread
    // is detached and the call returns at once (the copy keeps the procedure alive until its end, and
    // the last copy destroys it there); false: the call joins the thread. A thread that cannot be
    // created throws std::system_error to the caller. Returns true.
    static bool Run(std::shared_ptr<CustomThreadBase> procedure, bool detach);
};
