/*
 * Posts messages through CM_Helper and checks who receives them, with which bytes, on which thread
 * and with what result. A callback is registered as a pair of context pointer and function; a post
 * calls it with id, bytes and length, and its answer feeds into the result of the post. The bus
 * state is static and so shared by all tests here, which is why callbacks, the refusal switch and
 * the recorder are put back before a test ends. The tests also pin down removal while a call is
 * running, from inside the callback and from a second thread.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "CM_Helper.h"
#include "CTiberonClock.h"

namespace
{
struct SReceiver
{
    // Filled without a lock on whichever thread posts, so a test must join its posting thread
    // before it reads this or posts again. Entry i here and entry i in threads come from the same
    // call.
    std::vector<SBrannochMessage> received;
    std::vector<std::thread::id> threads;
    // Handed back to the bus as the callback's result; false makes the post itself return false.
    bool answer = true;

    static bool Proc(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
    {
        auto* self = static_cast<SReceiver*>(context);
        // The bytes are copied, so they can be checked after the poster's buffer is gone. With
        // length 0 the range is empty, and the payload is too.
        self->received.push_back(SBrannochMessage{id, std::vector<uint8_t>(data, data + length)});
        self->threads.push_back(std::this_thread::get_id());
        return self->answer;
    }
};

// Registers for the test's length, so one failing test leaves no callback behind.
struct CRegistration
{
    CRegistration(void* context, BrannochCallback callback) : m_context(context), m_callback(callback)
    {
        EXPECT_TRUE(CM_Helper::Callback_Add(context, callback));
    }
    // The result is ignored, because the callback may already have been removed. The context must
    // outlive this object.
    ~CRegistration() { CM_Helper::Callback_Remove(m_context, m_callback); }
    void* m_context;
    BrannochCallback m_callback;
};
} // namespace

TEST(MessageBus, DeliversPayloadToEveryCallbackOnThePostingThread)
{
    SReceiver first, second;
    // Both share one function and differ in context alone, so the context is part of a
    // registration's identity. Being declared after the receivers, the registrations are destroyed
    // before them.
    CRegistration a(&first, &SReceiver::Proc), b(&second, &SReceiver::Proc);
    EXPECT_TRUE(CM_Helper::Callback_Add(&first, &SReceiver::Proc)); // no second registration

    const float percent = 42.5f;
    std::thread poster([&] { EXPECT_TRUE(CM_Helper::post_message(EBrannochId::Progress_Value, &percent, sizeof(percent))); });
    const auto posterId = poster.get_id();
    poster.join();
    // Sent after the join, so it is second in both receivers and no two threads append at once.
    EXPECT_TRUE(CM_Helper::post_message(EBrannochId::Print_Cancel, nullptr, 0));

    for (SReceiver* receiver : {&first, &second})
    {
        // A repeated registration that counted would give the first receiver four messages instead
        // of two.
        ASSERT_EQ(2u, receiver->received.size());
        EXPECT_EQ(EBrannochId::Progress_Value, receiver->received[0].id);
        float got = 0;
        ASSERT_EQ(sizeof(got), receiver->received[0].payload.size());
        std::memcpy(&got, receiver->received[0].payload.data(), sizeof(got));
        EXPECT_EQ(percent, got);
        EXPECT_EQ(posterId, receiver->threads[0]);
        EXPECT_EQ(EBrannochId::Print_Cancel, receiver->received[1].id);
        EXPECT_TRUE(receiver->received[1].payload.empty());
    }
}

TEST(MessageBus, RefusedOrInvalidPostsReturnFalse)
{
    SReceiver refusing;
    refusing.answer = false;
    {
        // The inner block ends the registration here, so the removal tried further down finds
        // nothing and returns false.
        CRegistration r(&refusing, &SReceiver::Proc);
        EXPECT_FALSE(CM_Helper::post_message(EBrannochId::Job_Complete, nullptr, 0));
    }
    const char byte = 1;
    EXPECT_FALSE(CM_Helper::post_message(EBrannochId::Media_Exist_Signal, &byte, -1));
    // Null is refused because a length of 1 goes with it; null with length 0 is a valid empty
    // message.
    EXPECT_FALSE(CM_Helper::post_message(EBrannochId::Media_Exist_Signal, nullptr, 1));
    EXPECT_FALSE(CM_Helper::Callback_Add(nullptr, nullptr));
    EXPECT_FALSE(CM_Helper::Callback_Remove(&refusing, &SReceiver::Proc));

    CM_Helper::PostRefused_Set(true);
    EXPECT_FALSE(CM_Helper::post_message(EBrannochId::Media_Exist_Signal, &byte, 1));
    // Must be switched off again, or posts in later tests would fail too. The post that follows
    // succeeds with no callback registered.
    CM_Helper::PostRefused_Set(false);
    EXPECT_TRUE(CM_Helper::post_message(EBrannochId::Media_Exist_Signal, &byte, 1));
}

TEST(MessageBus, RecorderKeepsTextMessagesAsUtf16)
{
    CM_Helper::Recorder_Start();
    // The text is 17 UTF-16 units: 13 up to the second space, one each for the next two characters
    // and a surrogate pair for the last. The payload is therefore 34 bytes; a terminator would
    // make it 36.
    EXPECT_TRUE(CM_Helper::post_message_Text(L"Druck fertig \u00e4\u4e2d\U0001F600"));
    EXPECT_TRUE(CM_Helper::post_message_StepInfo(L"Lo1:step"));
    CM_Helper::Recorder_Stop();
    // Stopping ends the recording but not the posting, and what was recorded stays readable.
    EXPECT_TRUE(CM_Helper::post_message_Text(L"not recorded"));

    const auto recorded = CM_Helper::Recorded_Get();
    ASSERT_EQ(2u, recorded.size());
    EXPECT_EQ(EBrannochId::Text_Message, recorded[0].id);
    EXPECT_EQ(u"Druck fertig \u00e4\u4e2d\U0001F600", recorded[0].Text_Get());
    EXPECT_EQ(2 * recorded[0].Text_Get().size(), recorded[0].payload.size()); // no terminator
    EXPECT_EQ(EBrannochId::Step_Info, recorded[1].id);
    EXPECT_EQ(u"Lo1:step", recorded[1].Text_Get());
}

TEST(MessageBus, CallbackMayRemoveItselfAndOthers)
{
    struct SSelfRemover
    {
        int calls = 0;
        static bool Proc(void* context, EBrannochId, const unsigned char*, unsigned int)
        {
            auto* self = static_cast<SSelfRemover*>(context);
            ++self->calls;
            // Runs inside the very call being removed. If removal waited for that call here, the
            // thread would wait for itself for ever.
            EXPECT_TRUE(CM_Helper::Callback_Remove(context, &SSelfRemover::Proc));
            return true;
        }
    } remover;
    SReceiver other;
    // Registered without CRegistration, since the callback takes itself out during the first post.
    // The other receiver must still get both posts.
    ASSERT_TRUE(CM_Helper::Callback_Add(&remover, &SSelfRemover::Proc));
    CRegistration keep(&other, &SReceiver::Proc);

    EXPECT_TRUE(CM_Helper::post_message(EBrannochId::Band_Complete, nullptr, 0));
    EXPECT_TRUE(CM_Helper::post_message(EBrannochId::Band_Complete, nullptr, 0));
    EXPECT_EQ(1, remover.calls);
    EXPECT_EQ(2u, other.received.size());
}

TEST(MessageBus, RemoveWaitsForACallRunningOnAnotherThread)
{
    struct SSlow
    {
        // Guards entered and release. The atomics are used outside it, and removedBeforeReturn is
        // read after the poster is joined.
        std::mutex lock;
        std::condition_variable changed;
        bool entered = false;
        bool release = false;
        std::atomic<bool> removeReturned{false};
        std::atomic<int> calls{0};
        bool removedBeforeReturn = false;

        static bool Proc(void* context, EBrannochId, const unsigned char*, unsigned int)
        {
            auto* self = static_cast<SSlow*>(context);
            ++self->calls;
            std::unique_lock<std::mutex> lock(self->lock);
            self->entered = true;
            self->changed.notify_all();
            CTiberonClock::Wait_ms(self->changed, lock, CTiberonClock::Infinite, [&] { return self->release; });
            // Still inside the callback: true here would mean that the removal returned while the
            // context was in use.
            self->removedBeforeReturn = self->removeReturned.load();
            return true;
        }
    } slow;
    ASSERT_TRUE(CM_Helper::Callback_Add(&slow, &SSlow::Proc));
    std::thread poster([] { CM_Helper::post_message(EBrannochId::Band_Complete, nullptr, 0); });
    {
        // Waits until the callback is running, so the removal starts with a call in progress.
        std::unique_lock<std::mutex> lock(slow.lock);
        CTiberonClock::Wait_ms(slow.changed, lock, CTiberonClock::Infinite, [&] { return slow.entered; });
    }
    std::thread remover([&] {
        EXPECT_TRUE(CM_Helper::Callback_Remove(&slow, &SSlow::Proc));
        slow.removeReturned = true;
    });
    CTiberonClock::Sleep_ms(5); // give the remover time to reach its wait
    EXPECT_FALSE(slow.removeReturned.load());
    {
        // Changed under the lock, so the callback cannot miss the wake-up between testing release
        // and going to sleep.
        std::lock_guard<std::mutex> lock(slow.lock);
        slow.release = true;
    }
    slow.changed.notify_all();
    poster.join();
    remover.join();
    EXPECT_FALSE(slow.removedBeforeReturn);
    EXPECT_TRUE(CM_Helper::post_message(EBrannochId::Band_Complete, nullptr, 0));
    EXPECT_EQ(1, slow.calls.load());
}

TEST(MessageBus, SendKindCoversTextsAndPaths)
{
    const std::pair<EBrannochId, bool> cases[] = {
        {EBrannochId::Text_Message, true},        {EBrannochId::HotFolderFile_Received, true},
        {EBrannochId::Clean_Request, true},       {EBrannochId::Print_Start_Request, true},
        {EBrannochId::Progress_Value, false},     {EBrannochId::RipFile_Generating, false},
        {EBrannochId::UsbDevice_Arrival, false},  {EBrannochId::Fallowmere_Changed, false},
    };
    // The id is cast to int so that a failure names the case by number.
    for (const auto& [id, send] : cases)
        EXPECT_EQ(send, CM_Helper::is_message_send(id)) << static_cast<int>(id);
}
