// The waveform segment table: a custom waveform loaded by name, edited segment by segment and
// control signal by control signal in memory, saved to its file with the command word read from its
// field, and the selection announced for the curve.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>

#include <filesystem>
#include <fstream>

#include "Ch7ParamEditControl.h"
#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "LumbrelText.h"
#include "UiMachine.h"
#include "UiTestKit.h"
#include "WaveSegListControl.h"
#include "WaveSegmentEditControl.h"
#include "WaveformToolTest.h"

using namespace waveformtest;

namespace
{
class WaveSegList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pathA = WaveformToolTest_Write(L"wave A", WaveformToolTest_Sample());
        m_pathB = WaveformToolTest_Write(L"wave B", Serialize_Waveform_Epson());
    }
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(FileHelper::fs_path(m_pathA).parent_path(), error);
    }

    QTableView* Segments(WaveSegListControl& page) { return page.findChildren<QTableView*>().at(0); }
    QTableView* Ch7(WaveSegListControl& page) { return page.findChildren<QTableView*>().at(1); }
    static QStringList Rows(QTableView* view)
    {
        QStringList rows;
        for (int row = 0; row < view->model()->rowCount(); ++row)
            rows << view->model()->index(row, 0).data().toString();
        return rows;
    }
    static int Current(QTableView* view) { return view->currentIndex().isValid() ? view->currentIndex().row() : -1; }
    // The segment buttons Add, Edit, Delete, Move up, Move down, Copy, Save, the hidden Download, then
    // the control signals' Add, Edit, Delete.
    static QPushButton* Button(WaveSegListControl& page, int index)
    {
        return page.findChildren<QPushButton*>().at(index);
    }
    static void Click(WaveSegListControl& page, int index) { QTest::mouseClick(Button(page, index), Qt::LeftButton); }
    static double Total(WaveSegListControl& page) { return page.findChildren<QDoubleSpinBox*>().at(0)->value(); }
    static double Frequency(WaveSegListControl& page) { return page.findChildren<QDoubleSpinBox*>().at(1)->value(); }
    // The page's own line edits (not those inside its spin boxes): the command, the file path.
    static QList<QLineEdit*> Edits(WaveSegListControl& page)
    {
        QList<QLineEdit*> edits;
        for (QLineEdit* edit : page.findChildren<QLineEdit*>())
            if (qobject_cast<QAbstractSpinBox*>(edit->parentWidget()) == nullptr)
                edits << edit;
        return edits;
    }
    static QLineEdit* Command(WaveSegListControl& page) { return Edits(page).at(0); }
    static QComboBox* Names(WaveSegListControl& page) { return page.findChild<QComboBox*>(); }
    // Save, its boxes answered; the texts shown.
    static std::vector<std::wstring> Save(WaveSegListControl& page, int boxes)
    {
        const size_t seen = UiTestKit::modalsSeen().size();
        for (int i = 0; i < boxes; ++i)
            UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        Click(page, 6);
        std::vector<std::wstring> texts;
        for (size_t i = seen; i < UiTestKit::modalsSeen().size(); ++i)
            texts.push_back(UiTestKit::modalsSeen()[i].text);
        return texts;
    }

    UiTestKit::UiMachine m_machine{"packet-link"};
    std::wstring m_pathA;
    std::wstring m_pathB;
};

constexpr int WaveSegListTest_Add = 0;
constexpr int WaveSegListTest_Edit = 1;
constexpr int WaveSegListTest_Delete = 2;
constexpr int WaveSegListTest_MoveUp = 3;
constexpr int WaveSegListTest_MoveDown = 4;
constexpr int WaveSegListTest_Copy = 5;
constexpr int WaveSegListTest_AddCh7 = 8;
constexpr int WaveSegListTest_EditCh7 = 9;
constexpr int WaveSegListTest_DeleteCh7 = 10;
} // namespace

TEST_F(WaveSegList, SegListLoadsTheFirstName)
{
    WaveSegListControl page;
    page.show();
    EXPECT_EQ(Names(page)->count(), 2);
    EXPECT_EQ(Names(page)->currentText(), "wave A");
    EXPECT_EQ(Edits(page).at(1)->text().toStdWString(), m_pathA);
    EXPECT_EQ(Command(page)->text(), "0x0000001A");
    EXPECT_EQ(Rows(Segments(page)), (QStringList{"SWaveform_Segment", "SWaveform_Segment"}));
    EXPECT_EQ(Rows(Ch7(page)), (QStringList{"Control Signal : 0,1", "Control Signal : 40,20"}));
    EXPECT_EQ(Current(Segments(page)), 0);
    EXPECT_EQ(Current(Ch7(page)), 0);
    // 46 + 42 periods of 50 ns.
    EXPECT_NEAR(Total(page), 4.4, 1e-6);
    EXPECT_NEAR(Frequency(page), 227.27, 1e-6);
    EXPECT_DOUBLE_EQ(page.findChildren<QDoubleSpinBox*>().at(2)->value(), 25.0);
    EXPECT_EQ(page.findChild<QSpinBox*>()->value(), 50);
    EXPECT_FALSE(Button(page, 7)->isVisible());

    // Another name reloads, dropping what was not saved, and announces 0 and 0 after the tables are
    // filled, even for a waveform without segments.
    Click(page, WaveSegListTest_Add);
    QSignalSpy changed(&page, &WaveSegListControl::wave_changed);
    Names(page)->setCurrentIndex(1);
    ASSERT_FALSE(changed.isEmpty());
    EXPECT_EQ(changed.last().at(0).toInt(), 0);
    EXPECT_EQ(changed.last().at(1).toInt(), 0);
    EXPECT_TRUE(Rows(Segments(page)).isEmpty());
    EXPECT_DOUBLE_EQ(Total(page), 0.0);
    EXPECT_DOUBLE_EQ(Frequency(page), 0.0);
    Names(page)->setCurrentIndex(0);
    EXPECT_EQ(Rows(Segments(page)).size(), 2);
}

// The command word is read from its field only at Save: "0x" and 1 to 8 digits, either case.
TEST_F(WaveSegList, SegListSaveReadsTheCommandField)
{
    const struct
    {
        const char* typed;
        bool saved;
        unsigned command;
    } rows[] = {{"1A", false, 0},  {"0x123456789", false, 0}, {"0x", false, 0},
                {"0xzz", false, 0}, {"0x1a", true, 26},        {"0X00ff", true, 255}};
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.typed);
        WaveformToolTest_Write(L"wave A", WaveformToolTest_Sample());
        WaveSegListControl page;
        page.show();
        Command(page)->clear();
        QTest::keyClicks(Command(page), row.typed);
        const std::vector<std::wstring> shown = Save(page, row.saved ? 1 : 2);
        const Serialize_Waveform_Epson stored = WaveformToolTest_Read(m_pathA);
        if (row.saved)
        {
            EXPECT_EQ(shown, std::vector<std::wstring>{WaveformToolTest_Text(412)});
            EXPECT_EQ(stored.WaveformCommon().command, row.command);
        }
        else
        {
            EXPECT_EQ(shown, (std::vector<std::wstring>{L"waveCmd", WaveformToolTest_Text(148)}));
            EXPECT_EQ(stored.WaveformCommon().command, 0x1Au);
        }
        // The words without a field stay as loaded.
        EXPECT_EQ(stored.WaveformCommon().voltageOffset, 0x11u);
        EXPECT_EQ(stored.WaveformCommon().scale, 0x22u);
        EXPECT_EQ(stored.WaveformCommon().smallLoop, 0x33u);
    }
    WaveSegListControl page;
    EXPECT_EQ(Command(page)->text(), "0x000000FF");

    // Download reads the field the same way: a refused text starts nothing.
    Command(page)->setText("1A");
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    Button(page, 7)->click();
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, WaveformToolTest_Text(148));
    EXPECT_EQ(page.Downloads_Running(), 0);
}

// A stored value beyond a field's range is shown at the field's edge but saved as the file had it.
TEST_F(WaveSegList, SegListKeepsValuesBeyondTheFieldsRange)
{
    Serialize_Waveform_Epson wide = WaveformToolTest_Sample();
    wide.WaveformCommon({120.5f, 120, 1, 2, 3, 4}, false);
    WaveformToolTest_Write(L"wave A", wide);
    WaveSegListControl page;
    page.show();
    EXPECT_EQ(page.findChild<QSpinBox*>()->value(), 99);
    EXPECT_EQ(Save(page, 1), std::vector<std::wstring>{WaveformToolTest_Text(412)});
    EXPECT_EQ(WaveformToolTest_Read(m_pathA).WaveformCommon().samplingPeriod_ns, 120);
    EXPECT_FLOAT_EQ(WaveformToolTest_Read(m_pathA).WaveformCommon().standardVoltage, 120.5f);
    // An edit of the voltage field is the operator's and is stored.
    page.findChildren<QDoubleSpinBox*>().at(2)->setValue(24.5);
    Save(page, 1);
    EXPECT_FLOAT_EQ(WaveformToolTest_Read(m_pathA).WaveformCommon().standardVoltage, 24.5f);
}

TEST_F(WaveSegList, SegListSegmentCommands)
{
    WaveSegListControl page;
    page.show();
    QSignalSpy changed(&page, &WaveSegListControl::wave_changed);
    Serialize_Waveform_Epson& waveform = page.Waveform_get();
    // Move up on row 0 does nothing; Move down on row 0 swaps the two.
    Click(page, WaveSegListTest_MoveUp);
    EXPECT_EQ(waveform.VecWaveform_Segment()[1].lines[0].pointCount, 8);
    Click(page, WaveSegListTest_MoveDown);
    EXPECT_EQ(waveform.VecWaveform_Segment()[0].lines[0].pointCount, 8);
    EXPECT_EQ(Current(Segments(page)), 1);
    Click(page, WaveSegListTest_MoveDown);
    EXPECT_EQ(waveform.VecWaveform_Segment()[0].lines[0].pointCount, 8);
    Click(page, WaveSegListTest_MoveUp);
    EXPECT_EQ(waveform.VecWaveform_Segment()[0].lines[0].pointCount, 12);
    EXPECT_EQ(Current(Segments(page)), 0);

    // Add appends the default segment and selects it: 46 periods, 2.3 µs more.
    const double before = Total(page);
    Click(page, WaveSegListTest_Add);
    ASSERT_EQ(waveform.VecWaveform_Segment().size(), 3u);
    EXPECT_EQ(Current(Segments(page)), 2);
    EXPECT_NEAR(Total(page) - before, 2.3, 1e-4);
    EXPECT_EQ(changed.last().at(0).toInt(), 2);
    // Copy appends a copy of the selected one.
    Segments(page)->selectRow(1);
    Click(page, WaveSegListTest_Copy);
    ASSERT_EQ(waveform.VecWaveform_Segment().size(), 4u);
    EXPECT_EQ(waveform.VecWaveform_Segment()[3].lines[0].pointCount, 8);
    EXPECT_EQ(Current(Segments(page)), 3);

    // Deleting the last selects the new last; a middle one keeps the row number.
    Click(page, WaveSegListTest_Delete);
    EXPECT_EQ(Current(Segments(page)), 2);
    Segments(page)->selectRow(1);
    Click(page, WaveSegListTest_Delete);
    EXPECT_EQ(Current(Segments(page)), 1);
    ASSERT_EQ(waveform.VecWaveform_Segment().size(), 2u);
    EXPECT_EQ(waveform.VecWaveform_Segment()[1].lines[0].pointCount, 12);
    Click(page, WaveSegListTest_Delete);
    Click(page, WaveSegListTest_Delete);
    EXPECT_TRUE(waveform.VecWaveform_Segment().empty());
    EXPECT_DOUBLE_EQ(Total(page), 0.0);
    EXPECT_DOUBLE_EQ(Frequency(page), 0.0);
    EXPECT_EQ(changed.last().at(0).toInt(), -1);
    EXPECT_EQ(changed.last().at(1).toInt(), 0);

    // Without segments the other commands do nothing (no dialog opens).
    for (const int button : {WaveSegListTest_Copy, WaveSegListTest_Edit, WaveSegListTest_Delete, WaveSegListTest_MoveUp,
                             WaveSegListTest_MoveDown})
        Click(page, button);
    EXPECT_TRUE(waveform.VecWaveform_Segment().empty());
}

// A total of 20 µs is 50 kHz.
TEST_F(WaveSegList, SegListShowsTheFrequencyOfTheTotal)
{
    Serialize_Waveform_Epson waveform;
    waveform.WaveformCommon({20.0f, 50, 0, 0, 0, 0}, false);
    SWaveform_Segment segment;
    segment.lines = {SWaveform_Line{100, 50, 50}, SWaveform_Line{100, 50, 50}, SWaveform_Line{100, 50, 50},
                     SWaveform_Line{100, 50, 50}};
    waveform.SegmentData_Add(segment);
    WaveformToolTest_Write(L"wave A", waveform);
    WaveSegListControl page;
    EXPECT_DOUBLE_EQ(Total(page), 20.0);
    EXPECT_DOUBLE_EQ(Frequency(page), 50.0);
}

// The dialogs edit the working copy in place; the table and its totals follow while they are open.
TEST_F(WaveSegList, SegListDialogsEditInPlace)
{
    WaveSegListControl page;
    page.show();
    double totalWhileOpen = 0;
    WaveformToolTest_InDialog<WaveSegmentEditControl>([&](WaveSegmentEditControl& dialog) {
        QSpinBox* fall = dialog.findChildren<QSpinBox*>().at(0);
        fall->setValue(32);
        totalWhileOpen = Total(page);
    });
    Segments(page)->selectRow(1);
    Click(page, WaveSegListTest_Edit);
    EXPECT_EQ(page.Waveform_get().VecWaveform_Segment()[1].lines[0].pointCount, 32);
    EXPECT_NEAR(totalWhileOpen, 4.4 + 24 * 0.05, 1e-4);
    EXPECT_EQ(Current(Segments(page)), 1);

    WaveformToolTest_InDialog<Ch7ParamEditControl>(
        [](Ch7ParamEditControl& dialog) { dialog.findChildren<QSpinBox*>().at(1)->setValue(30); });
    Ch7(page)->selectRow(1);
    Click(page, WaveSegListTest_EditCh7);
    EXPECT_EQ(Rows(Ch7(page)).at(1), "Control Signal : 40,30");

    // Add appends start 0, length 1 and selects it; Delete of the last selects the one before.
    Click(page, WaveSegListTest_AddCh7);
    EXPECT_EQ(Rows(Ch7(page)).last(), "Control Signal : 0,1");
    EXPECT_EQ(Current(Ch7(page)), 2);
    Click(page, WaveSegListTest_DeleteCh7);
    EXPECT_EQ(Current(Ch7(page)), 1);
    EXPECT_EQ(page.Waveform_get().VecCh7Param().size(), 2u);
}

// No custom waveforms to choose (the folder is a file): only the first label.
TEST_F(WaveSegList, SegListWithoutNamesShowsOnlyItsLabel)
{
    const std::filesystem::path folder = FileHelper::fs_path(m_pathA).parent_path();
    std::filesystem::remove_all(folder);
    std::ofstream(folder) << "not a folder";
    const std::string mark = WaveformToolTest_Mark();
    WaveSegListControl page;
    EXPECT_EQ(page.findChildren<QWidget*>().size(), 1);
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
    std::filesystem::remove(folder);
}

TEST_F(WaveSegList, Shot)
{
    WaveSegListControl page;
    page.resize(page.sizeHint());
    LumbrelTest::Shot(&page, "WaveSegListControl");
    std::unique_ptr<WaveSegListControl> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_WaveSegListControl", LumbrelTest::Maker(golden));
}
