#pragma once
// The hold on a job's later source bands while its first board band is on its way, one for the process.
// The source reader reads the job's first band and then waits here before it reads the second, so that
// the first band's stages have the memory bandwidth and the page-fault path to themselves; reading the
// next band at once slows the first board band by a third on a virtual machine.
//
// The hold must never keep back a band that the first board band needs. It ends at the first of:
//   - the first board band given by the board generator (Release);
//   - a stage that starves: a thread that has taken input and given no output since finds one of its
//     inputs empty, that input having given a band before (Input_Dry). Such a stage cannot give its
//     next output without more input;
//   - a stop of the reader (its wait looks at its stop), the job's end (Job_End);
//   - the end of the input: a job of one band has no second band to wait for;
//   - as a net only, kNet_ms of real time after the job began (logged as a warning).
// Why that never deadlocks: while the hold is on and the first board band is not out, take the stage
// furthest down the road that has taken a band. The generator has given no board band, so if it is that
// stage it has taken input and given none. Any other stage that has given output since its last take has
// put it in a pool its consumer takes from, so it is not the furthest; hence it too has taken input and
// given none since. When that stage waits for input, the input it waits on has given it a band, and it
// releases the hold; a stage waiting on an input that has given nothing yet waits for a band still on
// its way from the first source band, whose producer is further up and takes part in the same argument.
// A stage waiting for room waits for a band that a later stage gives back, which the budget guarantees
// whatever the hold (the reader holds no band while it waits). A stage waiting on its first input band
// of a pool that has given nothing does not release: that band is on its way (several units of a board
// band come at different times).
// At the smallest budget the hold changes nothing else: the reader waits with no band taken, so every
// other stage can make the progress it could make without the hold. The argument needs the road's end:
// a chain run without its generator (a stage's test) may end its hold only at the net.
// Only the thread's own takes and gives count (thread-local marks, per hold), so the pools mark them:
// CBandDataQueueBuffer's full_pop and full_push, and the dispatcher's give to its colour queues (the
// colour readers take from those queues unmarked: each gives a colour band for every band it takes, so
// it never waits for input with output owed).
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>

class CFirstBandHold
{
public:
    // The net: a hold that nothing released ends this long (real time) after its job began.
    static constexpr uint32_t kNet_ms = 2000;
    // Test seam: another net from the next wait on (kNet_ms gives the default back).
    static void Net_Set(uint32_t ms);

    static CFirstBandHold& Road();

    // A job's source stage opens and closes its hold; jobs open at once (one per colour group) share one.
    void Job_Begin();
    void Job_End();

    bool Holding() const { return m_holding.load(std::memory_order_acquire); }
    // Ends the hold (no effect when it is off); why: what the log and Reason give.
    void Release(const char* why);
    // What ended the last hold ("" while it is on or none was), for the log's reader and the tests.
    std::string Reason() const;
    // Holds made so far (a job's hold is the next one).
    uint64_t Generation() const { return m_generation.load(std::memory_order_acquire); }

    // Waits while the hold is on, until it ends, the net passes or stop() is true; stop() is looked at
    // whenever Wake is called. True when the hold is off at the end.
    bool Wait(const std::function<bool()>& stop);
    // Has Wait look at its stop now.
    void Wake();
    // Threads in Wait now (a test's look at a held reader).
    int Waiters() const;

    // The marks of the calling thread: it took an input band, it gave an output band, it finds an input
    // empty (gaveBefore: that input has given a band before).
    void Taken();
    void Given();
    void Input_Dry(bool gaveBefore);

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    std::atomic<bool> m_holding{false};
    std::atomic<uint64_t> m_generation{0};
    int m_jobs = 0;
    int m_waiters = 0;
    int64_t m_begin_ms = 0;
    std::string m_reason;
    static std::atomic<uint32_t> s_net_ms;
};
