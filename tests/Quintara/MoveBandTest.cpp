// The band-move thread against the emulated printer's motion model: moves by distance with the
// profile of their motor, X homing with the X board profile, the before-end move, the bounded queue,
// the end of the stream, and a record it can never carry out.
#include "QuintaraFixture.h"

#include <climits>

#include "CSerialize_MotorParam.h"
#include "GC_Helper.h"
#include "MoveBandProcedure.h"
#include "AutoReportValue_Help.h"
#include "Tessaline.h"

namespace
{
using draviktest::Count_Of;
using draviktest::Log_After;
using draviktest::Log_Mark;
using quintaratest::EndBound_ms;
using quintaratest::Eventually;
using quintaratest::Record_Make;
using quintaratest::SRecordShape;
using tarnoveltest::ProfileReg;
using tarnoveltest::RegWrites_Of;

// Profiles told apart by their maximum frequency.
constexpr int32_t Freq_XOrigin = 1111;
constexpr int32_t Freq_XReturn = 3333;
constexpr int32_t Freq_YMove = 7777;
constexpr int32_t Freq_Step = 9999;

class QuintaraMoveBand : public quintaratest::QuintaraTest
{
protected:
    void SetUp() override
    {
        quintaratest::QuintaraTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Tessaline::Initialize());
        const struct
        {
            EMotorParamType type;
            EMotorId motor;
            int32_t freq;
        } profiles[] = {
            {EMotorParamType::X_Origin, EMotorId::X, Freq_XOrigin},
            {EMotorParamType::X_PrintReturn, EMotorId::X, Freq_XReturn},
            {EMotorParamType::Y_Move, EMotorId::Y, Freq_YMove},
            // The step profile names Tray: the procedure puts its own motor in.
            {EMotorParamType(9), EMotorId::Tray, Freq_Step},
        };
        for (const auto& p : profiles)
            ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(p.type, {p.motor, p.freq, 100, 0, 10}, false));
        Axis_At(EEmuAxis::X, 1000);
        Axis_At(EEmuAxis::Y, 5000);
    }
    void TearDown() override
    {
        for (EEmuAxis axis : {EEmuAxis::X, EEmuAxis::Y})
            CEmuMotion::Instance().Fault_Set(axis, EEmuAxisFault::None);
        Tessaline::UnInitialize();
        quintaratest::QuintaraTest::TearDown();
    }

    static BandInfo_Base* Move(EMotorId motor, int32_t distance)
    {
        SRecordShape shape;
        shape.type = EBandInfoType::Move;
        shape.motor = motor;
        shape.axisPosition = EAxisPosition::Distance;
        shape.distance = distance;
        return Record_Make(shape);
    }
    static BandInfo_Base* Of_Type(EBandInfoType type)
    {
        SRecordShape shape;
        shape.type = type;
        return Record_Make(shape);
    }

    // Adds the records and completes the stream; the thread must then end by itself.
    static void Run(MoveBandProcedure& procedure, std::vector<BandInfo_Base*> records)
    {
        ASSERT_TRUE(procedure.Create());
        for (BandInfo_Base* record : records)
        {
            while (!procedure.BandData_wait_push(100))
                ;
            ASSERT_TRUE(procedure.BandData_Add(record));
        }
        EXPECT_TRUE(procedure.BandData_Complete());
        ASSERT_TRUE(Ends(procedure));
    }

    static std::vector<SEmuMoveRecord> Moves() { return CEmuMotion::Instance().Moves_Get(); }
};
} // namespace

// One move record of each motor: the relative move by |distance| in the distance's direction, with
// the profile of its motor (X: the print return; Y, Y2: the step profile with the motor put in).
TEST_F(QuintaraMoveBand, MoveByDistanceWithTheProfileOfItsMotor)
{
    const struct
    {
        EMotorId motor;
        int32_t distance;
        EEmuAxis axis;
        int direction;
        int32_t freq;
    } rows[] = {
        {EMotorId::Y, -500, EEmuAxis::Y, -1, Freq_Step},
        {EMotorId::Y, 300, EEmuAxis::Y, +1, Freq_Step},
        {EMotorId::X, 250, EEmuAxis::X, +1, Freq_XReturn},
        {EMotorId::X, -40, EEmuAxis::X, -1, Freq_XReturn},
        {EMotorId::Y2, 200, EEmuAxis::Y2, +1, Freq_Step},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(testing::Message() << EnumHelper::Enum2String_Eng(row.motor) << " " << row.distance);
        CEmuMotion::Instance().Moves_Clear();
        draviktest::Emu().PacketRecords_Clear();
        const std::string mark = Log_Mark();
        MoveBandProcedure procedure;
        Run(procedure, {Move(row.motor, row.distance)});
        EXPECT_FALSE(procedure.IsFailed());

        const auto moves = Moves();
        ASSERT_EQ(moves.size(), 1u);
        EXPECT_EQ(moves[0].Axis, row.axis);
        EXPECT_EQ(moves[0].Kind, EEmuMoveKind::Relative);
        EXPECT_EQ(moves[0].Direction, row.direction);
        EXPECT_EQ(moves[0].Pulses, std::abs(row.distance));
        EXPECT_EQ(RegWrites_Of(ProfileReg(row.motor, 0)), std::vector<uint32_t>{uint32_t(row.freq)});
        const std::string expected = std::string("MoveBand: motorId = ") + EnumHelper::Enum2String_Eng(row.motor) +
                                     " distance = " + std::to_string(row.distance);
        EXPECT_EQ(Count_Of(Log_After(mark, "Info"), expected), 1);
    }

    // Distance 0: nothing moves, the record is done.
    CEmuMotion::Instance().Moves_Clear();
    MoveBandProcedure procedure;
    Run(procedure, {Move(EMotorId::Y, 0)});
    EXPECT_TRUE(Moves().empty());
    EXPECT_FALSE(procedure.IsFailed());
}

// The move waits for X and its own motor to be idle: while X reads busy, Y does not move.
TEST_F(QuintaraMoveBand, MoveWaitsForXAndItsMotorIdle)
{
    CEmuMotion::Instance().Fault_Set(EEmuAxis::X, EEmuAxisFault::NeverIdle);
    // The board reports its work status now and then: the motor reads busy once a report says so.
    ASSERT_TRUE(Eventually([] { return AutoReportValue_Help::IsMotorBusy(EMotorId::X); }));
    MoveBandProcedure procedure;
    ASSERT_TRUE(procedure.Create());
    ASSERT_TRUE(procedure.BandData_Add(Move(EMotorId::Y, -500)));
    EXPECT_FALSE(procedure.Wait_Exit(1000));
    for (const auto& move : Moves())
        EXPECT_NE(move.Axis, EEmuAxis::Y) << "Y moved while X was busy";
    CEmuMotion::Instance().Fault_Set(EEmuAxis::X, EEmuAxisFault::None);
    EXPECT_TRUE(procedure.BandData_Complete());
    ASSERT_TRUE(Ends(procedure));
    const auto moves = Moves();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Axis, EEmuAxis::Y);
    EXPECT_EQ(moves[0].Pulses, 500);
}

// X to its origin: X homes with the go-to-origin profile, then the X return profile goes to the board.
TEST_F(QuintaraMoveBand, GotoOriginXHomesAndLoadsTheReturnProfile)
{
    MoveBandProcedure procedure;
    Run(procedure, {Of_Type(EBandInfoType::GotoOrigin_X)});
    const auto moves = Moves();
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0].Axis, EEmuAxis::X);
    EXPECT_EQ(moves[0].Kind, EEmuMoveKind::Home);
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 0);
    const auto freqs = RegWrites_Of(ProfileReg(EMotorId::X, 0));
    ASSERT_GE(freqs.size(), 2u);
    EXPECT_EQ(freqs.front(), uint32_t(Freq_XOrigin));
    EXPECT_EQ(freqs.back(), uint32_t(Freq_XReturn)) << "the return profile is the last on the board";
}

// The before-end move: busy motors keep it waiting (the queue behind it fills, an 11th record is
// refused after 100 ms); once X and the step motor are idle at two looks, drive output 0 goes off.
TEST_F(QuintaraMoveBand, BeforeEndMoveWaitsForIdleMotorsAndTheQueueIsBounded)
{
    OutputWord_Set(0x24u);
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Y, EEmuAxisFault::NeverIdle);
    // The board reports its work status now and then: the motor reads busy once a report says so.
    ASSERT_TRUE(Eventually([] { return AutoReportValue_Help::IsMotorBusy(EMotorId::Y); }));
    MoveBandProcedure procedure;
    ASSERT_TRUE(procedure.Create());
    ASSERT_TRUE(procedure.BandData_Add(Of_Type(EBandInfoType::ProcessBeforeEndMove)));
    // The first record is in hand once the queue is empty again.
    ASSERT_TRUE(Eventually([&] { return procedure.BandData_Waiting() == 0; }));
    EXPECT_FALSE(procedure.Wait_Exit(300));
    for (int i = 0; i < MoveBandProcedure::QueueCapacity; ++i)
        ASSERT_TRUE(procedure.BandData_Add(Move(EMotorId::Y, 10 + i))) << i;

    std::unique_ptr<BandInfo_Base> eleventh(Move(EMotorId::Y, 99));
    const std::string mark = Log_Mark();
    const int64_t before = CTiberonClock::Now_ms();
    EXPECT_FALSE(procedure.BandData_Add(eleventh.get())) << "no room: the caller keeps it";
    EXPECT_GE(CTiberonClock::Now_ms() - before, 100);
    EXPECT_EQ(Count_Of(Log_After(mark), "failure"), 0) << "a full queue is no failure";
    EXPECT_EQ(OutputWord(), 0x24u) << "nothing switched while the step motor is busy";
    EXPECT_FALSE(procedure.BandData_Add(nullptr));

    CEmuMotion::Instance().Fault_Set(EEmuAxis::Y, EEmuAxisFault::None);
    EXPECT_TRUE(procedure.BandData_Complete());
    ASSERT_TRUE(Ends(procedure));
    EXPECT_EQ(OutputWord(), 0u);
    // The ten moves ran after it, in the order added.
    std::vector<int64_t> pulses;
    for (const auto& move : Moves())
        if (move.Axis == EEmuAxis::Y)
            pulses.push_back(move.Pulses);
    EXPECT_EQ(pulses, (std::vector<int64_t>{10, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

// Complete with an empty queue ends at once; records already queued are carried out first.
TEST_F(QuintaraMoveBand, CompleteEndsOnceTheQueueIsDone)
{
    {
        MoveBandProcedure procedure;
        ASSERT_TRUE(procedure.Create());
        EXPECT_FALSE(procedure.Wait_Exit(300)) << "waits for records until the stream is complete";
        EXPECT_TRUE(procedure.BandData_Complete());
        EXPECT_TRUE(procedure.Wait_Exit(1000));
    }
    MoveBandProcedure procedure;
    Run(procedure, {Move(EMotorId::Y, -30), Move(EMotorId::X, 20), Of_Type(EBandInfoType::GotoOrigin_X)});
    const auto moves = Moves();
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_EQ(moves[0].Axis, EEmuAxis::Y);
    EXPECT_EQ(moves[1].Axis, EEmuAxis::X);
    EXPECT_EQ(moves[1].Kind, EEmuMoveKind::Relative);
    EXPECT_EQ(moves[2].Kind, EEmuMoveKind::Home);
}

// Create: refused while the thread runs; after a run has been joined it starts afresh, with an empty
// queue whose stream is no longer complete.
TEST_F(QuintaraMoveBand, CreateRefusedWhileRunningAndFreshAfterARun)
{
    MoveBandProcedure procedure;
    ASSERT_TRUE(procedure.Create());
    const std::string mark = Log_Mark();
    EXPECT_FALSE(procedure.Create());
    EXPECT_EQ(Count_Of(Log_After(mark), ",Create,"), 1);
    procedure.BandData_Complete();
    ASSERT_TRUE(Ends(procedure));

    ASSERT_TRUE(procedure.Create());
    EXPECT_FALSE(procedure.Wait_Exit(300)) << "the earlier run's completion does not end the new one";
    ASSERT_TRUE(procedure.BandData_Add(Move(EMotorId::Y, 7)));
    procedure.BandData_Complete();
    ASSERT_TRUE(Ends(procedure));
    ASSERT_EQ(Moves().size(), 1u);
}

// A record it can never carry out is dropped with "failure", and the procedure ends marked failed
// instead of retrying it for ever; what was queued behind it is not carried out.
TEST_F(QuintaraMoveBand, RecordNeverExecutableEndsMarkedFailed)
{
    const struct
    {
        const char* name;
        std::function<BandInfo_Base*()> make;
        const char* logged;
    } rows[] = {
        {"print data", [] { return Of_Type(EBandInfoType::PrintData); }, "bandInfoType = 1"},
        {"none", [] { return Of_Type(EBandInfoType::None); }, "bandInfoType = 0"},
        {"extra pass", [] { return Of_Type(EBandInfoType::ExtraPass); }, "bandInfoType = 5"},
        {"colour group end", [] { return Of_Type(EBandInfoType::ColorGroup_PrintData_End); }, "bandInfoType = 7"},
        {"tray move", [] { return Move(EMotorId::Tray, 100); }, "motorId = 3"},
        {"Z move", [] { return Move(EMotorId::Z, 100); }, "motorId = 4"},
        {"move of no motor", [] { return Move(EMotorId::None, 100); }, "motorId = 0"},
        {"distance without an absolute value", [] { return Move(EMotorId::Y, INT_MIN); }, "distance = "},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        CEmuMotion::Instance().Moves_Clear();
        const std::string mark = Log_Mark();
        MoveBandProcedure procedure;
        ASSERT_TRUE(procedure.Create());
        ASSERT_TRUE(procedure.BandData_Add(row.make()));
        ASSERT_TRUE(procedure.BandData_Add(Move(EMotorId::Y, 40)));
        ASSERT_TRUE(Ends(procedure)) << "ends without a stop or completion";
        EXPECT_TRUE(procedure.IsFailed());
        const std::string errors = Log_After(mark);
        EXPECT_NE(errors.find(row.logged), std::string::npos);
        EXPECT_NE(errors.find("failure"), std::string::npos);
        EXPECT_TRUE(Moves().empty());
    }
}

// Destroyed while running with records queued and one in hand: stopped, joined and everything freed
// (the sanitizer build shows a leak; the fixture shows a body left running).
TEST_F(QuintaraMoveBand, DestroyedWhileRunningFreesEverything)
{
    CEmuMotion::Instance().Fault_Set(EEmuAxis::Y, EEmuAxisFault::NeverIdle);
    // The board reports its work status now and then: the motor reads busy once a report says so.
    ASSERT_TRUE(Eventually([] { return AutoReportValue_Help::IsMotorBusy(EMotorId::Y); }));
    auto procedure = std::make_unique<MoveBandProcedure>();
    ASSERT_TRUE(procedure->Create());
    ASSERT_TRUE(procedure->BandData_Add(Of_Type(EBandInfoType::ProcessBeforeEndMove)));
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(procedure->BandData_Add(Move(EMotorId::Y, 5)));
    EXPECT_FALSE(procedure->Wait_Exit(300));
    procedure.reset();
    EXPECT_TRUE(Moves().empty());
}
