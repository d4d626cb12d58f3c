// The head overlap print page: the seam rows of the stored colour, Apply (relative overlaps, ink
// shares on both sides of a seam, all or nothing), the pattern look stored as it is left (never a
// rounded copy of a value left as shown), a colour change, the bulk operations through the posted
// message with their confirmation, Print, trees and shots.
#include <gtest/gtest.h>

#include "ButtonUI_Custom.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_OptionBasic.h"
#include "Cali_HeadOverlap_Print_Control.h"
#include "ComboUI_Custom.h"
#include "DUI_Helper.h"
#include "EGeneralUnit.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GCSerialize_Base.h"
#include "GroupBoxUI_Custom.h"
#include "HeadAlignTestHost.h"
#include "HeadOverlapTestHost.h"
#include "Kelmarsh.h"
#include "MessageBoxUI.h"
#include "PrintElement_Base.h"
#include "SettingsTestSupport.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace headoverlaptest;

namespace
{
// Keeps one window, the current page and the confirmations seen so far. Rows and Operation work on
// m_page, so a test that builds a page in a window of its own must set m_page before it calls
// them.
class HeadOverlapPrint : public HeadOverlap
{
protected:
    Cali_HeadOverlap_Print_Control* Open()
    {
        m_page = new Cali_HeadOverlap_Print_Control(m_window.pmp());
        m_window.add(m_page);
        m_window.show();
        return m_page;
    }
    // The texts exactly as the page shows them, compared as whole rows, so a wrong format fails as
    // well as a wrong number.
    struct SRowTexts
    {
        std::wstring label, overlap, tail, head, percent;
        bool operator==(const SRowTexts&) const = default;
    };
    std::vector<SRowTexts> Rows() const
    {
        std::vector<SRowTexts> rows;
        for (const auto& row : m_page->rows())
            rows.push_back({row.overlap_Label->GetText().str(), row.overlap_Control->GetText().str(), row.abandonTail_Control->GetText().str(),
                            row.abandonHead_Control->GetText().str(), row.inkPercent_Control->GetText().str()});
        return rows;
    }
    // The confirmation answered with OK (S297), Cancel (S52) or the close button; texts kept.
    void Answer(const std::wstring& button)
    {
        // Registered before the box opens, so Answer has to be called before Operation. The lambda
        // runs after Answer has returned and therefore holds its own copy of the button name. A
        // window that is not a MessageBoxUI adds nothing to m_asked, which the tests notice by its
        // size.
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [this, button](UiTestKit::ModalContext& modal) {
            if (auto* box = dynamic_cast<MessageBoxUI*>(modal.window()))
                m_asked.emplace_back(box->Param_Get().title, box->Param_Get().text);
            EXPECT_TRUE(modal.clickButton(button));
        });
    }
    // Picks the bulk operation and lets the posted message arrive: its confirmation is shown and
    // answered (boxes), or nothing is shown at all.
    void Operation(int value, bool box = true)
    {
        // Counted before the pick, so that only a box opened by this operation ends the wait
        // below, not one from an earlier call.
        const size_t seen = UiTestKit::modalsSeen().size();
        // Picking the item already selected is no change: the first item (no operation) goes first.
        if (m_page->abandonCombo()->GetCurSel() == value - 1)
        {
            ASSERT_TRUE(calipagetest::Pick(m_page->abandonCombo(), 0));
            UiTestKit::pump();
        }
        // Operation values start at 1 and list positions at 0: value 4, "halve all", is position
        // 3.
        ASSERT_TRUE(calipagetest::Pick(m_page->abandonCombo(), value - 1));
        UiTestKit::pump();
        if (box)
        {
            EXPECT_TRUE(UiTestKit::waitUntil([seen] { return UiTestKit::modalsSeen().size() > seen; }));
        }
        // One more round of messages, so that work left over after the answer is done before the
        // caller checks the rows.
        UiTestKit::pump();
    }
    // Title and text of each confirmation, in the order they were shown.
    std::vector<std::pair<std::wstring, std::wstring>> m_asked;
    UiTestKit::HostWindow m_window{1400, 900};
    Cali_HeadOverlap_Print_Control* m_page = nullptr;
};

// Pairs each item's tag with its text. The tag is the value behind the item and need not match its
// position.
std::vector<std::pair<int, std::wstring>> Items(DuiLib::CComboUI* combo)
{
    std::vector<std::pair<int, std::wstring>> items;
    for (int i = 0; i < combo->GetCount(); ++i)
        items.emplace_back(static_cast<int>(combo->GetItemTag(i)), combo->GetItemText(i).str());
    return items;
}
} // namespace

TEST_F(HeadOverlapPrint, RowsOfTheStoredColourAndTheColourList)
{
    Open();
    // No item has tag 2, so tag and position differ from there on: Y stands at position 2 with tag
    // 3.
    EXPECT_EQ(Items(m_page->colorCombo()), (std::vector<std::pair<int, std::wstring>>{{0, L"K"}, {1, L"C"}, {3, L"Y"}}));
    // The -1 is returned when no value can be read, so 0 here really means that K is selected.
    EXPECT_EQ(DUI_Helper::comboBox_2_int32(m_page->colorCombo(), -1), 0);
    // Three heads give two seams. The stored overlap stands in brackets, while the overlap field
    // starts at 0 because it takes a change to be added, not the new total.
    EXPECT_EQ(Rows(), (std::vector<SRowTexts>{{L"L1 - L2 [ 24 ]", L"0", L"2", L"3", L"60"}, {L"L2 - L3 [ 7 ]", L"0", L"4", L"1", L"70"}}));
    EXPECT_EQ(m_page->rows()[1].abandonTail_Label->GetText().str(), L"L2 S0");
    EXPECT_EQ(m_page->rows()[1].abandonHead_Label->GetText().str(), L"L3 S0");
    EXPECT_EQ(m_page->rows()[1].inkPercent_Label->GetText().str(), L"S210(%)");
    // Five operations with tags from 1, which is the numbering Operation relies on.
    EXPECT_EQ(Items(m_page->abandonCombo()).size(), 5u);
    EXPECT_EQ(Items(m_page->abandonCombo()).front().first, 1);
}

TEST_F(HeadOverlapPrint, SingleHeadColourHasNoSeamsAndApplyStoresThePattern)
{
    // Colour 1 is saved before the page opens, because the page takes its colour from the store.
    SHeadOverlapImage image = GC_Helper::CaliConfig_LineLocation().HeadOverlapImage();
    image.baseColor = 1;
    ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().HeadOverlapImage_Set(image, true));
    Open();
    EXPECT_TRUE(m_page->rows().empty());
    EXPECT_EQ(m_page->seamBox()->GetCount(), 1); // the empty seam grid
    // An unwritten change in memory reaches the file with Apply's write of the results.
    ASSERT_TRUE(GC_Helper::CaliInfo_Vertical().UnitOffset_list_Set({{5, 0.5}}, false));
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->fontSizeEdit(), L"20"));
    ASSERT_TRUE(UiTestKit::click(m_page->applyButton()));
    // The 0.5 was set in memory only, so finding it in the file proves that Apply writes the
    // results even when there is no seam to change.
    EXPECT_EQ(StoredVertical().YOffset_Positive_mm_Get(5), 0.5);
    const SHeadOverlapImage stored = headaligntest::StoredLineLocation().HeadOverlapImage();
    EXPECT_EQ(stored.baseColor, 1);
    EXPECT_EQ(stored.fontSize, 20.0f);
}

TEST_F(HeadOverlapPrint, ApplyAddsOverlapsAndSetsInkSharesOnBothSides)
{
    Open();
    // Seam 0 holds 24, so a 5 typed here must give 29 after Apply.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->rows()[0].overlap_Control, L"5"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->rows()[1].inkPercent_Control, L"40"));
    // Leaving a seam field stores nothing.
    EXPECT_EQ(Overlap(0, 0), 24);
    EXPECT_EQ(Shares(2, false).inkPercent_2, 70);
    ASSERT_TRUE(UiTestKit::click(m_page->applyButton()));
    EXPECT_EQ(Overlap(0, 0), 29);
    EXPECT_EQ(Overlap(0, 1), 7); // field 0: nothing for that seam
    CColorGroupInfo group;
    // Asks for the same seam from the side of head 1; both ends must report 29, or the two heads
    // would disagree about their overlap.
    ASSERT_TRUE(GC_Helper::Pattern_ColorGroupInfo(group));
    int headEnd = -1;
    ASSERT_TRUE(GC_Helper::OverlapNozzles_Head_Get(group, 0, 1, headEnd));
    EXPECT_EQ(headEnd, 29);
    // After Apply the label shows the new total and the field is back at 0, so a second Apply
    // would not add the 5 again.
    EXPECT_EQ(Rows()[0], (SRowTexts{L"L1 - L2 [ 29 ]", L"0", L"2", L"3", L"60"}));
    // Seam 1: the tail shares of head 1's units and the head share of head 2's unit, in the file.
    EXPECT_EQ(Shares(2, true).inkPercent_2, 40);
    EXPECT_EQ(Shares(3, true).inkPercent_2, 40);
    EXPECT_EQ(Shares(4, true).inkPercent_1, 40);
    EXPECT_EQ(Shares(2, true).inkPercent_1, 60); // its head end belongs to seam 0
    EXPECT_EQ(StoredVertical().HeadOverlap_list(), GC_Helper::CaliInfo_Vertical().HeadOverlap_list());
}

// A refusal in any pass puts back what the earlier passes changed: the operator saw Apply fail, and
// a later write of the results by any page must not store half of it.
TEST_F(HeadOverlapPrint, RefusedApplyChangesNothing)
{
    // The refused value stands in row 1, while row 0 gets good values for overlap, ink and tail.
    // Apply therefore has valid changes in hand that must not survive the refusal.
    const struct
    {
        const char* name;
        int row;
        bool ink;
        const wchar_t* value;
    } cases[] = {{"abandon -1", 1, false, L"-1"}, {"ink 150", 1, true, L"150"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        UiTestKit::HostWindow window{1400, 900};
        auto* page = new Cali_HeadOverlap_Print_Control(window.pmp());
        window.add(page);
        window.show();
        // Read from the files before anything is typed; both memory and files are compared with it
        // after the refusal.
        const CSerialize_CaliInfo_Vertical before = StoredVertical();
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->rows()[0].overlap_Control, L"5"));
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->rows()[0].inkPercent_Control, L"45"));
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->rows()[0].abandonTail_Control, L"9"));
        ASSERT_TRUE(UiTestKit::typeAndLeave(c.ink ? page->rows()[c.row].inkPercent_Control : page->rows()[c.row].abandonHead_Control, c.value));
        settingstest::CErrorLogMark log;
        EXPECT_FALSE(page->Apply());
        EXPECT_TRUE(log.Has("failure"));
        EXPECT_EQ(GC_Helper::CaliInfo_Vertical().HeadOverlap_list(), before.HeadOverlap_list());
        EXPECT_EQ(GC_Helper::CaliInfo_Vertical().HeadOverlapInkPercent_list(), before.HeadOverlapInkPercent_list());
        EXPECT_EQ(StoredVertical().HeadOverlap_list(), before.HeadOverlap_list());
        // The typed 5 stays in the field: a refused Apply does not rebuild the rows.
        EXPECT_EQ(page->rows()[0].overlap_Control->GetText().str(), L"5");
        // Print after the refusal queues nothing.
        ASSERT_TRUE(UiTestKit::click(page->printButton()));
        // The refused value is still in its field, so Print is stopped by it as well, and the
        // overlap stays 24 instead of becoming 29.
        EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
        EXPECT_EQ(Overlap(0, 0), 24);
    }
}

TEST_F(HeadOverlapPrint, PrintAppliesAndQueuesThePattern)
{
    Open();
    // A negative overlap is valid because the field is relative: 7 - 2 leaves 5. An abandon count
    // of -1, by contrast, is refused.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->rows()[1].overlap_Control, L"-2"));
    ASSERT_TRUE(UiTestKit::click(m_page->printButton()));
    EXPECT_EQ(Overlap(0, 1), 5);
    const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
    ASSERT_NE(queued, nullptr);
    EXPECT_EQ(queued->PrintType_Get(), EPrintType::Pattern_HeadOverlap);
}

TEST_F(HeadOverlapPrint, PatternLookStoredWhenLeftAndNeverRounded)
{
    // 10 mm shows as 0.39 in; left as shown it stays exactly 10 mm, also when another field is stored.
    Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch);
    Open();
    EXPECT_EQ(m_page->thirdLengthEdit()->GetText().str(), L"0.39");
    // Typing the text already shown counts as no change. Converting it would store 0.39 * 25.4 =
    // 9.906 mm in place of 10.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->thirdLengthEdit(), L"0.39"));
    EXPECT_EQ(headaligntest::StoredLineLocation().HeadOverlapImage().thirdLength, 10.0f);
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->lineWidthEdit(), L"1"));
    const SHeadOverlapImage stored = headaligntest::StoredLineLocation().HeadOverlapImage();
    // One inch typed becomes 25.4 mm, compared with a float tolerance because it went through a
    // conversion. The untouched fields are compared exactly: an intersection rounded to 0.04 in
    // would come back as 1.016 mm.
    EXPECT_FLOAT_EQ(stored.lineWidth, 25.4f);
    EXPECT_EQ(stored.thirdLength, 10.0f);
    EXPECT_EQ(stored.intersection, 1.0f);
    EXPECT_EQ(m_page->lineWidthEdit()->GetText().str(), L"1.00");
}

TEST_F(HeadOverlapPrint, ColourChangeStoresItAndRebuildsTheRows)
{
    Open();
    // Typed but not applied. The colour change discards it, so K's first seam is still 24 further
    // down, not 27.
    ASSERT_TRUE(UiTestKit::typeAndLeave(m_page->rows()[0].overlap_Control, L"3"));
    // Position 2 in the list; what gets stored is the item's tag, 3.
    ASSERT_TRUE(calipagetest::Pick(m_page->colorCombo(), 2)); // Y
    EXPECT_EQ(headaligntest::StoredLineLocation().HeadOverlapImage().baseColor, 3);
    EXPECT_EQ(Rows(), (std::vector<SRowTexts>{{L"L1 - L2 [ 1 ]", L"0", L"1", L"6", L"55"}}));
    EXPECT_EQ(Overlap(0, 0), 24);
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(m_window.root());
}

TEST_F(HeadOverlapPrint, BulkOperationsAfterConfirmation)
{
    // Abandoned nozzles at the two ends of each seam: K's seams 0 and 1, then Y's single seam. The
    // number in a name is the head, so kTail0 and kHead1 belong to the same seam.
    struct SExpect
    {
        int kTail0, kHead1, kTail1, kHead2, yTail0, yHead1;
    };
    // Halving gives each side of a seam half of its overlap, rounded down: 24 becomes 12 and 12, 7
    // becomes 3 and 3, and Y's 1 becomes 0 and 0. The "current" operations touch K only, so Y
    // keeps its 1 and 6.
    const struct
    {
        const char* name;
        int value;
        SExpect after;
    } cases[] = {
        {"halve all", 4, {12, 12, 3, 3, 0, 0}},
        {"halve current", 5, {12, 12, 3, 3, 1, 6}},
        {"clear current", 3, {0, 0, 0, 0, 1, 6}},
        {"clear all", 2, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Each case changes the stored results, so the starting values are put back first; without
        // this, "halve current" would find Y already at 0 and 0.
        Overlaps_Store();
        m_asked.clear();
        UiTestKit::HostWindow window{1400, 900};
        // Operation and Rows go through m_page, so it has to point at this case's page.
        m_page = new Cali_HeadOverlap_Print_Control(window.pmp());
        window.add(m_page);
        window.show();
        Answer(L"S297");
        Operation(c.value);
        ASSERT_EQ(m_asked.size(), 1u);
        EXPECT_EQ(m_asked[0].first, L"Tips");
        const CSerialize_CaliInfo_Vertical fresh = StoredVertical();
        // The file and the memory must agree once the operation is confirmed.
        EXPECT_EQ(fresh.HeadOverlap_list(), GC_Helper::CaliInfo_Vertical().HeadOverlap_list());
        const SExpect seen{AbandonTail(0, 0), AbandonHead(0, 1), AbandonTail(0, 1), AbandonHead(0, 2), AbandonTail(3, 0), AbandonHead(3, 1)};
        EXPECT_EQ(std::vector<int>({seen.kTail0, seen.kHead1, seen.kTail1, seen.kHead2, seen.yTail0, seen.yHead1}),
                  std::vector<int>({c.after.kTail0, c.after.kHead1, c.after.kTail1, c.after.kHead2, c.after.yTail0, c.after.yHead1}));
        EXPECT_EQ(Rows()[0].tail, std::to_wstring(c.after.kTail0));
        // The window ends with this pass of the loop, so the pointer is cleared and cannot be used
        // after it.
        m_page = nullptr;
    }
    // The list is emptied for each case, so this is the question asked by the last one, "clear
    // all".
    EXPECT_EQ(m_asked.back().second, L"S0 : Reset?");
}

TEST_F(HeadOverlapPrint, NoOperationCancelAndStrayMessagesChangeNothing)
{
    Open();
    const auto before = GC_Helper::CaliInfo_Vertical().HeadOverlap_list();
    const size_t seen = UiTestKit::modalsSeen().size();
    // Value 1 is the first item, no operation: it must not even ask.
    Operation(1, false);
    UiTestKit::pump();
    EXPECT_EQ(UiTestKit::modalsSeen().size(), seen);
    // Cancel and the close button must both count as a refusal. In the second pass "halve all" may
    // still be selected, which is why Operation goes back to the first item before picking it
    // again.
    for (const wchar_t* answer : {L"S52", L"MessageBoxUI_Close"})
    {
        settingstest::CErrorLogMark log;
        Answer(answer);
        Operation(4);
        EXPECT_TRUE(log.Has("failure"));
        EXPECT_EQ(GC_Helper::CaliInfo_Vertical().HeadOverlap_list(), before);
    }
    EXPECT_EQ(m_asked.size(), 2u);
    EXPECT_EQ(m_asked[0].second, L"S0 : Set_1_of_2?");
    bool handled = false;
    // The message carries a list position from 0 to 4, so 7 names no operation. The page still
    // marks it as handled but changes nothing and asks nothing.
    m_page->MessageHandler(Cali_HeadOverlap_Print_Control::Message_AbandonOperation, 7, 0, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(GC_Helper::CaliInfo_Vertical().HeadOverlap_list(), before);
}

TEST_F(HeadOverlapPrint, MessageForARemovedPageReachesNobody)
{
    Open();
    const auto before = GC_Helper::CaliInfo_Vertical().HeadOverlap_list();
    // The message of "halve all", posted; the page is removed before it is processed.
    ASSERT_TRUE(PostMessageW(m_window.pm().GetPaintWindow(), Cali_HeadOverlap_Print_Control::Message_AbandonOperation, 3, 0));
    // The window itself stays, so the posted message is still delivered, but the page that would
    // have handled it is gone. No answer is registered either, as no box may open.
    m_window.root()->RemoveAll();
    m_page = nullptr;
    const size_t seen = UiTestKit::modalsSeen().size();
    UiTestKit::pump();
    UiTestKit::pump();
    EXPECT_EQ(UiTestKit::modalsSeen().size(), seen);
    EXPECT_EQ(GC_Helper::CaliInfo_Vertical().HeadOverlap_list(), before);
}

TEST_F(HeadOverlapPrint, TreeGeometryAndShots)
{
    // K has two seams and C has a single head, so the two trees cover the page with seam rows and
    // without them.
    for (const int colour : {0, 1})
    {
        const std::string state = colour == 0 ? "K" : "C";
        SCOPED_TRACE(state);
        SHeadOverlapImage image = GC_Helper::CaliConfig_LineLocation().HeadOverlapImage();
        image.baseColor = colour;
        ASSERT_TRUE(GC_Helper::CaliConfig_LineLocation().HeadOverlapImage_Set(image, true));
        EXPECT_UI_TREE_GOLDEN("Cali_HeadOverlap_Print_Control_" + state,
                              [](DuiLib::CPaintManagerUI& pm) { return new Cali_HeadOverlap_Print_Control(&pm); });
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window{1400, 900};
        auto* page = new Cali_HeadOverlap_Print_Control(window.pmp());
        window.add(page);
        window.show();
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(window.root());
        UiTestKit::shot(page, "Cali_HeadOverlap_Print_Control", state);
    }
}

// A refused write of the results puts back the halves already set in memory.
TEST_F(HeadOverlapPrint, RefusedBulkWriteChangesNothingInMemory)
{
    Open();
    const auto before = GC_Helper::CaliInfo_Vertical().HeadOverlap_list();
    // Makes the write of the results file fail after the operator has confirmed, when the new
    // halves are already in memory.
    wendlecot_test::Serialize_Refuse(L"CaliInfo_Vertical.xml");
    settingstest::CErrorLogMark log;
    Answer(L"S297");
    Operation(4);
    EXPECT_TRUE(log.Has("failure"));
    EXPECT_EQ(GC_Helper::CaliInfo_Vertical().HeadOverlap_list(), before);
    // Still the starting value; a 12 here would mean that the page shows a half which was never
    // stored.
    EXPECT_EQ(Rows()[0].tail, L"2");
}
