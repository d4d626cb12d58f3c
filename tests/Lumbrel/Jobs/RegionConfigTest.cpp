// A job's print-region cell: the rectangle's boxes follow the enable box, every change goes into the
// job in millimetres clamped to the image (the boxes keep what was typed) and the job list is saved,
// loading stores nothing, and a cell without a job stores nothing and does not crash.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QTest>

#include <memory>
#include <string>

#include "Belcaster.h"
#include "CSerialize_OptionBasic.h"
#include "EGeneralUnit.h"
#include "GCSerialize_Base.h"
#include "JobInformation.h"
#include "JobPageFixture.h"
#include "JobPropertyTestSupport.h"
#include "Kelmarsh.h"
#include "LumbrelTestSupport.h"
#include "PrintElement_Job.h"
#include "RegionConfig_Control.h"
#include "SettingsCheckBoxClick.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
// Each test opens its page through the base fixture and then compares three places: the page's
// boxes, the stored job and the count of change notices.
class RegionConfigPage : public JobPage<RegionConfig_Control>
{
protected:
    RegionConfigPage() : JobPage("region.prt") {}
    // Reads the region from the stored job, not from the page, so a check on it proves that a
    // value left the boxes. If no job is found the result is a default region instead of a null
    // dereference.
    static SRegionConfig stored()
    {
        const std::shared_ptr<JobInformation> job = jobpropertytest::StoredJob();
        return job ? job->RegionConfig() : SRegionConfig{};
    }
    // True only when all four boxes and every label are enabled; a single disabled one makes it
    // false. A false result therefore does not prove that the whole rectangle is off, so the off
    // state is checked widget by widget in the first test.
    static bool rectangleEnabled(RegionConfig_Control* page)
    {
        bool all = true;
        for (QWidget* widget : {static_cast<QWidget*>(page->x_SpinBox()), static_cast<QWidget*>(page->y_SpinBox()),
                                static_cast<QWidget*>(page->width_SpinBox()), static_cast<QWidget*>(page->height_SpinBox())})
            all = all && widget->isEnabled();
        // The labels are found by type, so a label added to the page later joins this check
        // without a change here.
        for (QLabel* label : page->findChildren<QLabel*>())
            all = all && label->isEnabled();
        return all;
    }
};
} // namespace

TEST_F(RegionConfigPage, TheRectangleFollowsTheEnableBoxAndCheckingItStoresTheRegion)
{
    RegionConfig_Control* page = open(m_job.get());
    ASSERT_NE(page->enable_CheckBox(), nullptr);
    EXPECT_FALSE(page->enable_CheckBox()->isChecked());
    EXPECT_FALSE(page->x_SpinBox()->isEnabled());
    EXPECT_FALSE(page->x_SpinBox()->isEnabled() || page->height_SpinBox()->isEnabled());
    // The count also guards the loop below, which would pass without checking anything if the page
    // had no labels.
    EXPECT_EQ(page->findChildren<QLabel*>().size(), 4);
    for (QLabel* label : page->findChildren<QLabel*>())
        EXPECT_FALSE(label->isEnabled()) << label->text().toStdString();
    SettingsCheckBoxClick(page->enable_CheckBox());
    EXPECT_TRUE(rectangleEnabled(page));
    EXPECT_TRUE(stored().Enable);
    // One click gives exactly one notice; enabling the four boxes must not add notices of its own.
    EXPECT_EQ(m_dataChanged, 1) << "views of the job refresh";
}

TEST_F(RegionConfigPage, AJobWithItsRegionOnShowsItInTheOperatorsUnitAndLoadingStoresNothing)
{
    // The lengths are whole multiples of 25.4 mm, so the inch values are round: 127 / 25.4 = 5 and
    // 254 / 25.4 = 10.
    SRegionConfig region;
    region.Enable = true;
    region.X_mm = 25.4f;
    region.Y_mm = 50.8f;
    region.Width_mm = 127.0f;
    region.Height_mm = 254.0f;
    ASSERT_TRUE(info().RegionConfig(region));
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    // Taken after the region is set and before the page opens, so that anything written during
    // loading shows up as a difference at the end.
    const SRegionConfig before = stored();
    RegionConfig_Control* page = open(m_job.get());
    EXPECT_TRUE(page->enable_CheckBox()->isChecked());
    EXPECT_TRUE(rectangleEnabled(page));
    // The float 25.4f is not exactly 25.4, but a QDoubleSpinBox rounds to its decimals, which lets
    // the strict comparison hold.
    EXPECT_DOUBLE_EQ(page->x_SpinBox()->value(), 1.0);
    EXPECT_DOUBLE_EQ(page->y_SpinBox()->value(), 2.0);
    EXPECT_DOUBLE_EQ(page->width_SpinBox()->value(), 5.0);
    EXPECT_DOUBLE_EQ(page->height_SpinBox()->value(), 10.0);
    // Filling the boxes while loading must not run the path that a user's edit takes, otherwise
    // this count would be above 0.
    EXPECT_EQ(m_dataChanged, 0);
    EXPECT_EQ(stored(), before) << "loading stores nothing";
}

TEST_F(RegionConfigPage, TheRectangleIsStoredInMillimetresClampedToTheImage)
{
    // The image is 500 x 300 mm.
    struct Case
    {
        const char* what;
        QString x, y, width, height;
        float xMm, yMm, widthMm, heightMm;
    };
    // The position is clamped first and the size then to what is left of the image. X 600 becomes
    // 500, which leaves 500 - 500 = 0 for the width; X 400 leaves 100 of the 300 typed; Y 250
    // leaves 300 - 250 = 50 of the 90 typed.
    const Case cases[] = {
        {"inside the image", "10", "20", "100", "50", 10.0f, 20.0f, 100.0f, 50.0f},
        {"an X beyond the width: X is the width, the width 0", "600", "0", "100", "50", 500.0f, 0.0f, 0.0f, 50.0f},
        {"a width beyond the image less X", "400", "0", "300", "50", 400.0f, 0.0f, 100.0f, 50.0f},
        {"a height beyond the image less Y", "0", "250", "10", "90", 0.0f, 250.0f, 10.0f, 50.0f},
        {"a Y beyond the height", "0", "301", "10", "90", 0.0f, 300.0f, 10.0f, 0.0f},
    };
    RegionConfig_Control* page = open(m_job.get());
    // The boxes stay disabled until this click, so it has to come before any typing.
    SettingsCheckBoxClick(page->enable_CheckBox());
    // One page serves all rows. Each row types all four boxes, so no input of the row before is
    // left when the region is read.
    for (const Case& c : cases)
    {
        JobPage_Type(page->x_SpinBox(), c.x);
        JobPage_Type(page->y_SpinBox(), c.y);
        JobPage_Type(page->width_SpinBox(), c.width);
        JobPage_Type(page->height_SpinBox(), c.height);
        const SRegionConfig region = stored();
        EXPECT_TRUE(region.Enable) << c.what;
        EXPECT_NEAR(region.X_mm, c.xMm, 1e-3) << c.what;
        EXPECT_NEAR(region.Y_mm, c.yMm, 1e-3) << c.what;
        EXPECT_NEAR(region.Width_mm, c.widthMm, 1e-3) << c.what;
        EXPECT_NEAR(region.Height_mm, c.heightMm, 1e-3) << c.what;
        // In the second row the box still reads 600 while the job holds 500.
        EXPECT_DOUBLE_EQ(page->x_SpinBox()->value(), c.x.toDouble()) << "the box keeps what was typed";
        EXPECT_DOUBLE_EQ(page->height_SpinBox()->value(), c.height.toDouble());
    }
}

TEST_F(RegionConfigPage, InchesAreStoredAsMillimetres)
{
    // The unit is set before the page opens, so the page loads in inches and a typed 2 means 2 x
    // 25.4 = 50.8 mm.
    ASSERT_TRUE(Kelmarsh::OptionBasic().LengthUnit_Set(EGeneralUnit::Inch));
    RegionConfig_Control* page = open(m_job.get());
    SettingsCheckBoxClick(page->enable_CheckBox());
    JobPage_Type(page->width_SpinBox(), QStringLiteral("2"));
    EXPECT_NEAR(stored().Width_mm, 50.8f, 1e-3);
    EXPECT_TRUE(stored().Enable);
}

TEST_F(RegionConfigPage, ACellWithoutAJobOrAFailedSaveLogsAFailure)
{
    const SRegionConfig before = stored();
    {
        // The mark is set before the page opens because loading without a job already logs a
        // failure, which the first check looks for.
        const settingstest::CErrorLogMark errors;
        RegionConfig_Control* page = open(nullptr);
        EXPECT_TRUE(errors.Has("failure"));
        SettingsCheckBoxClick(page->enable_CheckBox());
        JobPage_Type(page->width_SpinBox(), QStringLiteral("20"));
        EXPECT_TRUE(errors.Has("no job to store the region into"));
        EXPECT_EQ(stored(), before);
    }
    RegionConfig_Control* page = open(m_job.get());
    SettingsCheckBoxClick(page->enable_CheckBox());
    // Refused only after the click, so that the typed width is the change whose save fails.
    wendlecot_test::Serialize_Refuse(L"JobInformation.xml");
    const settingstest::CErrorLogMark errors;
    JobPage_Type(page->width_SpinBox(), QStringLiteral("20"));
    EXPECT_TRUE(errors.Has("the job list was not saved"));
    EXPECT_NEAR(info().RegionConfig().Width_mm, 20.0f, 1e-3) << "the job in memory has it; the next save writes it";
}

TEST_F(RegionConfigPage, Shot)
{
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_RegionConfig_Control_off", [&] { return open(m_job.get()); });
    LumbrelTest::Shot(open(m_job.get()), "RegionConfig_Control", "off");
    // open() leaves its page in m_page, so these steps act on the page just shot.
    SettingsCheckBoxClick(m_page->enable_CheckBox());
    JobPage_Type(m_page->width_SpinBox(), QStringLiteral("120.5"));
    LumbrelTest::Shot(m_page.get(), "RegionConfig_Control", "on");
    // A newly opened page gets the enabled state and 120.5 from the job alone, so this also covers
    // the way back from the job to the boxes.
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_RegionConfig_Control_on", [&] { return open(m_job.get()); });
}
