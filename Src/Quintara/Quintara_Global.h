#pragma once
// The job-sending library's state: the job timer the senders drive and the front ends read. One
// instance, created by JDC_Helper::Initialize and deleted by JDC_Helper::UnInitialize. The timer runs on
// CTiberonClock (so it follows the sped-up test clock) and every start, stop, resume and read holds its
// lock. Outside Initialize..UnInitialize the senders' timer operations do nothing (false, an Info line)
// and a read of the timer fails with "failure".
#include <cstdint>
#include <mutex>

#include "CTiberonTimer.h"

class Quintara_Global
{
public:
    Quintara_Global(const Quintara_Global&) = delete;
    Quintara_Global& operator=(const Quintara_Global&) = delete;

    // True at once when the instance exists. Otherwise creates it with its timer running, publishes
    // it, then logs the version line (initialize); false with "failure" when that fails (the instance
    // stays).
    static bool instance_create();
    // Deletes the instance (timer and lock); nothing when there is none.
    static void instance_release();
    static bool instance_exists();

    // Logs the software version line; false with "failure" when the version text is unavailable.
    bool initialize();

    // ---- the job timer, for the senders ----
    // Starts again from zero (job initialised, first band about to be printed).
    static bool JobTimer_Restart();
    // Freezes the time (a pause begins); a stopped timer stays as it is.
    static bool JobTimer_Stop();
    // Continues from the frozen time (the pause has been lifted); a running timer stays as it is.
    static bool JobTimer_Resume();
    // Elapsed clock time in nanoseconds; false with "failure" without an instance.
    static bool JobTimer_Elapsed_ns(int64_t& ns);
    // Test hook: the timer stopped at exactly this elapsed time.
    static bool JobTimer_Test_Set(int64_t ns);

private:
    Quintara_Global() = default;
    ~Quintara_Global() = default;

    // Runs op on the timer under both locks; false (with an Info line) without an instance.
    template <class Op>
    static bool Timer_Do(const char* caller, Op op);

    CTiberonTimer m_jobTimer;
    std::mutex m_jobTimerMutex;
};
