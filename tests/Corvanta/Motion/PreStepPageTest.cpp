// The pre-step page without a board: the rows a mode uses, the whole record stored from the page on
// every change (a distance not above 0 as 0), lengths in the operator's unit kept exact while left
// as shown, a stored mode outside the list, and a refused store.
#include <gtest/gtest.h>

#include "CSerialize_BasicConfig.h"
#include "CSerialize_OptionBasic.h"
#include "ComboUI_Custom.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GeneralUnitHelper.h"
#include "Kelmarsh.h"
#include "MotionTestSupport.h"
#include "PreStepParam_Control.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

namespace
{
class PreStepPage : public ::testing::Test
{
protected:
    // Runs after a failed ASSERT in the test body too, so neither a refused store nor the inch
    // unit carries over into the next test.
    void TearDown() override
    {
        wendlecot_test::RecordSet_Refuse("");
        Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Millimeter);
    }
    static void stored_Set(const SPreStepParam& record) { ASSERT_TRUE(GC_Helper::BasicConfig().preStepParam_Set(record, true)); }
    static SPreStepParam stored()
    {
        // Reloading first makes the comparison use what was really stored, not a copy still held
        // in memory.
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::BasicConfig().preStepParam();
    }
    // Call it after the record and the unit are set, because the page takes its values when it is
    // built. It also fills the two lists the tests index; the pointers in them belong to the page
    // and must not be used once its window is gone.
    PreStepParam_Control* open(UiTestKit::HostWindow& host)
    {
        auto* page = new PreStepParam_Control(host.pmp());
        EXPECT_TRUE(page->Initialize());
        MotionTest::show(host, page);
        // In page order: index 0 is the mode before printing, index 1 the mode after printing.
        m_combos = UiTestKit::findAll<ComboUI_Custom>(page);
        m_edits = UiTestKit::findAll<EditUI_Custom>(page);
        // Later code indexes both lists without checking, so a changed number of controls is
        // reported here first.
        EXPECT_EQ(m_combos.size(), 2u);
        EXPECT_EQ(m_edits.size(), 4u);
        return page;
    }
    // Edits in page order: before feed, before back, after feed, after back.
    std::vector<bool> visible() const
    {
        std::vector<bool> shown;
        for (EditUI_Custom* edit : m_edits)
            shown.push_back(edit->IsVisible());
        return shown;
    }
    UiTestKit::UiMachine m_machine{"usb3-motion"};
    std::vector<ComboUI_Custom*> m_combos;
    std::vector<EditUI_Custom*> m_edits;
};
} // namespace

TEST_F(PreStepPage, TheModeListIsTheFiveModesInOrder)
{
    // Starts with a stale entry, so the test passes only if the call replaces the content of the
    // list instead of adding to it.
    std::vector<std::pair<int, std::wstring>> list{{9, L"stale"}};
    ASSERT_TRUE(PreStepParam_Control::PreStepMode_list_get(list));
    const std::vector<std::pair<int, std::wstring>> expected{
        {0, L"None"}, {1, L"BackThenForward"}, {2, L"BackOnly"}, {3, L"ForwardOnly"}, {4, L"ForwardThenBack"}};
    EXPECT_EQ(list, expected);
}

TEST_F(PreStepPage, EachModeShowsTheDistancesItMovesAndThePageFollowsTheRows)
{
    const struct
    {
        int mode;
        bool forward;
        bool back;
    } cases[] = {{0, false, false}, {1, true, true}, {2, false, true}, {3, true, false}, {4, true, true}};
    UiTestKit::HostWindow host;
    auto* page = open(host);
    // Built from the defaults: mode 0 both times, no distance shown.
    EXPECT_EQ(visible(), std::vector<bool>(4, false));
    // The height without any distance row, which the loop compares against.
    const int emptyHeight = page->GetFixedHeight();
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.mode);
        // The previous round left the second mode at its own value, for example 2 when mode 3
        // begins. Setting it to 0 first leaves only the rows of the first moment visible.
        ASSERT_TRUE(UiTestKit::pickItem(m_combos[1], 0));
        ASSERT_TRUE(UiTestKit::pickItem(m_combos[0], c.mode));
        EXPECT_EQ(visible(), (std::vector<bool>{c.forward, c.back, false, false}));
        const int rows = (c.forward ? 1 : 0) + (c.back ? 1 : 0);
        if (rows == 0)
            EXPECT_EQ(page->GetFixedHeight(), emptyHeight);
        else
            EXPECT_GT(page->GetFixedHeight(), emptyHeight);
        ASSERT_TRUE(UiTestKit::pickItem(m_combos[1], c.mode));
        EXPECT_EQ(visible(), (std::vector<bool>{c.forward, c.back, c.forward, c.back}));
        // Picking a mode stores it at once; there is no separate save step.
        EXPECT_EQ(stored().afterPrint_mode, c.mode);
        UiTestKit::expectGeometryValid(page);
    }
    // Both rows of both moments take more room than one row of each.
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[0], 2));
    // Mode 2 at both moments shows two rows in all, mode 4 shows four. The loop only compared
    // against the empty page, so this checks that the height grows with the number of rows.
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[1], 2));
    const int oneEach = page->GetFixedHeight();
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[0], 4));
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[1], 4));
    EXPECT_GT(page->GetFixedHeight(), oneEach);
}

TEST_F(PreStepPage, ADistanceNotAboveZeroOrNoNumberIsStoredAndShownAsZero)
{
    stored_Set(SPreStepParam{.beforePrint_mode = 1, .beforePrint_forward_mm = 5.0f, .beforePrint_back_mm = 6.0f});
    UiTestKit::HostWindow host;
    open(host);
    // Each round stores 12.5 first. Otherwise the distance would already be 0 from the round
    // before, and storing 0 would prove nothing.
    for (const std::wstring typed : {L"-3", L"abc", L"0"})
    {
        SCOPED_TRACE(std::string(typed.begin(), typed.end()));
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[0], L"12.5"));
        EXPECT_EQ(stored().beforePrint_forward_mm, 12.5f);
        ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[0], typed));
        EXPECT_EQ(stored().beforePrint_forward_mm, 0.0f);
        // The edit is rewritten with the stored value, so the text that was typed does not stay
        // visible.
        EXPECT_EQ(MotionTest::text(m_edits[0]), L"0.00");
    }
    EXPECT_EQ(stored().beforePrint_back_mm, 6.0f);
}

TEST_F(PreStepPage, OneMomentsModeStoresTheWholeRecordAsThePageHoldsIt)
{
    const SPreStepParam before{.beforePrint_mode = 4, .beforePrint_forward_mm = 12.345f, .beforePrint_back_mm = 7.0f,
                               .afterPrint_mode = 1, .afterPrint_forward_mm = 3.0f, .afterPrint_back_mm = 4.5f};
    stored_Set(before);
    UiTestKit::HostWindow host;
    open(host);
    // The display rounds 12.345 to two decimals. The record compared at the end still expects
    // 12.345, so the page has to keep the exact value and not read it back from the text.
    EXPECT_EQ(MotionTest::text(m_edits[0]), L"12.35");
    // Another program changed the stored record meanwhile: the page's values are what it stores.
    SPreStepParam elsewhere = before;
    // The page still holds 7.0 for this distance, so a store that merged in the current record
    // would leave 99.0 and fail.
    elsewhere.beforePrint_back_mm = 99.0f;
    ASSERT_TRUE(GC_Helper::BasicConfig().preStepParam_Set(elsewhere, false));
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[1], 3));
    SPreStepParam expected = before;
    // Mode 3 moves forward only, which hides the distance back after printing; its 4.5 is still
    // part of the expected record.
    expected.afterPrint_mode = 3;
    EXPECT_EQ(stored(), expected);
    // A distance a mode hides is kept too.
    EXPECT_FALSE(m_edits[3]->IsVisible());
}

TEST_F(PreStepPage, AStoredModeOutsideTheListSelectsNothingAndIsNextStoredAsZero)
{
    stored_Set(SPreStepParam{.beforePrint_mode = 7, .beforePrint_forward_mm = 2.0f, .afterPrint_mode = 2, .afterPrint_back_mm = 3.0f});
    UiTestKit::HostWindow host;
    open(host);
    // Mode 7 is not among 0 to 4, so no item is selected and neither distance of that moment is
    // shown.
    EXPECT_EQ(m_combos[0]->GetCurSel(), -1);
    EXPECT_EQ(visible(), (std::vector<bool>{false, false, false, true}));
    // Editing an unrelated distance stores the whole record, and the missing selection goes in as
    // mode 0. The hidden 2.0 of the same moment survives.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[3], L"8"));
    const SPreStepParam record = stored();
    EXPECT_EQ(record.beforePrint_mode, 0);
    EXPECT_EQ(record.beforePrint_forward_mm, 2.0f);
    EXPECT_EQ(record.afterPrint_back_mm, 8.0f);
}

TEST_F(PreStepPage, InInchesDistancesAreConvertedAndOnesLeftAsShownKeepTheirExactMillimetres)
{
    // Set before the page is opened, so its labels and texts are built in inches.
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    // Modes 1 and 4 both move forward and back, so all four distances are visible and can be
    // clicked.
    const SPreStepParam before{.beforePrint_mode = 1, .beforePrint_forward_mm = 100.0f, .beforePrint_back_mm = 10.0f,
                               .afterPrint_mode = 4, .afterPrint_forward_mm = 33.3f, .afterPrint_back_mm = 1.0f};
    stored_Set(before);
    UiTestKit::HostWindow host;
    auto* page = open(host);
    const std::wstring unit = L"," + GeneralUnitHelper::CurrentUnit_2_Abbreviation() + L")";
    EXPECT_EQ(UiTestKit::findAllControls(page, [&unit](DuiLib::CControlUI* c) {
                  return std::wstring(c->GetText().str()).find(unit) != std::wstring::npos;
              }).size(),
              4u);
    // 100 / 25.4 = 3.937, shown as 3.94. Converting the shown text back would give 100.076 mm,
    // which is the drift this test guards against.
    EXPECT_EQ(MotionTest::text(m_edits[0]), L"3.94");
    // Leaving edits as shown stores nothing.
    for (EditUI_Custom* edit : m_edits)
        ASSERT_TRUE(UiTestKit::click(edit));
    // Each click takes the focus from the edit before it; this last one makes the fourth edit lose
    // it as well.
    ASSERT_TRUE(UiTestKit::click(m_edits[0]));
    EXPECT_EQ(stored(), before);
    // A changed one is converted; the others keep their exact millimetres.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[1], L"1"));
    SPreStepParam expected = before;
    expected.beforePrint_back_mm = 25.4f;
    const SPreStepParam record = stored();
    EXPECT_NEAR(record.beforePrint_back_mm, 25.4f, 0.0001f);
    // The converted value is checked with a tolerance above and then taken over as stored, so the
    // other fields can be compared exactly.
    expected.beforePrint_back_mm = record.beforePrint_back_mm;
    EXPECT_EQ(record, expected);
    EXPECT_EQ(MotionTest::text(m_edits[1]), L"1.00");
    // A mode change writes every distance exactly too.
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[1], 1));
    expected.afterPrint_mode = 1;
    EXPECT_EQ(stored(), expected);
}

TEST_F(PreStepPage, ARefusedStoreKeepsWhatWasTyped)
{
    stored_Set(SPreStepParam{.beforePrint_mode = 1, .beforePrint_forward_mm = 5.0f, .beforePrint_back_mm = 6.0f});
    UiTestKit::HostWindow host;
    open(host);
    // Switched on after the starting record is stored and the page is open, so the refusal meets
    // only the changes made by the page.
    wendlecot_test::RecordSet_Refuse("SPreStepParam");
    MotionTest::ErrorMark mark;
    // After a successful store this edit would show 0.00. The text staying at -4 shows that a
    // refused one does not rewrite it.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_edits[0], L"-4"));
    ASSERT_TRUE(UiTestKit::pickItem(m_combos[0], 3));
    EXPECT_TRUE(mark.Has("failure"));
    EXPECT_EQ(MotionTest::text(m_edits[0]), L"-4");
    wendlecot_test::RecordSet_Refuse("");
    // Neither the distance nor the mode change got through: the record is the one stored at the
    // start.
    EXPECT_EQ(stored(), (SPreStepParam{.beforePrint_mode = 1, .beforePrint_forward_mm = 5.0f, .beforePrint_back_mm = 6.0f}));
}

TEST_F(PreStepPage, TreesGeometryAndShots)
{
    // Three layouts: no distance rows, both rows at each moment, and one row at each moment.
    for (const int mode : {0, 1, 2})
    {
        stored_Set(SPreStepParam{.beforePrint_mode = mode, .beforePrint_forward_mm = 5.0f, .beforePrint_back_mm = 6.0f,
                                 .afterPrint_mode = mode, .afterPrint_forward_mm = 7.0f, .afterPrint_back_mm = 8.0f});
        const std::string state = "Mode" + std::to_string(mode);
        // The tree is built from a page of its own that reads the record stored above; the window
        // below then shows a second page for the geometry check and the shot.
        EXPECT_UI_TREE_GOLDEN("PreStepParam_Control_" + state, [](DuiLib::CPaintManagerUI& pm) {
            auto* page = new PreStepParam_Control(&pm);
            page->Initialize();
            return page;
        });
        UiTestKit::HostWindow host;
        auto* page = open(host);
        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "PreStepParam_Control", state);
    }
}
