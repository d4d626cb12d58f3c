// The configuration-type editor: add through its name dialog, delete never the type in use, move, the
// selection after each.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CSerialize_ConfigType.h"
#include "ConfigTypeEdit_Control.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "LocalStringEarlierMap.h"
#include "LumbrelTestSupport.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
using ConfigTypePagesTest_Names = std::vector<std::wstring>;

// Answers the name dialog the next click opens: a name typed and accepted, or (null) cancelled.
void ConfigTypePagesTest_AnswerName(const QString* name)
{
    const QString text = name != nullptr ? *name : QString();
    const bool accept = name != nullptr;
    QTimer::singleShot(0, [text, accept] {
        auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "the name dialog is open";
        if (!accept)
        {
            dialog->reject();
            return;
        }
        dialog->setTextValue(text);
        dialog->accept();
    });
}

class ConfigTypeEditor : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GC_Helper::ConfigType().items_Set({L"A", L"B", L"C"}, true));
        ASSERT_TRUE(GC_Helper::ConfigType().Current_Name_Set(L"B"));
        m_page = std::make_unique<ConfigTypeEdit_Control>();
        m_page->show();
    }
    void TearDown() override { m_page.reset(); }
    static ConfigTypePagesTest_Names stored()
    {
        UiTestKit::UiMachine::reloadSettings();
        return GC_Helper::ConfigType().items();
    }
    ConfigTypePagesTest_Names shown() const
    {
        ConfigTypePagesTest_Names names;
        const QAbstractItemModel* model = m_page->tableView()->model();
        for (int row = 0; row < model->rowCount(); ++row)
            names.push_back(model->index(row, 0).data().toString().toStdWString());
        return names;
    }
    int selected() const
    {
        const QModelIndexList rows = m_page->tableView()->selectionModel()->selectedRows();
        return rows.size() == 1 ? rows.front().row() : -1;
    }
    void pick(int row)
    {
        QTableView* table = m_page->tableView();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {},
                          table->visualRect(table->model()->index(row, 0)).center());
        ASSERT_EQ(selected(), row);
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<ConfigTypeEdit_Control> m_page;
};
} // namespace

TEST_F(ConfigTypeEditor, DeletingSelectsTheEntryThatMovedUpAndNeverTheTypeInUse)
{
    EXPECT_EQ(shown(), (ConfigTypePagesTest_Names{L"A", L"B", L"C"}));
    EXPECT_EQ(selected(), 0) << "the first row is selected at the start";

    // The type in use: refused with the failure box.
    pick(1);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, [](UiTestKit::ModalContext& modal) {
        EXPECT_EQ(modal.record().text, LocalStringEarlierMap::StringResource(148));
        modal.close(IDOK);
    });
    QTest::mouseClick(m_page->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), (ConfigTypePagesTest_Names{L"A", L"B", L"C"}));

    pick(0);
    QTest::mouseClick(m_page->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), (ConfigTypePagesTest_Names{L"B", L"C"}));
    EXPECT_EQ(shown(), (ConfigTypePagesTest_Names{L"B", L"C"}));
    EXPECT_EQ(selected(), 0) << "the entry that moved into its place";
    pick(1);
    QTest::mouseClick(m_page->deleteButton(), Qt::LeftButton);
    EXPECT_EQ(shown(), (ConfigTypePagesTest_Names{L"B"}));
    EXPECT_EQ(selected(), -1) << "the last row went: nothing selected";
    EXPECT_FALSE(m_page->m_button_Delete_clicked()) << "nothing selected, nothing deleted";
    EXPECT_EQ(stored(), (ConfigTypePagesTest_Names{L"B"}));
}

TEST_F(ConfigTypeEditor, MovesKeepTheSelectionOnTheMovedEntryAndStopAtTheEnds)
{
    pick(0);
    QTest::mouseClick(m_page->moveUpButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), (ConfigTypePagesTest_Names{L"A", L"B", L"C"}));
    QTest::mouseClick(m_page->moveDownButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), (ConfigTypePagesTest_Names{L"B", L"A", L"C"}));
    EXPECT_EQ(selected(), 1);
    QTest::mouseClick(m_page->moveDownButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), (ConfigTypePagesTest_Names{L"B", L"C", L"A"}));
    EXPECT_EQ(selected(), 2);
    QTest::mouseClick(m_page->moveDownButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), (ConfigTypePagesTest_Names{L"B", L"C", L"A"})) << "the last row stays";
    QTest::mouseClick(m_page->moveUpButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), (ConfigTypePagesTest_Names{L"B", L"A", L"C"}));
    EXPECT_EQ(selected(), 1);
}

TEST_F(ConfigTypeEditor, ANewNameIsAddedAndSelectedAnExistingOneIsToldAndACancelAddsNothing)
{
    const QString fresh = QStringLiteral("D");
    ConfigTypePagesTest_AnswerName(&fresh);
    QTest::mouseClick(m_page->addButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), (ConfigTypePagesTest_Names{L"A", L"B", L"C", L"D"}));
    EXPECT_EQ(selected(), 3);

    const QString existing = QStringLiteral("B");
    ConfigTypePagesTest_AnswerName(&existing);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, [](UiTestKit::ModalContext& modal) {
        EXPECT_EQ(modal.record().text, LocalStringEarlierMap::StringConnect({71, 433, 141}));
        modal.close(IDOK);
    });
    QTest::mouseClick(m_page->addButton(), Qt::LeftButton);
    ConfigTypePagesTest_AnswerName(nullptr);
    QTest::mouseClick(m_page->addButton(), Qt::LeftButton);
    EXPECT_EQ(stored(), (ConfigTypePagesTest_Names{L"A", L"B", L"C", L"D"}));
    EXPECT_EQ(UiTestKit::modalsPending(), 0u);
}

TEST_F(ConfigTypeEditor, Shot)
{
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_ConfigTypeEdit_Control", LumbrelTest::Maker(m_page));
    LumbrelTest::Shot(m_page.get(), "ConfigTypeEdit_Control");
}
