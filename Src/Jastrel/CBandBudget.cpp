#include "CBandBudget.h"

#include <algorithm>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

CBandBudget& CBandBudget::Road()
{
    static CBandBudget budget;
    return budget;
}

bool CBandBudget::Job_Begin(int64_t sourceBandBytes, int sourceBands)
{
    KLOG_SCOPE();
    bool accepted = true;
    if (sourceBands == 0)
    {
        sourceBands = kDefault_SourceBands;
    }
    else if (sourceBands < kLeast_SourceBands)
    {
        KLOG(Error) << "failure: a road budget of " << sourceBands << " source bands is below the "
                    << kLeast_SourceBands << " the stages need; the default " << kDefault_SourceBands << " is kept";
        sourceBands = kDefault_SourceBands;
        accepted = false;
    }
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sourceBandBytes = m_jobs == 0 ? std::max<int64_t>(sourceBandBytes, 0)
                                        : std::max(m_sourceBandBytes, sourceBandBytes);
        m_sourceBands = m_jobs == 0 ? sourceBands : std::max(m_sourceBands, sourceBands);
        ++m_jobs;
    }
    m_room.notify_all();
    KLOG(Info) << "road budget " << sourceBands << " source bands of " << sourceBandBytes << " bytes";
    return accepted;
}

void CBandBudget::Job_End()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_jobs > 0 && --m_jobs == 0)
        {
            m_sourceBandBytes = 0;
            m_sourceBands = kDefault_SourceBands;
        }
    }
    m_room.notify_all();
}

int64_t CBandBudget::Limit_Bytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_jobs > 0 ? m_sourceBandBytes * m_sourceBands : 0;
}

int64_t CBandBudget::Used_Bytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_used;
}

int64_t CBandBudget::Peak_Bytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_peak;
}

int64_t CBandBudget::SourceBand_Bytes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_jobs > 0 ? m_sourceBandBytes : 0;
}

bool CBandBudget::Fits_Locked(int64_t bytes) const
{
    return m_jobs == 0 || m_sourceBandBytes <= 0 || m_used + bytes <= m_sourceBandBytes * m_sourceBands;
}

bool CBandBudget::Fits(int64_t bytes) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return Fits_Locked(bytes);
}

bool CBandBudget::Take(int64_t bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!Fits_Locked(bytes))
        return false;
    m_used += bytes;
    m_peak = std::max(m_peak, m_used);
    return true;
}

void CBandBudget::Take_Anyway(int64_t bytes)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_used += bytes;
    m_peak = std::max(m_peak, m_used);
}

void CBandBudget::Give(int64_t bytes)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_used -= bytes;
    }
    m_room.notify_all();
}

bool CBandBudget::Wait_Fit(int64_t bytes, uint32_t ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return CTiberonClock::Wait_ms(m_room, lock, ms, [&] { return Fits_Locked(bytes); });
}

void CBandBudget::CHold::Set(int64_t bytes)
{
    if (bytes > m_bytes)
        Road().Take_Anyway(bytes - m_bytes);
    else if (bytes < m_bytes)
        Road().Give(m_bytes - bytes);
    m_bytes = bytes;
}
