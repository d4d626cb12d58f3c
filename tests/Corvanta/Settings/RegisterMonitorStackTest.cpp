// The register monitor's board page and the register value dialog on the emulated packet boards:
// Read all on the polling thread (the emulator's record of the reads and their clock times), a second
// Read all and a Stop that cannot end refused with the failure box, Stop, Read row, a refused read,
// the page destroyed during a pass, and the dialog's reads and writes with the rows they update.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "ButtonUI_Custom.h"
#include "CC_LocalString.h"
#include "CEmuPrinter.h"
#include "CSerialize_RegisterMonitor.h"
#include "CTiberonClock.h"
#include "DravikFixture.h"
#include "EditUI_Custom.h"
#include "OpRegValue_Control.h"
#include "OptionUI_Custom_fore.h"
#include "RegisterMonitor_Board_Control.h"
#include "RegisterMonitor_Control.h"
#include "RegisterMonitorTest.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using settingstest::CErrorLogMark;

namespace
{
constexpr uint8_t RegStack_MainBoard = 1;
constexpr uint32_t RegStack_First = 0x6000;

// A read of one register that the emulator holds until the test lets it go (or the polling thread is
// asked to stop, when so set); bounded in real time so that a failing test cannot hang.
class CReadGate
{
public:
    void Hold(uint32_t reg, std::function<bool()> until = {})
    {
        m_until = std::move(until);
        CEmuPrinter::Instance().PacketReg_HookRead_Set(RegStack_MainBoard, reg, [this](int, uint8_t, uint32_t stored) {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_entered = true;
            m_changed.notify_all();
            m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_released || (m_until && m_until()); });
            return stored;
        });
    }
    bool WaitEntered()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_entered; });
    }
    void Release()
    {
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
        m_changed.notify_all();
    }
    // Wakes the hook to look at its condition again.
    void Poke() { m_changed.notify_all(); }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_entered = false;
    bool m_released = false;
    std::function<bool()> m_until;
};

// Records the page's window messages 2027 (before the page takes them).
class CRowMessages : public DuiLib::IMessageFilterUI
{
public:
    LRESULT MessageHandler(UINT uMsg, WPARAM, LPARAM lParam, bool&) override
    {
        if (uMsg == RegisterMonitor_Board_Control::WM_RegisterMonitor_Board)
            rows.push_back(static_cast<int>(lParam));
        return 0;
    }
    std::vector<int> rows;
};

class RegisterMonitorBoards : public draviktest::DravikStackTest
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        ASSERT_TRUE(Stack_Start(ECommunicationType::NetWork, 1));
    }
    void TearDown() override
    {
        m_host.reset();
        for (uint32_t reg = RegStack_First; reg < RegStack_First + 16; ++reg)
            CEmuPrinter::Instance().PacketReg_HookRead_Set(RegStack_MainBoard, reg, nullptr);
        CSerialize_LocalString::IdText_Set(false);
        draviktest::DravikStackTest::TearDown();
    }
    // A main board of channel 0 with `count` registers from RegStack_First, each holding 0x100 + i.
    static SRegParam_Board Board(int count)
    {
        SRegParam_Board board{"Main", 0, RegStack_MainBoard, 0, {}};
        for (int i = 0; i < count; ++i)
        {
            const uint32_t reg = RegStack_First + static_cast<uint32_t>(i);
            // Appended, not "R" + text: g++ 12 at -O3 warns wrongly on that form (-Wrestrict).
            std::string name = "R";
            name += std::to_string(i);
            board.regParam_list.push_back({name, reg, 0, false});
            CEmuPrinter::Instance().PacketReg_Set(0, RegStack_MainBoard, 0, reg, 0x100u + static_cast<uint32_t>(i));
        }
        return board;
    }
    RegisterMonitor_Board_Control* open(const SRegParam_Board& board)
    {
        CSerialize_RegisterMonitor file;
        EXPECT_TRUE(file.RegParam_Board_list_Set({board}, true));
        m_host = std::make_unique<UiTestKit::HostWindow>();
        m_host->pm().AddMessageFilter(&m_rowMessages);
        m_monitor = new RegisterMonitor_Control(m_host->pmp());
        EXPECT_TRUE(m_monitor->Initialize());
        m_host->add(m_monitor);
        m_host->show();
        CEmuPrinter::Instance().PacketRecords_Clear();
        return m_monitor->Items_Get().empty() ? nullptr : m_monitor->Items_Get()[0].second;
    }
    // The board's register reads (or writes) the emulator received, in order.
    static std::vector<SEmuPacketRegAccess> Accesses(bool write)
    {
        std::vector<SEmuPacketRegAccess> out;
        for (const SEmuPacketRegAccess& access : CEmuPrinter::Instance().PacketRegAccess_Get())
        {
            if (access.BoardType == RegStack_MainBoard && access.Write == write && access.Register >= RegStack_First &&
                access.Register < RegStack_First + 16)
                out.push_back(access);
        }
        return out;
    }
    static std::vector<uint32_t> Registers(const std::vector<SEmuPacketRegAccess>& accesses)
    {
        std::vector<uint32_t> regs;
        for (const SEmuPacketRegAccess& access : accesses)
            regs.push_back(access.Register);
        return regs;
    }
    static std::vector<uint32_t> Span(int from, int to)
    {
        std::vector<uint32_t> regs;
        for (int i = from; i < to; ++i)
            regs.push_back(RegStack_First + static_cast<uint32_t>(i));
        return regs;
    }
    static std::wstring Cell(RegisterMonitor_Board_Control* page, int row, int column)
    {
        auto* element = dynamic_cast<DuiLib::CListTextElementUI*>(page->List_Get()->GetItemAt(row));
        return element ? element->GetText(column) : L"";
    }
    static bool PassEnded(RegisterMonitor_Board_Control* page)
    {
        return UiTestKit::waitUntil([page] { return !page->Thread_Get()->IsRunning(); }, 60000);
    }
    // The dialog opened by Edit; `answer` runs while it is open.
    static void Edit(RegisterMonitor_Board_Control* page, const std::function<void(OpRegValue_Control&, UiTestKit::ModalContext&)>& answer)
    {
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [answer](UiTestKit::ModalContext& modal) {
            auto* dialog = dynamic_cast<OpRegValue_Control*>(modal.window());
            ASSERT_NE(dialog, nullptr);
            answer(*dialog, modal);
            modal.close(1);
        });
        EXPECT_TRUE(UiTestKit::click(page->EditButton_Get()));
    }

    UiTestKit::UiMachine m_machine{"packet-link"};
    std::unique_ptr<UiTestKit::HostWindow> m_host;
    RegisterMonitor_Control* m_monitor = nullptr;
    CRowMessages m_rowMessages;
};
} // namespace

TEST_F(RegisterMonitorBoards, ReadAllReadsEveryRegisterInTableOrderAHundredMillisecondsApartAndRefreshesInPlace)
{
    RegisterMonitor_Board_Control* page = open(Board(12));
    ASSERT_NE(page, nullptr);
    std::mutex mutex;
    std::vector<int64_t> times;
    for (uint32_t reg = RegStack_First; reg < RegStack_First + 12; ++reg)
    {
        CEmuPrinter::Instance().PacketReg_HookRead_Set(RegStack_MainBoard, reg, [&](int, uint8_t, uint32_t stored) {
            const std::lock_guard<std::mutex> lock(mutex);
            times.push_back(CTiberonClock::Now_ms());
            return stored;
        });
    }
    std::vector<DuiLib::CControlUI*> rows;
    for (int i = 0; i < 12; ++i)
        rows.push_back(page->List_Get()->GetItemAt(i));
    EXPECT_TRUE(UiTestKit::click(page->ReadAllButton_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([this] { return m_rowMessages.rows.size() >= 12; }, 60000));
    ASSERT_TRUE(PassEnded(page));
    UiTestKit::pump();

    EXPECT_EQ(Registers(Accesses(false)), Span(0, 12));
    {
        const std::lock_guard<std::mutex> lock(mutex);
        ASSERT_EQ(times.size(), 12u);
        for (size_t i = 1; i < times.size(); ++i)
        {
            // The pause, plus at most the bound of one read.
            EXPECT_GE(times[i] - times[i - 1], 100) << i;
            EXPECT_LT(times[i] - times[i - 1], 100 + 2000) << i;
        }
    }
    EXPECT_EQ(m_rowMessages.rows, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(page->List_Get()->GetCurSel(), 11);
    for (int i = 0; i < 12; ++i)
    {
        EXPECT_EQ(page->List_Get()->GetItemAt(i), rows[static_cast<size_t>(i)]) << "row " << i << " made anew";
        EXPECT_EQ(Cell(page, i, 2), std::to_wstring(0x100 + i));
        EXPECT_EQ(Cell(page, i, 4), L"S432");
    }
}

// After a pass in which the board refused one read.
TEST_F(RegisterMonitorBoards, TheValueColumnsShowTheThirtyTwoBitsReadUnsignedAndInHexadecimalShot)
{
    SRegParam_Board board{"Main", 0, RegStack_MainBoard, 0,
                          {{"Short", 0x1A, 0, false}, {"Wide", 0x10000, 0, false}, {"Refused", RegStack_First, 0, false}}};
    SEmuPacketFault fault{.Kind = EEmuPacketFaultKind::RegReadUnanswered, .Channel = 0, .Count = 100};
    fault.Register = RegStack_First;
    CEmuPrinter::Instance().Fault_Inject(fault);
    CEmuPrinter::Instance().PacketReg_Set(0, RegStack_MainBoard, 0, 0x1A, 0xFFFFFFFFu);
    CEmuPrinter::Instance().PacketReg_Set(0, RegStack_MainBoard, 0, 0x10000, 0x1234u);
    RegisterMonitor_Board_Control* page = open(board);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(UiTestKit::click(page->ReadAllButton_Get()));
    ASSERT_TRUE(UiTestKit::waitUntil([this] { return m_rowMessages.rows.size() >= 3; }, 60000));
    ASSERT_TRUE(PassEnded(page));
    UiTestKit::pump();
    const std::vector<std::wstring> first{Cell(page, 0, 1), Cell(page, 0, 2), Cell(page, 0, 3), Cell(page, 0, 4)};
    EXPECT_EQ(first, (std::vector<std::wstring>{L"0x001A", L"4294967295", L"0xFFFFFFFF", L"S432"}));
    const std::vector<std::wstring> second{Cell(page, 1, 1), Cell(page, 1, 2), Cell(page, 1, 3)};
    EXPECT_EQ(second, (std::vector<std::wstring>{L"0x10000", L"4660", L"0x00001234"}));
    EXPECT_EQ(Cell(page, 2, 4), L"S155");
    EXPECT_EQ(page->List_Get()->GetCurSel(), 2);
    UiTestKit::expectGeometryValid(m_monitor);
    // The shot, of the monitor opened again in the operator's words and read once more (the cells
    // above read the ids); the refused register is still refused.
    {
        const UiTestKit::WordsShown words;
        m_rowMessages.rows.clear();
        RegisterMonitor_Board_Control* worded = open(board);
        ASSERT_NE(worded, nullptr);
        EXPECT_TRUE(UiTestKit::click(worded->ReadAllButton_Get()));
        ASSERT_TRUE(UiTestKit::waitUntil([this] { return m_rowMessages.rows.size() >= 3; }, 60000));
        ASSERT_TRUE(PassEnded(worded));
        UiTestKit::pump();
        EXPECT_EQ(Cell(worded, 0, 2), L"4294967295");
        EXPECT_EQ(worded->List_Get()->GetCurSel(), 2);
        UiTestKit::expectGeometryValid(m_monitor);
        // The column headings read whatever the page lies on (this host's ground is dark).
        DuiLib::CListHeaderUI* header = worded->List_Get()->GetHeader();
        ASSERT_NE(header, nullptr);
        ASSERT_EQ(header->GetCount(), 5);
        std::vector<std::wstring> headings;
        for (int i = 0; i < header->GetCount(); ++i)
        {
            headings.push_back(header->GetItemAt(i)->GetText().str());
            EXPECT_GE(UiTestKit::inkContrast(header->GetItemAt(i)), 4.5) << "heading " << i;
        }
        EXPECT_EQ(headings, (std::vector<std::wstring>{L"Name", L"Address", L"Value(Dec)", L"Value(Hex)", L"status"}));
        UiTestKit::shot(m_host->hwnd(), "RegisterMonitor_Board_Control", "FailedRow");
    }
    EXPECT_UI_TREE_GOLDEN(
        "RegisterMonitor_Board_Control_FailedRow",
        [](DuiLib::CPaintManagerUI& pm) {
            auto* built = new RegisterMonitor_Control(&pm);
            built->Initialize();
            return built;
        },
        [](DuiLib::CControlUI* built) {
            auto* monitor = dynamic_cast<RegisterMonitor_Control*>(built);
            ASSERT_TRUE(monitor && monitor->Items_Get().size() == 1u);
            RegisterMonitor_Board_Control* board = monitor->Items_Get()[0].second;
            EXPECT_TRUE(UiTestKit::click(board->ReadAllButton_Get()));
            EXPECT_TRUE(PassEnded(board));
            UiTestKit::pump();
        });
}

// A read the emulator holds: a second Read all is refused, and so is a Stop that cannot end in
// 3000 ms; once the read is let go, the pass ends there.
TEST_F(RegisterMonitorBoards, ReadAllDuringAPassAndAStopThatDoesNotEndShowTheFailureBox)
{
    RegisterMonitor_Board_Control* page = open(Board(12));
    ASSERT_NE(page, nullptr);
    CReadGate gate;
    gate.Hold(RegStack_First + 3);
    EXPECT_TRUE(UiTestKit::click(page->ReadAllButton_Get()));
    ASSERT_TRUE(gate.WaitEntered());
    regmonitortest::FailureBox_Expect();
    EXPECT_TRUE(UiTestKit::click(page->ReadAllButton_Get()));
    regmonitortest::FailureBox_Expect();
    EXPECT_TRUE(UiTestKit::click(page->StopButton_Get()));
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
    gate.Release();
    ASSERT_TRUE(PassEnded(page));
    EXPECT_TRUE(UiTestKit::click(page->StopButton_Get())) << "an ended pass stops at once, no box";
    EXPECT_EQ(Registers(Accesses(false)), Span(0, 4));
}

TEST_F(RegisterMonitorBoards, StopDuringAPassEndsItWithNoFurtherReads)
{
    RegisterMonitor_Board_Control* page = open(Board(12));
    ASSERT_NE(page, nullptr);
    CReadGate gate;
    gate.Hold(RegStack_First + 5, [page] { return page->Thread_Get()->IsStop(); });
    EXPECT_TRUE(UiTestKit::click(page->ReadAllButton_Get()));
    ASSERT_TRUE(gate.WaitEntered());
    // The hold ends as soon as the stop is asked for; the page's Stop waits for the thread.
    std::atomic<bool> stopping{true};
    std::thread poker([&] {
        while (stopping.load())
        {
            gate.Poke();
            std::this_thread::yield();
        }
    });
    EXPECT_TRUE(UiTestKit::click(page->StopButton_Get()));
    stopping = false;
    poker.join();
    EXPECT_FALSE(page->Thread_Get()->IsRunning());
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 0u);
    EXPECT_EQ(Registers(Accesses(false)), Span(0, 6));
}

TEST_F(RegisterMonitorBoards, ReadRowReadsTheSelectedRegisterOnlyAndARefusedReadShowsInColumnFive)
{
    // No selected row: a board without registers (a table with rows always has one selected).
    RegisterMonitor_Board_Control* page = open(Board(0));
    ASSERT_NE(page, nullptr);
    regmonitortest::FailureBox_Expect();
    EXPECT_TRUE(UiTestKit::click(page->ReadRowButton_Get()));
    EXPECT_TRUE(Accesses(false).empty());

    page = open(Board(6));
    ASSERT_NE(page, nullptr);

    EXPECT_TRUE(UiTestKit::pickRow(page->List_Get(), 3));
    EXPECT_TRUE(UiTestKit::click(page->ReadRowButton_Get()));
    EXPECT_EQ(Registers(Accesses(false)), Span(3, 4));
    EXPECT_EQ(Cell(page, 3, 2), L"259");
    EXPECT_EQ(Cell(page, 3, 3), L"0x00000103");
    EXPECT_EQ(Cell(page, 3, 4), L"S432");
    EXPECT_EQ(Cell(page, 2, 4), L"S155") << "the other rows as they were";
    EXPECT_EQ(page->List_Get()->GetCurSel(), 3);

    // Refused by the board: no box, the outcome in column 5, the value as it was.
    SEmuPacketFault fault{.Kind = EEmuPacketFaultKind::RegReadUnanswered, .Channel = 0, .Count = 100};
    fault.Register = RegStack_First + 3;
    CEmuPrinter::Instance().Fault_Inject(fault);
    CEmuPrinter::Instance().PacketReg_Set(0, RegStack_MainBoard, 0, RegStack_First + 3, 7);
    EXPECT_TRUE(UiTestKit::click(page->ReadRowButton_Get()));
    EXPECT_EQ(Cell(page, 3, 4), L"S155");
    EXPECT_EQ(Cell(page, 3, 2), L"259");
    EXPECT_EQ(UiTestKit::modalsSeen().size(), 1u);
    UiTestKit::expectGeometryValid(page);
}

TEST_F(RegisterMonitorBoards, APageDestroyedDuringAPassStopsAndJoinsItsThreadFirst)
{
    RegisterMonitor_Board_Control* page = open(Board(12));
    ASSERT_NE(page, nullptr);
    CReadGate gate;
    gate.Hold(RegStack_First + 2, [page] { return page->Thread_Get()->IsStop(); });
    EXPECT_TRUE(UiTestKit::click(page->ReadAllButton_Get()));
    ASSERT_TRUE(gate.WaitEntered());
    std::atomic<bool> destroying{true};
    std::thread poker([&] {
        while (destroying.load())
        {
            gate.Poke();
            std::this_thread::yield();
        }
    });
    m_host->root()->Remove(m_monitor);
    destroying = false;
    poker.join();
    // The row message of the last read finds no page.
    UiTestKit::pump();
    EXPECT_EQ(Registers(Accesses(false)), Span(0, 3));
}

// Read row and the dialog's operations while a pass runs: each row's value and outcome always come
// from one read or write, never half of one and half of another.
TEST_F(RegisterMonitorBoards, ReadRowAndTheDialogDuringAPassLeaveEveryRowFromOneAccess)
{
    RegisterMonitor_Board_Control* page = open(Board(12));
    ASSERT_NE(page, nullptr);
    std::atomic<uint32_t> reads{0};
    for (uint32_t reg = RegStack_First; reg < RegStack_First + 12; ++reg)
    {
        CEmuPrinter::Instance().PacketReg_HookRead_Set(RegStack_MainBoard, reg, [&reads, reg](int, uint8_t, uint32_t) {
            return ((reg - RegStack_First) << 24) | (++reads & 0xFFFFFFu);
        });
    }
    EXPECT_TRUE(UiTestKit::click(page->ReadAllButton_Get()));
    EXPECT_TRUE(UiTestKit::pickRow(page->List_Get(), 3));
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(UiTestKit::click(page->ReadRowButton_Get()));
    Edit(page, [](OpRegValue_Control& dialog, UiTestKit::ModalContext&) {
        for (int i = 0; i < 5; ++i)
            EXPECT_TRUE(UiTestKit::click(dialog.ReadButton_Get()));
    });
    ASSERT_TRUE(PassEnded(page));
    UiTestKit::pump();
    const SRegParam_Board board = page->RegParam_get();
    std::map<uint32_t, std::set<uint32_t>> answered;
    for (const SEmuPacketRegAccess& access : Accesses(false))
        answered[access.Register].insert(access.Value);
    for (size_t i = 0; i < board.regParam_list.size(); ++i)
    {
        const SRegParam& reg = board.regParam_list[i];
        EXPECT_TRUE(reg.readOk) << i;
        EXPECT_EQ(reg.value >> 24, i) << i;
        EXPECT_TRUE(answered[reg.address].count(reg.value)) << i;
        EXPECT_EQ(Cell(page, static_cast<int>(i), 2), std::to_wstring(reg.value)) << i;
    }
}

TEST_F(RegisterMonitorBoards, TheDialogReadsAndWritesTheBoardAndUpdatesTheFirstRowOfItsAddress)
{
    SRegParam_Board board = Board(4);
    // Register 0x6001 listed twice.
    board.regParam_list[2].address = RegStack_First + 1;
    RegisterMonitor_Board_Control* page = open(board);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(UiTestKit::pickRow(page->List_Get(), 1));
    std::vector<SOpRegParam> reported;
    Edit(page, [&](OpRegValue_Control& dialog, UiTestKit::ModalContext&) {
        dialog.connect_RunAction([&reported](OpRegValue_Control::EActionType action, const SOpRegParam& param) {
            EXPECT_EQ(action, OpRegValue_Control::EActionType::Register_Done);
            reported.push_back(param);
            return true;
        });
        // Read, with the address typed in hexadecimal.
        EXPECT_TRUE(UiTestKit::click(dialog.AddressHexOption_Get()));
        EXPECT_TRUE(UiTestKit::typeAndLeave(dialog.AddressHex_Get(), L"0x6001"));
        EXPECT_TRUE(UiTestKit::click(dialog.ReadButton_Get()));
        EXPECT_EQ(dialog.ValueDec_Get()->GetText().str(), L"257");
        EXPECT_EQ(dialog.ValueHex_Get()->GetText().str(), L"0x00000101");
        UiTestKit::pump();
        EXPECT_EQ(Cell(page, 1, 4), L"S432");
        EXPECT_EQ(Cell(page, 2, 4), L"S155") << "only the first row of the address";

        // Write of the decimal value.
        EXPECT_TRUE(UiTestKit::typeAndLeave(dialog.ValueDec_Get(), L"4660"));
        EXPECT_TRUE(UiTestKit::click(dialog.WriteButton_Get()));
        EXPECT_EQ(CEmuPrinter::Instance().PacketReg_Get(0, RegStack_MainBoard, 0, RegStack_First + 1), 4660u);
        UiTestKit::pump();
        EXPECT_EQ(Cell(page, 1, 2), L"4660");
        EXPECT_EQ(Cell(page, 2, 2), L"0");

        // A value typo in hexadecimal writes nothing (no action); -1 typed in decimal writes 0xFFFFFFFF.
        EXPECT_TRUE(UiTestKit::click(dialog.ValueHexOption_Get()));
        EXPECT_TRUE(UiTestKit::typeAndLeave(dialog.ValueHex_Get(), L"0x1G"));
        regmonitortest::FailureBox_Expect();
        EXPECT_TRUE(UiTestKit::click(dialog.WriteButton_Get()));
        EXPECT_EQ(Accesses(true).size(), 1u);
        EXPECT_TRUE(UiTestKit::click(dialog.ValueDecOption_Get()));
        EXPECT_TRUE(UiTestKit::typeAndLeave(dialog.ValueDec_Get(), L"-1"));
        EXPECT_TRUE(UiTestKit::click(dialog.WriteButton_Get()));
        EXPECT_EQ(CEmuPrinter::Instance().PacketReg_Get(0, RegStack_MainBoard, 0, RegStack_First + 1), 0xFFFFFFFFu);

        // An address typo reads nothing.
        EXPECT_TRUE(UiTestKit::typeAndLeave(dialog.AddressHex_Get(), L"zz"));
        const size_t readsBefore = Accesses(false).size();
        regmonitortest::FailureBox_Expect();
        EXPECT_TRUE(UiTestKit::click(dialog.ReadButton_Get()));
        EXPECT_EQ(Accesses(false).size(), readsBefore);

        // A read the board refuses: the box, the value edits as they were, the outcome reported.
        EXPECT_TRUE(UiTestKit::typeAndLeave(dialog.AddressHex_Get(), L"0x6003"));
        SEmuPacketFault fault{.Kind = EEmuPacketFaultKind::RegReadUnanswered, .Channel = 0, .Count = 100};
        fault.Register = RegStack_First + 3;
        CEmuPrinter::Instance().Fault_Inject(fault);
        regmonitortest::FailureBox_Expect();
        EXPECT_TRUE(UiTestKit::click(dialog.ReadButton_Get()));
        EXPECT_EQ(dialog.ValueDec_Get()->GetText().str(), L"-1");

        // An address the page does not list changes no row.
        EXPECT_TRUE(UiTestKit::typeAndLeave(dialog.AddressHex_Get(), L"0x6009"));
        EXPECT_TRUE(UiTestKit::click(dialog.WriteButton_Get()));
    });
    UiTestKit::pump();
    ASSERT_EQ(reported.size(), 5u);
    EXPECT_TRUE(reported[0].result);
    EXPECT_EQ(reported[0].address, RegStack_First + 1);
    EXPECT_EQ(reported[0].value, 0x101u);
    EXPECT_EQ(reported[1].value, 4660u);
    EXPECT_EQ(reported[2].value, 0xFFFFFFFFu);
    EXPECT_FALSE(reported[3].result);
    EXPECT_EQ(reported[3].address, RegStack_First + 3);
    EXPECT_EQ(reported[4].address, RegStack_First + 9);
    EXPECT_EQ(Registers(Accesses(true)), (std::vector<uint32_t>{RegStack_First + 1, RegStack_First + 1, RegStack_First + 9}));
    EXPECT_EQ(Cell(page, 1, 2), L"4294967295");
    EXPECT_EQ(Cell(page, 3, 4), L"S155");
    const SRegParam_Board after = page->RegParam_get();
    EXPECT_EQ(after.regParam_list[2].value, 0u);
    EXPECT_EQ(after.regParam_list[0].value, 0u);
}
