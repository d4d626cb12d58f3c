// The Ve family's preparation, band-loop and completion steps, run by the default sender (and by test
// senders whose rows route through the steps the default sender skips) against the emulated printer:
// which states a job enters, what reached the board and the bus, and what went back to the pool.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <map>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "AutoReportValue_Help.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "CPrintParamGlobal.h"
#include "CTiberonClock.h"
#include "Config2Board.h"
#include "EmuPacketWire.h"
#include "GC_Helper.h"
#include "QuintaraFixture.h"
#include "VeJobSupport.h"
#include "SendPrintCmd_Ve1.h"
#include "Serialize_DeviceDrive.h"

namespace vestepstest
{
using draviktest::Count_Of;
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;
using proceduretest::Posted;
using quintaratest::BandCommands;
using quintaratest::BandPool;
using quintaratest::SRecordShape;
using tarnoveltest::Eventually;
using vejobtest::Join;
namespace W = EmuPacketWire;

using Row = CSendPrintCmd_VeMachine::SStateRow;
using Step = CSendPrintCmd_VeMachine::Step;
constexpr int N = CSendPrintCmd_VeMachine::None;

// Bit of the main board's sensor word the print-start sensor is wired to.
constexpr int Bit_StartSignal = 5;

// A row of the default sender.
Row Ve1_Row(int state)
{
    for (const Row& r : CSendPrintCmd_Ve1::Table())
        if (r.state == state)
            return r;
    ADD_FAILURE() << "no row " << state;
    return Row{};
}

// The rows of a routed sender, built before the machine that keeps a view of them.
struct SRowsHolder
{
    std::vector<Row> rows;
};

// A sender with the default sender's rows, some of them replaced: used for the steps the default sender
// does not enter (Y homing and the Y print origin) and for a band step carried out by the base.
class CRoutedSender : private SRowsHolder, public CSendPrintCmd_VeMachine
{
public:
    explicit CRoutedSender(std::vector<Row> replaced)
        : SRowsHolder{Ve1_With(replaced)}, CSendPrintCmd_VeMachine(SRowsHolder::rows, CSendPrintCmd_Ve1::AbortThreshold)
    {
    }
    ~CRoutedSender() override { StopAndWaitExit(CTiberonClock::Infinite); }

    // A band step as some senders have it: the base carries the record out in one call, and a false
    // result is asked again after 100 ms with the same record.
    bool BandCmd_ByBase()
    {
        ++byBaseCalls;
        if (Do_BandCmd_Process())
            State_Next(0);
        else
            WaitStop(100);
        return true;
    }

    // A Y print-origin step with its move given as data: target in pulses and dead band.
    bool Y_ToTarget()
    {
        SPrintOriginMove_Y move;
        move.target_pulse = yTarget_pulse;
        move.deadBand_pulse = yDeadBand_pulse;
        switch (PrintOrigin_Y_Move(move))
        {
        case EOriginMove::Started:
            State_Next(0);
            return true;
        case EOriginMove::NotNeeded:
            State_Next(1);
            return true;
        case EOriginMove::Failed:
            break;
        }
        return false;
    }

    std::atomic<int> byBaseCalls{0};
    int64_t yTarget_pulse = 0;
    int32_t yDeadBand_pulse = 0;

private:
    // The default sender's rows with the given ones in place of the rows of the same state.
    static std::vector<Row> Ve1_With(const std::vector<Row>& replaced)
    {
        const std::span<const Row> base = CSendPrintCmd_Ve1::Table();
        std::vector<Row> rows(base.begin(), base.end());
        for (const Row& r : replaced)
        {
            auto at = std::find_if(rows.begin(), rows.end(), [&](const Row& x) { return x.state == r.state; });
            if (at != rows.end())
                *at = r;
            else
                rows.push_back(r);
        }
        return rows;
    }
};

std::vector<int> Slice(const std::vector<int>& trace, int from, int to)
{
    std::vector<int> out;
    bool in = false;
    for (int s : trace)
    {
        in = in || s == from;
        if (in)
            out.push_back(s);
        if (in && s == to)
            break;
    }
    return out;
}

// The one-byte payloads of the recorded messages of one id, in order.
std::vector<int> Bytes_Of(EBrannochId id)
{
    std::vector<int> out;
    for (const auto& m : CM_Helper::Recorded_Get())
        if (m.id == id)
            out.push_back(m.payload.empty() ? -1 : m.payload[0]);
    return out;
}

class VeStepsTest : public vejobtest::VeJobTest
{
protected:
    // The sender's end within the bound; one that does not end is aborted and stopped and fails.
    static bool Ends(CSendPrintCmd_VeMachine& sender, uint32_t bound_ms = 600000)
    {
        if (sender.I_Wait_Exit(bound_ms))
            return true;
        sender.I_Print_Abort();
        if (!sender.I_Wait_Exit(bound_ms))
            sender.StopAndWaitExit(bound_ms);
        return false;
    }

    // The print-start sensor of the step motor Y, high when the signal is there, and the mode word.
    static void StartSignal_Wire(int mode, bool present)
    {
        SStepMotorInfo info;
        info.MotorId = static_cast<int32_t>(EMotorId::Y);
        info.PrintStartSignalMode = 1;
        info.Key = SSensorParam_Key(EBoardType(1), 0, Bit_StartSignal);
        ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set({info}, false));
        SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
        common.PrintStartSignal_Mode = mode;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, false));
        draviktest::Report_Set(EEmuReportWord::MainBoardSensor, present ? 1u << Bit_StartSignal : 0u);
    }

    // No tray, Z not to a print height, no print-start signal, no outputs named: as the settings start.
    static void Signal_Reset()
    {
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(SAxisCommon_Tray{}, false));
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(SAxisCommon_Z{}, false));
        ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set({}, false));
        SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
        common.PrintStartSignal_Mode = 0;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, false));
        ASSERT_TRUE(GC_Helper::DeviceDrive().Output_list_Set({}, false));
        StartOutput_Name("");
        draviktest::Report_Set(EEmuReportWord::MainBoardSensor, 0);
    }

    static void StartOutput_Name(const std::string& name)
    {
        SDD_CommonData common = GC_Helper::DeviceDrive().DD_CommonData();
        common.PrintStartSignal_OutputName = name;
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
};

// ---- job preparation ----

TEST_F(VeStepsTest, EmptyPoolCompletedGoesOnToTheCompletion)
{
    BandPool pool;
    CSendPrintCmd_Ve1 sender;
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start(sender, pool, {}));
    ASSERT_TRUE(Ends(sender));
    const std::vector<int> trace = sender.StateTrace_Get();
    EXPECT_EQ(Join(Slice(trace, 30, 53)), "30,31,32,47,48,49,50,51,52,53");
    EXPECT_EQ(Posted(EBrannochId::Band_Complete), 0u);
    EXPECT_EQ(Posted(EBrannochId::Job_Complete), 1u);
    EXPECT_EQ(Count_Of(Log_After(mark, "Info"), "Band complete"), 1);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(VeStepsTest, PreparationRowsOfTheTrayAndThePrintStartSignal)
{
    struct Case
    {
        const char* name;
        std::function<void()> setup;
        const char* states;        // from 17 to 31
        std::vector<int> signal;   // message 25 payloads
        std::vector<uint32_t> drive;
        std::vector<EEmuAxis> moved;  // of tray and Z
        std::function<void(CSendPrintCmd_Ve1&)> install;
    };
    const auto start_present = [] {
        StartSignal_Wire(1, true);
        umbrisktest::UmbriskSupport::Outputs_Define({{"Start", 1u << 3}});
    };
    const Case cases[] = {
        {"tray disabled, no signal mode", [] {}, "17,19,20,25,26,27,30,31", {}, {}, {}, nullptr},
        {"Z to the print height",
         [] {
             SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
             z.zEnable = true;
             z.zAutoHeight = true;
             z.printOrigin_mm = 3.0f;
             ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
         },
         "17,19,20,25,26,27,30,31", {}, {}, {EEmuAxis::Z}, nullptr},
        {"tray homed",
         [] {
             SAxisCommon_Tray tray;
             tray.motor_exist = true;
             ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
         },
         "17,18,19,20,25,26,27,30,31", {}, {}, {EEmuAxis::Tray}, nullptr},
        {"signal mode 2 is not waited for", [] { StartSignal_Wire(2, false); }, "17,19,20,25,26,27,30,31", {}, {},
         {}, nullptr},
        // The output switched alone: its bit is the whole word.
        {"signal already there, output named",
         [&] {
             start_present();
             StartOutput_Name("Start");
         },
         "17,19,20,25,26,27,29,30,31", {}, {1u << 3}, {}, nullptr},
        {"signal already there, no output under the name",
         [&] {
             start_present();
             StartOutput_Name("Elsewhere");
         },
         "17,19,20,25,26,27,29,30,31", {}, {}, {}, nullptr},
        // The sensor comes up once the sender waits for it.
        {"signal awaited", [] { StartSignal_Wire(1, false); }, "17,19,20,25,26,27,28,29,30,31", {0, 1}, {}, {},
         [this](CSendPrintCmd_Ve1& sender) {
             m_schedule.Install(sender, {{28, [] {
                                              Emu().Report_Word_Set(EEmuReportWord::MainBoardSensor,
                                                                    1u << Bit_StartSignal);
                                          }}});
         }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Signal_Reset();
        c.setup();
        if (HasFatalFailure())
            return;
        CM_Helper::Recorder_Start();
        Emu().PacketRecords_Clear();
        CEmuMotion::Instance().Moves_Clear();

        BandPool pool;
        CSendPrintCmd_Ve1 sender;
        if (c.install)
            c.install(sender);
        ASSERT_TRUE(Job_Start(sender, pool, {}));
        ASSERT_TRUE(Ends(sender));
        const std::vector<int> trace = sender.StateTrace_Get();
        EXPECT_EQ(Join(Slice(trace, 17, 31)), c.states);
        EXPECT_EQ(trace.back(), 53);
        EXPECT_EQ(Bytes_Of(EBrannochId::PrintStart_Signal), c.signal);
        EXPECT_EQ(DriveWrites(), c.drive);
        for (EEmuAxis axis : {EEmuAxis::Tray, EEmuAxis::Z})
        {
            const bool expected = std::find(c.moved.begin(), c.moved.end(), axis) != c.moved.end();
            EXPECT_EQ(!proceduretest::Moves_Of(axis).empty(), expected) << "axis " << int(axis);
        }
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}

TEST_F(VeStepsTest, YPrintOriginRows)
{
    // The default sender's rows with the wiper wait leading into the Y homing and Y print-origin steps.
    Row routed = Ve1_Row(20);
    routed.next = {21, N, N, N};
    struct Case
    {
        const char* name;
        bool homing;
        float origin_mm;
        float offset_mm;
        bool profile;
        const char* states;  // from 20 on
        int direction;       // of the Y print-origin move, 0: none
    };
    const Case cases[] = {
        {"Y homing off: nothing moves", false, 10.0f, 0.0f, true, "20,21,25", 0},
        {"already at the print origin", true, 0.0f, 0.0f, true, "20,21,22,23,25", 0},
        {"origin and offset above", true, 10.0f, 2.5f, true, "20,21,22,23,24,25", +1},
        {"target below the position", true, 5.0f, -10.0f, true, "20,21,22,23,24,25", -1},
        {"no Y move profile", true, 10.0f, 0.0f, false, "20,21,22,23", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.homing_enable = c.homing;
        y.Origin_mm = c.origin_mm;
        y.originOffset_mm = c.offset_mm;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
        if (!c.profile)
        {
            std::map<EMotorParamType, SMotorParam> profiles = GC_Helper::MotorParam().MotorParam_list();
            profiles.erase(EMotorParamType::Y_Move);
            ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_list_Set(profiles, false));
        }
        CM_Helper::Recorder_Start();
        Axis_At(EEmuAxis::Y, 0);
        const std::string mark = Log_Mark();

        BandPool pool;
        CRoutedSender sender({routed});
        ASSERT_TRUE(Job_Start(sender, pool, {}));
        ASSERT_TRUE(Ends(sender));
        const std::vector<int> trace = sender.StateTrace_Get();
        const std::vector<int> from20 = Slice(trace, 20, 25);
        EXPECT_EQ(Join(from20), c.states);

        // Homing reaches Y's origin first; the print-origin move is the one relative Y move after it.
        std::vector<SEmuMoveRecord> relative;
        for (const SEmuMoveRecord& m : proceduretest::Moves_Of(EEmuAxis::Y))
            if (m.Kind == EEmuMoveKind::Relative)
                relative.push_back(m);
        if (c.direction == 0)
        {
            EXPECT_TRUE(relative.empty());
        }
        else
        {
            ASSERT_EQ(relative.size(), 1u);
            EXPECT_EQ(relative[0].Direction, c.direction);
            EXPECT_EQ(relative[0].Pulses, std::llabs(GC_Helper::mm_2_pulse_Y(c.origin_mm + c.offset_mm)));
        }
        if (c.profile)
        {
            EXPECT_EQ(trace.back(), 53);
        }
        else
        {
            EXPECT_EQ(trace.back(), 23);
            EXPECT_NE(Log_After(mark).find("m_processState = 23"), std::string::npos);
            EXPECT_EQ(Posted(EBrannochId::Job_Complete), 0u);
        }
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}

TEST_F(VeStepsTest, RefusedJobStartIsAskedAgainEvery100msWhileTheBoardAnswers)
{
    // Job-start commands are refused (no reply) for a while from the first; 12 s is beyond the board's
    // silence limit, yet the board answers its other reads and the sender keeps asking.
    for (const int64_t refused_ms : {int64_t(1000), int64_t(12000)})
    {
        SCOPED_TRACE(refused_ms);
        CM_Helper::Recorder_Start();
        std::mutex mutex;
        std::vector<int64_t> arrivals;
        Emu().PacketCommand_Hook_Set([&](int channel, uint32_t code, const std::vector<uint8_t>&) {
            if (code == W::Cmd_PrintJobStart)
            {
                std::lock_guard<std::mutex> lock(mutex);
                const int64_t now = CTiberonClock::Now_ms();
                arrivals.push_back(now);
                if (now - arrivals.front() < refused_ms)
                    Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, channel,
                                                       static_cast<int>(code), 1});
            }
            return std::vector<SEmuSidePacket>{};
        });
        const std::string mark = Log_Mark();

        BandPool pool;
        CSendPrintCmd_Ve1 sender;
        ASSERT_TRUE(Job_Start(sender, pool, {}));
        ASSERT_TRUE(Ends(sender));
        Emu().PacketCommand_Hook_Set(nullptr);
        const std::vector<int> trace = sender.StateTrace_Get();
        EXPECT_EQ(Join(Slice(trace, 12, 14)), "12,13,14");
        EXPECT_EQ(trace.back(), 53);
        {
            std::lock_guard<std::mutex> lock(mutex);
            ASSERT_GE(arrivals.size(), 2u);
            EXPECT_GE(arrivals.back() - arrivals.front(), refused_ms);
        }
        const std::string log = Log_After(mark);
        EXPECT_NE(log.find(",Print_Job_Start,"), std::string::npos);
        EXPECT_EQ(log.find("board not answering"), std::string::npos);
        EXPECT_EQ(Posted(EBrannochId::Print_Cancel), 0u);
        EXPECT_EQ(Posted(EBrannochId::Job_Complete), 1u);
    }
}

TEST_F(VeStepsTest, BoardSilentAtTheJobStartEndsTheJob)
{
    // Judged on a slower clock: a loaded machine's late loops count in clock time by the speed-up (at 10x
    // half a second of real lateness already adds 5 s to the give-up).
    struct SFactorBack
    {
        double factor = CTiberonClock::SpeedFactor_Get();
        ~SFactorBack() { CTiberonClock::SpeedFactor_Set(factor); }
    } factorBack;
    CTiberonClock::SpeedFactor_Set(4.0);
    BandPool pool;
    CSendPrintCmd_Ve1 sender;
    int64_t silentFrom = 0;
    m_schedule.Install(sender, {{13, [&] {
                                     silentFrom = CTiberonClock::Now_ms();
                                     SEmuPacketFault fault;
                                     fault.Kind = EEmuPacketFaultKind::BoardSilent;
                                     fault.FromMs = silentFrom;
                                     Emu().Fault_Inject(fault);
                                 }}});
    // The clock time the sender gives up: when it posts the cancel message.
    static std::atomic<int64_t> gaveUp;
    gaveUp = 0;
    const auto onCancel = +[](void*, EBrannochId id, const unsigned char*, unsigned int) {
        if (id == EBrannochId::Print_Cancel && gaveUp == 0)
            gaveUp = CTiberonClock::Now_ms();
        return true;
    };
    CM_Helper::Callback_Add(&gaveUp, onCancel);
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start(sender, pool, {}));
    const bool ended = Ends(sender);
    CM_Helper::Callback_Remove(&gaveUp, onCancel);
    ASSERT_TRUE(ended);
    EXPECT_EQ(sender.StateTrace_Get().back(), 13);
    EXPECT_GT(gaveUp.load(), silentFrom);
    // Bounded, not for ever: the design's worst case is about 15 s (the limit, a probe interval and two
    // reply time-outs); the slack covers a loaded machine's late loops.
    EXPECT_LE(gaveUp.load() - silentFrom, 20000);
    EXPECT_NE(Log_After(mark).find("board not answering"), std::string::npos);
    EXPECT_EQ(Posted(EBrannochId::Print_Cancel), 1u);
    EXPECT_EQ(Posted(EBrannochId::Job_Complete), 0u);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

// ---- band loop and completion ----

TEST_F(VeStepsTest, RecordsOfEveryKindOnTwoChannels)
{
    Channels_Restart(2);
    ASSERT_TRUE(GC_Helper::DPOption().DataWidth_Channel_list_Set({4, 4}, false));
    SDPOption_Common option = GC_Helper::DPOption().Common();
    option.Words[SDPOption_Common::Word_DataWidth] = 8;
    ASSERT_TRUE(GC_Helper::DPOption().Common_Set(option, false));
    // Each fire's bytes are cut into the two channels' 4 bytes.
    SRecordShape band0 = vejobtest::Band(0, 25.0f);
    SRecordShape band1 = vejobtest::Band(1, 50.0f);
    band0.bytesPerFire = band1.bytesPerFire = 8;
    const std::vector<SRecordShape> records = {band0, vejobtest::Move_Y(120), band1,
                                              vejobtest::OfType(EBandInfoType::GotoOrigin_X),
                                              vejobtest::OfType(EBandInfoType::ProcessBeforeEndMove)};
    BandPool pool;
    CSendPrintCmd_Ve1 sender;
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start(sender, pool, records));
    ASSERT_TRUE(Ends(sender));

    const std::vector<int> trace = sender.StateTrace_Get();
    EXPECT_EQ(Join(Slice(trace, 31, 53)),
              "31,32,33,34,35,36,37,38,39,40,41,42,46,"  // band 0
              "32,33,34,35,38,39,43,46,"                 // Y move
              "32,33,34,35,36,37,38,39,40,41,42,46,"     // band 1
              "32,33,34,35,38,39,44,46,"                 // carriage to its origin
              "32,33,34,35,38,39,45,46,"                 // wait before the end move
              "32,47,48,49,50,51,52,53");
    // One command per channel, the last channel first, both with the band's index.
    std::vector<SEmuBandCommand> received = BandCommands();
    std::sort(received.begin(), received.end(),
              [](const SEmuBandCommand& a, const SEmuBandCommand& b) { return a.ReceivedAt < b.ReceivedAt; });
    std::vector<std::string> commands;
    for (const SEmuBandCommand& b : received)
        if (b.Accepted)
            commands.push_back(std::to_string(b.Channel) + ":" + std::to_string(b.Index));
    EXPECT_EQ(commands, (std::vector<std::string>{"1:0", "0:0", "1:1", "0:1"}));
    EXPECT_EQ(vejobtest::Messages(), "11,11,10");
    EXPECT_FLOAT_EQ(Tessaline::PrintParam().PrintPercent_Get(), 50.0f);
    // Every record went back to the pool's empty list.
    EXPECT_EQ(pool.Free(), 5);
    EXPECT_EQ(pool.Waiting(), 0);
    EXPECT_EQ(Count_Of(Log_After(mark, "Info"), "Band complete"), 1);
}

TEST_F(VeStepsTest, RecordOutsideTheFourKindsEndsTheJobAtTheBandStep)
{
    struct Case
    {
        const char* name;
        SRecordShape record;
        int lastState;
        const char* logged;
    };
    SRecordShape z = vejobtest::Move_Y(10);
    z.motor = EMotorId::Z;
    const Case cases[] = {
        {"type 5", vejobtest::OfType(EBandInfoType::ExtraPass), 39, "bandInfoType = 5"},
        {"type 7", vejobtest::OfType(EBandInfoType::ColorGroup_PrintData_End), 39, "bandInfoType = 7"},
        // A move the base can never carry out is not asked for again for ever.
        {"move of Z", z, 43, "move record cannot be carried out"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CM_Helper::Recorder_Start();
        const std::string mark = Log_Mark();
        BandPool pool;
        {
            CSendPrintCmd_Ve1 sender;
            ASSERT_TRUE(Job_Start(sender, pool, {vejobtest::Band(0), c.record}));
            ASSERT_TRUE(Ends(sender));
            EXPECT_EQ(sender.StateTrace_Get().back(), c.lastState);
            EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        }
        const std::string log = Log_After(mark);
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_NE(log.find("m_processState = " + std::to_string(c.lastState)), std::string::npos);
        EXPECT_EQ(vejobtest::Messages(), "11");
        // The printed band went back to the pool; the record in hand was released with the sender.
        EXPECT_EQ(pool.Free(), 1);
    }
}

TEST_F(VeStepsTest, BandCarriedOutByTheBaseIsQueuedOnceAcrossRetries)
{
    // A band step that hands the whole record to the base and asks again after a false result: while the
    // board's queue reads full for 12 s (well past the base's 5 s wait, which a loaded machine ends late),
    // the wait runs out and the step is called again for the same record, which must not put its
    // commands on the board twice nor report the band twice.
    const Row byBase = {39, static_cast<Step>(&CRoutedSender::BandCmd_ByBase), {46, N, N, N}, "BandCmd_ByBase"};
    BandPool pool;
    CRoutedSender sender({byBase});
    m_schedule.Install(sender, {{39, [] {
                                     const int64_t now = CTiberonClock::Now_ms();
                                     Emu().BandQueue_FullSpan_Set(0, now, now + 12000);
                                 }}});
    ASSERT_TRUE(Job_Start(sender, pool, {vejobtest::Band(0, 40.0f), vejobtest::Band(1, 80.0f)}));
    ASSERT_TRUE(Ends(sender));
    EXPECT_EQ(sender.StateTrace_Get().back(), 53);
    EXPECT_GE(sender.byBaseCalls.load(), 3);  // two bands, the first one asked twice
    std::vector<int> accepted;
    for (const SEmuBandCommand& b : BandCommands(0))
        if (b.Accepted)
            accepted.push_back(b.Index);
    EXPECT_EQ(accepted, (std::vector<int>{0, 1}));
    EXPECT_EQ(vejobtest::Messages(), "11,11,10");
    EXPECT_EQ(pool.Free(), 2);
}

TEST_F(VeStepsTest, MoveStepNotDoneIsAskedAgainUntilItIsDone)
{
    // The wait before the end move needs the carriage idle: while X reads busy the step is not done and
    // state 45 is asked again; once X is idle the outputs are switched off and the record goes back.
    BandPool pool;
    CSendPrintCmd_Ve1 sender;
    // The step reads the report: X's busy bit is there before the step runs.
    m_schedule.Install(sender, {{45, [] { draviktest::Report_Set(EEmuReportWord::WorkStatus, tarnoveltest::Busy_X); }}});
    ASSERT_TRUE(Job_Start(sender, pool, {vejobtest::OfType(EBandInfoType::ProcessBeforeEndMove)}));
    ASSERT_TRUE(Eventually([&] {
        const std::vector<int> trace = sender.StateTrace_Get();
        return std::find(trace.begin(), trace.end(), 45) != trace.end();
    }));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    const int64_t idleFrom = CTiberonClock::Now_ms();
    draviktest::Report_Set(EEmuReportWord::WorkStatus, 0);
    ASSERT_TRUE(Ends(sender));

    EXPECT_EQ(Join(Slice(sender.StateTrace_Get(), 38, 47)), "38,39,45,46,32,47");
    std::vector<int64_t> offAt;
    for (const auto& w : Emu().DriveOutputWrites_Get())
        if (w.Register == umbrisktest::RegMain_DriveOutputWord && w.Value == 0)
            offAt.push_back(w.ClockMs);
    ASSERT_EQ(offAt.size(), 1u);
    EXPECT_GE(offAt[0], idleFrom);
    EXPECT_EQ(vejobtest::Messages(), "10");
    EXPECT_EQ(pool.Free(), 1);
}

TEST_F(VeStepsTest, JobParametersStopAtTheFirstRefusedCheck)
{
    struct Case
    {
        const char* name;
        float acc_mm;
        uint32_t emergency;
        bool yProfileSent;  // the Y print-step profile goes to the board after the acceleration check, before
                            // the emergency check
    };
    const Case cases[] = {
        {"acceleration distance below its bound", 1.9f, 0, false},
        {"emergency stop reported", 10.0f, 0x12, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.xAccDis_mm = c.acc_mm;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
        Emu().EmergencyStop_Set(c.emergency);
        CM_Helper::Recorder_Start();
        Emu().PacketRecords_Clear();
        const std::string mark = Log_Mark();

        BandPool pool;
        CSendPrintCmd_Ve1 sender;
        ASSERT_TRUE(Job_Start(sender, pool, {vejobtest::Band(0)}));
        ASSERT_TRUE(Ends(sender));
        EXPECT_EQ(sender.StateTrace_Get().back(), 25);
        EXPECT_NE(Log_After(mark).find("m_processState = 25"), std::string::npos);
        EXPECT_EQ(!tarnoveltest::RegWrites_Of(tarnoveltest::ProfileReg(EMotorId::Y, 0)).empty(), c.yProfileSent);
        EXPECT_EQ(vejobtest::Messages(), "18,6");
        EXPECT_TRUE(BandCommands().empty());
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
    Emu().EmergencyStop_Set(0);
}

TEST_F(VeStepsTest, YPrintOriginMoveKeepsADeadBand)
{
    // The body the other senders share, with a dead band of 10 pulses: 10 pulses away is there
    // already, 11 are moved, in either direction.
    Row wiperWait = Ve1_Row(20);
    wiperWait.next = {21, N, N, N};
    const Row toTarget = {23, static_cast<Step>(&CRoutedSender::Y_ToTarget), {24, 25, N, N}, "Y_ToTarget"};
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    y.homing_enable = true;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    struct Case
    {
        int64_t target;
        const char* states;
        int direction;
    };
    const Case cases[] = {{10, "23,25", 0}, {-10, "23,25", 0}, {11, "23,24,25", +1}, {-11, "23,24,25", -1}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.target);
        // Near the origin the sensor already reads on and Y is not homed again: each case starts at 0.
        Axis_At(EEmuAxis::Y, 0);
        BandPool pool;
        CRoutedSender sender({wiperWait, toTarget});
        sender.yTarget_pulse = c.target;
        sender.yDeadBand_pulse = 10;
        ASSERT_TRUE(Job_Start(sender, pool, {}));
        ASSERT_TRUE(Ends(sender));
        EXPECT_EQ(Join(Slice(sender.StateTrace_Get(), 23, 25)), c.states);
        std::vector<SEmuMoveRecord> relative;
        for (const SEmuMoveRecord& m : proceduretest::Moves_Of(EEmuAxis::Y))
            if (m.Kind == EEmuMoveKind::Relative)
                relative.push_back(m);
        if (c.direction == 0)
        {
            EXPECT_TRUE(relative.empty());
        }
        else
        {
            ASSERT_EQ(relative.size(), 1u);
            EXPECT_EQ(relative[0].Direction, c.direction);
            EXPECT_EQ(relative[0].Pulses, 11);
        }
    }
}

TEST_F(VeStepsTest, FailedInitialisationIsRunAgainUntilItSucceeds)
{
    // A board without the machine configuration whose configuration write fails: the initialisation
    // fails and state 12 is run again, until the write goes through.
    Config2Board::Fail_Set(true);
    const int before = Config2Board::ExecuteCount_Get();
    BandPool pool;
    CSendPrintCmd_Ve1 sender;
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start(sender, pool, {}));
    const bool retried = Eventually([before] { return Config2Board::ExecuteCount_Get() - before >= 3; });
    Config2Board::Fail_Set(false);
    ASSERT_TRUE(retried);
    ASSERT_TRUE(Ends(sender));
    const std::vector<int> trace = sender.StateTrace_Get();
    EXPECT_EQ(Join(Slice(trace, 12, 14)), "12,13,14");
    EXPECT_EQ(trace.back(), 53);
    const std::string log = Log_After(mark);
    EXPECT_NE(log.find(",Initialize,"), std::string::npos);
    EXPECT_EQ(log.find("board not answering"), std::string::npos);
    EXPECT_EQ(vejobtest::Messages(), "10");
}

} // namespace vestepstest
