#pragma once
// The one clock every wait of the system goes through (thread waits, event waits, sleeps, poll loops,
// time-outs). By default it is the steady clock. Tests may speed it up by one process-wide factor:
// with factor F, a wait of N ms of clock time takes N/F ms of real time, and now() advances F times
// faster than real time, so a 5000 ms time-out polled every 100 ms still runs its real logic.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

class CTiberonClock
{
public:
    using rep = int64_t;
    using period = std::nano;
    using duration = std::chrono::nanoseconds;
    using time_point = std::chrono::time_point<CTiberonClock, duration>;
    static constexpr bool is_steady = true;

    // A wait of this many milliseconds has no limit.
    static constexpr uint32_t Infinite = 0xFFFFFFFFu;

    // Clock time: monotonic, advances factor times faster than the steady clock.
    static time_point now();
    // Milliseconds of clock time since the first use of the clock.
    static int64_t Now_ms();

    // Sets the speed-up factor (> 0; 1 is real time). The clock stays monotonic across the change.
    static void SpeedFactor_Set(double factor);
    static double SpeedFactor_Get();

    // The real (steady-clock) duration that a clock-time duration takes at the current factor.
    static std::chrono::steady_clock::duration ToReal(duration clockTime);

    // Sleeps for ms of clock time; Infinite sleeps for ever (never used that way by the system).
    static void Sleep_ms(uint32_t ms);

    // Waits on cv until pred() is true or ms of clock time have passed; Infinite waits without limit.
    // Returns pred() at the end, like std::condition_variable::wait_for.
    template <class Pred>
    static bool Wait_ms(std::condition_variable& cv, std::unique_lock<std::mutex>& lock, uint32_t ms, Pred pred)
    {
        if (ms == Infinite)
        {
            cv.wait(lock, pred);
            return true;
        }
        const auto deadline = std::chrono::steady_clock::now() + ToReal(std::chrono::milliseconds(ms));
        return cv.wait_until(lock, deadline, pred);
    }
};
