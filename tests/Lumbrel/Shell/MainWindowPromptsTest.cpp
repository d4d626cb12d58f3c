// The prompt window and the two notices of the Qt main windows over the settings tier and a holding
// queue: what the printer waits for (medium, print-start signal) shown and taken away by the bus's
// state messages, the invalid origin or job width notice after the cancel, and the restart notice
// followed by the close. Captions are checked in the id-text mode (later ids).
#include <gtest/gtest.h>

#include <QApplication>

#include <memory>
#include <string>
#include <vector>

#include "Belcaster.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "MainWindowTestQueue.h"
#include "MainWindowTestTier.h"
#include "Osmiral.h"
#include "Prompt_Control.h"
#include "Tolvar_MainApp.h"
#include "Tolvar_MainWindow.h"
#include "UiMachine.h"
#include "UiTestKit.h"

namespace
{
constexpr int64_t MainWindowPromptsTest_Wait_ms = 60000;

class MainWindowPromptsTest : public mainwindowtest::CWindowTierTest<::testing::TestWithParam<bool>>
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(CWindowTierTest::SetUp());
        Window_Open(GetParam());
    }

    static void post(EBrannochId id, const std::vector<char>& payload)
    {
        CM_Helper::post_message(id, payload.empty() ? nullptr : payload.data(), static_cast<int>(payload.size()));
    }
    std::vector<int32_t> entries() const
    {
        Prompt_Control* prompt = m_window->PromptControl_Get();
        return prompt != nullptr ? prompt->Msg_list() : std::vector<int32_t>{};
    }
    bool promptGone() const
    {
        return UiTestKit::waitUntil([this] { return m_window->PromptControl_Get() == nullptr; }, MainWindowPromptsTest_Wait_ms);
    }
};

// One frameless prompt window for both conditions, each entry once, open until both are met; a met
// condition without a window does nothing; an empty payload counts as not met.
TEST_P(MainWindowPromptsTest, ThePromptShowsWhatThePrinterWaitsFor)
{
    post(EBrannochId::Media_Exist_Signal, {1});
    EXPECT_EQ(m_window->PromptControl_Get(), nullptr);

    post(EBrannochId::Media_Exist_Signal, {0});
    Prompt_Control* prompt = m_window->PromptControl_Get();
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->isVisible());
    EXPECT_TRUE(prompt->windowFlags().testFlag(Qt::FramelessWindowHint));
    post(EBrannochId::Media_Exist_Signal, {0});
    post(EBrannochId::PrintStart_Signal, {});
    EXPECT_EQ(m_window->PromptControl_Get(), prompt);
    EXPECT_EQ(entries(), (std::vector<int32_t>{1, 2}));

    post(EBrannochId::Media_Exist_Signal, {1});
    EXPECT_EQ(entries(), (std::vector<int32_t>{2}));
    post(EBrannochId::PrintStart_Signal, {1});
    EXPECT_TRUE(promptGone());

    // Closed by hand, the next missing condition opens a new window.
    post(EBrannochId::PrintStart_Signal, {0});
    ASSERT_NE(m_window->PromptControl_Get(), nullptr);
    m_window->PromptControl_Get()->close();
    EXPECT_TRUE(promptGone());
    post(EBrannochId::Media_Exist_Signal, {0});
    EXPECT_EQ(entries(), (std::vector<int32_t>{1}));
}

// The invalid origin or job width notice comes after the cancel; in a cleaning run the second window
// aborts the clean instead of cancelling the queue.
TEST_P(MainWindowPromptsTest, TheInvalidOriginNoticeFollowsTheCancel)
{
    m_machine.status(EFallowmere::Printing);
    int cancelledBeforeTheBox = -1;
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, [&](UiTestKit::ModalContext& box) {
        cancelledBeforeTheBox = mainwindowtest::CancelAll_Count(m_window->QueueManager_Get());
        box.close(IDOK);
    });
    post(EBrannochId::InvalidValue_Origin_JobWidth, {});
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(UiTestKit::modalsSeen()[0].text, L"S228 S56 : S302, S229 S499\n(X S1400 S136 S328)");
    if (GetParam())
    {
        EXPECT_EQ(cancelledBeforeTheBox, 1);
        m_machine.status(EFallowmere::Clean);
        UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
        post(EBrannochId::InvalidValue_Origin_JobWidth, {});
        EXPECT_EQ(mainwindowtest::CancelAll_Count(m_window->QueueManager_Get()), 1);
    }
}

// The restart notice, then the window's own close handling: idle, it closes.
TEST_P(MainWindowPromptsTest, TheRestartNoticeClosesTheWindow)
{
    UiTestKit::expectModal(UiTestKit::EModalKind::MessageBox, UiTestKit::closeWith(IDOK));
    post(EBrannochId::Please_Restart_Printer, {});
    ASSERT_EQ(UiTestKit::modalsSeen().size(), 1u);
    EXPECT_EQ(UiTestKit::modalsSeen()[0].text, L"S446 S359 S19");
    EXPECT_FALSE(m_window->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Variants, MainWindowPromptsTest, ::testing::Values(false, true), mainwindowtest::Second_Name);
} // namespace
