#include "CustomConditionVariable.h"

#include "CTiberonClock.h"

namespace
{
// The two events differ only in whether a successful wait consumes the signal and how many waiters
// a Set wakes; the rest is shared here.
void Event_Set(std::mutex& mutex, std::condition_variable& cv, bool& signaled, bool wakeAll)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        signaled = true;
    }
    if (wakeAll)
        cv.notify_all();
    else
        cv.notify_one();
}

void Event_Reset(std::mutex& mutex, bool& signaled)
{
    std::lock_guard<std::mutex> lock(mutex);
    signaled = false;
}

bool Event_IsSet(std::mutex& mutex, const bool& signaled)
{
    std::lock_guard<std::mutex> lock(mutex);
    return signaled;
}

bool Event_Wait(std::mutex& mutex, std::condition_variable& cv, bool& signaled, uint32_t ms, bool consume)
{
    std::unique_lock<std::mutex> lock(mutex);
    if (!CTiberonClock::Wait_ms(cv, lock, ms, [&signaled] { return signaled; }))
        return false;
    if (consume)
        signaled = false;
    return true;
}
} // namespace

// One waiter consumes the signal, so waking one is enough.
void CustomConditionVariable::Set() { Event_Set(m_mutex, m_cv, m_signaled, false); }
void CustomConditionVariable::Reset() { Event_Reset(m_mutex, m_signaled); }
bool CustomConditionVariable::IsSet() const { return Event_IsSet(m_mutex, m_signaled); }
bool CustomConditionVariable::WaitOne(uint32_t ms) { return Event_Wait(m_mutex, m_cv, m_signaled, ms, true); }

void CustomConditionVariable_Manual::Set() { Event_Set(m_mutex, m_cv, m_signaled, true); }
void CustomConditionVariable_Manual::Reset() { Event_Reset(m_mutex, m_signaled); }
bool CustomConditionVariable_Manual::IsSet() const { return Event_IsSet(m_mutex, m_signaled); }
bool CustomConditionVariable_Manual::WaitOne(uint32_t ms) { return Event_Wait(m_mutex, m_cv, m_signaled, ms, false); }
