#include "CCustomThreadStatus.h"

#include "CCustomBoostLog.h"

CCustomThreadStatus& CCustomThreadStatus::Instance_Get()
{
    static CCustomThreadStatus registry;
    return registry;
}

bool CCustomThreadStatus::ThreadStatus_Add(ECustomThreadId id, bool busy)
{
    KLOG_SCOPE();
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    int32_t& count = m_busyCounts[id];
    if (busy)
    {
        ++count;
        return true;
    }
    // A release without a mark must not leave a debt that later marks silently pay off.
    if (count <= 0)
    {
        KLOG(Error) << "failure: busy mark released without one held, thread kind " << static_cast<int32_t>(id);
        return false;
    }
    --count;
    return true;
}

bool CCustomThreadStatus::ThreadStatus_IsBusy_Get(ECustomThreadId id)
{
    std::lock_guard<std::recursive_mutex> lock(m_lock);
    const auto found = m_busyCounts.find(id);
    return found != m_busyCounts.end() && found->second > 0;
}

extern "C" bool TSM_ThreadStatus_Add(ECustomThreadId id, bool busy)
{
    return CCustomThreadStatus::Instance_Get().ThreadStatus_Add(id, busy);
}

extern "C" bool TSM_ThreadStatus_IsBusy_Get(ECustomThreadId id)
{
    return CCustomThreadStatus::Instance_Get().ThreadStatus_IsBusy_Get(id);
}

CAutoReleaseThreadBusy::CAutoReleaseThreadBusy(ECustomThreadId id) : m_id(id)
{
    KLOG_SCOPE();
    if (!TSM_ThreadStatus_Add(m_id, true))
        KLOG(Error) << "failure: mark busy, thread kind " << static_cast<int32_t>(m_id);
}

CAutoReleaseThreadBusy::~CAutoReleaseThreadBusy()
{
    KLOG_SCOPE();
    if (!TSM_ThreadStatus_Add(m_id, false))
        KLOG(Error) << "failure: release busy, thread kind " << static_cast<int32_t>(m_id);
}
