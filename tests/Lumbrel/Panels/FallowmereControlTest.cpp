// The printer-status panel: status messages and element changes from other threads reach its label,
// an element let go no longer speaks, and a panel going away while both keep firing stays safe.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <thread>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "EFallowmere.h"
#include "FallowmereControl.h"
#include "LogAfter.h"
#include "LumbrelTestSupport.h"
#include "PS_Helper.h"
#include "PrintElement_Base.h"

namespace
{
// Two process-wide settings are fixed around the tests: id texts are switched on, so expectations
// read "S339:" or "S1101", and the printer status starts at Ready. Tests change the status freely
// because TearDown puts both settings back.
class FallowmereControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CSerialize_LocalString::IdText_Set(true);
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    }
    void TearDown() override
    {
        CSerialize_LocalString::IdText_Set(false);
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    }
};

// Message 1 as the printer-status library's poster sends it, from a thread of its own.
void FallowmereControlTest_PostFromThread(EFallowmere status)
{
    // The status is captured by copy, and the join means post_message has returned before the
    // helper does. That says nothing about the label yet, so callers wait for the text afterwards.
    std::thread poster([status] {
        const auto value = static_cast<int32_t>(status);
        CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &value, sizeof(value));
    });
    poster.join();
}

bool FallowmereControlTest_Shows(FallowmereControl& panel, const QString& text)
{
    // qWaitFor keeps the event loop running while it polls, so updates queued to the GUI thread
    // can arrive. It returns as soon as the text matches and gives up after 20000 ms.
    return QTest::qWaitFor([&] { return panel.Status_Label()->text() == text; }, 20000);
}

std::string FallowmereControlTest_Mark()
{
    // The serial makes each mark unique within the process, and the closing semicolon keeps one
    // mark from being the start of another: "fallowmere-mark-1;" is not found in
    // "fallowmere-mark-10;".
    static int serial = 0;
    const std::string mark = "fallowmere-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << mark;
    return mark;
}
} // namespace

TEST_F(FallowmereControlTest, StatusMessagesAndElementProgressReachTheLabel)
{
    // The status must be set before the panel is built: no message is posted before the first
    // check, so "Offline" can only come from what the panel reads itself.
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
    FallowmereControl panel;
    panel.show();
    EXPECT_EQ(panel.Status_Label()->text(), "Offline");
    EXPECT_EQ(panel.Refresh_Button()->toolTip(), "S1101");
    EXPECT_EQ(panel.Refresh_Button()->styleSheet(), "QToolButton{border:0px;}");
    // No picture in the working folder: still an icon to click.
    EXPECT_FALSE(panel.Refresh_Button()->icon().isNull());

    FallowmereControlTest_PostFromThread(EFallowmere::Ready);
    EXPECT_TRUE(FallowmereControlTest_Shows(panel, "Ready"));
    // Printing without an element: the bare printing text.
    FallowmereControlTest_PostFromThread(EFallowmere::Printing);
    EXPECT_TRUE(FallowmereControlTest_Shows(panel, "S339:"));

    // The queue thread takes up an element; its progress shows as the element reports it.
    auto element = std::make_shared<PrintElement_Base>();
    element->print_progress(12.5f, false);
    // The element is handed over from a second thread and joined before the next thread reports,
    // so the 40.0 report is sure to meet a panel that already holds the element.
    std::thread queue([&] { panel.PrintElement_Set(element); });
    queue.join();
    std::thread progress([&] { element->print_progress(40.0f, true); });
    progress.join();
    EXPECT_TRUE(FallowmereControlTest_Shows(panel, "S339::40.00%"));

    // Let go: the old element's changes no longer reach the panel, the status alone composes the text.
    panel.PrintElement_Set(nullptr);
    // Cleaning comes between the two printing states so that the label has to leave its old text.
    // The "S339:" that follows is then newly composed, without the 40.00% of the released element.
    FallowmereControlTest_PostFromThread(EFallowmere::Clean);
    EXPECT_TRUE(QTest::qWaitFor([&] { return panel.Status_Label()->text().startsWith("Cleaning "); }, 20000));
    FallowmereControlTest_PostFromThread(EFallowmere::Printing);
    EXPECT_TRUE(FallowmereControlTest_Shows(panel, "S339:"));
    // The spy starts once the text has settled. The report below runs on this same thread, so a
    // signal sent from it would be counted before print_progress returns.
    QSignalSpy sent(&panel, &FallowmereControl::signal_update_status_Label_text);
    element->print_progress(75.0f, true);
    EXPECT_EQ(sent.count(), 0);

    // A short payload and other ids change nothing.
    const uint16_t shortValue = 4;
    // The size passed is 2 bytes where a status takes 4. The second post has the full size and
    // carries Ready, but under id 14, so a panel that ignored the id would change to "Ready".
    CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &shortValue, sizeof(shortValue));
    const auto ready = static_cast<int32_t>(EFallowmere::Ready);
    CM_Helper::post_message(static_cast<EBrannochId>(14), &ready, sizeof(ready));
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.Status_Label()->text(), "S339:");
}

TEST_F(FallowmereControlTest, RefreshAsksTheLibraryAndChangesNothingByItself)
{
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
    FallowmereControl panel;
    panel.show();
    // The counter belongs to the process, not to the panel, so the click is measured against its
    // value beforehand.
    const int before = PS_Helper::TryOpenCount_Get();
    QTest::mouseClick(panel.Refresh_Button(), Qt::LeftButton);
    EXPECT_EQ(PS_Helper::TryOpenCount_Get(), before + 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(panel.Status_Label()->text(), "Offline");
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Offline);
}

TEST_F(FallowmereControlTest, RefusedBusRegistrationIsLogged)
{
    // The refusal has to be on before the panel is constructed and is switched off again for later
    // tests. The inner block also destroys the unregistered panel before the log is read.
    CM_Helper::CallbackAddRefused_Set(true);
    const std::string mark = FallowmereControlTest_Mark();
    {
        FallowmereControl panel;
        EXPECT_EQ(panel.Status_Label()->text(), "Ready");
    }
    CM_Helper::CallbackAddRefused_Set(false);
    const std::string log = testlog::Log_After(mark);
    EXPECT_NE(log.find("FallowmereControl"), std::string::npos) << log;
    EXPECT_NE(log.find("failure"), std::string::npos) << log;
}

TEST_F(FallowmereControlTest, PanelGoesAwayWhileTheBusAndTheElementKeepFiring)
{
    // One element serves all 20 rounds, so a connection left behind by a deleted panel would be
    // called by the reports of the next round.
    auto element = std::make_shared<PrintElement_Base>();
    for (int round = 0; round < 20; ++round)
    {
        auto* panel = new FallowmereControl;
        panel->PrintElement_Set(element);
        std::atomic<bool> stop{false};
        std::atomic<int> posted{0};
        std::atomic<int> fired{0};
        std::thread bus([&] {
            const auto value = static_cast<int32_t>(EFallowmere::Printing);
            while (!stop.load())
            {
                CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &value, sizeof(value));
                ++posted;
            }
        });
        std::thread queue([&] {
            float progress = 0.0f;
            while (!stop.load())
            {
                progress = progress >= 99.0f ? 0.0f : progress + 1.0f;
                element->print_progress(progress, true);
                ++fired;
            }
        });
        // Both threads are under way before the panel goes.
        while (posted.load() < 3 || fired.load() < 3)
            std::this_thread::yield();
        delete panel;
        // A post already running at the delete may still be counted, so the wait asks for three
        // more: from 120 to 123 at least two posts began after the panel was gone.
        const int postedAtDelete = posted.load();
        while (posted.load() < postedAtDelete + 3)
            std::this_thread::yield();
        stop = true;
        bus.join();
        queue.join();
        QCoreApplication::processEvents();
    }
}

TEST_F(FallowmereControlTest, Shot)
{
    const UiTestKit::WordsShown words;
    FallowmereControl panel;
    panel.resize(260, 32);
    panel.show();
    LumbrelTest::Shot(&panel, "FallowmereControl", "ready");
    std::unique_ptr<FallowmereControl> readyGolden;
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_FallowmereControl_ready", LumbrelTest::Maker(readyGolden));
    auto element = std::make_shared<PrintElement_Base>();
    element->print_progress(62.5f, false);
    panel.PrintElement_Set(element);
    FallowmereControlTest_PostFromThread(EFallowmere::Printing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return panel.Status_Label()->text().contains("62.50%"); }, 20000));
    LumbrelTest::Shot(&panel, "FallowmereControl", "printing");
    std::unique_ptr<FallowmereControl> golden;
    // The golden check builds a panel of its own, so the callback has to bring it to the same
    // state: same element, Printing posted, and 62.50% on the label before the tree is compared.
    EXPECT_UI_QT_TREE_GOLDEN("Lumbrel_FallowmereControl_printing", LumbrelTest::Maker(golden), [&](QWidget* page) {
        auto* status = static_cast<FallowmereControl*>(page);
        status->PrintElement_Set(element);
        FallowmereControlTest_PostFromThread(EFallowmere::Printing);
        ASSERT_TRUE(QTest::qWaitFor([&] { return status->Status_Label()->text().contains("62.50%"); }, 20000));
    });
}
