// Pause and cancel of a running print on the motion side, against the emulated boards' band queue: the
// board commands, the waits for X and Y, the carriage sent to the spit position by the pause of the
// flatbed styles, and a cancel that leaves Y where it is.
#include <atomic>

#include "CPrint_Band.h"
#include "CPrint_Pause.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_UnitConvert.h"
#include "CTiberonClock.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "ProcedureTestSupport.h"
#include "TarnovelFixture.h"
#include "TarnovelHelper.h"

using namespace tarnoveltest;

namespace
{
constexpr uint32_t Cmd_PrintCancel = 35;
constexpr uint32_t Cmd_PrintPause = 36;

SBandInfo_PrintData Band(int32_t index, int32_t yStep)
{
    SBandInfo_PrintData band;
    band.index = index;
    band.frameCountOfFire = 1;
    band.fireCount = 100;
    band.xDir = EScanDirection_X::Left2Right;
    band.xStartPos = 1000;
    band.speed = 100;
    band.yStep = yStep;
    return band;
}

class PrintPauseCancelTest : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        Motion_On();
    }

    // A print under way: one band sweeping X until the test ends it, a second one queued behind it.
    static void Print_UnderWay(int32_t yStep)
    {
        Axis_Slow(EEmuAxis::X, true);
        CPrint_Band::SInParam in;
        in.xLimitPosition_pixel = 100000;
        in.freqDiv = 2;
        ASSERT_TRUE(TarnovelHelper::PrintOneBand(false, in, Band(0, yStep)));
        ASSERT_TRUE(TarnovelHelper::PrintOneBand(false, in, Band(1, yStep)));
        ASSERT_EQ(Emu().BandQueue_Size(0), 2u);
        ASSERT_TRUE(CEmuMotion::Instance().IsBusy(EEmuAxis::X));
        CEmuMotion::Instance().Moves_Clear();
        Emu().PacketRecords_Clear();
    }

    static bool Idle_XY()
    {
        return !CEmuMotion::Instance().IsBusy(EEmuAxis::X) && !CEmuMotion::Instance().IsBusy(EEmuAxis::Y) &&
               !AutoReportValue_Help::IsMotorBusy(EMotorId::X) && !AutoReportValue_Help::IsMotorBusy(EMotorId::Y);
    }
};
} // namespace

TEST_F(PrintPauseCancelTest, APauseLetsTheBandInProgressEndWithItsYStepAndHoldsTheNext)
{
    Print_UnderWay(400);
    // The band in progress ends once the board has taken the pause; its Y step follows.
    Emu().PacketCommand_Hook_Set([](int, uint32_t code, const std::vector<uint8_t>&) {
        if (code == Cmd_PrintPause)
        {
            Axis_Slow(EEmuAxis::X, false);
            CEmuMotion::Instance().Move_Stop(EEmuAxis::X);
        }
        return std::vector<SEmuSidePacket>{};
    });
    EXPECT_TRUE(TarnovelHelper::Print_Pause(false, false));
    EXPECT_EQ(Commands_Of(Cmd_PrintPause).size(), 1u);
    EXPECT_TRUE(Idle_XY());
    const auto y = proceduretest::Moves_Of(EEmuAxis::Y);
    ASSERT_EQ(y.size(), 1u);
    EXPECT_TRUE(y[0].Ended);
    EXPECT_EQ(Emu().BandQueue_Size(0), 1u) << "the next band waits for the resume";
    const auto x = proceduretest::Moves_Of(EEmuAxis::X);
    ASSERT_EQ(x.size(), 1u) << "only the sweep that was under way";
    EXPECT_EQ(x[0].Kind, EEmuMoveKind::Band);
}

TEST_F(PrintPauseCancelTest, ARefusedPauseOrCancelCommandIsSentAgain)
{
    struct Case
    {
        const char* name;
        uint32_t code;
        std::function<bool()> run;
    };
    const Case cases[] = {
        {"pause", Cmd_PrintPause, [] { return TarnovelHelper::Print_Pause(false, false); }},
        {"cancel", Cmd_PrintCancel, [] { return TarnovelHelper::Print_Cancel(false, false); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Emu().PacketRecords_Clear();
        Emu().Fault_Inject(SEmuPacketFault{EEmuPacketFaultKind::ReplyDropped, -1, int(c.code), 1, 0});
        EXPECT_TRUE(c.run());
        EXPECT_EQ(Commands_Of(c.code).size(), 2u);
        EXPECT_TRUE(Idle_XY());
    }
}

TEST_F(PrintPauseCancelTest, ACancelFlushesTheQueueWaitsForXAndYAndNeverMovesY)
{
    Print_UnderWay(400);
    const int32_t y = CEmuMotion::Instance().Position_Get(EEmuAxis::Y);
    CPrint_Cancel cancel;
    ASSERT_TRUE(cancel.Create(false));
    ASSERT_TRUE(Ends(cancel));
    EXPECT_EQ(Commands_Of(Cmd_PrintCancel).size(), 1u);
    EXPECT_EQ(Emu().BandQueue_Size(0), 0u);
    EXPECT_TRUE(Idle_XY());
    EXPECT_TRUE(proceduretest::Moves_Of(EEmuAxis::Y).empty());
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::Y), y);
    EXPECT_TRUE(Commands_Of(Cmd_Motor2Origin).empty());
    EXPECT_TRUE(Commands_Of(Cmd_MoveStart).empty());
}

TEST_F(PrintPauseCancelTest, TheFlatbedPauseStartsXToTheSpitPositionAgainWhenAnAxisWasBusyAtItsConfirmation)
{
    // Ten pixels a millimetre, spit position at the X origin (0 mm), X far from it.
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 400, 50, 0, 10}, false));
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Limit, {EMotorId::X, 800, 100, 0, 20}, false));
    SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(EEmuAxis::X);
    fixture.TravelMin = 0;
    fixture.MoveTime_ms = 10000000;  // the first move to the spit position lasts until the test ends it
    CEmuMotion::Instance().Fixture_Set(EEmuAxis::X, fixture);
    Axis_At(EEmuAxis::X, 3000);

    // While the first park runs, Y starts a move of its own that lasts until the procedure is back
    // waiting for idle axes; the park is then ended, so the confirmation finds Y busy.
    std::atomic<int> starts{0};
    std::atomic<bool> yStarted{false};
    std::atomic<bool> yStopped{false};
    CPrint_Pause_U::StepHook_Set([&](int32_t state) {
        if (state == 4)
            ++starts;
        if (state == 5 && starts == 1 && !yStarted.exchange(true))
        {
            Axis_Slow(EEmuAxis::Y, true);
            ASSERT_TRUE(CEmuMotion::Instance().Move_Start(EEmuAxis::Y, EEmuMoveKind::Relative, 1, 1000));
            ASSERT_TRUE(Eventually([] { return AutoReportValue_Help::IsMotorBusy(EMotorId::Y); }));
            Axis_Slow(EEmuAxis::X, false);
            CEmuMotion::Instance().Move_Stop(EEmuAxis::X);
        }
        if (state == 2 && yStarted && !yStopped.exchange(true))
        {
            Axis_Slow(EEmuAxis::Y, false);
            CEmuMotion::Instance().Move_Stop(EEmuAxis::Y);
        }
    });
    const std::string mark = Log_Mark();
    CPrint_Pause_U pause;
    ASSERT_TRUE(pause.Create(false));
    EXPECT_TRUE(Ends(pause));
    CPrint_Pause_U::StepHook_Set(nullptr);
    EXPECT_EQ(starts.load(), 2);
    EXPECT_NE(Log_After(mark, "Info").find("Motor is busy."), std::string::npos);
    EXPECT_TRUE(Commands_Of(36).empty()) << "the flatbed pause sends no pause command";
    // The procedure ends only once the second park has brought X to the spit position.
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 0);
    EXPECT_TRUE(Idle_XY());
}

TEST_F(PrintPauseCancelTest, TheFlatbedPauseEndsOnlyOnceTheCarriageIsParked)
{
    // The park first brings the tray home, slowly: X and Y stand still meanwhile, which must not be
    // taken for a park already done (a resume would then race the carriage's move).
    ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 400, 50, 0, 10}, false));
    SEmuAxisFixture x = CEmuMotion::Instance().Fixture_Get(EEmuAxis::X);
    x.TravelMin = 0;
    CEmuMotion::Instance().Fixture_Set(EEmuAxis::X, x);
    Axis_At(EEmuAxis::X, 3000);
    for (EEmuAxis axis : {EEmuAxis::Tray, EEmuAxis::Wiper, EEmuAxis::Z})
    {
        SEmuAxisFixture slow = CEmuMotion::Instance().Fixture_Get(axis);
        slow.MoveTime_ms = 1500;
        CEmuMotion::Instance().Fixture_Set(axis, slow);
    }
    CPrint_Pause_U pause;
    ASSERT_TRUE(pause.Create(false));
    EXPECT_TRUE(Ends(pause));
    // At its end the carriage has left its place for the spit position and stands there.
    const int32_t parked = CEmuMotion::Instance().Position_Get(EEmuAxis::X);
    EXPECT_NE(parked, 3000);
    EXPECT_TRUE(Idle_XY());
    CTiberonClock::Sleep_ms(500);
    EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), parked) << "a park still under way";
}
