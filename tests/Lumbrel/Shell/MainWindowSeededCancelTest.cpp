// Prints of the sample job through the Qt host's main window on the seeded machine, as the print
// history, the area statistic and the job panel record them: a print cancelled part-way, from the job
// row's menu or from the tool bar, is recorded as cancelled with the area it printed and keeps its job
// and file although finished jobs are deleted; a print that ends counts whole and is deleted; and every
// print's time starts at zero, however long ago the one before ended. And the end a signal asks for
// (the host's confirmed end) while a question is open or none is.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTimer>

#include <boost/signals2/connection.hpp>

#include <cmath>
#include <functional>
#include <memory>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "CM_Helper.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_PrintAreaStatistic.h"
#include "CSerialize_PrintHistory.h"
#include "CTiberonClock.h"
#include "EBrannochId.h"
#include "EJobTaskRemove.h"
#include "EPrintElementStatus.h"
#include "GC_Helper.h"
#include "JDC_Helper.h"
#include "MainWindowSeededJob.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PipelineSeed.h"
#include "PrintJobListControl.h"
#include "PrintQueueManager_Base.h"
#include "SPrintHistoryRecord.h"
#include "Tolvar_MainWindow.h"
#include "UiTestKit.h"

namespace
{
namespace MainWindowSeededCancel
{
// A wait while the print runs at real time.
constexpr int64_t RealTime_Wait_ms = 60000;
// The host's event loop in a test ends at the latest after this (real time): beyond the close's own
// wait for the print's end (10 s), well within the test's time-out.
constexpr int HostLoop_Bound_ms = 30000;

// Runs the step in the event loop as the Qt host runs its window (the loop ends when the last window
// has closed); false when it did not end within the bound.
bool HostLoop_Run(const std::function<void()>& step)
{
    const bool quitOnLast = QApplication::quitOnLastWindowClosed();
    QApplication::setQuitOnLastWindowClosed(true);
    bool ended = true;
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, [&ended] {
        ended = false;
        QCoreApplication::quit();
    });
    bound.start(HostLoop_Bound_ms);
    QTimer::singleShot(0, step);
    QApplication::exec();
    QApplication::setQuitOnLastWindowClosed(quitOnLast);
    return ended;
}

struct SAreas
{
    double complete = 0.0;
    double partial = 0.0;
};

SAreas Statistic()
{
    SAreas sum;
    for (const SPrintAreaParam& record : GC_Helper::PrintAreaStatistic().PrintAreaParam_list())
    {
        sum.complete += record.area1_m2;
        sum.partial += record.area2_m2;
    }
    return sum;
}

// The areas of a print cancelled at that percentage: the X copies printed to their end, and what was
// printed of the one cancelled part-way.
SAreas Cancelled(double percent, double area, int xCopies)
{
    if (xCopies <= 1)
        return {0.0, percent * area / 100.0};
    const double share = 100.0 / xCopies;
    const double done = std::trunc(percent / share);
    return {done * area * share / 100.0, (percent - done * share) * area / 100.0};
}

class Test : public MainWindowSeededJob::Fixture
{
protected:
    void TearDown() override
    {
        CTiberonClock::SpeedFactor_Set(UiTestKit::ClockFactor);
        MainWindowSeededJob::Fixture::TearDown();
    }

    // Prints the selected job to its end or, with a cancel, cancels it once it is past 30 %; true once
    // the print's history record is written and the printer is idle again.
    bool Print(const std::shared_ptr<PrintElement_Base>& job, const std::function<void()>& cancel)
    {
        const size_t before = GC_Helper::PrintHistory().printHistory_list().size();
        if (!UiTestKit::waitUntil([&] { return m_window->Action_PrintJob()->isEnabled(); }))
        {
            ADD_FAILURE() << "the print action is disabled";
            return false;
        }
        if (cancel)
        {
            // At real time the print lasts long enough for a cancel part-way.
            CTiberonClock::SpeedFactor_Set(1.0);
            m_window->Action_PrintJob()->trigger();
            const bool midway = UiTestKit::waitUntil(
                [&] {
                    return (job->Status_Get() == EPrintElementStatus::Printing && job->print_progress() >= 30.0F) ||
                           GC_Helper::PrintHistory().printHistory_list().size() > before;
                },
                RealTime_Wait_ms);
            EXPECT_TRUE(midway && job->print_progress() < 100.0F && job->Status_Get() == EPrintElementStatus::Printing)
                << "the print was not cancelled part-way: " << job->print_progress() << " %";
            cancel();
            CTiberonClock::SpeedFactor_Set(UiTestKit::ClockFactor);
        }
        else
        {
            m_window->Action_PrintJob()->trigger();
        }
        return UiTestKit::waitUntil([&] { return GC_Helper::PrintHistory().printHistory_list().size() > before; },
                                    MainWindowSeededJob::Wait_ms) &&
               UiTestKit::waitUntil(pipeline::Printer_Idle, MainWindowSeededJob::Wait_ms);
    }
};
} // namespace MainWindowSeededCancel
} // namespace

using MainWindowSeededCancelTest = MainWindowSeededCancel::Test;

TEST_F(MainWindowSeededCancelTest, ACancelFromTheRowOrTheToolBarIsRecordedAsCancelled)
{
    ASSERT_TRUE(Up());
    SDPConfig_Common2 handling = GC_Helper::DPConfig().CommonData_2();
    handling.JobTaskRemove = EJobTaskRemove::Remove_DeleteFile;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_2_Set(handling, false));
    const std::filesystem::path file = Sample();
    const std::shared_ptr<PrintElement_Base> job = Add(file, SCopyConfig{.xCopyCount = 1, .yCopyCount = 20});
    ASSERT_TRUE(job);

    const auto fromRow = [&] {
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
        m_window->JobList_Get()->Action_Cancel()->trigger();
    };
    const auto fromToolBar = [&] {
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&Yes"));
        m_window->Action_Cancel()->trigger();
    };
    const auto listed = [&] {
        for (const auto& element : Osmiral::PrintElementManager_get().PrintElement_list())
            if (element == job)
                return true;
        return false;
    };
    struct SRow
    {
        const char* name;
        int xCopies;
        std::function<void()> cancel; // none: the print ends
    };
    const SRow rows[] = {
        {"row menu, one X copy", 1, fromRow},
        {"row menu, three X copies", 3, fromRow},
        {"tool bar, one X copy", 1, fromToolBar},
        {"tool bar, three X copies", 3, fromToolBar},
        {"to its end", 1, nullptr},
    };
    for (const SRow& row : rows)
    {
        ASSERT_TRUE(MainWindowSeededJob::InfoOf(job)->CopyConfig(SCopyConfig{.xCopyCount = row.xCopies, .yCopyCount = 20})) << row.name;
        const MainWindowSeededCancel::SAreas before = MainWindowSeededCancel::Statistic();
        ASSERT_TRUE(Print(job, row.cancel)) << row.name;
        const std::vector<SPrintHistoryRecord> history = GC_Helper::PrintHistory().printHistory_list();
        ASSERT_FALSE(history.empty());
        const SPrintHistoryRecord& record = history.back();
        const MainWindowSeededCancel::SAreas after = MainWindowSeededCancel::Statistic();
        const double area = dynamic_cast<const PrintElement_Job&>(*job).Area_m2_Get();
        const double percent = job->print_progress();
        const MainWindowSeededCancel::SAreas expected =
            row.cancel ? MainWindowSeededCancel::Cancelled(percent, area, row.xCopies) : MainWindowSeededCancel::SAreas{area, 0.0};
        EXPECT_EQ(record.jobCancel(), row.cancel != nullptr) << row.name;
        EXPECT_NEAR(after.complete - before.complete, expected.complete, 1e-9) << row.name << " at " << percent << " %";
        EXPECT_NEAR(after.partial - before.partial, expected.partial, 1e-9) << row.name << " at " << percent << " %";
        EXPECT_NEAR(record.printedArea_m2(), expected.complete + expected.partial, 1e-4) << row.name;
        EXPECT_EQ(record.copyCount_all(), 20 * row.xCopies) << row.name;
        if (row.cancel)
        {
            EXPECT_GE(percent, 30.0) << row.name;
            EXPECT_LT(percent, 100.0) << row.name;
            EXPECT_TRUE(std::filesystem::exists(file)) << row.name << ": the job's file went";
            EXPECT_TRUE(listed()) << row.name << ": the job went";
        }
        else
        {
            EXPECT_EQ(percent, 100.0) << row.name;
            EXPECT_TRUE(UiTestKit::waitUntil([&] { return !listed(); })) << "the finished job was not removed";
            EXPECT_TRUE(UiTestKit::waitUntil([&] { return !std::filesystem::exists(file); })) << "its file was not deleted";
        }
    }
}

// The job timer of two prints a minute apart: it rests after the first, reads zero when the second's
// element turns printing, never more than the second print has taken, and the job panel stores what it
// reads while the element prints.
TEST_F(MainWindowSeededCancelTest, EachPrintTimeStartsAtZero)
{
    ASSERT_TRUE(Up());
    const std::shared_ptr<PrintElement_Base> job = Add(Sample(), SCopyConfig{.xCopyCount = 1, .yCopyCount = 20});
    ASSERT_TRUE(job);
    ASSERT_TRUE(Print(job, nullptr)) << "the first print";
    const int firstTime_ms = JDC_Helper::PrintUsedTime_ms();
    EXPECT_GT(firstTime_ms, 0);
    const int64_t firstEnd_ms = CTiberonClock::Now_ms();
    UiTestKit::waitUntil([&] { return CTiberonClock::Now_ms() - firstEnd_ms >= 60000; }, MainWindowSeededJob::Wait_ms);
    EXPECT_EQ(JDC_Helper::PrintUsedTime_ms(), firstTime_ms) << "the timer ran on after the print";

    // From the queue's and the sender's threads: the clock when the element turned printing, and each
    // reading with the clock time since then.
    struct SSeen
    {
        std::mutex lock;
        int64_t printing_ms = -1;
        int atPrinting_ms = -1;
        std::vector<std::pair<int64_t, int>> bands; // (elapsed since printing, reading)
        static bool OnMessage(void* context, EBrannochId id, const unsigned char*, unsigned int)
        {
            auto* self = static_cast<SSeen*>(context);
            if (id != EBrannochId::Band_Complete)
                return true;
            const int reading = JDC_Helper::PrintUsedTime_ms();
            const std::lock_guard<std::mutex> guard(self->lock);
            if (self->printing_ms >= 0)
                self->bands.emplace_back(CTiberonClock::Now_ms() - self->printing_ms, reading);
            return true;
        }
    } seen;
    const boost::signals2::scoped_connection changes = job->connect_DataChanged([&seen, raw = job.get()] {
        if (raw->Status_Get() != EPrintElementStatus::Printing)
            return;
        const int reading = JDC_Helper::PrintUsedTime_ms();
        const std::lock_guard<std::mutex> guard(seen.lock);
        if (seen.printing_ms < 0)
        {
            seen.printing_ms = CTiberonClock::Now_ms();
            seen.atPrinting_ms = reading;
        }
    });
    ASSERT_TRUE(CM_Helper::Callback_Add(&seen, &SSeen::OnMessage));
    const auto elapsed = [&] {
        const std::lock_guard<std::mutex> guard(seen.lock);
        return seen.printing_ms < 0 ? int64_t(0) : CTiberonClock::Now_ms() - seen.printing_ms;
    };
    const auto bands = [&] {
        const std::lock_guard<std::mutex> guard(seen.lock);
        return seen.bands.size();
    };

    // The second print, paused after a few bands: while it rests the job panel stores the timer's value.
    CTiberonClock::SpeedFactor_Set(1.0);
    m_window->Action_PrintJob()->trigger();
    // The window enables Pause when it handles the element's turn to printing, which may come after the
    // sender's first bands: wait for both.
    ASSERT_TRUE(UiTestKit::waitUntil(
        [&] {
            return (bands() >= 3 && m_window->Action_Pause()->isEnabled()) || job->Status_Get() == EPrintElementStatus::Idle;
        },
        MainWindowSeededCancel::RealTime_Wait_ms));
    ASSERT_TRUE(m_window->Action_Pause()->isEnabled()) << "the print ended before its pause";
    m_window->Action_Pause()->trigger();
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Printing_Pause; },
                                     MainWindowSeededCancel::RealTime_Wait_ms));
    int pausedTime_ms = -1;
    EXPECT_TRUE(UiTestKit::waitUntil(
        [&] {
            pausedTime_ms = JDC_Helper::PrintUsedTime_ms();
            return MainWindowSeededJob::InfoOf(job)->PrintUsedTime_ms() == pausedTime_ms;
        },
        MainWindowSeededCancel::RealTime_Wait_ms))
        << "the job panel stored " << MainWindowSeededJob::InfoOf(job)->PrintUsedTime_ms() << " ms, the timer reads " << pausedTime_ms << " ms";
    EXPECT_LE(pausedTime_ms, elapsed());
    // The machine takes a resume once its pause procedure has ended, which starts the head protection.
    ASSERT_TRUE(UiTestKit::waitUntil(PWC_Helper::HeadProtect_IsRunning, MainWindowSeededCancel::RealTime_Wait_ms));
    m_window->Action_Resume()->trigger();
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() != EFallowmere::Printing_Pause; },
                                     MainWindowSeededCancel::RealTime_Wait_ms));
    CTiberonClock::SpeedFactor_Set(UiTestKit::ClockFactor);
    ASSERT_TRUE(UiTestKit::waitUntil([&] { return job->Status_Get() == EPrintElementStatus::Idle; }, MainWindowSeededJob::Wait_ms));
    const int64_t printed_ms = elapsed();
    ASSERT_TRUE(UiTestKit::waitUntil(pipeline::Printer_Idle, MainWindowSeededJob::Wait_ms));
    CM_Helper::Callback_Remove(&seen, &SSeen::OnMessage);
    EXPECT_FALSE(GC_Helper::PrintHistory().printHistory_list().back().jobCancel());

    const std::lock_guard<std::mutex> guard(seen.lock);
    EXPECT_EQ(seen.atPrinting_ms, 0) << "the timer did not read zero when the element turned printing";
    ASSERT_GE(seen.bands.size(), 3u);
    for (const auto& [since_ms, reading_ms] : seen.bands)
        EXPECT_LE(reading_ms, since_ms) << "a reading beyond the print's own time";
    // The timer rests at the print's time, which covers its bands and no more than the print took.
    const int secondTime_ms = JDC_Helper::PrintUsedTime_ms();
    EXPECT_LE(secondTime_ms, printed_ms);
    EXPECT_GE(secondTime_ms, seen.bands.back().second);
    EXPECT_LE(MainWindowSeededJob::InfoOf(job)->PrintUsedTime_ms(), secondTime_ms);
    EXPECT_GE(MainWindowSeededJob::InfoOf(job)->PrintUsedTime_ms(), pausedTime_ms);
}

// The confirmed end (what the host makes of SIGTERM and SIGINT) while the sample prints with 20 Y
// copies, by what is open when it comes, in both windows: the window's close question (the close
// button's), the Cancel action's question, or nothing. The question ends, the close is accepted, the
// print is recorded as cancelled, nothing prints after it and no other box shows. Without the end, No
// to the close question keeps the window and the print.
TEST_F(MainWindowSeededCancelTest, TheConfirmedEndEndsTheOpenQuestionAndCancelsThePrint)
{
    ASSERT_TRUE(Up());
    enum class EOpen
    {
        CloseQuestion,
        CancelQuestion,
        Nothing,
        CloseQuestion_No, // no end: the operator answers
    };
    struct SRow
    {
        const char* name;
        EOpen open;
    };
    const SRow rows[] = {
        {"close question open", EOpen::CloseQuestion},
        {"Cancel's question open", EOpen::CancelQuestion},
        {"nothing open", EOpen::Nothing},
        {"close question answered No", EOpen::CloseQuestion_No},
    };
    // Both windows, whose Cancel actions ask each for itself.
    for (const bool second : {false, true})
    {
        for (const SRow& row : rows)
        {
            SCOPED_TRACE(std::string(second ? "reduced window, " : "complete window, ") + row.name);
            if (second && dynamic_cast<Tolvar_MainWindow*>(m_window.get()) == nullptr)
                m_window.reset();
            if (!m_window)
            {
                if (second)
                    m_window = std::make_unique<Tolvar_MainWindow>();
                else
                    m_window = std::make_unique<Tolvar_MainApp>();
                m_window->show();
            }
            ASSERT_TRUE(UiTestKit::waitUntil(pipeline::Printer_Idle, MainWindowSeededJob::Wait_ms));
            std::shared_ptr<PrintElement_Base> job;
            ASSERT_TRUE(m_window->JobList_Get()->PrintElement_Add(Sample().wstring(), job));
            ASSERT_TRUE(MainWindowSeededJob::InfoOf(job)->CopyConfig(SCopyConfig{.xCopyCount = 1, .yCopyCount = 20}));
            const size_t historyBefore = GC_Helper::PrintHistory().printHistory_list().size();
            const size_t boxesBefore = UiTestKit::modalsSeen().size();
            ASSERT_TRUE(UiTestKit::waitUntil([&] { return m_window->Action_PrintJob()->isEnabled(); }));
            // At real time the print lasts well beyond what the row does while it runs.
            CTiberonClock::SpeedFactor_Set(1.0);
            m_window->Action_PrintJob()->trigger();
            // The close asks only once the printer itself reports the print.
            ASSERT_TRUE(UiTestKit::waitUntil(
                [&] {
                    return job->Status_Get() == EPrintElementStatus::Printing && PS_Helper::Fallowmere_IsPrinting();
                },
                MainWindowSeededCancel::RealTime_Wait_ms));

            if (row.open == EOpen::CloseQuestion_No)
            {
                UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::clickButtonAnswer(L"&No"));
                EXPECT_FALSE(m_window->close());
                EXPECT_TRUE(m_window->isVisible());
                EXPECT_FALSE(m_window->Close_Accepted());
                const float at = job->print_progress();
                EXPECT_TRUE(UiTestKit::waitUntil([&] { return job->print_progress() > at; },
                                                 MainWindowSeededCancel::RealTime_Wait_ms))
                    << "the print stopped at " << at << " %";
                EXPECT_EQ(job->Status_Get(), EPrintElementStatus::Printing);
                EXPECT_EQ(GC_Helper::PrintHistory().printHistory_list().size(), historyBefore);
                EXPECT_EQ(UiTestKit::modalsSeen().size(), boxesBefore + 1);
                // The print ends with the test's own confirmed end.
                m_window->Close_Confirmed();
                EXPECT_TRUE(UiTestKit::waitUntil(pipeline::Printer_Idle, MainWindowSeededJob::Wait_ms));
                CTiberonClock::SpeedFactor_Set(UiTestKit::ClockFactor);
                continue;
            }

            // The answer to the question is the end alone: the box is left as it is.
            const auto question = std::make_shared<QPointer<QWidget>>();
            const auto endWhileOpen = [this, question](UiTestKit::ModalContext&) {
                *question = QApplication::activeModalWidget();
                m_window->Close_Confirmed();
            };
            std::function<void()> step;
            switch (row.open)
            {
            case EOpen::CloseQuestion:
                UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, endWhileOpen);
                step = [&] { m_window->close(); };
                break;
            case EOpen::CancelQuestion:
                UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, endWhileOpen);
                step = [&] { m_window->Action_Cancel()->trigger(); };
                break;
            default:
                step = [&] { m_window->Close_Confirmed(); };
                break;
            }
            ASSERT_TRUE(MainWindowSeededCancel::HostLoop_Run(step)) << "the window did not close";
            CTiberonClock::SpeedFactor_Set(UiTestKit::ClockFactor);
            EXPECT_TRUE(question->isNull() || !(*question)->isVisible()) << "the question is still open";
            EXPECT_TRUE(m_window->Close_Accepted());
            EXPECT_FALSE(m_window->isVisible());
            ASSERT_TRUE(UiTestKit::waitUntil(pipeline::Printer_Idle, MainWindowSeededJob::Wait_ms));
            // What the queue thread may still record of the cancelled print lands before it lets go of it.
            ASSERT_TRUE(UiTestKit::waitUntil([] { return !Osmiral::PrintQueueManager_get().CurElement_Get(); },
                                             MainWindowSeededJob::Wait_ms));
            const std::vector<SPrintHistoryRecord> history = GC_Helper::PrintHistory().printHistory_list();
            ASSERT_EQ(history.size(), historyBefore + 1) << "the print began once and nothing after its cancel";
            EXPECT_TRUE(history.back().jobCancel());
            EXPECT_LT(job->print_progress(), 100.0F);
            EXPECT_NE(job->Status_Get(), EPrintElementStatus::Printing);
            EXPECT_EQ(UiTestKit::modalsSeen().size(), boxesBefore + (row.open == EOpen::Nothing ? 0u : 1u))
                << "another box showed";
            ASSERT_EQ(UiTestKit::modalsPending(), 0u);
            m_window.reset();
        }
    }
}
