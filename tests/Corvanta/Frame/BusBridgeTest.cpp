// Bus messages to the UI thread: the inline and the buffered path, the full queue while the UI thread
// is held, a stale pointer and sequence pair, the window closed with messages queued, the order of one
// thread's messages, and user message 2028 handled once, also inside a modal box.
#include <gtest/gtest.h>

#include <thread>

#include "CM_Helper.h"
#include "FrameFixture.h"
#include "MainFrameWnd_BusQueue.h"
#include "UIServices.h"
#include "ButtonUI_Custom.h"
#include "MessageBoxUI.h"

namespace corvantatest
{
namespace
{
class BusBridge : public FrameTest
{
protected:
    // What the handlers saw of the ids given, in order.
    std::vector<int32_t> busBridge_seen(std::initializer_list<int32_t> ids) const
    {
        std::vector<int32_t> out;
        for (int32_t id : m_frame->HandledIds_Get())
            if (std::find(ids.begin(), ids.end(), id) != ids.end())
                out.push_back(id);
        return out;
    }
};

const unsigned char g_busBridgeClean[12] = {1, 0, 0, 0, 2, 0, 0, 0, 21, 0, 0, 0};
} // namespace

TEST_F(BusBridge, EightBytesTravelInlineNineAreRefusedAnEmptySendKindMessageIsQueued)
{
    ASSERT_NE(Frame_Open(), nullptr);
    const unsigned char eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const unsigned char nine[9] = {};
    EXPECT_TRUE(CM_Helper::post_message(EBrannochId::Progress_Value, eight, 8));
    EXPECT_FALSE(m_frame->BrannochProc_Internal(EBrannochId::Progress_Value, nine, 9));
    EXPECT_TRUE(m_frame->BrannochProc_Internal(EBrannochId::Print_Start_Request, nullptr, 0));
    EXPECT_EQ(m_frame->BusQueue_Get().element_count(), 1);
    UiTestKit::pump();
    EXPECT_EQ(busBridge_seen({5, 12}), (std::vector<int32_t>{5, 12}));
    EXPECT_EQ(m_frame->BufferedHandled_Get(), 1);
    EXPECT_EQ(m_frame->BusQueue_Get().element_count(), 0);
}

TEST_F(BusBridge, TheMessageAfter256WaitsClearsIsQueuedAndHandledTheOthersAreRefusedOneByOne)
{
    ASSERT_NE(Frame_Open(), nullptr);
    // The UI thread is held: it only joins the poster, so nothing is taken out meanwhile.
    std::thread poster([] {
        for (int i = 0; i < 257; ++i)
            CM_Helper::post_message(EBrannochId::Clean_Request, g_busBridgeClean, sizeof(g_busBridgeClean));
    });
    poster.join();
    EXPECT_EQ(m_frame->BusQueue_Get().element_count(), 1);
    UiTestKit::pump();
    EXPECT_EQ(m_frame->BufferedRefused_Get(), 256);
    EXPECT_EQ(m_frame->BufferedHandled_Get(), 1);
    EXPECT_EQ(m_frame->BusQueue_Get().element_count(), 0);
}

TEST_F(BusBridge, AStalePointerAndSequencePairIsRefusedEveryBufferTakenOnce)
{
    ASSERT_NE(Frame_Open(), nullptr);
    // A message whose handler succeeds here (a clean request fails without clean lists).
    ASSERT_TRUE(m_frame->BrannochProc_Internal(EBrannochId::Origin_Display, g_busBridgeClean, sizeof(g_busBridgeClean)));
    SBusQueueEntry queued;
    ASSERT_TRUE(m_frame->BusQueue_Get().peek(queued, 0));
    const auto lParam = static_cast<int64_t>(reinterpret_cast<intptr_t>(queued.buffer));
    // The same address under an earlier number: the message of a buffer dropped by a clear.
    EXPECT_FALSE(m_frame->On_UserMessage(MainFrameWnd::WParam_Buffered(EBrannochId::Origin_Display, queued.sequence - 1), lParam));
    EXPECT_EQ(m_frame->BusQueue_Get().element_count(), 1);
    EXPECT_TRUE(m_frame->On_UserMessage(MainFrameWnd::WParam_Buffered(EBrannochId::Origin_Display, queued.sequence), lParam));
    // The posted message for it finds it taken.
    UiTestKit::pump();
    EXPECT_EQ(m_frame->BufferedHandled_Get(), 1);
    EXPECT_EQ(m_frame->BufferedRefused_Get(), 2);
}

TEST_F(BusBridge, ClosingTheWindowWithMessagesQueuedFreesEveryBufferOnce)
{
    ASSERT_NE(Frame_Open(), nullptr);
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(m_frame->BrannochProc_Internal(EBrannochId::Clean_Request, g_busBridgeClean, sizeof(g_busBridgeClean)));
    // Closed without pumping the five: the queue's destructor frees them (the leak check sees the rest).
    Frame_Close();
    EXPECT_FALSE(Frame_Exists());
    // The bus no longer reaches the window.
    EXPECT_TRUE(CM_Helper::post_message(EBrannochId::Clean_Request, g_busBridgeClean, sizeof(g_busBridgeClean)));
    UiTestKit::pump();
}

TEST_F(BusBridge, OneThreadsMessagesArriveInItsOrderInlineAndBufferedAlike)
{
    ASSERT_NE(Frame_Open(), nullptr);
    std::thread poster([] {
        const int32_t value = 7;
        for (int i = 0; i < 20; ++i)
        {
            CM_Helper::post_message(EBrannochId::Progress_Value, &value, 4);
            CM_Helper::post_message(EBrannochId::Clean_Request, g_busBridgeClean, sizeof(g_busBridgeClean));
            if (i % 3 == 0)
                CM_Helper::post_message(EBrannochId::Print_Start_Request, nullptr, 0);
        }
    });
    poster.join();
    UiTestKit::pump();
    std::vector<int32_t> expected;
    for (int i = 0; i < 20; ++i)
    {
        expected.push_back(5);
        expected.push_back(19);
        if (i % 3 == 0)
            expected.push_back(12);
    }
    EXPECT_EQ(busBridge_seen({5, 12, 19}), expected);
}

TEST_F(BusBridge, Message2028IsHandledOnceAlsoInsideAModalBoxWhereATextOpensItsOwnBox)
{
    ASSERT_NE(Frame_Open(), nullptr);
    int boxesSeen = 0;
    UiTestKit::expectModal(UiTestKit::EModalKind::LayerWindow, [&](UiTestKit::ModalContext& confirm) {
        const std::wstring text = L"Hello";
        std::u16string utf16(text.begin(), text.end());
        std::thread poster([&] { CM_Helper::post_message(EBrannochId::Text_Message, utf16.data(), static_cast<int>(utf16.size() * 2)); });
        poster.join();
        UiTestKit::pump();
        EXPECT_EQ(busBridge_seen({6}), (std::vector<int32_t>{6}));
        // The text's box stands beside the confirmation box; both take input.
        std::vector<MessageBoxUI*> boxes;
        for (DuiLib::CWindowWnd* w : DuiLib::TestHooks::Windows_list())
            if (auto* box = dynamic_cast<MessageBoxUI*>(w))
                boxes.push_back(box);
        boxesSeen = static_cast<int>(boxes.size());
        for (MessageBoxUI* box : boxes)
        {
            EXPECT_TRUE(box->IsWindowEnabled());
            if (box->Param_Get().text == L"Hello")
            {
                EXPECT_TRUE(UiTestKit::click(box->OkButton_Get()));
            }
        }
        confirm.close(1);
    });
    MessageBoxUI::MsgBox_Confirm(m_frame->GetHWND(), L"Confirm?", L"Tips");
    EXPECT_EQ(boxesSeen, 2);
    UiTestKit::pump();
    EXPECT_EQ(busBridge_seen({6}), (std::vector<int32_t>{6}));
}
} // namespace corvantatest
