// The Y and Y2 gear-ratio page without a board: its cells by motor and access, the step-prepare values
// it stores when an edit is left (and what it keeps when one is left as shown), Apply through the
// settings store, and the direct entry of the ratio as pulses per head nozzle.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "EMotorId.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GearRatioTestSupport.h"
#include "Info_Cali_Step_Prepare.h"
#include "MotionTestSupport.h"
#include "MotorParam_Y_GearRatio_Control.h"
#include "GridLayoutUI.h"
#include "SoftPassword.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
// Runs the Y and Y2 gear-ratio page against the settings store, with the motor and the permitted
// functions chosen by each test. Both shape the grid while the page is built, so permissions must
// be set before open(), which then collects the edits and the grid for the checks. An edit stores
// its value when it is left, and the stored...() helpers reload the settings before reading, so
// they see what was saved and not what is merely in memory. Boxes the page raises are answered by
// scripts set up before the step that opens them.
class YGearRatioPage : public ::testing::Test
{
protected:
    // Indexes into m_edits, so the order must be the one in which the edits are found in the page
    // tree.
    enum EEdit
    {
        Edit_Pulse,
        Edit_LineWidth,
        Edit_Distance,
        Edit_SecondLength,
        Edit_Ratio,
        Edit_FontSize,
    };
    void SetUp() override
    {
        // Starts with both functions permitted, which gives the full page; tests that need a
        // smaller one call permit() again before open().
        permit({14, 23});
        ASSERT_TRUE(Info_Cali_Step_Prepare::DisplayData_get(m_texts));
    }
    // The permissions sit in a shared object, so they are reset for the tests that follow.
    void TearDown() override { BI_Helper::SoftPassword_get().Level_Test_Reset(); }
    static void permit(const std::set<int32_t>& functions) { BI_Helper::SoftPassword_get().Permit_Test_Set(functions); }
    MotorParam_Y_GearRatio_Control* open(UiTestKit::HostWindow& host, EMotorId motor = EMotorId::Y)
    {
        auto* page = MotionTest::show(host, new MotorParam_Y_GearRatio_Control(host.pmp(), motor));
        m_edits = UiTestKit::findAll<EditUI_Custom>(page);
        // Six even where the pattern values are not permitted: those edits are hidden, not left
        // out, so the EEdit indexes hold for each access level.
        EXPECT_EQ(m_edits.size(), 6u);
        m_grid = UiTestKit::findAll<GridLayoutUI>(page).at(0);
        return page;
    }
    static SStepConfig_Prepare storedPrepare()
    {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::CaliConfig_Step().StepConfig_Prepare();
    }
    static double storedPulsesPerInch(EMotorId motor)
    {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::CaliInfo_Step().PulsePerInch(motor);
    }
    UiTestKit::UiMachine m_machine{"usb3-motion"};
    Info_Cali_Step_Prepare::SDisplayData m_texts;
    std::vector<EditUI_Custom*> m_edits;
    // Like m_edits, this points into the page opened last and must not be used once that page's
    // host is gone.
    GridLayoutUI* m_grid = nullptr;
};
} // namespace

TEST_F(YGearRatioPage, TheCellsFollowTheMotorAndTheAccessLevel)
{
    // Function 23 governs the pattern columns and function 14 the filler cell; the motor adds the
    // two move buttons of Y2. For Y2 with both, that is 15 + 2 = 17 cells, and without the filler
    // 16.
    const struct
    {
        const char* name;
        EMotorId motor;
        std::set<int32_t> functions;
        int cells;
        bool patterns;
        bool filler;
    } cases[] = {
        {"Y", EMotorId::Y, {14, 23}, 15, true, true},
        {"Y2", EMotorId::Y2, {14, 23}, 17, true, true},
        {"Y2 without 23", EMotorId::Y2, {14}, 17, false, true},
        {"Y2 without 14", EMotorId::Y2, {23}, 16, true, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        permit(c.functions);
        UiTestKit::HostWindow host;
        auto* page = open(host, c.motor);
        // Without the pattern values their column pair goes.
        ASSERT_EQ(m_grid->ColumnCount(), c.patterns ? 5 : 3);
        ASSERT_EQ(m_grid->DataCount(), c.cells);
        const auto buttons = UiTestKit::findAll<ButtonUI_Custom>(page);
        // Apply and print are there for both motors; Y2 has the two move buttons as well.
        EXPECT_EQ(buttons.size(), c.motor == EMotorId::Y2 ? 4u : 2u);
        for (const EEdit edit : {Edit_LineWidth, Edit_SecondLength, Edit_FontSize})
            EXPECT_EQ(m_edits[edit]->IsVisible(), c.patterns);
        EXPECT_EQ(UiTestKit::find<DuiLib::CLabelUI>(page, m_texts.fontSize)->IsVisible(), c.patterns);
        // Row three: ratio caption and edit, the filler, the font size; then the move buttons.
        const int fontLabel = c.filler ? 13 : 12;
        EXPECT_EQ(MotionTest::text(m_grid->GetItemAt(fontLabel)), m_texts.fontSize);
        if (c.filler)
        {
            EXPECT_EQ(MotionTest::text(m_grid->GetItemAt(12)), L"");
        }
        if (c.motor == EMotorId::Y2)
        {
            // Counted from the end, because the filler shifts the indexes of the move buttons.
            EXPECT_EQ(MotionTest::text(m_grid->GetItemAt(c.cells - 2)), CC_LocalString().StringResource(279));
            EXPECT_EQ(MotionTest::text(m_grid->GetItemAt(c.cells - 1)), CC_LocalString().StringResource(283));
        }
    }
}

TEST_F(YGearRatioPage, ALeftEditStoresTheStepValuesAsTheNumbersAtTheStartOfTheTexts)
{
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().StepConfig_Prepare_Set(
        SStepConfig_Prepare{.stepPulse = 100, .lineWidth_mm = 1.234f, .secondLength_mm = 10.0f, .fontSize = 12.0f}, true));
    UiTestKit::HostWindow host;
    open(host);
    EXPECT_EQ(MotionTest::text(m_edits[Edit_LineWidth]), L"1.23");
    // Left as shown: nothing is stored, the exact width stays.
    ASSERT_TRUE(GC_Helper::CaliConfig_Step().StepConfig_Prepare_Set(
        SStepConfig_Prepare{.stepPulse = 100, .lineWidth_mm = 1.234f, .secondLength_mm = 10.0f, .fontSize = 12.0f}, false));
    // The width takes the focus and loses it, then the pulse edit does the same, with nothing
    // typed. Storing the shown 1.23 would lose the exact 1.234.
    ASSERT_TRUE(UiTestKit::click(m_edits[Edit_LineWidth]));
    ASSERT_TRUE(UiTestKit::click(m_edits[Edit_Pulse]));
    ASSERT_TRUE(UiTestKit::click(m_edits[Edit_LineWidth]));
    EXPECT_EQ(storedPrepare().lineWidth_mm, 1.234f);
    // The rows run on one page and one store, so each expected record also holds the results of
    // the rows before it, and their order matters. The pulse 12 from the first row, for instance,
    // stays in the other three.
    const struct
    {
        EEdit edit;
        std::wstring typed;
        SStepConfig_Prepare stored;
        std::wstring shown; // the stored value in its form
    } cases[] = {
        {Edit_Pulse, L"12ab", {.stepPulse = 12, .lineWidth_mm = 1.234f, .secondLength_mm = 10.0f, .fontSize = 12.0f}, L"12"},
        {Edit_SecondLength, L"7.5mm", {.stepPulse = 12, .lineWidth_mm = 1.234f, .secondLength_mm = 7.5f, .fontSize = 12.0f}, L"7.50"},
        {Edit_FontSize, L"9.9", {.stepPulse = 12, .lineWidth_mm = 1.234f, .secondLength_mm = 7.5f, .fontSize = 9.0f}, L"9"},
        {Edit_LineWidth, L"x", {.stepPulse = 12, .lineWidth_mm = 0.0f, .secondLength_mm = 7.5f, .fontSize = 9.0f}, L"0.00"},
    };
    for (const auto& c : cases)
    {
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[c.edit], c.typed));
        // The narrowing copy is just for the failure message and suits the plain ASCII texts of
        // the table.
        EXPECT_EQ(storedPrepare(), c.stored) << std::string(c.typed.begin(), c.typed.end());
        // The edit is rewritten from the stored number: 9.9 is cut to a whole font size of 9, and
        // a text with no number at its start becomes 0.00.
        EXPECT_EQ(MotionTest::text(m_edits[c.edit]), c.shown);
    }
}

TEST_F(YGearRatioPage, ApplyStoresThePulsesPerInchOfTheMeasuredDistance)
{
    // Only the pulses per inch: the step calibrated before stays as it is.
    const SStepParam step{77, 999.0, 4};
    // Saved beforehand with values Apply would not produce, so that any change to the step would
    // show.
    ASSERT_TRUE(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y, step, true));
    UiTestKit::HostWindow host;
    auto* page = open(host);
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[Edit_Pulse], L"1000"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[Edit_Distance], L"20.0"));
    ASSERT_TRUE(UiTestKit::click(UiTestKit::find<ButtonUI_Custom>(page, m_texts.applyButtonText)));
    // 1000 pulses over 20 mm are 50 per mm, and 50 x 25.4 gives 1270 per inch.
    EXPECT_DOUBLE_EQ(storedPulsesPerInch(EMotorId::Y), 1270.0);
    EXPECT_EQ(GC_Helper::CaliInfo_Step().StepParam(EMotorId::Y), step);
    EXPECT_EQ(MotionTest::text(m_edits[Edit_Ratio]), L"50.00");

    // Over 0 mm the store refuses with its reason, shown in a box.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[Edit_Distance], L"0"));
    std::wstring reason;
    // Called directly to learn the refusal text the box is expected to show. This call is refused
    // too, so it leaves the stored 1270 as it was.
    EXPECT_FALSE(GC_Helper::CaliConfig_StepPrepare(EMotorId::Y, CColorGroupInfo{}, 1000, 0.0f, reason));
    GearRatioTest::answer(L"Tips", 297, reason);
    ASSERT_TRUE(UiTestKit::click(UiTestKit::find<ButtonUI_Custom>(page, m_texts.applyButtonText)));
    UiTestKit::pump();
    EXPECT_DOUBLE_EQ(storedPulsesPerInch(EMotorId::Y), 1270.0);
    // Nothing pending means the scripted answer was used, so the box did appear.
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
}

TEST_F(YGearRatioPage, PrintStoresTheStepMotorFirst)
{
    // Starts from the other motor, so that finding Y2 afterwards can only come from the click.
    ASSERT_TRUE(Info_Cali_Step_Prepare::Current_StepMotor_set(EMotorId::Y));
    UiTestKit::HostWindow host;
    auto* page = open(host, EMotorId::Y2);
    MotionTest::ErrorMark mark;
    ASSERT_TRUE(UiTestKit::click(UiTestKit::find<ButtonUI_Custom>(page, m_texts.printButtonText)));
    UiTestKit::UiMachine::reloadSettings();
    // The motor stays saved even though the pattern itself is not queued.
    EXPECT_EQ(Info_Cali_Step_Prepare::Current_StepMotor_get(), EMotorId::Y2);
    // Outside Ready the queue takes no pattern.
    EXPECT_TRUE(mark.Has("failure: the pattern was not queued"));
}

TEST_F(YGearRatioPage, ADoubleClickUnlocksTheRatioTypedInPulsesPerMillimetre)
{
    const struct
    {
        const char* name;
        int headResolution;
        std::wstring typed;
        double stored; // 0: refused, the failure box shown
    } cases[] = {
        {"360 dpi", 360, L"50", 1270.0},
        // 50 x 25.4 / 0 is not finite.
        {"no head resolution", 0, L"50", 0.0},
        {"no number", 360, L"abc", 0.0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case starts from 2540 pulses per inch. The call after this one saves the whole
        // record, so that the reload in storedPulsesPerInch() finds 2540 when an entry is refused.
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().PulsePerInch_Set(EMotorId::Y2, 2540.0));
        ASSERT_TRUE(GC_Helper::CaliInfo_Step().CaliInfo_Step_Set(GC_Helper::CaliInfo_Step().CaliInfo_Step(), true));
        SCartCommon cart = GC_Helper::CartUnit().CartCommon();
        cart.HeadResolution_Y = c.headResolution;
        // Set before the page opens, together with the ratio, so that both are in place when it is
        // built.
        ASSERT_TRUE(GC_Helper::CartUnit().CartCommon_Set(cart, true));
        UiTestKit::HostWindow host;
        auto* page = open(host, EMotorId::Y2);
        // 2540 / 25.4 is 100 pulses per mm.
        EXPECT_EQ(MotionTest::text(m_edits[Edit_Ratio]), L"100.00");
        // A single click leaves it locked.
        auto* caption = m_grid->GetItemAt(10);
        ASSERT_TRUE(UiTestKit::click(caption));
        EXPECT_FALSE(m_edits[Edit_Ratio]->IsEnabled());
        ASSERT_TRUE(UiTestKit::doubleClick(caption));
        ASSERT_TRUE(m_edits[Edit_Ratio]->IsEnabled());
        // A refusal raises a box, so its answer must be ready before the edit is left.
        if (c.stored == 0.0)
            GearRatioTest::answer(L"Tips", 297, CC_LocalString().StringResource(155));
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[Edit_Ratio], c.typed));
        UiTestKit::pump();
        // With 360 dpi, 50 x 25.4 / 360 is about 3.528 pulses per nozzle, and times 360 that is
        // 1270 per inch again. The tolerance allows for rounding on the way.
        EXPECT_NEAR(storedPulsesPerInch(EMotorId::Y2), c.stored == 0.0 ? 2540.0 : c.stored, 1e-3);
        // A stored ratio is shown in its form; a refused one keeps the typed text.
        EXPECT_EQ(MotionTest::text(m_edits[Edit_Ratio]), c.stored == 0.0 ? c.typed : L"50.00");
        EXPECT_EQ(UiTestKit::modalsPending(), 0u);
        (void)page;
    }
}

TEST_F(YGearRatioPage, TreesGeometryAndShots)
{
    for (const auto& [motor, name] : {std::pair{EMotorId::Y, "MotorParam_Y_GearRatio_Control"},
                                      std::pair{EMotorId::Y2, "MotorParam_Y_GearRatio_Control_Y2"}})
    {
        EXPECT_UI_TREE_GOLDEN(name, [motor](DuiLib::CPaintManagerUI& pm) { return new MotorParam_Y_GearRatio_Control(&pm, motor); });
        UiTestKit::HostWindow host;
        auto* page = open(host, motor);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, name);
    }
    // Drops function 23 and keeps 14, so the pattern columns go and the filler stays. The pages
    // above had to be built first, with both functions permitted.
    permit({14});
    EXPECT_UI_TREE_GOLDEN("MotorParam_Y_GearRatio_Control_Y2_NoPatterns",
                          [](DuiLib::CPaintManagerUI& pm) { return new MotorParam_Y_GearRatio_Control(&pm, EMotorId::Y2); });
    UiTestKit::HostWindow host;
    auto* page = open(host, EMotorId::Y2);
    UiTestKit::expectGeometryValid(page);
    UiTestKit::shot(page, "MotorParam_Y_GearRatio_Control_Y2", "NoPatterns");
}
