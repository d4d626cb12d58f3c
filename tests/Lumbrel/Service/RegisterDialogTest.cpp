// The register value dialog: its hexadecimal and decimal inputs, and its reads and writes of a
// register of the emulated main board.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <vector>

#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "LumbrelText.h"
#include "ServiceBoardTest.h"
#include "UiTestKit.h"

using namespace servicetest;

namespace
{
// Drives OpRegValue_Control through its child widgets, where group 0 holds the address and group 1
// the value, each as a spin box paired with a hexadecimal line edit. The tests change one input of
// a pair and read the other, so they check the conversion in both directions. The board test is
// one chain: the value left in the dialog, the emulator's register and the collected notes carry
// over from step to step, so its steps can't be reordered.
class RegisterDialog : public BoardToolsTest_Stack
{
};
} // namespace

// Hexadecimal text sets the spin box (-1 for what is no "0x" text of 1 to 8 digits), the spin box
// writes eight upper-case digits; each group's choice enables its own input only.
TEST_F(RegisterDialog, RegisterDialogHexAndDecimalInputs)
{
    OpRegValue_Control dialog;
    const BoardToolsTest_Group address = BoardToolsTest_DialogGroup(dialog, 0);
    const BoardToolsTest_Group value = BoardToolsTest_DialogGroup(dialog, 1);
    EXPECT_TRUE(address.decControl->isEnabled());
    EXPECT_FALSE(address.hexControl->isEnabled());
    // Hexadecimal must be chosen before the typing below, because a disabled widget ignores key
    // events.
    address.hex->setChecked(true);
    EXPECT_FALSE(address.decControl->isEnabled());
    EXPECT_TRUE(address.hexControl->isEnabled());
    EXPECT_TRUE(value.decControl->isEnabled());

    // Cleared before the recorder is connected, so that only the four typed characters are
    // recorded.
    address.hexControl->clear();
    std::vector<int> seen;
    QObject::connect(address.hexControl, &QLineEdit::textChanged, [&] { seen.push_back(address.decControl->value()); });
    QTest::keyClicks(address.hexControl, "0x1A");
    // One entry per key: "0" and "0x" are not yet numbers and give -1, "0x1" gives 1 and "0x1A"
    // gives 26.
    EXPECT_EQ(seen, (std::vector<int>{-1, -1, 1, 26}));

    struct SRow
    {
        const char* text;
        int spin;
        bool logged;
    };
    // The spin box holds a signed int, so 0xFFFFFFFF reads as -1, the same number that marks
    // rejected text, and 0x80000000 as the smallest int. A missing prefix or a ninth digit is
    // refused silently; a bad character after a good prefix is also logged.
    const SRow rows[] = {
        {"0XFF", 255, false}, {"0x123456789", -1, false}, {"0x12G", -1, true},
        {"1AB", -1, false},   {"0xFFFFFFFF", -1, false},  {"0x80000000", -2147483647 - 1, false},
        {"0x-1", -1, true},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.text);
        const std::string mark = BoardToolsTest_Mark();
        address.hexControl->setText(row.text);
        EXPECT_EQ(address.decControl->value(), row.spin);
        // The spin box's change must not rewrite the text being typed: "0XFF" stays and does not
        // become "0x000000FF".
        EXPECT_EQ(address.hexControl->text(), row.text);
        EXPECT_EQ(testlog::Log_After(mark).find("failure") != std::string::npos, row.logged);
    }
    value.decControl->setValue(-1);
    EXPECT_EQ(value.hexControl->text(), "0xFFFFFFFF");
    value.decControl->setValue(26);
    EXPECT_EQ(value.hexControl->text(), "0x0000001A");
}

// Set writes the value as its 32 bits, Read shows what the board holds; every access notifies the
// caller with its outcome, a failed read with the value the dialog held.
TEST_F(RegisterDialog, RegisterDialogReadsAndWritesTheBoard)
{
    OpRegValue_Control dialog;
    std::vector<SOpRegParam> notes;
    const auto connection = dialog.connect_RunAction([&](OpRegValue_Control::EActionType action, SOpRegParam param) {
        EXPECT_EQ(action, OpRegValue_Control::EActionType::Register_ReadWrite);
        notes.push_back(param);
        return true;
    });
    dialog.opRegParam_Set(
        {.deviceIndex = 0, .boardType = BoardToolsTest_Main, .boardIndex = 0, .address = 0x6000, .value = 5});
    const BoardToolsTest_Group value = BoardToolsTest_DialogGroup(dialog, 1);
    EXPECT_EQ(value.decControl->value(), 5);
    EXPECT_EQ(BoardToolsTest_DialogGroup(dialog, 0).hexControl->text(), "0x00006000");
    value.hex->setChecked(true);
    value.hexControl->setText("0xFFFFFFFF");
    // The typed 0xFFFFFFFF stands as -1 in the spin box and must reach the board as 4294967295.
    QTest::mouseClick(LumbrelTest::ChildByText<QPushButton>(&dialog, BoardToolsTest_Later(395)), Qt::LeftButton);
    EXPECT_EQ(BoardToolsTest_Emu().PacketReg_Get(0, BoardToolsTest_Main, 0, 0x6000), 4294967295u);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes.back(), (SOpRegParam{0, BoardToolsTest_Main, 0, 0x6000, 0xFFFFFFFFu, true}));

    // Changed behind the dialog's back, so 0x1234 can only appear through a real read.
    BoardToolsTest_Emu().PacketReg_Set(0, BoardToolsTest_Main, 0, 0x6000, 0x1234);
    QPushButton* read = LumbrelTest::ChildByText<QPushButton>(&dialog, BoardToolsTest_Later(362));
    QTest::mouseClick(read, Qt::LeftButton);
    EXPECT_EQ(value.decControl->value(), 0x1234);
    EXPECT_EQ(value.hexControl->text(), "0x00001234");
    EXPECT_EQ(notes.back(), (SOpRegParam{0, BoardToolsTest_Main, 0, 0x6000, 0x1234, true}));

    SEmuPacketFault fault;
    fault.Kind = EEmuPacketFaultKind::RegReadUnanswered;
    fault.Register = 0x6000;
    BoardToolsTest_Emu().Fault_Inject(fault);
    // The board now differs from the dialog, so a value still at 0x1234 shows that the failed read
    // changed nothing.
    BoardToolsTest_Emu().PacketReg_Set(0, BoardToolsTest_Main, 0, 0x6000, 0x9999);
    // Announced before the click, since the click does not return until the message box is closed.
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    QTest::mouseClick(read, Qt::LeftButton);
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, LumbrelText::Text(148).toStdWString());
    EXPECT_EQ(value.decControl->value(), 0x1234);
    EXPECT_EQ(notes.back(), (SOpRegParam{0, BoardToolsTest_Main, 0, 0x6000, 0x1234, false}));

    // A write the board does not acknowledge: the failure box, and the caller told so.
    SEmuPacketFault unacknowledged;
    unacknowledged.Kind = EEmuPacketFaultKind::RegWriteUnanswered;
    unacknowledged.Register = 0x6000;
    BoardToolsTest_Emu().Fault_Inject(unacknowledged);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    QTest::mouseClick(LumbrelTest::ChildByText<QPushButton>(&dialog, BoardToolsTest_Later(395)), Qt::LeftButton);
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, LumbrelText::Text(148).toStdWString());
    EXPECT_FALSE(notes.back().status);
    // One note per access: write, read, failed read, failed write.
    EXPECT_EQ(notes.size(), 4u);
}

TEST_F(RegisterDialog, Shot)
{
    OpRegValue_Control dialog;
    dialog.opRegParam_Set({.deviceIndex = 0, .boardType = BoardToolsTest_Main, .address = 0x1F, .value = 26});
    dialog.resize(dialog.sizeHint());
    LumbrelTest::Shot(&dialog, "OpRegValue_Control");
    std::unique_ptr<OpRegValue_Control> golden;
    // The callback gives the golden's dialog the same register as the shot above.
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_OpRegValue_Control", LumbrelTest::Maker(golden), [](QWidget* page) {
        static_cast<OpRegValue_Control*>(page)->opRegParam_Set({.deviceIndex = 0, .boardType = BoardToolsTest_Main, .address = 0x1F, .value = 26});
    });
}
