#pragma once
// A hook on the print queue thread's states (its state hook calls Entered): at the state asked for it
// holds the thread until released, or runs an action once, so that a test meets the queue exactly
// where its assertion needs it. CIdleWaitHold holds the thread inside one of its waits for input.
#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "PrintQueueManager_Base.h"

namespace pipeline
{
class CQueueHook
{
public:
    void Entered(int state)
    {
        std::function<void()> action;
        {
            std::unique_lock lock(m_mutex);
            if (state == m_holdAt)
            {
                const int passes = m_passes;
                m_heldAt = state;
                m_changed.notify_all();
                m_changed.wait(lock, [&] { return m_holdAt != state || m_passes != passes; });
                m_heldAt = -1;
            }
            if (state == m_actAt && m_action)
                action = std::exchange(m_action, {});
        }
        if (action)
            action();
    }
    // Holds at the state from now on; a thread held at another state goes on.
    void Hold(int state)
    {
        const std::lock_guard lock(m_mutex);
        m_holdAt = state;
        m_changed.notify_all();
    }
    void Release() { Hold(-1); }
    // Lets the thread held now go on; it is held again the next time it enters the state.
    void Pass()
    {
        const std::lock_guard lock(m_mutex);
        ++m_passes;
        m_heldAt = -1;
        m_changed.notify_all();
    }
    bool Held()
    {
        const std::lock_guard lock(m_mutex);
        return m_heldAt != -1;
    }
    bool HeldAt(int state)
    {
        const std::lock_guard lock(m_mutex);
        return m_heldAt == state;
    }
    // Runs the action on the queue thread the next time it enters the state.
    void Act(int state, std::function<void()> action)
    {
        const std::lock_guard lock(m_mutex);
        m_actAt = state;
        m_action = std::move(action);
    }
    bool Acted()
    {
        const std::lock_guard lock(m_mutex);
        return !m_action;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_holdAt = -1;
    int m_heldAt = -1;
    int m_actAt = -1;
    int m_passes = 0;
    std::function<void()> m_action;
};

// While it lives, the queue thread is held as it enters the wait asked for (an idle wait by its
// state's name, or "Input_Apply" for its wait for an element) until released; the complete flag, or
// two minutes, let it go too.
class CIdleWaitHold
{
public:
    CIdleWaitHold() : m_state(std::make_shared<SState>())
    {
        PrintQueueManager_Base::IdleWait_Test_Set([state = m_state](PrintQueueManager_Base& queue, const char* where) {
            std::unique_lock lock(state->mutex);
            if (state->where != where)
                return;
            state->held = true;
            state->changed.notify_all();
            const int releases = state->releases;
            const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(2);
            while (state->releases == releases && !queue.complete_flag_get() && std::chrono::steady_clock::now() < until)
                state->changed.wait_for(lock, std::chrono::milliseconds(10));
            state->held = false;
            state->changed.notify_all();
        });
    }
    ~CIdleWaitHold()
    {
        Release();
        PrintQueueManager_Base::IdleWait_Test_Set(nullptr);
    }
    CIdleWaitHold(const CIdleWaitHold&) = delete;
    CIdleWaitHold& operator=(const CIdleWaitHold&) = delete;

    // Holds the thread the next time it enters that wait.
    void Hold(const std::string& where)
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->where = where;
    }
    bool Held()
    {
        const std::lock_guard lock(m_state->mutex);
        return m_state->held;
    }
    void Release()
    {
        const std::lock_guard lock(m_state->mutex);
        m_state->where.clear();
        ++m_state->releases;
        m_state->changed.notify_all();
    }

private:
    struct SState
    {
        std::mutex mutex;
        std::condition_variable changed;
        std::string where;
        bool held = false;
        int releases = 0;
    };
    std::shared_ptr<SState> m_state;
};
} // namespace pipeline
