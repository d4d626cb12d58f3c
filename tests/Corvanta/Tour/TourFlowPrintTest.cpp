// The operator's print flows through the main window on the emulated printer, one test per flow and
// profile: a file added through the toolbar's file dialog and printed, its row, preview, job
// information and status bar following the print, the history and the area statistic after it, and
// what the printer received decoded back to the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "BottomStatus_Control.h"
#include "CSerialize_PrintAreaStatistic.h"
#include "EFallowmere.h"
#include "JobSmallPreview_Control.h"
#include "MainFrameWnd.h"
#include "PS_Helper.h"
#include "PrintElement_Base.h"
#include "PrintJobInfo_Control.h"
#include "PrintTaskItemUI.h"
#include "Print_TaskManagerUI.h"
#include "Print_TaskViewUI.h"
#include "ProgressUI_Custom.h"
#include "SPrintHistoryRecord.h"
#include "TourFlowSupport.h"
#include "UiTestKit.h"

namespace tourtest
{
namespace
{
// A fixture of three bands of the harness machine's head (128 rows a pass).
constexpr int TourPrint_Width = 96;
constexpr int TourPrint_Height = 384;

class TourFlowPrint : public TourFlow
{
protected:
    // What the job information's progress bar and the status bar's state text showed, sampled on the
    // window thread while waiting for the print's end.
    struct SFollowed
    {
        std::vector<int> progress;
        std::vector<std::wstring> status;
    };
    void Follow_Sample(SFollowed& seen) const
    {
        const auto bars = UiTestKit::findAll<ProgressUI_Custom>(printPage()->taskView()->jobInfo());
        if (!bars.empty() && (seen.progress.empty() || seen.progress.back() != bars.front()->GetValue()))
            seen.progress.push_back(bars.front()->GetValue());
        const std::wstring text = m_frame->BottomStatus_Get()->StatusText_Get()->GetText().GetData();
        if (seen.status.empty() || seen.status.back() != text)
            seen.status.push_back(text);
    }

    void Flow_AddAndPrint(const std::string& profile)
    {
        ASSERT_NE(Flow_Open("flow1", profile), nullptr);
        Flow_Shot("open");
        const std::wstring path = Fixture_Write("flow1.prn", TourPrint_Width, TourPrint_Height);
        ASSERT_FALSE(path.empty());
        const size_t historyBefore = History().size();
        const double areaBefore = Area_Complete(m_fixture.xResolution, m_fixture.yResolution);

        const std::shared_ptr<PrintElement_Base> job = Job_AddByDialog(path);
        ASSERT_TRUE(job);
        EXPECT_EQ(printPage()->taskView()->JobElement_get(), job) << "the new task is the one the view shows";
        Flow_Shot("added");

        const CJobWatch watch(job);
        ASSERT_TRUE(Print_Start(job));
        ASSERT_TRUE(Job_WaitStatus(job, EPrintElementStatus::Printing));
        Flow_Shot("printing");
        SFollowed seen;
        ASSERT_TRUE(UiTestKit::waitUntil(
            [&] {
                Follow_Sample(seen);
                return job->Status_Get() == EPrintElementStatus::Idle && Queue_Idle();
            },
            TourFlow_Wait_ms));
        UiTestKit::advance(1000);
        Follow_Sample(seen);
        Flow_Shot("done");

        EXPECT_EQ(watch.statuses(), (std::vector<EPrintElementStatus>{EPrintElementStatus::Queued, EPrintElementStatus::Printing,
                                                                      EPrintElementStatus::Idle}));
        ASSERT_FALSE(seen.progress.empty());
        EXPECT_TRUE(std::is_sorted(seen.progress.begin(), seen.progress.end())) << "the progress only grows";
        EXPECT_EQ(seen.progress.back(), 100);
        ASSERT_EQ(History().size(), historyBefore + 1);
        const SPrintHistoryRecord record = History().back();
        EXPECT_EQ(record.jobFullPath(), path);
        EXPECT_FALSE(record.jobCancel());
        const double area = (TourPrint_Width * 0.0254 / m_fixture.xResolution) * (TourPrint_Height * 0.0254 / m_fixture.yResolution);
        EXPECT_NEAR(Area_Complete(m_fixture.xResolution, m_fixture.yResolution) - areaBefore, area, area * 1e-3);
        EXPECT_EQ(Received_Compare(m_fixture), "");
    }
};
} // namespace

TEST_F(TourFlowPrint, AddAndPrint_usb3_default)
{
    Flow_AddAndPrint("usb3-default");
}
} // namespace tourtest
