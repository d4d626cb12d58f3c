// The style-9 sender against the emulated printer: tray and wiper first, then Y to the job's own Y
// origin, the check that Y stands at or beyond its safe position before Z goes to its print height,
// the print-start signal for jobs only, every band carried out by the base and asked again until done,
// and a last state that only stops the thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "CTiberonClock.h"
#include "Config2Board.h"
#include "EmuPacketWire.h"
#include "SendPrintCmd_Ve80.h"
#include "Serialize_DeviceDrive.h"
#include "VeJobOriginSupport.h"

namespace ve80test
{
using draviktest::Count_Of;
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;
using proceduretest::Texts_Of;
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
const std::string Rec_PrintData = "31,32,33,34,35,36,37,38,39";
const std::string Rec_Other = "31,32,33,34,37,38,39";
const std::string Completion = "31,40,41,42,43,44,45,46";

class Ve80Test : public VeJobOriginTest
{
protected:
    void SetUp() override
    {
        VeJobOriginTest::SetUp();
        if (HasFatalFailure())
            return;
        // Z goes to a print height of 3 mm when it is asked to.
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.zEnable = true;
        z.zAutoHeight = true;
        z.printOrigin_mm = 3.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
        SafePos_Set(0.0f);
    }

    static void SafePos_Set(float mm)
    {
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.safePos_mm = mm;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    }

    // The print-start output "Start" (bit 3) named in the settings.
    static void StartOutput_Define()
    {
        umbrisktest::UmbriskSupport::Outputs_Define({{"Start", 1u << 3}});
        SDD_CommonData common = GC_Helper::DeviceDrive().DD_CommonData();
        common.PrintStartSignal_OutputName = "Start";
        ASSERT_TRUE(GC_Helper::DeviceDrive().DD_CommonData_Set(common, false));
    }

    static std::vector<uint32_t> DriveWrites()
    {
        std::vector<uint32_t> values;
        for (const auto& w : Emu().DriveOutputWrites_Get())
            if (w.Register == umbrisktest::RegMain_DriveOutputWord)
                values.push_back(w.Value);
        return values;
    }

    static bool Z_Moved() { return !proceduretest::Moves_Of(EEmuAxis::Z).empty(); }
};

TEST_F(Ve80Test, NormalOrdersOfJobsAndPatterns)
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
        std::vector<uint32_t> drive;
        std::vector<int64_t> yMoves;  // relative Y moves, signed pulses
        bool zMoved;
    };
    const std::string yMoved = "12,13,14,15,17,18,19,20,21,22,23,24,25,26";
    const std::string yThere = "12,13,14,15,17,18,19,24,25,26";
    const auto job = EPrintType::Job_Scanning;
    const Case cases[] = {
        {"job, Y moved, no start signal", job, 50.0f, 0, true, {Band(0, 0.5f), Move_Y(200), Band(1, 1.0f)},
         yMoved + ",29,30," + Rec_PrintData + "," + Rec_Other + "," + Rec_PrintData + "," + Completion, "11,11,10", {},
         {}, {5000, 200}, true},
        // Y already there: neither the safety check nor Z.
        {"job, Y there, start signal awaited", job, 0.0f, 1, false, {Band(0)},
         yThere + ",27,28,29,30," + Rec_PrintData + "," + Completion, "25,25,11,10", {0, 1}, {1u << 3}, {}, false},
        {"job, start signal present", job, 0.0f, 1, true, {Band(0)},
         yThere + ",28,29,30," + Rec_PrintData + "," + Completion, "11,10", {}, {1u << 3}, {}, false},
        // A calibration pattern neither waits for the signal nor switches its output.
        {"calibration pattern, mode 1", EPrintType::Pattern_CheckNozzle, 50.0f, 1, false, {Band(0)},
         yMoved + ",29,30," + Rec_PrintData + "," + Completion, "11,10", {}, {}, {5000}, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Job_Set(c.type, c.yOrigin_mm);
        StartSignal_Wire(c.signalMode, c.signalPresent);
        StartOutput_Define();
        Axis_At(EEmuAxis::Y, 0);
        Axis_At(EEmuAxis::Z, 0);
        CM_Helper::Recorder_Start();
        Emu().PacketRecords_Clear();

        BandPool pool;
        CSendPrintCmd_Ve80 sender;
        m_schedule.Install(sender, {{27, [] { StartSignal_Wire(1, true); }}});
        ASSERT_TRUE(Job_Start_Sized(sender, pool, c.records));
        ASSERT_TRUE(Ends(sender));

        EXPECT_EQ(Join(sender.StateTrace_Get()), c.states);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(Bytes_Of(EBrannochId::PrintStart_Signal), c.signal);
        EXPECT_EQ(DriveWrites(), c.drive);
        EXPECT_EQ(Signed_Pulses(Relative_Moves(EEmuAxis::Y)), c.yMoves);
        EXPECT_EQ(Z_Moved(), c.zMoved);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        EXPECT_EQ(pool.Free(), static_cast<int>(c.records.size()));
        std::vector<int> expected;
        for (const SRecordShape& r : c.records)
            if (r.type == EBandInfoType::PrintData)
                expected.push_back(static_cast<int>(expected.size()));
        EXPECT_EQ(Accepted_Band_Indexes(), expected);
    }
}

TEST_F(Ve80Test, YToTheJobOriginAndTheSafePositionBeforeZ)
{
    struct Case
    {
        const char* name;
        int32_t yAt;
        float yOrigin_mm;
        float safe_mm;
        std::string states;           // from 19 up to 24
        std::vector<int64_t> yMoves;  // signed pulses
        bool zMoved;
        std::wstring detail;          // behind the text of the operator message; empty: none
    };
    const Case cases[] = {
        // Within 10 pulses nothing is checked, though Y stands short of the safe position.
        {"10 pulses", 1000, 10.10f, 20.0f, "19,24", {}, false, L""},
        {"11 pulses, exactly safe", 1000, 10.11f, 10.11f, "19,20,21,22,23,24", {11}, true, L""},
        {"target below Y, safe", 1000, 5.0f, 0.0f, "19,20,21,22,23,24", {-500}, true, L""},
        {"1 pulse short of safe", 1000, 10.11f, 10.12f, "19,20,21", {11}, false,
         L"(cur_pulse = 1011, safe_pulse = 1012)"},
        {"far short of safe", 0, 12.0f, 50.0f, "19,20,21", {1200}, false, L"(cur_pulse = 1200, safe_pulse = 5000)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Job_Set(EPrintType::Job_Scanning, c.yOrigin_mm);
        SafePos_Set(c.safe_mm);
        Axis_At(EEmuAxis::Z, 0);
        Axis_At(EEmuAxis::Y, c.yAt);
        CM_Helper::Recorder_Start();
        const std::string mark = Log_Mark();
        BandPool pool;
        CSendPrintCmd_Ve80 sender;
        ASSERT_TRUE(Job_Start_Sized(sender, pool, {Band(0)}));
        ASSERT_TRUE(Ends(sender));
        const std::vector<int> trace = sender.StateTrace_Get();
        EXPECT_EQ(Join(Slice(trace, 19, 24)), c.states);
        EXPECT_EQ(Signed_Pulses(Relative_Moves(EEmuAxis::Y)), c.yMoves);
        EXPECT_EQ(Z_Moved(), c.zMoved);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        if (c.detail.empty())
        {
            EXPECT_EQ(trace.back(), 46);
            EXPECT_EQ(Messages(), "11,10");
            continue;
        }
        // Short of it: the operator is told with both positions, and the job ends before Z moves.
        EXPECT_EQ(trace.back(), 21);
        EXPECT_EQ(Messages(), "6");
        EXPECT_EQ(Texts_Of(EBrannochId::Text_Message),
                  std::vector<std::wstring>{CC_LocalString().StringResource(CSendPrintCmd_Ve80::YNotSafe_StringId) +
                                            c.detail});
        const std::string log = Log_After(mark);
        EXPECT_NE(log.find("m_processState = 21"), std::string::npos);
        const std::string detail(c.detail.begin() + 1, c.detail.end() - 1);
        EXPECT_NE(log.find(detail), std::string::npos) << log;
        EXPECT_TRUE(BandCommands().empty());
    }
}

TEST_F(Ve80Test, FailuresOfItsOwnStepsEndTheJob)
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
         [] { EXPECT_TRUE(Relative_Moves(EEmuAxis::Y).empty()); }, 19},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Axis_At(EEmuAxis::Y, 0);
        Axis_At(EEmuAxis::Z, 0);
        c.arrange();
        CM_Helper::Recorder_Start();
        const std::string mark = Log_Mark();
        BandPool pool;
        CSendPrintCmd_Ve80 sender;
        ASSERT_TRUE(Job_Start_Sized(sender, pool, {Band(0)}));
        ASSERT_TRUE(Ends(sender));
        c.undo();
        EXPECT_EQ(sender.StateTrace_Get().back(), c.lastState);
        const std::string log = Log_After(mark);
        EXPECT_NE(log.find("m_processState = " + std::to_string(c.lastState)), std::string::npos);
        EXPECT_NE(log.find("failure"), std::string::npos);
        EXPECT_EQ(Messages(), "");
        EXPECT_FALSE(Z_Moved());
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}

TEST_F(Ve80Test, BandAskedAgainWhileTheQueueIsFullIsSentOnce)
{
    // The board's queue reads full for 12 s from the first band's state 38 (well past the base's 5 s
    // wait, which a loaded machine ends late): the wait for the band's commands runs out and 38 asks
    // again for the same record, which must neither put its command on the board twice nor report the
    // band twice.
    BandPool pool;
    CSendPrintCmd_Ve80 sender;
    m_schedule.Install(sender, {{38, [] {
                                     const int64_t now = CTiberonClock::Now_ms();
                                     Emu().BandQueue_FullSpan_Set(0, now, now + 12000);
                                 }}});
    CM_Helper::Recorder_Start();
    Emu().PacketRecords_Clear();
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start_Sized(sender, pool, {Band(0, 40.0f), Band(1, 80.0f)}));
    ASSERT_TRUE(Ends(sender));
    EXPECT_EQ(Join(Slice(sender.StateTrace_Get(), 37, 46)), "37,38,39," + Rec_PrintData + "," + Completion);
    EXPECT_GE(Count_Of(Log_After(mark), ",BandCmd_Complete_Wait,"), 1);
    // A command sent while the report still showed room is refused and sent again; the board took each
    // band's command once.
    EXPECT_EQ(Accepted_Band_Indexes(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Messages(), "11,11,10");
    EXPECT_EQ(pool.Free(), 2);
}

TEST_F(Ve80Test, RecordTheBaseCanNeverCarryOutEndsTheJob)
{
    // Asked again every 100 ms it would never be done: the job ends at 38 instead.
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
        {"type 7", OfType(EBandInfoType::ColorGroup_PrintData_End), "bandInfoType = 7"},
        {"move of Z", z, "record cannot be carried out"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CM_Helper::Recorder_Start();
        const std::string mark = Log_Mark();
        BandPool pool;
        {
            CSendPrintCmd_Ve80 sender;
            ASSERT_TRUE(Job_Start_Sized(sender, pool, {Band(0), c.record}));
            ASSERT_TRUE(Ends(sender));
            EXPECT_EQ(sender.StateTrace_Get().back(), 38);
        }
        const std::string log = Log_After(mark);
        EXPECT_EQ(Count_Of(log, c.logged), 1) << log;
        EXPECT_NE(log.find("m_processState = 38"), std::string::npos);
        EXPECT_EQ(Messages(), "11");
        EXPECT_EQ(pool.Free(), 1);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}

TEST_F(Ve80Test, AbortBeforeAndFromTheCompletion)
{
    struct Case
    {
        const char* name;
        int at;
        // The Y move lasts long enough to be aborted while it runs.
        bool ySlow;
        // The board's queue stays full: the band is asked for again until the abort is taken.
        bool queueFull;
        std::string trace;  // from `at` on
        std::string messages;
        size_t cancels;
    };
    const Case cases[] = {
        // Taken once the Y move has ended (saved 21): cancelled, and Z never moves.
        {"during the Y move", 20, true, false, "20,21,7,8,9,10,11,43,44,45,46", "71,10", 1},
        {"at the first completion state", 40, false, false, "40,7,8,9,40,41,42,43,44,45,46", "11,71,10", 0},
        // Last: the full queue lasts until the emulator is reset.
        {"band asked for again", 38, false, true, "38,7,8,9,10,11,43,44,45,46", "71,10", 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Job_Set(EPrintType::Job_Scanning, 50.0f);
        Axis_At(EEmuAxis::Y, 0);
        Axis_At(EEmuAxis::Z, 0);
        SEmuAxisFixture y = CEmuMotion::Instance().Fixture_Get(EEmuAxis::Y);
        y.MoveTime_ms = c.ySlow ? 3000 : 5;
        CEmuMotion::Instance().Fixture_Set(EEmuAxis::Y, y);
        CM_Helper::Recorder_Start();
        Emu().PacketRecords_Clear();
        BandPool pool;
        CSendPrintCmd_Ve80 sender;
        std::vector<SAt> schedule;
        if (c.queueFull)
            schedule.push_back({37, [] { Emu().BandQueue_FullSpan_Set(0, CTiberonClock::Now_ms(), INT64_MAX / 2); }});
        schedule.push_back({c.at, [&sender] { sender.I_Print_Abort(); }});
        m_schedule.Install(sender, schedule);
        ASSERT_TRUE(Job_Start_Sized(sender, pool, {Band(0)}));
        ASSERT_TRUE(Ends(sender));
        const std::vector<int> trace = sender.StateTrace_Get();
        EXPECT_EQ(Join(std::vector<int>(std::find(trace.begin(), trace.end(), c.at), trace.end())), c.trace);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(draviktest::Commands_Of(EmuPacketWire::Cmd_PrintCancel).size(), c.cancels);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        if (c.ySlow)
        {
            // The Y move ran to its end before the request was taken; Z stayed where it was.
            const std::vector<SEmuMoveRecord> moves = Relative_Moves(EEmuAxis::Y);
            ASSERT_EQ(moves.size(), 1u);
            EXPECT_TRUE(moves[0].Ended);
            EXPECT_EQ(moves[0].To, 5000);
            EXPECT_FALSE(Z_Moved());
        }
    }
}

TEST_F(Ve80Test, StateNumberOutsideItsTableEndsTheJob)
{
    for (const int outside : {0, 47})
    {
        SCOPED_TRACE(outside);
        Emu().PacketRecords_Clear();
        const std::string mark = Log_Mark();
        BandPool pool;
        CJumping<CSendPrintCmd_Ve80> sender;
        sender.Jump_Set(13, outside);
        ASSERT_TRUE(Job_Start_Sized(sender, pool, {Band(0)}));
        ASSERT_TRUE(Ends(sender));
        EXPECT_NE(Log_After(mark).find("m_processState = " + std::to_string(outside)), std::string::npos);
        EXPECT_TRUE(BandCommands().empty());
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}

TEST_F(Ve80Test, JobThreadsLiveUntilTheSenderIsDeleted)
{
    // The last state only stops the sender: the band-command thread (and the splitter's) stay until
    // the sender object goes.
    BandPool pool;
    auto sender = std::make_unique<CSendPrintCmd_Ve80>();
    ASSERT_TRUE(Job_Start_Sized(*sender, pool, {Band(0)}));
    ASSERT_TRUE(Ends(*sender));
    EXPECT_EQ(sender->StateTrace_Get().back(), 46);
    EXPECT_EQ(Messages(), "11,10");
    EXPECT_GT(CustomThreadBase::RunningCount(), m_threadsBefore);
    sender.reset();
    EXPECT_TRUE(tarnoveltest::Eventually([this] { return CustomThreadBase::RunningCount() == m_threadsBefore; }));
}

TEST(Ve80CreateTest, StyleNineGetsThisSender)
{
    std::unique_ptr<ISendPrintCmd> sender(SendPrintCmd_Create(EPrinterStyle::Ve80));
    EXPECT_NE(dynamic_cast<CSendPrintCmd_Ve80*>(sender.get()), nullptr);
}

} // namespace ve80test
