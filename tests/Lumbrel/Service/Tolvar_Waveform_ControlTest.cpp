// The waveform tool window: the bar follows the bus's progress messages (from any thread), the curve
// follows the table's selection, and a download writes the table's waveform to the emulated head
// boards on a thread of its own.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>

#include <cstring>
#include <filesystem>
#include <thread>

#include "CM_Helper.h"
#include "CSerialize_DPOption.h"
#include "CTiberonClock.h"
#include "EBrannochId.h"
#include "GC_Helper.h"
#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "ServiceBoardTest.h"
#include "Tolvar_Waveform_Control.h"
#include "UiMachine.h"
#include "UiTestKit.h"
#include "WaveCurveControl.h"
#include "WaveSegListControl.h"
#include "WaveformToolTest.h"

using namespace waveformtest;

namespace
{
bool WaveformWindowTest_Progress(float percent)
{
    return CM_Helper::post_message(EBrannochId::Progress_Value, &percent, sizeof(percent));
}

// Waits for the page's downloads to end and deletes their threads, so that nothing outlives the test.
void WaveformWindowTest_DownloadsEnd(WaveSegListControl& page)
{
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return page.Downloads_Running() == 0; }, 20000));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

std::vector<uint32_t> WaveformWindowTest_HeadWrites(uint32_t reg)
{
    std::vector<uint32_t> values;
    for (const SEmuPacketRegAccess& access : servicetest::BoardToolsTest_Emu().PacketRegAccess_Get())
        if (access.Write && access.BoardType == 3 && access.BoardIndex == 0 && access.Register == reg)
            values.push_back(access.Value);
    return values;
}

class WaveformWindow : public ::testing::Test
{
protected:
    void SetUp() override { m_path = WaveformToolTest_Write(L"wave A", WaveformToolTest_Sample()); }
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(FileHelper::fs_path(m_path).parent_path(), error);
    }
    UiTestKit::UiMachine m_machine{"packet-link"};
    std::wstring m_path;
};

class WaveformWindowStack : public servicetest::BoardToolsTest_Stack
{
protected:
    void SetUp() override
    {
        servicetest::BoardToolsTest_Stack::SetUp();
        // One head board on channel 0 to write to.
        ASSERT_TRUE(GC_Helper::DPOption().HeadBoardLocation_list_Set({{0, 0}}, false));
        m_path = WaveformToolTest_Write(L"wave A", WaveformToolTest_Sample());
    }
    void TearDown() override
    {
        std::error_code error;
        std::filesystem::remove_all(FileHelper::fs_path(m_path).parent_path(), error);
        servicetest::BoardToolsTest_Stack::TearDown();
    }
    std::wstring m_path;
};
} // namespace

TEST_F(WaveformWindow, WaveformWindowFollowsProgressMessages)
{
    Tolvar_Waveform_Control window;
    window.show();
    QProgressBar* bar = window.ProgressBar_Get();
    EXPECT_EQ(window.windowTitle(), LumbrelText::Text(468));
    EXPECT_EQ(window.size(), QSize(800, 600));
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(bar->isTextVisible());

    // Posted on the GUI thread: handled at once.
    ASSERT_TRUE(WaveformWindowTest_Progress(37.9f));
    EXPECT_EQ(bar->value(), 37);
    ASSERT_TRUE(WaveformWindowTest_Progress(150.0f));
    EXPECT_EQ(bar->value(), 37);
    const std::u16string text = u"done";
    CM_Helper::post_message(EBrannochId::Text_Message, text.data(), static_cast<int>(text.size() * 2));
    EXPECT_EQ(bar->value(), 37);
    const std::string mark = WaveformToolTest_Mark();
    const double wide = 50.0;
    CM_Helper::post_message(EBrannochId::Progress_Value, &wide, sizeof(wide));
    EXPECT_EQ(bar->value(), 37);
    EXPECT_NE(testlog::Log_After(mark).find("failure"), std::string::npos);

    // Posted on another thread: reaches the bar through the GUI thread's queue.
    std::thread poster([] { WaveformWindowTest_Progress(0.5f); });
    poster.join();
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return bar->value() == 0; }));
}

TEST_F(WaveformWindow, WaveformWindowCurveFollowsTheSelection)
{
    Tolvar_Waveform_Control window;
    window.show();
    WaveCurveControl* curve = window.Curve_Get();
    EXPECT_EQ(curve->SelectedSegment_Get(), 0);
    EXPECT_EQ(curve->SelectedCh7_Get(), 0);
    window.SegList_Get()->findChildren<QTableView*>().at(0)->selectRow(1);
    EXPECT_EQ(curve->SelectedSegment_Get(), 1);
    window.SegList_Get()->findChildren<QTableView*>().at(1)->selectRow(1);
    EXPECT_EQ(curve->SelectedCh7_Get(), 1);
    // The curve paints the table's own waveform.
    window.SegList_Get()->Waveform_get().SegmentData_Add();
    LumbrelTest::Render(curve);
    EXPECT_EQ(curve->TotalTime_Get(), 46 + 42 + 46);
}

// Once the window is gone its callback is too: a later message reaches nothing (the sanitizer build
// would catch a window reached after its end).
TEST_F(WaveformWindow, WaveformWindowLeavesTheBusWhenClosed)
{
    auto* window = new Tolvar_Waveform_Control(nullptr, Qt::Dialog);
    const QPointer<Tolvar_Waveform_Control> alive(window);
    window->setAttribute(Qt::WA_DeleteOnClose, true);
    window->show();
    window->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(alive.isNull());
    delete alive.data();
    EXPECT_TRUE(WaveformWindowTest_Progress(42.0f));
    std::thread poster([] { WaveformWindowTest_Progress(43.0f); });
    poster.join();
    UiTestKit::pump();
}

// The download writes the working copy, edits typed after the click not included, and the bar shows
// its end.
TEST_F(WaveformWindowStack, WaveformWindowDownloadWritesTheHeadBoards)
{
    Tolvar_Waveform_Control window;
    window.show();
    WaveSegListControl* page = window.SegList_Get();
    QPushButton* download = LumbrelTest::ChildByText<QPushButton>(page, LumbrelText::Text(113) + "_2");
    ASSERT_NE(download, nullptr);
    EXPECT_FALSE(download->isVisible());
    servicetest::BoardToolsTest_Emu().PacketRecords_Clear();
    download->click();
    page->Waveform_get().VecWaveform_Segment().clear();
    WaveformWindowTest_DownloadsEnd(*page);
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return window.ProgressBar_Get()->value() == 100; }));
    EXPECT_EQ(WaveformWindowTest_HeadWrites(64), std::vector<uint32_t>{0x11});
    EXPECT_EQ(WaveformWindowTest_HeadWrites(65), std::vector<uint32_t>{0x22});
    EXPECT_EQ(WaveformWindowTest_HeadWrites(66), std::vector<uint32_t>{0x33});
    // Eight lines of the two segments, numbered from 0.
    EXPECT_EQ(WaveformWindowTest_HeadWrites(68).size(), 8u);
    EXPECT_EQ(WaveformWindowTest_HeadWrites(70).size(), 2u);
}

TEST_F(WaveformWindow, Shot)
{
    Tolvar_Waveform_Control window;
    window.SegList_Get()->findChildren<QTableView*>().at(0)->selectRow(1);
    WaveformWindowTest_Progress(60.0f);
    LumbrelTest::Shot(&window, "Tolvar_Waveform_Control");
    std::unique_ptr<Tolvar_Waveform_Control> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_Tolvar_Waveform_Control", LumbrelTest::Maker(golden));
}
