#pragma once
// Events. Every wait goes through CTiberonClock; a wait of CTiberonClock::Infinite ms has no limit.
#include <condition_variable>
#include <cstdint>
#include <mutex>

// Auto-reset event: a successful WaitOne consumes the signal.
class CustomConditionVariable
{
public:
    CustomConditionVariable() = default;
    CustomConditionVariable(const CustomConditionVariable&) = delete;
    CustomConditionVariable& operator=(const CustomConditionVariable&) = delete;
    virtual ~CustomConditionVariable() = default;

    void Set();
    void Reset();
    bool IsSet() const;
    // True when the event was set within ms (and resets it).
    bool WaitOne(uint32_t ms);

protected:
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_signaled = false;
};

// Manual-reset event: stays set until Reset.
class CustomConditionVariable_Manual
{
public:
    CustomConditionVariable_Manual() = default;
    explicit CustomConditionVariable_Manual(bool initiallySet) : m_signaled(initiallySet) {}
    CustomConditionVariable_Manual(const CustomConditionVariable_Manual&) = delete;
    CustomConditionVariable_Manual& operator=(const CustomConditionVariable_Manual&) = delete;
    virtual ~CustomConditionVariable_Manual() = default;

    void Set();
    void Reset();
    bool IsSet() const;
    // True when the event is set or becomes set within ms.
    bool WaitOne(uint32_t ms);

protected:
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    bool m_signaled = false;
};
