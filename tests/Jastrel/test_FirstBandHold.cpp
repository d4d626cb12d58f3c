// The first band's hold: what ends it (a starving stage seen by the band pools, a release, a stop, the
// net) and what must not (a stage that gave its output, a first band still on its way, a last hold's marks).
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <string>
#include <thread>

#include "CBandDataQueueBuffer.h"
#include "CFirstBandHold.h"
#include "CTiberonClock.h"

namespace
{
constexpr const char* kStarved = "a stage waits for more input before its next output";

class FirstBandHoldTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_FALSE(Hold().Holding());
        ASSERT_TRUE(m_input.Create_Growing("input", 4));
        ASSERT_TRUE(m_other.Create_Growing("other", 4));
        ASSERT_TRUE(m_output.Create_Growing("output", 4));
    }
    void TearDown() override
    {
        while (m_jobs > 0)
            End();
        CTiberonClock::SpeedFactor_Set(1);
        CFirstBandHold::Net_Set(CFirstBandHold::kNet_ms);
    }
    static CFirstBandHold& Hold() { return CFirstBandHold::Road(); }
    // A job's open and close, counted so that the test leaves none open.
    void Begin()
    {
        Hold().Job_Begin();
        ++m_jobs;
    }
    void End()
    {
        Hold().Job_End();
        --m_jobs;
    }
    int m_jobs = 0;

    // Gives a free band of pool to its full list, as its producer would.
    static void Produce(CBandDataQueueBuffer& pool)
    {
        CBandData* band = nullptr;
        ASSERT_TRUE(pool.empty_pop(band, 0));
        ASSERT_TRUE(pool.full_push(band, 0));
    }
    // Takes a band from pool on this thread and puts it back as free.
    static void Take(CBandDataQueueBuffer& pool)
    {
        CBandData* band = nullptr;
        ASSERT_TRUE(pool.full_pop(band, 0));
        ASSERT_TRUE(pool.empty_push(band, 0));
    }
    // Runs f on a thread of its own (the marks are per thread) and waits for it, bounded.
    static void OnAStage(const std::function<void()>& f)
    {
        std::packaged_task<void()> task(f);
        std::future<void> done = task.get_future();
        std::thread thread(std::move(task));
        const bool ended = done.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
        thread.join();
        ASSERT_TRUE(ended);
    }

    CBandDataQueueBuffer m_input, m_other, m_output;
};
} // namespace

TEST_F(FirstBandHoldTest, AStageThatTookInputAndWaitsForMoreBeforeItsOutputReleasesTheHold)
{
    struct Case
    {
        const char* name;
        bool give;      // the stage gives an output band after its take
        bool samePool;  // it then looks at the pool it took from (else at one that has given nothing)
        bool released;
    };
    const Case cases[] = {
        {"took, gave nothing, its input is dry", false, true, true},
        {"took and gave, its input is dry", true, true, false},
        {"took, gave nothing, waits for the first band of another input", false, false, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Begin();
        ASSERT_TRUE(Hold().Holding());
        Produce(m_input);
        OnAStage([&] {
            Take(m_input);
            if (c.give)
                Produce(m_output);
            CBandData* band = nullptr;
            EXPECT_FALSE((c.samePool ? m_input : m_other).full_pop(band, 0));
        });
        EXPECT_EQ(!Hold().Holding(), c.released);
        if (c.released)
        {
            EXPECT_EQ(Hold().Reason(), kStarved);
        }
        End();
        // Free the output's band for the next case.
        CBandData* band = nullptr;
        while (m_output.full_pop(band, 0))
            ASSERT_TRUE(m_output.empty_push(band, 0));
    }
}

TEST_F(FirstBandHoldTest, AThreadsTakesUnderTheLastHoldDoNotCountForTheNext)
{
    Produce(m_input);
    std::promise<void> taken, looked;
    std::promise<void> nextHold;
    std::shared_future<void> next = nextHold.get_future().share();
    Begin();
    std::thread stage([&] {
        Take(m_input);
        taken.set_value();
        next.wait();
        // The same thread under the next job's hold, its last take made under the last: its input has
        // given a band, but this thread has taken none under this hold.
        CBandData* band = nullptr;
        EXPECT_FALSE(m_input.full_pop(band, 0));
        looked.set_value();
    });
    ASSERT_EQ(taken.get_future().wait_for(std::chrono::seconds(30)), std::future_status::ready);
    End();
    Begin();
    nextHold.set_value();
    const bool done = looked.get_future().wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    stage.join();
    ASSERT_TRUE(done);
    EXPECT_TRUE(Hold().Holding());
}

TEST_F(FirstBandHoldTest, AWaitEndsOnARelease)
{
    Begin();
    std::future<bool> waited = std::async(std::launch::async, [] { return Hold().Wait([] { return false; }); });
    // The release comes once the waiter waits, so that it is the wake and not the look before the wait.
    for (int i = 0; i < 30000 && Hold().Waiters() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(Hold().Waiters(), 1);
    Hold().Release("the first board band");
    ASSERT_EQ(waited.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_TRUE(waited.get());
    EXPECT_EQ(Hold().Reason(), "the first board band");
    // A second job's hold holds again.
    End();
    Begin();
    EXPECT_TRUE(Hold().Holding());
    EXPECT_EQ(Hold().Reason(), "");
}

TEST_F(FirstBandHoldTest, AStopEndsAWaitAtOnceAndLeavesTheHoldOn)
{
    // The net lies far beyond the test's bound: only the wake can end the wait in time.
    CFirstBandHold::Net_Set(600000);
    Begin();
    std::atomic<bool> stop{false};
    std::future<bool> waited =
        std::async(std::launch::async, [&] { return Hold().Wait([&] { return stop.load(); }); });
    for (int i = 0; i < 30000 && Hold().Waiters() == 0; ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_EQ(Hold().Waiters(), 1);
    stop = true;
    Hold().Wake();
    ASSERT_EQ(waited.wait_for(std::chrono::seconds(30)), std::future_status::ready);
    EXPECT_FALSE(waited.get());
    EXPECT_TRUE(Hold().Holding());
    EXPECT_EQ(Hold().Waiters(), 0);
}

TEST_F(FirstBandHoldTest, AHoldNothingReleasesEndsAtTheNetInRealTimeWhateverTheProductsClock)
{
    // A clock sped up for the emulated printer (the print road's benchmark runs it 100 times fast) does
    // not shorten the net.
    CTiberonClock::SpeedFactor_Set(100);
    CFirstBandHold::Net_Set(200);
    Begin();
    const auto begun = std::chrono::steady_clock::now();
    EXPECT_TRUE(Hold().Wait([] { return false; }));
    EXPECT_GE(std::chrono::steady_clock::now() - begun, std::chrono::milliseconds(199));
    EXPECT_FALSE(Hold().Holding());
    EXPECT_EQ(Hold().Reason(), "the net");
}
