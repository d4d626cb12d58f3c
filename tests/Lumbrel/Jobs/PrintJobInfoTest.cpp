// The Qt job information panel over jobs on small raster files: empty values without a job, the
// stored figures of a job that does not print, the figures it keeps up to date while the job prints
// (the job timer set by its test hook), the remaining-time limit, the refresh by its own timer, and
// its shots.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

#include "CC_LocalString.h"
#include "CSerialize_GeneralConfig.h"
#include "GC_Helper.h"
#include "JDC_Helper.h"
#include "JobInformation.h"
#include "JobPagesTestSupport.h"
#include "LumbrelTestSupport.h"
#include "PrintElement_Job.h"
#include "PrintJobInfo_Control.h"
#include "Quintara_Global.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
class PrintJobInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        ASSERT_TRUE(JDC_Helper::Initialize());
        m_panel = std::make_unique<PrintJobInfo_Control>();
        m_panel->resize(360, 520);
    }
    void TearDown() override
    {
        m_panel.reset();
        JDC_Helper::UnInitialize();
        CSerialize_LocalString::IdText_Set(false);
    }
    // A job with a 1000 x 500 mm region, 2 x 3 copies 20 mm apart, printed 4 times.
    std::shared_ptr<PrintElement_Job> job()
    {
        auto made = jobpagestest::Job_Make("poster.prn");
        if (!made)
            return nullptr;
        JobInformation& info = *made->JobInformation_Get();
        EXPECT_TRUE(info.RegionConfig(SRegionConfig{true, 0.0F, 0.0F, 1000.0F, 500.0F}));
        EXPECT_TRUE(info.CopyConfig(SCopyConfig{2, 3, 20.0F, 20.0F}));
        info.PrintTimes(4);
        return made;
    }
    // Runs one tick and gives the twelve values.
    std::vector<QString> tick()
    {
        m_panel->timer_timeout();
        std::vector<QString> values;
        for (int row = 0; row < PrintJobInfo_Control::RowCount; ++row)
            values.push_back(m_panel->Value_Get(row)->text());
        return values;
    }
    static void usedTime(int64_t ms) { ASSERT_TRUE(Quintara_Global::JobTimer_Test_Set(ms * 1000000)); }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    std::unique_ptr<PrintJobInfo_Control> m_panel;
};
} // namespace

TEST_F(PrintJobInfoTest, WithoutAJobEveryValueIsEmpty)
{
    const std::vector<QString> captions = {"S339 S444", "S229 S22", "S339 S237", "S339 S86", "S339 S445", "S339 S411",
                                           "S372 S444", "S39",      "S403",      "S160 S285", "Pass",      "S67 S86"};
    for (int row = 0; row < PrintJobInfo_Control::RowCount; ++row)
        EXPECT_EQ(m_panel->Caption_Get(row)->text(), captions[row]) << row;
    EXPECT_TRUE(m_panel->Timer_Get()->isActive());
    EXPECT_EQ(m_panel->Timer_Get()->interval(), 1000);

    // A job shown, then taken away again: everything empties, the tool tip too.
    m_panel->PrintElement_Set(job());
    ASSERT_FALSE(tick()[9].isEmpty());
    m_panel->PrintElement_Set(nullptr);
    for (const QString& value : tick())
        EXPECT_TRUE(value.isEmpty()) << value.toStdString();
    EXPECT_TRUE(m_panel->Value_Get(9)->toolTip().isEmpty());
}

TEST_F(PrintJobInfoTest, AJobThatDoesNotPrintShowsItsStoredFigures)
{
    auto shown = job();
    ASSERT_NE(shown, nullptr);
    JobInformation& info = *shown->JobInformation_Get();
    info.PrintUsedTime_ms(3725000);
    info.Efficiency_M2_Per_Minute(0.5);
    shown->print_progress(50.0F, false);
    shown->PrintTimes_Completed_Set(1);
    usedTime(999000); // the job timer belongs to whatever prints; this job does not
    m_panel->PrintElement_Set(shown);
    const std::vector<QString> values = tick();
    EXPECT_EQ(values[0], "01 : 02 : 05");
    // 0.5 m2 a copy, 6 copies.
    EXPECT_EQ(values[1], "3.00 S419");
    // (20 mm + 500 mm) x 3 = 1.56 m, half of it printed.
    EXPECT_EQ(values[2], "0.78 / 1.56S265");
    EXPECT_EQ(values[3], "3 / 6");
    EXPECT_EQ(values[4], "1 / 4");
    EXPECT_EQ(values[5], "30.00 S419 / S198");
    EXPECT_EQ(values[6], "");
    EXPECT_EQ(values[7], "2");
    // The record's print size: (1000 + 20) x 1 + 1000 by (500 + 20) x 2 + 500, always in mm.
    EXPECT_EQ(values[8], "2020.0x1540.0 mm");
    EXPECT_EQ(values[9], "poster.prn");
    EXPECT_EQ(m_panel->Value_Get(9)->toolTip(), QString::fromStdWString(info.JobFileFullPath()));
    EXPECT_EQ(values[10], QString::number(info.PassNum()));
    EXPECT_EQ(values[11], "4");
    EXPECT_EQ(info.PrintUsedTime_ms(), 3725000) << "nothing stored while not printing";
    EXPECT_DOUBLE_EQ(info.Efficiency_M2_Per_Minute(), 0.5);

    // Copies printed are truncated.
    shown->print_progress(49.9F, false);
    EXPECT_EQ(tick()[3], "2 / 6");
}

TEST_F(PrintJobInfoTest, WhilePrintingTheUsedTimeAndEfficiencyAreKeptInTheRecord)
{
    auto shown = job();
    ASSERT_NE(shown, nullptr);
    JobInformation& info = *shown->JobInformation_Get();
    shown->Status_Set(EPrintElementStatus::Printing);
    m_panel->PrintElement_Set(shown);

    // 0 %: no remaining time.
    usedTime(30000);
    std::vector<QString> values = tick();
    EXPECT_EQ(values[0], "00 : 00 : 30");
    EXPECT_EQ(values[6], "");
    EXPECT_EQ(info.PrintUsedTime_ms(), 30000);

    // A quarter after 2 minutes: 0.75 m2 in 2 minutes, 6 more minutes to go.
    usedTime(120000);
    shown->print_progress(25.0F, false);
    values = tick();
    EXPECT_EQ(values[0], "00 : 02 : 00");
    EXPECT_DOUBLE_EQ(info.Efficiency_M2_Per_Minute(), 0.375);
    EXPECT_EQ(values[5], "22.50 S419 / S198");
    EXPECT_EQ(values[6], "00 : 06 : 00");

    // Under 0.6 s printed counts as 0.01 minutes.
    usedTime(300);
    values = tick();
    EXPECT_DOUBLE_EQ(info.Efficiency_M2_Per_Minute(), 0.75 / 0.01);

    // 1 % after t: 99 t remain. The limit is 366 half days (4392 hours), exclusive.
    shown->print_progress(1.0F, false);
    usedTime(159709090);
    EXPECT_EQ(tick()[6], "4391 : 59 : 59");
    usedTime(159709091);
    EXPECT_EQ(tick()[6], ">365 S97");
}

TEST_F(PrintJobInfoTest, TheBackgroundRunsFromTheFourthToTheFifthPanelColour)
{
    SUIColorConfig colors;
    colors.colors[3] = 0xFF0000;
    colors.colors[4] = 0x0000FF;
    ASSERT_TRUE(GC_Helper::GeneralConfig().UIColorConfig(colors, false));
    const UiTestKit::RenderedImage image = LumbrelTest::Render(m_panel.get());
    const auto at = [&](int y) { return image.argb[static_cast<size_t>(y) * static_cast<size_t>(image.width) + 2]; };
    EXPECT_TRUE(jobpagestest::Near(at(0), 0xFFFF0000, 8));
    EXPECT_TRUE(jobpagestest::Near(at(image.height - 1), 0xFF0000FF, 8));
    EXPECT_TRUE(jobpagestest::Near(at(image.height / 2), 0xFF7F0080, 12));
}

TEST_F(PrintJobInfoTest, TheOwnTimerBringsANewJobIn)
{
    m_panel->PrintElement_Set(job());
    EXPECT_TRUE(m_panel->Value_Get(9)->text().isEmpty()) << "not before the next tick";
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return m_panel->Value_Get(9)->text() == "poster.prn"; }, 60000));
}

TEST_F(PrintJobInfoTest, Shot)
{
    CSerialize_LocalString::IdText_Set(false);
    m_panel = std::make_unique<PrintJobInfo_Control>();
    m_panel->resize(360, 520);
    m_panel->show();
    m_panel->timer_timeout();
    LumbrelTest::Shot(m_panel.get(), "PrintJobInfo", "empty");
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PrintJobInfo_empty", LumbrelTest::Maker(m_panel),
                             [](QWidget* panel) { static_cast<PrintJobInfo_Control*>(panel)->timer_timeout(); });
    m_panel->resize(360, 520);
    auto shown = job();
    ASSERT_NE(shown, nullptr);
    shown->Status_Set(EPrintElementStatus::Printing);
    shown->print_progress(40.0F, false);
    usedTime(754000);
    m_panel->PrintElement_Set(shown);
    m_panel->timer_timeout();
    LumbrelTest::Shot(m_panel.get(), "PrintJobInfo", "printing");
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_PrintJobInfo_printing", LumbrelTest::Maker(m_panel), [&](QWidget* panel) {
        static_cast<PrintJobInfo_Control*>(panel)->PrintElement_Set(shown);
        static_cast<PrintJobInfo_Control*>(panel)->timer_timeout();
    });
}
