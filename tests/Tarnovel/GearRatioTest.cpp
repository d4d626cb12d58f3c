// Setting and checking the X gear ratio on the packet link (mechanical ratio of the emulator 1.0).
#include "CAutoCheckGearRatio.h"
#include "CAutoSetGearRatio.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_Resolution.h"
#include "CSerialize_UnitConvert.h"
#include "DCC_Helper.h"
#include "EmuMotion.h"
#include "ProcedureTestSupport.h"
#include "TarnovelFixture.h"
#include "TarnovelHelper.h"

namespace
{
using namespace tarnoveltest;
using namespace proceduretest;

// Every fixture test starts from a ratio of 1.5 on the board and in the settings. The emulator's
// mechanical ratio is 1.0, so a ratio that was measured can be told from one that was restored.
class GearRatioTest : public TarnovelTest
{
protected:
    void SetUp() override
    {
        TarnovelTest::SetUp();
        Motion_On();
        SettingsFolder_Create();
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(2540, false)); // a hundred X pixels a millimetre
        ASSERT_TRUE(
            GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 8000, 100, 0, 2}, false));
        Limit_Set(300.0f); // 30000 pixels
        // The board's own ratio before each run (a loaded machine may miss one reply time).
        bool set = false;
        // Stops at the first success and gives up after five tries; the ASSERT below then ends the
        // setup.
        for (int attempt = 0; attempt < 5 && !set; ++attempt)
            set = DCC_Helper::GearRatio_X_Set(1.5);
        ASSERT_TRUE(set);
        Axis_At(EEmuAxis::X, 0);
        CM_Helper::Recorder_Start();
    }

    void TearDown() override
    {
        CM_Helper::Recorder_Stop();
        TarnovelTest::TearDown();
    }

    // Also puts the stored gear ratio back to 1.5, so a test that calls this between two runs
    // resets the settings along with the limit. At 100 pixels a millimetre, 300 mm is 30000
    // pixels.
    static void Limit_Set(float mm)
    {
        auto x = GC_Helper::AxisParam().AxisCommon_x();
        x.xLimitPos_mm = mm;
        x.gearRatio = 1.5;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    }

    // Changes the end of travel in a copy of the X fixture and keeps its other values. X stops
    // there however many pulses a jog asks for, which is how the tests create a wrong distance.
    static void TravelMax_Set(int32_t count)
    {
        SEmuAxisFixture x = CEmuMotion::Instance().Fixture_Get(EEmuAxis::X);
        x.TravelMax = count;
        CEmuMotion::Instance().Fixture_Set(EEmuAxis::X, x);
    }

    static std::vector<std::wstring> Texts() { return Texts_Of(EBrannochId::Text_Message); }

    // Reads the ratio from the board, not from the settings, with up to five tries. If all fail,
    // the test is marked failed and 0.0 is returned.
    static double BoardRatio()
    {
        double ratio = 0.0;
        bool read = false;
        for (int attempt = 0; attempt < 5 && !read; ++attempt)
            read = DCC_Helper::GearRatio_X_Get(ratio);
        EXPECT_TRUE(read);
        return ratio;
    }

    // Lists the pulses asked for by relative moves in the positive direction, so homing and
    // backward moves are left out. A jog cut short by the travel still counts in full: 10000 even
    // if X moved only 4000.
    static std::vector<int64_t> X_Jogs()
    {
        std::vector<int64_t> out;
        for (const auto& m : CEmuMotion::Instance().Moves_Get())
            if (m.Axis == EEmuAxis::X && m.Kind == EEmuMoveKind::Relative && m.Direction > 0)
                out.push_back(m.Pulses);
        return out;
    }
};

TEST_F(GearRatioTest, TheRatioIsPulsesOverTheReportedChangeAndGoesToBoardAndSettings)
{
    struct SRow
    {
        int32_t travelMax; // where the travel ends the jog
        // Pulses sent over counts moved: 10000 / 10000 = 1.0 and 10000 / 4000 = 2.5.
        double ratio;
    };
    // 10000 pulses that move X by 10000 counts, and by 4000 counts (the travel ends there).
    for (const SRow row : {SRow{1000000, 1.0}, SRow{4000, 2.5}})
    {
        TravelMax_Set(row.travelMax);
        Axis_At(EEmuAxis::X, 0);
        PS_Helper::Transitions_Clear();
        // Restarted for each row, so that the text expected below is the one from this run alone.
        CM_Helper::Recorder_Start();
        CAutoSetGearRatio procedure;
        ASSERT_TRUE(procedure.Create(6000, 10000));
        ASSERT_TRUE(Ends(procedure));
        // The second row starts with the 1.0 stored by the first, yet the jog is again 10000
        // pulses: its length does not follow the former ratio.
        EXPECT_EQ(X_Jogs(), std::vector<int64_t>{10000});
        EXPECT_DOUBLE_EQ(GC_Helper::AxisParam().AxisCommon_x().gearRatio, row.ratio);
        EXPECT_DOUBLE_EQ(BoardRatio(), row.ratio);
        EXPECT_EQ(Texts(), std::vector<std::wstring>{CC_LocalString().StringResource(432)});
        using T = std::pair<EFallowmere, EFallowmere>;
        EXPECT_EQ(PS_Helper::Transitions_Get(), (std::vector<T>{{EFallowmere::Ready, EFallowmere::Moving_X},
                                                                {EFallowmere::Moving_X, EFallowmere::Ready}}));
    }
}

TEST_F(GearRatioTest, AFailedRunReportsWhyAndGivesTheBoardItsFormerRatioBack)
{
    // Both failure messages begin with this head; the reason follows on the next lines.
    const std::wstring head = CC_LocalString().StringResource(155) + L" :\n";
    // The jog ends at or beyond the X limit.
    Limit_Set(50.0f);
    {
        // With the limit at 50 mm, or 5000 pixels, a jog of 10000 ends well beyond it. The block
        // destroys this procedure before the second one is created.
        CAutoSetGearRatio procedure;
        ASSERT_TRUE(procedure.Create(6000, 10000));
        ASSERT_TRUE(Ends(procedure));
    }
    EXPECT_EQ(Texts(), std::vector<std::wstring>{head + CC_LocalString().StringConnect({146, 257, 328})});
    EXPECT_DOUBLE_EQ(BoardRatio(), 1.5);
    EXPECT_DOUBLE_EQ(GC_Helper::AxisParam().AxisCommon_x().gearRatio, 1.5);

    // The position does not increase: the travel ends where X stands.
    Limit_Set(300.0f);
    // X goes back to 0 because the first run may have moved it, and the travel end is then set to
    // the same place, so the reported change is zero and no ratio can be formed.
    Axis_At(EEmuAxis::X, 0);
    TravelMax_Set(0);
    CM_Helper::Recorder_Start();
    CAutoSetGearRatio procedure;
    ASSERT_TRUE(procedure.Create(6000, 10000));
    ASSERT_TRUE(Ends(procedure));
    // The message gives the pulses sent, 10000, and the 0 that came back.
    EXPECT_EQ(Texts(), std::vector<std::wstring>{head + CC_LocalString().StringConnect({395, 114}) + L" = 10000\n" +
                                                 CC_LocalString().StringConnect({8, 114}) + L" = 0"});
    EXPECT_DOUBLE_EQ(BoardRatio(), 1.5);
    EXPECT_DOUBLE_EQ(GC_Helper::AxisParam().AxisCommon_x().gearRatio, 1.5);
}

TEST_F(GearRatioTest, ARatioThatCannotBeStoredIsTakenBackFromTheBoard)
{
    // A folder where the axis settings file belongs: the board took the new ratio, the file cannot.
    std::filesystem::create_directories(SettingsFolder() / "AxisParam.xml");
    CAutoSetGearRatio procedure;
    ASSERT_TRUE(procedure.Create(6000, 10000));
    ASSERT_TRUE(Ends(procedure));
    // Removed before the checks, so a failing one cannot leave the folder in the way of a later
    // write of the settings file.
    std::filesystem::remove(SettingsFolder() / "AxisParam.xml");
    EXPECT_DOUBLE_EQ(BoardRatio(), 1.5);
    // Neither the success text nor a failure text appears on this path; the restored ratio is the
    // visible sign.
    EXPECT_TRUE(Texts().empty());
}

TEST_F(GearRatioTest, AStopAfterTheBaseRatioGivesTheBoardItsFormerRatioBack)
{
    // X never reports that it is idle, so the procedure stays waiting in its jog and the stop is
    // sure to hit it there, after the base ratio has gone to the board.
    CEmuMotion::Instance().Fault_Set(EEmuAxis::X, EEmuAxisFault::NeverIdle);
    auto procedure = std::make_shared<CAutoSetGearRatio>();
    ASSERT_TRUE(procedure->Create(6000, 10000));
    ASSERT_TRUE(Eventually([] { return CEmuMotion::Instance().IsBusy(EEmuAxis::X); }));
    ASSERT_TRUE(procedure->StopAndWaitExit(EndBound_ms));
    CEmuMotion::Instance().Fault_Set(EEmuAxis::X, EEmuAxisFault::None);
    // Destroying the procedure first makes sure that nothing of it is still at work when the ratio
    // and the status are read.
    procedure.reset();
    EXPECT_DOUBLE_EQ(BoardRatio(), 1.5);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(GearRatioTest, CreateRefusesOutsideReadyAndANonPositiveLength)
{
    // The status is still Ready here, so the zero length alone causes the refusal. The next two
    // calls have valid lengths and are refused for the status.
    EXPECT_FALSE(TarnovelHelper::AutoSetGearRatio(6000, 0, false));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Moving_Y);
    EXPECT_FALSE(TarnovelHelper::AutoSetGearRatio(6000, 10000, false));
    EXPECT_FALSE(TarnovelHelper::AutoCheckGearRatio(0, false, 5));
    EXPECT_TRUE(Emu().PacketCommands_Get().empty());
}

// PermitDiffer_Of is static and works on numbers alone, so this test needs neither the fixture nor
// the emulator.
TEST(GearRatioCheckTolerance, PerTenThousandOfTheStepRoundedHalfAway)
{
    struct SRow
    {
        int distance;
        int permit;
        int differ;
    };
    // The tolerance is distance * permit / 10000. For 5000 and 5 that is 2.5, rounded to 3; for
    // 4000 and 5 it is exactly 2. A permit of 0 allows no deviation at all.
    for (const SRow row : {SRow{10000, 5, 5}, SRow{10000, 0, 0}, SRow{5000, 5, 3}, SRow{4000, 5, 2}})
        EXPECT_EQ(CAutoCheckGearRatio::PermitDiffer_Of(row.distance, row.permit), row.differ) << row.distance;
}

TEST_F(GearRatioTest, CheckStepsWhileAWholeStepFitsThenHomesAndReportsSuccess)
{
    // The range ends at 30000 - 2200 = 27800: steps from 0 and from 10000.
    CAutoCheckGearRatio procedure;
    ASSERT_TRUE(procedure.Create(0, false, 5));
    ASSERT_TRUE(Ends(procedure));
    // The steps end at 10000 and 20000. A third would end at 30000, beyond 27800, and is not
    // begun, not even as a shorter step.
    EXPECT_EQ(X_Jogs(), (std::vector<int64_t>{10000, 10000}));
    EXPECT_EQ(Texts(), std::vector<std::wstring>{CC_LocalString().StringResource(432)});
}

TEST_F(GearRatioTest, CheckPassesADeviationOfTheToleranceAndFailsOneMore)
{
    // One step fits (range end 12000); the travel cuts it short by 5, then by 6.
    Limit_Set(142.0f);
    struct SRow
    {
        int32_t travelMax;
        bool passes;
    };
    // A step of 10000 with permit 5 may be off by 5. Ending at 9995 is off by exactly 5 and
    // passes; 9994 is off by 6 and fails.
    for (const SRow row : {SRow{9995, true}, SRow{9994, false}})
    {
        TravelMax_Set(row.travelMax);
        Axis_At(EEmuAxis::X, 0);
        CM_Helper::Recorder_Start();
        CAutoCheckGearRatio procedure;
        ASSERT_TRUE(procedure.Create(0, false, 5));
        ASSERT_TRUE(Ends(procedure));
        // 432 is the success text and 155 the failure text, here without the reason that the
        // setting procedure adds.
        const int textId = row.passes ? 432 : 155;
        EXPECT_EQ(Texts(), std::vector<std::wstring>{CC_LocalString().StringResource(textId)}) << row.travelMax;
        // A failed check leaves X where the step ended.
        if (!row.passes)
        {
            EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), row.travelMax);
        }
    }
}

TEST_F(GearRatioTest, CheckWithoutRoomForOneStepFailsWithoutMoving)
{
    Limit_Set(100.0f); // range end 7800
    CAutoCheckGearRatio procedure;
    ASSERT_TRUE(procedure.Create(0, false, 5));
    ASSERT_TRUE(Ends(procedure));
    // 7800 is less than one step of 10000. Having checked nothing counts as a failure, not as a
    // success.
    EXPECT_TRUE(X_Jogs().empty());
    EXPECT_EQ(Texts(), std::vector<std::wstring>{CC_LocalString().StringResource(155)});
}
} // namespace
