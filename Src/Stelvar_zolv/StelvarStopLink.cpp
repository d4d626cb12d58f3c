#include "StelvarStopLink.h"

#include "CustomThreadBase.h"

namespace
{
thread_local CStelvarStopLink* t_stelvarCurrentLink = nullptr;
} // namespace

void CStelvarStopLink::Stop()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopped = true;
    if (m_attached)
        m_attached->Stop();
}

bool CStelvarStopLink::IsStopped() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_stopped;
}

void CStelvarStopLink::Attach(CustomThreadBase* thread)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_attached = thread;
    if (m_stopped && thread)
        thread->Stop();
}

void CStelvarStopLink::Detach(CustomThreadBase* thread)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_attached == thread)
        m_attached = nullptr;
}

CStelvarStopLink* CStelvarStopLink::Current()
{
    return t_stelvarCurrentLink;
}

void CStelvarStopLink::Current_Set(CStelvarStopLink* link)
{
    t_stelvarCurrentLink = link;
}
