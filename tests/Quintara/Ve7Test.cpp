// The style-7 sender against the emulated printer: the orders of a job and of a pattern (from the state
// trace), the bus messages, the print-start signal latched during the preparation, the first band sent
// through the single-channel thread, aborts before and at the completion and during the motor
// preparation, and the band loop's retries.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_DPConfig.h"
#include "CTiberonClock.h"
#include "Config2Board.h"
#include "CapturePrintStartSignal.h"
#include "EPrintType.h"
#include "EmuPacketWire.h"
#include "PrepareMotorForPrintJob_Ve7.h"
#include "SendPrintCmd_Ve7.h"
#include "VeJobSupport.h"

namespace ve7test
{
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;
using quintaratest::BandCommands;
using quintaratest::BandPool;
using quintaratest::SRecordShape;
using tarnoveltest::Eventually;
using vejobtest::Band;
using vejobtest::Join;
using vejobtest::Messages;
using vejobtest::SAt;

// Bit of the main board's sensor word the print-start sensor is wired to.
constexpr int Bit_StartSignal = 5;

// The sender with a look at its capture thread, and a jump to any state number on entering one.
class CVe7Probe : public CSendPrintCmd_Ve7
{
public:
    // The capture thread latched the signal (read while the sender is held in a hook, or after its end).
    bool Captured() const
    {
        const auto* capture = dynamic_cast<const CapturePrintStartSignal*>(m_capturePrintStartSignal);
        return capture != nullptr && capture->IsReceived();
    }
    bool CaptureMade() const { return m_capturePrintStartSignal != nullptr; }
    void Jump_Set(int at, int to)
    {
        StateHook_Set([this, at, to](int state) {
            if (state == at)
                m_processState = to;
        });
    }
};

// States of a band-loop record: print data, and any other record.
const std::string Loop_PrintData = "44,45,46,47,48,49,50,51,52";
const std::string Completion = "44,53,54,55,56,57,58,59";
// A job up to its first record: no tray, so 18 goes on to 20.
const std::string JobStart = "12,13,14,15,16,17,18,20,21,26,27,28";
const std::string FirstBand = "29,30,31,32,33";
const std::string FirstBand_Tail = "37,38,39,40,41,42,43";

std::vector<int> Accepted_Indexes()
{
    std::vector<int> out;
    for (const SEmuBandCommand& b : BandCommands(0))
        if (b.Accepted)
            out.push_back(b.Index);
    return out;
}

std::vector<int> Bytes_Of(EBrannochId id)
{
    std::vector<int> out;
    for (const auto& m : CM_Helper::Recorded_Get())
        if (m.id == id)
            out.push_back(m.payload.empty() ? -1 : m.payload[0]);
    return out;
}

// A record carrying band data, of another type.
BandInfo_Base* Typed_Record(EBandInfoType type)
{
    BandInfo_Base* record = quintaratest::Record_Make(Band(0));
    record->type(type);
    return record;
}

class Ve7Test : public vejobtest::VeJobTest
{
protected:
    void SetUp() override
    {
        vejobtest::VeJobTest::SetUp();
        if (HasFatalFailure())
            return;
        PrintType_Set(EPrintType::Job_Scanning);
        StartSignal_Wire(1, true);
    }

    void TearDown() override
    {
        Tessaline::PrintParam().PrintType(EPrintType::None);
        Tessaline::PrintParam().YOrigin_mm_Set(0.0f);
        vejobtest::VeJobTest::TearDown();
    }

    static void PrintType_Set(EPrintType type) { ASSERT_TRUE(Tessaline::PrintParam().PrintType(type)); }

    // The start-signal mode word and the step motor's start sensor, high when the signal is there.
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
        Signal_Set(present);
    }
    static void Signal_Set(bool present)
    {
        draviktest::Report_Set(EEmuReportWord::MainBoardSensor, present ? 1u << Bit_StartSignal : 0u);
    }

    static void YFlags_Set(bool on)
    {
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.originSensor_enable = on;
        y.homing_enable = on;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    }

    // A record as the kernel puts it into the pool.
    static bool Pool_Push(BandPool& pool, BandInfo_Base* made)
    {
        std::unique_ptr<BandInfo_Base> owned(made);
        CRyxPtrQueueBuffer<BandInfo_Base>* queue = pool.Get();
        if (!queue->element_expand(owned.get()))
            return false;
        BandInfo_Base* slot = owned.release();
        BandInfo_Base* taken = nullptr;
        return queue->empty_pop(taken, 0) && taken == slot && queue->full_push(slot, 1000);
    }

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

    // Every case starts from the same board: X at 0, Y at 0, the records afresh.
    void Board_Fresh()
    {
        Axis_At(EEmuAxis::X, 0);
        Axis_At(EEmuAxis::Y, 0);
        CEmuMotion::Instance().Moves_Clear();
        Emu().PacketRecords_Clear();
        CM_Helper::Recorder_Start();
        PS_Helper::Transitions_Clear();
    }
};

TEST_F(Ve7Test, NormalOrdersOfJobsAndPatterns)
{
    struct Case
    {
        const char* name;
        EPrintType type;
        std::vector<SRecordShape> records;
        int signalMode;
        bool signalAtStart;
        // Schedule of the case on the given sender.
        std::vector<SAt> (*schedule)(CVe7Probe&);
        std::string states;
        std::string messages;
        std::vector<int> startSignalBytes;
        int freeAfter;     // records back in the pool
        bool prepared;     // capture and motor preparation made
    };
    auto none = [](CVe7Probe&) { return std::vector<SAt>{}; };
    // The sensor rises while the sender waits for it.
    auto riseAt35 = [](CVe7Probe&) { return std::vector<SAt>{{35, [] { Signal_Set(true); }}}; };
    // Given while the machine is prepared, latched by the capture thread, and gone before the judge.
    auto pulseAt27 = [](CVe7Probe& s) {
        return std::vector<SAt>{{27, [&s] {
                                     Signal_Set(true);
                                     EXPECT_TRUE(Eventually([&s] { return s.Captured(); }));
                                     Signal_Set(false);
                                 }}};
    };
    const std::string twoLoopRecords = Loop_PrintData + "," + Loop_PrintData;
    const Case cases[] = {
        {"job, signal there", EPrintType::Job_Scanning, {Band(0, 0.5f), Band(1, 1.0f)}, 1, true, none,
         JobStart + "," + FirstBand + ",34,36," + FirstBand_Tail + "," + Loop_PrintData + "," + Completion, "11,11,10",
         {}, 1, true},
        {"job, signal awaited", EPrintType::Job_Scanning, {Band(0, 0.5f), Band(1, 1.0f)}, 1, false, riseAt35,
         JobStart + "," + FirstBand + ",34,35,36," + FirstBand_Tail + "," + Loop_PrintData + "," + Completion,
         "25,25,11,11,10", {0, 1}, 1, true},
        // The mode word does not spare a job the signal.
        {"job, mode 0 still waits", EPrintType::Job_Scanning, {Band(0)}, 0, false, riseAt35,
         JobStart + "," + FirstBand + ",34,35,36," + FirstBand_Tail + "," + Completion, "25,25,11,10", {0, 1}, 0,
         true},
        {"job, signal given and gone during the preparation", EPrintType::Job_Scanning, {Band(0)}, 1, false,
         pulseAt27, JobStart + "," + FirstBand + ",34,36," + FirstBand_Tail + "," + Completion, "11,10", {}, 0, true},
        // No capture, no motor preparation, no signal; every record through the band loop.
        {"pattern", EPrintType::Pattern_Test, {Band(0, 0.5f), Band(1, 1.0f)}, 1, false, none,
         JobStart + ",38,39,40," + twoLoopRecords + "," + Completion, "11,11,10", {}, 2, false},
        // An empty pool: the job still awaits its preparation and stops its capture.
        {"job without records", EPrintType::Job_Scanning, {}, 1, true, none,
         JobStart + ",32,33,53,54,55,56,57,58,59", "10", {}, 0, true},
        {"pattern without records", EPrintType::Pattern_Test, {}, 1, true, none,
         JobStart + ",38,39,40," + Completion, "10", {}, 0, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PrintType_Set(c.type);
        StartSignal_Wire(c.signalMode, c.signalAtStart);
        Board_Fresh();

        BandPool pool;
        CVe7Probe sender;
        std::atomic<int> prepared{0};
        sender.PrepareMotorHook_Set([&prepared](CPrepareMotorForPrintJob_Ve7&) { ++prepared; });
        m_schedule.Install(sender, c.schedule(sender));
        ASSERT_TRUE(Job_Start(sender, pool, c.records));
        ASSERT_TRUE(Ends(sender));

        EXPECT_EQ(Join(sender.StateTrace_Get()), c.states);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(Bytes_Of(EBrannochId::PrintStart_Signal), c.startSignalBytes);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        // The first record of a job is not returned: the pool holds one fewer.
        EXPECT_EQ(pool.Free(), c.freeAfter);
        std::vector<int> expected;
        for (size_t i = 0; i < c.records.size(); ++i)
            expected.push_back(static_cast<int>(i));
        EXPECT_EQ(Accepted_Indexes(), expected);
        EXPECT_EQ(prepared.load(), c.prepared ? 1 : 0);
        EXPECT_EQ(sender.CaptureMade(), c.prepared);
        // A job's preparation takes the carriage from 0 to its origin position; a pattern's completion
        // moves it too, but not there from 0.
        const int32_t xOrigin = GC_Helper::mm_2_pixel_X(GC_Helper::AxisParam().AxisCommon_x().Origin_mm);
        size_t toOrigin = 0;
        for (const SEmuMoveRecord& m : proceduretest::Moves_Of(EEmuAxis::X))
            toOrigin += m.Kind == EEmuMoveKind::Relative && m.From == 0 && m.Direction == 1 && m.Pulses == xOrigin;
        EXPECT_EQ(toOrigin, c.prepared ? 1u : 0u);
        EXPECT_EQ(m_schedule.Left(), 0u);
    }
}

TEST_F(Ve7Test, AbortBeforeAndAtTheCompletion)
{
    struct Case
    {
        const char* name;
        int at;
        int occurrence;
        std::string trace;
        std::string messages;
        size_t cancels;
    };
    const Case cases[] = {
        {"in the band loop", 45, 1, "45,7,8,9,10,11,56,57,58,59", "11,71,10", 1},
        {"at the first completion state", 53, 1, "53,7,8,9,53,54,55,56,57,58,59", "11,11,71,10", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Board_Fresh();
        BandPool pool;
        CVe7Probe sender;
        m_schedule.Install(sender, {{c.at, [&sender] { sender.I_Print_Abort(); }, c.occurrence}});
        ASSERT_TRUE(Job_Start(sender, pool, {Band(0), Band(1)}));
        ASSERT_TRUE(Ends(sender));
        const std::vector<int> trace = sender.StateTrace_Get();
        const auto from = std::find(trace.begin(), trace.end(), c.at);
        EXPECT_EQ(Join(std::vector<int>(from, trace.end())), c.trace);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(draviktest::Commands_Of(EmuPacketWire::Cmd_PrintCancel).size(), c.cancels);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}

TEST_F(Ve7Test, AbortDuringTheMotorPreparationStopsItBeforeTheCancel)
{
    // The preparation is held with its print-origin Y move running until it is told to stop; the sender,
    // waiting for it at 32, takes the abort.
    YFlags_Set(true);
    Tessaline::PrintParam().YOrigin_mm_Set(20.0f);
    Board_Fresh();
    BandPool pool;
    CVe7Probe sender;
    std::atomic<bool> heldUntilStopped{false};
    std::atomic<bool> held{false};
    sender.PrepareMotorHook_Set([&heldUntilStopped, &held](CPrepareMotorForPrintJob_Ve7& prepare) {
        prepare.StateHook_Set([&prepare, &heldUntilStopped, &held](int state) {
            if (state != 6)
                return;
            // The board has taken the Y move's start.
            EXPECT_TRUE(Eventually([] { return !proceduretest::Moves_Of(EEmuAxis::Y).empty(); }));
            held = true;
            heldUntilStopped = Eventually([&prepare] { return prepare.IsStop(); });
        });
    });
    bool heldAtCancelWait = true;
    // The abort waits until the preparation is held: the sender may reach 32 before the preparation's
    // own thread has come to its Y move.
    m_schedule.Install(sender, {{32, [&sender, &held] {
                                     EXPECT_TRUE(Eventually([&held] { return held.load(); }));
                                     sender.I_Print_Abort();
                                 }},
                                {11, [&] { heldAtCancelWait = sender.PrepareMotor_Get() != nullptr; }}});
    ASSERT_TRUE(Job_Start(sender, pool, {Band(0)}));
    ASSERT_TRUE(Ends(sender));

    const std::vector<int> trace = sender.StateTrace_Get();
    const auto from = std::find(trace.begin(), trace.end(), 32);
    EXPECT_EQ(Join(std::vector<int>(from, trace.end())), "32,7,8,9,10,11,56,57,58,59");
    EXPECT_TRUE(heldUntilStopped.load()) << "the preparation was not stopped by the cancel";
    EXPECT_FALSE(heldAtCancelWait) << "the preparation still ran beside the cancel procedure";
    // X was stopped before the board's cancel; the print-origin Y move finished, the 10 mm move never started.
    const auto cancels = draviktest::Commands_Of(EmuPacketWire::Cmd_PrintCancel);
    ASSERT_EQ(cancels.size(), 1u);
    bool xStoppedFirst = false;
    for (const SEmuPacketCommand& c : draviktest::Commands_Of(tarnoveltest::Cmd_MoveStop))
        if (tarnoveltest::Payload_Word(c) == static_cast<uint32_t>(EMotorId::X) && c.ReceivedAt < cancels[0].ReceivedAt)
            xStoppedFirst = true;
    EXPECT_TRUE(xStoppedFirst);
    std::vector<SEmuMoveRecord> yMoves;
    for (const SEmuMoveRecord& m : proceduretest::Moves_Of(EEmuAxis::Y))
        if (m.Kind == EEmuMoveKind::Relative)
            yMoves.push_back(m);
    ASSERT_EQ(yMoves.size(), 1u);
    EXPECT_FALSE(yMoves[0].Stopped);
    EXPECT_EQ(Messages(), "71,10");
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(Ve7Test, FirstBandThroughTheSingleChannelThread)
{
    // 6656 bytes at 3328 per fire: the single-channel thread sends 3 frames per fire, and the first
    // band's command says so although the splitter has not seen a band yet. The second band goes
    // through the splitter.
    Board_Fresh();
    SRecordShape wide = Band(0, 0.5f);
    wide.fireCount = 2;
    wide.bytesPerFire = 3328;
    BandPool pool;
    CVe7Probe sender;
    ASSERT_TRUE(Job_Start(sender, pool, {wide, Band(1, 1.0f)}));
    ASSERT_TRUE(Ends(sender));
    EXPECT_EQ(sender.StateTrace_Get().back(), 59);
    std::vector<SEmuBandCommand> accepted;
    for (const SEmuBandCommand& b : BandCommands(0))
        if (b.Accepted)
            accepted.push_back(b);
    ASSERT_EQ(accepted.size(), 2u);
    EXPECT_EQ(accepted[0].Index, 0);
    EXPECT_EQ(accepted[0].FramesPerFire, 3u);
    EXPECT_EQ(accepted[1].Index, 1);
    EXPECT_NE(accepted[1].FramesPerFire, 0u);
    EXPECT_EQ(Messages(), "11,11,10");
}

TEST_F(Ve7Test, FirstBandEndsTheJobWhereTheLoopRetries)
{
    // The board's queue reads full from the given state: the first band's command (42) gives up after
    // the base's 5 s wait and the job ends; in the band loop (51) the same band is asked again until the
    // queue takes it after 6 s, its commands queued once. For the first band the queue stays full (it
    // comes last: spans last until the board's reset), so that a give-up late on a loaded machine still
    // finds it full.
    struct Case
    {
        const char* name;
        int fullAt;
        int64_t full_ms;
        int lastState;
        std::vector<int> accepted;
        std::string messages;
    };
    const Case cases[] = {
        {"band loop", 51, 6000, 59, {0, 1}, "11,11,10"},
        {"first band", 42, 100000000, 42, {}, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Board_Fresh();
        const std::string mark = Log_Mark();
        BandPool pool;
        CVe7Probe sender;
        m_schedule.Install(sender, {{c.fullAt, [&c] {
                                         const int64_t now = CTiberonClock::Now_ms();
                                         Emu().BandQueue_FullSpan_Set(0, now, now + c.full_ms);
                                     }}});
        ASSERT_TRUE(Job_Start(sender, pool, {Band(0, 0.5f), Band(1, 1.0f)}));
        ASSERT_TRUE(Ends(sender));
        EXPECT_EQ(sender.StateTrace_Get().back(), c.lastState);
        EXPECT_EQ(Accepted_Indexes(), c.accepted);
        EXPECT_EQ(Messages(), c.messages);
        if (c.lastState != 59)
        {
            EXPECT_NE(Log_After(mark).find("m_processState = " + std::to_string(c.lastState)), std::string::npos);
        }
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}

TEST_F(Ve7Test, RecordsThatCanNeverBeCarriedOutEndTheJob)
{
    struct Case
    {
        const char* name;
        BandInfo_Base* (*records)(int i);
        int count;
        int lastState;
    };
    const Case cases[] = {
        // The first record's print-area check refuses every type but band data.
        {"first record of type 5 carrying data", [](int) { return Typed_Record(EBandInfoType(5)); }, 1, 41},
        // A move of Z in the band loop: the base never carries it out.
        {"move of Z in the band loop",
         [](int i) {
             if (i == 0)
                 return quintaratest::Record_Make(Band(0));
             SRecordShape z = vejobtest::Move_Y(100);
             z.motor = EMotorId::Z;
             return quintaratest::Record_Make(z);
         },
         2, 51},
        {"type 5 in the band loop",
         [](int i) { return i == 0 ? quintaratest::Record_Make(Band(0)) : Typed_Record(EBandInfoType(5)); }, 2, 51},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Board_Fresh();
        const std::string mark = Log_Mark();
        BandPool pool;
        CVe7Probe sender;
        ISendPrintCmd::SInParam param;
        param.frequencyDivision = 2;
        param.bandInfoQueue = pool.Get();
        ASSERT_TRUE(sender.I_Create(param));
        for (int i = 0; i < c.count; ++i)
            ASSERT_TRUE(Pool_Push(pool, c.records(i)));
        pool.Complete();
        ASSERT_TRUE(Ends(sender));
        EXPECT_EQ(sender.StateTrace_Get().back(), c.lastState);
        EXPECT_NE(Log_After(mark).find("m_processState = " + std::to_string(c.lastState)), std::string::npos);
        // Never reported complete, never asked again for ever.
        EXPECT_EQ(proceduretest::Posted(EBrannochId::Job_Complete), 0u);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}

TEST_F(Ve7Test, StateOutsideItsTableEndsTheJob)
{
    // 22 to 25 belong to other styles.
    Board_Fresh();
    const std::string mark = Log_Mark();
    BandPool pool;
    CVe7Probe sender;
    sender.Jump_Set(26, 22);
    ASSERT_TRUE(Job_Start(sender, pool, {Band(0)}));
    ASSERT_TRUE(Ends(sender));
    EXPECT_EQ(sender.StateTrace_Get().back(), 26);
    EXPECT_NE(Log_After(mark).find("m_processState = 22"), std::string::npos);
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

namespace
{
TEST_F(Ve7Test, FailedInitialisationEndsTheJob)
{
    // The default sender runs it again; this style gives up at once.
    Board_Fresh();
    Config2Board::Fail_Set(true);
    const std::string mark = Log_Mark();
    BandPool pool;
    {
        CVe7Probe sender;
        ASSERT_TRUE(Job_Start(sender, pool, {Band(0)}));
        const bool ended = Ends(sender);
        Config2Board::Fail_Set(false);
        ASSERT_TRUE(ended);
        EXPECT_EQ(Join(sender.StateTrace_Get()), "12");
    }
    EXPECT_NE(Log_After(mark).find("m_processState = 12"), std::string::npos);
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(Ve7Test, SilentBoardWhileWaitingForTheMotorPreparationEndsTheJob)
{
    // The preparation is held (as if its motors never came idle) while the board stops answering: the
    // sender's wait at 32 gives up after the board's silence limit, and the preparation is stopped with it.
    Board_Fresh();
    const std::string mark = Log_Mark();
    int64_t silentFrom = 0;
    int64_t endedAt = 0;
    BandPool pool;
    {
        CVe7Probe sender;
        sender.PrepareMotorHook_Set([](CPrepareMotorForPrintJob_Ve7& prepare) {
            prepare.StateHook_Set([&prepare](int state) {
                if (state == 9)
                {
                    EXPECT_TRUE(Eventually([&prepare] { return prepare.IsStop(); }));
                }
            });
        });
        m_schedule.Install(sender, {{32, [&silentFrom, &sender] {
                                         // Silent once the preparation has made its moves and is held.
                                         EXPECT_TRUE(Eventually([&sender] {
                                             const CPrepareMotorForPrintJob_Ve7* p = sender.PrepareMotor_Get();
                                             return p != nullptr && p->ProcessState_Get() == 9;
                                         }));
                                         silentFrom = CTiberonClock::Now_ms();
                                         SEmuPacketFault fault;
                                         fault.Kind = EEmuPacketFaultKind::BoardSilent;
                                         fault.FromMs = silentFrom;
                                         Emu().Fault_Inject(fault);
                                     }}});
        ASSERT_TRUE(Job_Start(sender, pool, {Band(0)}));
        ASSERT_TRUE(Ends(sender));
        endedAt = CTiberonClock::Now_ms();
        EXPECT_EQ(sender.StateTrace_Get().back(), 32);
    }
    EXPECT_GE(endedAt - silentFrom, int64_t(CSendPrintCmd_Base::BoardSilence_ms));
    const std::string log = Log_After(mark);
    EXPECT_NE(log.find("board not answering"), std::string::npos);
    EXPECT_NE(log.find("m_processState = 32"), std::string::npos);
    EXPECT_GE(proceduretest::Posted(EBrannochId::Print_Cancel), 1u);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    // A board that answers again for the stack's release.
    Channels_Restart(1);
}
} // namespace

namespace
{
TEST(Ve7CreateTest, StyleSevenGetsThisSender)
{
    std::unique_ptr<ISendPrintCmd> sender(SendPrintCmd_Create(EPrinterStyle::Ve07));
    EXPECT_NE(dynamic_cast<CSendPrintCmd_Ve7*>(sender.get()), nullptr);
    EXPECT_FALSE(sender->I_joinable());
}
} // namespace

} // namespace ve7test
