/*
 * Tests a clock whose speed is set by a factor, and two kinds of event whose time-outs run on that
 * clock. The factor is static state, so a test that raises it also shortens the real time its
 * sleeps and waits take. Waits of 0 poll an event without blocking, while the threaded tests wait
 * without limit and rely on Set to end the wait.
 */
#include "CTiberonClock.h"
#include "CustomConditionVariable.h"
#include "TestFolder.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

TEST(TiberonClock, StaysMonotonicAcrossFactorChanges)
{
    auto last = CTiberonClock::now();
    // The last reading is carried from one factor to the next, so the first one after the drop
    // from 5000 to 1 is compared too.
    for (double factor : {1000.0, 1.0, 0.5, 5000.0, 1.0})
    {
        CTiberonClock::SpeedFactor_Set(factor);
        EXPECT_EQ(CTiberonClock::SpeedFactor_Get(), factor);
        for (int i = 0; i < 100; ++i)
        {
            const auto now = CTiberonClock::now();
            ASSERT_GE(now, last);
            last = now;
        }
    }
}

TEST(TiberonClock, RefusesFactorsThatAreNotPositive)
{
    CFastClock fast(1000.0);
    for (double factor : {0.0, -3.0})
    {
        CTiberonClock::SpeedFactor_Set(factor);
        EXPECT_EQ(CTiberonClock::SpeedFactor_Get(), 1000.0);
    }
}

TEST(TiberonClock, SleepAdvancesClockTimeByAtLeastTheRequest)
{
    CFastClock fast(1000.0);
    const int64_t before = CTiberonClock::Now_ms();
    CTiberonClock::Sleep_ms(2000); // 2 ms of real time
    EXPECT_GE(CTiberonClock::Now_ms() - before, 2000);
}

TEST(TiberonEvent, AutoResetConsumesTheSignal)
{
    CustomConditionVariable event;
    EXPECT_FALSE(event.IsSet());
    event.Set();
    EXPECT_TRUE(event.IsSet());
    EXPECT_TRUE(event.WaitOne(0));
    EXPECT_FALSE(event.IsSet());
    EXPECT_FALSE(event.WaitOne(0));
    event.Set();
    event.Reset();
    EXPECT_FALSE(event.WaitOne(0));
}

TEST(TiberonEvent, ManualResetStaysSetUntilReset)
{
    CustomConditionVariable_Manual event(true);
    EXPECT_TRUE(event.WaitOne(0));
    EXPECT_TRUE(event.WaitOne(0));
    event.Reset();
    EXPECT_FALSE(event.WaitOne(0));
}

TEST(TiberonEvent, TimeOutsRunOnTheSpedUpClock)
{
    CFastClock fast(1000.0);
    CustomConditionVariable autoEvent;
    CustomConditionVariable_Manual manualEvent;
    // Two waits of 5000 ms in a row add up to 10000 ms of clock time, about 10 ms of real time.
    const int64_t before = CTiberonClock::Now_ms();
    EXPECT_FALSE(autoEvent.WaitOne(5000));
    EXPECT_FALSE(manualEvent.WaitOne(5000));
    EXPECT_GE(CTiberonClock::Now_ms() - before, 10000);
}

TEST(TiberonEvent, SetFromAnotherThreadEndsAnUnlimitedWait)
{
    CustomConditionVariable autoEvent;
    // Set may run before or after the wait begins; the signal is kept until a wait takes it, so
    // both orders pass.
    std::thread setter([&] { autoEvent.Set(); });
    EXPECT_TRUE(autoEvent.WaitOne(CTiberonClock::Infinite));
    setter.join();
    EXPECT_FALSE(autoEvent.IsSet());
}

TEST(TiberonEvent, ManualSetWakesEveryWaiter)
{
    CustomConditionVariable_Manual event;
    std::atomic<int> woken{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i)
        waiters.emplace_back([&] {
            if (event.WaitOne(CTiberonClock::Infinite))
                ++woken;
        });
    // Threads that reach WaitOne only after this still get through, since the event stays set; an
    // auto-reset event would release one and leave a join hanging.
    event.Set();
    for (auto& waiter : waiters)
        waiter.join();
    EXPECT_EQ(woken.load(), 4);
}
