// The print history window over a history the tests store (texts in the id-text mode): rows newest
// first with their texts, activation handing the row's own file to the task list or telling the
// operator it is gone, the window's size and maximised state remembered through a fresh store, and
// the close button ending the modal loop.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CSerialize_GeneralConfig.h"
#include "CSerialize_PrintHistory.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "PrintJobHistory_Control.h"
#include "PrintJobHistory_Wnd.h"
#include "SPrintHistoryRecord.h"
#include "SettingsTestSupport.h"
#include "StringUtils.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;

namespace
{
namespace fs = std::filesystem;

// A history window that counts its deletions.
int g_historyWindowsDeleted = 0;
// The counter lives outside the object because it is read after the window is gone; SetUp puts it
// back to zero for the next test.
class CountedHistoryWnd : public PrintJobHistory_Wnd
{
public:
    ~CountedHistoryWnd() override { ++g_historyWindowsDeleted; }
};

// A test stores a history, opens the window through run() and does its checks in the callback,
// because Run_Modal returns only after the loop has ended. What the window saved is then read back
// with stored().
class PrintJobHistory : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // With ids in place of words, the expected texts are strings such as S444 and do not
        // depend on a language.
        CSerialize_LocalString::IdText_Set(true);
        g_historyWindowsDeleted = 0;
        fs::create_directories(m_folder);
    }
    void TearDown() override
    {
        // These switches outlive the fixture object. A failed ASSERT leaves a test's callback
        // before its own reset, so they are put back here as well, or the next test would start
        // with posts or saves refused.
        CM_Helper::PostRefused_Set(false);
        wendlecot_test::Serialize_Refuse(L"");
        CSerialize_LocalString::IdText_Set(false);
    }

    // A record of a job file in the test's folder (the file made when it should exist).
    SPrintHistoryRecord record(const std::string& name, bool fileExists = true) const
    {
        const fs::path path = m_folder / (name + ".prt");
        // The temporary stream closes at the end of the statement, so the file is complete before
        // anything looks for it.
        if (fileExists)
            std::ofstream(path) << "job";
        SPrintHistoryRecord r;
        // The name ends the time text: "A" gives "2026-12-01 10:00:0A". It is no real time, but it
        // tells in the first column which record a row shows. The characters are widened one by
        // one, which suits ASCII names only.
        r.printTime(L"2026-12-01 10:00:0" + std::wstring(name.begin(), name.end()));
        r.jobFullPath(path.wstring());
        r.passNum(4);
        r.printedArea_m2(2.5f);
        r.printedLength_m(12.0f);
        r.copyCount_all(1);
        r.copyCount_complete(1);
        return r;
    }
    static void store(const std::vector<SPrintHistoryRecord>& records)
    {
        // A failed ASSERT leaves this helper, not the test that called it, so the test still runs
        // on after the failure is recorded.
        ASSERT_TRUE(GC_Helper::PrintHistory().printHistory_list_Set(records, true));
    }

    // The window as the main window opens it, over the host; `answer` runs while it is open, with the
    // window and its page. The modal loop's result.
    UINT run(const std::function<void(PrintJobHistory_Wnd&, PrintJobHistory_Control&, UiTestKit::ModalContext&)>& answer)
    {
        // There is no delete here: the window is freed as a result of its closing, and the close
        // button's test checks that this happens exactly once. The pointer must not be used after
        // run() returns.
        auto* window = new CountedHistoryWnd();
        // The answer is registered before the window opens, because Run_Modal blocks until
        // something inside its loop closes the window. A callback given to run() therefore has to
        // close it, by modal.close or through the window's own controls.
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [window, answer](UiTestKit::ModalContext& modal) {
            ASSERT_EQ(modal.window(), window);
            ASSERT_NE(window->Page_Get(), nullptr);
            answer(*window, *window->Page_Get(), modal);
        });
        return PrintJobHistory_Wnd::Run_Modal(window, m_host.hwnd());
    }
    static std::vector<std::wstring> row(DuiLib::CListUI* list, int index)
    {
        // If the item is missing or is not a text row, the cast gives null, the loop below does
        // not run and the result is empty. A comparison with seven expected texts then fails
        // instead of crashing.
        auto* r = dynamic_cast<DuiLib::CListTextElementUI*>(list->GetItemAt(index));
        std::vector<std::wstring> texts;
        // Seven columns, as many as the headers the first test expects.
        for (int c = 0; r && c < 7; ++c)
            texts.emplace_back(r->GetText(c));
        return texts;
    }
    static std::wstring path_of(const SPrintHistoryRecord& r) { return r.jobFullPath(); }
    // The paths of the 42 messages posted, decoded from their UTF-16 payloads.
    static std::vector<std::wstring> added(const UiTestKit::BusRecorder& bus)
    {
        std::vector<std::wstring> paths;
        for (const SBrannochMessage& m : bus.messages())
        {
            if (m.id != EBrannochId::RipFile_Add_2_TaskList)
                continue;
            std::wstring path;
            // The low byte comes first: the bytes 5C 4F give 0x4F5C, the character 作. The bound i
            // + 1 keeps the second read inside the payload if its length is odd.
            for (size_t i = 0; i + 1 < m.payload.size(); i += 2)
                path.push_back(static_cast<wchar_t>(m.payload[i] | (m.payload[i + 1] << 8)));
            paths.push_back(path);
        }
        return paths;
    }
    SUIPrintJobHistory stored() const
    {
        // Reloading first makes the result the saved value; without it, a size that was changed in
        // memory but never written would pass as stored.
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::GeneralConfig().UIRestoreData().uiPrintJobHistory();
    }
    // The settings file as it is now; empty when there is none.
    static std::string settingsFile()
    {
        // Read as binary, so two calls can be compared byte for byte to tell whether anything
        // rewrote the file.
        std::ifstream in(fs::path(UiTestKit::UiMachine::settingsFolder()) / "GeneralConfig.xml", std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static POINT centre(const RECT& r) { return POINT{(r.left + r.right) / 2, (r.top + r.bottom) / 2}; }

    // Members are built in this order and destroyed in reverse, so the machine exists before the
    // host window and outlives it. Keep it first.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    UiTestKit::HostWindow m_host{1600, 1000};
    fs::path m_folder = fs::current_path() / "history jobs";
};
} // namespace

TEST_F(PrintJobHistory, RowsNewestFirstWithTheNewestSelectedAndVisible)
{
    m_host.show();
    const struct
    {
        const char* what;
        std::vector<std::string> names;
        std::vector<std::wstring> firstColumn;
    } cases[] = {
        {"empty", {}, {}},
        {"A, B, C stored in that order", {"A", "B", "C"}, {L"2026-12-01 10:00:0C", L"2026-12-01 10:00:0B", L"2026-12-01 10:00:0A"}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<SPrintHistoryRecord> records;
        for (const std::string& name : c.names)
            records.push_back(record(name));
        store(records);
        // run() gives back the value the loop was closed with, here the 1 passed to modal.close.
        EXPECT_EQ(run([&](PrintJobHistory_Wnd&, PrintJobHistory_Control& page, UiTestKit::ModalContext& modal) {
                      DuiLib::CListUI* list = page.List_Get();
                      ASSERT_NE(list->GetHeader(), nullptr);
                      std::vector<std::wstring> headers;
                      for (int i = 0; i < list->GetHeader()->GetCount(); ++i)
                          headers.emplace_back(list->GetHeader()->GetItemAt(i)->GetText().str());
                      EXPECT_EQ(headers, (std::vector<std::wstring>{L"S444", L"S229", L"Pass", L"S52", L"S72 S22(S419)",
                                                                    L"S339 S237(S265)", L"S343"}));
                      std::vector<std::wstring> first;
                      for (int i = 0; i < list->GetCount(); ++i)
                          first.push_back(row(list, i)[0]);
                      EXPECT_EQ(first, c.firstColumn);
                      if (c.names.empty())
                      {
                          // With no rows there is nothing to select, which the list reports as -1
                          // and not as row 0.
                          EXPECT_EQ(list->GetCurSel(), -1);
                      }
                      else
                      {
                          EXPECT_EQ(list->GetCurSel(), 0);
                          const RECT r = list->GetItemAt(0)->GetPos();
                          const RECT l = list->GetPos();
                          // The row must lie wholly inside the list vertically. The last condition
                          // rules out a row of no height, which would meet the first two without
                          // being seen.
                          EXPECT_TRUE(r.top >= l.top && r.bottom <= l.bottom && r.bottom > r.top);
                      }
                      modal.close(1);
                  }),
                  1u);
    }
}

TEST_F(PrintJobHistory, RowTextsGiveCancelledCopiesAndAreaAndLengthWithTwoDecimals)
{
    m_host.show();
    // Starts from record()'s values (4 passes, one copy of one) and overrides them, so the two
    // rows differ in each column. Stored first, this record is the older one and shows at index 1.
    SPrintHistoryRecord cancelled = record("A");
    cancelled.jobCancel(true);
    cancelled.passNum(6);
    cancelled.copyCount_all(5);
    cancelled.copyCount_complete(3);
    cancelled.printedArea_m2(0.8f);
    cancelled.printedLength_m(1.2f);
    const SPrintHistoryRecord done = record("B");
    store({cancelled, done});
    run([&](PrintJobHistory_Wnd&, PrintJobHistory_Control& page, UiTestKit::ModalContext& modal) {
        EXPECT_EQ(row(page.List_Get(), 0),
                  (std::vector<std::wstring>{L"2026-12-01 10:00:0B", path_of(done), L"4", L"N", L"2.50", L"12.00", L"1/1"}));
        // Floats that have no exact double (0.8 widens to 0.800000011920929) still read as stored.
        EXPECT_EQ(row(page.List_Get(), 1), (std::vector<std::wstring>{L"2026-12-01 10:00:0A", path_of(cancelled), L"6", L"Y",
                                                                      L"0.80", L"1.20", L"3/5"}));
        modal.close(1);
    });
}

TEST_F(PrintJobHistory, ActivatingARowHandsItsFileToTheTaskListOrSaysItIsGone)
{
    m_host.show();
    const SPrintHistoryRecord a = record("A");
    // The record names a file that is never made, which is how a job deleted after printing looks
    // to the window.
    const SPrintHistoryRecord gone = record("B", false);
    // A name outside ASCII: two bytes a character, no terminator.
    SPrintHistoryRecord c = record("C");
    // Characters above 0xFF need both bytes of a unit, so a path cut down to one byte a character
    // would not match.
    const std::wstring wide = FileHelper::wide_path_get(m_folder) + L"/作业 Ä.prt";
    std::ofstream(FileHelper::fs_path(wide)) << "job";
    c.jobFullPath(wide);
    // Newest first, the rows are c at 0, the missing file at 1 and a at 2; the row indexes in the
    // table below rely on this.
    store({a, gone, c});
    const struct
    {
        const char* what;
        int rowIndex;
        bool enter;
        std::vector<std::wstring> paths;
        size_t texts;
    } cases[] = {
        {"double click on the newest", 0, false, {c.jobFullPath()}, 0},
        {"Enter on the newest", 0, true, {c.jobFullPath()}, 0},
        {"double click on the oldest", 2, false, {a.jobFullPath()}, 0},
        {"a deleted file", 1, false, {}, 1},
    };
    for (const auto& k : cases)
    {
        SCOPED_TRACE(k.what);
        run([&](PrintJobHistory_Wnd& window, PrintJobHistory_Control& page, UiTestKit::ModalContext& modal) {
            // A recorder for each case, so the messages of the case before are not counted again.
            UiTestKit::BusRecorder bus;
            DuiLib::CListUI* list = page.List_Get();
            if (k.enter)
            {
                // Enter acts on the selected row, so the row is picked first; a double click names
                // its row by where it lands.
                ASSERT_TRUE(UiTestKit::pickRow(list, k.rowIndex));
                UiTestKit::key(window.GetHWND(), VK_RETURN);
            }
            else
                UiTestKit::doubleClick(list->GetItemAt(k.rowIndex));
            EXPECT_EQ(added(bus), k.paths);
            for (const SBrannochMessage& m : bus.messages())
            {
                if (m.id == EBrannochId::RipFile_Add_2_TaskList)
                {
                    // Two bytes for each UTF-16 unit and nothing more: a path of 10 units must
                    // give 20 bytes, and a terminator would make it 22.
                    EXPECT_EQ(m.payload.size(), 2 * StringUtils::wstring_2_u16string(k.paths[0]).size());
                }
            }
            // The missing file gives one message to the operator and no path; a file that exists
            // gives the path and no message.
            EXPECT_EQ(bus.count(EBrannochId::Text_Message), k.texts);
            if (k.texts != 0)
            {
                for (const SBrannochMessage& m : bus.messages())
                {
                    if (m.id == EBrannochId::Text_Message)
                    {
                        EXPECT_EQ(m.Text_Get(), u"S289 S160");
                    }
                }
            }
            modal.close(1);
        });
    }
}

TEST_F(PrintJobHistory, APostRefusedIsAFailure)
{
    m_host.show();
    // The two rows cover both kinds of post: row 0 is B, whose missing file leads to the
    // operator's message, and row 1 is A, whose path goes to the task list.
    store({record("A"), record("B", false)});
    run([&](PrintJobHistory_Wnd&, PrintJobHistory_Control& page, UiTestKit::ModalContext& modal) {
        DuiLib::CListUI* list = page.List_Get();
        CM_Helper::PostRefused_Set(true);
        for (const int index : {0, 1})
        {
            SCOPED_TRACE(index);
            ASSERT_TRUE(list->SelectItem(index, false, false));
            // Taken anew for each row, so the failure logged for the first cannot satisfy the
            // check for the second.
            const CErrorLogMark mark;
            EXPECT_FALSE(page.Notify_ItemActivate(list->GetItemAt(index)));
            EXPECT_TRUE(mark.Has("failure")) << mark.Text();
        }
        // Posts must work again before the next checks; with them still refused, an empty recorder
        // would not show that nothing was activated.
        CM_Helper::PostRefused_Set(false);
        // What is no row of the list activates nothing.
        UiTestKit::BusRecorder bus;
        // Having nothing to activate counts as handled, not as a failure, hence true.
        EXPECT_TRUE(page.Notify_ItemActivate(nullptr));
        EXPECT_TRUE(page.Notify_ItemActivate(page.CloseButton_Get()));
        EXPECT_TRUE(bus.messages().empty());
        modal.close(1);
    });
}

TEST_F(PrintJobHistory, ARecordAppendedWhileOpenLeavesEachRowItsOwnRecord)
{
    m_host.show();
    const SPrintHistoryRecord a = record("A");
    const SPrintHistoryRecord b = record("B");
    const SPrintHistoryRecord c = record("C");
    store({a, b, c});
    run([&](PrintJobHistory_Wnd&, PrintJobHistory_Control& page, UiTestKit::ModalContext& modal) {
        // The queue's thread ends a job meanwhile.
        std::thread queue([&] { GC_Helper::PrintHistory().printHistoryRecord_add(record("D"), true); });
        // Joined before the store is read, so the record is in and the two threads never use the
        // history at the same time here.
        queue.join();
        ASSERT_EQ(GC_Helper::PrintHistory().printHistory_list().size(), 4u);
        UiTestKit::BusRecorder bus;
        // The window was filled from three records, so row 1 is B. Looked up by position in the
        // history as it now stands (D, C, B, A newest first), row 1 would be C, and the wrong file
        // would go to the task list.
        UiTestKit::doubleClick(page.List_Get()->GetItemAt(1));
        EXPECT_EQ(added(bus), (std::vector<std::wstring>{b.jobFullPath()}));
        modal.close(1);
    });
}

TEST_F(PrintJobHistory, TheSizeAndTheMaximisedStateComeBackAtTheNextOpening)
{
    m_host.show();
    store({record("A")});
    // No window has been opened yet, so these are the values that apply without a saved size.
    EXPECT_EQ(stored(), (SUIPrintJobHistory{.maximized = false, .width = 660, .height = 560}));
    const POINT owner = centre(m_host.window().GetWindowRect());
    run([&](PrintJobHistory_Wnd& window, PrintJobHistory_Control&, UiTestKit::ModalContext& modal) {
        const RECT client = window.GetClientRect();
        EXPECT_EQ(client.right - client.left, 660);
        EXPECT_EQ(client.bottom - client.top, 560);
        // The stored numbers are those of the client area: the checks before and after compare
        // them with GetClientRect, not with the outer window.
        ASSERT_TRUE(window.ChangeWindowSize(800, 600));
        UiTestKit::pump();
        modal.close(1);
    });
    // stored() reloads the settings, so the next opening takes its size from what was saved.
    EXPECT_EQ(stored(), (SUIPrintJobHistory{.maximized = false, .width = 800, .height = 600}));

    run([&](PrintJobHistory_Wnd& window, PrintJobHistory_Control&, UiTestKit::ModalContext& modal) {
        const RECT client = window.GetClientRect();
        EXPECT_EQ(client.right - client.left, 800);
        EXPECT_EQ(client.bottom - client.top, 600);
        const POINT mine = centre(window.GetWindowRect());
        // centre() drops half pixels for both rectangles, so the two centres may differ by one
        // pixel although the window is centred over its owner.
        EXPECT_NEAR(mine.x, owner.x, 1);
        EXPECT_NEAR(mine.y, owner.y, 1);
        EXPECT_FALSE(window.IsZoomed());
        // The command a title bar sends, so the window takes its usual way to the maximised state.
        // It may get there later, hence the wait.
        window.SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE, 0);
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return window.IsZoomed(); }));
        UiTestKit::pump();
        modal.close(1);
    });
    // Maximised, with the last size before it kept for the restore.
    EXPECT_EQ(stored(), (SUIPrintJobHistory{.maximized = true, .width = 800, .height = 600}));

    // Nothing asks for maximising this time; the state has to come from the settings. The check
    // after closing shows that opening maximised does not replace 800 x 600 with the size of the
    // screen.
    run([&](PrintJobHistory_Wnd& window, PrintJobHistory_Control&, UiTestKit::ModalContext& modal) {
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return window.IsZoomed(); }));
        modal.close(1);
    });
    EXPECT_EQ(stored(), (SUIPrintJobHistory{.maximized = true, .width = 800, .height = 600}));
}

TEST_F(PrintJobHistory, SizesBeforeTheReadyFlagOrWhileMinimisedAreNotStored)
{
    m_host.show();
    SUIRestoreData data = GC_Helper::GeneralConfig().UIRestoreData();
    data.uiPrintJobHistory(SUIPrintJobHistory{.maximized = false, .width = 700, .height = 500});
    // In memory only: a stored size would write the file.
    ASSERT_TRUE(GC_Helper::GeneralConfig().UIRestoreData(data, false));
    // Taken after the change in memory and before the opening, so a difference later can only come
    // from a write made while the window was open.
    const std::string before = settingsFile();
    run([&](PrintJobHistory_Wnd& window, PrintJobHistory_Control&, UiTestKit::ModalContext& modal) {
        // Creation at 100 x 300, the saved size and the centring came before the flag.
        EXPECT_EQ(settingsFile(), before);
        const RECT client = window.GetClientRect();
        EXPECT_EQ(client.right - client.left, 700);
        // A minimised window reports no size.
        window.SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
        EXPECT_EQ(settingsFile(), before);
        modal.close(1);
    });
    // Read from memory and not through stored(): a reload would drop the 700 x 500, which was
    // never written.
    EXPECT_EQ(GC_Helper::GeneralConfig().UIRestoreData().uiPrintJobHistory(), (SUIPrintJobHistory{.maximized = false, .width = 700, .height = 500}));
}

TEST_F(PrintJobHistory, ARefusedSaveOnAResizeIsAFailureAndTheWindowGoesOn)
{
    m_host.show();
    run([&](PrintJobHistory_Wnd& window, PrintJobHistory_Control&, UiTestKit::ModalContext& modal) {
        wendlecot_test::Serialize_Refuse(L"GeneralConfig.xml");
        const CErrorLogMark mark;
        // Called directly, because the return value cannot be seen when the size arrives as a
        // window message. MAKELPARAM puts the width, 720, in the low word and the height, 480, in
        // the high word.
        EXPECT_FALSE(window.Custom_OnSize(SIZE_RESTORED, MAKELPARAM(720, 480)));
        ASSERT_TRUE(window.ChangeWindowSize(730, 490));
        UiTestKit::pump();
        // One failure comes from the direct call and at least one from the real resize; a resize
        // may report its size more than once, so the count has no upper limit.
        EXPECT_GE(mark.Count("failure: the print history window's size was not stored"), 2u) << mark.Text();
        EXPECT_TRUE(window.IsWindowVisible());
        wendlecot_test::Serialize_Refuse(L"");
        modal.close(1);
    });
    // Equal to a default value: neither 720 x 480 nor 730 x 490 reached the file.
    EXPECT_EQ(stored(), SUIPrintJobHistory{});
}

TEST_F(PrintJobHistory, TheCloseButtonEndsTheLoopWithOneAndTheWindowIsFreedOnce)
{
    m_host.show();
    // A weak pointer watches the page without keeping it alive; a shared one would itself prevent
    // the release that is checked at the end.
    std::weak_ptr<const void> page;
    EXPECT_EQ(run([&](PrintJobHistory_Wnd&, PrintJobHistory_Control& shown, UiTestKit::ModalContext&) {
                  page = shown.lifetime_get();
                  // There is no modal.close here: the click alone must end the loop, and the 1
                  // that run() returns comes from the button.
                  EXPECT_TRUE(UiTestKit::click(shown.CloseButton_Get()));
              }),
              1u);
    // The deletion may come after Run_Modal has returned, so it is waited for. The pump after it
    // gives a second deletion the chance to show before the count is compared with 1.
    EXPECT_TRUE(UiTestKit::waitUntil([] { return g_historyWindowsDeleted != 0; }));
    UiTestKit::pump();
    EXPECT_EQ(g_historyWindowsDeleted, 1);
    EXPECT_TRUE(page.expired());
}

TEST_F(PrintJobHistory, TreesGeometryAndShots)
{
    m_host.show();
    const struct
    {
        const char* state;
        std::vector<std::string> names;
    } cases[] = {{"empty", {}}, {"three", {"A", "B", "C"}}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.state);
        // Paths of their own, the same in every run.
        std::vector<SPrintHistoryRecord> records;
        for (const std::string& name : c.names)
        {
            records.push_back(record(name, false));
            // record() builds its path from the current directory, which differs between machines;
            // the row texts are part of the golden tree, so they need a fixed path. No file is
            // required, as no row is activated.
            records.back().jobFullPath(L"/jobs/" + std::wstring(name.begin(), name.end()) + L".prt");
        }
        store(records);
        {
            // The inner block ends this object's life before the tree is dumped below, so it
            // applies to the geometry checks and the shot but not to the golden tree.
            const UiTestKit::WordsShown words;
            run([&](PrintJobHistory_Wnd& window, PrintJobHistory_Control& page, UiTestKit::ModalContext& modal) {
                UiTestKit::expectGeometryValid(modal.root());
                // The title bar's close button: a square of 0.8 times the title's height.
                const int side = static_cast<int>(std::round(0.8 * page.TitleLabel_Get()->GetFixedHeight()));
                EXPECT_EQ(page.CloseButton_Get()->GetFixedWidth(), side);
                EXPECT_EQ(page.CloseButton_Get()->GetFixedHeight(), side);
                // The list fills the window's content area, at the window's size and after a resize.
                const RECT client = window.GetClientRect();
                const RECT pagePos = page.GetPos();
                EXPECT_EQ(pagePos.right - pagePos.left, client.right - client.left);
                EXPECT_EQ(pagePos.bottom - pagePos.top, client.bottom - client.top);
                const RECT list = page.List_Get()->GetPos();
                // The margins left and right of the list must be equal, whatever their width.
                EXPECT_EQ(pagePos.right - list.right, list.left - pagePos.left);
                EXPECT_LE(pagePos.bottom - list.bottom, 16);
                UiTestKit::shot(window.GetHWND(), "PrintJobHistory_Wnd", c.state);
                ASSERT_TRUE(window.ChangeWindowSize(800, 600));
                UiTestKit::pump();
                const RECT wider = page.List_Get()->GetPos();
                // The list must take up the whole change: from a client area of 660 x 560 to 800 x
                // 600 it grows by 140 and 40, with its margins unchanged.
                EXPECT_EQ((wider.right - wider.left) - (list.right - list.left), 800 - (client.right - client.left));
                EXPECT_EQ((wider.bottom - wider.top) - (list.bottom - list.top), 600 - (client.bottom - client.top));
                // Back to the first size, which the window stored, for the next opening.
                ASSERT_TRUE(window.ChangeWindowSize(client.right - client.left, client.bottom - client.top));
                UiTestKit::pump();
                modal.close(1);
            });
        }
        const std::string name = std::string("PrintJobHistory_Wnd_") + c.state;
        // The dump has to run while the window is open, so the window is opened again inside the
        // callback. The state in the name gives the empty and the filled list a golden tree each.
        EXPECT_UI_WINDOW_TREE_GOLDEN(name, [this](const auto& dump) {
            run([dump](PrintJobHistory_Wnd&, PrintJobHistory_Control&, UiTestKit::ModalContext& modal) {
                dump(modal.root());
                modal.close(1);
            });
        });
    }
}
