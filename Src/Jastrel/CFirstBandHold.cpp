/*
 * Keeps a reader waiting in Wait while the hold is on, and lets other threads end the hold from
 * their own progress marks. m_holding changes only under m_mutex, with which Wait sleeps, but the
 * marking calls read it without the lock and return at once when the hold is off. Job_Begin gives
 * each hold a new generation number, and the thread-local marks carry that number, so takes
 * counted in an earlier hold do not act on a later one.
 */
#include "CFirstBandHold.h"

#include <algorithm>
#include <chrono>

#include "CCustomBoostLog.h"

namespace
{
// The calling thread's takes since its last give, within hold `generation`.
struct SMarks
{
    uint64_t generation = 0;
    int takenSinceGiven = 0;
};
// Starts at generation 0, which no hold has: Job_Begin raises the number to 1 before the first
// hold goes on.
thread_local SMarks t_marks;

// The hold is about the machine's memory bandwidth, which a clock sped up for the emulated printer's
// moves does not speed up: its times are real time.
int64_t Real_ms()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

std::atomic<uint32_t> CFirstBandHold::s_net_ms{CFirstBandHold::kNet_ms};

void CFirstBandHold::Net_Set(uint32_t ms)
{
    s_net_ms.store(ms, std::memory_order_relaxed);
}

CFirstBandHold& CFirstBandHold::Road()
{
    static CFirstBandHold hold;
    return hold;
}

void CFirstBandHold::Job_Begin()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Only the first of overlapping jobs starts a hold. One that opens while the count is above 0
    // joins it, and does not bring back a hold that has already ended.
    if (m_jobs++ > 0)
        return;
    // Raised before the flag is stored, so a thread that sees the new hold on also sees its number
    // and drops its old marks.
    m_generation.fetch_add(1, std::memory_order_acq_rel);
    m_begin_ms = Real_ms();
    m_reason.clear();
    m_holding.store(true, std::memory_order_release);
}

void CFirstBandHold::Job_End()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_jobs > 0)
            --m_jobs;
    }
    // Called after the inner block has let go of the mutex, since Release locks it again and
    // std::mutex is not recursive.
    Release("the job's end");
}

void CFirstBandHold::Release(const char* why)
{
    if (!Holding())
        return;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Looked at again under the lock: when two threads both pass the first test, one ends the
        // hold and the other leaves its reason and log line alone.
        if (!m_holding.load(std::memory_order_relaxed))
            return;
        m_holding.store(false, std::memory_order_release);
        m_reason = why;
        KLOG(Info) << "the first band's hold ends after " << (Real_ms() - m_begin_ms)
                   << " ms: " << why;
    }
    m_changed.notify_all();
}

std::string CFirstBandHold::Reason() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_reason;
}

int CFirstBandHold::Waiters() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_waiters;
}

bool CFirstBandHold::Wait(const std::function<bool()>& stop)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    ++m_waiters;
    // Lowers the count on every way out, a throw from stop() included. Declared after the lock, it
    // is destroyed first, while the mutex is still held.
    struct SLeave
    {
        int& waiters;
        ~SLeave() { --waiters; }
    } leave{m_waiters};
    for (;;)
    {
        // Tested before stop(), so a hold that is already off gives true even when a stop is asked
        // for as well.
        if (!m_holding.load(std::memory_order_relaxed))
            return true;
        if (stop())
            return false;
        const int64_t net = s_net_ms.load(std::memory_order_relaxed);
        // Counted from the hold's begin and not from this call: with a net of 2000, a wait entered
        // 1500 ms after the begin has 500 ms left.
        const int64_t left = m_begin_ms + net - Real_ms();
        if (left <= 0)
        {
            m_holding.store(false, std::memory_order_release);
            m_reason = "the net";
            KLOG(Info) << "warning: the first band's hold ends after " << net << " ms without a release (the net)";
            return true;
        }
        // The outcome of the sleep is not used; the next round tests the flag, stop() and the time
        // left afresh.
        m_changed.wait_for(lock, std::chrono::milliseconds(left),
                           [&] { return !m_holding.load(std::memory_order_relaxed) || stop(); });
    }
}

void CFirstBandHold::Wake()
{
    // Taken so that a waiter between its look at stop() and its sleep cannot miss the wake.
    {
        std::lock_guard<std::mutex> lock(m_mutex);
    }
    m_changed.notify_all();
}

void CFirstBandHold::Taken()
{
    if (!Holding())
        return;
    const uint64_t generation = Generation();
    if (t_marks.generation != generation)
        t_marks = SMarks{generation, 0};
    ++t_marks.takenSinceGiven;
}

void CFirstBandHold::Given()
{
    if (!Holding())
        return;
    t_marks = SMarks{Generation(), 0};
}

void CFirstBandHold::Input_Dry(bool gaveBefore)
{
    if (!Holding() || !gaveBefore)
        return;
    // A count above 0 means this thread has taken input since its last output, so it is the one
    // that starves.
    if (t_marks.generation == Generation() && t_marks.takenSinceGiven > 0)
        Release("a stage waits for more input before its next output");
}
