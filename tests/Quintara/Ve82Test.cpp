// The style-11 sender against the emulated printer: the Y job-origin search decided by the sensor's
// trigger flag and the Y position, the flag cleared after it (and retried while the board refuses),
// the background Y move to the job's print origin, the first record's own chain, the print-start
// signal latched during the preparation, an abort during the search, every band asked again until
// done, and the flag's static clear from another thread.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "CTiberonClock.h"
#include "Config2Board.h"
#include "EmuPacketWire.h"
#include "SendPrintCmd_Ve82.h"
#include "VeJobOriginSupport.h"

namespace ve82test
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

// Pieces of the trace. The tray axis is disabled (22 goes to 24).
const std::string Prepare_From18 = "18,19,20,21,22,24,25,26,27,28";
const std::string FirstBand = "29,30,31,32,33,34,35,36,37";
const std::string FirstBand_Command = "40,41,42,43";
const std::string Rec_PrintData = "44,45,46,47,48,49,50,51,52";
const std::string Rec_Other = "44,45,46,47,50,51,52";
const std::string Completion = "44,53,54,55,56,57,58,59";

class Ve82Test : public VeJobOriginTest
{
protected:
    void SetUp() override
    {
        VeJobOriginTest::SetUp();
        if (HasFatalFailure())
            return;
        Emu().YOriginSensor_Set(0);
        CEmuMotion::Instance().JobOrigin_Y_Set(false, 0);
    }

    void TearDown() override
    {
        Emu().YOriginSensor_Set(std::nullopt);
        Y_MoveTime_Set(5);
        VeJobOriginTest::TearDown();
    }

    static uint32_t Flag() { return Emu().PacketReg_Get(0, W::Board_Main, 0, W::Reg_Y_Origin_Sensor_Flag); }
    static void Flag_Set(uint32_t value) { Emu().PacketReg_Set(0, W::Board_Main, 0, W::Reg_Y_Origin_Sensor_Flag, value); }

    static void Y_MoveTime_Set(uint32_t ms)
    {
        SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(EEmuAxis::Y);
        fixture.MoveTime_ms = ms;
        CEmuMotion::Instance().Fixture_Set(EEmuAxis::Y, fixture);
    }

    static std::vector<SEmuMoveRecord> Moves_Of_Kind(EEmuAxis axis, EEmuMoveKind kind)
    {
        std::vector<SEmuMoveRecord> out;
        for (const SEmuMoveRecord& m : proceduretest::Moves_Of(axis))
            if (m.Kind == kind)
                out.push_back(m);
        return out;
    }
};

TEST_F(Ve82Test, NormalOrdersAndTheJobOriginSearch)
{
    struct Case
    {
        const char* name;
        EPrintType type;
        bool yFlags;
        uint32_t flag;       // register 74 before the job
        int32_t yFrom;       // Y before the job
        float yOrigin_mm;    // the job's Y origin (100 pulses per mm)
        std::vector<SRecordShape> records;
        std::string states;
        std::string messages;
        bool searched;
        int yMoved_pulse;    // the background Y move to the print origin, signed by its direction; 0: none
        EDirectionGeneral yDir = EDirectionGeneral::Positive;  // the colour group's Y print direction
    };
    const std::string noSearch = "12,13,14,15,17," + Prepare_From18;
    const std::string search = "12,13,14,15,16,17," + Prepare_From18;
    const std::string job1 = FirstBand + "," + FirstBand_Command + "," + Completion;
    const Case cases[] = {
        // The sensor has seen Y and Y stands before the origin: no search, the flag cleared all the same.
        {"flag set, Y before the origin", EPrintType::Job_Scanning, true, 1, 500, 10.0f, {Band(0)},
         noSearch + "," + job1, "11,10", false, 500},
        {"flag clear: searched with Y at the origin", EPrintType::Job_Scanning, true, 0, 1000, 10.0f, {Band(0)},
         search + "," + job1, "11,10", true, 1000},
        {"flag set, Y past the origin", EPrintType::Job_Scanning, true, 1, 1001, 10.0f,
         {Band(0, 0.5f), Move_Y(200), Band(1, 1.0f)},
         search + "," + FirstBand + "," + FirstBand_Command + "," + Rec_Other + "," + Rec_PrintData + "," +
             Completion,
         "11,11,10", true, 1000},
        // 10 pulses are not moved, 11 are (the search left Y at 0).
        {"origin 10 pulses away", EPrintType::Job_Scanning, true, 0, 0, 0.1f, {Band(0)}, search + "," + job1,
         "11,10", true, 0},
        {"origin 11 pulses away", EPrintType::Job_Scanning, true, 0, 0, 0.11f, {Band(0)}, search + "," + job1,
         "11,10", true, 11},
        // The difference is turned round for a group that prints Y the other way.
        {"group printing Y negative", EPrintType::Job_Scanning, true, 1, 0, 10.0f, {Band(0)}, noSearch + "," + job1,
         "11,10", false, -1000, EDirectionGeneral::Negative},
        {"Y flags off", EPrintType::Job_Scanning, false, 1, 1001, 10.0f, {Band(0)}, noSearch + "," + job1, "11,10",
         false, 0},
        // A pattern: no search, no move, no first-record chain; the flag is still cleared.
        {"pattern", EPrintType::Pattern_Test, true, 1, 1001, 10.0f, {Band(0)},
         noSearch + ",29," + Rec_PrintData + "," + Completion, "11,10", false, 0},
        {"empty job", EPrintType::Job_Scanning, true, 1, 0, 0.0f, {}, noSearch + ",29,53,54,55,56,57,58,59", "10",
         false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Job_Set(c.type, c.yOrigin_mm, c.yDir);
        YFlags_Set(c.yFlags, true);
        StartSignal_Wire(0, true);
        Axis_At(EEmuAxis::Y, c.yFrom);
        Flag_Set(c.flag);
        CM_Helper::Recorder_Start();

        BandPool pool;
        CSendPrintCmd_Ve82 sender;
        ASSERT_TRUE(Job_Start(sender, pool, c.records));
        ASSERT_TRUE(Ends(sender));

        EXPECT_EQ(Join(sender.StateTrace_Get()), c.states);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        EXPECT_EQ(Flag(), 0u) << "the trigger flag is cleared after the search decision";
        EXPECT_EQ(Moves_Of_Kind(EEmuAxis::Y, EEmuMoveKind::JobOrigin).size(), c.searched ? 1u : 0u);
        const std::vector<SEmuMoveRecord> y = Relative_Moves(EEmuAxis::Y);
        if (c.yMoved_pulse == 0)
            EXPECT_TRUE(y.empty() || y.front().Pulses == 200) << "only the job's own move record";
        else
        {
            ASSERT_FALSE(y.empty());
            EXPECT_EQ(y.front().Pulses * y.front().Direction, c.yMoved_pulse);
        }
        EXPECT_EQ(pool.Free(), static_cast<int>(c.records.size()));
        std::vector<int> expected;
        for (const SRecordShape& r : c.records)
            if (r.type == EBandInfoType::PrintData)
                expected.push_back(static_cast<int>(expected.size()));
        EXPECT_EQ(Accepted_Band_Indexes(), expected);
    }
}

TEST_F(Ve82Test, PrintStartSignalOfAJob)
{
    struct Case
    {
        const char* name;
        int mode;
        bool present;
        bool givenDuringPreparation;  // given at 19 and gone before the judge
        std::string states;           // from 36 to 41
        std::vector<int> signal;      // message 25 payloads
    };
    const Case cases[] = {
        {"mode other than 1", 2, false, false, "36,37,40,41", {}},
        {"present at the judge", 1, true, false, "36,37,39,40,41", {}},
        // Latched by the capture thread while the machine was prepared: no wait, no message 25.
        {"given and gone during the preparation", 1, false, true, "36,37,39,40,41", {}},
        {"awaited", 1, false, false, "36,37,38,39,40,41", {0, 1}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartSignal_Wire(c.mode, c.present);
        Axis_At(EEmuAxis::Y, 0);
        Flag_Set(1);
        CM_Helper::Recorder_Start();

        BandPool pool;
        CSendPrintCmd_Ve82 sender;
        std::vector<vejobtest::SAt> schedule;
        if (c.givenDuringPreparation)
            schedule.push_back({19, [] {
                                    // The capture thread ends by itself once it has seen the signal.
                                    const int running = CustomThreadBase::RunningCount();
                                    StartSignal_Wire(1, true);
                                    EXPECT_TRUE(tarnoveltest::Eventually(
                                        [&] { return CustomThreadBase::RunningCount() == running - 1; }));
                                    StartSignal_Wire(1, false);
                                }});
        schedule.push_back({38, [] { StartSignal_Wire(1, true); }});
        m_schedule.Install(sender, schedule);
        ASSERT_TRUE(Job_Start(sender, pool, {Band(0)}));
        ASSERT_TRUE(Ends(sender));

        EXPECT_EQ(Join(Slice(sender.StateTrace_Get(), 36, 41)), c.states);
        EXPECT_EQ(Bytes_Of(EBrannochId::PrintStart_Signal), c.signal);
        EXPECT_EQ(sender.StateTrace_Get().back(), 59);
    }
}

TEST_F(Ve82Test, AbortsAndStatesOutsideTheTable)
{
    struct Case
    {
        const char* name;
        int at;
        std::string tail;  // the trace from `at` on
        bool slowSearch;
    };
    const Case cases[] = {
        {"before the search", 14, "14,7,8,9,10,11,56,57,58,59", false},
        // Y is stopped at once; the abort waits for Y idle (17), is taken there and the flag stays set.
        {"during the search", 16, "16,17,7,8,9,10,11,56,57,58,59", true},
        {"first band's data", 34, "34,7,8,9,10,11,56,57,58,59", false},
        {"last state before the threshold", 52, "52,7,8,9,10,11,56,57,58,59", false},
        // From the threshold on the completion is finished where it was taken.
        {"at the threshold", 53, "53,7,8,9,53,54,55,56,57,58,59", false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartSignal_Wire(0, true);
        Axis_At(EEmuAxis::Y, 2000);
        Flag_Set(1);
        Y_MoveTime_Set(c.slowSearch ? 10000000u : 5u);
        CM_Helper::Recorder_Start();

        BandPool pool;
        CSendPrintCmd_Ve82 sender;
        m_schedule.Install(sender, {{c.at, [&] { EXPECT_TRUE(sender.I_Print_Abort()); }}});
        ASSERT_TRUE(Job_Start(sender, pool, {Band(0), Band(1)}));
        ASSERT_TRUE(Ends(sender));
        const std::vector<int> trace = sender.StateTrace_Get();
        EXPECT_EQ(Join(Slice(trace, c.at, 59)), c.tail);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        if (c.slowSearch)
        {
            const std::vector<SEmuMoveRecord> search = Moves_Of_Kind(EEmuAxis::Y, EEmuMoveKind::JobOrigin);
            ASSERT_EQ(search.size(), 1u);
            EXPECT_TRUE(search[0].Stopped);
            EXPECT_EQ(Flag(), 1u) << "an aborted job does not clear the flag";
            EXPECT_TRUE(Relative_Moves(EEmuAxis::Y).empty());
        }
    }

    // A number outside the table ends the job with the state logged.
    Y_MoveTime_Set(5);
    BandPool pool;
    CJumping<CSendPrintCmd_Ve82> sender;
    sender.Jump_Set(27, 60);
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start(sender, pool, {Band(0)}));
    ASSERT_TRUE(Ends(sender));
    EXPECT_TRUE(Logged(mark, "m_processState = 60"));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(Ve82Test, FailuresThatEndTheJob)
{
    struct Case
    {
        const char* name;
        std::vector<SRecordShape> records;
        std::function<void()> fault;
        int endsAt;
    };
    const Case cases[] = {
        {"first record of a job is a move", {Move_Y(100), Band(0)}, [] {}, 32},
        {"initialisation fails", {Band(0)}, [] {
             // A board without the machine configuration that cannot be given one.
             Emu().PacketReg_Set(0, W::Board_Main, 0, RegMain_LimitPos_X, 0xFFFFFFFFu);
             Config2Board::Fail_Set(true);
         }, 12},
        {"trigger flag unreadable", {Band(0)}, [] {
             SEmuPacketFault fault;
             fault.Kind = EEmuPacketFaultKind::ReplyDropped;
             fault.Count = 1;
             Emu().Fault_Inject(fault);
         }, 15},
        {"search refused", {Band(0)}, [] { Emu().Fault_Inject({EEmuPacketFaultKind::JobOriginRefused, -1, -1, 1}); },
         15},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartSignal_Wire(0, true);
        Axis_At(EEmuAxis::Y, 2000);
        Flag_Set(0);
        const std::string mark = Log_Mark();
        BandPool pool;
        CSendPrintCmd_Ve82 sender;
        // Faults of the board go in just before the state that meets them.
        const int faultAt = c.endsAt == 12 ? 0 : c.endsAt;
        if (faultAt == 0)
            c.fault();
        else
            m_schedule.Install(sender, {{faultAt, c.fault}});
        ASSERT_TRUE(Job_Start(sender, pool, c.records));
        ASSERT_TRUE(Ends(sender));
        Config2Board::Fail_Set(false);
        EXPECT_EQ(sender.StateTrace_Get().back(), c.endsAt);
        EXPECT_TRUE(Logged(mark, "m_processState = " + std::to_string(c.endsAt)));
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}

TEST_F(Ve82Test, RefusedFlagClearingIsTriedAgainUntilItGoesThrough)
{
    StartSignal_Wire(0, true);
    Axis_At(EEmuAxis::Y, 0);
    Flag_Set(1);
    Emu().Fault_Inject({EEmuPacketFaultKind::YOriginFlagWriteRefused, -1, -1, 2});
    const std::string mark = Log_Mark();
    BandPool pool;
    CSendPrintCmd_Ve82 sender;
    ASSERT_TRUE(Job_Start(sender, pool, {Band(0)}));
    ASSERT_TRUE(Ends(sender));
    EXPECT_EQ(Join(Slice(sender.StateTrace_Get(), 15, 18)), "15,17,18");
    EXPECT_EQ(sender.StateTrace_Get().back(), 59);
    // One "failure" per refused write, then none.
    EXPECT_TRUE(tarnoveltest::Eventually(
        [&] { return Count_Of(Log_After(mark), ",Y_Find_JobOrigin_Complete,") == 2; }));
    EXPECT_EQ(Flag(), 0u);
}

TEST_F(Ve82Test, StaticClearFromAnotherThreadDuringAJob)
{
    // The print queue clears the flag on its own thread whenever its queue runs empty; a job beside it
    // keeps its own register reads and writes.
    StartSignal_Wire(0, true);
    Axis_At(EEmuAxis::Y, 2000);
    Flag_Set(1);
    std::atomic<bool> stop{false};
    std::atomic<int> cleared{0}, refused{0};
    std::thread queue([&] {
        while (!stop)
        {
            (CSendPrintCmd_Ve82::Clear_YOrigin_Sensor_Trigger_Flag() ? cleared : refused)++;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    BandPool pool;
    {
        CSendPrintCmd_Ve82 sender;
        ASSERT_TRUE(Job_Start(sender, pool, {Band(0), Band(1)}));
        EXPECT_TRUE(Ends(sender));
        stop = true;
        queue.join();
        EXPECT_EQ(sender.StateTrace_Get().back(), 59);
    }
    EXPECT_GT(cleared.load(), 0);
    EXPECT_EQ(refused.load(), 0);
    EXPECT_EQ(Accepted_Band_Indexes(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Messages(), "11,11,10");
    // Without a sender at all.
    Flag_Set(3);
    EXPECT_TRUE(CSendPrintCmd_Ve82::Clear_YOrigin_Sensor_Trigger_Flag());
    EXPECT_EQ(Flag(), 0u);
}

TEST_F(Ve82Test, BandsAreAskedAgainUntilDoneAndUnexecutableRecordsEndTheJob)
{
    struct Case
    {
        const char* name;
        std::vector<SRecordShape> records;
        bool queueFull;
        int endsAt;
        std::vector<int> accepted;
        std::string messages;
    };
    SRecordShape moveZ = Move_Y(100);
    moveZ.motor = EMotorId::Z;
    const Case cases[] = {
        // The board's queue reads full for 6 s from the first band's command on: the base's 5 s wait
        // runs out, the state asks again, and each band's command reaches the board once.
        {"queue full for 6 s", {Band(0), Band(1)}, true, 59, {0, 1}, "11,11,10"},
        {"record of type 5", {Band(0), OfType(EBandInfoType(5))}, false, 51, {0}, "11"},
        {"move of Z", {Band(0), moveZ}, false, 51, {0}, "11"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        StartSignal_Wire(0, true);
        Axis_At(EEmuAxis::Y, 0);
        Flag_Set(1);
        CM_Helper::Recorder_Start();
        BandPool pool;
        CSendPrintCmd_Ve82 sender;
        if (c.queueFull)
            m_schedule.Install(sender, {{42, [] {
                                             const int64_t now = CTiberonClock::Now_ms();
                                             Emu().BandQueue_FullSpan_Set(0, now, now + 6000);
                                         }}});
        ASSERT_TRUE(Job_Start(sender, pool, c.records));
        ASSERT_TRUE(Ends(sender));
        EXPECT_EQ(sender.StateTrace_Get().back(), c.endsAt);
        const std::vector<SEmuBandCommand> all = quintaratest::BandCommands(0);
        EXPECT_EQ(all.size(), c.accepted.size()) << "each command reaches the board once";
        EXPECT_EQ(Accepted_Band_Indexes(), c.accepted);
        EXPECT_EQ(Messages(), c.messages);
    }
}

TEST_F(Ve82Test, SilentBoardDuringTheBackgroundYMoveEndsTheJobAndFreesTheSender)
{
    // The background move to the print origin is under way (Y slow) when the board falls silent: the
    // wait at 35 gives up, and deleting the sender does not wait for ever on the move procedure, which
    // gives the silent board up itself. Both watch the same silence: when the move procedure gives up
    // first, its end lets 35 go on and the band command (42) gives the board up instead.
    StartSignal_Wire(0, true);
    Axis_At(EEmuAxis::Y, 0);
    Flag_Set(1);
    Job_Set(EPrintType::Job_Scanning, 10.0f);
    Y_MoveTime_Set(10000000u);
    const std::string mark = Log_Mark();
    BandPool pool;
    {
        CSendPrintCmd_Ve82 sender;
        m_schedule.Install(sender, {{35, [&] {
                                         SEmuPacketFault fault;
                                         fault.Kind = EEmuPacketFaultKind::BoardSilent;
                                         fault.FromMs = CTiberonClock::Now_ms();
                                         Emu().Fault_Inject(fault);
                                     }}});
        ASSERT_TRUE(Job_Start(sender, pool, {Band(0)}));
        ASSERT_TRUE(Ends(sender));
        const int last = sender.StateTrace_Get().back();
        EXPECT_TRUE(last == 35 || last == 42) << last;
        EXPECT_TRUE(quintaratest::BandCommands(0).empty()) << "nothing reaches a silent board";
    }
    EXPECT_TRUE(Logged(mark, "board not answering"));
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    Y_MoveTime_Set(5);
    // A board that answers again for the stack's release.
    Channels_Restart(1);
}

TEST_F(Ve82Test, SilentBoardDuringTheJobOriginSearchEndsTheJob)
{
    StartSignal_Wire(0, true);
    Axis_At(EEmuAxis::Y, 2000);
    Flag_Set(1);
    Y_MoveTime_Set(10000000u);
    CM_Helper::Recorder_Start();
    const std::string mark = Log_Mark();
    int64_t silentFrom = 0;
    BandPool pool;
    {
        CSendPrintCmd_Ve82 sender;
        m_schedule.Install(sender, {{16, [&] {
                                         silentFrom = CTiberonClock::Now_ms();
                                         SEmuPacketFault fault;
                                         fault.Kind = EEmuPacketFaultKind::BoardSilent;
                                         fault.FromMs = silentFrom;
                                         Emu().Fault_Inject(fault);
                                     }}});
        ASSERT_TRUE(Job_Start(sender, pool, {Band(0)}));
        ASSERT_TRUE(Ends(sender));
        EXPECT_EQ(sender.StateTrace_Get().back(), 16);
        EXPECT_LE(CTiberonClock::Now_ms() - silentFrom, 20000);
    }
    EXPECT_TRUE(Logged(mark, "board not answering"));
    EXPECT_GE(proceduretest::Posted(EBrannochId::Print_Cancel), 1u);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    // A board that answers again for the stack's release.
    Channels_Restart(1);
}

} // namespace ve82test
