// The unidirectional horizontal page: its rows and grid, Apply, the reload on the bar's signal, the
// all-or-nothing store, a key with nothing stored, the frame's sender rule and resize, and its tree.
#include <gtest/gtest.h>

#include <climits>

#include "CSerialize_CaliInfo_Horizon.h"
#include "CaliPageTestHost.h"
#include "Cali_Horizon_Setting_Control.h"
#include "Cali_Horizon_Unidir_Control.h"
#include "ButtonUI_Custom.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "ECaliHorizonSubType.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GridLayoutUI.h"
#include "SettingsTestSupport.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace calipagetest;

namespace
{

// Opens the unidirectional page with seeded values, types steps, clicks Apply or toggles boxes,
// and compares the rows with the store. Applying adds each typed step to the stored value of the
// row's unit for the current key and the page's direction, after which the rows are reloaded and
// the edits return to 0. The key and the set of units have to be prepared before a page is opened.
// Most tests open the page without the settings bar; those that need its signal or its picture ask
// for it.
class UnidirPage : public CaliPage
{
protected:
    // The page alone in a shown window.
    static HorizonHost& Open(UiTestKit::HostWindow& window, std::unique_ptr<HorizonHost>& host, ECaliHorizonSubType subType,
                             bool withBar = false)
    {
        // The caller owns the host and the returned reference points into it, so the reference is
        // valid only while that pointer keeps this object. Passing a pointer that already holds a
        // host destroys the old one.
        host = std::make_unique<HorizonHost>(window.pmp(), subType, withBar);
        window.add(host->root());
        window.show();
        return *host;
    }
    static CheckBoxUI_Custom* Box(Cali_Horizon_Unidir_Control* page, int stringId)
    {
        return UiTestKit::find<CheckBoxUI_Custom>(page, stringId);
    }
    static int UnitColumns(Cali_Horizon_Unidir_Control* page)
    {
        // This relies on the search returning the root grid first and the unit grid second.
        // Without units the second grid, if there is one, is not the unit grid, so 0 is returned
        // instead of its column count.
        const auto grids = UiTestKit::findAll<GridLayoutUI>(page);
        // The unit grid is the root grid's first cell when there are units.
        return grids.size() > 1 && !page->itemParam_list().empty() ? grids[1]->ColumnCount() : 0;
    }
    static void Type(Cali_Horizon_Unidir_Control* page, const std::vector<std::pair<size_t, std::wstring>>& steps)
    {
        // A failed ASSERT here leaves only this helper, not the calling test, which then goes on
        // with the remaining steps untyped.
        for (const auto& [row, text] : steps)
            ASSERT_TRUE(UiTestKit::typeAndLeave(page->itemParam_list()[row].edit, text));
    }
};

// The left-to-right values for speed 2, indexed like itemParam_list. Rows alternate between two
// groups of units: rows 0 to 3 are units 1, 5, 2 and 6, so K_2 is unit 5 and C_2 is unit 6.
const std::vector<std::wstring> ShownLeft2Right = {L"K_1,[ 0 ]",  L"K_2,[ 5 ]", L"C_1,[ 4 ]", L"C_2,[ 1 ]",
                                                   L"M_1,[ -2 ]", L"M_2,[ 3 ]", L"W_1,[ 7 ]", L"W_2,[ -3 ]"};
const std::vector<std::wstring> Zeros(8, L"0");
} // namespace

TEST_F(UnidirPage, RowsShowNameAndValueOfTheirDirection)
{
    UiTestKit::HostWindow window;
    std::unique_ptr<HorizonHost> host;
    Cali_Horizon_Unidir_Control* page = Open(window, host, Left2Right).page();
    EXPECT_EQ(CheckTexts(page), ShownLeft2Right);
    EXPECT_EQ(EditTexts(page), Zeros);
    std::unique_ptr<HorizonHost> second;
    UiTestKit::HostWindow other;
    // The same unit 8 under the same key reads 80 here and -3 in the other direction, so a page
    // reading the wrong field would show up.
    EXPECT_EQ(CheckTexts(Open(other, second, Right2Left).page())[7], L"W_2,[ 80 ]");

    // The base draw unit (K_1): unchecked, disabled, never set by select-all.
    const auto& base = page->itemParam_list()[0];
    EXPECT_FALSE(base.checkBox->GetCheck());
    EXPECT_FALSE(base.checkBox->IsEnabled());
    EXPECT_FALSE(base.edit->IsEnabled());
    CheckBoxUI_Custom* selectAll = Box(page, 16);
    ASSERT_NE(selectAll, nullptr);
    // The boxes start checked, so the first toggle clears them and the second sets them again. The
    // base row is left out of the inner loop and must stay unchecked through both.
    for (const bool state : {false, true})
    {
        ASSERT_TRUE(UiTestKit::toggle(selectAll));
        for (size_t i = 1; i < 8; ++i)
            EXPECT_EQ(page->itemParam_list()[i].checkBox->GetCheck(), state) << i;
        EXPECT_FALSE(base.checkBox->GetCheck());
    }
}

TEST_F(UnidirPage, UnitGridColumnsByRowsAndTheApplyToHeadBox)
{
    const struct
    {
        // Each unit takes two columns, or three once the box is checked, with at most four units
        // side by side. Three units give 3 x 2 = 6 and 3 x 3 = 9; eight units wrap into a second
        // line and keep the 8 and 12 of four units.
        size_t units;
        int cleared, checked; // 0: no unit grid
    } cases[] = {{0, 0, 0}, {1, 2, 3}, {3, 6, 9}, {4, 8, 12}, {8, 8, 12}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.units);
        calipagetest::Units_Keep(c.units);
        UiTestKit::HostWindow window;
        std::unique_ptr<HorizonHost> host;
        Cali_Horizon_Unidir_Control* page = Open(window, host, Left2Right).page();
        ASSERT_EQ(page->itemParam_list().size(), c.units);
        EXPECT_EQ(UnitColumns(page), c.cleared);
        CheckBoxUI_Custom* box = UiTestKit::find<CheckBoxUI_Custom>(page, UiTestKit::localString(20) + L" " + UiTestKit::localString(485) + L" " +
                                                           UiTestKit::localString(448) + L" " + UiTestKit::localString(498) +
                                                           L" " + UiTestKit::localString(186));
        // The box is there even with 0 units, and toggling it must then leave the count at 0.
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(UiTestKit::toggle(box));
        EXPECT_EQ(UnitColumns(page), c.checked);
        for (const auto& row : page->itemParam_list())
            EXPECT_TRUE(row.button_ApplyValue2WholeHead->IsVisible());
        UiTestKit::expectGeometryValid(host->root());
        // The unit counts rise from case to case, so the store is reloaded before the next pass
        // cuts the list down again.
        GC_Helper::Store_Reload();
    }
}

TEST_F(UnidirPage, ApplyAddsEachStepOnceAndReloads)
{
    UiTestKit::HostWindow window;
    std::unique_ptr<HorizonHost> host;
    Cali_Horizon_Unidir_Control* page = Open(window, host, Left2Right).page();
    // Row 1 is unit 5: 5 + 2 = 7. Row 2 is unit 2: 4 + 0 = 4. Row 3 is unit 6: 1 - 1 = 0. The
    // right-to-left values 50, 20 and 60 must not move.
    Type(page, {{1, L"2"}, {2, L"0"}, {3, L"-1"}});
    ASSERT_TRUE(UiTestKit::click(UiTestKit::find<DuiLib::CButtonUI>(page, 20)));
    for (int pass = 0; pass < 2; ++pass)
    {
        SCOPED_TRACE(pass);
        EXPECT_EQ(StoredValue(Key(2), 5), (SUnidir_CaliInfo{7, 50}));
        EXPECT_EQ(StoredValue(Key(2), 2), (SUnidir_CaliInfo{4, 20}));
        EXPECT_EQ(StoredValue(Key(2), 6), (SUnidir_CaliInfo{0, 60}));
        EXPECT_EQ(CheckTexts(page)[1], L"K_2,[ 7 ]");
        EXPECT_EQ(CheckTexts(page)[3], L"C_2,[ 0 ]");
        EXPECT_EQ(EditTexts(page), Zeros);
        // The edits are back at 0, so this second Apply adds nothing and the next pass expects the
        // same numbers. Had the steps stayed in the edits, unit 5 would become 9.
        ASSERT_TRUE(UiTestKit::click(UiTestKit::find<DuiLib::CButtonUI>(page, 20)));
    }
}

// The bar's action 1 reloads the new key's values and zeroes the edits; action 2 does nothing.
TEST_F(UnidirPage, BarActionsReloadOrDoNothing)
{
    UiTestKit::HostWindow window;
    std::unique_ptr<HorizonHost> host;
    HorizonHost& wired = Open(window, host, Left2Right, true);
    Cali_Horizon_Unidir_Control* page = wired.page();
    // The 9 is a marker: it has to survive action 2 and to vanish on the reload. Had it been
    // applied on the way, unit 5 would hold 14 for speed 2.
    Type(page, {{1, L"9"}});
    EXPECT_TRUE(page->Cali_Horizon_Setting_Control_RunAction(ISignal_RunAction::EActionType(2)));
    EXPECT_EQ(EditTexts(page)[1], L"9");
    EXPECT_EQ(CheckTexts(page), ShownLeft2Right);

    ASSERT_TRUE(Pick(UiTestKit::findAll<ComboUI_Custom>(wired.bar())[0], 0)); // speed 3
    EXPECT_EQ(CheckTexts(page)[1], L"K_2,[ 105 ]");
    EXPECT_EQ(EditTexts(page), Zeros);
    EXPECT_EQ(StoredValue(Key(2), 5), (SUnidir_CaliInfo{5, 50})); // the typed step was not applied
}

// A store whose third row's sum overflows stores nothing, writes no file and keeps the edits; the
// next Apply after correcting it adds each step once.
TEST_F(UnidirPage, FailedStoreChangesNothing)
{
    // Unit 6 goes from 1 to INT32_MAX - 1. A step of 1 then just fits, while the 5 typed below
    // overflows.
    ASSERT_TRUE(GC_Helper::CaliInfo_Horizon().Unidir_CaliInfo_Increase(Key(2), 6, INT32_MAX - 2, 0, true)); // C_2 (row 3): 1 + that
    // Read after the preparing step above, so the comparison covers only what the failed Apply
    // might write.
    const std::string file = settingstest::File_Read(settingstest::SettingsFolder() / "CaliInfo_Horizon.xml");
    UiTestKit::HostWindow window;
    std::unique_ptr<HorizonHost> host;
    Cali_Horizon_Unidir_Control* page = Open(window, host, Left2Right).page();
    Type(page, {{1, L"2"}, {2, L"3"}, {3, L"5"}});
    const auto inMemory = GC_Helper::CaliInfo_Horizon().Entry_list();
    settingstest::CErrorLogMark log;
    ASSERT_TRUE(UiTestKit::click(UiTestKit::find<DuiLib::CButtonUI>(page, 20)));
    EXPECT_TRUE(log.Has("failure"));
    EXPECT_EQ(settingstest::File_Read(settingstest::SettingsFolder() / "CaliInfo_Horizon.xml"), file);
    // Rows 1 and 2 come before the overflowing row and have valid sums. Equality with the earlier
    // list shows that they were not kept in memory either.
    EXPECT_EQ(GC_Helper::CaliInfo_Horizon().Entry_list(), inMemory);
    const std::vector<std::wstring> typed = EditTexts(page);
    EXPECT_EQ((std::vector<std::wstring>(typed.begin(), typed.begin() + 4)), (std::vector<std::wstring>{L"0", L"2", L"3", L"5"}));

    // Only the bad step is replaced; the 2 and the 3 are still in their edits. The results are 5 +
    // 2 = 7, 4 + 3 = 7 and INT32_MAX - 1 + 1 = INT32_MAX. Had the failed attempt left its sums
    // behind, the first two would be 9 and 10.
    Type(page, {{3, L"1"}});
    ASSERT_TRUE(UiTestKit::click(UiTestKit::find<DuiLib::CButtonUI>(page, 20)));
    EXPECT_EQ(StoredValue(Key(2), 5).value_Left2Right, 7);
    EXPECT_EQ(StoredValue(Key(2), 2).value_Left2Right, 7);
    EXPECT_EQ(StoredValue(Key(2), 6).value_Left2Right, INT32_MAX);
    EXPECT_EQ(EditTexts(page), Zeros);

    // A refused write leaves the object as before: a fresh store and the object agree.
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Horizon.xml");
    Type(page, {{1, L"4"}});
    ASSERT_TRUE(UiTestKit::click(UiTestKit::find<DuiLib::CButtonUI>(page, 20)));
    CSerialize_CaliInfo_Horizon fresh;
    ASSERT_TRUE(fresh.Load());
    EXPECT_EQ(GC_Helper::CaliInfo_Horizon().Entry_list(), fresh.Entry_list());
    // The typed step stays, so the operator can apply it again without retyping it.
    EXPECT_EQ(EditTexts(page)[1], L"4");
}

// A key with nothing stored shows each unit with 0; Apply with steps 0 creates an entry for each unit.
TEST_F(UnidirPage, KeyWithNothingStored)
{
    // The machine itself stands at speed 2. The page is opened without the bar, because the bar
    // would align the stored speed with the machine on opening and this empty key would be lost.
    calipagetest::Key_Store(1, 720, 1);
    UiTestKit::HostWindow window;
    std::unique_ptr<HorizonHost> host;
    Cali_Horizon_Unidir_Control* page = Open(window, host, Right2Left).page();
    for (const std::wstring& text : CheckTexts(page))
        EXPECT_NE(text.find(L",[ 0 ]"), std::wstring::npos) << std::string(text.begin(), text.end());
    ASSERT_TRUE(UiTestKit::click(UiTestKit::find<DuiLib::CButtonUI>(page, 20)));
    CSerialize_CaliInfo_Horizon fresh;
    ASSERT_TRUE(fresh.Load());
    for (int unitId = 1; unitId <= 8; ++unitId)
    {
        SUnidir_CaliInfo info;
        // The return value tells an entry holding 0 from a missing one, which the page shows
        // alike. The loop includes unit 1, the base draw unit, although its edit is disabled.
        EXPECT_TRUE(fresh.Unidir_CaliInfo_Get(Key(1), unitId, info)) << unitId;
        EXPECT_EQ(info, (SUnidir_CaliInfo{0, 0}));
    }
}

// The frame: controls of a second page in the same window change nothing on the first; the page
// growing grows its cell of the host to the page's new fixed size and no other cell.
TEST_F(UnidirPage, ForeignSendersAndTheGrowingCell)
{
    UiTestKit::HostWindow window(1400, 900);
    auto first = std::make_unique<HorizonHost>(window.pmp(), Left2Right, false);
    auto second = std::make_unique<HorizonHost>(window.pmp(), Left2Right, false);
    window.add(first->root());
    window.add(second->root());
    window.show();
    Cali_Horizon_Unidir_Control* page = first->page();
    Type(page, {{1, L"3"}});
    // Both pages work on the same key. If the first one reacted to this button, its typed 3 would
    // turn unit 5 from 5 into 8 and its edit would be cleared.
    ASSERT_TRUE(UiTestKit::click(UiTestKit::find<DuiLib::CButtonUI>(second->page(), 20)));
    EXPECT_EQ(EditTexts(page)[1], L"3");
    EXPECT_EQ(StoredValue(Key(2), 5).value_Left2Right, 5);
    const std::wstring headText = UiTestKit::localString(20) + L" " + UiTestKit::localString(485) + L" " +
                                  UiTestKit::localString(448) + L" " + UiTestKit::localString(498) + L" " +
                                  UiTestKit::localString(186);
    ASSERT_TRUE(UiTestKit::toggle(UiTestKit::find<CheckBoxUI_Custom>(second->page(), headText)));
    // This clears the boxes of the second page, so a checked box on the first shows that its own
    // rows were left alone.
    ASSERT_TRUE(UiTestKit::toggle(UiTestKit::find<CheckBoxUI_Custom>(second->page(), 16)));
    EXPECT_EQ(UnitColumns(page), 8);
    EXPECT_FALSE(page->itemParam_list()[1].button_ApplyValue2WholeHead->IsVisible());
    EXPECT_TRUE(page->itemParam_list()[1].checkBox->GetCheck());
    EXPECT_EQ(first->resizes(), 0);

    // The sizes are copied before the toggle, since the neighbour has to be compared with what it
    // was before the page grew.
    const SIZE neighbour{first->neighbour()->GetFixedWidth(), first->neighbour()->GetFixedHeight()};
    const int widthBefore = page->GetFixedWidth();
    ASSERT_TRUE(UiTestKit::toggle(UiTestKit::find<CheckBoxUI_Custom>(page, headText)));
    // One toggle must report exactly one resize; the earlier toggles on the second page must not
    // have counted here.
    EXPECT_EQ(first->resizes(), 1);
    EXPECT_GT(page->GetFixedWidth(), widthBefore);
    EXPECT_EQ(first->cell()->GetFixedWidth(), page->GetFixedWidth());
    EXPECT_EQ(first->cell()->GetFixedHeight(), page->GetFixedHeight());
    EXPECT_EQ(first->neighbour()->GetFixedWidth(), neighbour.cx);
    EXPECT_EQ(first->neighbour()->GetFixedHeight(), neighbour.cy);
    // Pending window messages are worked off first, so that the geometry is checked on the
    // finished layout.
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(first->root());
}

TEST_F(UnidirPage, TreeGeometryAndShots)
{
    // Read when the box is looked for: the tree's page shows ids, the shot's the operator's words.
    const auto headText = [] {
        return UiTestKit::localString(20) + L" " + UiTestKit::localString(485) + L" " + UiTestKit::localString(448) + L" " +
               UiTestKit::localString(498) + L" " + UiTestKit::localString(186);
    };
    const struct
    {
        const char* state;
        ECaliHorizonSubType subType;
        bool headBox;
        size_t units;
    } cases[] = {
        {"1", Left2Right, false, 8},
        {"1_head", Left2Right, true, 8},
        {"2", Right2Left, false, 8},
        {"2_head", Right2Left, true, 8},
        {"none", Left2Right, false, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.state);
        calipagetest::Units_Keep(c.units);
        // Used for both the tree and the shot, so the two show the same state of the box. It does
        // nothing for cases without the head box.
        const auto toggleHead = [&](DuiLib::CControlUI* root) {
            if (c.headBox)
            {
                EXPECT_TRUE(UiTestKit::toggle(UiTestKit::find<CheckBoxUI_Custom>(root, headText())));
            }
        };
        EXPECT_UI_TREE_GOLDEN(std::string("Cali_Horizon_Unidir_Control_") + c.state,
                              [&](DuiLib::CPaintManagerUI& pm) {
                                  // The tree is taken from a page built without a host, so
                                  // Initialize is called here to give it its direction before it
                                  // is returned.
                                  auto* page = new Cali_Horizon_Unidir_Control(&pm);
                                  page->Initialize(c.subType);
                                  return page;
                              },
                              toggleHead);
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window(1400, 800);
        std::unique_ptr<HorizonHost> host;
        // Here the bar is included, unlike in the tree, so the shot shows the bar and the page
        // together.
        HorizonHost& wired = Open(window, host, c.subType, true);
        toggleHead(wired.page());
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(wired.root());
        UiTestKit::shot(wired.root(), "Cali_Horizon_Unidir_Control", c.state);
        // Undoes the cut made for this case, so that the shared store does not stay without units
        // after "none".
        GC_Helper::Store_Reload();
    }
}
