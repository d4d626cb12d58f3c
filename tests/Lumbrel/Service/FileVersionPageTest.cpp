// The configuration file versions page and the settings store's version records behind it.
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
#include "FileVersionControl.h"
#include "GC_Helper.h"
#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "LumbrelText.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace fs = std::filesystem;

namespace
{
std::string FileVersionPageTest_Mark()
{
    static int serial = 0;
    const std::string mark = "file-version-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}

std::wstring FileVersionPageTest_Success()
{
    return LumbrelText::Text(412).toStdWString();
}

class FileVersionPage : public ::testing::Test
{
protected:
    UiTestKit::UiMachine m_machine{"packet-link"};
};
} // namespace

// Get shows the highest version held, clamped to the box; Set adds one. Refusals only log.
TEST_F(FileVersionPage, FileVersionGetAndSet)
{
    const fs::path folder = fs::current_path() / "Variable";
    fs::create_directories(folder);
    FileVersionControl page;
    page.show();
    const QList<QLineEdit*> edits = page.findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(edits.size(), 2);
    EXPECT_EQ(edits.at(0)->text(), "e:/SRC/Repository/Tolvarwick/AssemblyData/Variable/");
    const QList<QSpinBox*> boxes = page.findChildren<QSpinBox*>();
    ASSERT_EQ(boxes.size(), 2);
    QPushButton* get = LumbrelTest::ChildByText<QPushButton>(&page, "Get");
    QPushButton* set = LumbrelTest::ChildByText<QPushButton>(&page, "Set");
    edits.at(0)->setText(QString::fromStdString(folder.string() + "/"));
    edits.at(1)->setText("Motor.xml");

    const auto press = [](QPushButton* button) {
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(UiTestKit::modalsSeen().back().text, FileVersionPageTest_Success());
    };
    for (const int version : {7, 12, 9})
    {
        boxes.at(1)->setValue(version);
        press(set);
    }
    press(get);
    EXPECT_EQ(boxes.at(0)->value(), 12);
    ASSERT_TRUE(GC_Helper::FileVersion_Set(folder.string(), "Motor.xml", 1234567));
    press(get);
    EXPECT_EQ(boxes.at(0)->value(), 999999);

    // Another file of the folder holds no version; nor does an empty name, which Set refuses too.
    const size_t seen = UiTestKit::modalsSeen().size();
    for (const char* name : {"Other.xml", ""})
    {
        edits.at(1)->setText(name);
        const std::string mark = FileVersionPageTest_Mark();
        QTest::mouseClick(get, Qt::LeftButton);
        EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos) << name;
    }
    QTest::mouseClick(set, Qt::LeftButton);
    EXPECT_EQ(UiTestKit::modalsSeen().size(), seen);
    EXPECT_EQ(boxes.at(0)->value(), 999999);
}

// The store's version records refuse what names no file of an existing folder, and a record that
// does not read, which stays as it was.
TEST_F(FileVersionPage, FileVersionRecordRefusals)
{
    const fs::path folder = fs::current_path() / "Versions";
    fs::create_directories(folder);
    int version = -1;
    EXPECT_FALSE(GC_Helper::FileVersion_Set((folder / "missing").string(), "a.xml", 1));
    EXPECT_FALSE(GC_Helper::FileVersion_Set(folder.string(), "../a.xml", 1));
    EXPECT_FALSE(GC_Helper::FileVersion_Set(folder.string(), "a.xml", -1));
    EXPECT_FALSE(fs::exists(folder / "FileVersion.xml"));
    ASSERT_TRUE(GC_Helper::FileVersion_Set(folder.string(), "a.xml", 3));
    ASSERT_TRUE(GC_Helper::FileVersion_Set(folder.string(), "b.xml", 8));
    ASSERT_TRUE(GC_Helper::FileVersion_Get_Max(folder.string(), "a.xml", version));
    EXPECT_EQ(version, 3);

    std::ofstream(folder / "FileVersion.xml", std::ios::trunc) << "<FileVersion><File>";
    EXPECT_FALSE(GC_Helper::FileVersion_Get_Max(folder.string(), "a.xml", version));
    EXPECT_FALSE(GC_Helper::FileVersion_Set(folder.string(), "a.xml", 4));
    std::ifstream in(folder / "FileVersion.xml");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<FileVersion><File>");
}

TEST_F(FileVersionPage, Shot)
{
    FileVersionControl page;
    page.show();
    page.resize(page.sizeHint());
    LumbrelTest::Shot(&page, "FileVersionControl", "built");
    std::unique_ptr<FileVersionControl> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_FileVersionControl_built", LumbrelTest::Maker(golden));
    page.findChildren<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly).at(1)->setText("Motor.xml");
    page.findChildren<QSpinBox*>().at(0)->setValue(12);
    page.findChildren<QSpinBox*>().at(1)->setValue(13);
    LumbrelTest::Shot(&page, "FileVersionControl", "values");
}
