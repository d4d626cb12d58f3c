#pragma once
// A hook on the print queue thread's states (its state hook calls Entered): at the state asked for it
// holds the thread until released, or runs an action once, so that a test meets the queue exactly
// where its assertion needs it.
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>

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
} // namespace pipeline
