#pragma once
// A wall-clock stopwatch on CTiberonClock, so maintenance waits measured with it speed up with the clock in
// tests. Started at construction; stop() freezes the elapsed time, resume() continues from it, start()
// begins again from zero.
#include <cstdint>

#include "CTiberonClock.h"

class CTiberonTimer
{
public:
    CTiberonTimer() { start(); }

    void start()
    {
        m_stopped = false;
        m_start = CTiberonClock::now();
        m_frozen = CTiberonClock::duration::zero();
    }
    void stop()
    {
        if (m_stopped)
            return;
        m_frozen = CTiberonClock::now() - m_start;
        m_stopped = true;
    }
    void resume()
    {
        if (!m_stopped)
            return;
        m_start = CTiberonClock::now() - m_frozen;
        m_stopped = false;
    }
    bool is_stopped() const { return m_stopped; }
    // Elapsed wall time of clock time in nanoseconds.
    int64_t elapsed_ns() const { return (m_stopped ? m_frozen : CTiberonClock::now() - m_start).count(); }
    // Test hook: stopped at exactly this elapsed time (resume() continues from it).
    void elapsed_Test_Set(int64_t ns)
    {
        m_frozen = CTiberonClock::duration(ns);
        m_stopped = true;
    }

private:
    CTiberonClock::time_point m_start;
    CTiberonClock::duration m_frozen{};
    bool m_stopped = false;
};
