// The register monitor without a board: one option and one board page per board of the
// register-monitor settings (motion boards, which every machine lists), the first selected at build
// and on "windowinit"; the table's texts and its clamped silent selection; Edit with and without a
// selected row; Test in debug emulation; no boards and an unreadable settings file. The settings keep
// no values: the value columns start at 0 and "failure" until a board is read.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CSerialize_RegisterMonitor.h"
#include "EditUI_Custom.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "OpRegValue_Control.h"
#include "RegisterMonitor_Board_Control.h"
#include "RegisterMonitor_Control.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;

namespace
{
// Motion boards are listed on every machine.
constexpr int32_t RegMonitor_MotionBoard = 4;

// Builds a board in memory with numbered registers. For example, registers = 3 gives R0 at 0x100,
// R1 at 0x101 and R2 at 0x102; 0 gives a board with an empty table.
SRegParam_Board regMonitor_Board(const std::string& name, int registers)
{
    SRegParam_Board board{name, 0, RegMonitor_MotionBoard, 0, {}};
    for (int i = 0; i < registers; ++i)
    {
        // Hides the parameter of the same name inside the loop; the board has already taken its
        // own name above.
        std::string name = "R";
        name += std::to_string(i);
        // The value i and the alternating read flag are deliberately not all 0 and false: a page
        // opened from the saved settings must show 0 and failure even for a register that went in
        // as value 2, read.
        board.regParam_list.push_back({name, static_cast<uint32_t>(0x100 + i), static_cast<uint32_t>(i), i % 2 == 0});
    }
    return board;
}

class RegisterMonitor : public ::testing::Test
{
protected:
    // Texts appear as their ids, such as S155, so the expectations do not depend on the wording of
    // a language.
    void SetUp() override { CSerialize_LocalString::IdText_Set(true); }
    void TearDown() override
    {
        // The window and its page go first, while the switches still stand as the page was built
        // with them. Both switches are static, so without the resets they would carry over into
        // the next test.
        m_host.reset();
        GC_Helper::Is_Emulate_Debug_Set(false);
        CSerialize_LocalString::IdText_Set(false);
    }
    // Saves the boards where the next page opened will read them, so it has to run before open().
    // ASSERT_TRUE needs a function returning void, and a failure here leaves only this function,
    // not the calling test.
    static void Boards_Set(const std::vector<SRegParam_Board>& boards)
    {
        CSerialize_RegisterMonitor file;
        ASSERT_TRUE(file.RegParam_Board_list_Set(boards, true));
    }
    RegisterMonitor_Control* open()
    {
        // Replaces the host of an earlier call, which destroys that window with its page. Pointers
        // to the earlier page, its list or its rows must not be used afterwards.
        m_host = std::make_unique<UiTestKit::HostWindow>();
        auto* page = new RegisterMonitor_Control(m_host->pmp());
        EXPECT_TRUE(page->Initialize());
        m_host->add(page);
        m_host->show();
        return page;
    }
    // The board page of a single-board monitor.
    RegisterMonitor_Board_Control* openBoard(const SRegParam_Board& board)
    {
        Boards_Set({board});
        RegisterMonitor_Control* page = open();
        EXPECT_EQ(page->Items_Get().size(), 1u);
        // Null when the monitor built no board, so callers check the result with ASSERT_NE before
        // using it.
        return page->Items_Get().empty() ? nullptr : page->Items_Get()[0].second;
    }
    static std::vector<std::wstring> Row(DuiLib::CListUI* list, int row)
    {
        std::vector<std::wstring> texts;
        // A missing row or one of another class gives a null element and so an empty result, which
        // fails the comparison in the test instead of crashing it.
        auto* element = dynamic_cast<DuiLib::CListTextElementUI*>(list->GetItemAt(row));
        for (int column = 0; element && column < 5; ++column)
            texts.emplace_back(element->GetText(column));
        return texts;
    }

    // Declared before the host, so it is destroyed after it and the window never outlives the
    // machine it runs on.
    UiTestKit::UiMachine m_machine{"packet-link"};
    std::unique_ptr<UiTestKit::HostWindow> m_host;
};
} // namespace

TEST_F(RegisterMonitor, TwoBoardsGiveTwoOptionsAndPagesTheFirstSelectedAtBuildAndOnWindowInit)
{
    // The second name in GBK: the option shows it converted.
    Boards_Set({regMonitor_Board("Motion", 3), regMonitor_Board("\xB0\xE5", 2)});
    {
        // Lives only in this block, so the shot shows words while the golden tree built after the
        // block shows ids again.
        const UiTestKit::WordsShown words;
        RegisterMonitor_Control* page = open();
        const RegisterMonitor_Control::Items& items = page->Items_Get();
        ASSERT_EQ(items.size(), 2u);
        EXPECT_EQ(items[0].first->GetText().str(), L"Motion");
        EXPECT_EQ(items[1].first->GetText().str(), L"\u677F");
        EXPECT_EQ(std::wstring(items[0].first->GetGroup()), L"TabPage");
        EXPECT_NE(std::wstring(items[0].first->GetSelectedImage()).find(L"Common/Option/bk_selected.png"), std::wstring::npos);
        EXPECT_NE(std::wstring(items[0].first->GetNormalImage()).find(L"Common/Option/bk_normal.png"), std::wstring::npos);
        EXPECT_NE(std::wstring(items[1].first->GetSelectedImage()).find(L"Common/Option/bk_selected_R.png"), std::wstring::npos);
        EXPECT_NE(std::wstring(items[1].first->GetNormalImage()).find(L"Common/Option/bk_normal_R.png"), std::wstring::npos);
        ASSERT_EQ(page->Tab_Get()->GetCount(), 2);
        EXPECT_TRUE(items[0].first->IsSelected());
        EXPECT_EQ(page->Tab_Get()->GetCurSel(), 0);

        // Moves the selection away from the first board, as otherwise the check after "windowinit"
        // would pass even if the notification did nothing.
        EXPECT_TRUE(UiTestKit::click(items[1].first));
        EXPECT_EQ(page->Tab_Get()->GetCurSel(), 1);
        // Two rows, against three for the first board, show that the second option is paired with
        // the page of the second board.
        EXPECT_EQ(items[1].second->List_Get()->GetCount(), 2);
        DuiLib::TNotifyUI init;
        init.sType = DUI_MSGTYPE_WINDOWINIT;
        page->Notify(init);
        EXPECT_TRUE(items[0].first->IsSelected());
        EXPECT_EQ(page->Tab_Get()->GetCurSel(), 0);

        UiTestKit::expectGeometryValid(page);
        UiTestKit::shot(page, "RegisterMonitor_Control");
    }
    // Builds a fresh monitor from the two boards that are still saved in the settings.
    EXPECT_UI_TREE_GOLDEN("RegisterMonitor_Control", [](DuiLib::CPaintManagerUI& pm) {
        auto* built = new RegisterMonitor_Control(&pm);
        built->Initialize();
        return built;
    });
}

TEST_F(RegisterMonitor, NoBoardsLeaveStripAndTabsEmptyAndAnUnreadableFileFailsTheBuild)
{
    // The round without a saved list has to come first, because the second round writes the
    // settings file. An empty list must behave just like none.
    for (const bool file : {false, true})
    {
        if (file)
            Boards_Set({});
        const CErrorLogMark errors;
        RegisterMonitor_Control* page = open();
        EXPECT_TRUE(errors.Has("failure")) << "Select_Item without a board";
        EXPECT_TRUE(page->Items_Get().empty());
        EXPECT_EQ(page->Tab_Get()->GetCount(), 0);
        EXPECT_EQ(page->Strip_Get()->GetCount(), 0);
        UiTestKit::expectGeometryValid(page);
    }
    // "zero" is not a number, which makes the file unreadable as board settings. The unnamed
    // stream closes at the end of the statement, so the text is on disk before the page reads it.
    std::ofstream(settingstest::SettingsFolder() / "RegisterMonitor.xml")
        << settingstest::SettingsXml("<RegisterMonitor><Boards><Board Device=\"zero\" Type=\"4\" Index=\"0\"/>"
                                     "</Boards></RegisterMonitor>");
    UiTestKit::HostWindow host;
    auto* page = new RegisterMonitor_Control(host.pmp());
    const CErrorLogMark errors;
    EXPECT_FALSE(page->Initialize());
    EXPECT_TRUE(errors.Has("failure"));
    // This page was never added to the host, so the test deletes it itself, while the host
    // declared before it still exists.
    delete page;
}

TEST_F(RegisterMonitor, TheTableShowsNameAddressBothValueFormsAndOutcome)
{
    SRegParam_Board board = regMonitor_Board("Motion", 0);
    // The two addresses show the padding: 0x1A is filled up to four digits as 0x001A, while
    // 0x10000 needs five and is shown whole.
    board.regParam_list = {{"\xB0\xE5", 0x1A, 0, false}, {"Wide", 0x10000, 0, false}};
    RegisterMonitor_Board_Control* page = openBoard(board);
    ASSERT_NE(page, nullptr);
    DuiLib::CListUI* list = page->List_Get();
    ASSERT_EQ(list->GetCount(), 2);
    EXPECT_EQ(Row(list, 0), (std::vector<std::wstring>{L"\u677F", L"0x001A", L"0", L"0x00000000", L"S155"}));
    EXPECT_EQ(Row(list, 1), (std::vector<std::wstring>{L"Wide", L"0x10000", L"0", L"0x00000000", L"S155"}));
    std::vector<std::wstring> header;
    for (int column = 0; column < list->GetHeader()->GetCount(); ++column)
        header.emplace_back(list->GetHeader()->GetItemAt(column)->GetText().str());
    EXPECT_EQ(header, (std::vector<std::wstring>{L"S285", L"S11", L"S56(Dec)", L"S56(Hex)", L"S424"}));
    std::vector<std::wstring> buttons;
    for (ButtonUI_Custom* button : {page->EditButton_Get(), page->ReadRowButton_Get(), page->ReadAllButton_Get(), page->StopButton_Get()})
        buttons.emplace_back(button->GetText().str());
    // The longer captions are put together from several texts, hence more than one id in a
    // caption.
    EXPECT_EQ(buttons, (std::vector<std::wstring>{L"S130", L"S362 S88 S383", L"S362 S16", L"S431"}));
    EXPECT_EQ(page->TestButton_Get(), nullptr) << "no debug emulation";
    EXPECT_EQ(list->GetCurSel(), 0);
}

// The refresh message of the page: rows refreshed in place, the row clamped, selected silently; a
// message for another page changes nothing.
TEST_F(RegisterMonitor, ARefreshSelectsTheClampedRowInPlaceAndOnlyForItsOwnPage)
{
    RegisterMonitor_Board_Control* page = openBoard(regMonitor_Board("Motion", 12));
    ASSERT_NE(page, nullptr);
    DuiLib::CListUI* list = page->List_Get();
    ASSERT_EQ(list->GetCount(), 12);
    // Kept only to compare addresses later: the same pointer means that the refresh changed the
    // row in place.
    DuiLib::CControlUI* first = list->GetItemAt(0);
    int events = 0;
    list->OnNotify += DuiLib::CDelegate(
        [&events](void* param) {
            if (static_cast<DuiLib::TNotifyUI*>(param)->sType == DUI_MSGTYPE_ITEMSELECT)
                ++events;
            return true;
        },
        &events, 0);
    // Pairs of the row asked for and the row expected among 12: -5 rises to 0, 99 falls to 11, and
    // 4 stays. The last pair leaves row 4 selected, which the checks below rely on.
    const std::pair<int, int> cases[] = {{-5, 0}, {99, 11}, {4, 4}};
    for (const auto& [asked, selected] : cases)
    {
        bool handled = false;
        page->MessageHandler(RegisterMonitor_Board_Control::WM_RegisterMonitor_Board, reinterpret_cast<WPARAM>(page), asked, handled);
        EXPECT_TRUE(handled);
        EXPECT_EQ(list->GetCurSel(), selected) << asked;
    }
    EXPECT_EQ(list->GetItemAt(0), first) << "the rows are not made anew";
    bool handled = false;
    // First the right message with another control's address, then the next message number with
    // the right address. Either one taken by mistake would set handled or move the selection from
    // 4 to 7.
    page->MessageHandler(RegisterMonitor_Board_Control::WM_RegisterMonitor_Board, reinterpret_cast<WPARAM>(list), 7, handled);
    page->MessageHandler(RegisterMonitor_Board_Control::WM_RegisterMonitor_Board + 1, reinterpret_cast<WPARAM>(page), 7, handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(list->GetCurSel(), 4);
    // Lets queued notifications arrive before the count is checked, so a late selection event
    // would still be noticed.
    UiTestKit::pump();
    EXPECT_EQ(events, 0);

    // Opens a new host, so page, list and first are invalid from here on. Without rows there is
    // nothing to clamp to: the message is still handled and the selection stays -1.
    RegisterMonitor_Board_Control* empty = openBoard(regMonitor_Board("Motion", 0));
    ASSERT_NE(empty, nullptr);
    handled = false;
    empty->MessageHandler(RegisterMonitor_Board_Control::WM_RegisterMonitor_Board, reinterpret_cast<WPARAM>(empty), 3, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(empty->List_Get()->GetCurSel(), -1);
}

TEST_F(RegisterMonitor, EditOpensTheDialogWithTheSelectedRowOrZeros)
{
    SRegParam_Board board = regMonitor_Board("Motion", 3);
    // Device 1 and board 2 differ from each other and from the default 0, so a mix-up of the two
    // indexes would show in the dialog's parameters.
    board.deviceIndex = 1;
    board.boardIndex = 2;
    RegisterMonitor_Board_Control* page = openBoard(board);
    ASSERT_NE(page, nullptr);
    // Holds copies of what the dialog showed, because the dialog is closed by the time the checks
    // run.
    struct SOpened
    {
        std::wstring addressDec, addressHex, valueDec, valueHex;
        SOpRegParam param;
    };
    // Takes page by reference, so the second call works on the page opened later and not on the
    // destroyed first one.
    const auto edit = [&page]() {
        SOpened opened;
        // Has to be set up before the click, since the dialog opens and is answered within the
        // click on Edit; opened is filled when that click returns.
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&opened](UiTestKit::ModalContext& modal) {
            auto* dialog = dynamic_cast<OpRegValue_Control*>(modal.window());
            ASSERT_NE(dialog, nullptr);
            opened = {dialog->AddressDec_Get()->GetText().str(), dialog->AddressHex_Get()->GetText().str(),
                      dialog->ValueDec_Get()->GetText().str(), dialog->ValueHex_Get()->GetText().str(), dialog->opRegParam_get()};
            EXPECT_TRUE(UiTestKit::click(dialog->CloseButton_Get()));
        });
        EXPECT_TRUE(UiTestKit::click(page->EditButton_Get()));
        return opened;
    };
    EXPECT_TRUE(UiTestKit::pickRow(page->List_Get(), 2));
    SOpened opened = edit();
    // Row 2 has address 0x100 + 2 = 0x102, which is 258 in decimal.
    EXPECT_EQ(opened.addressDec, L"258");
    EXPECT_EQ(opened.addressHex, L"0x00000102");
    EXPECT_EQ(opened.valueDec, L"0");
    EXPECT_EQ(opened.valueHex, L"0x00000000");
    EXPECT_EQ(opened.param.deviceIndex, 1);
    EXPECT_EQ(opened.param.boardType, RegMonitor_MotionBoard);
    EXPECT_EQ(opened.param.boardIndex, 2);
    EXPECT_FALSE(opened.param.result);

    // A table has a selected row whenever it has rows: no selection is a board without registers.
    board.regParam_list.clear();
    page = openBoard(board);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->List_Get()->GetCurSel(), -1);
    opened = edit();
    EXPECT_EQ(opened.addressDec, L"0");
    EXPECT_EQ(opened.addressHex, L"0x00000000");
    EXPECT_EQ(opened.valueDec, L"0");
    EXPECT_EQ(opened.param.address, 0u);
    EXPECT_EQ(opened.param.value, 0u);
}

TEST_F(RegisterMonitor, TestInDebugEmulationSelectsRowTenOrTheLast)
{
    // Comes before the pages are opened, because without debug emulation a page has no Test
    // button.
    GC_Helper::Is_Emulate_Debug_Set(true);
    // Rows count from 0: with 12 rows the button reaches row 10, while with 5 rows it stops at the
    // last one, 4.
    for (const auto& [rows, selected] : {std::pair{12, 10}, std::pair{5, 4}})
    {
        RegisterMonitor_Board_Control* page = openBoard(regMonitor_Board("Motion", rows));
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->TestButton_Get(), nullptr);
        EXPECT_EQ(page->TestButton_Get()->GetText().str(), L"Test");
        EXPECT_TRUE(UiTestKit::click(page->TestButton_Get()));
        EXPECT_EQ(page->List_Get()->GetCurSel(), selected) << rows;
        UiTestKit::expectGeometryValid(page);
    }
}
