#pragma once
// One run at a time on a thread of its own, as the outside libraries' procedures run (a firmware update,
// an ink-quantity estimate): started while none runs, waited for on the clock, stopped and joined by
// its owner (at the latest when the owner is destroyed), with the test hold that keeps a run at a point
// of its choosing until released. Calls may come from any thread; the run's body gets the object to ask
// whether it must stop and to pass the hold.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "CTiberonClock.h"

class CSingleRunThread
{
public:
    CSingleRunThread() = default;
    CSingleRunThread(const CSingleRunThread&) = delete;
    CSingleRunThread& operator=(const CSingleRunThread&) = delete;
    ~CSingleRunThread() { Stop_Join(); }

    // Starts body on a new thread; false while a run goes on. The run counts as ended once body returns.
    bool Start(std::function<void(CSingleRunThread&)> body)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_running)
            return false;
        // The thread of a run that has ended touches nothing after its last lock: joining is quick.
        if (m_thread.joinable())
            m_thread.join();
        m_running = true;
        m_stop = false;
        m_heldNow = false;
        m_thread = std::thread([this, body = std::move(body)] {
            body(*this);
            const std::lock_guard<std::mutex> hold(m_mutex);
            m_running = false;
            m_cv.notify_all();
        });
        return true;
    }

    bool IsRunning()
    {
        const std::lock_guard<std::mutex> hold(m_mutex);
        return m_running;
    }

    // Waits up to ms of clock time for the run to end (0 only asks); true when none runs.
    bool WaitExit(unsigned int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (ms == 0)
            return !m_running;
        return CTiberonClock::Wait_ms(m_cv, lock, ms, [this] { return !m_running; });
    }

    // Asks a running body to stop (a held one is let go).
    void Stop()
    {
        {
            const std::lock_guard<std::mutex> hold(m_mutex);
            if (m_running)
                m_stop = true;
        }
        m_cv.notify_all();
    }

    // Stops the run and waits for its thread (not from within the body).
    void Stop_Join()
    {
        Stop();
        if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
            m_thread.join();
    }

    // For the body: whether it was asked to stop.
    bool Stopping()
    {
        const std::lock_guard<std::mutex> hold(m_mutex);
        return m_stop;
    }

    // For the body: waits here while the test hold is on; false when asked to stop meanwhile.
    bool Hold_Pass()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_heldNow = m_hold;
        m_cv.notify_all();
        m_cv.wait(lock, [this] { return !m_hold || m_stop; });
        m_heldNow = false;
        return !m_stop;
    }

    // Test hooks: hold runs at their Hold_Pass until released (false releases); wait up to ms of clock
    // time for a run to be held there.
    void Hold_Set(bool hold)
    {
        {
            const std::lock_guard<std::mutex> lock(m_mutex);
            m_hold = hold;
        }
        m_cv.notify_all();
    }

    bool Hold_WaitReached(unsigned int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return CTiberonClock::Wait_ms(m_cv, lock, ms, [this] { return m_heldNow; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::thread m_thread;
    bool m_running = false;
    bool m_stop = false;
    bool m_hold = false;
    bool m_heldNow = false;
};
