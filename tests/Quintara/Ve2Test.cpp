// The senders of styles 2 and 8 against the emulated printer: what both do alike (their orders of a job
// and a pattern, requests against their threshold, numbers outside their table, the step-motor
// preparation programme, the band step retried by the base with the same record), then the style-2
// step motor brought to the job's Y origin by the step calibration.
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "CTiberonClock.h"
#include "Config2Board.h"
#include "DravikFixture.h"
#include "EmuPacketWire.h"
#include "Ve2JobSupport.h"

namespace ve2sendertest
{
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;
using quintaratest::BandPool;
using quintaratest::SRecordShape;
using ve2test::Accepted_Indexes;
using ve2test::CJumping;
using ve2test::Relative_Moves;
using ve2test::Slice;
using vejobtest::Band;
using vejobtest::Join;
using vejobtest::Messages;
using vejobtest::Move_Y;
using vejobtest::OfType;
using vejobtest::SAt;
namespace W = EmuPacketWire;

// States of a record: print data, any other record (carried out by the base at 46).
const std::string Rec_PrintData = "33,34,41,42,43,44,45,46,47";
const std::string Rec_Other = "33,34,41,42,45,46,47";
const std::string Completion = "33,48,49,50,51,52,53,54";
const std::string Homing = "12,13,14,15,16,17,19,20,21";

template <class Sender>
class Ve2FamilyTest : public ve2test::Ve2JobTest
{
};
using Senders = ::testing::Types<CSendPrintCmd_Ve2, SendPrintCmd_Ve08>;
TYPED_TEST_SUITE(Ve2FamilyTest, Senders);

TYPED_TEST(Ve2FamilyTest, NormalOrdersOfJobsAndPatterns)
{
    struct Case
    {
        const char* name;
        EPrintType type;
        int signalMode;
        bool signalPresent;
        std::vector<SRecordShape> records;
        std::string preparation;  // after the homing
        std::string records_states;
        std::string messages;
    };
    const Case cases[] = {
        {"job of two bands", EPrintType::Job_Scanning, 0, true, {Band(0, 0.5f), Band(1, 1.0f)},
         "24,25,26,27,28,30,31,32", Rec_PrintData + "," + Rec_PrintData, "11,11,10"},
        {"every record type", EPrintType::Job_Scanning, 0, true,
         {Move_Y(200), Band(0), OfType(EBandInfoType::GotoOrigin_X), OfType(EBandInfoType::ProcessBeforeEndMove)},
         "24,25,26,27,28,30,31,32", Rec_Other + "," + Rec_PrintData + "," + Rec_Other + "," + Rec_Other, "11,10"},
        {"signal present", EPrintType::Job_Scanning, 1, true, {Band(0)}, "23,24,25,26,27,28,30,31,32", Rec_PrintData,
         "11,10"},
        // Reported missing (25 with 0), then present (25 with 1) once the sensor rises.
        {"signal awaited", EPrintType::Job_Scanning, 1, false, {Band(0)}, "22,23,24,25,26,27,28,30,31,32",
         Rec_PrintData, "25,25,11,10"},
        // A pattern waits for no signal however the mode is set.
        {"pattern", EPrintType::Pattern_Test, 1, false, {Band(0)}, "24,25,26,27,28,30,31,32", Rec_PrintData, "11,10"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        this->Job_Set(c.type, 0.0f, EMotorId::Y);
        this->StartSignal_Wire(c.signalMode, c.signalPresent);
        this->Axis_At(EEmuAxis::Y, 0);
        CM_Helper::Recorder_Start();
        Emu().PacketRecords_Clear();

        BandPool pool;
        TypeParam sender;
        this->m_schedule.Install(sender, {{22, [this] { this->StartSignal_Wire(1, true); }}});
        ASSERT_TRUE(this->Job_Start(sender, pool, c.records));
        ASSERT_TRUE(this->Ends(sender));

        EXPECT_EQ(Join(sender.StateTrace_Get()), Homing + "," + c.preparation + "," + c.records_states + "," + Completion);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        EXPECT_EQ(pool.Free(), static_cast<int>(c.records.size()));
        std::vector<int> expected;
        for (const SRecordShape& r : c.records)
            if (r.type == EBandInfoType::PrintData)
                expected.push_back(static_cast<int>(expected.size()));
        EXPECT_EQ(Accepted_Indexes(), expected);
        if (c.signalMode == 1 && !c.signalPresent && c.type == EPrintType::Job_Scanning)
        {
            std::vector<int> payloads;
            for (const auto& m : CM_Helper::Recorded_Get())
                if (m.id == EBrannochId::PrintStart_Signal)
                    payloads.push_back(m.payload.empty() ? -1 : m.payload[0]);
            EXPECT_EQ(payloads, (std::vector<int>{0, 1}));
        }
    }
}

TYPED_TEST(Ve2FamilyTest, AbortAgainstTheThresholdAndNumbersOutsideTheTable)
{
    struct Case
    {
        const char* name;
        int at;       // the abort is made on entering this state (0: none)
        int jumpTo;   // the machine is moved to this number on entering 33 (0: none)
        int from;
        std::string trace;
        std::string messages;
        size_t cancels;
    };
    const Case cases[] = {
        {"abort in the band gate", 33, 0, 33, "33,7,8,9,10,11,51,52,53,54", "71,10", 1},
        {"abort during the preparation", 25, 0, 25, "25,7,8,9,10,11,51,52,53,54", "71,10", 1},
        {"abort at the first completion state", 48, 0, 48, "48,7,8,9,48,49,50,51,52,53,54", "11,71,10", 0},
        // The number is set behind the trace's back: the log names it.
        {"35 is no state", 0, 35, 33, "33", "", 0},
        {"40 is no state", 0, 40, 33, "33", "", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CM_Helper::Recorder_Start();
        Emu().PacketRecords_Clear();
        const std::string mark = Log_Mark();
        BandPool pool;
        CJumping<TypeParam> sender;
        if (c.jumpTo != 0)
            sender.Jump_Set(33, c.jumpTo);
        else
            this->m_schedule.Install(sender, {{c.at, [&sender] { sender.I_Print_Abort(); }}});
        ASSERT_TRUE(this->Job_Start(sender, pool, {Band(0)}));
        ASSERT_TRUE(this->Ends(sender));

        const std::vector<int> trace = sender.StateTrace_Get();
        EXPECT_EQ(Join(Slice(trace, c.from, -1)), c.trace);
        EXPECT_EQ(Messages(), c.messages);
        size_t cancels = 0;
        for (const SEmuPacketCommand& command : Emu().PacketCommands_Get())
            cancels += command.Code == W::Cmd_PrintCancel ? 1 : 0;
        EXPECT_EQ(cancels, c.cancels);
        if (c.jumpTo != 0)
        {
            EXPECT_NE(Log_After(mark).find("m_processState = " + std::to_string(c.jumpTo)), std::string::npos);
        }
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}

TYPED_TEST(Ve2FamilyTest, StepMotorProgrammeRunsBeforeTheYMoveAndHoldsRequests)
{
    // Each programme moves Z by 1 mm: a run leaves one relative Z move.
    struct Case
    {
        const char* name;
        std::vector<std::wstring> programmes;
        EMotorId stepMotor;
        bool abortDuringRun;
        size_t zMoves;
        std::string from25;
    };
    const Case cases[] = {
        {"programme of the step motor", {L"X", L"Y"}, EMotorId::Y, false, 1, "25,26,27,28,30"},
        {"none of its name (case matters)", {L"y", L"Y2"}, EMotorId::Y, false, 0, "25,26,27,28,30"},
        {"Y2 as step motor", {L"Y", L"Y2"}, EMotorId::Y2, false, 1, "25,26,27,28,30"},
        {"no programmes at all", {}, EMotorId::Y, false, 0, "25,26,27,28,30"},
        // Taken once the run has returned: the saved state is 26, before the threshold.
        {"abort during the run", {L"Y"}, EMotorId::Y, true, 1, "25,26,7,8,9,10,11,51,52,53,54"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        this->Programmes_Set(c.programmes);
        this->Job_Set(EPrintType::Job_Scanning, 0.0f, c.stepMotor);
        CEmuMotion::Instance().Moves_Clear();
        BandPool pool;
        TypeParam sender;
        std::atomic<bool> aborted{false};
        if (c.abortDuringRun)
        {
            // Made while the programme's Z move is being started, so the run is under way for certain.
            Emu().PacketCommand_Hook_Set([&](int, uint32_t code, const std::vector<uint8_t>&) {
                if (code == W::Cmd_MoveStart && sender.ProcessState_Get() == 25 && !aborted.exchange(true))
                {
                    EXPECT_TRUE(sender.I_Print_Abort());
                }
                return std::vector<SEmuSidePacket>{};
            });
        }
        // Nothing of the programme is left to run when the machine goes on.
        size_t zAt26 = 99;
        this->m_schedule.Install(sender, {{26, [&zAt26] { zAt26 = Relative_Moves(EEmuAxis::Z).size(); }}});
        ASSERT_TRUE(this->Job_Start(sender, pool, {Band(0)}));
        ASSERT_TRUE(this->Ends(sender));
        Emu().PacketCommand_Hook_Set(nullptr);

        EXPECT_EQ(Join(Slice(sender.StateTrace_Get(), 25, 30)).substr(0, c.from25.size()), c.from25);
        EXPECT_EQ(Relative_Moves(EEmuAxis::Z).size(), c.zMoves);
        EXPECT_EQ(zAt26, c.zMoves);
        EXPECT_EQ(aborted.load(), c.abortDuringRun);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}

TYPED_TEST(Ve2FamilyTest, FailedInitialisationEndsTheJob)
{
    Config2Board::Fail_Set(true);
    const std::string mark = Log_Mark();
    BandPool pool;
    TypeParam sender;
    ASSERT_TRUE(this->Job_Start(sender, pool, {Band(0)}));
    const bool ended = this->Ends(sender);
    Config2Board::Fail_Set(false);
    ASSERT_TRUE(ended);
    EXPECT_EQ(Join(sender.StateTrace_Get()), "12");
    EXPECT_NE(Log_After(mark).find("m_processState = 12"), std::string::npos);
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TYPED_TEST(Ve2FamilyTest, BandStepRetriedWithTheSameRecordQueuesItsCommandsOnce)
{
    // The board's queue reads full for 6 s: the base's 5 s wait runs out and state 46 is asked again
    // for the same band, which must neither reach the board twice nor be reported twice.
    BandPool pool;
    TypeParam sender;
    this->m_schedule.Install(sender, {{46, [] {
                                           const int64_t now = CTiberonClock::Now_ms();
                                           Emu().BandQueue_FullSpan_Set(0, now, now + 6000);
                                       }}});
    ASSERT_TRUE(this->Job_Start(sender, pool, {Band(0, 50.0f), Band(1, 100.0f)}));
    ASSERT_TRUE(this->Ends(sender));
    const std::vector<int> trace = sender.StateTrace_Get();
    EXPECT_EQ(trace.back(), 54);
    // Each band's command taken by the board once. (One the board refused because its report still
    // showed room when the span began is sent again by the band-command thread, not queued again.)
    EXPECT_EQ(Accepted_Indexes(), (std::vector<int>{0, 1}));
    EXPECT_EQ(Messages(), "11,11,10");
    EXPECT_EQ(pool.Free(), 2);
}

TYPED_TEST(Ve2FamilyTest, RecordThatCanNeverBeCarriedOutEndsTheJobAtTheBandStep)
{
    SRecordShape z = Move_Y(10);
    z.motor = EMotorId::Z;
    SRecordShape byKind = Move_Y(10);
    byKind.axisPosition = EAxisPosition(3);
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
        {"move of a position kind other than target or distance", byKind, "record cannot be carried out"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CM_Helper::Recorder_Start();
        const std::string mark = Log_Mark();
        BandPool pool;
        {
            TypeParam sender;
            ASSERT_TRUE(this->Job_Start(sender, pool, {Band(0), c.record}));
            ASSERT_TRUE(this->Ends(sender, 60000));
            EXPECT_EQ(sender.StateTrace_Get().back(), 46);
        }
        const std::string log = Log_After(mark);
        EXPECT_NE(log.find(c.logged), std::string::npos);
        EXPECT_NE(log.find("m_processState = 46"), std::string::npos);
        EXPECT_EQ(Messages(), "11");
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
    }
}

// ---- style 2: the step motor to the job's Y origin ----

class Ve2Test : public ve2test::Ve2JobTest
{
};

TEST_F(Ve2Test, StepMotorToTheJobYOriginByTheStepCalibration)
{
    struct Case
    {
        const char* name;
        EMotorId stepMotor;
        double pulsePerInch;
        float origin_mm;
        int32_t at;  // the step motor's position before the job
        EPrintType type;
        bool originSensor;
        EEmuAxis moved;
        int direction;  // 0: nothing moved
        int64_t pulses;
        std::string from28;
    };
    const Case cases[] = {
        {"12.7 mm at 720 per inch", EMotorId::Y, 720.0, 12.7f, 0, EPrintType::Job_Scanning, true, EEmuAxis::Y, +1, 360,
         "28,29,30"},
        {"already there", EMotorId::Y, 720.0, 12.7f, 360, EPrintType::Job_Scanning, true, EEmuAxis::Y, 0, 0, "28,30"},
        {"target below", EMotorId::Y, 720.0, 12.7f, 500, EPrintType::Job_Scanning, true, EEmuAxis::Y, -1, 140,
         "28,29,30"},
        // 1270 x 0.05 / 25.4 = 2.5: half away from zero, either side.
        {"half a pulse up", EMotorId::Y, 1270.0, 0.05f, 0, EPrintType::Job_Scanning, true, EEmuAxis::Y, +1, 3,
         "28,29,30"},
        {"half a pulse down", EMotorId::Y, 1270.0, -0.05f, 0, EPrintType::Job_Scanning, true, EEmuAxis::Y, -1, 3,
         "28,29,30"},
        // Y2 by its own position and move, Y stays.
        {"Y2", EMotorId::Y2, 720.0, 12.7f, 100, EPrintType::Job_Scanning, true, EEmuAxis::Y2, +1, 260, "28,29,30"},
        {"pattern", EMotorId::Y, 720.0, 12.7f, 0, EPrintType::Pattern_Test, true, EEmuAxis::Y, 0, 0, "28,30"},
        {"origin sensor off", EMotorId::Y, 720.0, 12.7f, 0, EPrintType::Job_Scanning, false, EEmuAxis::Y, 0, 0,
         "28,30"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(c.stepMotor, c.pulsePerInch));
        Job_Set(c.type, c.origin_mm, c.stepMotor);
        YFlags_Set(c.originSensor, true);
        Axis_At(EEmuAxis::Y, c.stepMotor == EMotorId::Y2 ? 0 : c.at);
        Axis_At(EEmuAxis::Y2, c.stepMotor == EMotorId::Y2 ? c.at : 0);
        CEmuMotion::Instance().Moves_Clear();
        BandPool pool;
        CSendPrintCmd_Ve2 sender;
        ASSERT_TRUE(Job_Start(sender, pool, {Band(0)}));
        ASSERT_TRUE(Ends(sender));

        const std::vector<int> trace = sender.StateTrace_Get();
        EXPECT_EQ(Join(Slice(trace, 28, 30)), c.from28);
        EXPECT_EQ(trace.back(), 54);
        const EEmuAxis other = c.moved == EEmuAxis::Y ? EEmuAxis::Y2 : EEmuAxis::Y;
        EXPECT_TRUE(Relative_Moves(other).empty());
        const std::vector<SEmuMoveRecord> moves = Relative_Moves(c.moved);
        if (c.direction == 0)
        {
            EXPECT_TRUE(moves.empty());
        }
        else
        {
            ASSERT_EQ(moves.size(), 1u);
            EXPECT_EQ(moves[0].Direction, c.direction);
            EXPECT_EQ(moves[0].Pulses, c.pulses);
        }
    }
}

TEST_F(Ve2Test, UnreadableY2EndsTheJobAtItsMove)
{
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y2, 720.0));
    Job_Set(EPrintType::Job_Scanning, 12.7f, EMotorId::Y2);
    CEmuMotion::Instance().Moves_Clear();
    const std::string mark = Log_Mark();
    BandPool pool;
    CSendPrintCmd_Ve2 sender;
    // The board answers nothing from here on, the Y2 position read first.
    m_schedule.Install(sender, {{28, [] {
                                     SEmuPacketFault fault;
                                     fault.Kind = EEmuPacketFaultKind::BoardSilent;
                                     fault.FromMs = CTiberonClock::Now_ms();
                                     Emu().Fault_Inject(fault);
                                 }}});
    ASSERT_TRUE(Job_Start(sender, pool, {Band(0)}));
    ASSERT_TRUE(Ends(sender));
    EXPECT_EQ(sender.StateTrace_Get().back(), 28);
    const std::string log = Log_After(mark);
    EXPECT_NE(log.find("Y2 position not read"), std::string::npos);
    EXPECT_NE(log.find("m_processState = 28"), std::string::npos);
    EXPECT_TRUE(Relative_Moves(EEmuAxis::Y2).empty());
    EXPECT_EQ(Messages(), "");
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST(Ve2TargetTest, OutOfRangeTargetIsRefused)
{
    int32_t pulse = 7;
    EXPECT_TRUE(CSendPrintCmd_Ve2::StepMotor_Target_Pulse(720.0, 12.7f, pulse));
    EXPECT_EQ(pulse, 360);
    EXPECT_FALSE(CSendPrintCmd_Ve2::StepMotor_Target_Pulse(1e12, 1000.0f, pulse));
    EXPECT_FALSE(CSendPrintCmd_Ve2::StepMotor_Target_Pulse(std::nan(""), 1.0f, pulse));
    EXPECT_EQ(pulse, 360);
}

} // namespace ve2sendertest
