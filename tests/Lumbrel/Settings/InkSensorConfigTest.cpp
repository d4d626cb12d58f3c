// The sub-tank ink sensor list: the table shows the stored list, every action stores the whole list
// at once and selects the row it names, actions without a fitting row do nothing, and the editor
// offers the sub-tank colours and sensors 0 to 9 and keeps a stored one it does not offer.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QItemSelectionModel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <vector>

#include "CSerialize_InkSensor_SubTank.h"
#include "EColorCode.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "InkSensorConfigControl.h"
#include "LumbrelTestSupport.h"
#include "LumbrelText.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
using InkSensorConfigTest_List = std::vector<SInkTankParam>;

// Gives each test a list of three entries that differ in both colour and sensor, so a moved,
// replaced or deleted row can be told from its neighbours. Tests act through the page's buttons,
// then compare stored() for the data and selected() for the row the page chose.
class InkSensorPage : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GC_InkSensor_SubTank().VecInkTankParam_Set(
            {{EColorCode::K, 1}, {EColorCode::C, 2}, {EColorCode::M, 3}}));
    }
    void TearDown() override
    {
        // Destroys the page before the machine member goes, and clears a refusal that a test left
        // early may still have set.
        m_page.reset();
        wendlecot_test::Serialize_Refuse(L"");
    }
    // The page loads the list while it is built or shown, so a test that needs another list stores
    // it before this call. A second call destroys the earlier page and everything parented to it.
    InkSensorConfigControl* open()
    {
        m_page = std::make_unique<InkSensorConfigControl>();
        m_page->show();
        return m_page.get();
    }
    static InkSensorConfigTest_List stored()
    {
        // Without the reload a list changed only in memory would pass as stored.
        UiTestKit::UiMachine::reloadSettings();
        return GC_InkSensor_SubTank().VecInkTankParam_Get();
    }
    // Returns -1 when no row is selected, which keeps an empty selection distinct from row 0.
    int selected() const
    {
        const QModelIndexList rows = m_page->tableView()->selectionModel()->selectedRows();
        return rows.isEmpty() ? -1 : rows.first().row();
    }
    void select(int row) { m_page->tableView()->selectRow(row); }
    // Runs the editor the button opens: edit sets it up, then OK.
    // Null edit: the editor is closed without OK. True when an editor opened.
    bool editor(QWidget* clicked, const std::function<void(InkSensorConfigControl_Single&)>& edit, bool doubleClick = false)
    {
        bool opened = false;
        // Queued before the click, because a modal editor runs its own event loop inside the click
        // and nothing after the click would run until it closes. The timer fires in that loop and
        // finds the editor as the active modal widget.
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<InkSensorConfigControl_Single*>(QApplication::activeModalWidget());
            // No editor came up, so opened stays false and the caller learns that the action did
            // nothing.
            if (dialog == nullptr)
                return;
            opened = true;
            // An empty std::function counts as null, whereas an empty lambda does not: the lambda
            // still presses OK and accepts the editor's values.
            if (!edit)
            {
                dialog->close();
                return;
            }
            edit(*dialog);
            QTest::mouseClick(dialog->ok_Button(), Qt::LeftButton);
        });
        if (doubleClick)
        {
            QWidget* viewport = m_page->tableView()->viewport();
            // A double click is aimed at the second row whatever clicked holds, so callers may
            // pass a null button. The cell's rectangle is in viewport coordinates, which is why
            // the events go to the viewport and not to the table.
            const QRect cell = m_page->tableView()->visualRect(m_page->model()->index(1, 1));
            QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, cell.center());
            QTest::mouseDClick(viewport, Qt::LeftButton, Qt::NoModifier, cell.center());
        }
        else
            QTest::mouseClick(clicked, Qt::LeftButton);
        // When no editor opened, the timer may still be pending. It has to run before this
        // function returns, since its lambda refers to opened and edit by reference.
        QCoreApplication::processEvents();
        return opened;
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<InkSensorConfigControl> m_page;
};
} // namespace

TEST_F(InkSensorPage, TheTableShowsTheStoredListWithNothingSelected)
{
    InkSensorConfigControl* page = open();
    EXPECT_EQ(page->windowTitle(), LumbrelText::Join({208, 375}));
    QStandardItemModel* model = page->model();
    ASSERT_EQ(model->rowCount(), 3);
    EXPECT_EQ(model->columnCount(), 2);
    EXPECT_EQ(model->horizontalHeaderItem(0)->text(), LumbrelText::Text(64));
    EXPECT_EQ(model->horizontalHeaderItem(1)->text(), LumbrelText::Text(375));
    EXPECT_EQ(model->item(1, 0)->text(), QStringLiteral("C"));
    EXPECT_EQ(model->item(2, 1)->text(), QStringLiteral("3"));
    EXPECT_EQ(model->item(2, 1)->textAlignment(), Qt::AlignCenter);
    EXPECT_EQ(selected(), -1);
    EXPECT_EQ(page->tableView()->editTriggers(), QAbstractItemView::NoEditTriggers);

    // Nothing selected: the row actions do nothing.
    for (QPushButton* button : {page->delete_Button(), page->moveUp_Button(), page->moveDown_Button()})
        QTest::mouseClick(button, Qt::LeftButton);
    // The null edit would close an editor that opened against expectation, so a failure shows up
    // as true here and does not leave the test stuck in a modal loop.
    EXPECT_FALSE(editor(page->edit_Button(), nullptr));
    EXPECT_EQ(stored(), (InkSensorConfigTest_List{{EColorCode::K, 1}, {EColorCode::C, 2}, {EColorCode::M, 3}}));
}

TEST_F(InkSensorPage, AddAppendsAndSelectsTheNewEntryAndAClosedEditorAddsNothing)
{
    InkSensorConfigControl* page = open();
    EXPECT_TRUE(editor(page->add_Button(), [](InkSensorConfigControl_Single& dialog) {
        // 26 colours are offered, so the last one, Sp9, has index 25; the ten sensors are 0 to 9.
        // A new entry starts at the first of each, Y and 0.
        EXPECT_EQ(dialog.colorCode_ComboBox()->count(), 26);
        EXPECT_EQ(dialog.colorCode_ComboBox()->currentText(), QStringLiteral("Y"));
        EXPECT_EQ(dialog.colorCode_ComboBox()->itemText(25), QStringLiteral("Sp9"));
        EXPECT_EQ(dialog.sensorIndex_ComboBox()->count(), 10);
        EXPECT_EQ(dialog.sensorIndex_ComboBox()->currentText(), QStringLiteral("0"));
        dialog.colorCode_ComboBox()->setCurrentText(QStringLiteral("Lc"));
        dialog.sensorIndex_ComboBox()->setCurrentText(QStringLiteral("7"));
    }));
    // The list had three entries, so the appended one is at index 3, and that is also the row
    // expected to be selected.
    EXPECT_EQ(stored().back(), (SInkTankParam{EColorCode::Lc, 7}));
    EXPECT_EQ(page->model()->rowCount(), 4);
    EXPECT_EQ(selected(), 3);
    EXPECT_TRUE(editor(page->add_Button(), nullptr));
    EXPECT_EQ(stored().size(), 4u);
}

TEST_F(InkSensorPage, EditReplacesTheSelectedEntryAlsoOnADoubleClickAndKeepsAnUnofferedColourAndSensor)
{
    // R is not among the offered colours and 12 lies beyond sensor 9, so the second entry tests
    // both boxes at once. It sits in row 1 because that is the row the double click hits.
    ASSERT_TRUE(GC_InkSensor_SubTank().VecInkTankParam_Set(
        {{EColorCode::K, 1}, {EColorCode::R, 12}, {EColorCode::M, 3}}));
    InkSensorConfigControl* page = open();
    // Neither R nor 12 is offered: each is its box's own last item, shown, and OK keeps the entry.
    EXPECT_TRUE(editor(nullptr,
                       [](InkSensorConfigControl_Single& dialog) {
                           // One item is added behind the offered ones in each box: 26 + 1 = 27
                           // colours with R at index 26, and 10 + 1 = 11 sensors with 12 at index
                           // 10.
                           EXPECT_EQ(dialog.colorCode_ComboBox()->count(), 27);
                           EXPECT_EQ(dialog.colorCode_ComboBox()->currentIndex(), 26);
                           EXPECT_EQ(dialog.colorCode_ComboBox()->currentText(), QStringLiteral("R"));
                           EXPECT_EQ(dialog.sensorIndex_ComboBox()->count(), 11);
                           EXPECT_EQ(dialog.sensorIndex_ComboBox()->currentIndex(), 10);
                           EXPECT_EQ(dialog.sensorIndex_ComboBox()->currentText(), QStringLiteral("12"));
                       },
                       true));
    EXPECT_EQ(stored()[1], (SInkTankParam{EColorCode::R, 12})) << "accepted unchanged";
    EXPECT_EQ(selected(), 1);
    // No row is selected again here: the edit button works on row 1, which the accepted
    // double-click edit left selected.
    EXPECT_TRUE(editor(page->edit_Button(), [](InkSensorConfigControl_Single& dialog) {
        dialog.colorCode_ComboBox()->setCurrentText(QStringLiteral("K"));
        dialog.sensorIndex_ComboBox()->setCurrentText(QStringLiteral("3"));
    }));
    EXPECT_EQ(stored(), (InkSensorConfigTest_List{{EColorCode::K, 1}, {EColorCode::K, 3}, {EColorCode::M, 3}}))
        << "duplicates are allowed";
    // An offered value is selected as it is, with nothing added.
    InkSensorConfigControl_Single dialog(page);
    // The editor is filled directly and never shown, since only the contents of its boxes matter.
    // Lc and 7 are both offered, so the counts stay at 26 and 10.
    dialog.InkTankParam_Set({EColorCode::Lc, 7});
    EXPECT_EQ(dialog.colorCode_ComboBox()->currentText(), QStringLiteral("Lc"));
    EXPECT_EQ(dialog.sensorIndex_ComboBox()->currentIndex(), 7);
    EXPECT_EQ(dialog.colorCode_ComboBox()->count(), 26);
    EXPECT_EQ(dialog.sensorIndex_ComboBox()->count(), 10);
}

TEST_F(InkSensorPage, MovesSwapWithTheNeighbourAndStopAtTheEnds)
{
    InkSensorConfigControl* page = open();
    select(0);
    QTest::mouseClick(page->moveUp_Button(), Qt::LeftButton);
    EXPECT_EQ(stored()[0].colorCode, EColorCode::K) << "the first row does not move up";
    QTest::mouseClick(page->moveDown_Button(), Qt::LeftButton);
    // K went from row 0 to row 1 and the selection went with it. The next click therefore moves
    // the same entry on to row 2 without a new select().
    EXPECT_EQ(stored(), (InkSensorConfigTest_List{{EColorCode::C, 2}, {EColorCode::K, 1}, {EColorCode::M, 3}}));
    EXPECT_EQ(selected(), 1);
    QTest::mouseClick(page->moveDown_Button(), Qt::LeftButton);
    EXPECT_EQ(selected(), 2);
    QTest::mouseClick(page->moveDown_Button(), Qt::LeftButton);
    EXPECT_EQ(stored(), (InkSensorConfigTest_List{{EColorCode::C, 2}, {EColorCode::M, 3}, {EColorCode::K, 1}}))
        << "the last row does not move down";
    // Moving up from the last row swaps K with M again, which gives back the order C, K, M from
    // before the second move down.
    QTest::mouseClick(page->moveUp_Button(), Qt::LeftButton);
    EXPECT_EQ(stored(), (InkSensorConfigTest_List{{EColorCode::C, 2}, {EColorCode::K, 1}, {EColorCode::M, 3}}));
    EXPECT_EQ(selected(), 1);
}

TEST_F(InkSensorPage, DeleteSelectsTheNextRowAndTheLastDeletionLeavesAnEmptyTable)
{
    InkSensorConfigControl* page = open();
    // Takes the list from three rows to none. Deleting row 2 leaves rows 0 and 1, so the selection
    // falls back to 1. Deleting row 0 moves the next entry into row 0, where the selection stays,
    // so the last delete needs no select().
    select(2);
    QTest::mouseClick(page->delete_Button(), Qt::LeftButton);
    EXPECT_EQ(selected(), 1) << "the deleted last row hands the selection to the new last";
    select(0);
    QTest::mouseClick(page->delete_Button(), Qt::LeftButton);
    EXPECT_EQ(selected(), 0);
    QTest::mouseClick(page->delete_Button(), Qt::LeftButton);
    EXPECT_TRUE(stored().empty());
    EXPECT_EQ(page->model()->rowCount(), 0);
    EXPECT_EQ(selected(), -1);
}

TEST_F(InkSensorPage, ARefusedStoreIsLoggedAndTheTableStays)
{
    InkSensorConfigControl* page = open();
    select(1);
    // Set only after the page has loaded, so the refusal meets the page's own store and not the
    // preparation of the test.
    wendlecot_test::Serialize_Refuse(L"InkSensor_SubTank.xml");
    const settingstest::CErrorLogMark errors;
    QTest::mouseClick(page->delete_Button(), Qt::LeftButton);
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(page->model()->rowCount(), 3);
    // The lambda is empty but not null, so OK is pressed and a fourth entry would be added if the
    // store were accepted. The editor still opens after the earlier refusal, and the row count
    // stays at 3.
    EXPECT_TRUE(editor(page->add_Button(), [](InkSensorConfigControl_Single&) {}));
    EXPECT_EQ(page->model()->rowCount(), 3);
    // Lifted before stored() is called, so the check reads the settings under normal conditions.
    wendlecot_test::Serialize_Refuse(L"");
    EXPECT_EQ(stored().size(), 3u) << "the refused list reached neither memory nor the file";
}

// Needs no page or machine, as the function only turns a number into text; hence a plain TEST
// without the fixture.
TEST(InkSensorHelper, ZeroFillWritesTheBaseThePaddingAndThePrefix)
{
    struct Case
    {
        int value, width, base;
        bool showBase;
        const wchar_t* text;
    };
    // The width is a minimum for the digits alone: 255 in base 16 is ff, padded to 00ff, and the
    // prefix comes on top, giving 0x00ff. A longer number is not cut, so 1234 at width 2 stays
    // whole, and width 0 adds no padding. Base 10 gets no prefix even when one is asked for, so 9
    // at width 2 becomes 09.
    const Case cases[] = {{7, 0, 10, false, L"7"},     {7, 3, 10, false, L"007"}, {1234, 2, 10, false, L"1234"},
                          {255, 4, 16, true, L"0x00ff"}, {255, 0, 16, false, L"ff"}, {5, 3, 2, false, L"101"},
                          {9, 2, 10, true, L"09"}};
    for (const Case& c : cases)
        EXPECT_EQ(Int32_2_WString_ZeroFill(c.value, c.width, c.base, c.showBase), c.text) << c.value;
}

TEST_F(InkSensorPage, Shot)
{
    // A fresh page has nothing selected, so the second lambda selects row 1 once the page is
    // there, and the golden tree shows a selected row.
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_InkSensorConfigControl_three_tanks", [&] { return open(); }, [&](QWidget*) { select(1); });
    // Opened anew after the golden check, whose page this replaces. The pointer stays valid for
    // the rest of the test because open() is not called again.
    InkSensorConfigControl* page = open();
    select(1);
    LumbrelTest::Shot(page, "InkSensorConfigControl", "three_tanks");
    // The page is this dialog's parent, yet the dialog lives on the stack. It is destroyed at the
    // end of the test body, before TearDown resets the page; in the other order the parent would
    // delete a child it must not.
    InkSensorConfigControl_Single dialog(page);
    dialog.InkTankParam_Set({EColorCode::M, 3});
    LumbrelTest::Shot(&dialog, "InkSensorConfigControl_Single");
    std::unique_ptr<InkSensorConfigControl_Single> single;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_InkSensorConfigControl_Single", [&] {
        // The pointer outside the lambda keeps the editor alive after the lambda returns, and a
        // repeated call replaces the previous one. It too is released before the page that is its
        // parent.
        single = std::make_unique<InkSensorConfigControl_Single>(page);
        single->InkTankParam_Set({EColorCode::M, 3});
        return single.get();
    });
}
