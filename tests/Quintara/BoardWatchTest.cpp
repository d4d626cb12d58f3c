// The watch on a silent board shared by the sender steps and the band-command thread: it probes the
// queue state at most once a second while the step hears nothing itself, gives up once the board has
// been silent for the limit, and keeps going for a board that answers again in time.
#include <gtest/gtest.h>

#include "BoardWatch.h"
#include "CTiberonClock.h"
#include "EmuMotion.h"
#include "QuintaraFixture.h"
#include "SendPrintCmd_Base.h"

namespace
{
using quintaratest::Emu;

class BoardWatchTest : public quintaratest::QuintaraTest
{
protected:
    // Rounds of a step that retries every 100 ms for ms of clock time; each round optionally hears
    // the board itself. Returns the clock time of the first round the watch gave up (-1: never).
    static int64_t Rounds(BoardWatch& watch, uint32_t ms, bool stepHears)
    {
        const int64_t end = CTiberonClock::Now_ms() + ms;
        while (CTiberonClock::Now_ms() < end)
        {
            if (stepHears)
                watch.Read_Succeeded();
            if (!watch.Answering())
                return CTiberonClock::Now_ms();
            CTiberonClock::Sleep_ms(100);
        }
        return -1;
    }

    static int QueueReads(int channel)
    {
        int n = 0;
        for (const auto& access : Emu().PacketRegAccess_Get())
            n += (access.Channel == channel && access.BoardType == 1 && access.Register == 19 && !access.Write) ? 1 : 0;
        return n;
    }
};
} // namespace

TEST_F(BoardWatchTest, AnAnsweringBoardIsProbedAtMostOncePerSecondOnlyWhileTheStepHearsNothing)
{
    Channels_Restart(2);
    struct SCase
    {
        const char* name;
        bool stepHears;
        uint32_t minProbes;
        uint32_t maxProbes;
    };
    const SCase cases[] = {
        {"the step's own reads succeed", true, 0, 0},
        {"the step hears nothing", false, 2, 5},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Emu().PacketRecords_Clear();
        BoardWatch watch(1, CSendPrintCmd_Base::BoardSilence_ms);
        watch.Begin();
        EXPECT_EQ(Rounds(watch, 5000, c.stepHears), -1) << "an answering board is never given up";
        EXPECT_GE(watch.ProbeCount(), c.minProbes);
        EXPECT_LE(watch.ProbeCount(), c.maxProbes);
        EXPECT_EQ(QueueReads(1), static_cast<int>(watch.ProbeCount())) << "the probe reads the watched channel";
        EXPECT_EQ(QueueReads(0), 0);
    }
}

TEST_F(BoardWatchTest, ASilentBoardIsGivenUpOnceTheLimitHasPassedAndStaysSoUntilANewWatch)
{
    struct SCase
    {
        const char* name;
        uint32_t limit_ms;
    };
    const SCase cases[] = {
        {"the senders' limit", CSendPrintCmd_Base::BoardSilence_ms},
        {"a limit of 3 s", 3000},
    };
    EXPECT_EQ(BoardWatch().Silence_ms(), 10000u);
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        BoardWatch watch(0, c.limit_ms);
        EXPECT_TRUE(watch.Answering()) << "the first round opens the watch";
        const int64_t silentFrom = CTiberonClock::Now_ms();
        CEmuMotion::Instance().Link_Drop(true);
        const int64_t gaveUp = Rounds(watch, c.limit_ms + 10000, false);
        ASSERT_GE(gaveUp, 0);
        // Reads take their 2 s reply time-out; the board is asked once more after the limit.
        EXPECT_GE(gaveUp - silentFrom, int64_t(c.limit_ms));
        EXPECT_LE(gaveUp - silentFrom, int64_t(c.limit_ms) + 5000);
        EXPECT_FALSE(watch.Answering()) << "given up stays given up";
        CEmuMotion::Instance().Link_Drop(false);
        EXPECT_FALSE(watch.Answering()) << "even when the board is back";
        watch.Begin();
        EXPECT_TRUE(watch.Answering());
    }
}

TEST_F(BoardWatchTest, ABoardHeardAgainWithinTheLimitKeepsTheWatchGoing)
{
    BoardWatch watch;
    watch.Begin();
    CEmuMotion::Instance().Link_Drop(true);
    EXPECT_EQ(Rounds(watch, 6000, false), -1);
    const int64_t silentBefore = watch.SilentFor_ms();
    EXPECT_GT(silentBefore, 3000);
    CEmuMotion::Instance().Link_Drop(false);
    // A probe hears it (the silence starts again, whenever a loaded machine gets to that probe)...
    const int64_t heardBy = CTiberonClock::Now_ms() + 12000;
    bool heard = false;
    while (!heard && CTiberonClock::Now_ms() < heardBy)
    {
        ASSERT_TRUE(watch.Answering());
        heard = watch.SilentFor_ms() < silentBefore;
        CTiberonClock::Sleep_ms(100);
    }
    EXPECT_TRUE(heard);
    // ...and the silence counts from there: more than the limit later, the watch still goes on.
    EXPECT_EQ(Rounds(watch, 12000, false), -1);
    watch.End();
    EXPECT_EQ(watch.SilentFor_ms(), 0);
}
