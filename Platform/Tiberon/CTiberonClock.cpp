/*
 * Derives a scalable clock from the steady clock and one process-wide state behind a mutex. now()
 * reads that state, a factor change rebases it, and ToReal goes the other way, turning clock time
 * into the real time that sleeps and waits need.
 */
#include "CTiberonClock.h"

#include <cmath>
#include <limits>
#include <thread>

namespace
{
// Clock time is a piecewise-linear function of steady time: at each factor change the current clock
// time becomes the new base, so the clock never jumps back.
struct SClockState
{
    std::mutex mutex;
    std::chrono::steady_clock::time_point baseReal = std::chrono::steady_clock::now();
    int64_t baseClockNs = 0;
    double factor = 1.0;
};

SClockState& ClockState()
{
    // Built on first use, which also sets the clock's zero point.
    static SClockState state;
    return state;
}

// The caller holds state.mutex; locking it here again would be a second lock by the same thread.
// With base 100 ms, factor 10 and 5 ms of real time since, the result is 150 ms.
int64_t ClockNs_Locked(const SClockState& state, std::chrono::steady_clock::time_point realNow)
{
    const auto realNs = std::chrono::duration_cast<std::chrono::nanoseconds>(realNow - state.baseReal).count();
    const double scaled = static_cast<double>(realNs) * state.factor;
    // Saturate rather than overflow after centuries at a huge factor.
    const double limit = static_cast<double>(std::numeric_limits<int64_t>::max() / 2);
    return state.baseClockNs + static_cast<int64_t>(scaled < limit ? scaled : limit);
}
} // namespace

CTiberonClock::time_point CTiberonClock::now()
{
    SClockState& state = ClockState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return time_point(duration(ClockNs_Locked(state, std::chrono::steady_clock::now())));
}

int64_t CTiberonClock::Now_ms()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(now().time_since_epoch()).count();
}

void CTiberonClock::SpeedFactor_Set(double factor)
{
    if (!(factor > 0.0) || !std::isfinite(factor))
        return;
    SClockState& state = ClockState();
    std::lock_guard<std::mutex> lock(state.mutex);
    const auto realNow = std::chrono::steady_clock::now();
    // The new base must be computed with the old factor before that is replaced, and from the same
    // realNow, or the clock would jump.
    state.baseClockNs = ClockNs_Locked(state, realNow);
    state.baseReal = realNow;
    state.factor = factor;
}

double CTiberonClock::SpeedFactor_Get()
{
    SClockState& state = ClockState();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.factor;
}

std::chrono::steady_clock::duration CTiberonClock::ToReal(duration clockTime)
{
    const double factor = SpeedFactor_Get();
    const double realNs = static_cast<double>(clockTime.count()) / factor;
    // Keep deadlines computed from now() + ToReal(...) far from overflow.
    const double limit = static_cast<double>(std::numeric_limits<int64_t>::max() / 4);
    // 5000 ms of clock time at factor 10 give 500 ms; zero or negative time gives no wait. The
    // result is fixed here, so a later factor change does not alter a wait already running.
    const int64_t ns = realNs <= 0.0 ? 0 : static_cast<int64_t>(realNs < limit ? realNs : limit);
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::nanoseconds(ns));
}

void CTiberonClock::Sleep_ms(uint32_t ms)
{
    if (ms == Infinite)
    {
        for (;;)
            std::this_thread::sleep_for(std::chrono::hours(24));
    }
    std::this_thread::sleep_for(ToReal(std::chrono::milliseconds(ms)));
}
