// Bus messages to the UI thread: the inline and the buffered path, the full queue while the UI thread
// is held, a stale pointer and sequence pair, the window closed with messages queued, the order of one
// thread's messages, and user message 2028 handled once, also inside a modal box.
#include <gtest/gtest.h>

#include <thread>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "EFallowmere.h"
#include "ExpandBuffer.h"
#include "FrameFixture.h"
#include "LogAfter.h"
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

std::string busBridge_mark()
{
    static int serial = 0;
    const std::string mark = "bus-bridge-mark-" + std::to_string(++serial) + ";";
    KLOG_SCOPE();
    KLOG(Error) << mark;
    return mark;
}

size_t busBridge_lines(const std::string& text, const std::string& what)
{
    size_t n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size()))
        ++n;
    return n;
}

std::wstring busBridge_text(const ExpandBuffer* buffer)
{
    std::wstring text;
    for (int i = 0; buffer && i + 1 < buffer->m_validLen; i += 2)
        text.push_back(static_cast<wchar_t>(buffer->m_buffer[i] | (buffer->m_buffer[i + 1] << 8)));
    return text;
}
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

// The UI thread held while a status change and a burst of step texts come, other messages among them:
// a step text takes the place of the one still waiting, so the queue never fills and nothing is
// cleared; what else came arrives. A UI thread that truly does not keep up (other messages only) still
// has the queue cleared after its wait, told in one line with the count and the ids, and the refused
// messages are not told again one by one.
TEST_F(BusBridge, StepTextsReplaceTheWaitingOneWhatElseCameArrivesAClearIsToldOnce)
{
    struct SCase
    {
        const char* what;
        int stepTexts;          // step texts "step 0" ... posted after the status change
        int among;              // after that many step texts: the job's end, an error text, a print request
        int printRequests;      // buffered messages after them, more than the queue holds
        int queued;             // entries waiting once the poster is done
        size_t clearLines;      // lines telling of a clear
        int refused;            // buffered messages refused after a clear
    };
    const SCase cases[] = {
        {"step texts alone", 1000, -1, 0, 1, 0, 0},
        {"step texts with a job's end, an error text and a print request among them", 1000, 500, 0, 3, 0, 0},
        {"a UI thread that does not keep up", 0, -1, MainFrameWnd_BusQueue::Limit + 1, 1, 1, MainFrameWnd_BusQueue::Limit},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        ASSERT_NE(Frame_Open(), nullptr);
        const std::string mark = busBridge_mark();
        // What the handlers saw of the ids given from here on, in order.
        const size_t before = m_frame->HandledIds_Get().size();
        const auto seen = [&](std::initializer_list<int32_t> ids) {
            std::vector<int32_t> out;
            const std::vector<int32_t>& handled = m_frame->HandledIds_Get();
            for (size_t i = before; i < handled.size(); ++i)
                if (std::find(ids.begin(), ids.end(), handled[i]) != ids.end())
                    out.push_back(handled[i]);
            return out;
        };
        std::thread poster([&c] {
            const int32_t printing = static_cast<int32_t>(EFallowmere::Printing);
            CM_Helper::post_message(EBrannochId::Fallowmere_Changed, &printing, 4);
            for (int i = 0; i < c.stepTexts; ++i)
            {
                if (i == c.among)
                {
                    CM_Helper::post_message(EBrannochId::Job_Complete, nullptr, 0);
                    CM_Helper::post_message_Text(L"Ink low");
                    CM_Helper::post_message(EBrannochId::Print_Start_Request, nullptr, 0);
                }
                CM_Helper::post_message_StepInfo(L"step " + std::to_wstring(i));
            }
            for (int i = 0; i < c.printRequests; ++i)
                CM_Helper::post_message(EBrannochId::Print_Start_Request, nullptr, 0);
        });
        poster.join();
        EXPECT_EQ(m_frame->BusQueue_Get().element_count(), c.queued);
        if (c.stepTexts > 0)
        {
            // The step text waiting is the last one (the first listed: it kept the first one's place).
            SBusQueueEntry waiting;
            ASSERT_TRUE(m_frame->BusQueue_Get().peek(waiting, 0));
            EXPECT_EQ(waiting.id, static_cast<int32_t>(EBrannochId::Step_Info));
            EXPECT_EQ(busBridge_text(waiting.buffer), L"step " + std::to_wstring(c.stepTexts - 1));
        }
        UiTestKit::pump();
        EXPECT_EQ(m_frame->BusQueue_Get().element_count(), 0);
        EXPECT_EQ(seen({1}), (std::vector<int32_t>{1})) << "the status change";
        EXPECT_EQ(seen({1000}).size(), c.stepTexts > 0 ? 1u : 0u);
        if (c.among >= 0)
        {
            EXPECT_EQ(seen({6, 10, 12}), (std::vector<int32_t>{10, 6, 12}));
            bool boxShown = false;
            for (DuiLib::CWindowWnd* w : DuiLib::TestHooks::Windows_list())
                if (auto* box = dynamic_cast<MessageBoxUI*>(w))
                    boxShown = boxShown || box->Param_Get().text == L"Ink low";
            EXPECT_TRUE(boxShown) << "the error text's box";
        }
        EXPECT_EQ(m_frame->BufferedRefused_Get(), c.refused);
        const std::string logged = testlog::Log_After(mark);
        EXPECT_EQ(busBridge_lines(logged, "the bus queue stayed full"), c.clearLines) << logged;
        if (c.clearLines > 0)
        {
            EXPECT_NE(logged.find("it is cleared, 256 messages dropped (ids 12 x256)"), std::string::npos) << logged;
        }
        EXPECT_EQ(busBridge_lines(logged, "is no longer queued"), 0u) << logged;
        EXPECT_EQ(busBridge_lines(logged, "failure: buffered bus message"), 0u) << logged;
        Frame_Close();
    }
}
} // namespace corvantatest
