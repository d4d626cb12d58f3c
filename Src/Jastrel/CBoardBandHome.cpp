#include "CBoardBandHome.h"

#include "CBandData.h"
#include "CBandDataQueueBuffer.h"
#include "CCustomBoostLog.h"

void CBoardBandHome::Lent()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_lent;
}

void CBoardBandHome::Take_Back(CBandData* band)
{
    if (band == nullptr)
        return;
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_lent > 0)
        --m_lent;
    // Under the lock, so that Close waits for a give-back in progress before the pool can go. The
    // free list has a place for every band the pool made, so the push does not wait.
    if (m_pool != nullptr && m_pool->empty_push(band, 0))
        return;
    if (m_pool != nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the board-band pool takes a lent band back no more; it is freed";
    }
    delete band;
}

void CBoardBandHome::Close()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_pool = nullptr;
}

int CBoardBandHome::Lent_Count() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lent;
}
