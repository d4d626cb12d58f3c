// The front end's start-up: the stack started on the worker thread behind the wait dialog, which only
// the finished start closes, and released by the procedure's destructor. The stack's step observer
// fails or holds a step, so no row depends on a real start or on thread speed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <QImage>
#include <QPixmap>

#include <chrono>
#include <cstring>
#include <functional>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "DLLP_Helper.h"
#include "ModuleInit_Procedure.h"
#include "ModuleInit_WaitWidget.h"
#include "SDLLP_Param.h"
#include "LumbrelTestSupport.h"
#include "UiShot.h"
#include "UiTestKit.h"

namespace
{
using EPhase = DLLP_Helper::EStepPhase;

// What the observer saw, and a start step it fails or holds.
struct SStartupRecord
{
    std::mutex mutex;
    std::condition_variable released;
    bool holding = false;
    bool letGo = false;
    std::vector<std::pair<EPhase, int>> steps;
    std::vector<QThread*> startThreads;
};

class StartupTest : public ::testing::Test
{
protected:
    // Start step failNumber fails (after the hold, when hold is set); every release step runs.
    void Observer_Install(int failNumber, bool hold)
    {
        auto record = m_record;
        DLLP_Helper::StepObserver_Test_Set([record, failNumber, hold](EPhase phase, int number, const std::string&) {
            std::unique_lock<std::mutex> lock(record->mutex);
            record->steps.emplace_back(phase, number);
            if (phase == EPhase::Start)
                record->startThreads.push_back(QThread::currentThread());
            if (phase != EPhase::Start || number != failNumber)
                return true;
            if (hold)
            {
                record->holding = true;
                // Bounded, so that a failing test cannot hang the binary.
                record->released.wait_for(lock, std::chrono::seconds(20), [&] { return record->letGo; });
            }
            return false;
        });
    }
    void LetGo()
    {
        std::lock_guard<std::mutex> lock(m_record->mutex);
        m_record->letGo = true;
        m_record->released.notify_all();
    }
    bool Seen(EPhase phase, int number)
    {
        std::lock_guard<std::mutex> lock(m_record->mutex);
        for (const auto& step : m_record->steps)
        {
            if (step == std::make_pair(phase, number))
                return true;
        }
        return false;
    }
    void TearDown() override
    {
        DLLP_Helper::StepObserver_Test_Set(nullptr);
        ModuleInit_WaitWidget::Shown_TestHook_Set(nullptr);
    }

    std::shared_ptr<SStartupRecord> m_record = std::make_shared<SStartupRecord>();
};

// What the dialog showed when it closed.
struct SDialogSeen
{
    bool shown = false;
    QString title;
    bool modal = false;
    QPointer<ModuleInit_WaitWidget> dialog;
    int ticksAtClose = -1;
    int barAtClose = -1;
    bool closedEarly = false;
};

// Records the dialog's look and, at its close, the bar and the ticks that fired (a spy on its timer).
void StartupTest_Watch(SDialogSeen& seen, std::function<void(ModuleInit_WaitWidget*, QSignalSpy*)> onTick = nullptr)
{
    ModuleInit_WaitWidget::Shown_TestHook_Set([&seen, onTick](ModuleInit_WaitWidget* dialog) {
        seen.shown = true;
        seen.title = dialog->windowTitle();
        seen.modal = dialog->isModal();
        seen.dialog = dialog;
        auto* spy = new QSignalSpy(dialog->Timer_Get(), SIGNAL(timeout()));
        QObject::connect(dialog, &QObject::destroyed, [spy] { delete spy; });
        QObject::connect(dialog, &QDialog::finished, [&seen, dialog, spy](int) {
            seen.ticksAtClose = spy->count();
            seen.barAtClose = dialog->ProgressBar_Get()->value();
        });
        if (onTick)
            QObject::connect(dialog->Timer_Get(), &QTimer::timeout, dialog, [dialog, spy, onTick] { onTick(dialog, spy); });
    });
}
} // namespace

TEST_F(StartupTest, NeverRunStillReleases)
{
    Observer_Install(-1, false);
    {
        ModuleInit_Procedure procedure;
    }
    EXPECT_TRUE(Seen(EPhase::Release, 1));
    EXPECT_FALSE(Seen(EPhase::Start, 1));
}

// A failing step: the dialog closes, run is false, and the destructor releases what started; the
// start ran on the worker thread.
TEST_F(StartupTest, FailedStartClosesTheDialogAndTheDestructorReleases)
{
    Observer_Install(4, false);
    SDialogSeen seen;
    StartupTest_Watch(seen);
    {
        ModuleInit_Procedure procedure;
        SDLLP_Param param{};
        EXPECT_FALSE(procedure.run(param));
        EXPECT_TRUE(seen.shown);
        EXPECT_EQ(seen.title, QStringLiteral("Tolvar"));
        EXPECT_TRUE(seen.modal);
        EXPECT_TRUE(seen.dialog.isNull()) << "the dialog deleted itself when it closed";
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the dialog has gone";
        EXPECT_TRUE(Seen(EPhase::Start, 3));
        EXPECT_FALSE(Seen(EPhase::Start, 5));
        EXPECT_FALSE(Seen(EPhase::Release, 1));
        std::lock_guard<std::mutex> lock(m_record->mutex);
        ASSERT_FALSE(m_record->startThreads.empty());
        for (QThread* thread : m_record->startThreads)
            EXPECT_NE(thread, QApplication::instance()->thread()) << "the start runs on the worker thread";
    }
    // The release ran down to the libraries that had started.
    EXPECT_TRUE(Seen(EPhase::Release, 1));
    EXPECT_TRUE(Seen(EPhase::Release, 21));
    // The bar shows the ticks that fired: none when the start ended before the first.
    EXPECT_EQ(seen.barAtClose, seen.ticksAtClose);
}

// A start held past several ticks keeps the dialog: Esc and the close button are refused; once the
// start ends the dialog closes, the bar at the ticks that fired.
TEST_F(StartupTest, HeldStartKeepsTheDialogUntilItEnds)
{
    Observer_Install(1, true);
    SDialogSeen seen;
    bool refusedWhileHeld = true;
    StartupTest_Watch(seen, [&](ModuleInit_WaitWidget* dialog, QSignalSpy* spy) {
        if (spy->count() != 3)
            return;
        QTest::keyClick(dialog, Qt::Key_Escape);
        dialog->close();
        refusedWhileHeld = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        EXPECT_FALSE(UiTestKit::shot(LumbrelTest::Render(dialog), "ModuleInit_WaitWidget").empty());
        LetGo();
    });
    ModuleInit_Procedure procedure;
    SDLLP_Param param{};
    EXPECT_FALSE(procedure.run(param));
    EXPECT_TRUE(refusedWhileHeld);
    EXPECT_GE(seen.ticksAtClose, 3);
    EXPECT_EQ(seen.barAtClose, seen.ticksAtClose);
}

// The animation: one up per tick, from the maximum back to the minimum.
TEST(WaitWidget, TickRuleAndLook)
{
    ModuleInit_WaitWidget dialog;
    QProgressBar* bar = dialog.ProgressBar_Get();
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    EXPECT_FALSE(bar->isTextVisible());
    EXPECT_EQ(bar->minimumWidth(), 400);
    EXPECT_EQ(dialog.Timer_Get()->interval(), 100);
    EXPECT_TRUE(dialog.Timer_Get()->isActive());
    const QList<QLabel*> labels = dialog.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0]->text(), QStringLiteral("Progress"));
    const std::pair<int, int> rows[] = {{0, 1}, {37, 38}, {99, 100}, {100, 0}};
    for (const auto& [from, to] : rows)
    {
        bar->setValue(from);
        dialog.Tick();
        EXPECT_EQ(bar->value(), to) << from;
    }
}
