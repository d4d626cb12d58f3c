// The band-command thread of a job against the emulated packet boards: the six words of each channel's
// command as the board decoded them, the X travel check, flow control on a full board queue, the item
// pool's size, commands the board refuses, a board that goes silent, and the withdraw of a cancel.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BandInfo_SendProcedure.h"
#include "CTiberonClock.h"
#include "QuintaraFixture.h"

namespace
{
using draviktest::Count_Of;
using draviktest::Log_After;
using draviktest::Log_Mark;
using quintaratest::BandCommands;
using quintaratest::Emu;
using quintaratest::Posted;
using Procedure = BandInfo_SendProcedure;

// Clock-time bound of a completion that should come (the clock runs 10x).
constexpr uint32_t Completion_ms = 30000;

// Builds one channel's command of a band. The defaults suit tests that look at something else: no
// Y step, 3 frames per fire and speed 400, which with a frequency division of 4 reaches the board
// as 1600. The progress is a fixed value that no test here checks.
SBandInfo_PrintData Band(int channel, int index, EScanDirection_X dir, int32_t xStart, int32_t fireCount,
                         int32_t yStep = 0, int32_t frames = 3, int32_t speed = 400)
{
    SBandInfo_PrintData band;
    band.channel = channel;
    band.index = index;
    band.frameCountOfFire = frames;
    band.fireCount = fireCount;
    band.xDir = dir;
    band.xStartPos = xStart;
    band.speed = speed;
    band.yStep = yStep;
    band.progress = 12.5f;
    return band;
}

// The tests keep their procedures in local variables, so each is destroyed before TearDown runs.
// The fixture needs that order: it compares the count of running thread bodies with the one taken
// at the start, and a procedure still alive would fail the check.
class SendProcedureTest : public quintaratest::QuintaraTest
{
protected:
    // With no run-up and a limit of 1000000, the default arguments keep the travel check out of
    // the way: a band at 100 with 10 fires of 4 pixels runs only from 100 to 140. Create is
    // checked with EXPECT because an ASSERT cannot be used in a function that returns a value.
    static std::unique_ptr<Procedure> Make(int32_t channels, int32_t acc = 0, int32_t limit = 1000000,
                                           int32_t freqDiv = 4)
    {
        auto procedure = std::make_unique<Procedure>();
        EXPECT_TRUE(procedure->Create({channels, acc, limit, freqDiv}));
        return procedure;
    }

    // One band as a sender queues it: its commands in the order given, then the completion item.
    static bool Band_Queue(Procedure& procedure, const std::vector<SBandInfo_PrintData>& commands)
    {
        // Stops at the first refused push and leaves out the completion, so the caller's
        // ASSERT_TRUE fails at once instead of the test waiting for an event that belongs to an
        // incomplete band.
        for (const SBandInfo_PrintData& command : commands)
            if (!procedure.BandInfo_push(command))
                return false;
        // The completion takes its place behind the commands in the same queue. That is why
        // m_completeEvent tells a test that the commands before it have been dealt with.
        return procedure.complete_signal_add();
    }

    // Waits for the thread itself to end. m_completeEvent does not tell that, since it is also set
    // after a good band, when the procedure goes on serving.
    static bool Ended(Procedure& procedure) { return procedure.Wait_Exit(Completion_ms); }

    static void SleepUntil(int64_t clockMs)
    {
        // The difference stays signed until it is known to be positive. A time already past, say
        // 200 ms ago, gives -200 and no sleep; cast straight to uint32_t it would be a wait of
        // about 49 days.
        const int64_t left = clockMs - CTiberonClock::Now_ms();
        if (left > 0)
            CTiberonClock::Sleep_ms(static_cast<uint32_t>(left));
    }

    // Reads of a channel's work-status register (the queue-full check) recorded by the board.
    static int QueueReads(int channel)
    {
        int n = 0;
        // Writes and other registers are left out, so the count grows by one for each poll of the
        // queue state. It covers what was recorded since the last PacketRecords_Clear.
        for (const auto& access : Emu().PacketRegAccess_Get())
            n += (access.Channel == channel && access.BoardType == 1 && access.Register == 19 && !access.Write) ? 1 : 0;
        return n;
    }
};
} // namespace

// One procedure serves four bands in a row, which also shows that the completion event works again
// for each band: were it still set from the band before, the wait would return early and fewer
// than three commands would be found.
TEST_F(SendProcedureTest, EachChannelsCommandReachesTheBoardWithItsSixWordsInPushOrder)
{
    Channels_Restart(3);
    struct SCase
    {
        const char* name;
        EScanDirection_X dir;
        int32_t yStep;
        uint32_t xDirection;  // board code
        uint32_t yDirection;
        uint32_t yStepOnBoard;
    };
    // The Y step goes to the board as a magnitude and a direction code: -300 becomes 300 with code
    // 0, 77 stays 77 with code 1. A step of 0 takes code 1 as well.
    const SCase cases[] = {
        {"Left2Right, yStep 0", EScanDirection_X::Left2Right, 0, 1, 1, 0},
        {"Right2Left, yStep -300", EScanDirection_X::Right2Left, -300, 0, 0, 300},
        {"Left2Right, yStep 77", EScanDirection_X::Left2Right, 77, 1, 1, 77},
        // A direction without a name is logged as None; its board code still comes from the settings.
        {"direction 7", EScanDirection_X(7), 5, 0, 1, 5},
    };
    // The run-up of 50 keeps these bands inside the axis both ways: Left2Right from 50 to 190,
    // Right2Left from 190 to 50, far below the limit of 100000.
    auto procedure = Make(3, 50, 100000, 4);
    // Taken once before the loop, since the log checks at the end look at lines of the second and
    // the fourth band together.
    const std::string mark = Log_Mark();
    int index = 0;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Without this the three commands of the band before would still be in the list and the
        // size check would fail from the second case on.
        Emu().PacketRecords_Clear();
        // Channels from the last down to 0, one index, each channel its own frames per fire.
        ASSERT_TRUE(Band_Queue(*procedure, {Band(2, index, c.dir, 100, 10, c.yStep, 7),
                                            Band(1, index, c.dir, 100, 10, c.yStep, 5),
                                            Band(0, index, c.dir, 100, 10, c.yStep, 3)}));
        ASSERT_TRUE(procedure->m_completeEvent.WaitOne(Completion_ms));
        const auto sent = BandCommands();
        ASSERT_EQ(sent.size(), 3u);
        // Frames per fire in push order, channel 2 first. As the values differ per channel, a
        // command delivered to the wrong channel or in the wrong order shows up here.
        const uint32_t frames[] = {7, 5, 3};
        // Entry i must belong to channel 2 - i, so this checks the order of sending as well as the
        // contents.
        for (size_t i = 0; i < 3; ++i)
        {
            const SEmuBandCommand& s = sent[i];
            EXPECT_EQ(s.Channel, 2 - int(i));
            EXPECT_TRUE(s.Accepted);
            EXPECT_EQ(s.FramesPerFire, frames[i]);
            EXPECT_EQ(s.XDirection, c.xDirection);
            EXPECT_EQ(s.FreqDiv, 4u);
            EXPECT_EQ(s.YDirection, c.yDirection);
            EXPECT_EQ(s.FireCount, 10);
            EXPECT_EQ(s.XStart, 100);
            // The board gets the product of speed and frequency division: 400 x 4 = 1600.
            EXPECT_EQ(s.SpeedTimesFreqDiv, 1600u);
            EXPECT_EQ(s.YStep, c.yStepOnBoard);
            EXPECT_EQ(s.Index, index);
        }
        // The index ties a log line to its case: index 1 is the Right2Left band and index 3 the
        // one with direction 7. The searches after the loop rely on this order of the cases.
        ++index;
    }
    EXPECT_FALSE(procedure->IsFailed());
    const std::string info = Log_After(mark, "Info");
    // 7 frames per fire picks the line of channel 2, the only one of the band's three commands
    // with that value.
    EXPECT_NE(info.find("index = 1, xDir=Right2Left,frameCountOfFire=7,fireCount=10,xStartPos=100,speed=400,"
                        "yStep=-300,freqDiv=4"),
              std::string::npos);
    EXPECT_NE(info.find("index = 3, xDir=None,frameCountOfFire=7,"), std::string::npos);
    EXPECT_NE(Log_After(mark).find("failure: no name for the enum value 7"), std::string::npos);
}

// Right2Left mirrors the run: the carriage starts at the far end of the span plus the run-up and
// ends at xStart less the run-up. With xStart 100 that is 100 + 40 + 50 = 190 down to 50, so the
// limit applies to the start of the move and zero to its end.
TEST_F(SendProcedureTest, TheCarriageTravelWithItsRunUpMustStayWithinZeroAndTheLimitInclusive)
{
    struct SCase
    {
        const char* name;
        EScanDirection_X dir;
        int32_t xStart;
        int32_t limit;
        bool sent;
        const char* travel;  // the log line of a refused band
        // Last in the struct with a default, so that only the case with the huge run has to give
        // it. There the end is 100 + 4 x 1073741824 + 50 = 4294967446.
        int32_t fires = 10;
    };
    // Run-up 50 pixels, 10 fires of 4 pixels: the band's run is xStart - 50 to xStart + 90.
    const SCase cases[] = {
        {"Left2Right starting at 0", EScanDirection_X::Left2Right, 50, 1000, true, ""},
        {"Left2Right one pixel below 0", EScanDirection_X::Left2Right, 49, 1000, false,
         "startMovePos =-1 endMovePos = 139 m_xLimitPosition =1000"},
        {"Left2Right ending at the limit", EScanDirection_X::Left2Right, 910, 1000, true, ""},
        {"Left2Right one pixel past the limit", EScanDirection_X::Left2Right, 911, 1000, false,
         "startMovePos =861 endMovePos = 1001 m_xLimitPosition =1000"},
        {"Right2Left from 190 to 50", EScanDirection_X::Right2Left, 100, 190, true, ""},
        {"Right2Left from 190 past a limit of 189", EScanDirection_X::Right2Left, 100, 189, false,
         "startMovePos =190 endMovePos = 50 m_xLimitPosition =189"},
        {"Right2Left ending at 0", EScanDirection_X::Right2Left, 50, 1000, true, ""},
        {"Right2Left ending one pixel below 0", EScanDirection_X::Right2Left, 49, 1000, false,
         "startMovePos =139 endMovePos = -1 m_xLimitPosition =1000"},
        // 2^30 fires of 4 pixels: in 32 bits the run would wrap round to end inside the axis.
        {"a run beyond 32 bits", EScanDirection_X::Left2Right, 100, 1000, false,
         "startMovePos =50 endMovePos = 4294967446 m_xLimitPosition =1000", 1073741824},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Emu().PacketRecords_Clear();
        // Started anew for each case, because the posted messages are counted per case: exactly
        // one for a refused band, none for a band that is sent.
        CM_Helper::Recorder_Start();
        const std::string mark = Log_Mark();
        // A new procedure for each case: the limit is fixed at Create, and a refused band ends the
        // procedure for good.
        auto procedure = Make(1, 50, c.limit, 4);
        ASSERT_TRUE(procedure->BandInfo_push(Band(0, 3, c.dir, c.xStart, c.fires)));
        // A refused band can end the procedure before the completion is added, which it then refuses.
        const bool completionAdded = procedure->complete_signal_add();
        if (c.sent)
        {
            ASSERT_TRUE(completionAdded);
        }
        // Either way the waiting sender wakes: on a refused band the procedure has failed.
        ASSERT_TRUE(procedure->m_completeEvent.WaitOne(Completion_ms));
        if (c.sent)
        {
            ASSERT_EQ(BandCommands().size(), 1u);
            EXPECT_FALSE(procedure->IsFailed());
            EXPECT_EQ(Posted(EBrannochId::InvalidValue_Origin_JobWidth), 0u);
            continue;
        }
        // The event can wake the test while the thread is still on its way out. Only after the
        // exit is it certain that the pushes tried below meet an ended procedure.
        EXPECT_TRUE(Ended(*procedure));
        EXPECT_TRUE(procedure->IsFailed());
        EXPECT_EQ(procedure->Failure_Get(), Procedure::EFailure::TravelOutside);
        EXPECT_TRUE(BandCommands().empty());
        EXPECT_EQ(Posted(EBrannochId::InvalidValue_Origin_JobWidth), 1u);
        EXPECT_FALSE(procedure->BandInfo_push(Band(0, 4, c.dir, 500, 1))) << "an ended procedure takes nothing";
        EXPECT_FALSE(procedure->complete_signal_add());
        const std::string error = Log_After(mark);
        EXPECT_NE(error.find(c.travel), std::string::npos) << error;
        EXPECT_EQ(Count_Of(error, "m_processState = "), 0) << "the travel line says why it ended";
    }
}

// The full channel is the middle one of the band. Channel 2 before it must go out at once, and
// channel 0 behind it must wait although its own board has room, because one thread sends the
// commands in order.
TEST_F(SendProcedureTest, AFullBoardQueueIsPolledEvery100msAndTheCommandsBehindItWait)
{
    Channels_Restart(3);
    struct SCase
    {
        const char* name;
        uint32_t full_ms;
        int minReads;
        int maxReads;
    };
    // A board that answers with a full queue is waited on without limit, past the silence limit too.
    const SCase cases[] = {
        {"full for 2 s", 2000, 5, 22},
        {"full for 12 s", 12000, 30, 122},
    };
    auto procedure = Make(3);
    int index = 0;
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Emu().PacketRecords_Clear();
        const int64_t from = CTiberonClock::Now_ms();
        const int64_t until = from + c.full_ms;
        // Set before the band is queued, so that the first read for channel 1 already finds the
        // queue full. Set later, the command could slip through and the wait would not be tested.
        Emu().BandQueue_FullSpan_Set(1, from, until);
        ASSERT_TRUE(Band_Queue(*procedure, {Band(2, index, EScanDirection_X::Left2Right, 100, 10),
                                            Band(1, index, EScanDirection_X::Left2Right, 100, 10),
                                            Band(0, index, EScanDirection_X::Left2Right, 100, 10)}));
        // The time the queue stays full is added to the bound, since the completion cannot come
        // before the span is over.
        ASSERT_TRUE(procedure->m_completeEvent.WaitOne(c.full_ms + Completion_ms));
        const int64_t completed = CTiberonClock::Now_ms();
        EXPECT_GE(completed, until) << "the completion comes only after every command before it";
        const auto sent = BandCommands();
        ASSERT_EQ(sent.size(), 3u) << "nothing refused: the procedure asked before sending";
        EXPECT_EQ((std::vector<int>{sent[0].Channel, sent[1].Channel, sent[2].Channel}), (std::vector<int>{2, 1, 0}));
        EXPECT_LT(sent[0].ClockMs, until) << "the channel before the full one went at once";
        EXPECT_GE(sent[1].ClockMs, until);
        EXPECT_LE(sent[1].ClockMs, until + 2000) << "sent as soon as the queue had room";
        const int reads = QueueReads(1);
        EXPECT_GE(reads, c.minReads);
        EXPECT_LE(reads, c.maxReads);
        EXPECT_FALSE(procedure->IsFailed());
        ++index;
    }
}

// The pool has one item more than the procedure has channels. An item counts as taken until its
// command is sent, so it makes no difference to the numbers whether the thread has already picked
// up the first command or not.
TEST_F(SendProcedureTest, ThePoolHoldsOneBandsCommandsAndItsCompletionItemAndAFurtherPushFails)
{
    // The link has three channels although the procedures are made for one or two: the commands go
    // to channels 2, 1 and 0, and the procedure's own count matters here only for the size of its
    // pool.
    Channels_Restart(3);
    struct SCase
    {
        const char* name;
        int32_t channelCount;  // of the procedure; the sender pushes one more command than that
    };
    const SCase cases[] = {
        {"one channel: two items", 1},
        {"two channels: three items", 2},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Emu().PacketRecords_Clear();
        auto procedure = Make(c.channelCount);
        // The first command waits in the procedure on a full queue; the others wait in the pool.
        const int64_t from = CTiberonClock::Now_ms();
        // The span of 600000 ms is 60 s of real time, far longer than a case takes, so no item
        // comes free by itself and the refused push really meets an empty pool.
        Emu().BandQueue_FullSpan_Set(2, from, from + 600000);
        ASSERT_TRUE(procedure->BandInfo_push(Band(2, 0, EScanDirection_X::Left2Right, 100, 10)));
        // Fills the pool exactly. For one channel it pushes channel 1 only, two items in all; for
        // two channels it pushes channels 1 and 0, three items in all.
        for (int32_t ch = 1; ch < c.channelCount + 1; ++ch)
            ASSERT_TRUE(procedure->BandInfo_push(Band(2 - ch, 0, EScanDirection_X::Left2Right, 100, 10)));
        const std::string mark = Log_Mark();
        const int64_t before = CTiberonClock::Now_ms();
        if (c.channelCount == 1)
        {
            // The two items are the command in hand and the one behind it.
            EXPECT_FALSE(procedure->complete_signal_add());
        }
        else
        {
            EXPECT_FALSE(procedure->BandInfo_push(Band(0, 0, EScanDirection_X::Left2Right, 100, 10)));
        }
        EXPECT_GE(CTiberonClock::Now_ms() - before, 100) << "waited its 100 ms for a free item";
        EXPECT_NE(Log_After(mark).find("failure: no free item within 100 ms"), std::string::npos);
        EXPECT_TRUE(BandCommands().empty());
        // Destroyed while it holds an item and its pool is full: it ends and frees everything.
    }
}

// Both values are sent as one byte, so 255 is the last that passes. Sending again could not cure a
// value that does not fit, hence the procedure has to end instead of treating it like a refusal by
// the board.
TEST_F(SendProcedureTest, ByteFieldsOutsideOneByteFailTheProcedureInsteadOfRetryingForEver)
{
    struct SCase
    {
        const char* name;
        int32_t frames;
        int32_t freqDiv;
        bool sent;
    };
    const SCase cases[] = {
        {"frames 255", 255, 4, true},
        {"frames 256", 256, 4, false},
        {"frames -1", -1, 4, false},
        {"frequency division 255", 3, 255, true},
        {"frequency division 256", 3, 256, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Emu().PacketRecords_Clear();
        const std::string mark = Log_Mark();
        // The frequency division is handed over at Create, which accepts 256 as well; the failure
        // appears only when a command is to be sent.
        auto procedure = Make(1, 0, 1000000, c.freqDiv);
        ASSERT_TRUE(Band_Queue(*procedure, {Band(0, 9, EScanDirection_X::Left2Right, 100, 10, 0, c.frames)}));
        ASSERT_TRUE(procedure->m_completeEvent.WaitOne(Completion_ms));
        if (c.sent)
        {
            ASSERT_EQ(BandCommands().size(), 1u);
            EXPECT_FALSE(procedure->IsFailed());
            continue;
        }
        EXPECT_TRUE(Ended(*procedure));
        EXPECT_EQ(procedure->Failure_Get(), Procedure::EFailure::ByteField);
        EXPECT_TRUE(Emu().PacketCommands_Get().empty()) << "nothing went to the board";
        const std::string error = Log_After(mark);
        EXPECT_NE(error.find("(each 0-255)"), std::string::npos);
        // This line is logged once for each failed attempt to send, so a count of 0 shows that no
        // attempt was made.
        EXPECT_EQ(Count_Of(error, "Cmd_Print_Band(...) failure."), 0);
    }
}

// The board records refused attempts too: three refusals and the one it accepts make four commands
// for a single push. Refusals alone do not fail the procedure, as the board is still answering.
TEST_F(SendProcedureTest, ACommandTheBoardRefusesIsSentAgainWhileTheBoardAnswers)
{
    SEmuPacketFault refuse;
    refuse.Kind = EEmuPacketFaultKind::BandCommandRefused;
    refuse.Count = 3;
    Emu().Fault_Inject(refuse);
    const std::string mark = Log_Mark();
    auto procedure = Make(1);
    ASSERT_TRUE(Band_Queue(*procedure, {Band(0, 0, EScanDirection_X::Left2Right, 100, 10)}));
    ASSERT_TRUE(procedure->m_completeEvent.WaitOne(Completion_ms));
    const auto sent = BandCommands();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ((std::vector<bool>{sent[0].Accepted, sent[1].Accepted, sent[2].Accepted, sent[3].Accepted}),
              (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(procedure->IsFailed());
    EXPECT_EQ(Count_Of(Log_After(mark), "Cmd_Print_Band(...) failure."), 3);
}

// The limit runs from the moment the board stops answering, not from the moment the command was
// queued. In the second case 5 s of refusals come first and must not count towards it.
TEST_F(SendProcedureTest, ABoardThatFallsSilentWhileACommandWaitsFailsTheProcedureWithinTheLimit)
{
    struct SCase
    {
        const char* name;
        bool refusing;  // the board refuses the command (it waits in the send) before it falls silent
    };
    const SCase cases[] = {
        {"silent while the queue state is read", false},
        {"silent while the command is sent again", true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CM_Helper::Recorder_Start();
        Emu().PacketRecords_Clear();
        const std::string mark = Log_Mark();
        auto procedure = Make(1);
        SEmuPacketFault silent;
        silent.Kind = EEmuPacketFaultKind::BoardSilent;
        // With refusals the silence starts 5 s later, which leaves time for the command to pass
        // the queue check and be sent repeatedly. Without them it starts now, so already the first
        // read of the queue state gets no answer.
        silent.FromMs = CTiberonClock::Now_ms() + (c.refusing ? 5000 : 0);
        if (c.refusing)
        {
            SEmuPacketFault refuse;
            refuse.Kind = EEmuPacketFaultKind::BandCommandRefused;
            // More refusals than there can be attempts in the 5 s before the silence; if they ran
            // out, the command would be accepted and nothing would be left waiting.
            refuse.Count = 1000;
            Emu().Fault_Inject(refuse);
        }
        Emu().Fault_Inject(silent);
        ASSERT_TRUE(Band_Queue(*procedure, {Band(0, 0, EScanDirection_X::Left2Right, 100, 10)}));
        // The failure is due at the latest 5000 + 15000 = 20000 ms from here, so this bound only
        // stops a procedure that hangs.
        ASSERT_TRUE(procedure->m_completeEvent.WaitOne(60000));
        const int64_t after = CTiberonClock::Now_ms() - silent.FromMs;
        EXPECT_GE(after, 10000);
        EXPECT_LE(after, 15000);
        EXPECT_TRUE(Ended(*procedure));
        EXPECT_EQ(procedure->Failure_Get(), Procedure::EFailure::BoardSilent);
        EXPECT_EQ(Posted(EBrannochId::Print_Cancel), 1u);
        EXPECT_NE(Log_After(mark).find("board not answering"), std::string::npos);
        if (c.refusing)
        {
            EXPECT_GE(BandCommands().size(), 2u) << "the refused command was sent again until the silence";
        }
        // A board that answers again starts the next test afresh.
        Emu().Reset(Emu().Personality_Get());
        Link_WarmUp(1);
        Motion_Fast();
    }
}

// When the withdraw comes, channel 2 is sent, channel 1 is in the thread's hand waiting for room,
// and channel 0 and the completion are still queued. All three of the unsent items have to come
// back.
TEST_F(SendProcedureTest, WithdrawTakesBackWhatIsNotSentAndTheProcedureServesTheNextBand)
{
    Channels_Restart(3);
    auto procedure = Make(3);
    const int64_t from = CTiberonClock::Now_ms();
    Emu().BandQueue_FullSpan_Set(1, from, from + 10000);
    ASSERT_TRUE(Band_Queue(*procedure, {Band(2, 0, EScanDirection_X::Left2Right, 100, 10),
                                        Band(1, 0, EScanDirection_X::Left2Right, 100, 10),
                                        Band(0, 0, EScanDirection_X::Left2Right, 100, 10)}));
    // Waits for the command of channel 2 to arrive, so that the withdraw finds the band half sent.
    // Without it the number of commands sent would depend on timing.
    ASSERT_TRUE(quintaratest::Eventually([] { return BandCommands().size() == 1; }));
    // A wait of 0 ms only looks at the event. It must still be unset here, or the check after the
    // withdraw would prove nothing.
    EXPECT_FALSE(procedure->m_completeEvent.WaitOne(0));
    ASSERT_TRUE(procedure->Withdraw());
    EXPECT_TRUE(procedure->m_completeEvent.WaitOne(0)) << "a waiting sender wakes";

    // Past the full span nothing of the withdrawn band reaches the board.
    SleepUntil(from + 11000);
    ASSERT_EQ(BandCommands().size(), 1u);
    EXPECT_EQ(BandCommands()[0].Channel, 2);
    EXPECT_FALSE(procedure->IsFailed());

    // Every item is back: a whole band goes out again.
    ASSERT_TRUE(Band_Queue(*procedure, {Band(2, 1, EScanDirection_X::Left2Right, 100, 10),
                                        Band(1, 1, EScanDirection_X::Left2Right, 100, 10),
                                        Band(0, 1, EScanDirection_X::Left2Right, 100, 10)}));
    ASSERT_TRUE(procedure->m_completeEvent.WaitOne(Completion_ms));
    const auto sent = BandCommands();
    // The records were not cleared, so this is the one command of the withdrawn band plus the
    // three of the new one; the new ones start at entry 1. The new band needs all four items of
    // the pool, so a single lost item would have failed its queueing.
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ((std::vector<int>{sent[1].Index, sent[2].Index, sent[3].Index}), (std::vector<int>{1, 1, 1}));
}

TEST_F(SendProcedureTest, CreateRefusesABadChannelCountAndASecondCreate)
{
    for (int32_t channels : {-1, 1025})
    {
        Procedure procedure;
        EXPECT_FALSE(procedure.Create({channels, 0, 1000, 4})) << channels;
        // A refused Create must not have started a thread, and a push to such a procedure must
        // come back with false instead of waiting for one.
        EXPECT_FALSE(procedure.joinable());
        EXPECT_FALSE(procedure.BandInfo_push(Band(0, 0, EScanDirection_X::Left2Right, 100, 1)));
    }
    Procedure procedure;
    ASSERT_TRUE(procedure.Create({1, 0, 1000, 4}));
    // The second Create must leave the first thread alone: the procedure keeps its name and can
    // still be stopped in the normal way.
    EXPECT_FALSE(procedure.Create({1, 0, 1000, 4}));
    EXPECT_EQ(procedure.ThreadName(), "BandInfo_SendProcedure");
    EXPECT_TRUE(procedure.StopAndWaitExit(Completion_ms));
}
