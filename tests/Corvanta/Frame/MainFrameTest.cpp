// The main window's frame on settings machines: a skin without root, message 51 at start by link, the
// three exit questions, the language-count box, and the window's tree, geometry and shots.
#include <gtest/gtest.h>

#include "BottomStatus_Control.h"
#include "CM_Helper.h"
#include "CC_LocalString.h"
#include "EFallowmere.h"
#include "FrameFixture.h"
#include "GridLayoutUI.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_NoneImportProperty.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "MainWnd_CaptionBar.h"
#include "MessageBoxUI.h"
#include "Mirrowen.h"
#include "MirrowenTestSupport.h"
#include "Osmiral.h"
#include "PrintJobHistory_Control.h"
#include "PrintJobHistory_Wnd.h"
#include "PrintQueueManager_Base.h"
#include "UiShot.h"
#include "UiTree.h"

namespace corvantatest
{
namespace
{
// Opens the main window on named machine profiles and checks what it shows, posts and asks from
// start to exit. A box is answered by a callback that a test registers with expectModal before the
// action that raises it. The texts are mostly compared as string ids, which the fixture switches
// on for the whole process and switches off again at the end. Where the window closes by itself
// instead of through Frame_Close, the test waits until it is gone and then clears m_open.
class MainFrameTest_NoRoot : public MainFrameWnd
{
public:
    // This override is the one difference from MainFrameWnd, so whatever the window lacks
    // afterwards comes from the skin that gives no root.
    DuiLib::CDuiString GetSkinFile() override { return L"xml/NoSuchWindow.xml"; }
};

// Answers the exit question: records its text, clicks the button.
UiTestKit::ModalAnswer mainFrameTest_answer(std::wstring& text, bool ok)
{
    // The string is held by reference and must outlive the box; the callers keep it in the test's
    // own scope.
    return [&text, ok](UiTestKit::ModalContext& modal) {
        auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
        // ASSERT_NE leaves this callback only, not the test. The text then stays empty, and the
        // caller's check of it fails as well.
        ASSERT_NE(box, nullptr);
        // Read before the click, because the click ends the box.
        text = box->Param_Get().text;
        EXPECT_EQ(box->Param_Get().title, L"Tips");
        // The button is found by the label the box itself carries, so this answer works with
        // string ids and with real words alike.
        EXPECT_TRUE(modal.clickButton(ok ? box->Param_Get().okText : box->Param_Get().cancelText));
    };
}

class MainFrame : public FrameTest
{
protected:
    void SetUp() override { CSerialize_LocalString::IdText_Set(true); }
    void TearDown() override
    {
        // Several tests leave the machine at Printing or Clean, and the status decides what an
        // exit asks. It goes back to Ready before the base teardown runs.
        m_machine->status(EFallowmere::Ready);
        FrameTest::TearDown();
        CSerialize_LocalString::IdText_Set(false);
        // The forced size is static like the id mode and would reach the next test, so both are
        // reset here, after the base teardown is through with the window.
        CSerialize_LocalString::ListSize_Set(-1);
    }
};
} // namespace

TEST_F(MainFrame, ASkinWithoutRootLeavesTheWindowEmptyWithoutBusCallback)
{
    // Frame_Open takes the window over; the test keeps the pointer just to look at it and does not
    // delete it.
    auto* frame = new MainFrameTest_NoRoot();
    ASSERT_NE(Frame_Open("usb3-default", frame), nullptr);
    EXPECT_EQ(frame->GetPaintManager().GetRoot(), nullptr);
    // With the bus callback left out, no bus message reaches a window whose grid and status bar
    // are null. A normal start does register it, as the next test checks.
    EXPECT_FALSE(frame->BusCallback_Registered());
    EXPECT_EQ(frame->RootGrid_Get(), nullptr);
    EXPECT_EQ(frame->BottomStatus_Get(), nullptr);
}

TEST_F(MainFrame, MessageFiftyOneOnceAtStartOnAUsbMachineNoneOnThePacketLink)
{
    const struct
    {
        const char* profile;
        size_t posted;
    } cases[] = {{"packet-link", 0}, {"usb3-default", 1}, {"usb3-double-fibre", 1}};
    for (const auto& c : cases)
    {
        // Made before the window opens, so that a message posted during the start is counted, and
        // made anew for each profile, so that each count begins at zero.
        UiTestKit::BusRecorder bus;
        ASSERT_NE(Frame_Open(c.profile), nullptr);
        UiTestKit::pump();
        EXPECT_EQ(bus.count(EBrannochId::UsbDevice_Arrival), c.posted) << c.profile;
        EXPECT_TRUE(m_frame->BusCallback_Registered());
        Frame_Close();
    }
}

// Each status gets two rounds on one window: Cancel, which must leave it open, then OK, which must
// close it. With Clean, for example, both rounds must read "S52 S60 ?".
TEST_F(MainFrame, TheExitQuestionByStatusCancelKeepsTheWindowOkCloses)
{
    const struct
    {
        EFallowmere status;
        const wchar_t* question;
    } cases[] = {
        {EFallowmere::Printing, L"S52 S339 ?"},
        {EFallowmere::Clean, L"S52 S60 ?"},
        {EFallowmere::Ready, L"S149 S19 ?"},
    };
    for (const auto& c : cases)
    {
        ASSERT_NE(Frame_Open(), nullptr);
        // Set after the window is open, so the question has to follow the status at the time of
        // closing, not the one at the start.
        m_machine->status(c.status);
        std::wstring asked;
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, mainFrameTest_answer(asked, false));
        m_frame->Close(1);
        UiTestKit::waitUntil([&] { return !asked.empty(); });
        // A filled text proves that the box was seen, not that its click has been worked off. The
        // pump lets a wrongly started close happen before the window is looked for.
        UiTestKit::pump();
        EXPECT_EQ(asked, c.question);
        EXPECT_TRUE(Frame_Exists());
        // Without this the second comparison could pass on the text left by the first round.
        asked.clear();
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, mainFrameTest_answer(asked, true));
        m_frame->Close(1);
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return !Frame_Exists(); }));
        EXPECT_EQ(asked, c.question);
        m_open = false;
    }
}

// The scripted print does not end by itself, so its end after the second close shows that the
// close aborted it.
TEST_F(MainFrame, ClosingWhileAPrintRunsCancelKeepsItOkAbortsItAndStopsTheQueue)
{
    mirrowentest::CScriptedPrint print(mirrowentest::EScriptForm::UntilAborted);
    ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Pattern_CheckNozzle, nullptr));
    ASSERT_NE(Frame_Open(), nullptr);
    m_machine->status(EFallowmere::Printing);
    std::wstring asked;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, mainFrameTest_answer(asked, false));
    m_frame->Close(1);
    UiTestKit::waitUntil([&] { return !asked.empty(); });
    UiTestKit::pump();
    EXPECT_TRUE(Frame_Exists());
    // A wait of zero only asks: false means the print still runs. With the next line it shows that
    // Cancel neither ended the print nor marked it for abort.
    EXPECT_FALSE(Mirrowen::Print_WaitExit(0));
    EXPECT_FALSE(Mirrowen::Print_IsAbort_Get());

    asked.clear();
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, mainFrameTest_answer(asked, true));
    m_frame->Close(1);
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return !Frame_Exists(); }));
    m_open = false;
    EXPECT_EQ(asked, L"S52 S339 ?");
    // Cancelling all jobs aborted the print, which had ended before the window went; the queue is
    // stopped for good (an earlier close in this process may have stopped it already).
    EXPECT_TRUE(Mirrowen::Print_WaitExit(0));
    EXPECT_TRUE(Osmiral::PrintQueueManager_get().complete_flag_get());
}

TEST_F(MainFrame, AConfirmedCloseWhileAPrintRunsAsksNothingAbortsItAndStopsTheQueue)
{
    // The program's answer to SIGTERM and SIGINT: no question (an unexpected box fails the test).
    mirrowentest::CScriptedPrint print(mirrowentest::EScriptForm::UntilAborted);
    ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Pattern_CheckNozzle, nullptr));
    ASSERT_NE(Frame_Open(), nullptr);
    m_machine->status(EFallowmere::Printing);
    // Shows that the print is alive before the close; otherwise the same call returning true at
    // the end would prove nothing.
    EXPECT_FALSE(Mirrowen::Print_WaitExit(0));
    m_frame->Close_Confirmed();
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return !Frame_Exists(); }));
    m_open = false;
    EXPECT_TRUE(Mirrowen::Print_WaitExit(0));
    EXPECT_TRUE(Osmiral::PrintQueueManager_get().complete_flag_get());
}

TEST_F(MainFrame, ATableOf510Or512EntriesShowsTheLanguageBoxOnce511None)
{
    // The matching size comes last, after two starts that showed the box, so a box carried over
    // from them would be noticed.
    for (const int size : {510, 512, 511})
    {
        // The size has to be in place before the window opens, because the check belongs to the
        // start.
        CSerialize_LocalString::ListSize_Set(size);
        // The list of seen boxes keeps growing over the passes, so each pass compares against its
        // own starting count.
        const size_t before = UiTestKit::modalsSeen().size();
        if (size != 511)
        {
            UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [](UiTestKit::ModalContext& modal) {
                auto* box = dynamic_cast<MessageBoxUI*>(modal.window());
                ASSERT_NE(box, nullptr);
                // Plain words in two languages although the id mode is on: this box does not take
                // its texts from the string table whose size it reports.
                EXPECT_EQ(box->Param_Get().title, L"Tips(提示)");
                EXPECT_EQ(box->Param_Get().text, L"Language count mismatch!\n语言资源数量不匹配！");
                EXPECT_EQ(box->CancelButton_Get(), nullptr);
                EXPECT_TRUE(modal.clickButton(L"OK(确定)"));
            });
        }
        ASSERT_NE(Frame_Open(), nullptr);
        UiTestKit::advance(100);
        EXPECT_EQ(UiTestKit::modalsSeen().size() - before, size == 511 ? 0u : 1u) << size;
        Frame_Close();
    }
}

TEST_F(MainFrame, TreesGeometryAndShotsOfBothLinks)
{
    for (const char* profile : {"usb3-default", "packet-link"})
    {
        {
            // Real words are wanted for the picture only. The block ends this object before the
            // tree is compared below.
            const UiTestKit::WordsShown words;
            ASSERT_NE(Frame_Open(profile), nullptr);
            Frame_MachineSize();
            // The time runs after the resize, so that geometry and picture are taken from the
            // settled layout.
            UiTestKit::advance(1000);
            DuiLib::CControlUI* root = m_frame->GetPaintManager().GetRoot();
            ASSERT_NE(root, nullptr);
            UiTestKit::expectGeometryValid(root);
            // The centre takes the height the other rows leave.
            GridCell cell;
            ASSERT_TRUE(m_frame->RootGrid_Get()->Cell_get(m_frame->BottomStatus_Get(), cell));
            EXPECT_EQ(cell.row, 4);
            UiTestKit::shot(m_frame->GetHWND(), "MainFrameWnd", profile);
            Frame_Close();
        }
        EXPECT_UI_WINDOW_TREE_GOLDEN(std::string("MainFrameWnd_") + profile, [&](const auto& dump) {
            ASSERT_NE(Frame_Open(profile), nullptr);
            // The generated title holds the test's own start folder: the golden takes a custom one.
            STitleInfo fixed{.m_autoGenerate = false};
            // The custom title is stored per language, so it is set for the one in use; under
            // another the window would not show it.
            fixed.m_customInfo.String_Set(Kelmarsh::NoneImportProperty().LanguageType_Get(), L"Line 7");
            ASSERT_TRUE(GC_Helper::DPConfig().titleInfo_Set(fixed, false));
            // The caption bar was built when the window opened, before the title was changed, so
            // it has to be told to read it again.
            ASSERT_TRUE(m_frame->CaptionBar_Get()->UpdateTitle());
            Frame_MachineSize();
            UiTestKit::advance(1000);
            dump(m_frame->GetPaintManager().GetRoot());
            Frame_Close();
        });
    }
}
} // namespace corvantatest

namespace corvantatest
{
TEST_F(MainFrame, TheStatusBarsHistoryButtonOpensTheHistoryOverTheMainWindow)
{
    ASSERT_NE(Frame_Open(), nullptr);
    BottomStatus_Control* bar = m_frame->BottomStatus_Get();
    ASSERT_NE(bar, nullptr);
    const HWND main = m_frame->GetHWND();
    bool seen = false;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
        auto* history = dynamic_cast<PrintJobHistory_Wnd*>(modal.window());
        ASSERT_NE(history, nullptr);
        EXPECT_EQ(history->GetOwnerHWND(), main);
        EXPECT_EQ(history->GetWindowText().str(), L"PrintJobHistory_Control");
        ASSERT_NE(history->Page_Get(), nullptr);
        // Set after the assertions, so it stays false if the box was of another type or had no
        // page.
        seen = true;
        EXPECT_TRUE(UiTestKit::click(history->Page_Get()->CloseButton_Get()));
    });
    ASSERT_TRUE(UiTestKit::click(bar->HistoryButton_Get()));
    // Checked without a wait: the history runs inside the click, which returns once the callback
    // has closed it.
    EXPECT_TRUE(seen);
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
}

TEST_F(MainFrame, StatusMessagesRefreshTheBarSixtyFiveSetsTheUsbGenerationFortyFiveAsksToClose)
{
    CSerialize_LocalString::IdText_Set(false);
    ASSERT_NE(Frame_Open(), nullptr);
    BottomStatus_Control* bar = m_frame->BottomStatus_Get();
    ASSERT_NE(bar, nullptr);
    const int32_t ready = static_cast<int32_t>(EFallowmere::Ready);
    // A status of the wrong length refreshes nothing.
    bar->StatusText_Get()->SetText(L"untouched");
    // Two bytes where a status takes four. The marker text set above must survive this message.
    const unsigned char two[2] = {4, 0};
    CM_Helper::post_message(EBrannochId::Fallowmere_Changed, two, 2);
    UiTestKit::pump();
    EXPECT_EQ(bar->StatusText_Get()->GetText().str(), L"untouched");
    CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &ready, 4);
    UiTestKit::pump();
    // rfind from position 0 can match at index 0 only, so a result of 0 means the text begins with
    // the prefix; anything else gives npos.
    EXPECT_EQ(bar->StatusText_Get()->GetText().str().rfind(L"(USB):", 0), 0u);
    const unsigned char usb3 = 3;
    // The kind goes out ahead of the status, so the text written for that status already carries
    // the new prefix.
    CM_Helper::post_message(EBrannochId::Usb_Interface_Kind, &usb3, 1);
    CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &ready, 4);
    UiTestKit::pump();
    EXPECT_EQ(bar->StatusText_Get()->GetText().str().rfind(L"(USB3.0):", 0), 0u);

    // 45: the window asks as an operator's close would; OK closes it.
    std::wstring asked;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, mainFrameTest_answer(asked, true));
    CM_Helper::post_message(EBrannochId::MainWindow_Close, nullptr, 0);
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return !Frame_Exists(); }));
    // Real words are on in this test, so it checks that a question came, not which one.
    EXPECT_FALSE(asked.empty());
    m_open = false;
}
} // namespace corvantatest
