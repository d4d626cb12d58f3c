// The Qt host's main window follows the printer status on the seeded machine as the printer status
// library announces it: through a print of the sample job (its status text, Print, Pause, Resume and
// Cancel) with a pause and a resume from the tool bar, and through the machine's start-up after the
// board was unplugged and plugged in again.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>

#include <algorithm>
#include <string>
#include <vector>

#include "CM_Helper.h"
#include "CSerialize_PrintHistory.h"
#include "CTiberonClock.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "GC_Helper.h"
#include "MainWindowSeededJob.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PipelineSeed.h"
#include "SPrintHistoryRecord.h"
#include "UiTestKit.h"

namespace
{
namespace MainWindowSeededStatus
{
// A stage shows within this much clock time (the print runs at real time while it is watched).
constexpr int64_t Stage_Wait_ms = 20000;

struct SStage
{
    const char* name;
    EFallowmere status;
    bool print;
    bool pause;
    bool resume;
    bool cancel;
};

class Test : public MainWindowSeededJob::Fixture
{
protected:
    void TearDown() override
    {
        CTiberonClock::SpeedFactor_Set(UiTestKit::ClockFactor);
        MainWindowSeededJob::Fixture::TearDown();
    }

    std::vector<bool> Actions() const
    {
        return {m_window->Action_PrintJob()->isEnabled(), m_window->Action_Pause()->isEnabled(),
                m_window->Action_Resume()->isEnabled(), m_window->Action_Cancel()->isEnabled()};
    }

    // Waits until the printer, the status label and the tool bar's actions show the stage.
    void Expect(const SStage& stage, const std::shared_ptr<PrintElement_Base>& job)
    {
        const std::vector<bool> actions{stage.print, stage.pause, stage.resume, stage.cancel};
        const bool shown = UiTestKit::waitUntil(
            [&] {
                return PS_Helper::Fallowmere_Get() == stage.status &&
                       StatusLabel()->text() == MainWindowSeededJob::StatusText(stage.status, job) && Actions() == actions;
            },
            Stage_Wait_ms);
        EXPECT_TRUE(shown) << stage.name;
        if (shown)
            return;
        EXPECT_EQ(EnumHelper::Enum2String_Eng(PS_Helper::Fallowmere_Get()), EnumHelper::Enum2String_Eng(stage.status))
            << stage.name;
        EXPECT_EQ(StatusLabel()->text().toStdString(), MainWindowSeededJob::StatusText(stage.status, job).toStdString())
            << stage.name;
        EXPECT_EQ(Actions(), actions) << stage.name << ": print, pause, resume, cancel";
    }
};
} // namespace MainWindowSeededStatus
} // namespace

using MainWindowSeededStatusTest = MainWindowSeededStatus::Test;

TEST_F(MainWindowSeededStatusTest, ThroughAPrintWithPauseAndResume)
{
    ASSERT_TRUE(Up());
    const std::shared_ptr<PrintElement_Base> job = Add(Sample(), SCopyConfig{.xCopyCount = 1, .yCopyCount = 20});
    ASSERT_TRUE(job);
    using S = EFallowmere;
    const MainWindowSeededStatus::SStage printing{"printing", S::Printing, false, true, false, true};
    const MainWindowSeededStatus::SStage paused{"paused", S::Printing_Pause, false, false, true, true};
    const MainWindowSeededStatus::SStage resumed{"resumed", S::Printing, false, true, false, true};
    const MainWindowSeededStatus::SStage ended{"ended", S::Ready, true, false, false, false};
    Expect(ended, job);

    const size_t historyBefore = GC_Helper::PrintHistory().printHistory_list().size();
    // At real time the twenty copies take long enough for a pause the operator makes after the
    // print began.
    CTiberonClock::SpeedFactor_Set(1.0);
    m_window->Action_PrintJob()->trigger();
    Expect(printing, job);
    m_window->Action_Pause()->trigger();
    Expect(paused, job);
    EXPECT_LT(job->print_progress(), 100.0F);
    // The machine takes a resume once its pause procedure has ended, which starts the head protection.
    ASSERT_TRUE(UiTestKit::waitUntil(PWC_Helper::HeadProtect_IsRunning, MainWindowSeededStatus::Stage_Wait_ms)) << "the pause never ended";
    m_window->Action_Resume()->trigger();
    Expect(resumed, job);
    CTiberonClock::SpeedFactor_Set(UiTestKit::ClockFactor);

    ASSERT_TRUE(UiTestKit::waitUntil([&] { return GC_Helper::PrintHistory().printHistory_list().size() > historyBefore; },
                                     MainWindowSeededJob::Wait_ms))
        << "the print never ended";
    ASSERT_TRUE(UiTestKit::waitUntil(pipeline::Printer_Idle, MainWindowSeededJob::Wait_ms));
    Expect(ended, job);
    EXPECT_FALSE(GC_Helper::PrintHistory().printHistory_list().back().jobCancel());
    EXPECT_EQ(job->print_progress(), 100.0F);
}

// The board goes and comes back while the window is open: the label shows each status the start-up
// passes through, in order, and ends at Ready.
TEST_F(MainWindowSeededStatusTest, ThroughTheMachineStartUp)
{
    ASSERT_TRUE(Up());
    ASSERT_TRUE(UiTestKit::waitUntil(
        [&] { return StatusLabel()->text() == MainWindowSeededJob::StatusText(EFallowmere::Ready, nullptr); }));
    std::vector<QString> shown;
    FallowmereControl* panel = m_window->BottomStatus_Get()->FallowmereControl_Get();
    QObject::connect(panel, &FallowmereControl::signal_update_status_Label_text, m_window.get(), [&](const QString& text) {
        if (shown.empty() || shown.back() != text)
            shown.push_back(text);
    });
    PS_Helper::Transitions_Clear();
    ASSERT_TRUE(CM_Helper::post_message(EBrannochId::UsbDevice_Removal, nullptr, 0));
    ASSERT_TRUE(UiTestKit::waitUntil([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Offline; }));
    ASSERT_TRUE(CM_Helper::post_message(EBrannochId::UsbDevice_Arrival, nullptr, 0));
    ASSERT_TRUE(UiTestKit::waitUntil(pipeline::Printer_Idle, MainWindowSeededJob::Wait_ms)) << "the start-up did not end";
    const QString ready = MainWindowSeededJob::StatusText(EFallowmere::Ready, nullptr);
    EXPECT_TRUE(UiTestKit::waitUntil([&] { return StatusLabel()->text() == ready; }))
        << StatusLabel()->text().toStdString();
    UiTestKit::pump();

    std::vector<QString> passed;
    for (const auto& [from, to] : PS_Helper::Transitions_Get())
        if (from != to && (passed.empty() || passed.back() != MainWindowSeededJob::StatusText(to, nullptr)))
            passed.push_back(MainWindowSeededJob::StatusText(to, nullptr));
    const auto has = [&](EFallowmere status) {
        return std::find(shown.begin(), shown.end(), MainWindowSeededJob::StatusText(status, nullptr)) != shown.end();
    };
    EXPECT_TRUE(has(EFallowmere::Offline));
    EXPECT_TRUE(has(EFallowmere::Initializing));
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), ready);
    EXPECT_EQ(shown, passed);
}
