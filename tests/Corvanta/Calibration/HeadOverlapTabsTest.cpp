// The head overlap verify page, the head overlap tab and side-by-side page, the head vertical
// alignment tab, and the store's rules for abandoned nozzles and ink shares.
#include <gtest/gtest.h>

#include <set>

#include "BI_Helper.h"
#include "ButtonUI_Custom.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_OptionBasic.h"
#include "Cali_ColorPosition_Control.h"
#include "Calibration_Control.h"
#include "Cali_HeadOverlap_Control.h"
#include "Cali_HeadOverlap_Print_Control.h"
#include "Cali_HeadOverlap_Verify_Control.h"
#include "Cali_HeadOverlap_direct_Control.h"
#include "Cali_Head_Vertical_Alignment_Control.h"
#include "Cali_OnePass_VHeadPos_Control.h"
#include "CheckBoxUI_Custom.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EGeneralUnit.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "HeadAlignTestHost.h"
#include "HeadOverlapTestHost.h"
#include "Kelmarsh.h"
#include "PrintElement_Base.h"
#include "Serialize_UIConfig.h"
#include "SettingsTestSupport.h"
#include "SoftPassword.h"
#include "UIControls.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace headoverlaptest;

namespace
{
// Reads the verify record through headaligntest's stored line location config, not from the page
// or from GC_Helper's object, so the expectations below speak of what was stored and not of what a
// control happens to show.
SHeadOverlap_Verify StoredVerify()
{
    return headaligntest::StoredLineLocation().HeadOverlap_Verify();
}

// Changes a copy of the current record and puts it back in one set, so fields the callback leaves
// alone keep the fixture's values. The callback is a plain function pointer, which accepts
// captureless lambdas only. A failed assertion ends this helper, not the calling test.
void Verify_Store(void (*change)(SHeadOverlap_Verify&))
{
    SHeadOverlap_Verify verify = GC_Helper::CaliConfig_LineLocation().HeadOverlap_Verify();
    change(verify);
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().HeadOverlap_Verify_Set(verify, true));
}

// Collects the item tags in display order, which need not be the order of the values: the feather
// mode list gives {0, 2, 1}, so its index 1 stands for mode 2.
std::vector<int> Values(DuiLib::CComboUI* combo)
{
    std::vector<int> values;
    for (int i = 0; i < combo->GetCount(); ++i)
        values.push_back(static_cast<int>(combo->GetItemTag(i)));
    return values;
}

// Deserializes into a new object, so an item that was set in Fendrake::UIConfig() but not
// serialized does not count as remembered.
int StoredRemembered()
{
    Serialize_UIConfig fresh;
    EXPECT_TRUE(fresh.Deserialize());
    return fresh.CurItemType_Cali_ColorAlignment_get();
}

// Sets the item in the shared UI config and writes it out at once, so memory and store agree. To
// decide which item a tab opens on, it has to run before the tab is initialized.
void Remembered_Store(int item)
{
    Fendrake::UIConfig().CurItemType_Cali_ColorAlignment_set(item);
    ASSERT_TRUE(Fendrake::UIConfig().Serialize());
}

// Adds one window and one verify page to the HeadOverlap fixture. The page is built by Open and
// not during SetUp, so that a test can first store the record or the unit it wants the page to
// show.
class HeadOverlapVerify : public HeadOverlap
{
protected:
    Cali_HeadOverlap_Verify_Control* Open()
    {
        m_page = new Cali_HeadOverlap_Verify_Control(m_window.pmp());
        m_window.add(m_page);
        m_window.show();
        return m_page;
    }
    UiTestKit::HostWindow m_window{1200, 800};
    Cali_HeadOverlap_Verify_Control* m_page = nullptr;
};
} // namespace

// Covers the way from record to controls and back with the length unit at inches: 25.4 mm shows as
// 1.00 and 10 mm as 0.39, while the feather value 0.5 shows as 0.50 and so takes no part in the
// conversion.
TEST_F(HeadOverlapVerify, StoredRecordShownInTheCurrentUnit)
{
    // Set before the page exists, so that it fills its edits in inches; the fixture's TearDown
    // returns the unit to millimetres.
    Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch);
    Verify_Store([](SHeadOverlap_Verify& v) {
        v.scanMode = 2;
        v.featherMode = 1;
        v.featherValue = 0.5f;
        v.countA = 3;
        v.countB = 4;
        v.lineWidth = 25.4f;
        v.secondLength = 10.0f;
        v.fontSize = 14.7f;
    });
    Open();
    EXPECT_EQ(Values(m_page->featherModeCombo()), (std::vector<int>{0, 2, 1}));
    EXPECT_EQ(Values(m_page->scanModeCombo()), (std::vector<int>{1, 2}));
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(m_page->featherModeCombo(), -1), 1);
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(m_page->scanModeCombo(), -1), 2);
    EXPECT_EQ(m_page->featherValueEdit()->GetText().str(), L"0.50");
    EXPECT_EQ(m_page->countAEdit()->GetText().str(), L"3");
    EXPECT_EQ(m_page->lineWidthEdit()->GetText().str(), L"1.00");
    EXPECT_EQ(m_page->secondLengthEdit()->GetText().str(), L"0.39");
    // Cut off, not rounded: 14.7 would round to 15.
    EXPECT_EQ(m_page->fontSizeEdit()->GetText().str(), L"14");
    // Left as shown: nothing stored, the length still exactly 10 mm, also after another field's store.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->secondLengthEdit(), L"0.39"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->countBEdit(), L"8"));
    // Converting the shown text back would give 0.39 * 25.4 = 9.906 mm. The exact 10 shows that an
    // edit left at its displayed text keeps the stored length, even though storing count B writes
    // the page's other fields too.
    EXPECT_EQ(StoredVerify().secondLength, 10.0f);
    EXPECT_EQ(StoredVerify().countB, 8);
    // The font size is a whole number on this page.
    EXPECT_EQ(StoredVerify().fontSize, 14.0f);
}

// Reads the store after each change, as leaving an edit or picking an item is enough to store. The
// steps build on one another, so a later one sees the record the earlier ones left.
TEST_F(HeadOverlapVerify, StoresAsFieldsAndModesChange)
{
    // Mode 5 is not among the listed tags 0, 2 and 1, so the combo opens without a selection.
    Verify_Store([](SHeadOverlap_Verify& v) { v.featherMode = 5; });
    Open();
    EXPECT_EQ(m_page->featherModeCombo()->GetCurSel(), -1);
    // Pick takes an index: 1 in the list {1, 2} is scan mode 2. This pick stores more than its own
    // field, which is why the unselected feather mode changes as well.
    ASSERT_TRUE(calipagetest::Pick(m_page->scanModeCombo(), 1));
    EXPECT_EQ(StoredVerify().scanMode, 2);
    EXPECT_EQ(StoredVerify().featherMode, 0); // no selection stores 0
    // Index 1 again, but in the list {0, 2, 1}, hence mode 2.
    ASSERT_TRUE(calipagetest::Pick(m_page->featherModeCombo(), 1));
    EXPECT_EQ(StoredVerify().featherMode, 2);
    // Empty text counts as zero, and the edit is rewritten in its two-decimal form.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->featherValueEdit(), L""));
    EXPECT_EQ(StoredVerify().featherValue, 0.0f);
    EXPECT_EQ(m_page->featherValueEdit()->GetText().str(), L"0.00");
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->fontSizeEdit(), L"20"));
    EXPECT_EQ(StoredVerify().fontSize, 20.0f);
    // The check box is only the font size's label.
    const SHeadOverlap_Verify before = StoredVerify();
    // Comparing whole records catches a change to another field, not just to the font size.
    ASSERT_TRUE(UiTestKit::toggle(m_page->fontSizeBox()));
    EXPECT_EQ(StoredVerify(), before);
    // A refused store keeps the typed text.
    wendlecot_test::RecordSet_Refuse("SHeadOverlap_Verify");
    // The refusal is armed after the snapshot was taken, so the record must still equal it
    // although the edit now shows 9.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->countAEdit(), L"9"));
    EXPECT_EQ(m_page->countAEdit()->GetText().str(), L"9");
    EXPECT_EQ(StoredVerify(), before);
}

// Covers two ways to change the record without leaving an edit: a double click on a label and a
// click on the verify button.
TEST_F(HeadOverlapVerify, DoubleClickSetsTheExtraFlagAndVerifyQueues)
{
    Open();
    // The second round shows that the double click sets the flag to 1 and does not toggle it back
    // to 0.
    for (int i = 0; i < 2; ++i)
    {
        // Takes the second label the search finds, so a label placed ahead of it on the page would
        // move the target.
        ASSERT_TRUE(UiTestKit::doubleClick(UiTestKit::findAll<DuiLib::CLabelUI>(m_page).at(1)));
        EXPECT_EQ(StoredVerify().value8, 1);
    }
    // Storing another field must carry the flag along.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->countAEdit(), L"6"));
    EXPECT_EQ(StoredVerify().value8, 1);
    // The text is set without leaving the edit, so the stored 7 comes from the button click. The
    // click has to store before the pattern is printed, or the record would still hold 6.
    m_page->countAEdit()->SetText(L"7");
    ASSERT_TRUE(UiTestKit::click(m_page->verifyButton()));
    EXPECT_EQ(StoredVerify().countA, 7);
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_HeadOverlap_Verify);
}

// Follows one tab through print, verify and back to print. The remembered item is 4 at the start
// and must still be 4 at the end, despite the switches in between.
TEST_F(HeadOverlap, TabOpensOnPrintAndSwitchesWithoutRemembering)
{
    Remembered_Store(4);
    // The shots, of a tab built afresh in the operator's words on the item named (the checks read the ids).
    const auto shotInWords = [](size_t item, const char* state) {
        // Lives until the lambda returns, so the words apply to this second tab while the outer
        // checks go on comparing ids such as S339.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow shown{1400, 900};
        auto* worded = new Cali_HeadOverlap_Control(shown.pmp());
        ASSERT_TRUE(worded->Initialize());
        shown.add(worded);
        shown.show();
        // Guards the indexing below. A fatal assertion in here returns from the lambda only, and
        // the test itself runs on.
        ASSERT_EQ(worded->items().size(), 2u);
        ASSERT_TRUE(UiTestKit::toggle(worded->items()[item].second));
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(shown.root());
        UiTestKit::shot(worded, "Cali_HeadOverlap_Control", state);
    };
    UiTestKit::HostWindow window{1400, 900};
    auto* tab = new Cali_HeadOverlap_Control(window.pmp());
    ASSERT_TRUE(tab->Initialize());
    window.add(tab);
    window.show();
    ASSERT_EQ(tab->items().size(), 2u);
    EXPECT_EQ(tab->items()[0].second->GetText().str(), L"S339");
    EXPECT_EQ(tab->items()[1].second->GetText().str(), L"S442");
    auto* print = dynamic_cast<Cali_HeadOverlap_Print_Control*>(tab->page());
    ASSERT_NE(print, nullptr);
    // Choosing the item already shown must keep the page, along with whatever its edits hold.
    ASSERT_TRUE(UiTestKit::toggle(tab->items()[0].second));
    EXPECT_EQ(tab->page(), print);
    // The base colour is 0 here, so this edits a seam of colour 0 and leaves alone the overlap of
    // colour 3 that is read further down.
    ASSERT_TRUE(UiTestKit::typeAndLeave(print->rows()[0].overlap_Control, L"3"));
    ASSERT_TRUE(UiTestKit::toggle(tab->items()[1].second));
    EXPECT_NE(dynamic_cast<Cali_HeadOverlap_Verify_Control*>(tab->page()), nullptr);
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(window.root());
    shotInWords(1, "verify");
    SHeadOverlapImage image = GC_Helper::CaliConfig_LineLocation().HeadOverlapImage();
    // Changed while the verify page is up. Colour 3 has two heads and hence one seam, against two
    // for colour 0, so a single row shows that the returning print page took its base colour from
    // the store.
    image.baseColor = 3;
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().HeadOverlapImage_Set(image, true));
    ASSERT_TRUE(UiTestKit::toggle(tab->items()[0].second));
    // Fetched anew, since the pointer taken before the switch may no longer be the page on show.
    print = dynamic_cast<Cali_HeadOverlap_Print_Control*>(tab->page());
    ASSERT_NE(print, nullptr);
    ASSERT_EQ(print->rows().size(), 1u);
    // Heads 0 and 1 are labelled from 1, and the 1 in brackets is the overlap the fixture stored
    // for this seam.
    EXPECT_EQ(print->rows()[0].overlap_Label->GetText().str(), L"L1 - L2 [ 1 ]");
    UiTestKit::pump();
    shotInWords(0, "print");
    settingstest::CErrorLogMark log;
    EXPECT_FALSE(tab->Select_Item(static_cast<Cali_HeadOverlap_Control::EItemType>(3)));
    EXPECT_TRUE(log.Has("failure"));
    EXPECT_EQ(StoredRemembered(), 4);
}

TEST_F(HeadOverlap, DirectPageShowsBothPagesIndependently)
{
    const UiTestKit::WordsShown words;
    UiTestKit::HostWindow window{1900, 900};
    auto* direct = new Cali_HeadOverlap_direct_Control(window.pmp());
    window.add(direct);
    window.show();
    UiTestKit::pump();
    RECT print = direct->printPage()->GetPos();
    RECT verify = direct->verifyPage()->GetPos();
    EXPECT_LE(print.right, verify.left);
    // Both pages have a line width, each from its own record. The verify edit stays at 2.00, the
    // value of the default record the fixture stored.
    ASSERT_TRUE(UiTestKit::typeAndLeave(direct->printPage()->lineWidthEdit(), L"3"));
    EXPECT_EQ(direct->verifyPage()->lineWidthEdit()->GetText().str(), L"2.00");
    UiTestKit::expectGeometryValid(window.root());
    UiTestKit::shot(direct, "Cali_HeadOverlap_direct_Control", "fixture");
}

// On a window narrower than the two pages side by side the direct page keeps both whole: it is as
// large as its grid, and the tab's content area scrolls to the verify page instead of cutting it off.
TEST_F(HeadOverlap, DirectPageInANarrowTabScrollsToTheVerifyPage)
{
    const UiTestKit::WordsShown words;
    BI_Helper::SoftPassword_get().Permit_Test_Set({27, 28, 29});
    Remembered_Store(2);
    UiTestKit::HostWindow window{900, 600};
    // Shown before the tab is added. A tab present at the window's first layout is turned to item
    // 1, and the cast to the direct page below would then give null.
    window.show();
    auto* tab = new Cali_Head_Vertical_Alignment_Control(window.pmp());
    ASSERT_TRUE(tab->Initialize());
    window.add(tab);
    UiTestKit::pump();
    auto* direct = dynamic_cast<Cali_HeadOverlap_direct_Control*>(tab->page());
    ASSERT_NE(direct, nullptr);
    const RECT page = direct->GetPos();
    const RECT verify = direct->verifyPage()->GetPos();
    EXPECT_GT(verify.right, tab->contentArea()->GetPos().right) << "the pages are wider than the window";
    EXPECT_LE(verify.right, page.right) << "the verify page lies inside the direct page";
    EXPECT_GT(tab->contentArea()->GetScrollRange().cx, 0) << "the content area scrolls to it";
    UiTestKit::expectGeometryValid(window.root());
    UiTestKit::shot(tab, "Cali_Head_Vertical_Alignment_Control", "narrow_item2");
}

// Runs the tab through combinations of permitted functions and remembered item. A remembered item
// that is offered is shown, otherwise the first one offered; with nothing offered there is no
// page.
TEST_F(HeadOverlap, VerticalAlignmentTabByAccessAndRememberedItem)
{
    const UiTestKit::WordsShown words;
    const struct
    {
        const char* name;
        std::set<int32_t> functions;
        int remembered;
        std::vector<int> offered;
        // The item number expected on show, 0 for no page; it also serves as the index into kind
        // below.
        int shown;
    } cases[] = {
        {"all, remembered 6", {27, 28, 29}, 6, {1, 2, 3}, 1},
        {"only 28", {28}, 1, {3}, 3},
        {"all, remembered 2", {27, 28, 29}, 2, {1, 2, 3}, 2},
        {"none", {}, 1, {}, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        BI_Helper::SoftPassword_get().Permit_Test_Set(c.functions);
        Remembered_Store(c.remembered);
        // Placed before the tab is built, so that an entry logged during Initialize is seen.
        settingstest::CErrorLogMark log;
        // Built after the window's first layout, as the colour alignment tab builds it: no
        // "windowinit" reaches it.
        UiTestKit::HostWindow window{1900, 1000};
        window.show();
        auto* tab = new Cali_Head_Vertical_Alignment_Control(window.pmp());
        // The result is not asserted, because the same line serves the case in which nothing is
        // permitted.
        tab->Initialize();
        window.add(tab);
        UiTestKit::pump();
        std::vector<int> offered;
        for (const auto& item : tab->items())
            offered.push_back(item.first);
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(tab->page() != nullptr, c.shown != 0);
        // Entry 0 tests for no page, entries 1 to 3 for the page class of that item. A
        // dynamic_cast of a null pointer gives null, so the list can be worked out without a
        // guard.
        const bool kind[] = {
            tab->page() == nullptr,
            dynamic_cast<Cali_OnePass_VHeadPos_Control*>(tab->page()) != nullptr,
            dynamic_cast<Cali_HeadOverlap_direct_Control*>(tab->page()) != nullptr,
            dynamic_cast<Cali_ColorPosition_Control*>(tab->page()) != nullptr,
        };
        EXPECT_TRUE(kind[c.shown]);
        // The one-pass page has no head line on this fixture's layout, and so an empty grid.
        if (c.shown != 1)
            UiTestKit::expectGeometryValid(window.root());
        if (c.shown == 0)
        {
            EXPECT_TRUE(log.Has("failure"));
            EXPECT_EQ(tab->contentArea()->GetCount(), 0);
        }
        else
        {
            UiTestKit::shot(tab, "Cali_Head_Vertical_Alignment_Control", "item" + std::to_string(c.shown));
        }
    }
}

// Unlike the head overlap tab, this one writes its item to the UI config when it is switched.
TEST_F(HeadOverlap, VerticalAlignmentTabSwitchIsRemembered)
{
    BI_Helper::SoftPassword_get().Permit_Test_Set({27, 28, 29});
    Remembered_Store(1);
    UiTestKit::HostWindow window{1900, 1000};
    window.show();
    auto* tab = new Cali_Head_Vertical_Alignment_Control(window.pmp());
    ASSERT_TRUE(tab->Initialize());
    window.add(tab);
    DuiLib::CContainerUI* first = tab->page();
    ASSERT_TRUE(UiTestKit::toggle(tab->items()[0].second));
    EXPECT_EQ(tab->page(), first);
    ASSERT_TRUE(UiTestKit::toggle(tab->items()[1].second));
    EXPECT_NE(dynamic_cast<Cali_HeadOverlap_direct_Control*>(tab->page()), nullptr);
    EXPECT_EQ(StoredRemembered(), 2);
    ASSERT_TRUE(UiTestKit::toggle(tab->items()[2].second));
    EXPECT_EQ(StoredRemembered(), 3);
}

// The store's rules: abandon counts by side, negative refused; ink shares on every unit of a head,
// 0 and 100 kept, -1 and 101 refused; clearing every abandon count of every group.
TEST_F(HeadOverlap, StoreRulesForAbandonAndInkShares)
{
    // Head 1 of colour 0 lies between two seams, so the fixture gives it both counts: 4 on its
    // tail side and 3 on its head side. Writing 8 to the tail must leave the 3.
    EXPECT_TRUE(GC_Helper::OverlapNozzleAbandon_Pattern_Tail_Set(0, 1, 8, true));
    EXPECT_EQ(AbandonTail(0, 1), 8);
    EXPECT_EQ(AbandonHead(0, 1), 3); // the other side of that head keeps its count
    EXPECT_FALSE(GC_Helper::OverlapNozzleAbandon_Pattern_Head_Set(0, 1, -1, true));
    EXPECT_FALSE(GC_Helper::OverlapNozzleAbandon_Pattern_Tail_Set(-1, 0, 1, true));
    EXPECT_EQ(AbandonHead(0, 1), 3);
    const struct
    {
        int percent;
        bool kept;
    } shares[] = {{0, true}, {100, true}, {-1, false}, {101, false}};
    for (const auto& c : shares)
    {
        SCOPED_TRACE(c.percent);
        // The rows run on from one another: when -1 comes, both units hold the 100 of the row
        // before, and that is what a refusal must leave.
        const SHeadOverlapInkPercent before2 = Shares(2, false), before3 = Shares(3, false);
        EXPECT_EQ(GC_Helper::OverlapInkPercent_Pattern_Head_Set(0, 1, c.percent, true), c.kept);
        // Head 1 of colour 0 consists of units 2 and 3, so both must take the share. inkPercent_1
        // is the head side; the tail side keeps the fixture's 70.
        EXPECT_EQ(Shares(2, true).inkPercent_1, c.kept ? c.percent : before2.inkPercent_1);
        EXPECT_EQ(Shares(3, true).inkPercent_1, c.kept ? c.percent : before3.inkPercent_1);
        EXPECT_EQ(Shares(2, true).inkPercent_2, 70);
    }
    int percent = -1;
    EXPECT_TRUE(GC_Helper::OverlapInkPercent_Pattern_Tail_Get(0, 1, percent));
    EXPECT_EQ(percent, 70);
    EXPECT_FALSE(GC_Helper::OverlapInkPercent_Pattern_Tail_Set(0, 5, 50, true)); // a head without units

    // A second group's entries are cleared too; the overlaps stay.
    std::vector<SCaliVertical_HeadOverlap> overlaps = GC_Helper::CaliInfo_Vertical().HeadOverlap_list();
    // Appended last, so that back() finds it again after the reload.
    overlaps.push_back({.colorGroupKey = L"other", .colorIndex = 0, .headIndex = 0, .overlapNozzles_Tail = 9, .abandonNozzles_Head = 2, .abandonNozzles_Tail = 4});
    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().HeadOverlap_list_Set(overlaps, true));
    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().HeadOverlapNozzleAbandon_clear(true));
    const CSerialize_CaliInfo_Vertical fresh = StoredVertical();
    for (const SCaliVertical_HeadOverlap& entry : fresh.HeadOverlap_list())
    {
        EXPECT_EQ(entry.abandonNozzles_Head, 0);
        EXPECT_EQ(entry.abandonNozzles_Tail, 0);
    }
    // This 24 is the fixture's overlap between heads 0 and 1 of the pattern group.
    EXPECT_EQ(Overlap(0, 0), 24);
    EXPECT_EQ(fresh.HeadOverlap_list().back().overlapNozzles_Tail, 9);
}

// Enters through the main page: its content area must hold one child, the tab, which in turn opens
// on its print page.
TEST_F(HeadOverlap, MainPageItemElevenIsTheHeadOverlapTab)
{
    UiTestKit::HostWindow window{1900, 1000};
    window.show();
    auto* page = new Calibration_Control(window.pmp());
    ASSERT_TRUE(page->Initialize());
    window.add(page);
    ASSERT_TRUE(page->Show_Item(Calibration_Control::Item_HeadOverlap));
    ASSERT_EQ(page->contentArea()->GetCount(), 1);
    auto* tab = dynamic_cast<Cali_HeadOverlap_Control*>(page->contentArea()->GetItemAt(0));
    ASSERT_NE(tab, nullptr);
    EXPECT_NE(dynamic_cast<Cali_HeadOverlap_Print_Control*>(tab->page()), nullptr);
}

// Compares the control trees with recorded ones. The permissions are set first, as the vertical
// alignment tab offers its items by them.
TEST_F(HeadOverlap, TreesOfTheVerifyPageTheTabsAndTheDirectPage)
{
    BI_Helper::SoftPassword_get().Permit_Test_Set({27, 28, 29});
    // Differs from the item 1 that the last tree is to show, so the remembered item can be told
    // from the one windowinit selects.
    Remembered_Store(3);
    EXPECT_UI_TREE_GOLDEN("Cali_HeadOverlap_Verify_Control", [](DuiLib::CPaintManagerUI& pm) { return new Cali_HeadOverlap_Verify_Control(&pm); });
    EXPECT_UI_TREE_GOLDEN("Cali_HeadOverlap_direct_Control", [](DuiLib::CPaintManagerUI& pm) { return new Cali_HeadOverlap_direct_Control(&pm); });
    EXPECT_UI_TREE_GOLDEN("Cali_HeadOverlap_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* tab = new Cali_HeadOverlap_Control(&pm);
        tab->Initialize();
        return tab;
    });
    // Built before its window's first layout: "windowinit" turns it to item 1, whatever was remembered.
    EXPECT_UI_TREE_GOLDEN("Cali_Head_Vertical_Alignment_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* tab = new Cali_Head_Vertical_Alignment_Control(&pm);
        tab->Initialize();
        return tab;
    });
}
