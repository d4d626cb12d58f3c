// The mechanical head alignment pages: a base head combo per head line (discarded colours left out,
// the stored head selected without a store, one that no head offers left unselected), the base head
// stored as soon as it is picked, the loop count and overlap stored when left (nothing for an edit
// left as shown), the job width, a failing head layout, and Print with a refused store, a printer
// not ready and a ready one; trees and shots.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "ButtonUI_Custom.h"
#include "Cali_M_HeadAlignH_Control.h"
#include "Cali_M_HeadAlignV_Control.h"
#include "ComboUI_Custom.h"
#include "EFallowmere.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "MechanicalTestHost.h"
#include "PrintElement_Base.h"
#include "Serialize_HeadLayout.h"
#include "SettingsTestSupport.h"
#include "UiMachineQueue.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace mechanicaltest;

namespace
{
// Adds nothing to Mechanical; it gives these tests a suite name of their own.
class HeadAlignPages : public Mechanical
{
};

// One of the two pages, reached the same way in the rows that hold for both.
struct SAlignPage
{
    // Goes into the trace of a failing row, and the layout test also compares it to find the
    // vertical page.
    const char* name;
    // Hands the page out as a plain container. The accessors below cast it back to its real class,
    // so they may only be given a page made by the same entry.
    std::function<DuiLib::CContainerUI*(DuiLib::CPaintManagerUI*)> make;
    // Returns a reference into the page, valid only as long as the page lives.
    std::function<const std::vector<CaliMechanical_Common::SBaseHeadRow>&(DuiLib::CContainerUI*)> rows;
    std::function<DuiLib::CEditUI*(DuiLib::CContainerUI*)> loopCount;
    std::function<DuiLib::CEditUI*(DuiLib::CContainerUI*)> jobWidth;
    // The button can be null when the page could not be built.
    std::function<ButtonUI_Custom*(DuiLib::CContainerUI*)> print;
    // The stored base heads and loop count of this page's alignment.
    std::function<std::vector<int32_t>(const CSerialize_CaliConfig_Mechanical&)> baseHeads;
    // Takes the config as an argument, so the same function serves any copy read back from the
    // file.
    std::function<int32_t(const CSerialize_CaliConfig_Mechanical&)> storedLoopCount;
    // Record name handed to RecordSet_Refuse to make storing this page's image fail.
    const char* imageRecord;
    EPrintType pattern;
    const wchar_t* jobWidthShown; // the fixture's: 3 loops of 20 mm, the vertical one widened by 50 %
};

template <class TPage>
SAlignPage AlignPage_Of(const char* name, std::vector<int32_t> (*baseHeads)(const CSerialize_CaliConfig_Mechanical&),
                        int32_t (*loop)(const CSerialize_CaliConfig_Mechanical&), const char* record,
                        EPrintType pattern, const wchar_t* width)
{
    // The casts in these lambdas are static and unchecked, which holds because the first lambda
    // creates the same TPage. The row accessor spells out its return type: with a deduced one it
    // would return a copy, and the reference in SAlignPage::rows would point to a vector already
    // gone.
    return {name,
            [](DuiLib::CPaintManagerUI* pm) -> DuiLib::CContainerUI* { return new TPage(pm); },
            [](DuiLib::CContainerUI* page) -> const std::vector<CaliMechanical_Common::SBaseHeadRow>& {
                return static_cast<TPage*>(page)->baseHeadRows();
            },
            [](DuiLib::CContainerUI* page) { return static_cast<TPage*>(page)->loopCountEdit(); },
            [](DuiLib::CContainerUI* page) { return static_cast<TPage*>(page)->jobWidthEdit(); },
            [](DuiLib::CContainerUI* page) { return static_cast<TPage*>(page)->printButton(); },
            baseHeads,
            loop,
            record,
            pattern,
            width};
}

std::vector<SAlignPage> AlignPages()
{
    // The lambdas capture nothing, so they convert to the function pointers that AlignPage_Of
    // takes. Each entry reads the HACH or the HACV values only, which lets a test notice a page
    // that stores into the other one's settings.
    return {AlignPage_Of<Cali_M_HeadAlignH_Control>(
                "horizontal", [](const CSerialize_CaliConfig_Mechanical& c) { return c.HACH_BaseHeadIndex_list(); },
                [](const CSerialize_CaliConfig_Mechanical& c) { return c.HACH_Image().loopCount; }, "SHACH_Image",
                EPrintType::Pattern_HeadAlignmentH, L"60.00"),
            AlignPage_Of<Cali_M_HeadAlignV_Control>(
                "vertical", [](const CSerialize_CaliConfig_Mechanical& c) { return c.HACV_BaseHeadIndex_list(); },
                [](const CSerialize_CaliConfig_Mechanical& c) { return c.HACV_Image().loopCount; }, "SHACV_Image",
                EPrintType::Pattern_HeadAlignmentV, L"90.00")};
}

// The caller owns the window and must keep it as long as it uses the page or its rows. Settings
// have to be in place before the call, since the page reads them while it is made.
DuiLib::CContainerUI* AlignPage_Open(UiTestKit::HostWindow& window, const SAlignPage& kind)
{
    DuiLib::CContainerUI* page = kind.make(window.pmp());
    window.add(page);
    window.show();
    return page;
}
} // namespace

TEST_F(HeadAlignPages, LineRowsOfferTheHeadsNotDiscardedAndStoreNothingAtBuild)
{
    for (const SAlignPage& kind : AlignPages())
    {
        SCOPED_TRACE(kind.name);
        // Removed before the page is made, so a store during the build would show as a new file.
        std::filesystem::remove(MechanicalFile());
        UiTestKit::HostWindow window(1200, 800);
        DuiLib::CContainerUI* page = AlignPage_Open(window, kind);
        const auto& rows = kind.rows(page);
        // An ASSERT, because both rows are indexed below.
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].label->GetText().str(), L"S186 S3831,S33 S485");
        EXPECT_EQ(rows[1].label->GetText().str(), L"S186 S3832,S33 S485");
        // C (head 1) left out; base head 2 is M, the second entry.
        EXPECT_EQ(ComboTexts(rows[0].combo), (std::vector<std::wstring>{L"K", L"M"}));
        // Each entry keeps its head index beside the text. With head 1 skipped, position 1 stands
        // for head 2, so a position must not be stored as a head index.
        EXPECT_EQ(rows[0].heads, (std::vector<std::pair<int, std::wstring>>{{0, L"K"}, {2, L"M"}}));
        EXPECT_EQ(rows[0].combo->GetCurSel(), 1);
        EXPECT_EQ(rows[0].lineIndex, 0);
        EXPECT_EQ(rows[1].lineIndex, 1);
        // The second line has no head to offer; its row is still there, with an empty combo.
        EXPECT_EQ(rows[1].combo->GetCount(), 0);
        EXPECT_EQ(kind.loopCount(page)->GetText().str(), L"3");
        EXPECT_EQ(kind.jobWidth(page)->GetText().str(), kind.jobWidthShown);
        // The job width is worked out from the other fields, so it cannot be edited.
        EXPECT_FALSE(kind.jobWidth(page)->IsEnabled());
        UiTestKit::pump();
        // The selection made at build reached nobody.
        EXPECT_FALSE(std::filesystem::exists(MechanicalFile()));
    }
}

TEST_F(HeadAlignPages, BaseHeadNoHeadOffersLeavesNoSelectionUntilOnePicks)
{
    // Head 1 of line 0 is the discarded C.
    ASSERT_TRUE(GC_Helper::CaliConfig_Mechanical().HACH_BaseHeadIndex_list_Set({1, 0}, false));
    // Both lists are set up before the loop, so each page starts with a base head that its combo
    // does not offer.
    ASSERT_TRUE(GC_Helper::CaliConfig_Mechanical().HACV_BaseHeadIndex_list_Set({1, 0}, false));
    for (const SAlignPage& kind : AlignPages())
    {
        SCOPED_TRACE(kind.name);
        std::filesystem::remove(MechanicalFile());
        UiTestKit::HostWindow window(1200, 800);
        DuiLib::CContainerUI* page = AlignPage_Open(window, kind);
        const auto& rows = kind.rows(page);
        ASSERT_EQ(rows.size(), 2u);
        // A negative selection: the page does not fall back to the first entry, which would show a
        // head that is not the stored one.
        EXPECT_LT(rows[0].combo->GetCurSel(), 0);
        // The row keeps the stored index 1 although the combo shows nothing.
        EXPECT_EQ(rows[0].baseHeadIndex, 1);
        UiTestKit::pump();
        EXPECT_FALSE(std::filesystem::exists(MechanicalFile()));

        // Picking K stores line 0's head 0 at once; the other fields stay as they are.
        ASSERT_TRUE(calipagetest::Pick(rows[0].combo, 0));
        EXPECT_EQ(kind.baseHeads(StoredMechanical()), (std::vector<int32_t>{0, 0}));
        EXPECT_EQ(kind.loopCount(page)->GetText().str(), L"3");
        EXPECT_EQ(kind.jobWidth(page)->GetText().str(), kind.jobWidthShown);
        // Read from the file again, so the pick has not disturbed the stored loop count either.
        EXPECT_EQ(kind.storedLoopCount(StoredMechanical()), 3);
    }
    // Checked once more after both pages: the vertical page's store has kept what the horizontal
    // one wrote before.
    EXPECT_EQ(StoredMechanical().HACH_BaseHeadIndex_list(), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(StoredMechanical().HACV_BaseHeadIndex_list(), (std::vector<int32_t>{0, 0}));
}

TEST_F(HeadAlignPages, LoopCountStoredWhenChangedAndTheJobWidthFollows)
{
    auto* page = Open<Cali_M_HeadAlignH_Control>();
    // Left as shown: nothing stored, nothing logged.
    std::filesystem::remove(MechanicalFile());
    settingstest::CErrorLogMark quiet;
    // With the record refused, a store attempt would not write the file, so the missing file alone
    // would prove little. The log has to stay empty as well.
    wendlecot_test::RecordSet_Refuse("SHACH_Image");
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->loopCountEdit(), L"3"));
    EXPECT_FALSE(std::filesystem::exists(MechanicalFile()));
    EXPECT_EQ(quiet.Text(), "");
    wendlecot_test::RecordSet_Refuse("");

    // The order matters, as only a changed value is stored: each row differs from the one before,
    // and 5 can come twice because 2 lies between. Text that is no number counts as 0, and 2.7 is
    // cut to 2, giving 2 * 20 mm = 40.00.
    const struct
    {
        const wchar_t* typed;
        int stored;
        const wchar_t* shown;
        const wchar_t* width;
    } cases[] = {{L"abc", 0, L"0", L"0.00"},
                 {L"5", 5, L"5", L"100.00"},
                 {L"2.7", 2, L"2", L"40.00"},
                 {L"5", 5, L"5", L"100.00"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::wstring(c.typed).size());
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->loopCountEdit(), c.typed));
        EXPECT_EQ(StoredMechanical().HACH_Image().loopCount, c.stored);
        // The edit is rewritten with the value that was taken, so 2.7 turns into 2 on the page
        // too.
        EXPECT_EQ(page->loopCountEdit()->GetText().str(), c.shown);
        EXPECT_EQ(page->jobWidthEdit()->GetText().str(), c.width);
    }
    // A base head change leaves the job width where it is.
    ASSERT_TRUE(calipagetest::Pick(page->baseHeadRows()[0].combo, 0));
    // Still 5 loops of 20 mm from the last row above.
    EXPECT_EQ(page->jobWidthEdit()->GetText().str(), L"100.00");
    EXPECT_EQ(StoredMechanical().HACH_BaseHeadIndex_list(), (std::vector<int32_t>{0, 0}));
}

TEST_F(HeadAlignPages, VerticalPageStoresOverlapAndLoopCountInItsOwnImage)
{
    auto* page = Open<Cali_M_HeadAlignV_Control>();
    EXPECT_EQ(page->overlapPercentEdit()->GetText().str(), L"50");
    std::filesystem::remove(MechanicalFile());
    // The same text as shown, so leaving the edit must not write the file.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->overlapPercentEdit(), L"50"));
    EXPECT_FALSE(std::filesystem::exists(MechanicalFile()));

    ASSERT_TRUE(UiTestKit::typeAndLeave(page->overlapPercentEdit(), L"40"));
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->loopCountEdit(), L"6"));
    // Read once after both edits, so it also shows that storing the loop count kept the new
    // overlap.
    const CSerialize_CaliConfig_Mechanical stored = StoredMechanical();
    EXPECT_EQ(stored.HACV_Image().overlapPercent, 40);
    EXPECT_EQ(stored.HACV_Image().loopCount, 6);
    // The horizontal image keeps the 3 of the fixture, as the two pages share the file but not the
    // image.
    EXPECT_EQ(stored.HACH_Image().loopCount, 3);
    // 6 loops of 20 mm, widened by 40 %.
    EXPECT_EQ(page->jobWidthEdit()->GetText().str(), L"168.00");
    ASSERT_TRUE(calipagetest::Pick(page->baseHeadRows()[0].combo, 0));
    EXPECT_EQ(StoredMechanical().HACV_BaseHeadIndex_list(), (std::vector<int32_t>{0, 0}));
    EXPECT_EQ(StoredMechanical().HACH_BaseHeadIndex_list(), (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(page->jobWidthEdit()->GetText().str(), L"168.00");
}

TEST_F(HeadAlignPages, NoLinesOrAFailingLayout)
{
    const struct
    {
        const char* name;
        std::vector<SHeadLayoutInfo> layout;
        // Whether the page gets its fields. An empty layout is a valid one and gives a page
        // without line rows, while the second layout makes the build fail.
        bool widgets;
    } cases[] = {{"no lines", {}, true}, {"a head without its first unit", {{0, 0, 0, 1}, {1, 0, 1, 2}}, false}};
    for (const auto& c : cases)
    {
        ASSERT_TRUE(GC_Helper::HeadLayout().ItemInfo_list_Set(c.layout, false));
        for (const SAlignPage& kind : AlignPages())
        {
            SCOPED_TRACE(std::string(c.name) + ", " + kind.name);
            // A new mark for each page, so an entry logged by the page before does not count here.
            settingstest::CErrorLogMark log;
            UiTestKit::HostWindow window(1200, 800);
            DuiLib::CContainerUI* page = AlignPage_Open(window, kind);
            // Holds in both cases, so it does not tell them apart; the log, the cell count and the
            // button do.
            EXPECT_TRUE(kind.rows(page).empty());
            // Compares two truths: the failure must be logged when the fields are missing, and
            // must not be logged when they are there.
            EXPECT_EQ(log.Has("failure: page texts"), !c.widgets) << log.Text();
            // The grid is the page's first child even after a failed build, and is then empty.
            auto* grid = dynamic_cast<GridLayoutUI*>(page->GetItemAt(0));
            ASSERT_NE(grid, nullptr);
            // Field rows and the button; the vertical page has the overlap row besides.
            const int cells = std::string(kind.name) == "vertical" ? 7 : 5;
            // Two cells for the loop count, two for the job width and one for the button make 5;
            // the overlap row adds two more for 7.
            EXPECT_EQ(grid->GetCount(), c.widgets ? cells : 0);
            EXPECT_EQ(kind.print(page) != nullptr, c.widgets);
        }
    }
}

TEST_F(HeadAlignPages, PrintStoresFirstAndQueuesItsPattern)
{
    for (const SAlignPage& kind : AlignPages())
    {
        SCOPED_TRACE(kind.name);
        UiTestKit::HostWindow window(1200, 800);
        DuiLib::CContainerUI* page = AlignPage_Open(window, kind);

        // The store refused: nothing queued.
        wendlecot_test::RecordSet_Refuse(kind.imageRecord);
        // Only puts the text into the edit and does not leave it as typeAndLeave does, so storing
        // the 4 is up to Print.
        kind.loopCount(page)->SetText(L"4");
        settingstest::CErrorLogMark refused;
        ASSERT_TRUE(UiTestKit::click(kind.print(page)));
        EXPECT_TRUE(refused.Has("failure: apply before print")) << refused.Text();
        // Print stores before it queues, and a failed store ends it there. The file keeps the 3
        // checked next.
        EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
        EXPECT_EQ(kind.storedLoopCount(StoredMechanical()), 3);
        wendlecot_test::RecordSet_Refuse("");

        // The printer not ready: stored, and the page answers true though the queue refused.
        m_machine.status(EFallowmere::Offline);
        auto* print = kind.print(page);
        // The handler is called directly because its answer is what counts here, and click does
        // not pass it on. It is a member of each page class, so the page is cast to whichever of
        // the two it is; false remains if it is neither.
        bool answered = false;
        if (auto* h = dynamic_cast<Cali_M_HeadAlignH_Control*>(page))
            answered = h->m_button_Print_clicked();
        else if (auto* v = dynamic_cast<Cali_M_HeadAlignV_Control*>(page))
            answered = v->m_button_Print_clicked();
        EXPECT_TRUE(answered);
        // The 4 is in the file although nothing was queued: a printer that is not ready does not
        // undo the store.
        EXPECT_EQ(kind.storedLoopCount(StoredMechanical()), 4);
        EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);

        // The same page and the same button again, with only the printer status changed.
        m_machine.status(EFallowmere::Ready);
        ASSERT_TRUE(UiTestKit::click(print));
        const std::shared_ptr<PrintElement_Base> queued = pagetest::HoldingQueue().Next();
        ASSERT_NE(queued, nullptr);
        EXPECT_EQ(queued->PrintType_Get(), kind.pattern);
        // One element only, so the attempt while offline was not kept for later. The queue is also
        // empty again for the next page.
        EXPECT_EQ(pagetest::HoldingQueue().Next(), nullptr);
    }
}

TEST_F(HeadAlignPages, TreeGeometryAndShots)
{
    const struct
    {
        const char* state;
        bool vertical;
        bool lines;
    } cases[] = {{"fixture", false, true}, {"fixture", true, true}, {"noLines", false, false}};
    // The case without lines has to stay last: it empties the shared head layout, which is not
    // filled again inside this test, so a fixture case after it would show no rows.
    for (const auto& c : cases)
    {
        const std::string name = c.vertical ? "Cali_M_HeadAlignV_Control" : "Cali_M_HeadAlignH_Control";
        SCOPED_TRACE(name + "_" + c.state);
        if (!c.lines)
        {
            ASSERT_TRUE(GC_Helper::HeadLayout().ItemInfo_list_Set({}, false));
        }
        const bool vertical = c.vertical;
        // The return type is written out because the two branches return pointers to different
        // classes, from which a lambda cannot deduce one type.
        EXPECT_UI_TREE_GOLDEN(name + "_" + c.state, [vertical](DuiLib::CPaintManagerUI& pm) -> DuiLib::CControlUI* {
            if (vertical)
                return new Cali_M_HeadAlignV_Control(&pm);
            return new Cali_M_HeadAlignH_Control(&pm);
        });
        // Created after the tree comparison, so it is in effect for the layout check and the shot
        // but not for the golden tree.
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow window;
        // Both sides are cast to the common base, since the conditional operator finds no common
        // type for two unrelated page pointers.
        DuiLib::CContainerUI* page =
            c.vertical ? static_cast<DuiLib::CContainerUI*>(new Cali_M_HeadAlignV_Control(window.pmp()))
                       : static_cast<DuiLib::CContainerUI*>(new Cali_M_HeadAlignH_Control(window.pmp()));
        window.add(page);
        window.show();
        // Waiting messages are handled first, so the geometry and the shot show the settled page.
        UiTestKit::pump();
        UiTestKit::expectGeometryValid(window.root());
        UiTestKit::shot(page, name, c.state);
    }
}
