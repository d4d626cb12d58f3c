// The printed-area table: header texts, one centred row per stored record in order, the second area
// left of the first, nothing editable.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include "CC_LocalString.h"
#include "CSerialize_PrintAreaStatistic.h"
#include "GC_Helper.h"
#include "LumbrelTestSupport.h"
#include "PrintAreaStatisticsControl.h"
#include "UiMachine.h"

namespace
{
// Records go into the print-area store first, then a panel is built, and its model and view are
// read back. The store is reached through a static accessor, so its contents must be set before
// the panel is constructed. The row helper turns a model row into a string list, which lets one
// comparison cover all its cells. The first test goes from an empty store to three records with
// two panels, and the second pictures the three-record panel.
QStringList PrintAreaStatisticsTest_Row(const QStandardItemModel& model, int row)
{
    QStringList cells;
    // A cell without an item gives a null pointer here, so the row must exist and be filled; the
    // caller asserts the row count first.
    for (int column = 0; column < model.columnCount(); ++column)
        cells << model.item(row, column)->text();
    return cells;
}
} // namespace

TEST(PrintAreaStatisticsControl, HeaderAndRowsAsStored)
{
    UiTestKit::UiMachine machine("usb3-default");
    CSerialize_LocalString::IdText_Set(true);
    ASSERT_TRUE(GC_Helper::PrintAreaStatistic().PrintAreaParam_list_Set({}, false));
    {
        // The block destroys this panel before the texts are switched back and new records are
        // stored.
        PrintAreaStatisticsControl panel;
        EXPECT_EQ(panel.windowTitle(), "S1102");
        QStandardItemModel& model = *panel.Table_Model();
        ASSERT_EQ(model.columnCount(), 4);
        const QStringList headers = {"S371(X)", "S371(Y)", "S72 S22(S419)", "S52 S22(S419)"};
        for (int column = 0; column < 4; ++column)
        {
            EXPECT_EQ(model.horizontalHeaderItem(column)->text(), headers[column]);
            EXPECT_EQ(panel.Table_View()->columnWidth(column), 200);
        }
        EXPECT_EQ(model.rowCount(), 0);
        QTableView& view = *panel.Table_View();
        EXPECT_EQ(view.editTriggers(), QAbstractItemView::NoEditTriggers);
        EXPECT_EQ(view.selectionBehavior(), QAbstractItemView::SelectRows);
        EXPECT_EQ(view.selectionMode(), QAbstractItemView::SingleSelection);
    }
    CSerialize_LocalString::IdText_Set(false);
    ASSERT_TRUE(GC_Helper::PrintAreaStatistic().PrintAreaParam_list_Set(
        {{720, 600, 12.5, 0.25}, {360, 300, 3.0, 0.0}, {1440, 1200, 0.125, 7.75}}, false));
    PrintAreaStatisticsControl panel;
    QStandardItemModel& model = *panel.Table_Model();
    ASSERT_EQ(model.rowCount(), 3);
    // Numbers appear without padding: 12.5 stays "12.5", while 3.0 and 0.0 in the next record
    // become "3" and "0".
    EXPECT_EQ(PrintAreaStatisticsTest_Row(model, 0), (QStringList{"720", "600", "12.5", "0.25"}));
    EXPECT_EQ(PrintAreaStatisticsTest_Row(model, 1), (QStringList{"360", "300", "3", "0"}));
    EXPECT_EQ(PrintAreaStatisticsTest_Row(model, 2), (QStringList{"1440", "1200", "0.125", "7.75"}));
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 4; ++column)
            EXPECT_EQ(model.item(row, column)->textAlignment(), Qt::AlignCenter);
    // A double click edits nothing.
    panel.show();
    QTableView& view = *panel.Table_View();
    // The rectangle is in viewport coordinates, so the click must go to the viewport and not to
    // the view itself.
    const QRect cell = view.visualRect(model.index(0, 2));
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    // An open editor would be found as the cell's widget or as a line edit below the view.
    EXPECT_EQ(view.indexWidget(model.index(0, 2)), nullptr);
    EXPECT_TRUE(view.findChildren<QLineEdit*>().isEmpty());
    EXPECT_EQ(model.item(0, 2)->text(), "12.5");
}

TEST(PrintAreaStatisticsControl, Shot)
{
    UiTestKit::UiMachine machine("usb3-default");
    ASSERT_TRUE(GC_Helper::PrintAreaStatistic().PrintAreaParam_list_Set(
        {{720, 600, 12.5, 0.25}, {360, 300, 3.0, 0.0}, {1440, 1200, 0.125, 7.75}}, false));
    PrintAreaStatisticsControl panel(nullptr, Qt::Dialog);
    panel.show();
    // Opened wide enough for every column.
    EXPECT_GE(panel.Table_View()->viewport()->width(), 4 * 200);
    LumbrelTest::Shot(&panel, "PrintAreaStatisticsControl", "three_rows");
    std::unique_ptr<PrintAreaStatisticsControl> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PrintAreaStatisticsControl_three_rows", LumbrelTest::Maker(golden, nullptr, Qt::Dialog));
}
