#pragma once
// The states a sender's machine entered, kept for tests and diagnosis: the newest Capacity entries in
// a ring, and a hook called with each state as it is entered (a hook that blocks holds the machine).
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

class StateTrace
{
public:
    static constexpr size_t Capacity = 8192;

    // Records the state, then calls the hook (outside the lock) on the calling thread.
    void Enter(int state);
    // Oldest first.
    std::vector<int> Get() const;
    void Hook_Set(std::function<void(int state)> hook);

private:
    mutable std::mutex m_mutex;
    // A ring of Capacity once full; m_write is then its oldest entry.
    std::vector<int> m_trace;
    size_t m_write = 0;
    std::function<void(int)> m_hook;
};
