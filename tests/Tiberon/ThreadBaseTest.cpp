/*
 * Runs the thread base class through its life with a procedure whose steps the test scripts:
 * Start, Prepare once, OneLoop until it returns false or a stop arrives, then Finally. The tests
 * set the script before Start, wait for an event or a phase, and then compare the counters. The
 * fixture speeds the shared clock up by 1000, so timed waits take little real time. Later tests
 * cover the helper that keeps a procedure alive until its end, and the process-wide count of
 * running bodies.
 */
#include "CTiberonClock.h"
#include "CustomConditionVariable.h"
#include "CustomThreadBase.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <stdexcept>
#include <thread>
#include <vector>

namespace
{
// Waits that must succeed use no time limit, so a slow machine cannot fail them; a wake-up that
// gets lost shows as a hang.
constexpr uint32_t Forever = CTiberonClock::Infinite;

// Selects the step that throws. With Nowhere, the run is shaped by m_prepareOk and m_loopLimit
// alone.
enum class EThrowAt
{
    Nowhere,
    Prepare,
    OneLoop,
    Finally,
};

// A procedure whose steps are scripted by the test and counted.
class CScriptedThread : public CustomThreadBase
{
public:
    // The script fields are plain variables that the procedure's thread reads, so change them only
    // while that thread is not running.
    bool m_prepareOk = true;
    EThrowAt m_throwAt = EThrowAt::Nowhere;
    // Compared with m_loops, which is not reset between runs: a second run needs the old count
    // added to its limit.
    int m_loopLimit = -1;        // OneLoop returns false after this many loops (-1: never)
    uint32_t m_waitPerLoop = 100; // WaitStop per loop, in clock ms

    // Atomic because the procedure's thread writes them while the test thread may be reading.
    std::atomic<int> m_loops{0};
    std::atomic<int> m_finallies{0};
    std::atomic<bool> m_waitStopResult{false};
    CustomConditionVariable_Manual m_looping; // set when the first loop begins
    // Not protected by itself: read it only after Wait_PrepareComplete has returned true.
    std::string m_seenName;

    // The join has to happen here, while the overrides and the members they use still exist. In
    // the base destructor it would come too late, with the thread possibly still inside OneLoop.
    ~CScriptedThread() override { StopAndWaitExit(Forever); }

    bool Prepare() override
    {
        char name[32] = {};
        // Asks for the name from inside the thread, so the test sees what the system stored and
        // not what the object remembers.
        pthread_getname_np(pthread_self(), name, sizeof name);
        m_seenName = name;
        if (m_throwAt == EThrowAt::Prepare)
            throw std::runtime_error("prepare broke");
        return m_prepareOk;
    }
    bool OneLoop() override
    {
        ++m_loops;
        // Set before the possible throw, so a test waiting for the first loop is released even
        // when that loop fails.
        m_looping.Set();
        if (m_throwAt == EThrowAt::OneLoop)
            throw std::runtime_error("loop broke");
        // True if a stop ended the wait, false if the time ran out.
        m_waitStopResult = WaitStop(m_waitPerLoop);
        // m_loops already includes this loop: with a limit of 3, loops one and two return true,
        // the third returns false, and exactly three have run.
        return m_loopLimit < 0 || m_loops < m_loopLimit;
    }
    void Finally() override
    {
        // Counted before the throw, so a Finally that throws counts as run as well.
        ++m_finallies;
        if (m_throwAt == EThrowAt::Finally)
            throw std::runtime_error("finally broke");
    }
};

class TiberonThreadBase : public ::testing::Test
{
protected:
    // As a fixture member it outlives the locals of the test body, so threads joined by their
    // destructors still run on the fast clock.
    CFastClock m_fast{1000.0};
};
} // namespace

TEST_F(TiberonThreadBase, NeverStartedCountsAsExited)
{
    CScriptedThread thread;
    EXPECT_FALSE(thread.joinable());
    EXPECT_TRUE(thread.Wait_Exit(0));
    EXPECT_TRUE(thread.Wait_Paused(0));
    // The other waits succeed without a thread, but this one fails: Prepare has never run.
    EXPECT_FALSE(thread.Wait_PrepareComplete(0));
    EXPECT_TRUE(thread.StopAndWaitExit(0));
}

TEST_F(TiberonThreadBase, FailingPrepareRunsNoLoopButFinally)
{
    // Prepare fails once by returning false and once by throwing; both must look the same from
    // outside.
    for (EThrowAt throwAt : {EThrowAt::Nowhere, EThrowAt::Prepare})
    {
        CScriptedThread thread;
        thread.m_prepareOk = false;
        thread.m_throwAt = throwAt;
        ASSERT_TRUE(thread.Start("prep-fail"));
        // Says only that Prepare is over; whether it succeeded is PrepareResult's answer.
        EXPECT_TRUE(thread.Wait_PrepareComplete(Forever));
        EXPECT_FALSE(thread.PrepareResult());
        EXPECT_TRUE(thread.Wait_Exit(Forever));
        EXPECT_EQ(thread.m_loops, 0);
        EXPECT_EQ(thread.m_finallies, 1);
    }
}

TEST_F(TiberonThreadBase, WaitExitJoinsAnEndedThreadAndStaysTrue)
{
    CScriptedThread thread;
    thread.m_loopLimit = 3;
    ASSERT_TRUE(thread.Start("ends-itself"));
    EXPECT_TRUE(thread.joinable());
    EXPECT_TRUE(thread.Wait_Exit(Forever));
    EXPECT_FALSE(thread.joinable());
    EXPECT_FALSE(thread.IsRunning());
    // The thread is already joined, so this must answer from the object's state and not join
    // again.
    EXPECT_TRUE(thread.Wait_Exit(0));
    EXPECT_EQ(thread.m_loops, 3);
    EXPECT_EQ(thread.m_finallies, 1);
}

// The start-up object is awaited by the bus reaction, the release and its destructor at once.
TEST_F(TiberonThreadBase, SeveralThreadsAwaitOneEndAndOnlyOneJoins)
{
    // The waiters race for the one join, so a single pass proves little; 25 rounds with few and
    // with many waiters vary the timing.
    for (int waiters : {2, 8})
    {
        for (int round = 0; round < 25; ++round)
        {
            // Waiters and round in one number: 8003 is eight waiters, round 3.
            SCOPED_TRACE(waiters * 1000 + round);
            CScriptedThread thread;
            ASSERT_TRUE(thread.Start("awaited"));
            thread.m_looping.WaitOne(Forever);
            std::atomic<int> ended{0};
            std::atomic<int> thrown{0};
            std::vector<std::thread> pool;
            for (int i = 0; i < waiters; ++i)
                pool.emplace_back([&] {
                    // An exception that leaves a std::thread function ends the whole process, so
                    // it is caught and counted instead.
                    try
                    {
                        if (thread.Wait_Exit(Forever))
                            ++ended;
                    }
                    catch (...)
                    {
                        ++thrown;
                    }
                });
            // Some waiters may already be waiting and others not yet there; each of them must
            // still see the end.
            thread.Stop();
            for (std::thread& waiter : pool)
                waiter.join();
            EXPECT_EQ(ended, waiters);
            EXPECT_EQ(thrown, 0);
            EXPECT_FALSE(thread.joinable());
            EXPECT_EQ(thread.m_finallies, 1);
        }
    }
}

TEST_F(TiberonThreadBase, RunningThreadIsNotExitedAndStaysJoinable)
{
    CScriptedThread thread;
    ASSERT_TRUE(thread.Start("runs"));
    ASSERT_TRUE(thread.Wait_PrepareComplete(Forever));
    EXPECT_TRUE(thread.PrepareResult());
    EXPECT_FALSE(thread.Wait_Exit(0));
    // A wait that times out must leave the thread unjoined, so that the later stop can still join
    // it.
    EXPECT_FALSE(thread.Wait_Exit(200));
    EXPECT_TRUE(thread.joinable());
    EXPECT_FALSE(thread.Start("runs-again")) << "a second start while running";
    EXPECT_TRUE(thread.StopAndWaitExit(Forever));
    EXPECT_FALSE(thread.joinable());
    EXPECT_EQ(thread.m_finallies, 1);
}

TEST_F(TiberonThreadBase, StopDuringAnUnlimitedWaitStopReturnsAtOnce)
{
    CScriptedThread thread;
    // Without a time limit, only the stop can end this wait.
    thread.m_waitPerLoop = Forever;
    ASSERT_TRUE(thread.Start("waits"));
    ASSERT_TRUE(thread.m_looping.WaitOne(Forever));
    thread.Stop();
    EXPECT_TRUE(thread.IsStop());
    EXPECT_TRUE(thread.Wait_Exit(Forever));
    EXPECT_TRUE(thread.m_waitStopResult);
    // OneLoop returned true here, as no limit is set, so it is the stop that prevents a second
    // loop.
    EXPECT_EQ(thread.m_loops, 1);
}

TEST_F(TiberonThreadBase, StartsAgainAfterAJoinedRun)
{
    CScriptedThread thread;
    ASSERT_TRUE(thread.Start("first"));
    ASSERT_TRUE(thread.StopAndWaitExit(Forever));
    // Adds to the loops already run: after five in the first run the limit is 7, and the second
    // run does two.
    thread.m_loopLimit = thread.m_loops + 2;
    ASSERT_TRUE(thread.Start("second"));
    EXPECT_FALSE(thread.IsStop()) << "the stop of the first run must not leak into the second";
    EXPECT_TRUE(thread.Wait_Exit(Forever));
    EXPECT_EQ(thread.m_loops, thread.m_loopLimit);
    EXPECT_EQ(thread.m_finallies, 2);
}

TEST_F(TiberonThreadBase, LongNameIsCutNotRefused)
{
    CScriptedThread thread;
    const std::string name = "BandDataWriterThread_Main";
    ASSERT_TRUE(thread.Start(name));
    ASSERT_TRUE(thread.Wait_PrepareComplete(Forever));
    // Linux keeps 15 characters of a thread name plus the terminator, so the system sees
    // "BandDataWriterT" while ThreadName still gives the full text.
    EXPECT_EQ(thread.m_seenName, name.substr(0, 15));
    EXPECT_EQ(thread.ThreadName(), name);
    EXPECT_TRUE(thread.StopAndWaitExit(Forever));
}

TEST_F(TiberonThreadBase, ExceptionsEndTheLoopAndFinallyStillRuns)
{
    for (EThrowAt throwAt : {EThrowAt::OneLoop, EThrowAt::Finally})
    {
        CScriptedThread thread;
        thread.m_throwAt = throwAt;
        thread.m_loopLimit = 2;
        ASSERT_TRUE(thread.Start("throws"));
        EXPECT_TRUE(thread.Wait_Exit(Forever));
        EXPECT_EQ(thread.m_finallies, 1);
        // A throwing OneLoop ends the run in its first loop; with a throwing Finally both loops
        // have run before it.
        EXPECT_EQ(thread.m_loops, throwAt == EThrowAt::OneLoop ? 1 : 2);
    }
}

TEST_F(TiberonThreadBase, PauseHoldsTheLoopUntilResumeOrStop)
{
    CScriptedThread thread;
    ASSERT_TRUE(thread.Start("pauses"));
    thread.Pause();
    // Pause only asks; the loop in progress is finished first. The count may be read as final only
    // after this wait.
    ASSERT_TRUE(thread.Wait_Paused(Forever));
    EXPECT_TRUE(thread.IsPaused());
    const int loopsWhilePaused = thread.m_loops;
    // Called from the test thread, this serves as a pause of 500 clock ms: no stop arrives, so it
    // returns false, and the loop count must not have moved meanwhile.
    EXPECT_TRUE(thread.WaitStop(500) == false);
    EXPECT_EQ(thread.m_loops, loopsWhilePaused);

    thread.Resume();
    // Two more loops prove that the loop really goes on, not just that the flag changed.
    while (thread.m_loops < loopsWhilePaused + 2)
        CTiberonClock::Sleep_ms(10);
    EXPECT_FALSE(thread.IsPaused());

    thread.Pause();
    ASSERT_TRUE(thread.Wait_Paused(Forever));
    EXPECT_TRUE(thread.StopAndWaitExit(Forever)) << "a stop must end a paused thread";
}

TEST_F(TiberonThreadBase, HelperKeepsTheProcedureUntilItEnds)
{
    auto neverStarted = std::make_shared<CScriptedThread>();
    // A procedure that was never started counts as exited, so this returns instead of waiting for
    // ever.
    CustomThreadBaseHelper::ThreadProc(neverStarted);

    auto procedure = std::make_shared<CScriptedThread>();
    procedure->m_loopLimit = 2;
    ASSERT_TRUE(procedure->Start("helped"));
    CustomThreadBaseHelper::ThreadProc(procedure);
    EXPECT_FALSE(procedure->joinable());
    EXPECT_EQ(procedure->m_loops, 2);
}

namespace
{
// Records that it was destroyed, and on which thread.
class CDestroyWatched : public CScriptedThread
{
public:
    // These pointers refer to variables of the test, which must outlive this object. They are set
    // before Start, because OneLoop uses m_release without a check.
    CustomConditionVariable_Manual* m_destroyed = nullptr;
    CustomConditionVariable_Manual* m_release = nullptr; // the loop ends once it is set
    std::thread::id* m_destroyedOn = nullptr;
    bool OneLoop() override
    {
        m_looping.Set();
        // WaitOne is true once the release is set, which turns into false here and ends the loop;
        // otherwise it looks again after 100 clock ms.
        return !m_release->WaitOne(100);
    }
    ~CDestroyWatched() override
    {
        // Joins before this class's part is gone, since OneLoop is overridden here. The base
        // destructor repeats the call, which is harmless on a joined thread.
        StopAndWaitExit(Forever);
        *m_destroyedOn = std::this_thread::get_id();
        // Comes after the thread id is stored, so a test that has seen this event can read the id.
        m_destroyed->Set();
    }
};
} // namespace

TEST_F(TiberonThreadBase, RunJoinsOrDetachesAndTheLastCopyDestroys)
{
    // Synchronous: returns only after the procedure's thread has ended; a never-started one at once.
    auto procedure = std::make_shared<CScriptedThread>();
    procedure->m_loopLimit = 3;
    ASSERT_TRUE(procedure->Start("runSync"));
    EXPECT_TRUE(CustomThreadBaseHelper::Run(procedure, false));
    EXPECT_FALSE(procedure->IsRunning());
    EXPECT_EQ(procedure->m_loops, 3);
    EXPECT_TRUE(CustomThreadBaseHelper::Run(std::make_shared<CScriptedThread>(), false));

    // Detached: returns while the procedure still runs; the run thread holds the last copy.
    CustomConditionVariable_Manual destroyed;
    CustomConditionVariable_Manual release;
    std::thread::id destroyedOn;
    {
        // The block drops the test's own copy at its end, leaving the one handed to Run.
        auto detached = std::make_shared<CDestroyWatched>();
        detached->m_destroyed = &destroyed;
        detached->m_release = &release;
        detached->m_destroyedOn = &destroyedOn;
        ASSERT_TRUE(detached->Start("runAsync"));
        ASSERT_TRUE(detached->m_looping.WaitOne(Forever));
        EXPECT_TRUE(CustomThreadBaseHelper::Run(detached, true));
        // Certain, not a matter of timing: the loop cannot end before the release is set below.
        EXPECT_TRUE(detached->IsRunning());
    }
    release.Set();
    ASSERT_TRUE(destroyed.WaitOne(Forever));
    // Another thread ran the destructor, so the last copy was not the test's.
    EXPECT_NE(destroyedOn, std::this_thread::get_id());

    // Three completed loops have not set this flag; it changes only when it is set explicitly.
    EXPECT_FALSE(procedure->CustomSuccess_Get());
    procedure->CustomSuccess_Set(true);
    EXPECT_TRUE(procedure->CustomSuccess_Get());
}

// The process-wide count covers a body from Start until after Finally, whichever way it ends.
TEST_F(TiberonThreadBase, RunningCountFollowsEveryBody)
{
    // Later checks are relative to this value, so bodies already running elsewhere in the process
    // do not matter.
    const int before = CustomThreadBase::RunningCount();
    {
        CScriptedThread waiting;
        waiting.m_waitPerLoop = Forever;
        CScriptedThread failing;
        failing.m_throwAt = EThrowAt::Prepare;
        ASSERT_TRUE(waiting.Start("count-wait"));
        ASSERT_TRUE(failing.Start("count-fail"));
        ASSERT_TRUE(waiting.m_looping.WaitOne(Forever));
        EXPECT_TRUE(failing.Wait_Exit(Forever));
        // The failed procedure has left the count again, and only the waiting one remains.
        EXPECT_EQ(CustomThreadBase::RunningCount(), before + 1);
        EXPECT_FALSE(waiting.Start("count-again"));
        EXPECT_EQ(CustomThreadBase::RunningCount(), before + 1) << "a refused start counts nothing";
        EXPECT_TRUE(waiting.StopAndWaitExit(Forever));
        EXPECT_EQ(CustomThreadBase::RunningCount(), before);

        // Destroyed while running: the destructor's stop and join bring the count back too.
        ASSERT_TRUE(waiting.Start("count-restart"));
        EXPECT_EQ(CustomThreadBase::RunningCount(), before + 1);
    }
    EXPECT_EQ(CustomThreadBase::RunningCount(), before);
}
