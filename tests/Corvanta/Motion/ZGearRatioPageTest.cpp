// The Z gear-ratio page without a board: the calibration's arithmetic and its refusals, the factor it
// stores for the Z unit conversion, and the bound the page puts on a jog.
#include <gtest/gtest.h>

#include <cmath>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_UnitConvert.h"
#include "CTiberonClock.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GearRatioTestSupport.h"
#include "GeneralUnitHelper.h"
#include "Kelmarsh.h"
#include "MotionTestSupport.h"
#include "MotorParam_Z_GearRatio_Control.h"
#include "SMotorParam.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
// The machine is a member, so it exists before SetUp writes the factor and until after TearDown. A
// test opens the page, types the two distances, and lets calibrate answer the boxes. The outcome
// is then read in three places: the texts posted on the bus, the locked third edit, and the factor
// reloaded from the file.
class ZGearRatioPage : public ::testing::Test
{
protected:
    // A round factor keeps the sums easy: 50 mm are 5000 pulses.
    void SetUp() override { factor_Set(100.0f); }
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        // The unit test ends its loop in inches, and the distances typed in the other tests are
        // meant in millimetres.
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
    }
    static void factor_Set(float pulsesPerMm)
    {
        // Takes the whole record and changes its Z factor alone, so the other factors are stored
        // as they were.
        SUnitFactor factor = GC_Helper::UnitConvert().UnitFactor();
        factor.PulsePerMm_Z = pulsesPerMm;
        ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, true));
    }
    static float storedFactor()
    {
        // The reload also replaces the record in memory, so the result is what the file holds.
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::UnitConvert().UnitFactor().PulsePerMm_Z;
    }
    MotorParam_Z_GearRatio_Control* open(UiTestKit::HostWindow& host)
    {
        auto* page = MotionTest::show(host, new MotorParam_Z_GearRatio_Control(host.pmp()));
        m_edits = UiTestKit::findAll<EditUI_Custom>(page);
        // In tree order: the commanded distance, the measured one, and the factor, which is shown
        // but cannot be typed.
        EXPECT_EQ(m_edits.size(), 3u);
        return page;
    }
    // Types both distances and runs the calibration, answering its question with OK (and closing the
    // success box that follows, when one is expected).
    void calibrate(MotorParam_Z_GearRatio_Control* page, const std::wstring& move, const std::wstring& measured, bool success = false)
    {
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[0], move));
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[1], measured));
        // The answers are lined up before the click, because the boxes open while it is handled,
        // and in the order in which they appear: the question, then the success box.
        GearRatioTest::answer(L"Tips", 297, CC_LocalString().StringConnect({12, 174}) + L"(Z)?");
        if (success)
            GearRatioTest::answer(L"Tips", 297, CC_LocalString().StringResource(432));
        ASSERT_TRUE(UiTestKit::click(UiTestKit::find<ButtonUI_Custom>(page, 51)));
        UiTestKit::pump();
    }
    UiTestKit::UiMachine m_machine{"usb3-motion"};
    std::vector<EditUI_Custom*> m_edits;
};
} // namespace

TEST_F(ZGearRatioPage, ShowsBothDistancesInTheUnitAndTheZFactorLocked)
{
    // Shown as 49.88, so this value also checks the rounding to two decimals. The factor is per
    // millimetre in both passes, while 100 mm becomes 3.94 in inches.
    factor_Set(49.876f);
    for (const EGeneralUnit unit : {EGeneralUnit::Millimeter, EGeneralUnit::Inch})
    {
        ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(unit));
        UiTestKit::HostWindow host;
        open(host);
        const std::wstring hundred = EditUI_Custom::float_2_text(GeneralUnitHelper::Millimeter_2_CurrentUnitValue(100.0f), 2);
        EXPECT_EQ(MotionTest::text(m_edits[0]), hundred);
        EXPECT_EQ(MotionTest::text(m_edits[1]), hundred);
        EXPECT_EQ(MotionTest::text(m_edits[2]), L"49.88");
        EXPECT_TRUE(m_edits[0]->IsEnabled());
        EXPECT_FALSE(m_edits[2]->IsEnabled());
    }
}

TEST_F(ZGearRatioPage, ADeclinedQuestionChangesAndShowsNothing)
{
    UiTestKit::HostWindow host;
    auto* page = open(host);
    // Neither value is the one calibrate gives to accept. Had the calibration run, 100 mm at 100
    // pulses over a measured 50 mm would have made the factor 200.
    for (const int answer : {52, 0})
    {
        UiTestKit::BusRecorder bus;
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[1], L"50"));
        GearRatioTest::answer(L"Tips", answer);
        ASSERT_TRUE(UiTestKit::click(UiTestKit::find<ButtonUI_Custom>(page, 51)));
        UiTestKit::pump();
        EXPECT_TRUE(GearRatioTest::texts(bus).empty());
        EXPECT_EQ(MotionTest::text(m_edits[2]), L"100.00");
    }
    // One question per pass, and no other box after it.
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 2u);
    EXPECT_EQ(storedFactor(), 100.0f);
}

TEST_F(ZGearRatioPage, ARefusedCalibrationPostsItsReasonAndKeepsTheFactor)
{
    // The limit of 1 mm is itself refused, and -0.5 is reported as 0.5, so the sign is dropped
    // before the comparison. In the fourth row the 2000000000 pulses still fit an int; it is the
    // division by 0.059 inch that goes beyond it. The last row is a valid calibration, 10000
    // pulses over 50 mm, so that the store alone can fail.
    const struct
    {
        const char* name;
        std::wstring move;
        std::wstring measured;
        std::wstring reason; // the start of it
        const char* refused = "";
    } cases[] = {
        {"measured 1 mm", L"100", L"1.0", L"(actualDistance_mm <= 1.0F)actualDistance_mm = 1"},
        {"measured -0.5 mm", L"100", L"-0.5", L"(actualDistance_mm <= 1.0F)actualDistance_mm = 0.5"},
        {"no move", L"0", L"100", L"motorPos_pulse = 0, actualDistance_inch = 3.93701, pulsePerInch = 0"},
        // 2e9 pulses over 1.5 mm: more pulses per inch than an int holds.
        {"beyond int", L"20000000", L"1.5", L"motorPos_pulse = 2000000000, actualDistance_inch = 0.0590551, pulsePerInch = 3.38667e+10"},
        {"store refused", L"100", L"50", L"write config file failure.", "SUnitFactor"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiTestKit::HostWindow host;
        auto* page = open(host);
        // Set once the page is open and lifted right after the calibration, so the refusal meets
        // the calibration's own store.
        wendlecot_test::RecordSet_Refuse(c.refused);
        UiTestKit::BusRecorder bus;
        MotionTest::ErrorMark mark;
        calibrate(page, c.move, c.measured);
        wendlecot_test::RecordSet_Refuse("");
        const auto posted = GearRatioTest::texts(bus);
        ASSERT_EQ(posted.size(), 1u);
        const std::wstring head = CC_LocalString().StringResource(155) + L" : " + c.reason;
        // Compares the start of the text alone, since more may follow the reason.
        EXPECT_EQ(posted[0].substr(0, head.size()), head) << std::string(posted[0].begin(), posted[0].end());
        const std::string narrow(c.reason.begin(), c.reason.end());
        EXPECT_TRUE(mark.Has(narrow.substr(0, 20)));
        EXPECT_EQ(MotionTest::text(m_edits[2]), L"100.00");
        EXPECT_EQ(storedFactor(), 100.0f);
    }
    // Only the questions were shown: no success box.
    EXPECT_EQ(UiTestKit::modalsSeen().size(), std::size(cases));
}

TEST_F(ZGearRatioPage, TheRoundedPulsesPerInchBecomeTheZFactorOfLaterMoves)
{
    const struct
    {
        std::wstring move;
        std::wstring measured;
        int pulsesPerInch;
    } cases[] = {
        // 5081 pulses over exactly two inches: 2540.5, rounded away from zero.
        {L"50.81", L"50.80", 2541},
        // 254049 pulses over 100 inches: 2540.49.
        {L"2540.49", L"2540.00", 2540},
    };
    for (const auto& c : cases)
    {
        // Without this, the second case would start from the factor the first one stored, and
        // 2540.49 mm would no longer be 254049 pulses.
        factor_Set(100.0f);
        UiTestKit::HostWindow host;
        auto* page = open(host);
        UiTestKit::BusRecorder bus;
        calibrate(page, c.move, c.measured, true);
        // Computed in float, as the comparison with the stored factor is exact. 2541 / 25.4 gives
        // about 100.04, and 2540 / 25.4 gives 100.
        const float factor = static_cast<float>(c.pulsesPerInch) / 25.4f;
        EXPECT_TRUE(GearRatioTest::texts(bus).empty());
        EXPECT_EQ(MotionTest::text(m_edits[2]), EditUI_Custom::float_2_text(factor, 2));
        EXPECT_EQ(storedFactor(), factor);
        // Shows that the conversion uses the new factor: 100 mm are 10004 pulses in the first case
        // and 10000 in the second.
        EXPECT_EQ(GC_Helper::mm_2_pulse_Z(100.0f), static_cast<int>(std::lround(100.0 * factor)));
    }
}

TEST_F(ZGearRatioPage, AJogMayTakeItsPulsesAtTheStartSpeedAndFiveSeconds)
{
    // 1000 pulses at 100 per second take 10 s, and 5 s are added: 15000 ms. The sign of the count
    // does not matter. A start speed of zero or less cannot be divided by and gives a fixed 60000.
    // The last row would be far more milliseconds than 32 bits hold, so it is capped one below
    // Infinite and stays a finite bound.
    const struct
    {
        int32_t pulses;
        int32_t minFreq;
        uint32_t bound;
    } cases[] = {
        {1000, 100, 15000},
        {-1000, 100, 15000},
        {0, 100, 5000},
        {1000, 0, 60000},
        {1000, -3, 60000},
        {2147483647, 1, CTiberonClock::Infinite - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MotorParam_Z_GearRatio_Control::JogBound_ms(SMotorParam{.minFreq = c.minFreq, .pulseCount = c.pulses}), c.bound)
            << c.pulses << " / " << c.minFreq;
}

TEST_F(ZGearRatioPage, TreeGeometryAndShot)
{
    // The picture and the tree show the factor, so it is fixed here before either page is built.
    factor_Set(50.0f);
    EXPECT_UI_TREE_GOLDEN("MotorParam_Z_GearRatio_Control",
                          [](DuiLib::CPaintManagerUI& pm) { return new MotorParam_Z_GearRatio_Control(&pm); });
    UiTestKit::HostWindow host;
    auto* page = open(host);
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "MotorParam_Z_GearRatio_Control");
}
