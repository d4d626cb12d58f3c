// The register monitor on the emulated packet boards: the boards and tables it shows, the reading
// pass, reading the selected row and editing through the register value dialog.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "CSerialize_RegisterMonitor.h"
#include "GC_Helper.h"
#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "LumbrelText.h"
#include "RegisterMonitor_Board_Control.h"
#include "RegisterMonitor_Control.h"
#include "ServiceBoardTest.h"
#include "UiTestKit.h"

using namespace servicetest;

namespace
{
// Tests the monitor at two levels: the whole window, which takes its boards from the list stored
// through GC_Helper, and a single board page that is handed its board by Initialize. Table cells
// are compared as text, while the emulator's registers decide what a read returns and its access
// records show which reads took place. The pass tests use a read gate to hold the pass at one
// known register, so that clicks and destruction happen at a fixed point in it.
class RegisterMonitor : public BoardToolsTest_Stack
{
};

// Leaves the remaining fields at their defaults; the status then shows as "false" until a read
// succeeds.
SRegParam BoardToolsTest_Reg(const char* name, uint32_t address, uint32_t value)
{
    return {.name = name, .address = address, .value = value};
}

// Call it before building a RegisterMonitor_Control, which shows the list stored at that time. A
// failed ASSERT leaves only this helper, and the calling test goes on.
void BoardToolsTest_Boards_Set(const std::vector<SRegParam_Board>& boards)
{
    ASSERT_TRUE(GC_Helper::RegisterMonitor().RegParam_Board_list_Set(boards, true));
}

// Rows 0 and 2 share address 0x601F but start with different values, 0 and 3, so a test can tell
// which of the two was updated. Row 1 has a five-digit address and the largest 32-bit value, to
// exercise the formatting.
SRegParam_Board BoardToolsTest_MainBoard()
{
    return {.name = "Main 0",
            .deviceIndex = 0,
            .boardType = BoardToolsTest_Main,
            .boardIndex = 0,
            .regParam_list = {BoardToolsTest_Reg("first", 0x601F, 0), BoardToolsTest_Reg("wide", 0x12345, 4294967295u),
                              BoardToolsTest_Reg("again", 0x601F, 3)}};
}

// A row or column outside the model gives an empty string, so a missing row fails the comparison
// and does not crash.
QString BoardToolsTest_Cell(QTableView* view, int row, int column)
{
    return view->model()->index(row, column).data().toString();
}
} // namespace

// One tab per board this machine has; the table shows the settings' registers as they stand, no
// board read until asked.
TEST_F(RegisterMonitor, RegisterMonitorShowsTheBoardsOfTheMachine)
{
    SRegParam_Board absentHead{
        .name = "Head 9", .deviceIndex = 0, .boardType = 3, .boardIndex = 9, .regParam_list = {}};
    SRegParam_Board otherChannel = BoardToolsTest_MainBoard();
    otherChannel.name = "Main 5";
    otherChannel.deviceIndex = 5;
    SRegParam_Board motion{
        .name = "Motion", .deviceIndex = 0, .boardType = BoardToolsTest_Motion, .boardIndex = 0, .regParam_list = {}};
    // Of the four boards two get no tab: head index 9 and device 5 are not on this machine. The
    // motion board has no registers but still gets its tab.
    BoardToolsTest_Boards_Set({BoardToolsTest_MainBoard(), absentHead, otherChannel, motion});
    // Cleared before the window is built, so the check for no register access at the end also
    // covers its construction.
    BoardToolsTest_Emu().PacketRecords_Clear();
    RegisterMonitor_Control window;
    auto* tabs = window.findChild<QTabWidget*>();
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Main 0");
    EXPECT_EQ(tabs->tabText(1), "Motion");
    EXPECT_EQ(window.windowTitle(), BoardToolsTest_Later(367));

    auto* view = tabs->widget(0)->findChild<QTableView*>();
    ASSERT_EQ(view->model()->rowCount(), 3);
    const QStringList header = {"Name", "Address", "Value(Dec)", "Value(Hex)", "Status"};
    for (int column = 0; column < 5; ++column)
        EXPECT_EQ(view->model()->headerData(column, Qt::Horizontal).toString(), header.at(column));
    EXPECT_EQ(BoardToolsTest_Cell(view, 0, 1), "0x601F");
    EXPECT_EQ(BoardToolsTest_Cell(view, 1, 1), "0x12345");
    // Row 1 was given 4294967295, yet in the window it starts at 0. A page initialized directly
    // keeps the given value, as the 3 in the edit test shows.
    EXPECT_EQ(BoardToolsTest_Cell(view, 1, 2), "0");
    EXPECT_EQ(BoardToolsTest_Cell(view, 1, 3), "0x00000000");
    EXPECT_EQ(BoardToolsTest_Cell(view, 1, 4), "false");
    auto* empty = tabs->widget(1)->findChild<QTableView*>();
    EXPECT_EQ(empty->model()->rowCount(), 0);
    // A board without registers still has its five columns.
    EXPECT_EQ(empty->model()->columnCount(), 5);
    EXPECT_TRUE(BoardToolsTest_Emu().PacketRegAccess_Get().empty());
}

// Read all reads each register in list order on the page's thread, moving the selection along; a
// second Read all during the pass is refused and leaves it running; Stop ends it.
TEST_F(RegisterMonitor, RegisterMonitorReadAllPass)
{
    // 31 and 77 differ from every value in the board's list, so seeing them in the table proves a
    // read.
    BoardToolsTest_Emu().PacketReg_Set(0, BoardToolsTest_Main, 0, 0x601F, 31);
    BoardToolsTest_Emu().PacketReg_Set(0, BoardToolsTest_Main, 0, 0x12345, 77);
    RegisterMonitor_Board_Control page;
    ASSERT_TRUE(page.Initialize(BoardToolsTest_MainBoard()));
    page.show();
    auto* view = page.findChild<QTableView*>();
    QPushButton* readAll = LumbrelTest::ChildByText<QPushButton>(&page, BoardToolsTest_Later({362, 16}));
    QPushButton* stop = LumbrelTest::ChildByText<QPushButton>(&page, BoardToolsTest_Later(431));

    BoardToolsTest_ReadGate gate;
    // Set before the click: the pass can finish row 0 but then waits in row 1 until Release.
    gate.Hold(BoardToolsTest_Main, 0x12345);
    QTest::mouseClick(readAll, Qt::LeftButton);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return BoardToolsTest_Cell(view, 0, 4) == "true"; }, 20000));
    EXPECT_EQ(BoardToolsTest_Cell(view, 0, 2), "31");
    EXPECT_EQ(page.selectedRowIndex_get(), 0);
    // Makes sure the pass is inside the held read, so the second click surely falls in a running
    // pass.
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return gate.Entered(); }, 20000));
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    QTest::mouseClick(readAll, Qt::LeftButton);
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, LumbrelText::Text(148).toStdWString());
    gate.Release();
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return BoardToolsTest_Cell(view, 2, 4) == "true"; }, 20000));
    EXPECT_EQ(BoardToolsTest_Cell(view, 1, 2), "77");
    // Row 2 has the same address as row 0, so its listed 3 gives way to 31 as well.
    EXPECT_EQ(BoardToolsTest_Cell(view, 2, 2), "31");
    EXPECT_EQ(page.selectedRowIndex_get(), 2);
    QTest::mouseClick(stop, Qt::LeftButton);
    // Two reads for rows 0 and 2 and one for row 1: the refused click added none.
    EXPECT_EQ(BoardToolsTest_Reads(BoardToolsTest_Main, 0x601F), 2u);
    EXPECT_EQ(BoardToolsTest_Reads(BoardToolsTest_Main, 0x12345), 1u);
}

// A page destroyed while its pass waits on a register ends the pass first: no notification reaches
// the page once it is gone.
TEST_F(RegisterMonitor, RegisterMonitorPageDestroyedDuringAPass)
{
    BoardToolsTest_ReadGate gate;
    gate.Hold(BoardToolsTest_Main, 0x12345);
    auto page = std::make_unique<RegisterMonitor_Board_Control>();
    ASSERT_TRUE(page->Initialize(BoardToolsTest_MainBoard()));
    QTest::mouseClick(LumbrelTest::ChildByText<QPushButton>(page.get(), BoardToolsTest_Later({362, 16})),
                      Qt::LeftButton);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return gate.Entered(); }, 20000));
    // The gate is still closed, so the page goes away in the middle of a read. Releasing first
    // would let the pass move on and miss this case.
    page.reset();
    gate.Release();
    // Delivers whatever is still queued, so a late notification to the destroyed page would
    // surface here.
    UiTestKit::pump();
    // Only row 0 was read; a pass that had outlived the page would have read 0x601F again for row
    // 2.
    EXPECT_EQ(BoardToolsTest_Reads(BoardToolsTest_Main, 0x601F), 1u);
}

// Read current row reads the selected register at once; without a selection it shows the failure
// box and reads nothing. A read that fails shows in the Status column only.
TEST_F(RegisterMonitor, RegisterMonitorReadCurrentRow)
{
    BoardToolsTest_Emu().PacketReg_Set(0, BoardToolsTest_Main, 0, 0x12345, 4294967295u);
    RegisterMonitor_Board_Control page;
    ASSERT_TRUE(page.Initialize(BoardToolsTest_MainBoard()));
    page.show();
    auto* view = page.findChild<QTableView*>();
    QPushButton* readRow = LumbrelTest::ChildByText<QPushButton>(&page, BoardToolsTest_Later({362, 88, 383}));
    // Takes away any current row, so the click below has nothing to read.
    view->setCurrentIndex(QModelIndex());
    BoardToolsTest_Emu().PacketRecords_Clear();
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    QTest::mouseClick(readRow, Qt::LeftButton);
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, LumbrelText::Text(148).toStdWString());
    EXPECT_TRUE(BoardToolsTest_Emu().PacketRegAccess_Get().empty());

    view->selectRow(1);
    QTest::mouseClick(readRow, Qt::LeftButton);
    // Checked without waiting: unlike the pass, this read is finished when the click returns.
    EXPECT_EQ(BoardToolsTest_Cell(view, 1, 2), "4294967295");
    EXPECT_EQ(BoardToolsTest_Cell(view, 1, 3), "0xFFFFFFFF");
    EXPECT_EQ(BoardToolsTest_Cell(view, 1, 4), "true");
    EXPECT_EQ(page.selectedRowIndex_get(), 1);

    SEmuPacketFault fault;
    fault.Kind = EEmuPacketFaultKind::RegReadUnanswered;
    fault.Register = 0x12345;
    BoardToolsTest_Emu().Fault_Inject(fault);
    // No message box is announced here, because this failure is shown only in the table.
    QTest::mouseClick(readRow, Qt::LeftButton);
    EXPECT_EQ(BoardToolsTest_Cell(view, 1, 4), "false");
}

// Edit opens the register value dialog on the selected register (address 0 and value 0 without one);
// a write in it updates the first row of that address only.
TEST_F(RegisterMonitor, RegisterMonitorEditUpdatesTheFirstRowOfTheAddress)
{
    RegisterMonitor_Board_Control page;
    ASSERT_TRUE(page.Initialize(BoardToolsTest_MainBoard()));
    page.show();
    auto* view = page.findChild<QTableView*>();
    QPushButton* edit = LumbrelTest::ChildByText<QPushButton>(&page, BoardToolsTest_Later(130));
    // The dialog's answer once its modal loop runs: read its inputs, then act in it.
    const auto answer = [](std::function<void(OpRegValue_Control&)> act) {
        // The click on Edit blocks in the dialog's modal loop, so the answer has to be queued
        // before it; the zero timer then fires inside that loop. The action is captured by copy
        // because the parameter is gone by then. Closing the dialog ends the loop and lets the
        // click return.
        QTimer::singleShot(0, [act] {
            auto* dialog = qobject_cast<OpRegValue_Control*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            act(*dialog);
            dialog->close();
        });
    };
    // Starting at -1 makes the expected 0 fail if the dialog was never reached.
    int address = -1;
    int value = -1;
    view->setCurrentIndex(QModelIndex());
    answer([&](OpRegValue_Control& dialog) {
        address = BoardToolsTest_DialogGroup(dialog, 0).decControl->value();
        value = BoardToolsTest_DialogGroup(dialog, 1).decControl->value();
    });
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(address, 0);
    EXPECT_EQ(value, 0);

    // Row 2 is the second row with address 0x601F: the dialog opens with that row's own 3, but the
    // written 4242 appears in row 0 and row 2 keeps its 3.
    view->selectRow(2);
    answer([&](OpRegValue_Control& dialog) {
        address = BoardToolsTest_DialogGroup(dialog, 0).decControl->value();
        value = BoardToolsTest_DialogGroup(dialog, 1).decControl->value();
        BoardToolsTest_DialogGroup(dialog, 1).decControl->setValue(4242);
        QTest::mouseClick(LumbrelTest::ChildByText<QPushButton>(&dialog, BoardToolsTest_Later(395)), Qt::LeftButton);
    });
    QTest::mouseClick(edit, Qt::LeftButton);
    EXPECT_EQ(address, 0x601F);
    EXPECT_EQ(value, 3);
    EXPECT_EQ(BoardToolsTest_Emu().PacketReg_Get(0, BoardToolsTest_Main, 0, 0x601F), 4242u);
    EXPECT_EQ(BoardToolsTest_Cell(view, 0, 2), "4242");
    EXPECT_EQ(BoardToolsTest_Cell(view, 0, 4), "true");
    EXPECT_EQ(BoardToolsTest_Cell(view, 2, 2), "3");
}

TEST_F(RegisterMonitor, Shot)
{
    // Stored once for both windows, the one in the shot and the golden's.
    BoardToolsTest_Boards_Set(
        {BoardToolsTest_MainBoard(), {.name = "Motion", .boardType = BoardToolsTest_Motion, .regParam_list = {}}});
    RegisterMonitor_Control window;
    window.resize(800, 600);
    LumbrelTest::Shot(&window, "RegisterMonitor_Control");
    std::unique_ptr<RegisterMonitor_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_RegisterMonitor_Control", LumbrelTest::Maker(golden));
}
