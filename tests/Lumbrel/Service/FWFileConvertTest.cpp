// The firmware file conversion window: the board type chosen reaches the update file, the file dialogs
// start in and remember the shared folder.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <memory>

#include "CCustomBoostLog.h"
#include "CSerialize_GeneralConfig.h"
#include "CadwallowTestFiles.h"
#include "FirmwareFileConverter.h"
#include "GC_Helper.h"
#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "LumbrelText.h"
#include "Tolvar_FWFileConvert.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;

namespace
{
// The conversion window is driven through its own edits, list and buttons, while message boxes and
// file dialogs are answered by prepared replies. Results are checked outside the window: in the
// written update file, in the log after a unique mark, and in the stored previous path. A reply
// must be registered before the click that opens the modal, because the click does not return
// until the modal is closed. The fixture supplies the emulated machine to all three tests.
std::string FWFileConvertTest_Mark()
{
    static int serial = 0;
    const std::string mark = "fw-convert-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}

std::wstring FWFileConvertTest_Success()
{
    // The text is looked up by number, so the comparison follows the language in use.
    return LumbrelText::Text(412).toStdWString();
}

class FWFileConvert : public ::testing::Test
{
protected:
    // As a fixture member it is built before the test body and outlives the windows created there.
    UiTestKit::UiMachine m_machine{"packet-link"};
};
} // namespace

// The chosen board type goes to the update file, which the update page reads back; no choice, and a
// conversion the library refuses, write nothing.
TEST_F(FWFileConvert, FWFileConvertWritesTheChosenBoardType)
{
    Tolvar_FWFileConvert window;
    window.show();
    const QList<QLineEdit*> edits = window.findChildren<QLineEdit*>();
    // Both edits are indexed below, the source file first and the target second, so any other
    // count must stop the test.
    ASSERT_EQ(edits.size(), 2);
    auto* types = window.findChild<QComboBox*>();
    ASSERT_EQ(types->count(), 3);
    // Nothing is preselected, which is what makes the first conversion attempt below end in the
    // request to choose.
    EXPECT_EQ(types->currentIndex(), -1);
    EXPECT_EQ(types->itemText(0), "Main");
    EXPECT_EQ(types->itemText(1), "Motion");
    EXPECT_EQ(types->itemText(2), "Head");
    QPushButton* convert = LumbrelTest::ChildByText<QPushButton>(&window, "Convert");

    const fs::path raw = fs::current_path() / "image.rbf";
    cadwallowtest::Bytes_Write(raw, cadwallowtest::RawImage_Make(3000, 7));
    const fs::path dst = fs::current_path() / "image.dat";
    edits.at(0)->setText(QString::fromStdString(raw.string()));
    edits.at(1)->setText(QString::fromStdString(dst.string()));
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    QTest::mouseClick(convert, Qt::LeftButton);
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, L"Please Select Board Type!");
    EXPECT_FALSE(fs::exists(dst));

    types->setCurrentIndex(1);
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    QTest::mouseClick(convert, Qt::LeftButton);
    EXPECT_EQ(UiTestKit::modalsSeen().back().text, FWFileConvertTest_Success());
    // Starting from None means that a reader leaving the value untouched would fail the comparison
    // with Motion, the entry at index 1.
    EBoardType type = BoardType_None;
    ASSERT_TRUE(FirmwareFileConverter::UpdateFile2BoardType(dst.wstring(), type));
    EXPECT_EQ(type, BoardType_Motion);

    // A source that is not there: only the log says so.
    const size_t seen = UiTestKit::modalsSeen().size();
    const std::string mark = FWFileConvertTest_Mark();
    // Board type and target stay as they were, so the missing source is the one thing that
    // changed.
    edits.at(0)->setText(QString::fromStdString((fs::current_path() / "none.rbf").string()));
    QTest::mouseClick(convert, Qt::LeftButton);
    // The number of modals is compared because the last one seen would still be the earlier
    // success box.
    EXPECT_EQ(UiTestKit::modalsSeen().size(), seen);
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);
}

// A browse starts in the remembered folder and remembers the chosen file; a cancel changes nothing.
TEST_F(FWFileConvert, FWFileConvertBrowseRemembersThePath)
{
    const fs::path raw = fs::current_path() / "picked.rbf";
    cadwallowtest::Bytes_Write(raw, cadwallowtest::RawImage_Make(10, 1));
    // The folder is stored with its closing slash, and the cancelled browse must leave exactly
    // that string.
    ASSERT_TRUE(GC_Helper::GeneralConfig().PreviousFilePath(fs::current_path().wstring() + L"/", false));
    Tolvar_FWFileConvert window;
    window.show();
    QLineEdit* source = window.findChildren<QLineEdit*>().at(0);
    const QList<QPushButton*> browse = window.findChildren<QPushButton*>();
    QPushButton* srcBrowse = browse.at(0);

    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::cancelAnswer());
    QTest::mouseClick(srcBrowse, Qt::LeftButton);
    EXPECT_TRUE(source->text().isEmpty());
    EXPECT_EQ(GC_Helper::GeneralConfig().PreviousFilePath(), fs::current_path().wstring() + L"/");

    UiTestKit::expectModal(UiTestKit::EModalKind::FileDialog, UiTestKit::acceptFilesAnswer({raw.wstring()}));
    QTest::mouseClick(srcBrowse, Qt::LeftButton);
    EXPECT_EQ(source->text().toStdWString(), raw.wstring());
    // After a choice the stored value is the full file path ending in picked.rbf, no longer just
    // the folder.
    EXPECT_EQ(GC_Helper::GeneralConfig().PreviousFilePath(), raw.wstring());
}

TEST_F(FWFileConvert, Shot)
{
    Tolvar_FWFileConvert window;
    // The window is sized to its own hint before the picture is taken, without being shown first
    // by the test.
    window.resize(window.sizeHint());
    LumbrelTest::Shot(&window, "Tolvar_FWFileConvert");
    std::unique_ptr<Tolvar_FWFileConvert> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Tolvar_FWFileConvert", LumbrelTest::Maker(golden));
}
