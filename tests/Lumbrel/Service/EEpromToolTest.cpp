// The EEPROM tool on the emulated motion board: the numbers of the list read in order, a failed read
// showing nothing.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>

#include <vector>

#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "LumbrelText.h"
#include "ServiceBoardTest.h"
#include "Tolvar_EEprom.h"
#include "UiTestKit.h"

using namespace servicetest;

namespace
{
class EEpromTool : public BoardToolsTest_Stack
{
};

struct BoardToolsTest_EEpromRead
{
    QTextEdit* address = nullptr;
    QTextEdit* result = nullptr;
    QPushButton* read = nullptr;
};

BoardToolsTest_EEpromRead BoardToolsTest_EEprom(Tolvar_EEprom& window)
{
    auto* tab = window.findChild<EEprom_MainBoard_Read*>();
    const QList<QTextEdit*> edits = tab->findChildren<QTextEdit*>();
    return {edits.at(0), edits.at(1), LumbrelTest::ChildByText<QPushButton>(tab, "Read")};
}

QString BoardToolsTest_Line(uint32_t number, uint32_t value)
{
    return QString::asprintf("address = 0x%x(%u); value = 0x%x(%u);\n", number, number, value, value);
}
} // namespace

// Numbers between commas, blanks and colons, hexadecimal after 0x of either case, each read from the
// motion board in order; a part that is no number reads nothing.
TEST_F(EEpromTool, EEpromReadsTheListedParameters)
{
    for (const uint32_t reg : {0u, 7u, 10u, 20u, 30u, 45u, 48u})
        BoardToolsTest_Emu().PacketReg_Set(0, BoardToolsTest_Motion, 0, reg, 1000 + reg);
    Tolvar_EEprom window;
    window.show();
    const auto tab = BoardToolsTest_EEprom(window);
    auto* tabs = window.findChild<QTabWidget*>();
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "MainBoard_Read");
    EXPECT_EQ(tabs->tabText(1), "MainBoard_Write");

    struct SRow
    {
        const char* list;
        std::vector<uint32_t> read;
    };
    const SRow rows[] = {
        {"45,0x30,", {45, 48}},     {"0X30", {48}},        {"30", {30}}, {"0x", {}},
        {"10 20:30", {10, 20, 30}}, {"abc,1.5,-7,7", {7}}, {"", {}},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.list);
        tab.address->setPlainText(row.list);
        QTest::mouseClick(tab.read, Qt::LeftButton);
        QString expected;
        for (const uint32_t reg : row.read)
            expected += BoardToolsTest_Line(reg, 1000 + reg);
        EXPECT_EQ(tab.result->toPlainText(), expected);
    }
}

// A parameter that is not answered ends the read: nothing of it is shown, the last result stays.
TEST_F(EEpromTool, EEpromFailedParameterShowsNothing)
{
    Tolvar_EEprom window;
    window.show();
    const auto tab = BoardToolsTest_EEprom(window);
    tab.result->setPlainText("earlier result");
    SEmuPacketFault fault;
    fault.Kind = EEmuPacketFaultKind::RegReadUnanswered;
    fault.Register = 20;
    BoardToolsTest_Emu().Fault_Inject(fault);
    tab.address->setPlainText("10,20,30");
    const std::string mark = BoardToolsTest_Mark();
    QTest::mouseClick(tab.read, Qt::LeftButton);
    EXPECT_EQ(tab.result->toPlainText(), "earlier result");
    EXPECT_EQ(BoardToolsTest_Reads(BoardToolsTest_Motion, 30), 0u);
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
}

TEST_F(EEpromTool, Shot)
{
    Tolvar_EEprom window;
    window.resize(window.sizeHint());
    LumbrelTest::Shot(&window, "Tolvar_EEprom");
    std::unique_ptr<Tolvar_EEprom> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Tolvar_EEprom", LumbrelTest::Maker(golden));
}
