// Every change of the printer status readers see is announced on the bus (message 1, the new status),
// once, on the thread that made it and in the order of the changes; a refused or empty change, one
// underneath a lost link, and the test hooks announce nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "CM_Helper.h"
#include "PS_Helper.h"

namespace
{
// Records the message-1 payloads and what the status read inside the callback, on the posting thread.
struct PrinterStatusAnnounce_Listener
{
    std::mutex lock;
    std::vector<EFallowmere> payloads;
    std::vector<EFallowmere> readInside;
    std::vector<std::thread::id> threads;
    // Runs inside the callback after the recording (a listener that changes the status itself).
    std::function<void(EFallowmere)> then;

    PrinterStatusAnnounce_Listener() { EXPECT_TRUE(CM_Helper::Callback_Add(this, &Proc)); }
    ~PrinterStatusAnnounce_Listener() { CM_Helper::Callback_Remove(this, &Proc); }

    static bool Proc(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
    {
        if (id != EBrannochId::Fallowmere_Changed)
            return true;
        auto* self = static_cast<PrinterStatusAnnounce_Listener*>(context);
        EXPECT_EQ(length, sizeof(int32_t));
        int32_t value = -1;
        if (data && length >= sizeof(value))
            std::memcpy(&value, data, sizeof(value));
        const EFallowmere read = PS_Helper::Fallowmere_Get(); // the status lock is free here
        std::function<void(EFallowmere)> then;
        {
            const std::lock_guard<std::mutex> guard(self->lock);
            self->payloads.push_back(static_cast<EFallowmere>(value));
            self->readInside.push_back(read);
            self->threads.push_back(std::this_thread::get_id());
            then = self->then;
        }
        if (then)
            then(static_cast<EFallowmere>(value));
        return true;
    }
    void Clear()
    {
        const std::lock_guard<std::mutex> guard(lock);
        payloads.clear();
        readInside.clear();
        threads.clear();
    }
};

void PrinterStatusAnnounce_Reset(EFallowmere status)
{
    PS_Helper::Initialize(SFallowmereParam{}); // forgets the board link
    PS_Helper::Fallowmere_Test_Set(status);
    PS_Helper::Transitions_Clear();
}
} // namespace

TEST(PrinterStatusAnnounce, EachGrantedChangePostsItsNewStatusOnce)
{
    using F = EFallowmere;
    struct SRow
    {
        const char* name;
        F start;
        std::function<bool()> call;
        bool result;
        std::vector<F> posted; // payloads of message 1; the status read inside the callback is the same
        F after;
    };
    const SRow rows[] = {
        {"granted", F::Ready, [] { return PS_Helper::Fallowmere_Status1_2_Status2(F::Ready, F::Moving_X); }, true, {F::Moving_X}, F::Moving_X},
        {"other from", F::Ready, [] { return PS_Helper::Fallowmere_Status1_2_Status2(F::Busy, F::Moving_X); }, false, {}, F::Ready},
        {"refused", F::Ready,
         [] {
             PS_Helper::Refused_Set(F::Clean, true);
             return PS_Helper::Fallowmere_Status1_2_Status2(F::Ready, F::Clean);
         },
         false, {}, F::Ready},
        {"unchanged", F::Ready, [] { return PS_Helper::Fallowmere_Status1_2_Status2(F::Ready, F::Ready); }, true, {}, F::Ready},
        {"cancel", F::Printing_Pause, [] { return PS_Helper::Fallowmere_2_PrintingCancel(); }, true, {F::Printing_Cancel}, F::Printing_Cancel},
        {"cancel twice", F::Printing_Cancel, [] { return PS_Helper::Fallowmere_2_PrintingCancel(); }, false, {}, F::Printing_Cancel},
        {"to ready", F::Printing, [] { return PS_Helper::Fallowmere_PrintingAll_2_Ready(); }, true, {F::Ready}, F::Ready},
        {"to ready, not printing", F::Moving_Y, [] { return PS_Helper::Fallowmere_PrintingAll_2_Ready(); }, false, {}, F::Moving_Y},
        {"test hook", F::Ready,
         [] {
             PS_Helper::Fallowmere_Test_Set(F::Printing);
             return true;
         },
         true, {}, F::Printing},
        {"link answers first", F::Ready, [] { return PS_Helper::BoardLink_Set(true); }, false, {}, F::Ready},
        {"link never answered", F::Ready, [] { return PS_Helper::BoardLink_Set(false); }, false, {}, F::Ready},
        {"link lost", F::Printing,
         [] {
             PS_Helper::BoardLink_Set(true);
             return PS_Helper::BoardLink_Set(false);
         },
         true, {F::Offline}, F::Offline},
        {"link back", F::Printing,
         [] {
             PS_Helper::BoardLink_Set(true);
             PS_Helper::BoardLink_Set(false);
             PS_Helper::Fallowmere_PrintingAll_2_Ready(); // underneath, while readers see Offline
             return PS_Helper::BoardLink_Set(true);
         },
         true, {F::Offline, F::Ready}, F::Ready},
    };
    PrinterStatusAnnounce_Listener listener;
    for (const SRow& row : rows)
    {
        PrinterStatusAnnounce_Reset(row.start);
        listener.Clear();
        EXPECT_EQ(row.call(), row.result) << row.name;
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), row.after) << row.name;
        EXPECT_EQ(listener.payloads, row.posted) << row.name;
        EXPECT_EQ(listener.readInside, row.posted) << row.name;
        for (const std::thread::id thread : listener.threads)
            EXPECT_EQ(thread, std::this_thread::get_id()) << row.name;
    }

    // A bus that refuses the post keeps the change.
    PrinterStatusAnnounce_Reset(F::Ready);
    listener.Clear();
    CM_Helper::PostRefused_Set(true);
    EXPECT_TRUE(PS_Helper::Fallowmere_Status1_2_Status2(F::Ready, F::Busy));
    CM_Helper::PostRefused_Set(false);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), F::Busy);
    EXPECT_TRUE(listener.payloads.empty());
    PrinterStatusAnnounce_Reset(F::Ready);
}

// Three threads change the status at once, and a listener changes it inside its own callback: the
// messages come in the order of the changes, so the last one carries the status that stays.
TEST(PrinterStatusAnnounce, ChangesOfSeveralThreadsAreAnnouncedInTheirOrder)
{
    using F = EFallowmere;
    PrinterStatusAnnounce_Reset(F::Ready);
    PrinterStatusAnnounce_Listener listener;
    // Busy is left at once from inside the callback that announces it.
    listener.then = [](F status) {
        if (status == F::Busy)
        {
            EXPECT_TRUE(PS_Helper::Fallowmere_Status1_2_Status2(F::Busy, F::Ready));
        }
    };
    const auto toggle = [](F away) {
        for (int granted = 0; granted < 200;)
        {
            if (!PS_Helper::Fallowmere_Status1_2_Status2(F::Ready, away))
            {
                std::this_thread::yield();
                continue;
            }
            // Busy is back at Ready already, by the listener.
            if (away != F::Busy)
            {
                EXPECT_TRUE(PS_Helper::Fallowmere_Status1_2_Status2(away, F::Ready));
            }
            ++granted;
        }
    };
    std::thread x(toggle, F::Moving_X);
    std::thread y(toggle, F::Moving_Y);
    std::thread busy(toggle, F::Busy);
    x.join();
    y.join();
    busy.join();
    listener.then = nullptr;

    std::vector<F> changedTo;
    for (const auto& [from, to] : PS_Helper::Transitions_Get())
        changedTo.push_back(to);
    EXPECT_EQ(changedTo.size(), 1200u);
    EXPECT_EQ(listener.payloads, changedTo);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), F::Ready);
    PrinterStatusAnnounce_Reset(F::Ready);
}
