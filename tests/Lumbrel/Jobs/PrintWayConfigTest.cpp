// A job's print way page: the job's print way and the first colour group of it shown without storing,
// a new print way stored and saved with its colour groups, mirrors and colour buttons refreshed, the
// mirrors of the chosen group stored, and a colour button opening the installed custom-colour dialog.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

#include "CSerialize_ColorGroup.h"
#include "EColorCode.h"
#include "GCSerialize_Base.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "LumbrelTestSupport.h"
#include "PrintElement_Job.h"
#include "PrintWayConfig_Control.h"
#include "PrintWayPagesTestSupport.h"
#include "SettingsCheckBoxClick.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
// Collects the item data, not the visible text, so the tests compare stored keys in list order.
// For a colour group the two differ: the entry whose data is Group1 reads "Group one".
QStringList PrintWayConfigTest_Items(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
        items << box->itemData(i).toString();
    return items;
}

// Keeps the order of colorCode_Buttons(), so a comparison checks the sequence as well as the
// texts. A group without custom colours gives an empty list.
QStringList PrintWayConfigTest_Buttons(PrintWayConfig_Control* page)
{
    QStringList texts;
    for (QPushButton* button : page->colorCode_Buttons())
        texts << button->text();
    return texts;
}

// Gives each test a fresh job, and a page only once open() is called. The page gets a bare pointer
// to the job, so m_job has to outlive m_page.
class PrintWayConfig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        printwaytest::Settings_Write();
        ASSERT_TRUE(printwaytest::JobList_Start());
        m_job = printwaytest::Job_Add("job.prt");
        ASSERT_TRUE(m_job);
    }
    void TearDown() override
    {
        // The page goes first: it still hands the job's raw pointer to the colour dialog on a
        // click, so it must not outlast the job.
        m_page.reset();
        // The dialog hook is static and outlives the test. One test installs a lambda that
        // captures its locals by reference, and a later call would reach variables that are gone.
        PrintWayConfig_Control::CustomColorDialog_Set(nullptr);
        wendlecot_test::Serialize_Refuse(L"");
        m_job.reset();
        printwaytest::JobList_Stop();
    }
    // The fixture owns the returned page. A second call replaces it, which leaves the earlier
    // pointer dangling. The check inside is an EXPECT because a fatal ASSERT cannot be used in a
    // function that returns a value.
    PrintWayConfig_Control* open()
    {
        m_page = std::make_unique<PrintWayConfig_Control>();
        EXPECT_TRUE(m_page->JobElement_set(m_job.get()));
        m_page->show();
        return m_page.get();
    }
    // Dereferences m_job unchecked, which relies on SetUp having asserted the job before the test
    // body runs.
    JobInformation& record() { return *m_job->JobInformation_Get(); }
    // The stored mirrors of a group of the first job.
    static std::pair<bool, bool> storedMirror(const std::wstring& key)
    {
        for (const SColorGroupRelativeInfo& group : printwaytest::StoredGroups())
            if (group.ColorGroupKey == key)
                return {group.IsMirrorX, group.IsMirrorY};
        // The fallback pair is (false, false), which some tests expect as a real result, so a
        // missing group has to be recorded as a failure here.
        ADD_FAILURE() << "no stored group";
        return {};
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::shared_ptr<PrintElement_Job> m_job;
    std::unique_ptr<PrintWayConfig_Control> m_page;
};
} // namespace

TEST_F(PrintWayConfig, ShowsTheJobsPrintWayAndTheFirstGroupWithoutStoring)
{
    // W2 is the second entry, so the selection check below cannot pass merely because a filled
    // list starts at index 0.
    ASSERT_TRUE(record().PrintWayKey_Set(L"W2"));
    ASSERT_TRUE(record().IsMirror_X_Set(printwaytest::Group1, true));
    // Read after both setters and before the page opens, so the final comparison covers only what
    // showing the page does.
    const std::wstring storedKey = printwaytest::StoredPrintWayKey();
    PrintWayConfig_Control* page = open();
    EXPECT_EQ(PrintWayConfigTest_Items(page->printWay_Control()),
              (QStringList{QStringLiteral("W1"), QStringLiteral("W2"), QStringLiteral("W3"), QStringLiteral("W4")}));
    EXPECT_EQ(page->printWay_Control()->currentData().toString(), QStringLiteral("W2"));
    EXPECT_EQ(
        PrintWayConfigTest_Items(page->colorGroup_Control()),
        (QStringList{QString::fromStdWString(printwaytest::Group1), QString::fromStdWString(printwaytest::Group2)}));
    EXPECT_EQ(page->colorGroup_Control()->currentIndex(), 0);
    EXPECT_EQ(page->colorGroup_Control()->currentText(), QStringLiteral("Group one"));
    EXPECT_TRUE(page->xMirror_CheckBox()->isChecked());
    EXPECT_FALSE(page->yMirror_CheckBox()->isChecked());
    EXPECT_EQ(PrintWayConfigTest_Buttons(page), (QStringList{QStringLiteral("W"), QStringLiteral("V")}));
    EXPECT_EQ(page->colorCode_Buttons()[0]->property("ColorCode").toInt(), static_cast<int>(EColorCode::W));
    EXPECT_EQ(printwaytest::StoredPrintWayKey(), storedKey) << "showing stores nothing";
}

TEST_F(PrintWayConfig, ANewPrintWayIsStoredAndRefreshesGroupsMirrorsAndButtons)
{
    ASSERT_TRUE(record().PrintWayKey_Set(L"W1"));
    PrintWayConfig_Control* page = open();
    // Key presses act as a user would: each moves the closed box one entry, here W1 to W2 to W3.
    // Unlike setCurrentIndex, they also emit the activated signal.
    QTest::keyClick(page->printWay_Control(), Qt::Key_Down);
    QTest::keyClick(page->printWay_Control(), Qt::Key_Down);
    EXPECT_EQ(printwaytest::StoredPrintWayKey(), L"W3");
    EXPECT_EQ(PrintWayConfigTest_Items(page->colorGroup_Control()),
              QStringList{QString::fromStdWString(printwaytest::Group2)});
    EXPECT_TRUE(page->colorCode_Buttons().empty()) << "the second group has no custom colours";
    // The layout must be empty too, not just the button list, or old items would stay in the group
    // box.
    EXPECT_EQ(page->colorCode_GroupBox()->layout()->count(), 0);

    // From W3 back to W2, which has both groups. The selection returns to the first group although
    // the second was current and is still in the list.
    QTest::keyClick(page->printWay_Control(), Qt::Key_Up);
    EXPECT_EQ(printwaytest::StoredPrintWayKey(), L"W2");
    EXPECT_EQ(page->colorGroup_Control()->currentData().toString(), QString::fromStdWString(printwaytest::Group1));
    EXPECT_EQ(PrintWayConfigTest_Buttons(page), (QStringList{QStringLiteral("W"), QStringLiteral("V")}));
    QTest::keyClick(page->colorGroup_Control(), Qt::Key_Down);
    EXPECT_TRUE(page->colorCode_Buttons().empty());
}

TEST_F(PrintWayConfig, TheMirrorsOfTheChosenGroupAreStoredAndSaved)
{
    ASSERT_TRUE(record().PrintWayKey_Set(L"W2"));
    PrintWayConfig_Control* page = open();
    QTest::keyClick(page->colorGroup_Control(), Qt::Key_Down);
    SettingsCheckBoxClick(page->yMirror_CheckBox());
    EXPECT_EQ(storedMirror(printwaytest::Group2), std::make_pair(false, true));
    // The untouched group is read as well, to show that the click wrote to the chosen group alone.
    EXPECT_EQ(storedMirror(printwaytest::Group1), std::make_pair(false, false));
    QTest::keyClick(page->colorGroup_Control(), Qt::Key_Up);
    EXPECT_FALSE(page->yMirror_CheckBox()->isChecked()) << "the first group's own mirror";
    SettingsCheckBoxClick(page->xMirror_CheckBox());
    // Y stays false: the tick made for the second group must not be carried along when the first
    // group's X mirror is stored.
    EXPECT_EQ(storedMirror(printwaytest::Group1), std::make_pair(true, false));
}

TEST_F(PrintWayConfig, ColourButtonsWrapAfterFourAndOpenTheInstalledDialog)
{
    CColorGroupInfo* group = nullptr;
    ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_by_Key(printwaytest::Group1, group));
    // Edits the shared settings entry through the returned pointer, so it has to happen before
    // open() builds the buttons from it.
    group->CustomColors = {EColorCode::W, EColorCode::V, EColorCode::Or, EColorCode::Gr, EColorCode::Sp1};
    ASSERT_TRUE(record().PrintWayKey_Set(L"W1"));
    PrintWayConfig_Control* page = open();
    ASSERT_EQ(page->colorCode_Buttons().size(), 5u);
    auto* grid = qobject_cast<QGridLayout*>(page->colorCode_GroupBox()->layout());
    ASSERT_NE(grid, nullptr);
    // Four buttons to a row: index 3 sits at row 0, column 3, and index 4 wraps to row 1, column
    // 0.
    EXPECT_EQ(grid->itemAtPosition(0, 3)->widget(), page->colorCode_Buttons()[3]);
    EXPECT_EQ(grid->itemAtPosition(1, 0)->widget(), page->colorCode_Buttons()[4]);
    EXPECT_EQ(page->colorCode_Buttons()[4]->text(), QStringLiteral("Sp1"));

    {
        // The custom colour dialog is the default: take it away to see the page without one.
        PrintWayConfig_Control::CustomColorDialog_Set(nullptr);
        const settingstest::CErrorLogMark errors;
        QTest::mouseClick(page->colorCode_Buttons()[1], Qt::LeftButton);
        EXPECT_TRUE(errors.Has("failure")) << "no dialog installed";
    }
    std::vector<std::pair<std::wstring, EColorCode>> opened;
    PrintWayConfig_Control::CustomColorDialog_Set(
        [&](QWidget* parent, PrintElement_Job* job, const std::wstring& key, EColorCode code) {
            EXPECT_EQ(parent, page);
            EXPECT_EQ(job, m_job.get());
            opened.emplace_back(key, code);
            return 1;
        });
    QTest::mouseClick(page->colorCode_Buttons()[2], Qt::LeftButton);
    // Stops the test before opened[0] is read from an empty vector, and shows that one click opens
    // the dialog once.
    ASSERT_EQ(opened.size(), 1u);
    // Button 2 stands for the third custom colour, Or, and the key is that of the group selected
    // on opening.
    EXPECT_EQ(opened[0], std::make_pair(printwaytest::Group1, EColorCode::Or));
}

TEST_F(PrintWayConfig, WithoutAJobTheListsStayEmpty)
{
    // A local page is used because open() would pass the fixture's job.
    PrintWayConfig_Control page;
    const settingstest::CErrorLogMark errors;
    // The call returns true even for a null job; the problem shows only in the error log.
    EXPECT_TRUE(page.JobElement_set(nullptr));
    EXPECT_TRUE(errors.Has("failure"));
    EXPECT_EQ(page.printWay_Control()->count(), 0);
    EXPECT_EQ(page.colorGroup_Control()->count(), 0);
}

TEST_F(PrintWayConfig, Shot)
{
    ASSERT_TRUE(record().PrintWayKey_Set(L"W2"));
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PrintWayConfig_Control_two_groups", [&] { return open(); });
    // Opens a new page for the picture, replacing the one made for the tree comparison.
    LumbrelTest::Shot(open(), "PrintWayConfig_Control", "two_groups");
}
