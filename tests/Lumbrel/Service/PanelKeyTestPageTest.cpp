// The panel key test page on the emulated main board's automatic reports: each key's label red while
// its active-low bit reads 0, from the first tick after the report that carried it.
#include <gtest/gtest.h>

#include <QGridLayout>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>

#include <string>

#include "AutoPacket_Parser.h"
#include "AutoReportValue.h"
#include "KeyBoardTestControl.h"
#include "LumbrelTestSupport.h"
#include "ServiceBoardTest.h"
#include "UiTestKit.h"

using namespace servicetest;

namespace
{
class PanelKeyTestPage : public BoardToolsTest_Stack
{
};

const char* const PanelKeyTestPage_Red = "QLabel{ background-color: red;}";
const char* const PanelKeyTestPage_Clear = "QLabel{ background-color: transparent;}";

// The word reaches the parser through a report, then the page takes one tick.
void PanelKeyTestPage_Report(KeyBoardTestControl& page, uint32_t word)
{
    BoardToolsTest_Emu().Report_Word_Set(EEmuReportWord::KeyStatus, word);
    ASSERT_TRUE(UiTestKit::waitUntil(
        [word] { return AutoReportValue::AutoPacket_Parser_Get().key_status_Get().value == word; }));
    QSignalSpy tick(page.Timer(), &QTimer::timeout);
    ASSERT_TRUE(tick.wait(5000));
}

// The names of the keys shown red, in the page's label order (Quality, Cancel ... Enter).
std::string PanelKeyTestPage_RedKeys(KeyBoardTestControl& page)
{
    std::string red;
    for (QLabel* label : page.findChildren<QLabel*>())
    {
        EXPECT_TRUE(label->styleSheet() == PanelKeyTestPage_Red || label->styleSheet() == PanelKeyTestPage_Clear)
            << label->text().toStdString();
        if (label->styleSheet() == PanelKeyTestPage_Red)
            red += (red.empty() ? "" : " ") + label->text().toStdString();
    }
    return red;
}
} // namespace

TEST_F(PanelKeyTestPage, PanelKeyTestPageLaysOutTwelveKeysAndPolls)
{
    KeyBoardTestControl page;
    const QList<QLabel*> labels = page.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 12);
    EXPECT_EQ(page.Timer()->interval(), 10);
    EXPECT_TRUE(page.Timer()->isActive());
    auto* grid = qobject_cast<QGridLayout*>(page.layout());
    ASSERT_NE(grid, nullptr);
    struct SCell
    {
        int row;
        int column;
        const char* text;
    };
    const SCell cells[] = {{0, 0, "Quality"}, {0, 2, "Cancel"}, {1, 0, "Clean"}, {1, 2, "Pause"},
                           {2, 0, "Cut"},     {2, 2, "Base"},   {3, 1, "Up"},    {4, 0, "Left"},
                           {4, 2, "Right"},   {5, 1, "Down"},   {6, 0, "Menu"},  {6, 2, "Enter"}};
    for (const SCell& cell : cells)
    {
        ASSERT_NE(grid->itemAtPosition(cell.row, cell.column), nullptr) << cell.text;
        auto* label = qobject_cast<QLabel*>(grid->itemAtPosition(cell.row, cell.column)->widget());
        ASSERT_NE(label, nullptr) << cell.text;
        EXPECT_EQ(label->text(), cell.text);
        EXPECT_EQ(label->alignment(), Qt::AlignCenter);
    }
}

// Each bit belongs to its key; bits 12 and above change nothing; a released key clears at the next tick.
TEST_F(PanelKeyTestPage, PanelKeyTestPageShowsHeldKeysRed)
{
    KeyBoardTestControl page;
    struct SRow
    {
        uint32_t word;
        const char* red;
    };
    const SRow rows[] = {
        {0x000FFFFF, ""},
        {0x000FFFDF, "Down"},
        {0x000FF000, "Quality Cancel Clean Pause Cut Base Up Left Right Down Menu Enter"},
        {0x00000FFF, ""},
        {0x000FF7FE, "Pause Enter"},
        {0x000FFFF7, "Quality"},
        {0x000FFB7D, "Cancel Clean Left"},
        {0x000FFEDB, "Base Down Menu"},
        {0x000FFDEF, "Cut Right"},
        {0x000FFFBF, "Up"},
        {0x000FFFFF, ""},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.word);
        PanelKeyTestPage_Report(page, row.word);
        EXPECT_EQ(PanelKeyTestPage_RedKeys(page), row.red);
    }
}

TEST_F(PanelKeyTestPage, PanelKeyTestPageShot)
{
    KeyBoardTestControl page;
    page.resize(800, 600);
    PanelKeyTestPage_Report(page, 0x000FFFFF);
    LumbrelTest::Shot(&page, "KeyBoardTestControl", "released");
    std::unique_ptr<KeyBoardTestControl> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_KeyBoardTestControl_released", LumbrelTest::Maker(golden));
    PanelKeyTestPage_Report(page, 0x000FFEDB);
    LumbrelTest::Shot(&page, "KeyBoardTestControl", "held");
}
