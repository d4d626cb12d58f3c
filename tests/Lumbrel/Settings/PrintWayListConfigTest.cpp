// The print-way order page: one combination's print ways in stored order, each move stored and read
// back by a fresh store with the moved row still selected, no move past either end, and the row and
// combination reported to the page's owner.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CSerialize_PrintWay.h"
#include "GC_Helper.h"
#include "LumbrelTestSupport.h"
#include "PrintWayListConfig_Control.h"
#include "PrintWayPagesTestSupport.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
QStringList PrintWayListConfigTest_Rows(PrintWayListConfig_Control* page)
{
    QStringList rows;
    // Reads the first column of the model in row order, so the result does not depend on what the
    // table has scrolled into view.
    for (int row = 0; row < page->model()->rowCount(); ++row)
        rows << page->model()->item(row)->text();
    return rows;
}

class PrintWayListConfig : public ::testing::Test
{
protected:
    // The tests count on what this writes: CMYK first with four print ways, then KCMY with one.
    void SetUp() override { printwaytest::Settings_Write(); }
    PrintWayListConfig_Control* open()
    {
        m_page = std::make_unique<PrintWayListConfig_Control>();
        // Connected after construction and before show(), so reports sent while the page is being
        // built are not recorded. The page is the context object, so the connection ends with it.
        QObject::connect(
            m_page.get(), &PrintWayListConfig_Control::signal_DataChanged,
            [this](const std::wstring& colorInfo, int32_t row) { m_reports.emplace_back(colorInfo, row); });
        m_page->show();
        return m_page.get();
    }
    // The display names of the first combination as a fresh store reads them.
    static QStringList stored()
    {
        UiTestKit::UiMachine::reloadSettings();
        QStringList names;
        for (const SPrintWayItem& item : GC_Helper::PrintWay().PrintWayType_list().at(0).Items)
            names << QString::fromStdWString(item.DisplayName);
        return names;
    }
    void select(int row)
    {
        QTableView* table = m_page->tableView();
        // The click goes to the viewport because that is the widget that takes the table's mouse
        // events, and visualRect gives viewport coordinates. The row has to be in view for the
        // click to hit it.
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::KeyboardModifiers(),
                          table->visualRect(m_page->model()->index(row, 0)).center());
    }

    // Declared before the page, so the page is destroyed while the machine still exists.
    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<PrintWayListConfig_Control> m_page;
    std::vector<std::pair<std::wstring, int32_t>> m_reports;
};
} // namespace

TEST_F(PrintWayListConfig, MovesAreStoredAtOnceAndTheMovedRowStaysSelected)
{
    PrintWayListConfig_Control* page = open();
    const QStringList initial{QStringLiteral("One group"), QStringLiteral("Two groups"), QStringLiteral("White only"),
                              QStringLiteral("Again one")};
    // ASSERT, because the rows used below mean nothing if the starting order is different.
    ASSERT_EQ(PrintWayListConfigTest_Rows(page), initial);
    EXPECT_EQ(page->tableView()->currentIndex().row(), 0);
    select(2);
    EXPECT_EQ(m_reports.back(), std::make_pair(std::wstring(L"CMYK"), 2));
    // Row 2, White only, changes places with row 1, Two groups.
    QTest::mouseClick(page->button_MoveUp(), Qt::LeftButton);
    const QStringList moved{QStringLiteral("One group"), QStringLiteral("White only"), QStringLiteral("Two groups"),
                            QStringLiteral("Again one")};
    EXPECT_EQ(PrintWayListConfigTest_Rows(page), moved);
    EXPECT_EQ(page->tableView()->currentIndex().row(), 1);
    EXPECT_EQ(stored(), moved);
    QTest::mouseClick(page->button_MoveDown(), Qt::LeftButton);
    // The second click works only if the selection followed the first: White only goes from row 1
    // to 2 and then to 3. Had the selection stayed at 1, this click would move another print way.
    QTest::mouseClick(page->button_MoveDown(), Qt::LeftButton);
    EXPECT_EQ(page->tableView()->currentIndex().row(), 3);
    EXPECT_EQ(stored(), (QStringList{QStringLiteral("One group"), QStringLiteral("Two groups"),
                                     QStringLiteral("Again one"), QStringLiteral("White only")}));
}

TEST_F(PrintWayListConfig, NoMovePastEitherEndAndNothingLogged)
{
    PrintWayListConfig_Control* page = open();
    const QStringList before = stored();
    const settingstest::CErrorLogMark errors;
    select(0);
    // The slot is called directly, because a mouse click would lose the return value that tells a
    // refused move.
    EXPECT_FALSE(page->m_button_MoveUp_clicked());
    select(3);
    EXPECT_FALSE(page->m_button_MoveDown_clicked());
    EXPECT_EQ(stored(), before);
    EXPECT_FALSE(errors.Has("failure"));
}

TEST_F(PrintWayListConfig, AnotherCombinationShowsItsOwnWaysAndRowsAreClamped)
{
    PrintWayListConfig_Control* page = open();
    // A row out of range is not an error: the call still returns true, 99 selects the last of the
    // four rows and -4 the first.
    ASSERT_TRUE(page->update_tableView_model(99));
    EXPECT_EQ(page->tableView()->currentIndex().row(), 3);
    ASSERT_TRUE(page->update_tableView_model(-4));
    EXPECT_EQ(page->tableView()->currentIndex().row(), 0);
    QTest::keyClick(page->colorInfoString_Control(), Qt::Key_Down);
    EXPECT_EQ(page->colorInfoString_Control()->currentText(), QStringLiteral("KCMY"));
    EXPECT_EQ(PrintWayListConfigTest_Rows(page).size(), 1);
    // A new combination is reported with its own name and row 0, not with the row last selected in
    // CMYK.
    EXPECT_EQ(m_reports.back(), std::make_pair(std::wstring(L"KCMY"), 0));
}

TEST_F(PrintWayListConfig, Shot)
{
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PrintWayListConfig_Control", [&] { return open(); });
    LumbrelTest::Shot(open(), "PrintWayListConfig_Control");
}
