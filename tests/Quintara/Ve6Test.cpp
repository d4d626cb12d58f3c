// The style-6 sender against the emulated printer: Y to the job's own Y origin right after the job
// start, the spit closed in a state of its own, the print-start signal for jobs only, every band carried
// out by the base and asked again until done, and a failed initialisation that ends the job.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CSerialize_DPOption.h"
#include "CTiberonClock.h"
#include "Config2Board.h"
#include "EmuPacketWire.h"
#include "SendPrintCmd_Ve6.h"
#include "VeJobOriginSupport.h"

namespace ve6test
{
using draviktest::Count_Of;
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;
using proceduretest::Posted;
using quintaratest::BandPool;
using quintaratest::SRecordShape;
using vejobtest::Band;
using vejobtest::Join;
using vejobtest::Messages;
using vejobtest::Move_Y;
using vejobtest::OfType;
using vejobtest::SAt;
using namespace vejoborigintest;
// Both job-support headers have these; the batch's other files may have the other one in view.
using vejoborigintest::Relative_Moves;
using vejoborigintest::Slice;

// States of a record: print data, and every other record.
const std::string Rec_PrintData = "38,39,40,41,42,43,44,45,46";
const std::string Rec_Other = "38,39,40,41,44,45,46";
const std::string Completion = "38,47,48,49,50,51,52,53";

class Ve6Test : public VeJobOriginTest
{
protected:
    void SetUp() override
    {
        VeJobOriginTest::SetUp();
        if (HasFatalFailure())
            return;
        // One head board, whose spit count the job closes.
        ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}}, false));
    }

    // Spit-count writes to the head boards (the register every head board gets).
    static size_t SpitCount_Writes()
    {
        size_t writes = 0;
        for (const auto& a : draviktest::RegAccess_Of(3, 32))
            writes += a.Write ? 1 : 0;
        return writes;
    }
};

TEST_F(Ve6Test, NormalOrdersOfJobsAndPatterns)
{
    struct Case
    {
        const char* name;
        EPrintType type;
        float yOrigin_mm;
        int signalMode;
        bool signalPresent;
        std::vector<SRecordShape> records;
        std::string states;
        std::string messages;
        std::vector<int> signal;  // message 25 payloads
        std::vector<int64_t> yMoves;  // relative Y moves, signed pulses
    };
    const std::string yMoved = "12,13,20,21,22,23,24,25,26,28,29,30,31,32,33";
    const std::string yThere = "12,13,20,22,23,24,25,26,28,29,30,31,32,33";
    const Case cases[] = {
        {"job, Y moved, no start signal", EPrintType::Job_Scanning, 5.0f, 0, true,
         {Band(0, 0.5f), Move_Y(200), Band(1, 1.0f)}, yMoved + ",36,37," + Rec_PrintData + "," + Rec_Other + "," +
         Rec_PrintData + "," + Completion, "11,11,10", {}, {500, 200}},
        // Reported missing (25 with 0), then present (25 with 1) once the sensor rises.
        {"job, start signal awaited", EPrintType::Job_Scanning, 0.0f, 1, false, {Band(0)},
         yThere + ",34,35,36,37," + Rec_PrintData + "," + Completion, "25,25,11,10", {0, 1}, {}},
        {"job, start signal present", EPrintType::Job_Scanning, 0.0f, 1, true, {Band(0)},
         yThere + ",35,36,37," + Rec_PrintData + "," + Completion, "11,10", {}, {}},
        // A pattern neither moves Y to the origin nor waits for the signal that is not there.
        {"pattern", EPrintType::Pattern_Test, 5.0f, 1, false, {Band(0)},
         yThere + ",36,37," + Rec_PrintData + "," + Completion, "11,10", {}, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Job_Set(c.type, c.yOrigin_mm);
        StartSignal_Wire(c.signalMode, c.signalPresent);
        Axis_At(EEmuAxis::Y, 0);
        CM_Helper::Recorder_Start();
        Emu().PacketRecords_Clear();

        BandPool pool;
        CSendPrintCmd_Ve6 sender;
        // Spit-count writes on entering 30, 31 and 32 (moves set the count too).
        size_t spitAt[3] = {};
        m_schedule.Install(sender, {{30, [&] { spitAt[0] = SpitCount_Writes(); }},
                                    {31, [&] { spitAt[1] = SpitCount_Writes(); }},
                                    {32, [&] { spitAt[2] = SpitCount_Writes(); }},
                                    {34, [] { StartSignal_Wire(1, true); }}});
        ASSERT_TRUE(Job_Start_Sized(sender, pool, c.records));
        ASSERT_TRUE(Ends(sender));

        EXPECT_EQ(Join(sender.StateTrace_Get()), c.states);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(Bytes_Of(EBrannochId::PrintStart_Signal), c.signal);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        // Every record back in the pool, one band command per printed band, numbered from 0.
        EXPECT_EQ(pool.Free(), static_cast<int>(c.records.size()));
        std::vector<int> expected;
        for (const SRecordShape& r : c.records)
            if (r.type == EBandInfoType::PrintData)
                expected.push_back(static_cast<int>(expected.size()));
        EXPECT_EQ(Accepted_Band_Indexes(), expected);
        // The spit is closed by its own state, and the job parameters do not close it again.
        EXPECT_EQ(spitAt[1] - spitAt[0], 1u);
        EXPECT_EQ(spitAt[2], spitAt[1]);
        // Y to the job's origin first, then the moves of the records.
        EXPECT_EQ(Signed_Pulses(Relative_Moves(EEmuAxis::Y)), c.yMoves);
    }
}

TEST_F(Ve6Test, YToTheJobOriginAfterTheDirectionTurn)
{
    // Y stands at 1000 pulses; 100 pulses per mm.
    struct Case
    {
        const char* name;
        EPrintType type;
        float yOrigin_mm;
        EDirectionGeneral yDir;
        bool originSensor;
        bool homing;
        std::string states;           // from 20 on
        std::vector<int64_t> yMoves;  // signed pulses
    };
    const auto job = EPrintType::Job_Scanning;
    const auto pos = EDirectionGeneral::Positive;
    const auto neg = EDirectionGeneral::Negative;
    const Case cases[] = {
        // -10 turned round is 10: not moved.
        {"10 pulses after the turn", job, 9.90f, neg, true, true, "20,22,23", {}},
        {"11 pulses", job, 10.11f, pos, true, true, "20,21,22,23", {11}},
        // 11 turned round for a reversed group: the move goes the negative way.
        {"negative after the turn", job, 10.11f, neg, true, true, "20,21,22,23", {-11}},
        {"target below Y", job, 5.0f, pos, true, true, "20,21,22,23", {-500}},
        {"calibration pattern", EPrintType::Pattern_CheckNozzle, 5.0f, pos, true, true, "20,22,23", {}},
        {"origin sensor off", job, 5.0f, pos, false, true, "20,22,23", {}},
        {"Y homing off", job, 5.0f, pos, true, false, "20,22,23", {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Job_Set(c.type, c.yOrigin_mm, c.yDir);
        YFlags_Set(c.originSensor, c.homing);
        Axis_At(EEmuAxis::Y, 1000);
        CM_Helper::Recorder_Start();
        BandPool pool;
        CSendPrintCmd_Ve6 sender;
        ASSERT_TRUE(Job_Start_Sized(sender, pool, {Band(0)}));
        ASSERT_TRUE(Ends(sender));
        const std::vector<int> trace = sender.StateTrace_Get();
        EXPECT_EQ(Join(Slice(trace, 20, 23)), c.states);
        EXPECT_EQ(trace.back(), 53);
        EXPECT_EQ(Signed_Pulses(Relative_Moves(EEmuAxis::Y)), c.yMoves);
        EXPECT_EQ(Messages(), "11,10");
    }
}

TEST_F(Ve6Test, FailuresOfItsOwnStepsEndTheJob)
{
    struct Case
    {
        const char* name;
        std::function<void()> arrange;
        std::function<void()> undo;
        int lastState;
    };
    int configWrites = 0;
    const Case cases[] = {
        // Not asked again, unlike the default sender.
        {"initialisation",
         [&] {
             Config2Board::Fail_Set(true);
             configWrites = Config2Board::ExecuteCount_Get();
         },
         [&] {
             Config2Board::Fail_Set(false);
             EXPECT_EQ(Config2Board::ExecuteCount_Get() - configWrites, 1);
         },
         12},
        {"no Y move profile",
         [] {
             Job_Set(EPrintType::Job_Scanning, 5.0f);
             std::map<EMotorParamType, SMotorParam> profiles = GC_Helper::MotorParam().MotorParam_list();
             profiles.erase(EMotorParamType::Y_Move);
             ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(profiles, false));
         },
         [] { EXPECT_TRUE(Relative_Moves(EEmuAxis::Y).empty()); }, 20},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Axis_At(EEmuAxis::Y, 0);
        c.arrange();
        CM_Helper::Recorder_Start();
        const std::string mark = Log_Mark();
        BandPool pool;
        CSendPrintCmd_Ve6 sender;
        ASSERT_TRUE(Job_Start_Sized(sender, pool, {Band(0)}));
        ASSERT_TRUE(Ends(sender));
        c.undo();
        EXPECT_EQ(sender.StateTrace_Get().back(), c.lastState);
        const std::string log = Log_After(mark);
        EXPECT_NE(log.find("m_processState = " + std::to_string(c.lastState)), std::string::npos);
        EXPECT_NE(log.find("failure"), std::string::npos);
        EXPECT_EQ(Messages(), "");
        EXPECT_TRUE(BandCommands().empty());
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}

TEST_F(Ve6Test, BandAskedAgainWhileTheQueueIsFullIsSentOnce)
{
    // The board's queue reads full for 12 s from the first band's state 45 (well past the base's 5 s
    // wait, which a loaded machine ends late): the wait for the band's commands runs out and 45 asks
    // again for the same record, which must neither put its command on the board twice nor report the
    // band twice; nor after a pause taken between two calls.
    struct Case
    {
        const char* name;
        bool pause;
        std::string states;  // from 44 on
    };
    const Case cases[] = {
        {"asked again", false, "44,45,46," + Rec_PrintData + "," + Completion},
        {"paused between two calls", true, "44,45,1,2,3,4,5,6,45,46," + Rec_PrintData + "," + Completion},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        BandPool pool;
        CSendPrintCmd_Ve6 sender;
        // Long enough for the pause to come after the first call and be taken before the queue has room.
        const int64_t full_ms = c.pause ? 40000 : 12000;
        std::atomic<int64_t> fullFrom{0};
        std::vector<SAt> schedule = {{45, [full_ms, &fullFrom] {
                                          const int64_t now = CTiberonClock::Now_ms();
                                          Emu().BandQueue_FullSpan_Set(0, now, now + full_ms);
                                          fullFrom = now;
                                      }}};
        if (c.pause)
            schedule.push_back({3, [&sender] { EXPECT_TRUE(sender.I_Print_Resume()); }});
        m_schedule.Install(sender, schedule);
        CM_Helper::Recorder_Start();
        Emu().PacketRecords_Clear();
        const std::string mark = Log_Mark();
        ASSERT_TRUE(Job_Start_Sized(sender, pool, {Band(0, 40.0f), Band(1, 80.0f)}));
        if (c.pause)
        {
            // Once the first call's 5 s wait for the band's commands is over; the request is taken
            // when the call under way ends.
            ASSERT_TRUE(tarnoveltest::Eventually([&fullFrom] { return fullFrom.load() != 0; }));
            CTiberonClock::Sleep_ms(static_cast<uint32_t>(std::max<int64_t>(0, fullFrom + 5500 - CTiberonClock::Now_ms())));
            EXPECT_TRUE(sender.I_Print_Pause());
        }
        ASSERT_TRUE(Ends(sender));
        EXPECT_EQ(Join(Slice(sender.StateTrace_Get(), 44, 53)), c.states);
        // Asked again at least once.
        EXPECT_GE(Count_Of(Log_After(mark), ",BandCmd_Complete_Wait,"), 1);
        // A command sent while the report still showed room is refused and sent again; the board took
        // each band's command once.
        EXPECT_EQ(Accepted_Band_Indexes(), (std::vector<int>{0, 1}));
        EXPECT_EQ(Messages(), "11,11,10");
        EXPECT_EQ(pool.Free(), 2);
    }
}

TEST_F(Ve6Test, RecordTheBaseCanNeverCarryOutEndsTheJob)
{
    SRecordShape z = Move_Y(10);
    z.motor = EMotorId::Z;
    struct Case
    {
        const char* name;
        SRecordShape record;
        const char* logged;
    };
    const Case cases[] = {
        {"type 5", OfType(EBandInfoType::ExtraPass), "bandInfoType = 5"},
        {"move of Z", z, "record cannot be carried out"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CM_Helper::Recorder_Start();
        const std::string mark = Log_Mark();
        BandPool pool;
        {
            CSendPrintCmd_Ve6 sender;
            ASSERT_TRUE(Job_Start_Sized(sender, pool, {Band(0), c.record}));
            ASSERT_TRUE(Ends(sender));
            EXPECT_EQ(sender.StateTrace_Get().back(), 45);
        }
        const std::string log = Log_After(mark);
        EXPECT_NE(log.find(c.logged), std::string::npos);
        EXPECT_NE(log.find("m_processState = 45"), std::string::npos);
        EXPECT_EQ(Messages(), "11");
        EXPECT_EQ(pool.Free(), 1);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}

TEST_F(Ve6Test, AbortBeforeAndFromTheCompletion)
{
    struct Case
    {
        const char* name;
        int at;
        // The board's queue stays full: the band is asked for again until the abort is taken.
        bool queueFull;
        std::string trace;  // from `at` on
        std::string messages;
        size_t cancels;
    };
    const Case cases[] = {
        {"before the Y move", 20, false, "20,7,8,9,10,11,50,51,52,53", "71,10", 1},
        {"at the first completion state", 47, false, "47,7,8,9,47,48,49,50,51,52,53", "11,71,10", 0},
        // Last: the full queue lasts until the emulator is reset.
        {"band asked for again", 45, true, "45,7,8,9,10,11,50,51,52,53", "71,10", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Job_Set(EPrintType::Job_Scanning, 5.0f);
        Axis_At(EEmuAxis::Y, 0);
        CM_Helper::Recorder_Start();
        Emu().PacketRecords_Clear();
        BandPool pool;
        CSendPrintCmd_Ve6 sender;
        std::vector<SAt> schedule;
        if (c.queueFull)
            schedule.push_back({44, [] { Emu().BandQueue_FullSpan_Set(0, CTiberonClock::Now_ms(), INT64_MAX / 2); }});
        schedule.push_back({c.at, [&sender] { sender.I_Print_Abort(); }});
        m_schedule.Install(sender, schedule);
        ASSERT_TRUE(Job_Start_Sized(sender, pool, {Band(0)}));
        ASSERT_TRUE(Ends(sender));
        const std::vector<int> trace = sender.StateTrace_Get();
        EXPECT_EQ(Join(std::vector<int>(std::find(trace.begin(), trace.end(), c.at), trace.end())), c.trace);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(draviktest::Commands_Of(EmuPacketWire::Cmd_PrintCancel).size(), c.cancels);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        // Aborted before its state ran, the Y move to the origin never starts.
        if (c.at == 20)
        {
            EXPECT_TRUE(Relative_Moves(EEmuAxis::Y).empty());
        }
    }
}

TEST_F(Ve6Test, StateNumberOutsideItsTableEndsTheJob)
{
    // 14 to 19 are the default sender's and not this style's.
    for (const int outside : {14, 19})
    {
        SCOPED_TRACE(outside);
        Emu().PacketRecords_Clear();
        const std::string mark = Log_Mark();
        BandPool pool;
        CJumping<CSendPrintCmd_Ve6> sender;
        sender.Jump_Set(13, outside);
        ASSERT_TRUE(Job_Start_Sized(sender, pool, {Band(0)}));
        ASSERT_TRUE(Ends(sender));
        EXPECT_NE(Log_After(mark).find("m_processState = " + std::to_string(outside)), std::string::npos);
        EXPECT_TRUE(BandCommands().empty());
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}

TEST(Ve6CreateTest, StyleSixGetsThisSender)
{
    std::unique_ptr<ISendPrintCmd> sender(SendPrintCmd_Create(EPrinterStyle::Ve06));
    EXPECT_NE(dynamic_cast<CSendPrintCmd_Ve6*>(sender.get()), nullptr);
}

} // namespace ve6test
