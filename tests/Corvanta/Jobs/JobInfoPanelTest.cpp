// The current job's figures: each text maker's formula on a job set up by the test, the DataChanged
// refresh brought to the UI thread, the fold button, and a panel destroyed while the queue fires.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "CC_LocalString.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_PrintWay.h"
#include "GC_Helper.h"
#include "GridLayoutUI.h"
#include "JDC_Helper.h"
#include "JobInformation.h"
#include "JobPagesTestSupport.h"
#include "PrintElement_Job.h"
#include "PrintJobInfo_Control.h"
#include "ProgressUI_Custom.h"
#include "Quintara_Global.h"
#include "RasterTestFile.h"
#include "UIServices.h"
#include "UiMachine.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiTree.h"

using namespace jobpagestest;

namespace
{
// The value labels in the figures grid, by their cell.
enum EFigure : int
{
    // Each value is the item index handed to GetItemAt, so the numbers follow the order of the
    // items in the figures grid; one inserted there shifts those after it.
    Resolution = 1,
    Length = 3,
    Copies = 5,
    Mode = 7,
    Time = 9,
    Area = 11,
    Size = 13,
    Speed = 15,
    File = 17,
};

// The LL suffix makes the whole product 64-bit: a minute is 60,000,000,000 ns, past the
// 2,147,483,647 a 32-bit int can hold.
constexpr int64_t Minute_ns = 60LL * 1000 * 1000 * 1000;

// Figures are compared as text, so the fixture switches the labels to their string ids (S265 and
// the like) for the length of a test; a test that takes a picture brings the words back with
// WordsShown.
class JobInfoPanel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        ASSERT_TRUE(JDC_Helper::Initialize());
    }
    void TearDown() override
    {
        JDC_Helper::UnInitialize();
        CSerialize_LocalString::IdText_Set(false);
    }

    // The panel is built with the host's paint manager, so the host comes first. The pump lets
    // queued window messages run before a test reads or clicks the panel. The tests never delete
    // the returned pointer.
    PrintJobInfo_Control* open(UiTestKit::HostWindow& host)
    {
        auto* panel = new PrintJobInfo_Control(host.pmp());
        host.add(panel);
        host.show();
        UiTestKit::pump();
        return panel;
    }

    static GridLayoutUI* figures(PrintJobInfo_Control* panel)
    {
        // Takes the second of exactly two grids. Another count gives null, which value() turns
        // into its marker text, so a changed layout fails the comparisons instead of reading a
        // wrong grid.
        const auto grids = UiTestKit::findAll<GridLayoutUI>(panel);
        return grids.size() == 2 ? grids[1] : nullptr;
    }

    // A missing cell gives a marker text and not an empty string, because an empty label is a
    // valid result that NoJob expects.
    static std::wstring value(PrintJobInfo_Control* panel, EFigure figure)
    {
        GridLayoutUI* grid = figures(panel);
        if (!grid || !grid->GetItemAt(figure))
            return L"<none>";
        return grid->GetItemAt(figure)->GetText().str();
    }

    static float bar(PrintJobInfo_Control* panel)
    {
        const auto bars = UiTestKit::findAll<ProgressUI_Custom>(panel);
        return bars.empty() ? -1.0f : bars.front()->value();
    }

    static std::wstring speedZero() { return L"0.00 S265 / S198"; }

    // As a member it is built before SetUp and destroyed after TearDown, so it surrounds the calls
    // on JDC_Helper.
    UiTestKit::UiMachine m_machine{"usb3-default"};
};
} // namespace

TEST_F(JobInfoPanel, NoJob)
{
    UiTestKit::HostWindow host;
    auto* panel = open(host);
    for (const EFigure f : {Resolution, Length, Copies, Mode, Area, Size, File})
        EXPECT_EQ(value(panel, f), L"") << f;
    EXPECT_EQ(value(panel, Time), L"/");
    EXPECT_EQ(value(panel, Speed), L"," + speedZero());
    EXPECT_EQ(bar(panel), 0.0f);
    // The shot, of a panel built afresh in the operator's words (the figures above read the ids).
    const UiTestKit::WordsShown words;
    UiTestKit::HostWindow shown;
    UiTestKit::shot(open(shown), "PrintJobInfo_Control", "no-job");
}

TEST_F(JobInfoPanel, IdleAndPrintingFigures)
{
    UiTestKit::HostWindow host;
    auto* panel = open(host);
    auto job = Job_Make("figures.prt");
    ASSERT_TRUE(job);
    JobInformation& info = *job->JobInformation_Get();

    // Idle: the stored time and efficiency of the last print, no remaining time, speed 0.
    info.PrintUsedTime_ms(((1 * 60 + 2) * 60 + 3) * 1000);
    info.Efficiency_M2_Per_Minute(0.5);
    ASSERT_TRUE(panel->JobElement(job));
    EXPECT_EQ(value(panel, Resolution), L"360 x 300");
    EXPECT_EQ(value(panel, Time), L"01:02:03/");
    // 0.5 m2 a minute x 60 minutes = 30.00 an hour.
    EXPECT_EQ(value(panel, Speed), L"30.00 S419 / S198," + speedZero());
    EXPECT_EQ(value(panel, File), info.JobFileFullPath());

    // Printing at 50 after 10 minutes: the elapsed time and the efficiency stored into the job.
    ASSERT_TRUE(Quintara_Global::JobTimer_Test_Set(10 * Minute_ns));
    job->Status_Set(EPrintElementStatus::Printing);
    // The false keeps the job from signalling the change, so the panel shows it through the
    // refresh_info call that follows.
    job->print_progress(50.0f, false);
    ASSERT_TRUE(panel->refresh_info());
    // 10 minutes for 50 leave 10 x (100 - 50) / 50 = 10 more.
    EXPECT_EQ(value(panel, Time), L"00:10:00/00:10:00");
    // The refresh writes into the job: 10 x 60,000 = 600,000 ms replace the 3,723,000 set above.
    EXPECT_EQ(info.PrintUsedTime_ms(), 600000);
    // 1440 px / 360 dpi x 25.4 = 101.6 mm and 600 px / 300 dpi x 25.4 = 50.8 mm, in metres. Half
    // of this area in 10 minutes is about 0.000258 m2 a minute.
    const double area = 0.1016 * 0.0508;
    EXPECT_NEAR(info.Efficiency_M2_Per_Minute(), area * 0.5 / 10.0, 1e-6);
    EXPECT_FLOAT_EQ(bar(panel), 50.0f);
    {
        // The shot, of a panel built afresh in the operator's words on the same job at the same time
        // (the figures above read the ids).
        const UiTestKit::WordsShown words;
        UiTestKit::HostWindow shown;
        PrintJobInfo_Control* worded = open(shown);
        ASSERT_TRUE(worded->JobElement(job));
        ASSERT_TRUE(worded->refresh_info());
        EXPECT_FLOAT_EQ(bar(worded), 50.0f);
        UiTestKit::shot(worded, "PrintJobInfo_Control", "printing");
    }

    // At 0: no remaining time, speed 0.
    job->print_progress(0.0f, false);
    ASSERT_TRUE(panel->refresh_info());
    EXPECT_EQ(value(panel, Time), L"00:10:00/");
    EXPECT_TRUE(value(panel, Speed).ends_with(speedZero())) << value(panel, Speed);

    // At 0.02 after an hour: more than 366 x 12 hours remain.
    ASSERT_TRUE(Quintara_Global::JobTimer_Test_Set(60 * Minute_ns));
    job->print_progress(0.02f, false);
    ASSERT_TRUE(panel->refresh_info());
    EXPECT_EQ(value(panel, Time), L"01:00:00/>365 S97");
}

TEST_F(JobInfoPanel, CopiesAreaSizeAndLength)
{
    UiTestKit::HostWindow host;
    auto* panel = open(host);
    auto job = Job_Make("copies.prt");
    ASSERT_TRUE(job);
    JobInformation& info = *job->JobInformation_Get();
    const struct
    {
        // x copies across in y rows. The copies done are the finished rows times the copies
        // across. In the third case the carriage height of 20 comes off both the progress and the
        // full 100: 4 rows x (60 - 20) / (100 - 20) = 2 rows, times 3 = 6 of 12. In the first
        // case, 75 of a single row is no finished row, so 0.
        int x, y;
        float progress, cartHeight;
        int style;
        const wchar_t* copies;
        const char* what;
    } cases[] = {
        {2, 1, 75, 0, 0, L"0/2", "one row at 75"},
        {2, 1, 100, 0, 0, L"2/2", "one row done"},
        {3, 4, 60, 20, 0, L"6/12", "rows = 4 x 40 x 100 / 80 / 100"},
        {1, 2, 50, 100, 0, L"0/2", "one carriage height tall (divides by 0)"},
        {10000, 8000000, 100, 0, 0, L"80000000000/80000000000", "past int"},
        {1, 1, 0, 0, 15, L"0/1 (2 / 3)", "style 15: the print times"},
    };
    // Set for the whole table, but shown in the last case alone, where one completed print is
    // written as 2 of 3.
    info.PrintTimes(3);
    job->PrintTimes_Completed_Set(1);
    job->Status_Set(EPrintElementStatus::Printing);
    for (const auto& c : cases)
    {
        SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
        common.PrinterStyle = c.style;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, false));
        SCopyConfig copy;
        copy.xCopyCount = c.x;
        copy.yCopyCount = c.y;
        ASSERT_TRUE(info.CopyConfig(copy));
        job->print_progress(c.progress, false);
        job->print_progress_of_cart_height(c.cartHeight);
        // Setting the same job again recomputes the figures, which the quiet changes above need.
        ASSERT_TRUE(panel->JobElement(job)) << c.what;
        EXPECT_EQ(value(panel, Copies), c.copies) << c.what;
    }
    // The last case leaves style 15 behind, which adds the print times to the copies text; the
    // rest runs with style 0.
    SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
    common.PrinterStyle = 0;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, false));

    // Region 1000 x 500 mm, two copies across with 10 mm gaps, one row with a 20 mm gap.
    ASSERT_TRUE(info.RegionConfig(SRegionConfig{true, 0.0f, 0.0f, 1000.0f, 500.0f}));
    SCopyConfig copy;
    copy.xCopyCount = 2;
    copy.xCopySpace_mm = 10.0f;
    copy.yCopySpace_mm = 20.0f;
    ASSERT_TRUE(info.CopyConfig(copy));
    job->print_progress(50.0f, false);
    ASSERT_TRUE(panel->JobElement(job));
    EXPECT_EQ(value(panel, Area), L"1.00 S419");
    // 2 x 1000 + one gap of 10 = 2010 across; the row gap is not part of the height.
    EXPECT_EQ(value(panel, Size), L"2010.0x500.0 mm");
    // The length does take in the row gap: 500 + 20 mm = 0.52 m, and half of it at 50.
    EXPECT_EQ(value(panel, Length), L"0.26/0.52S265");
    EXPECT_DOUBLE_EQ(panel->PrintLength_m(), 0.52);
}

TEST_F(JobInfoPanel, PrintWayWithoutNameStopsEveryRefresh)
{
    UiTestKit::HostWindow host;
    auto* panel = open(host);
    auto first = Job_Make("first.prt");
    auto job = Job_Make("unnamed.prt");
    ASSERT_TRUE(first && job);
    ASSERT_TRUE(panel->JobElement(first));
    const std::wstring firstMode = value(panel, Mode);

    // The job's print way leaves the settings: it has no name any more.
    std::vector<SPrintWayType> ways = GC_Helper::PrintWay().PrintWayType_list();
    const std::wstring key = job->JobInformation_Get()->PrintWayKey_Get();
    // Every item with the job's key is renamed, in whichever type it sits, so the key the job
    // keeps no longer finds a way.
    for (auto& type : ways)
        for (auto& item : type.Items)
            if (item.Key == key)
                item.Key = L"gone";
    ASSERT_TRUE(GC_Helper::PrintWay().PrintWayType_list_Set(ways, false));

    EXPECT_FALSE(panel->JobElement(job));
    EXPECT_EQ(value(panel, Resolution), L"360 x 300");
    // Both jobs have the same resolution, so the file path is what shows that the first job's
    // figures stayed.
    EXPECT_EQ(value(panel, File), first->JobInformation_Get()->JobFileFullPath());
    EXPECT_EQ(value(panel, Mode), firstMode);
    EXPECT_FALSE(panel->refresh_info());
    EXPECT_TRUE(rastertest::ErrorLog_Contains("failure: the job's print way has no name"));
}

TEST_F(JobInfoPanel, FoldButtonHidesTheFigures)
{
    const UiTestKit::WordsShown words;
    UiTestKit::HostWindow host;
    auto* panel = open(host);
    GridLayoutUI* grid = figures(panel);
    ASSERT_TRUE(grid);
    const int unfolded = panel->GetFixedHeight();
    const auto buttons = UiTestKit::findAll<DuiLib::CButtonUI>(panel);
    ASSERT_EQ(buttons.size(), 1u);
    ASSERT_TRUE(UiTestKit::click(buttons[0]));
    UiTestKit::pump();
    EXPECT_FALSE(grid->IsVisible());
    // Hiding the grid must also lower the panel's own fixed height, or the fold would leave an
    // empty space.
    EXPECT_LT(panel->GetFixedHeight(), unfolded);
    UiTestKit::shot(panel, "PrintJobInfo_Control", "folded");
    ASSERT_TRUE(UiTestKit::click(buttons[0]));
    UiTestKit::pump();
    EXPECT_TRUE(grid->IsVisible());
    EXPECT_EQ(panel->GetFixedHeight(), unfolded);
}

TEST_F(JobInfoPanel, DataChangedFromAnotherThreadRefreshesOnTheUiThread)
{
    int offThread = 0;
    // Counts uses of the controls from a thread other than the UI thread; the refresh must cause
    // none.
    DuiLib::TestHooks::ThreadViolation_Handler_Set([&](const char*) { ++offThread; });
    UiTestKit::HostWindow host;
    auto* panel = open(host);
    auto job = Job_Make("live.prt");
    auto second = Job_Make("second.prt");
    ASSERT_TRUE(job && second);
    ASSERT_TRUE(panel->JobElement(job));
    job->Status_Set(EPrintElementStatus::Printing);
    ASSERT_TRUE(Quintara_Global::JobTimer_Test_Set(10 * Minute_ns));
    // True makes the job signal the change, here on the queue thread. After the join the signal
    // has been raised, but the refresh runs later on the UI thread, hence the wait for the text
    // and not a direct comparison.
    std::thread queue([&] { job->print_progress(50.0f, true); });
    queue.join();
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return value(panel, Time) == L"00:10:00/00:10:00"; }));
    EXPECT_EQ(offThread, 0);

    // Another job: the first one's changes no longer reach the panel; nor after an empty job.
    ASSERT_TRUE(panel->JobElement(second));
    const std::wstring shown = value(panel, Time);
    // The second job changes without telling; a refresh would show it, so a refresh brought by the
    // first job's signal would show.
    second->Status_Set(EPrintElementStatus::Printing);
    second->print_progress(50.0f, false);
    job->print_progress(75.0f, true);
    UiTestKit::pump();
    EXPECT_EQ(value(panel, Time), shown);
    // Proves that the panel does listen to the second job, without which the unchanged text above
    // would mean little.
    second->invoke_DataChanged();
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return value(panel, Time) == L"00:10:00/00:10:00"; }));
    ASSERT_TRUE(panel->JobElement(nullptr));
    second->print_progress(30.0f, true);
    UiTestKit::pump();
    EXPECT_EQ(value(panel, Time), L"/");
    DuiLib::TestHooks::ThreadViolation_Handler_Set({});
}

TEST_F(JobInfoPanel, DestroyedWhileAnotherThreadFiresDataChanged)
{
    auto job = Job_Make("storm.prt");
    ASSERT_TRUE(job);
    job->Status_Set(EPrintElementStatus::Printing);
    std::atomic<bool> stop{false};
    std::atomic<int> fired{0};
    std::thread queue([&] {
        while (!stop.load())
        {
            job->invoke_DataChanged();
            ++fired;
        }
    });
    for (int round = 0; round < 5; ++round)
    {
        UiTestKit::HostWindow host;
        auto* panel = open(host);
        ASSERT_TRUE(panel->JobElement(job));
        // Waiting for more than 100 further signals makes sure the thread is firing while the
        // panel listens, so that close() below really falls amid the stream.
        const int before = fired.load();
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return fired.load() > before + 100; }));
        UiTestKit::pump();
        host.close();
    }
    stop = true;
    // The thread uses job, stop and fired by reference, so it is joined before they go.
    queue.join();
    // Runs what the signals may have left queued after the last panel closed, still inside this
    // test.
    UiTestKit::pump();
}

TEST_F(JobInfoPanel, TreesAndGeometry)
{
    EXPECT_UI_TREE_GOLDEN("PrintJobInfo_Control",
                          [](DuiLib::CPaintManagerUI& pm) { return new PrintJobInfo_Control(&pm); });
    auto job = Job_Make("tree.prt");
    ASSERT_TRUE(job);
    job->Status_Set(EPrintElementStatus::Printing);
    job->print_progress(40.0f, false);
    // Printing: the figures are checked above and shown in the shot; the file value holds the test's
    // temporary folder, so no golden.
    EXPECT_UI_TREE_GOLDEN(
        "PrintJobInfo_Control_folded", [](DuiLib::CPaintManagerUI& pm) { return new PrintJobInfo_Control(&pm); },
        [](DuiLib::CControlUI* page) {
            const auto buttons = UiTestKit::findAll<DuiLib::CButtonUI>(page);
            ASSERT_EQ(buttons.size(), 1u);
            UiTestKit::click(buttons[0]);
        });
    UiTestKit::HostWindow host;
    auto* panel = open(host);
    panel->JobElement(job);
    UiTestKit::pump();
    UiTestKit::expectGeometryValid(host.root());
}
