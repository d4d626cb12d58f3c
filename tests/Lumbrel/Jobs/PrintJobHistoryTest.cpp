// The Qt print history window over the settings store's history: its captions and rows, the Clear
// button revealed only by the chord, the Clear question and a refused clear, Close, and its shots.
#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "CSerialize_PrintHistory.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "LumbrelTestSupport.h"
#include "PageRules.h"
#include "PrintJobHistory_Control.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
// The arguments follow the window's columns from left to right, so a record reads like the row
// expected of it.
SPrintHistoryRecord PrintJobHistoryTest_Record(const std::wstring& time, const std::wstring& file, int passes,
                                               bool cancelled, float area, float length)
{
    SPrintHistoryRecord record;
    record.printTime(time);
    record.jobFullPath(file);
    record.passNum(passes);
    record.jobCancel(cancelled);
    record.printedArea_m2(area);
    record.printedLength_m(length);
    return record;
}

// The window is held by a QPointer because it may delete itself; the pointer then turns null
// instead of dangling.
class PrintJobHistoryTest : public ::testing::Test
{
protected:
    // In this mode captions come out as ids such as S339, so the expected texts do not depend on
    // the wording. The switch is static and outlives the test, hence the reset in TearDown.
    void SetUp() override { CSerialize_LocalString::IdText_Set(true); }
    void TearDown() override
    {
        wendlecot_test::Serialize_Refuse(L"");
        // The window has no parent to delete it. If a test never opened one or it is already gone,
        // the pointer is null and delete does nothing.
        delete m_window.data();
        CSerialize_LocalString::IdText_Set(false);
    }
    // Replaces the whole stored list. Tests call it before open(), so the window finds the records
    // when it is built.
    static void history(const std::vector<SPrintHistoryRecord>& records)
    {
        ASSERT_TRUE(GC_Helper::PrintHistory().printHistory_list_Set(records, true));
    }
    PrintJobHistory_Control* open()
    {
        // The previous window is not deleted here: a caller that opens a second one must delete
        // the first, since m_window is the only hold on it.
        m_window = new PrintJobHistory_Control(nullptr, Qt::Dialog);
        m_window->resize(1160, 400);
        m_window->show();
        UiTestKit::pump();
        return m_window.data();
    }
    // Gives the text as displayed; a cell outside the table reads as an empty string.
    QString cell(int row, int column) const { return m_window->Model_Get()->index(row, column).data().toString(); }
    void chord(Qt::Key key) const
    {
        // All three modifiers go with the key, and the key goes to the window itself, not to a
        // child widget.
        QTest::keyClick(m_window.data(), key, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    }
    std::vector<SPrintHistoryRecord> twoPrints() const
    {
        // The areas and lengths are exact in binary floating point, so the cells show them without
        // rounding digits: 0.125 stays 0.125 and 12.0 reads 12. One print is cancelled and one is
        // not, to cover both letters.
        return {PrintJobHistoryTest_Record(L"2026-12-01 08:00:05", L"/jobs/poster.prn", 4, false, 2.5F, 1.25F),
                PrintJobHistoryTest_Record(L"2026-12-02 17:30:00", L"/jobs/banner.prn", 8, true, 0.125F, 12.0F)};
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    QPointer<PrintJobHistory_Control> m_window;
};
} // namespace

TEST_F(PrintJobHistoryTest, AnEmptyHistoryShowsTheCaptionsAndNoRow)
{
    history({});
    PrintJobHistory_Control* window = open();
    EXPECT_EQ(window->windowTitle(), "S339 S193");
    QStandardItemModel* model = window->Model_Get();
    EXPECT_EQ(model->rowCount(), 0);
    const std::vector<QString> captions = {"S444", "S229", "Pass", "S52", "S72 S22(S419)", "S339 S237(S265)"};
    ASSERT_EQ(model->columnCount(), 6);
    for (int column = 0; column < 6; ++column)
        EXPECT_EQ(model->headerData(column, Qt::Horizontal).toString(), captions[column]) << column;
    EXPECT_EQ(window->TableView_Get()->columnWidth(0), 200);
    EXPECT_EQ(window->TableView_Get()->columnWidth(1), 400);
    EXPECT_EQ(window->TableView_Get()->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_EQ(window->TableView_Get()->selectionMode(), QAbstractItemView::SingleSelection);
}

TEST_F(PrintJobHistoryTest, EachRecordIsARowInStoredOrderAndACancelledPrintReadsY)
{
    history(twoPrints());
    open();
    // Must stop the test on a wrong count, because item() below gives null for a missing row and
    // is dereferenced.
    ASSERT_EQ(m_window->Model_Get()->rowCount(), 2);
    const std::vector<std::vector<QString>> rows = {
        {"2026-12-01 08:00:05", "/jobs/poster.prn", "4", "N", "2.5", "1.25"},
        {"2026-12-02 17:30:00", "/jobs/banner.prn", "8", "Y", "0.125", "12"}};
    for (int row = 0; row < 2; ++row)
    {
        for (int column = 0; column < 6; ++column)
        {
            EXPECT_EQ(cell(row, column), rows[row][column]) << row << " " << column;
            EXPECT_EQ(m_window->Model_Get()->item(row, column)->textAlignment(), Qt::AlignCenter);
        }
    }
}

TEST_F(PrintJobHistoryTest, ClearIsHiddenUntilTheChordAndStaysShown)
{
    history(twoPrints());
    PrintJobHistory_Control* window = open();
    EXPECT_FALSE(window->Button_Clear()->isVisible());
    // The reveal key without all three modifiers, and another key with them: still hidden.
    QTest::keyClick(window, PageRules::RevealKey, Qt::ShiftModifier | Qt::ControlModifier);
    QTest::keyClick(window, PageRules::RevealKey);
    // Q stands for a key other than the reveal key, so this test needs changing if
    // PageRules::RevealKey ever becomes Q.
    chord(Qt::Key_Q);
    EXPECT_FALSE(window->Button_Clear()->isVisible());
    chord(PageRules::RevealKey);
    EXPECT_TRUE(window->Button_Clear()->isVisible());
    // The chord is no toggle by other keys: once shown, the button stays through another chord and
    // a plain key.
    chord(Qt::Key_Q);
    QTest::keyClick(window, Qt::Key_A);
    EXPECT_TRUE(window->Button_Clear()->isVisible());
}

TEST_F(PrintJobHistoryTest, ClearAsksAndOnlyYesEmptiesTheHistory)
{
    history(twoPrints());
    PrintJobHistory_Control* window = open();
    chord(PageRules::RevealKey);

    // The answer is scripted before the click, because the question runs inside the click and
    // mouseClick returns only after it is answered.
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&No"));
    QTest::mouseClick(window->Button_Clear(), Qt::LeftButton);
    // No must leave both sides alone, the rows shown and the stored list; after Yes both are
    // checked again for being empty.
    EXPECT_EQ(window->Model_Get()->rowCount(), 2);
    EXPECT_EQ(GC_Helper::PrintHistory().printHistory_list().size(), 2u);
    // Guards the [0] below, and shows that one click asks one question.
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    // The button and its question say what it does ("Delete"), not the heads' "Clean".
    EXPECT_EQ(window->Button_Clear()->text().toStdWString(), L"S104");
    EXPECT_EQ(UiTestKit::modalsSeen()[0].text, L"S104 S16 S339 S192?");
    EXPECT_EQ(UiTestKit::modalsSeen()[0].title, L"");

    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
    QTest::mouseClick(window->Button_Clear(), Qt::LeftButton);
    EXPECT_EQ(window->Model_Get()->rowCount(), 0);
    EXPECT_TRUE(GC_Helper::PrintHistory().printHistory_list().empty());
    // Stored: a fresh store reads the empty history.
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_TRUE(GC_Helper::PrintHistory().printHistory_list().empty());
}

TEST_F(PrintJobHistoryTest, ARefusedClearSaysFailureAndKeepsTheRows)
{
    history(twoPrints());
    PrintJobHistory_Control* window = open();
    chord(PageRules::RevealKey);
    // Set only after history() has written the records, as that write would be refused too.
    wendlecot_test::Serialize_Refuse(L"PrintHistory.xml");
    // Two boxes are scripted in the order they come: the question, answered with Yes, then the
    // failure message.
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    // Called directly instead of through a click, since a click could not hand back the result.
    EXPECT_FALSE(window->m_button_Clear_clicked());
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 2u);
    EXPECT_EQ(UiTestKit::modalsSeen()[1].text, L"S155");
    EXPECT_EQ(window->Model_Get()->rowCount(), 2);
    EXPECT_EQ(GC_Helper::PrintHistory().printHistory_list().size(), 2u) << "the store keeps what its file holds";
}

TEST_F(PrintJobHistoryTest, CloseEndsTheWindow)
{
    history({});
    PrintJobHistory_Control* window = open();
    // With this attribute closing also schedules the deletion; without it the window would only be
    // hidden and m_window would stay set.
    window->setAttribute(Qt::WA_DeleteOnClose);
    QTest::mouseClick(window->Button_Close(), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    // The deletion waits as a posted event, so it is delivered by hand here. From then on the raw
    // window pointer is dead, which is why visibility is checked before and m_window is asked
    // after.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(m_window.isNull());
}

TEST_F(PrintJobHistoryTest, Shot)
{
    // The shots show the real captions, so the id mode from SetUp is switched off before the first
    // window is built.
    CSerialize_LocalString::IdText_Set(false);
    history({});
    open();
    LumbrelTest::Shot(m_window.data(), "PrintJobHistory", "empty");
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PrintJobHistory_empty", [&] {
        // The maker deletes the window still open from the shot before it makes the next.
        delete m_window.data();
        return open();
    });
    delete m_window.data();
    history(twoPrints());
    open();
    chord(PageRules::RevealKey);
    LumbrelTest::Shot(m_window.data(), "PrintJobHistory", "records");
    EXPECT_UI_QT_TREE_GOLDEN(
        "Lumbrel_PrintJobHistory_records_revealed",
        [&] {
            delete m_window.data();
            // A newly made window hides Clear again, so the chord is repeated on it in the last
            // argument.
            return open();
        },
        [&](QWidget*) { chord(PageRules::RevealKey); });
}
