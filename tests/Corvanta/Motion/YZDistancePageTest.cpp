// The Y and Z distance pages without a board: lengths stored in millimetres only when changed, the Y
// maximum clamped to a 32-bit pulse count, and no present position taken without a status source.
#include <gtest/gtest.h>

#include "ButtonUI_Custom.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_OptionBasic.h"
#include "EMotorId.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GridLayoutUI.h"
#include "Kelmarsh.h"
#include "MotionTestSupport.h"
#include "MotorParam_Y_Distance_Control.h"
#include "MotorParam_Z_Distance_Control.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
// Checks the Y and Z distance pages by typing into and clicking real controls, then reading the
// axis records back. A test first puts its starting values into the records, next calls open(),
// which builds a page and refills m_edits and m_buttons, and last compares the shown text with
// storedY() or storedZ(). Those two reload the settings before reading, so a value held just in
// memory would not pass. The lists belong to the page opened last, and the tests use them while
// that page's host is in scope.
class YZDistancePages : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // The refusal and the length unit are set outside the fixture object. TearDown also runs
        // after a failed ASSERT, so a test that stops halfway does not hand them to the next one.
        wendlecot_test::RecordSet_Refuse("");
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
    }
    // Takes the whole record, changes one flag and stores it, so the other Y values stay. Call it
    // before open(): the page's rows depend on the flag. ASSERT ends just this helper, not the
    // calling test.
    static void originSensor_Set(bool on)
    {
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.originSensor_enable = on;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, true));
    }
    static void pulsesPerInch_Set(double value)
    {
        SCaliInfo_Step step = GC_Helper::CaliInfo_Step().CaliInfo_Step();
        // The factors are an array indexed by motor id; those of the other motors go back as they
        // were read.
        step.PulsePerInch[static_cast<size_t>(EMotorId::Y)] = value;
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().CaliInfo_Step_Set(step, true));
    }
    template <class TPage>
    TPage* open(UiTestKit::HostWindow& host)
    {
        auto* page = new TPage(host.pmp());
        // EXPECT rather than ASSERT, because ASSERT needs a function returning void. The page is
        // initialized before it is shown, and the controls are collected last.
        EXPECT_TRUE(page->Initialize());
        MotionTest::show(host, page);
        m_edits = UiTestKit::findAll<EditUI_Custom>(page);
        m_buttons = UiTestKit::findAll<ButtonUI_Custom>(page);
        return page;
    }
    static SAxisCommon_Y storedY()
    {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::AxisParam().AxisCommon_y();
    }
    static SAxisCommon_Z storedZ()
    {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::AxisParam().AxisCommon_z();
    }
    // Built before the test body and destroyed after TearDown, so the settings calls in both have
    // it.
    UiTestKit::UiMachine m_machine{"usb3-motion"};
    std::vector<EditUI_Custom*> m_edits;
    std::vector<ButtonUI_Custom*> m_buttons;
};
} // namespace

TEST_F(YZDistancePages, WithoutTheOriginSensorTheYPageHasTwoRowsAndNoButton)
{
    for (const bool sensor : {false, true})
    {
        // Set before the page is built, since the row count is settled by then.
        originSensor_Set(sensor);
        UiTestKit::HostWindow host;
        auto* page = open<MotorParam_Y_Distance_Control>(host);
        auto* grid = UiTestKit::findAll<GridLayoutUI>(page).at(0);
        EXPECT_EQ(grid->ColumnCount(), 3);
        // Three columns give 9 cells for three rows and 6 for two. The sensor's row brings the
        // third edit and the one button.
        EXPECT_EQ(grid->DataCount(), sensor ? 9 : 6);
        EXPECT_EQ(m_edits.size(), sensor ? 3u : 2u);
        EXPECT_EQ(m_buttons.size(), sensor ? 1u : 0u);
        // The third cells of the two origin rows are empty.
        EXPECT_EQ(MotionTest::text(grid->GetItemAt(2)), L"");
        EXPECT_EQ(MotionTest::text(grid->GetItemAt(5)), L"");
    }
}

TEST_F(YZDistancePages, TheYMaximumIsClampedToAThirtyTwoBitPulseCount)
{
    // The maximum's edit is in the row that needs the sensor; without it m_edits[2] would not
    // exist.
    originSensor_Set(true);
    // 2147479551 pulses is 4096 below the largest 32-bit value. At 1270 pulses per inch it makes
    // 42949591.02 mm, which as a float becomes 42949592, or 2147479600 pulses: still in range
    // after rounding up.
    const float bound = static_cast<float>(2147479551.0 / 1270.0 * 25.4);
    // At 1270 pulses per inch 50000000 mm would be 2500000000 pulses, too many for 32 bits, so the
    // bound is stored. The bound is an upper one: -12.5 passes unchanged. A factor of zero or
    // below gives no usable bound, and the length is stored as typed.
    const struct
    {
        const char* name;
        double pulsesPerInch;
        std::wstring typed;
        float stored;
    } cases[] = {
        {"above the bound", 1270.0, L"50000000", bound},
        {"negative", 1270.0, L"-12.5", -12.5f},
        {"within", 1270.0, L"1234.5", 1234.5f},
        {"no factor", 0.0, L"50000000", 50000000.0f},
        {"negative factor", -5.0, L"50000000", 50000000.0f},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        pulsesPerInch_Set(c.pulsesPerInch);
        UiTestKit::HostWindow host;
        open<MotorParam_Y_Distance_Control>(host);
        ASSERT_EQ(m_edits.size(), 3u);
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[2], c.typed));
        EXPECT_EQ(storedY().yLimitPos_mm, c.stored);
        // The stored (clamped) length is shown after leaving.
        EXPECT_EQ(MotionTest::text(m_edits[2]), EditUI_Custom::float_2_text(c.stored, 2));
    }
}

TEST_F(YZDistancePages, OriginLengthsThatAreNoNumberStoreZeroAndShowIt)
{
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    // Both lengths start away from zero, so the zeros read later can come only from the edits
    // being left.
    y.originOffset_mm = 4.0f;
    y.yOriginNegativeCali_mm = -3.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, true));
    UiTestKit::HostWindow host;
    open<MotorParam_Y_Distance_Control>(host);
    ASSERT_EQ(m_edits.size(), 2u);
    EXPECT_EQ(MotionTest::text(m_edits[1]), L"-3.00");
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[0], L"abc"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[1], L"abc"));
    const SAxisCommon_Y stored = storedY();
    EXPECT_EQ(stored.originOffset_mm, 0.0f);
    EXPECT_EQ(stored.yOriginNegativeCali_mm, 0.0f);
    EXPECT_EQ(MotionTest::text(m_edits[0]), L"0.00");
    EXPECT_EQ(MotionTest::text(m_edits[1]), L"0.00");
}

TEST_F(YZDistancePages, LengthsLeftAsShownInInchesKeepTheirExactMillimetres)
{
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    originSensor_Set(true);
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    // Two decimals lose precision: 100 mm is 3.937 in, shown as 3.94, and 3.94 in converts back to
    // 100.076 mm. Storing from the text would therefore fail the exact comparisons below.
    y.originOffset_mm = 100.0f; // "3.94" in
    y.yOriginNegativeCali_mm = 10.0f;
    y.yLimitPos_mm = 1000.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, true));
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.curOriginOffset_mm = 100.0f;
    z.zLimitPos_mm = 50.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, true));
    {
        UiTestKit::HostWindow host;
        open<MotorParam_Y_Distance_Control>(host);
        ASSERT_EQ(m_edits.size(), 3u);
        EXPECT_EQ(MotionTest::text(m_edits[0]), L"3.94");
        for (size_t i = 0; i < m_edits.size(); ++i)
        {
            ASSERT_TRUE(UiTestKit::click(m_edits[i]));
            // Clicking the next edit takes the focus from the current one, which is when a page
            // may store. The modulo returns from the last edit to the first, so the last is left
            // too.
            ASSERT_TRUE(UiTestKit::click(m_edits[(i + 1) % m_edits.size()]));
        }
        // A changed field stores its own value; the others keep their exact millimetres.
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[1], L"1"));
    }
    const SAxisCommon_Y storedYValues = storedY();
    EXPECT_EQ(storedYValues.originOffset_mm, 100.0f);
    // One inch is 25.4 mm; the tolerance covers the float conversion. The untouched lengths are
    // compared exactly.
    EXPECT_NEAR(storedYValues.yOriginNegativeCali_mm, 25.4f, 0.0001f);
    EXPECT_EQ(storedYValues.yLimitPos_mm, 1000.0f);
    {
        UiTestKit::HostWindow host;
        open<MotorParam_Z_Distance_Control>(host);
        ASSERT_EQ(m_edits.size(), 2u);
        ASSERT_TRUE(UiTestKit::click(m_edits[0]));
        ASSERT_TRUE(UiTestKit::click(m_edits[1]));
        // Back to the first edit, so that the second one also loses the focus.
        ASSERT_TRUE(UiTestKit::click(m_edits[0]));
    }
    const SAxisCommon_Z storedZValues = storedZ();
    EXPECT_EQ(storedZValues.curOriginOffset_mm, 100.0f);
    EXPECT_EQ(storedZValues.zLimitPos_mm, 50.0f);
}

TEST_F(YZDistancePages, TheZLimitIsStoredAsTypedAndARefusedStoreKeepsTheText)
{
    UiTestKit::HostWindow host;
    open<MotorParam_Z_Distance_Control>(host);
    ASSERT_EQ(m_edits.size(), 2u);
    // Edit 0 is the origin offset. At 20 it makes the limit of 5 below lie under it.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[0], L"20"));
    // Below the origin offset, then negative: no range check.
    const struct
    {
        const wchar_t* typed;
        float mm;
        const wchar_t* shown;
    } limits[] = {{L"5", 5.0f, L"5.00"}, {L"-7.5", -7.5f, L"-7.50"}};
    for (const auto& limit : limits)
    {
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[1], limit.typed));
        EXPECT_EQ(storedZ().zLimitPos_mm, limit.mm);
        EXPECT_EQ(MotionTest::text(m_edits[1]), limit.shown);
    }
    // Storing the limits twice has left the offset alone.
    EXPECT_EQ(storedZ().curOriginOffset_mm, 20.0f);
    wendlecot_test::RecordSet_Refuse("SAxisCommon_Z");
    MotionTest::ErrorMark mark;
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[1], L"33"));
    EXPECT_TRUE(mark.Has("failure"));
    // An accepted value comes back with two decimals, as 5 became 5.00. The bare 33 shows that the
    // edit was not refreshed.
    EXPECT_EQ(MotionTest::text(m_edits[1]), L"33");
    wendlecot_test::RecordSet_Refuse("");
    // Read before storedZ() reloads: the first check covers the record in memory, the second the
    // one read back.
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_z().zLimitPos_mm, -7.5f);
    EXPECT_EQ(storedZ().zLimitPos_mm, -7.5f);
}

TEST_F(YZDistancePages, ThePresentPositionIsRefusedWithoutAStatusSource)
{
    // The Y page has its button only with the origin sensor; the Z page below gets its button
    // without any such setting.
    originSensor_Set(true);
    {
        UiTestKit::HostWindow host;
        open<MotorParam_Y_Distance_Control>(host);
        ASSERT_EQ(m_buttons.size(), 1u);
        MotionTest::ErrorMark mark;
        ASSERT_TRUE(UiTestKit::click(m_buttons[0]));
        EXPECT_TRUE(mark.Has("no status reports"));
        // The refusal must leave both the shown text and the stored maximum at their starting
        // value.
        EXPECT_EQ(MotionTest::text(m_edits[2]), L"1000.00");
        EXPECT_EQ(storedY().yLimitPos_mm, 1000.0f);
    }
    UiTestKit::HostWindow host;
    open<MotorParam_Z_Distance_Control>(host);
    ASSERT_EQ(m_buttons.size(), 1u);
    MotionTest::ErrorMark mark;
    ASSERT_TRUE(UiTestKit::click(m_buttons[0]));
    EXPECT_TRUE(mark.Has("no status reports"));
    EXPECT_EQ(MotionTest::text(m_edits[1]), L"50.00");
    EXPECT_EQ(storedZ().zLimitPos_mm, 50.0f);
}

TEST_F(YZDistancePages, TreesGeometryAndShots)
{
    for (const bool sensor : {true, false})
    {
        originSensor_Set(sensor);
        const std::string name = sensor ? "MotorParam_Y_Distance_Control" : "MotorParam_Y_Distance_Control_NoOriginSensor";
        // The maker builds its own page on the paint manager it is given. The page opened below is
        // a second one, used for the geometry check and the picture.
        EXPECT_UI_TREE_GOLDEN(name, [](DuiLib::CPaintManagerUI& pm) {
            auto* page = new MotorParam_Y_Distance_Control(&pm);
            page->Initialize();
            return page;
        });
        UiTestKit::HostWindow host;
        auto* page = open<MotorParam_Y_Distance_Control>(host);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "MotorParam_Y_Distance_Control", sensor ? "" : "NoOriginSensor");
    }
    EXPECT_UI_TREE_GOLDEN("MotorParam_Z_Distance_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* page = new MotorParam_Z_Distance_Control(&pm);
        page->Initialize();
        return page;
    });
    UiTestKit::HostWindow host;
    auto* page = open<MotorParam_Z_Distance_Control>(host);
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "MotorParam_Z_Distance_Control");
}
