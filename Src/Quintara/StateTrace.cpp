#include "StateTrace.h"

#include <iterator>

void StateTrace::Enter(int state)
{
    std::function<void(int)> hook;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_trace.size() < Capacity)
        {
            m_trace.push_back(state);
        }
        else
        {
            m_trace[m_write] = state;
            m_write = (m_write + 1) % Capacity;
        }
        hook = m_hook;
    }
    if (hook)
        hook(state);
}

std::vector<int> StateTrace::Get() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_trace.size() < Capacity)
        return m_trace;
    // Full ring: the oldest entry sits at the write position.
    std::vector<int> out;
    out.reserve(m_trace.size());
    const auto split = m_trace.begin() + static_cast<std::ptrdiff_t>(m_write);
    out.insert(out.end(), split, m_trace.end());
    out.insert(out.end(), m_trace.begin(), split);
    return out;
}

void StateTrace::Hook_Set(std::function<void(int state)> hook)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hook = std::move(hook);
}
