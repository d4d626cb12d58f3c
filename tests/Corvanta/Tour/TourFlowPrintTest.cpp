// The operator's print flows through the main window on the emulated printer, one test per flow and
// profile, a shot at each step:
// - add and print: a file added through the toolbar's file dialog comes on top of the list with its
//   preview, prints from the toolbar, its job information and the status bar follow the print to its
//   end, the history gains its record and the area statistic its area, and what the printer received
//   decodes to the file exactly; the window thread's lateness during the print is written out;
// - copies and region: the job's property dialog sets two copies across and a region; the print lays
//   the region twice side by side.
#include <gtest/gtest.h>

#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <iostream>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BottomStatus_Control.h"
#include "CConfigContentConvert.h"
#include "CSerialize_PrintAreaStatistic.h"
#include "CSerialize_PreviewFilePath.h"
#include "CheckBoxUI_Custom.h"
#include "CommonDlgTitle_Control.h"
#include "CopyConfig_Control.h"
#include "EFallowmere.h"
#include "EditUI_Custom.h"
#include "Enum_2_String.h"
#include "Info_BottomStatus.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "JobProperty_Control.h"
#include "JobSmallPreview_Control.h"
#include "MainFrameWnd.h"
#include "MainWnd_Toolbar.h"
#include "PrintElement_Job.h"
#include "PrintJobInfo_Control.h"
#include "PrintPreview_Control.h"
#include "PrintTaskItemUI.h"
#include "Print_TaskManagerUI.h"
#include "Print_TaskViewUI.h"
#include "ProgressUI_Custom.h"
#include "RegionConfig_Control.h"
#include "SPrintHistoryRecord.h"
#include "ToolbarButtonUI.h"
#include "TourFlowSupport.h"
#include "UiShot.h"
#include "UiTestKit.h"
#include "UiThread.h"

namespace tourtest
{
namespace
{
// A fixture of three passes of the harness machine's head (128 rows a pass).
constexpr int TourPrint_Width = 192;
constexpr int TourPrint_Height = 384;

// The window thread's lateness: a ticker posts to the window thread every 10 ms of real time, and the
// window thread notes how late each post ran. Real time on purpose: this is what the operator sees.
// The test's own work on the window thread (a shot with its checks) is left out: ticks due before
// the end of a pause, or run during one, do not count. For the latest tick it also tells how the
// window thread spent the time (the kernel's account of the thread): on the CPU (a call that works
// long), waiting for a CPU (a loaded machine) or neither (a call that blocks).
struct SThreadTimes
{
    int64_t cpu_ns = 0;
    int64_t queued_ns = 0;
};
SThreadTimes TourPrint_ThreadTimes(long tid)
{
    SThreadTimes times;
    std::ifstream("/proc/self/task/" + std::to_string(tid) + "/schedstat") >> times.cpu_ns >> times.queued_ns;
    return times;
}

class CWindowLateness
{
public:
    explicit CWindowLateness(std::weak_ptr<const void> token) : m_shared(std::make_shared<SShared>())
    {
        // Made on the window thread.
        const long tid = static_cast<long>(::syscall(SYS_gettid));
        m_ticker = std::thread([shared = m_shared, token, tid] {
            auto next = std::chrono::steady_clock::now();
            std::unique_lock<std::mutex> lock(shared->mutex);
            while (!shared->stop)
            {
                next += std::chrono::milliseconds(10);
                if (shared->wake.wait_until(lock, next, [&] { return shared->stop; }))
                    break;
                const auto due = next;
                lock.unlock();
                const SThreadTimes before = TourPrint_ThreadTimes(tid);
                UiThread::post(token, [shared, due, before, tid] {
                    const auto late = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - due).count();
                    const SThreadTimes after = TourPrint_ThreadTimes(tid);
                    const std::lock_guard<std::mutex> hold(shared->mutex);
                    if (shared->paused || due < shared->resumed)
                        return;
                    if (late > shared->longest_us)
                    {
                        shared->longest_us = late;
                        shared->longestCpu_us = (after.cpu_ns - before.cpu_ns) / 1000;
                        shared->longestQueued_us = (after.queued_ns - before.queued_ns) / 1000;
                    }
                    shared->over50 += late > 50000 ? 1 : 0;
                    ++shared->ran;
                });
                lock.lock();
            }
        });
    }
    ~CWindowLateness()
    {
        {
            const std::lock_guard<std::mutex> lock(m_shared->mutex);
            m_shared->stop = true;
        }
        m_shared->wake.notify_all();
        m_ticker.join();
    }
    CWindowLateness(const CWindowLateness&) = delete;
    CWindowLateness& operator=(const CWindowLateness&) = delete;

    void Pause()
    {
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->paused = true;
    }
    void Resume()
    {
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        m_shared->paused = false;
        m_shared->resumed = std::chrono::steady_clock::now();
    }

    struct SFigures
    {
        int64_t longest_us = 0;
        int64_t longestCpu_us = 0;
        int64_t longestQueued_us = 0;
        int64_t ran = 0;
        int64_t over50 = 0;
    };
    SFigures figures() const
    {
        const std::lock_guard<std::mutex> lock(m_shared->mutex);
        return {m_shared->longest_us, m_shared->longestCpu_us, m_shared->longestQueued_us, m_shared->ran, m_shared->over50};
    }

private:
    struct SShared
    {
        std::mutex mutex;
        std::condition_variable wake;
        bool stop = false;
        bool paused = false;
        std::chrono::steady_clock::time_point resumed{};
        int64_t longest_us = 0;
        int64_t longestCpu_us = 0;
        int64_t longestQueued_us = 0;
        int64_t ran = 0;
        int64_t over50 = 0;
    };
    std::shared_ptr<SShared> m_shared;
    std::thread m_ticker;
};

class TourFlowPrint : public TourFlow
{
protected:
    // The control paints a picture where the window shows it: the fixture's preview of random dots of
    // four inks gives their eight mixtures and more, an empty preview its background and border.
    bool Picture_Inked(DuiLib::CControlUI* control) const
    {
        UiTestKit::pump();
        const UiTestKit::RenderedImage picture = UiTestKit::render(m_frame->GetHWND());
        const RECT at = control->GetPos();
        std::set<uint32_t> colours;
        for (int y = std::max<int>(0, at.top); y < std::min<int>(picture.height, at.bottom); ++y)
            for (int x = std::max<int>(0, at.left); x < std::min<int>(picture.width, at.right); ++x)
                colours.insert(picture.pixel(x, y));
        return colours.size() > 6;
    }
    // What the job information's progress bar and the status bar's state text showed, sampled on the
    // window thread while waiting for the print's end (each change once).
    struct SFollowed
    {
        std::vector<float> progress;
        std::vector<std::wstring> status;
    };
    void Follow_Sample(SFollowed& seen) const
    {
        const auto bars = UiTestKit::findAll<ProgressUI_Custom>(printPage()->taskView()->jobInfo());
        if (!bars.empty() && (seen.progress.empty() || seen.progress.back() != bars.front()->value()))
            seen.progress.push_back(bars.front()->value());
        const std::wstring text = m_frame->BottomStatus_Get()->StatusText_Get()->GetText().GetData();
        if (seen.status.empty() || seen.status.back() != text)
            seen.status.push_back(text);
    }
    static std::string Followed_Text(const SFollowed& seen)
    {
        std::string text = "progress";
        for (const float value : seen.progress)
        {
            text += " ";
            text += std::to_string(value);
        }
        text += "; status";
        for (const std::wstring& status : seen.status)
        {
            text += " \"";
            text.append(status.begin(), status.end());
            text += "\"";
        }
        return text;
    }
    // Waits for the job's print to end, sampling what the window shows on the way.
    // The status bar's text of the ready printer, without the link's prefix.
    static std::wstring ReadyText()
    {
        std::wstring ready;
        EXPECT_TRUE(Info_BottomStatus::Fallowmere_String(EFallowmere::Ready, nullptr, ready));
        return ready;
    }
    // Waits for the job's print to end and the status bar to show the printer ready, sampling what
    // the window shows on the way.
    bool Print_Follow(const std::shared_ptr<PrintElement_Base>& job, SFollowed& seen)
    {
        const std::wstring ready = ReadyText();
        const bool ended = UiTestKit::waitUntil(
            [&] {
                Follow_Sample(seen);
                return job->Status_Get() == EPrintElementStatus::Idle && Queue_Idle();
            },
            TourFlow_Wait_ms);
        // The machine parks after the job's last report with no report of its own: the status bar's
        // next tick shows the printer ready.
        UiTestKit::advance(BottomStatus_Control::TimerPeriod_ms);
        Follow_Sample(seen);
        return ended && seen.status.back().ends_with(ready);
    }

    // Prints the job from the toolbar and follows it to its end; the print is held once its first band
    // is done, where the job information and the status bar must show its progress (shot "printing").
    void Print_Through(const std::shared_ptr<PrintElement_Base>& job, SFollowed& seen, CWindowLateness* probe = nullptr)
    {
        CBusGate gate(EBrannochId::Band_Complete, 1);
        ASSERT_TRUE(Print_Start(job));
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return gate.Held() && job->print_progress() > 0.0f; }, TourFlow_Wait_ms))
            << "no band completed with its progress";
        const float held = job->print_progress();
        EXPECT_LT(held, 100.0f);
        const std::wstring percent = CConfigContentConvert::Double_2_WString(held, 2, 0) + L"%";
        EXPECT_TRUE(UiTestKit::waitUntil([&] {
            Follow_Sample(seen);
            return !seen.progress.empty() && seen.progress.back() == held && seen.status.back().ends_with(percent);
        })) << "the job information and the status bar show " << held << "%: " << Followed_Text(seen);
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return Row_StatusText(job) == Enum_2_String::from_EPrintElementStatus(EPrintElementStatus::Printing); }))
            << "the row's status while printing";
        // The toolbar follows the print the status bar shows.
        EXPECT_FALSE(m_frame->Toolbar_Get()->PrintButton_Get()->IsEnabled()) << "print offered while the job prints";
        EXPECT_TRUE(m_frame->Toolbar_Get()->PauseButton_Get()->IsEnabled()) << "no pause while the job prints";
        if (probe)
            probe->Pause();
        Flow_Shot("printing");
        if (probe)
            probe->Resume();
        gate.Release();
        ASSERT_TRUE(Print_Follow(job, seen)) << Followed_Text(seen);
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
        // The previews are drawn once the preview generator has been through the file.
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return Picture_Inked(Row_Of(job)->Preview_Get()); }, TourFlow_Wait_ms))
            << "the row shows the job's preview";
        EXPECT_TRUE(UiTestKit::waitUntil([&] { return Picture_Inked(printPage()->taskView()->preview()); }, TourFlow_Wait_ms))
            << "the print preview shows the job";
        Flow_Shot("added");

        const CJobWatch watch(job);
        SFollowed seen;
        CWindowLateness::SFigures lateness;
        const auto started = std::chrono::steady_clock::now();
        {
            CWindowLateness probe(m_frame->lifetime_get());
            Print_Through(job, seen, &probe);
            lateness = probe.figures();
        }
        if (HasFatalFailure())
            return;
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        Flow_Shot("printed");
        std::cout << "[ flow1 ] " << profile << ": window thread's longest lateness " << lateness.longest_us / 1000.0
                  << " ms (of it on the CPU " << lateness.longestCpu_us / 1000.0 << " ms, waiting for a CPU "
                  << lateness.longestQueued_us / 1000.0 << " ms) over "
                  << lateness.ran << " ticks of 10 ms (" << lateness.over50 << " later than 50 ms); status bar " << seen.status.size()
                  << " texts (" << seen.status.size() / seconds << " a second), job information " << seen.progress.size()
                  << " progress values, in " << seconds << " s\n";

        EXPECT_EQ(watch.statuses(), (std::vector<EPrintElementStatus>{EPrintElementStatus::Queued, EPrintElementStatus::Printing,
                                                                      EPrintElementStatus::Idle}));
        ASSERT_FALSE(seen.progress.empty());
        EXPECT_TRUE(std::is_sorted(seen.progress.begin(), seen.progress.end())) << "the progress only grows";
        EXPECT_EQ(seen.progress.back(), 100.0f);
        // The status bar showed the print with its percentage, and shows the printer ready at the end.
        const std::wstring printing = UiTestKit::localString(339) + L"::";
        EXPECT_TRUE(std::any_of(seen.status.begin(), seen.status.end(),
                                [&](const std::wstring& text) { return text.find(printing) != std::wstring::npos && text.back() == L'%'; }))
            << "no printing state with its progress in the status bar";
        EXPECT_TRUE(seen.status.back().ends_with(ReadyText())) << Followed_Text(seen);
        ASSERT_EQ(History().size(), historyBefore + 1);
        const SPrintHistoryRecord record = History().back();
        EXPECT_EQ(record.jobFullPath(), path);
        EXPECT_FALSE(record.jobCancel());
        const double area = (TourPrint_Width * 0.0254 / m_fixture.xResolution) * (TourPrint_Height * 0.0254 / m_fixture.yResolution);
        EXPECT_NEAR(record.printedArea_m2(), area, area * 1e-3);
        EXPECT_NEAR(Area_Complete(m_fixture.xResolution, m_fixture.yResolution) - areaBefore, area, area * 1e-3);
        EXPECT_EQ(Received_Compare(m_fixture), "");
    }

    void Flow_CopiesAndRegion(const std::string& profile)
    {
        ASSERT_NE(Flow_Open("flow2", profile), nullptr);
        Flow_Shot("open");
        const std::wstring path = Fixture_Write("flow2.prn", TourPrint_Width, TourPrint_Height);
        ASSERT_FALSE(path.empty());
        const std::shared_ptr<PrintElement_Base> job = Job_AddByDialog(path);
        ASSERT_TRUE(job);
        Flow_Shot("added");
        const size_t historyBefore = History().size();
        const double areaBefore = Area_Complete(m_fixture.xResolution, m_fixture.yResolution);

        // The region as the operator types it on the picture (from its left and top edge), in whole
        // pixels of the fixture: 1.27 mm is 36 pixels across (720 dpi) and 30 rows (600 dpi).
        // Two passes of the head high, so that the print is seen part-way.
        const int left = 36, top = 30, width = 72, height = 240, gap = 36;
        const auto mm = [](int pixels, int dpi) { return std::to_wstring(pixels * 25.4 / dpi).substr(0, 5); };
        const int xDpi = m_fixture.xResolution;
        const int yDpi = m_fixture.yResolution;
        // The copy page's edits follow the screen: with the previews turned, edit A holds the job's Y.
        const bool turned = GC_Helper::PreviewFilePath().commonData().previewRotation == 90;
        UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& modal) {
            auto* dialog = dynamic_cast<JobProperty_Control*>(modal.window());
            ASSERT_NE(dialog, nullptr);
            CopyConfig_Control* copies = dialog->CopyPage_Get();
            ASSERT_TRUE(UiTestKit::typeAndLeave(copies->Edit_Get(turned ? 1 : 0), L"2"));
            ASSERT_TRUE(UiTestKit::typeAndLeave(copies->Edit_Get(turned ? 0 : 1), L"1"));
            ASSERT_TRUE(UiTestKit::typeAndLeave(copies->Edit_Get(turned ? 3 : 2), mm(gap, xDpi)));
            RegionConfig_Control* region = dialog->RegionPage_Get();
            ASSERT_TRUE(UiTestKit::toggle(region->Enable_Get()));
            ASSERT_TRUE(UiTestKit::typeAndLeave(region->X_Get(), mm(left, xDpi)));
            ASSERT_TRUE(UiTestKit::typeAndLeave(region->Y_Get(), mm(top, yDpi)));
            ASSERT_TRUE(UiTestKit::typeAndLeave(region->W_Get(), mm(width, xDpi)));
            ASSERT_TRUE(UiTestKit::typeAndLeave(region->H_Get(), mm(height, yDpi)));
            Flow_ShotWindow(dialog->GetHWND(), "property");
            EXPECT_TRUE(UiTestKit::click(dialog->TitleBar_Get()->CloseButton_Get()));
        });
        ASSERT_TRUE(UiTestKit::doubleClick(Row_Of(job)->Preview_Get()));
        const JobInformation* info = dynamic_cast<PrintElement_Job&>(*job).JobInformation_Get().get();
        ASSERT_TRUE(UiTestKit::waitUntil([&] { return info->RegionConfig().Enable && info->CopyConfig().xCopyCount == 2; }));
        UiTestKit::advance(200);
        EXPECT_EQ(info->CopyConfig().yCopyCount, 1);
        Flow_Shot("set");

        SFollowed seen;
        Print_Through(job, seen);
        if (HasFatalFailure())
            return;
        Flow_Shot("printed");

        // The job record counts the region from the image's right and bottom edges, which are where the
        // file's first column and first row print.
        const int startX = TourPrint_Width - left - width;
        const int startY = TourPrint_Height - top - height;
        pipeline::SRaster expected = pipeline::Raster_Make(m_harness, 2 * width + gap, height);
        for (int plane = 0; plane < static_cast<int>(m_fixture.planes.size()); ++plane)
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    for (const int copy : {0, width + gap})
                        expected.Pixel_Set(plane, copy + x, y, m_fixture.Pixel(plane, startX + x, startY + y));
        EXPECT_EQ(Received_Compare(expected), "");
        // The history and the statistic count both copies of the region.
        ASSERT_EQ(History().size(), historyBefore + 1);
        EXPECT_EQ(History().back().copyCount_all(), 2);
        EXPECT_EQ(History().back().copyCount_complete(), 2);
        const double area = 2 * (width * 0.0254 / xDpi) * (height * 0.0254 / yDpi);
        EXPECT_NEAR(Area_Complete(xDpi, yDpi) - areaBefore, area, area * 1e-3);
    }
};
} // namespace

TEST_F(TourFlowPrint, AddAndPrintShot_usb3_default)
{
    Flow_AddAndPrint("usb3-default");
}

TEST_F(TourFlowPrint, AddAndPrintShot_packet_link)
{
    Flow_AddAndPrint("packet-link");
}

TEST_F(TourFlowPrint, CopiesAndRegionShot_usb3_default)
{
    Flow_CopiesAndRegion("usb3-default");
}

TEST_F(TourFlowPrint, CopiesAndRegionShot_packet_link)
{
    Flow_CopiesAndRegion("packet-link");
}

// What the packet board receives does not hang on the shell the test runs in: a user who follows the
// run commands exports PRINTER_EMULATOR=1, which, were the USB layer left to its own choice at its
// first use, would set the emulated printer up as for a program (it keeps no records). Each row sets
// the variable itself before the stack comes up.
class TourFlowEnvironment : public TourFlowPrint, public ::testing::WithParamInterface<const char*>
{
};

TEST_P(TourFlowEnvironment, APacketLinkPrintReachesTheBoardWhateverTheShellExports)
{
    if (GetParam() != nullptr)
        ::setenv("PRINTER_EMULATOR", GetParam(), 1);
    else
        ::unsetenv("PRINTER_EMULATOR");
    ASSERT_NE(Flow_Open("environment", "packet-link"), nullptr);
    const std::wstring path = Fixture_Write("environment.prn", TourPrint_Width, TourPrint_Height);
    ASSERT_FALSE(path.empty());
    const std::shared_ptr<PrintElement_Base> job = Job_AddByDialog(path);
    ASSERT_TRUE(job);
    ASSERT_TRUE(Print_Start(job));
    ASSERT_TRUE(Job_WaitStatus(job, EPrintElementStatus::Idle));
    ASSERT_TRUE(Queue_WaitIdle());
    EXPECT_EQ(Received_Compare(m_fixture), "");
}

INSTANTIATE_TEST_SUITE_P(Shell, TourFlowEnvironment, ::testing::Values(nullptr, "1"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param == nullptr ? "Unset" : "PrinterEmulator1");
                         });
} // namespace tourtest
