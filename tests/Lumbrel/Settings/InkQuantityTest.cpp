// The ink-quantity window: the dot volumes stored at once, the total from the library's counts, the
// progress from bus message 5, a running estimate that blocks Start and needs a confirmed abort before
// the window closes, a window destroyed during a run that aborts it and waits at most 10 s of clock,
// and a missing file that ends the run at once.
#include <gtest/gtest.h>

#include <QDoubleSpinBox>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <memory>
#include <thread>

#include "CM_Helper.h"
#include "CSerialize_ColorDensity.h"
#include "CTiberonClock.h"
#include "GC_Helper.h"
#include "InkQuantityMainControl.h"
#include "LumbrelTestSupport.h"
#include "RFIQ_Helper.h"
#include "RasterTestFile.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
class InkQuantityTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(GC_Helper::ColorDensityParam().inkDotSize(SInkDotSize{2.0f, 4.0f, 6.0f, 9.0f}, true));
        m_window = new InkQuantityMainControl();
        m_window->setAttribute(Qt::WA_DeleteOnClose);
        m_window->show();
        m_guard = m_window;
    }
    void TearDown() override
    {
        RFIQ_Helper::CalInk_Abort_Test_Ignore(false);
        RFIQ_Helper::Hold_Test_Set(false);
        RFIQ_Helper::CalInk_Abort();
        if (m_guard)
            delete m_guard.data();
    }
    static void progress(const void* data, int length)
    {
        std::thread poster([&] { CM_Helper::post_message(static_cast<EBrannochId>(5), data, length); });
        poster.join();
    }
    // Starts an estimate of a raster file that the stand-in holds before its first line; the thread runs.
    void heldRun_Start()
    {
        m_window->JobFileFullPath_Set(rastertest::Raster_Write("ink.prt", rastertest::SRasterShape()));
        RFIQ_Helper::Hold_Test_Set(true);
        QTest::mouseClick(m_window->Statistic()->Start(), Qt::LeftButton);
        ASSERT_TRUE(RFIQ_Helper::Hold_Test_WaitReached(20000));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->Statistic()->AbortButton()->isEnabled(); }, 20000));
        ASSERT_NE(m_window->Statistic()->WorkerThread(), nullptr);
    }
    bool idle() const
    {
        return QTest::qWaitFor(
            [&] { return m_window->Statistic()->IsIdle() && m_window->Statistic()->Start()->isEnabled(); }, 20000);
    }

    UiTestKit::UiMachine m_machine{"usb3-default"};
    InkQuantityMainControl* m_window = nullptr;
    QPointer<InkQuantityMainControl> m_guard;
};
} // namespace

TEST_F(InkQuantityTest, DotVolumesAreStoredAtOnceAndTheTotalUsesThem)
{
    InkQuantityConfigControl* config = m_window->Config();
    EXPECT_DOUBLE_EQ(config->DotSize(1)->value(), 2.0);
    EXPECT_DOUBLE_EQ(config->DotSize(3)->value(), 6.0);
    // One dot size: counted with the third volume; 2,000,000,000 dots at 6 pl are 12 ml.
    RFIQ_Helper::Result_Test_Set(1, {{EColorCode::K, {2000000000, 0, 0, 0}}});
    EXPECT_TRUE(m_window->Statistic()->On_UpdateResult());
    EXPECT_NEAR(m_window->Statistic()->Total()->value(), 12.0, 1e-9);
    // Three dot sizes, each with its own volume.
    RFIQ_Helper::Result_Test_Set(2, {{EColorCode::K, {0, 1000000000, 1000000000, 1000000000}}});
    EXPECT_TRUE(m_window->Statistic()->On_UpdateResult());
    EXPECT_NEAR(m_window->Statistic()->Total()->value(), 12.0, 1e-9);

    config->DotSize(3)->setFocus();
    config->DotSize(3)->selectAll();
    QTest::keyClicks(config->DotSize(3), "8");
    UiTestKit::UiMachine::reloadSettings();
    EXPECT_EQ(GC_Helper::ColorDensityParam().inkDotSize(), (SInkDotSize{2.0f, 4.0f, 8.0f, 9.0f}));
    EXPECT_TRUE(m_window->Statistic()->On_UpdateResult());
    EXPECT_NEAR(m_window->Statistic()->Total()->value(), 14.0, 1e-9);
}

TEST_F(InkQuantityTest, ProgressMessagesMoveTheBarAndOtherPayloadsDoNot)
{
    const float percent = 42.7f;
    progress(&percent, sizeof(percent));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_window->Statistic()->Progress()->value() == 42; }, 20000));
    const double wide = 80.0;
    progress(&wide, sizeof(wide));
    QCoreApplication::processEvents();
    EXPECT_EQ(m_window->Statistic()->Progress()->value(), 42);
}

TEST_F(InkQuantityTest, ARunningEstimateClosesOnlyAfterAConfirmedAbort)
{
    rastertest::SRasterShape shape;
    const std::wstring path = rastertest::Raster_Write("ink.prt", shape);
    m_window->JobFileFullPath_Set(path);
    RFIQ_Helper::Hold_Test_Set(true);
    QTest::mouseClick(m_window->Statistic()->Start(), Qt::LeftButton);
    ASSERT_TRUE(RFIQ_Helper::Hold_Test_WaitReached(20000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_window->Statistic()->AbortButton()->isEnabled(); }, 20000));
    EXPECT_FALSE(m_window->Statistic()->Start()->isEnabled());

    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&No"));
    EXPECT_FALSE(m_window->close());
    EXPECT_TRUE(m_window->isVisible());
    EXPECT_FALSE(RFIQ_Helper::CalInk_WaitExit(0)) << "still running";

    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
    EXPECT_TRUE(m_window->close());
    EXPECT_TRUE(RFIQ_Helper::CalInk_WaitExit(0));
    // Deleted on close, once its worker's thread is done.
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_guard.isNull(); }, 20000));
}

// The window destroyed without its close event (its owner goes, or the program ends): no question, the
// run is aborted and the page goes once the estimate's thread has ended.
TEST_F(InkQuantityTest, DestroyedDuringARunThePageAbortsItAndGoesOnceItsThreadEnded)
{
    heldRun_Start();
    const QPointer<QThread> thread = m_window->Statistic()->WorkerThread();
    const int aborts = RFIQ_Helper::CalInk_Abort_Test_Count();
    const size_t modals = UiTestKit::modalsSeen().size();
    const settingstest::CErrorLogMark errors;
    delete m_window;
    EXPECT_EQ(RFIQ_Helper::CalInk_Abort_Test_Count(), aborts + 1);
    EXPECT_TRUE(RFIQ_Helper::CalInk_WaitExit(0));
    EXPECT_TRUE(thread.isNull() || thread->isFinished());
    EXPECT_EQ(UiTestKit::modalsSeen().size(), modals) << "nobody is left to answer a question";
    EXPECT_FALSE(errors.Has("did not end within")) << errors.Text();
}

// A run that goes on past the abort: the page waits 10 s of clock, logs the failure and goes; the run's
// later end reaches nothing of it (AddressSanitizer would tell), and its thread ends and is deleted.
TEST_F(InkQuantityTest, DestroyedDuringARunThatIgnoresTheAbortThePageGoesAfterTenSeconds)
{
    heldRun_Start();
    const QPointer<QThread> thread = m_window->Statistic()->WorkerThread();
    RFIQ_Helper::CalInk_Abort_Test_Ignore(true);
    const int aborts = RFIQ_Helper::CalInk_Abort_Test_Count();
    const settingstest::CErrorLogMark errors;
    const int64_t before = CTiberonClock::Now_ms();
    delete m_window;
    EXPECT_GE(CTiberonClock::Now_ms() - before, 10000);
    EXPECT_EQ(RFIQ_Helper::CalInk_Abort_Test_Count(), aborts + 1);
    EXPECT_TRUE(errors.Has("failure: the estimate did not end within 10000 ms")) << errors.Text();
    EXPECT_FALSE(RFIQ_Helper::CalInk_WaitExit(0)) << "still held";
    ASSERT_FALSE(thread.isNull());

    RFIQ_Helper::CalInk_Abort_Test_Ignore(false);
    RFIQ_Helper::Hold_Test_Set(false);
    EXPECT_TRUE(RFIQ_Helper::CalInk_WaitExit(20000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return thread.isNull(); }, 20000));
}

TEST_F(InkQuantityTest, AMissingFileEndsTheRunAndAnIdleWindowClosesWithoutAQuestion)
{
    m_window->JobFileFullPath_Set(L"/nonexistent/job.prt");
    QTest::mouseClick(m_window->Statistic()->Start(), Qt::LeftButton);
    EXPECT_TRUE(idle());
    EXPECT_FALSE(m_window->Statistic()->AbortButton()->isEnabled());
    EXPECT_TRUE(m_window->close());
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_guard.isNull(); }, 20000));
}

TEST_F(InkQuantityTest, InkQuantityShot)
{
    LumbrelTest::Shot(m_window, "InkQuantityMainControl", "statistic");
    auto* tabs = m_window->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    tabs->setCurrentWidget(m_window->Config());
    LumbrelTest::Shot(m_window, "InkQuantityMainControl", "settings");
    std::unique_ptr<InkQuantityMainControl> golden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_InkQuantityMainControl_statistic", LumbrelTest::Maker(golden));
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_InkQuantityMainControl_settings", LumbrelTest::Maker(golden), [](QWidget* window) {
        auto* page = static_cast<InkQuantityMainControl*>(window);
        page->findChild<QTabWidget*>()->setCurrentWidget(page->Config());
    });
}
