// The style-10 sender against the emulated printer: the move records ahead of the first band carried
// out by the band-move thread while the first band's data goes through the single-channel thread, the
// first band's command after the moves and the print-start signal, the later bands through the
// splitter, the moves' end with an abort, a pause or a job without bands, and every band asked again
// until done.
#include <gtest/gtest.h>

#include <thread>

#include "CSerialize_DPOption.h"
#include "CTiberonClock.h"
#include "Config2Board.h"
#include "EmuPacketWire.h"
#include "SendPrintCmd_Ve81.h"
#include "VeJobOriginSupport.h"

namespace ve81test
{
namespace W = EmuPacketWire;
using draviktest::Count_Of;
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;
using quintaratest::BandPool;
using quintaratest::SRecordShape;
using vejobtest::Band;
using vejobtest::Join;
using vejobtest::Messages;
using vejobtest::Move_Y;
using vejobtest::OfType;
using namespace vejoborigintest;
// Both job-support headers have these; the batch's other files may have the other one in view.
using vejoborigintest::Relative_Moves;
using vejoborigintest::Slice;

// True once the log channel holds the text behind the mark (its files are read again until then).
bool Logged(const std::string& mark, const std::string& text, const char* channel = "Error")
{
    return tarnoveltest::Eventually([&] { return Log_After(mark, channel).find(text) != std::string::npos; });
}

// Pieces of the trace. The tray axis is disabled (18 goes to 20).
const std::string Prepare = "12,13,14,15,16,17,18,20,21,22,27,28,29";
const std::string HeadMove = "31,32,33,34,35,36,37";
const std::string FirstBand_Data = "31,32,38,39,40,41,42,43,44,45,46,47";
const std::string FirstBand_Command = "51,52,53";
const std::string Rec_PrintData = "54,55,56,57,58,59,60,61,62";
const std::string Rec_Other = "54,55,56,57,60,61,62";
const std::string Completion = "54,63,64,65,66,67,68,69";
const std::string Completion_Only = "63,64,65,66,67,68,69";

class Ve81Test : public VeJobOriginTest
{
protected:
    void TearDown() override
    {
        Y_MoveTime_Set(5);
        VeJobOriginTest::TearDown();
    }

    static void Y_MoveTime_Set(uint32_t ms)
    {
        SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(EEmuAxis::Y);
        fixture.MoveTime_ms = ms;
        CEmuMotion::Instance().Fixture_Set(EEmuAxis::Y, fixture);
    }

    static std::vector<int64_t> Y_Pulses()
    {
        std::vector<int64_t> out;
        for (const SEmuMoveRecord& m : Relative_Moves(EEmuAxis::Y))
            out.push_back(m.Pulses * m.Direction);
        return out;
    }

    static size_t Y_Ended()
    {
        size_t ended = 0;
        for (const SEmuMoveRecord& m : Relative_Moves(EEmuAxis::Y))
            ended += m.Ended ? 1 : 0;
        return ended;
    }
};

TEST_F(Ve81Test, NormalOrdersOfJobsAndPatterns)
{
    struct Case
    {
        const char* name;
        EPrintType type;
        int signalMode;
        bool signalPresent;
        std::vector<SRecordShape> records;
        std::string states;          // from 30 on
        std::string signalStates;    // 47 to 50
        std::vector<int> signal;     // message 25 payloads
        std::vector<int64_t> yMoves;
    };
    const std::string oneBand = FirstBand_Data + ",50," + FirstBand_Command + "," + Completion;
    const Case cases[] = {
        {"first record band data", EPrintType::Job_Scanning, 0, true, {Band(0)}, "30," + oneBand, "47,50", {}, {}},
        // The head moves go to the band-move thread; a move after the first band is the sender's own.
        {"three head moves, then bands", EPrintType::Job_Scanning, 0, true,
         {Move_Y(100), Move_Y(-200), Move_Y(300), Band(0, 0.5f), Move_Y(50), Band(1, 1.0f)},
         "30," + HeadMove + "," + HeadMove + "," + HeadMove + "," + FirstBand_Data + ",50," + FirstBand_Command +
             "," + Rec_Other + "," + Rec_PrintData + "," + Completion,
         "47,50", {}, {100, -200, 300, 50}},
        {"start signal present", EPrintType::Job_Scanning, 1, true, {Band(0)},
         "30," + FirstBand_Data + ",49,50," + FirstBand_Command + "," + Completion, "47,49,50", {}, {}},
        // Reported missing (25 with 0), then present (25 with 1) once the sensor rises.
        {"start signal awaited", EPrintType::Job_Scanning, 1, false, {Band(0)},
         "30," + FirstBand_Data + ",48,49,50," + FirstBand_Command + "," + Completion, "47,48,49,50", {0, 1}, {}},
        {"mode other than 1", EPrintType::Job_Scanning, 2, false, {Band(0)}, "30," + oneBand, "47,50", {}, {}},
        // A pattern waits for no signal but switches the configured output.
        {"pattern", EPrintType::Pattern_Test, 1, false, {Move_Y(100), Band(0)},
         "30," + HeadMove + "," + FirstBand_Data + ",49,50," + FirstBand_Command + "," + Completion, "47,49,50", {},
         {100}},
        // The pool runs out before any band: the queued moves are still carried out before the completion.
        {"only head moves", EPrintType::Job_Scanning, 0, true, {Move_Y(100), Move_Y(200)},
         "30," + HeadMove + "," + HeadMove + ",31," + Completion_Only, "", {},
         {100, 200}},
        {"empty job", EPrintType::Job_Scanning, 0, true, {}, "30,31," + Completion_Only, "", {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Job_Set(c.type, 0.0f);
        StartSignal_Wire(c.signalMode, c.signalPresent);
        Axis_At(EEmuAxis::Y, 0);
        CM_Helper::Recorder_Start();

        BandPool pool;
        CSendPrintCmd_Ve81 sender;
        m_schedule.Install(sender, {{48, [] { StartSignal_Wire(1, true); }}});
        ASSERT_TRUE(Job_Start(sender, pool, c.records));
        ASSERT_TRUE(Ends(sender));

        const std::vector<int> trace = sender.StateTrace_Get();
        EXPECT_EQ(Join(trace), Prepare + "," + c.states);
        EXPECT_EQ(Join(Slice(trace, 47, 50)), c.signalStates);
        EXPECT_EQ(Bytes_Of(EBrannochId::PrintStart_Signal), c.signal);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        EXPECT_EQ(Y_Pulses(), c.yMoves);
        EXPECT_EQ(pool.Free(), static_cast<int>(c.records.size()));
        std::vector<int> expected;
        std::string messages;
        for (const SRecordShape& r : c.records)
            if (r.type == EBandInfoType::PrintData)
            {
                expected.push_back(static_cast<int>(expected.size()));
                messages += "11,";
            }
        EXPECT_EQ(Accepted_Band_Indexes(), expected);
        EXPECT_EQ(Messages(), c.signal.empty() ? messages + "10" : "25,25," + messages + "10");
    }
}

TEST_F(Ve81Test, HeadMovesRunBesideTheFirstBandsDataAndEndBeforeItsCommand)
{
    // Each head move takes 3 s of clock time. The first band's 6656 bytes at 3328 per fire go through the
    // single-channel thread, which packs 3 frames per fire: the band's command must say so (the
    // splitter has seen no band yet and would say 0).
    Y_MoveTime_Set(3000);
    Axis_At(EEmuAxis::Y, 0);
    StartSignal_Wire(0, true);
    SRecordShape band = Band(0);
    band.fireCount = 2;
    band.bytesPerFire = 3328;
    size_t endedAtData = 99, endedAtCommand = 0, commandsAtCommand = 99;
    BandPool pool;
    CSendPrintCmd_Ve81 sender;
    m_schedule.Install(sender, {{44,
                                 [&] {
                                     endedAtData = Y_Ended();
                                 }},
                                {51, [&] {
                                     endedAtCommand = Y_Ended();
                                     commandsAtCommand = quintaratest::BandCommands(0).size();
                                 }}});
    ASSERT_TRUE(Job_Start(sender, pool, {Move_Y(100), Move_Y(200), Move_Y(300), band}));
    ASSERT_TRUE(Ends(sender));

    EXPECT_LT(endedAtData, 3u) << "the first band's data goes while the moves run";
    EXPECT_EQ(endedAtCommand, 3u) << "its command waits for the third move's end";
    EXPECT_EQ(commandsAtCommand, 0u);
    const std::vector<SEmuBandCommand> commands = quintaratest::BandCommands(0);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_TRUE(commands[0].Accepted);
    EXPECT_EQ(commands[0].FramesPerFire, 3u);
    EXPECT_EQ(commands[0].FireCount, 2);
    EXPECT_EQ(Y_Pulses(), (std::vector<int64_t>{100, 200, 300}));
    EXPECT_EQ(sender.StateTrace_Get().back(), 69);
}

TEST_F(Ve81Test, BandsFromTheSecondOnGoThroughTheSplitterOnTwoChannels)
{
    Channels_Restart(2);
    ASSERT_TRUE(GC_Helper::DPOption().DataWidth_Channel_list_Set({4, 4}, false));
    SDPOption_Common option = GC_Helper::DPOption().Common();
    option.Words[SDPOption_Common::Word_DataWidth] = 8;
    ASSERT_TRUE(GC_Helper::DPOption().Common_Set(option, false));
    StartSignal_Wire(0, true);
    SRecordShape band0 = Band(0, 50.0f), band1 = Band(1, 100.0f);
    band0.bytesPerFire = band1.bytesPerFire = 8;
    BandPool pool;
    CSendPrintCmd_Ve81 sender;
    ASSERT_TRUE(Job_Start(sender, pool, {band0, band1}));
    ASSERT_TRUE(Ends(sender));

    const std::vector<int> trace = sender.StateTrace_Get();
    EXPECT_EQ(Join(Slice(trace, 43, 63)), "43,44,45,46,47,50,51,52,53," + Rec_PrintData + ",54,63");
    std::vector<SEmuBandCommand> received = quintaratest::BandCommands();
    std::sort(received.begin(), received.end(),
              [](const SEmuBandCommand& a, const SEmuBandCommand& b) { return a.ReceivedAt < b.ReceivedAt; });
    std::vector<std::string> commands;
    for (const SEmuBandCommand& b : received)
        if (b.Accepted)
            commands.push_back(std::to_string(b.Channel) + ":" + std::to_string(b.Index) + ":" +
                               std::to_string(b.FramesPerFire));
    // The first band went whole over channel 0 (8 bytes a fire in one frame); the second was split.
    EXPECT_EQ(commands, (std::vector<std::string>{"1:0:0", "0:0:1", "1:1:1", "0:1:1"}));
    EXPECT_EQ(Messages(), "11,11,10");
}

TEST_F(Ve81Test, AbortsAndStatesOutsideTheTable)
{
    struct Case
    {
        const char* name;
        int at;
        std::string tail;  // the trace from `at` on
    };
    const Case cases[] = {
        {"before the head moves", 13, "13,7,8,9,10,11,66,67,68,69"},
        {"first band's data being sent", 44, "44,7,8,9,10,11,66,67,68,69"},
        {"last state before the threshold", 62, "62,7,8,9,10,11,66,67,68,69"},
        // From the threshold on the completion is finished where it was taken.
        {"at the threshold", 63, "63,7,8,9,63,64,65,66,67,68,69"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartSignal_Wire(0, true);
        BandPool pool;
        CSendPrintCmd_Ve81 sender;
        m_schedule.Install(sender, {{c.at, [&] { EXPECT_TRUE(sender.I_Print_Abort()); }}});
        ASSERT_TRUE(Job_Start(sender, pool, {Move_Y(100), Band(0), Band(1)}));
        ASSERT_TRUE(Ends(sender));
        EXPECT_EQ(Join(Slice(sender.StateTrace_Get(), c.at, 69)), c.tail);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }

    // A number outside the table ends the job with the state logged.
    BandPool pool;
    CJumping<CSendPrintCmd_Ve81> sender;
    sender.Jump_Set(28, 70);
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start(sender, pool, {Band(0)}));
    ASSERT_TRUE(Ends(sender));
    EXPECT_TRUE(Logged(mark, "m_processState = 70"));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(Ve81Test, AbortWithHeadMovesQueuedWithdrawsThemAndPauseHoldsThem)
{
    // Each move takes 3 s of clock time; the request comes once every move record has been handed over.
    StartSignal_Wire(0, true);
    const std::vector<SRecordShape> records = {Move_Y(100), Move_Y(200), Move_Y(300), Move_Y(400), Band(0)};
    {
        SCOPED_TRACE("abort");
        Y_MoveTime_Set(3000);
        Axis_At(EEmuAxis::Y, 0);
        const std::string mark = Log_Mark();
        BandPool pool;
        CSendPrintCmd_Ve81 sender;
        m_schedule.Install(sender, {{38, [&] {
                                         // Once the board runs the first move.
                                         EXPECT_TRUE(tarnoveltest::Eventually(
                                             [] { return !Relative_Moves(EEmuAxis::Y).empty(); }));
                                         EXPECT_TRUE(sender.I_Print_Abort());
                                     }}});
        ASSERT_TRUE(Job_Start(sender, pool, records));
        ASSERT_TRUE(Ends(sender));
        EXPECT_EQ(Join(Slice(sender.StateTrace_Get(), 38, 69)), "38,7,8,9,10,11,66,67,68,69");
        // The move under way completes; the three behind it never start.
        EXPECT_TRUE(tarnoveltest::Eventually([] { return Y_Ended() == 1; }));
        const std::vector<SEmuMoveRecord> y = Relative_Moves(EEmuAxis::Y);
        ASSERT_EQ(y.size(), 1u);
        EXPECT_EQ(y[0].Pulses, 100);
        EXPECT_FALSE(y[0].Stopped);
        EXPECT_TRUE(Logged(mark, "head moves withdrawn: 3", "Info"));
        EXPECT_TRUE(quintaratest::BandCommands(0).empty());
    }
    {
        SCOPED_TRACE("pause");
        Y_MoveTime_Set(3000); // long enough that the pause reaches the board before the first move ends
        Axis_At(EEmuAxis::Y, 0);
        size_t movesWhilePaused = 0;
        BandPool pool;
        CSendPrintCmd_Ve81 sender;
        m_schedule.Install(sender, {{38, [&] {
                                         // Once the board runs the first move.
                                         EXPECT_TRUE(tarnoveltest::Eventually(
                                             [] { return !Relative_Moves(EEmuAxis::Y).empty(); }));
                                         EXPECT_TRUE(sender.I_Print_Pause());
                                     }},
                                    {3, [&] {
                                         // The move under way ends; nothing follows it while paused.
                                         EXPECT_TRUE(tarnoveltest::Eventually([] { return Y_Ended() >= 1; }));
                                         std::this_thread::sleep_for(std::chrono::milliseconds(200));
                                         movesWhilePaused = Relative_Moves(EEmuAxis::Y).size();
                                         EXPECT_TRUE(sender.I_Print_Resume());
                                     }}});
        ASSERT_TRUE(Job_Start(sender, pool, records));
        ASSERT_TRUE(Ends(sender));
        EXPECT_EQ(movesWhilePaused, 1u);
        EXPECT_EQ(Y_Pulses(), (std::vector<int64_t>{100, 200, 300, 400}));
        EXPECT_EQ(Join(Slice(sender.StateTrace_Get(), 38, 39)), "38,1,2,3,4,5,6,38,39");
        EXPECT_EQ(sender.StateTrace_Get().back(), 69);
        EXPECT_EQ(Accepted_Band_Indexes(), (std::vector<int>{0}));
    }
}

TEST_F(Ve81Test, FailuresAndRetriesOfTheBandSteps)
{
    struct Case
    {
        const char* name;
        std::vector<SRecordShape> records;
        int queueFullAt;  // 0: the queue never reads full
        int endsAt;
        std::vector<int> accepted;
    };
    SRecordShape moveZ = Move_Y(100);
    moveZ.motor = EMotorId::Z;
    const Case cases[] = {
        // The board's queue reads full for 6 s from the band's command on: the base's 5 s wait runs out,
        // the state asks again, and each band's command reaches the board once.
        {"first band's queue full for 6 s", {Band(0), Band(1)}, 52, 69, {0, 1}},
        {"later band's queue full for 6 s", {Band(0), Band(1)}, 61, 69, {0, 1}},
        // Never carried out, so never asked again.
        {"record of type 5 after the first band", {Band(0), OfType(EBandInfoType(5))}, 0, 61, {0}},
        {"move of Z after the first band", {Band(0), moveZ}, 0, 61, {0}},
        // The band-move thread drops it and ends failed: the job ends before the first band's command.
        {"move of Z among the head moves", {moveZ, Band(0)}, 0, 45, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartSignal_Wire(0, true);
        Axis_At(EEmuAxis::Y, 0);
        const std::string mark = Log_Mark();
        BandPool pool;
        CSendPrintCmd_Ve81 sender;
        if (c.queueFullAt != 0)
            m_schedule.Install(sender, {{c.queueFullAt, [] {
                                             const int64_t now = CTiberonClock::Now_ms();
                                             Emu().BandQueue_FullSpan_Set(0, now, now + 6000);
                                         }}});
        ASSERT_TRUE(Job_Start(sender, pool, c.records));
        ASSERT_TRUE(Ends(sender));
        EXPECT_EQ(sender.StateTrace_Get().back(), c.endsAt);
        EXPECT_EQ(quintaratest::BandCommands(0).size(), c.accepted.size()) << "each command reaches the board once";
        EXPECT_EQ(Accepted_Band_Indexes(), c.accepted);
        if (c.endsAt != 69)
        {
            EXPECT_TRUE(Logged(mark, "m_processState = " + std::to_string(c.endsAt)));
        }
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }

    // A failed base initialisation ends the job (the default sender asks again).
    Emu().PacketReg_Set(0, W::Board_Main, 0, RegMain_LimitPos_X, 0xFFFFFFFFu);
    Config2Board::Fail_Set(true);
    BandPool pool;
    CSendPrintCmd_Ve81 sender;
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start(sender, pool, {Band(0)}));
    ASSERT_TRUE(Ends(sender));
    Config2Board::Fail_Set(false);
    EXPECT_EQ(Join(sender.StateTrace_Get()), "12");
    EXPECT_TRUE(Logged(mark, "m_processState = 12"));
}

TEST_F(Ve81Test, SilentBoardDuringTheHeadMovesEndsTheJob)
{
    Y_MoveTime_Set(3000);
    Axis_At(EEmuAxis::Y, 0);
    StartSignal_Wire(0, true);
    CM_Helper::Recorder_Start();
    const std::string mark = Log_Mark();
    int64_t silentFrom = 0;
    BandPool pool;
    {
        CSendPrintCmd_Ve81 sender;
        m_schedule.Install(sender, {{45, [&] {
                                         silentFrom = CTiberonClock::Now_ms();
                                         SEmuPacketFault fault;
                                         fault.Kind = EEmuPacketFaultKind::BoardSilent;
                                         fault.FromMs = silentFrom;
                                         Emu().Fault_Inject(fault);
                                     }}});
        ASSERT_TRUE(Job_Start(sender, pool, {Move_Y(100), Move_Y(200), Move_Y(300), Band(0)}));
        ASSERT_TRUE(Ends(sender));
        EXPECT_EQ(sender.StateTrace_Get().back(), 45);
        EXPECT_LE(CTiberonClock::Now_ms() - silentFrom, 20000);
    }
    EXPECT_TRUE(Logged(mark, "board not answering"));
    EXPECT_GE(proceduretest::Posted(EBrannochId::Print_Cancel), 1u);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    // A board that answers again for the stack's release.
    Channels_Restart(1);
}

} // namespace ve81test
