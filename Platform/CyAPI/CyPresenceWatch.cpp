/*
 * Polls the driver kit on a background thread and calls back when the presence of boards changes
 * between none and some. Start launches Run, which samples once per period, or sooner after
 * Sample_Request, through a device object of its own that it does not open. Stop sets a flag,
 * wakes the thread and joins it. m_mutex guards the flags and the sample count, and is released
 * during the poll and the callback. The first sample is only the baseline, so a board already
 * there is not reported as an arrival.
 */
#include "CyPresenceWatch.h"

#include <atomic>
#include <cerrno>
#include <system_error>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "CyAPI.h"

namespace
{
std::atomic<int> g_presenceWatchRunning{0};

// The interface class the devices open their kit object with.
const SCyGuid PresenceWatch_Guid{0xAE18AA60, 0x7F6A, 0x11D4, {0x97, 0xDD, 0x00, 0x01, 0x02, 0x29, 0xB9, 0x59}};
} // namespace

CyPresenceWatch::~CyPresenceWatch()
{
    Stop();
}

bool CyPresenceWatch::Start(Callback callback, uint32_t period_ms, uint32_t& error)
{
    KLOG_SCOPE();
    error = 0;
    std::lock_guard<std::mutex> lock(m_mutex);
    // A watch stopped from its own callback stays joinable until a later Stop joins it, and until
    // then Start is refused.
    if (m_thread.joinable())
    {
        error = EBUSY;
        KLOG(Error) << "failure: the presence watch runs already";
        return false;
    }
    m_stop = false;
    m_sampleNow = false;
    m_samples = 0;
    try
    {
        m_thread = std::thread(&CyPresenceWatch::Run, this, std::move(callback), period_ms > 0 ? period_ms : Period_Default_ms);
    }
    catch (const std::system_error& e)
    {
        error = static_cast<uint32_t>(e.code().value());
        KLOG(Error) << "failure: the presence watch's thread: " << e.what();
        return false;
    }
    return true;
}

void CyPresenceWatch::Stop()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_thread.joinable())
            return;
        m_stop = true;
    }
    m_wake.notify_all();
    if (m_thread.get_id() == std::this_thread::get_id())
    {
        // Asked from its own callback: the thread ends once it returns, and is joined later.
        return;
    }
    m_thread.join();
}

bool CyPresenceWatch::Running() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_thread.joinable() && !m_stop;
}

uint64_t CyPresenceWatch::Samples_Get() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_samples;
}

void CyPresenceWatch::Sample_Request()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_sampleNow = true;
    }
    m_wake.notify_all();
}

int CyPresenceWatch::Running_Count()
{
    return g_presenceWatchRunning.load();
}

void CyPresenceWatch::Run(Callback callback, uint32_t period_ms)
{
    ++g_presenceWatchRunning;
    try
    {
        CCyUSBDevice device(nullptr, PresenceWatch_Guid, false);
        bool first = true;
        bool present = false;
        std::unique_lock<std::mutex> lock(m_mutex);
        while (!m_stop)
        {
            // Cleared before the poll: a request that arrives during it stays set and makes the
            // wait below return at once.
            m_sampleNow = false;
            lock.unlock();
            const bool now = device.DeviceCount() > 0;
            lock.lock();
            // Presence is compared, not the count: going from one board to two reports nothing.
            if (!first && now != present && !m_stop)
            {
                lock.unlock();
                if (callback)
                    callback(now ? EChange::Arrival : EChange::Removal);
                lock.lock();
            }
            // Counted once its change was reported, so that a waiter on the count sees the report.
            ++m_samples;
            first = false;
            present = now;
            CTiberonClock::Wait_ms(m_wake, lock, period_ms, [this] { return m_stop || m_sampleNow; });
        }
    }
    catch (const std::exception& e)
    {
        // An exception leaving a thread function would end the process, so it is logged here.
        KLOG_SCOPE();
        KLOG(Error) << "failure: the presence watch stopped: " << e.what();
    }
    --g_presenceWatchRunning;
}
