// The watch on a silent board on a USB link: its probe reads the main board there (the link flag and
// the link byte), so a board that answers is never given up and one whose link is down is given up
// once the silence limit has passed. The packet link's probe is shown with the job senders.
#include "BoardWatch.h"
#include "CTiberonClock.h"
#include "DLM_Helper.h"
#include "DravikUsbFixture.h"

using namespace draviktest;

namespace
{
using BoardWatchUsbTest = UsbStackTest;

constexpr uint32_t Limit_ms = 3000;

// Rounds of a step that retries every 100 ms for ms of clock time and hears nothing itself; the clock
// time of the first round the watch gave up (-1: never).
int64_t Rounds(BoardWatch& watch, uint32_t ms)
{
    const int64_t end = CTiberonClock::Now_ms() + ms;
    while (CTiberonClock::Now_ms() < end)
    {
        if (!watch.Answering())
            return CTiberonClock::Now_ms();
        CTiberonClock::Sleep_ms(100);
    }
    return -1;
}

int LinkByteReads()
{
    int n = 0;
    for (const auto& access : Emu().RegisterAccess_Get())
        n += (!access.Write && access.Address == 0x400E) ? 1 : 0;
    return n;
}
} // namespace

TEST_F(BoardWatchUsbTest, AnAnsweringBoardIsReadOncePerSecondAndNeverGivenUp)
{
    BoardWatch watch(0, Limit_ms);
    watch.Begin();
    Emu().Records_Clear();
    EXPECT_EQ(Rounds(watch, 3 * Limit_ms), -1);
    EXPECT_GE(watch.ProbeCount(), 5u);
    EXPECT_LE(watch.ProbeCount(), 10u);
    EXPECT_EQ(LinkByteReads(), static_cast<int>(watch.ProbeCount())) << "each probe reads the link byte";
    EXPECT_LT(watch.SilentFor_ms(), 2000);
}

TEST_F(BoardWatchUsbTest, ALinkDownIsGivenUpOnceTheLimitHasPassedAndABoardBackInTimeIsNot)
{
    struct SCase
    {
        const char* name;
        uint32_t downFor_ms;  // the link comes back after this long (0: it stays down)
        bool givenUp;
    };
    const SCase cases[] = {
        {"link down for good", 0, true},
        {"link back within the limit", Limit_ms / 2, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        BoardWatch watch(0, Limit_ms);
        watch.Begin();
        const int64_t downFrom = CTiberonClock::Now_ms();
        DLM_Helper::SetUsbLinkStatus(false);
        int64_t gaveUp = -1;
        if (c.downFor_ms > 0)
        {
            EXPECT_EQ(Rounds(watch, c.downFor_ms), -1);
            DLM_Helper::SetUsbLinkStatus(true);
        }
        gaveUp = Rounds(watch, 2 * Limit_ms);
        DLM_Helper::SetUsbLinkStatus(true);
        EXPECT_EQ(gaveUp >= 0, c.givenUp);
        if (c.givenUp)
        {
            EXPECT_GE(gaveUp - downFrom, int64_t(Limit_ms));
            EXPECT_FALSE(watch.Answering()) << "given up stays given up";
        }
    }
}
