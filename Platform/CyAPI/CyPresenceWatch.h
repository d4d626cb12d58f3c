#pragma once
// Watches whether a printer board is present: a thread samples the device count of the backend
// selected when it starts (CCyUSBDevice::DeviceCount) every period of the clock and reports each
// change from no board to some (arrival) and back (removal) to a callback on its own thread. The first
// sample only sets the starting point. A board unplugged and plugged again between two samples is not
// seen: the count is polled, not followed by hotplug events.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

class CyPresenceWatch
{
public:
    enum class EChange
    {
        Arrival,
        Removal,
    };
    using Callback = std::function<void(EChange)>;

    static constexpr uint32_t Period_Default_ms = 500;

    CyPresenceWatch() = default;
    // Stops and joins the thread.
    ~CyPresenceWatch();
    CyPresenceWatch(const CyPresenceWatch&) = delete;
    CyPresenceWatch& operator=(const CyPresenceWatch&) = delete;

    // Starts the thread; false (logged, with the error code in error) when it cannot start or runs.
    bool Start(Callback callback, uint32_t period_ms, uint32_t& error);
    bool Start(Callback callback, uint32_t& error) { return Start(std::move(callback), Period_Default_ms, error); }
    // Stops and joins the thread; no callback runs after it returned. Idempotent. From the callback
    // itself it only asks the thread to end.
    void Stop();
    bool Running() const;

    // Samples taken so far (the first included), for tests that wait for the watch to look again.
    uint64_t Samples_Get() const;
    // Takes the next sample at once instead of at the end of the period.
    void Sample_Request();

    // Watch threads running in the process.
    static int Running_Count();

private:
    void Run(Callback callback, uint32_t period_ms);

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    std::thread m_thread;
    bool m_stop = false;
    bool m_sampleNow = false;
    uint64_t m_samples = 0;
};
