// The origin adjust page without a board: the buttons of a new page, the distance edit's rule for
// the move buttons, a move refused while the printer is not ready, distances without a 32-bit pulse
// count, a worker that cannot start, item 15 of the main page, and the page's tree and look.
#include <gtest/gtest.h>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CaliPageTestHost.h"
#include "Cali_Origin_Adjust_Control.h"
#include "Calibration_Control.h"
#include "EFallowmere.h"
#include "GridLayoutUI.h"
#include "MessageBoxUI.h"
#include "SettingsTestSupport.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace calipagetest;

namespace
{
// The page as the main page builds it for item 15.
Cali_Origin_Adjust_Control* OriginPage_Make(DuiLib::CPaintManagerUI* pm)
{
    // The steps run in this order because the grid added as the page's child is the one the two
    // initialise calls prepare. They use EXPECT because gtest's ASSERT macros only work in
    // functions that return void.
    auto* page = new Cali_Origin_Adjust_Control(pm);
    EXPECT_TRUE(page->Initialize_Control());
    page->SetInset(RECT{8, 8, 8, 8});
    EXPECT_TRUE(page->Initialize_Layout());
    page->Add(page->mainGrid());
    // Without this registration the page would not hear the edit losing focus, and the move
    // buttons would keep their first state whatever was typed.
    page->Notifier_Add();
    return page;
}

// gtest builds a new fixture, and so a new window, for each test. The pending revision and the
// start-failure switch are static and outlive both, so they are put back by hand.
class OriginAdjust : public CaliPage
{
protected:
    void SetUp() override
    {
        CaliPage::SetUp();
        Cali_Origin_Adjust_Control::PendingRevision_Test_Set(0);
        // Ready is the starting point, so a refused move in a test comes from what that test
        // changed.
        m_machine.status(EFallowmere::Ready);
    }
    void TearDown() override
    {
        // Left on, this static switch would make workers fail to start in whichever test runs
        // next.
        Cali_Origin_Adjust_Control::WorkerStartFails_Test_Set(false);
        Cali_Origin_Adjust_Control::PendingRevision_Test_Set(0);
        CaliPage::TearDown();
    }
    // An edit emptied and left (typing nothing leaves the text as it was).
    static void EmptyAndLeave(DuiLib::CEditUI* edit)
    {
        // Setting the text does not move the focus, so the kill-focus notification is sent by
        // hand. DuiLib delivers it before SendNotify returns, which lets callers read the buttons
        // straight away.
        edit->SetText(L"");
        edit->GetManager()->SendNotify(edit, DUI_MSGTYPE_KILLFOCUS);
    }
    Cali_Origin_Adjust_Control* Open()
    {
        auto* page = OriginPage_Make(m_window.pmp());
        m_window.add(page);
        m_window.show();
        return page;
    }
    // The buttons' enabled states: Right2Left, Left2Right, Apply.
    static std::vector<bool> Enabled(const Cali_Origin_Adjust_Control* page)
    {
        return {page->right2LeftButton()->IsEnabled(), page->left2RightButton()->IsEnabled(), page->applyButton()->IsEnabled()};
    }
    UiTestKit::HostWindow m_window{1200, 700};
};
} // namespace

TEST_F(OriginAdjust, NewPageStartsDisabledAndTheDistanceEnablesTheMoveButtons)
{
    // 37 stands for a revision left by an earlier page: Apply must start disabled even then, just
    // as with 0.
    for (const int32_t left : {0, 37})
    {
        SCOPED_TRACE(left);
        Cali_Origin_Adjust_Control::PendingRevision_Test_Set(left);
        // Each round has its own window, so the second page is built anew after its revision is
        // set and inherits no button state.
        UiTestKit::HostWindow window(1200, 700);
        auto* page = OriginPage_Make(window.pmp());
        window.add(page);
        window.show();
        EXPECT_EQ(Enabled(page), (std::vector<bool>{false, false, false}));
        EXPECT_TRUE(page->distanceEdit()->GetText().IsEmpty());
        EXPECT_EQ(page->distanceLabel()->GetText().str(), CC_LocalString().StringConnect({12, 485}) + L"(pulse)");
        // A typed distance switches both move buttons on, an empty one off; Apply is left alone.
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->distanceEdit(), L"120"));
        EXPECT_EQ(Enabled(page), (std::vector<bool>{true, true, false}));
        EmptyAndLeave(page->distanceEdit());
        EXPECT_EQ(Enabled(page), (std::vector<bool>{false, false, false}));
        // Apply was off until here, which could not tell "left alone" from "switched off". With it
        // forced on, both a typed and an emptied distance must leave it on.
        page->applyButton()->SetEnabled(true);
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->distanceEdit(), L"5"));
        EXPECT_EQ(Enabled(page), (std::vector<bool>{true, true, true}));
        EmptyAndLeave(page->distanceEdit());
        EXPECT_EQ(Enabled(page), (std::vector<bool>{false, false, true}));
        // Typing alone never counts as a move: a revision of 37 is still 37 after all the edits.
        EXPECT_EQ(Cali_Origin_Adjust_Control::PendingRevision_get(), left);
    }
}

TEST_F(OriginAdjust, PrinterNotReadyShowsTheBoxAndStartsNoWorker)
{
    Cali_Origin_Adjust_Control* page = Open();
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->distanceEdit(), L"200"));
    // The status changes only after the distance has enabled the buttons, so it is the click that
    // meets the refusal.
    m_machine.status(EFallowmere::NoneHeadBoard);
    std::wstring asked;
    // The answer is set up before the click because the box opens while the click is being
    // handled. A window of another type is closed too, but leaves the text empty, so the
    // comparison below fails.
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&asked](UiTestKit::ModalContext& modal) {
        if (auto* box = dynamic_cast<MessageBoxUI*>(modal.window()))
            asked = box->Param_Get().title + L"|" + box->Param_Get().text;
        modal.close(IDOK);
    });
    // The count is static and not reset by the fixture, so only its change across the click means
    // anything.
    const int workers = Cali_Origin_Adjust_Control::WorkersStarted_Test();
    ASSERT_TRUE(UiTestKit::click(page->left2RightButton()));
    EXPECT_EQ(asked, L"Tips|" + CC_LocalString().StringConnect({491, 363, 424}));
    EXPECT_EQ(Cali_Origin_Adjust_Control::WorkersStarted_Test(), workers);
    // The refusal leaves the move buttons on, so the user can try again without retyping the
    // distance.
    EXPECT_EQ(Enabled(page), (std::vector<bool>{true, true, false}));
}

// _wtoi gives INT_MIN for "-2147483648" and for anything below it: a count whose magnitude has no
// 32-bit value is refused before any worker runs. Text that is no number is a move of 0 pulses.
TEST_F(OriginAdjust, DistancesWithoutA32BitMagnitudeAreRefused)
{
    Cali_Origin_Adjust_Control* page = Open();
    for (const wchar_t* typed : {L"-2147483648", L"-99999999999"})
    {
        SCOPED_TRACE(testing::PrintToString(std::wstring(typed)));
        ASSERT_TRUE(UiTestKit::typeAndLeave(page->distanceEdit(), typed));
        const int workers = Cali_Origin_Adjust_Control::WorkersStarted_Test();
        settingstest::CErrorLogMark log;
        ASSERT_TRUE(UiTestKit::click(page->right2LeftButton()));
        EXPECT_TRUE(log.Has("failure")) << log.Text();
        EXPECT_EQ(Cali_Origin_Adjust_Control::WorkersStarted_Test(), workers);
        EXPECT_EQ(Enabled(page), (std::vector<bool>{true, true, false}));
    }
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->distanceEdit(), L"abc"));
    const int workers = Cali_Origin_Adjust_Control::WorkersStarted_Test();
    // The handler is called directly for its return value: true here, where a worker starts, and
    // false when the start fails. "abc" converts to 0, which has a valid magnitude, so it passes
    // the check that stopped the two values above.
    EXPECT_TRUE(page->m_button_MoveLeft2Right_clicked());
    EXPECT_EQ(Cali_Origin_Adjust_Control::WorkersStarted_Test(), workers + 1);
    EXPECT_EQ(Cali_Origin_Adjust_Control::PendingRevision_get(), 0);
}

TEST_F(OriginAdjust, AWorkerThatCannotStartMovesNothingAndFreesTheButton)
{
    Cali_Origin_Adjust_Control* page = Open();
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->distanceEdit(), L"300"));
    Cali_Origin_Adjust_Control::WorkerStartFails_Test_Set(true);
    const int workers = Cali_Origin_Adjust_Control::WorkersStarted_Test();
    settingstest::CErrorLogMark log;
    EXPECT_FALSE(page->m_button_MoveLeft2Right_clicked());
    EXPECT_TRUE(log.Has("failure")) << log.Text();
    // Only workers that really started are counted, so a failed start leaves the number unchanged.
    EXPECT_EQ(Cali_Origin_Adjust_Control::WorkersStarted_Test(), workers);
    EXPECT_EQ(Enabled(page), (std::vector<bool>{true, true, false}));
}

TEST_F(OriginAdjust, MainPageItem15ShowsThePage)
{
    const UiTestKit::WordsShown words;
    auto* main = new Calibration_Control(m_window.pmp());
    ASSERT_TRUE(main->Initialize());
    m_window.add(main);
    m_window.show();
    UiTestKit::pump();
    ASSERT_TRUE(main->Select_Item(Calibration_Control::Item_Origin_Adjust));
    UiTestKit::pump();
    EXPECT_EQ(main->currentItem(), Calibration_Control::Item_Origin_Adjust);
    // Exactly one child is required before it is fetched by index. The cast below then gives null
    // for any other kind of page, and the test stops before using it.
    ASSERT_EQ(main->contentArea()->GetCount(), 1);
    auto* page = dynamic_cast<Cali_Origin_Adjust_Control*>(main->contentArea()->GetItemAt(0));
    ASSERT_NE(page, nullptr);
    // The inset of 8 and the grid as first child are what OriginPage_Make sets up by hand; if the
    // main page builds item 15 differently, that helper has to follow.
    EXPECT_EQ(page->GetInset().left, 8);
    EXPECT_EQ(page->GetItemAt(0), page->mainGrid());
    // Registered: the edit's rule runs.
    ASSERT_TRUE(UiTestKit::typeAndLeave(page->distanceEdit(), L"10"));
    EXPECT_TRUE(page->left2RightButton()->IsEnabled());
    UiTestKit::expectGeometryValid(main);
    UiTestKit::shot(m_window.hwnd(), "Calibration_Control", "item15");
}

TEST_F(OriginAdjust, TreeAndShot)
{
    EXPECT_UI_TREE_GOLDEN("Cali_Origin_Adjust_Control", [](DuiLib::CPaintManagerUI& pm) { return OriginPage_Make(&pm); });
    // Created after the tree comparison, so it affects only the page opened for the shot, and
    // named so that it lives until the test ends.
    const UiTestKit::WordsShown words;
    Cali_Origin_Adjust_Control* page = Open();
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(page);
    const RECT edit = page->distanceEdit()->GetPos();
    const RECT buttons = page->buttonGrid()->GetPos();
    // The edit may touch the button row, since equal edges pass. The buttons need a real gap: a
    // RECT's right edge is exclusive, so equal values would mean they touch, and the strict
    // comparison rejects that.
    EXPECT_LE(edit.bottom, buttons.top);
    EXPECT_LT(page->right2LeftButton()->GetPos().right, page->left2RightButton()->GetPos().left);
    EXPECT_LT(page->left2RightButton()->GetPos().right, page->applyButton()->GetPos().left);
    UiTestKit::shot(m_window.hwnd(), "Cali_Origin_Adjust_Control", "new");
}
