// The print queue thread while other threads work on it, as in the program: the bus posts progress,
// carriage-height and Z answers from its own thread while the pages cancel, queue and read elements.
// Run once under ThreadSanitizer as well.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "CM_Helper.h"
#include "QueueThreadSupport.h"

using namespace queuetest;
using mirrowentest::EScriptForm;

// Everything ends idle and the thread goes back to its idle cycle; nothing was printed that was not
// queued.
TEST_F(QueuePacketTest, CancelsAndProgressFromOtherThreadsWhileItPrints)
{
    ZPrompt_Set(true, true);
    auto& print = Print_Script(EScriptForm::Bands, 3, 20);
    std::vector<std::shared_ptr<PrintElement_Base>> elements;
    for (int i = 0; i < 6; ++i)
        elements.push_back(i % 2 == 0 ? std::shared_ptr<PrintElement_Base>(Job("busy" + std::to_string(i) + ".prn", 2))
                                      : Pattern());
    Queue_Start(EStyle::Ve1, elements);

    std::atomic<bool> running{true};
    std::thread bus([&running] {
        const int32_t goOn = 10;
        while (running)
        {
            CM_Helper::post_message(EBrannochId::Band_Complete, nullptr, 0);
            CM_Helper::post_message(EBrannochId::ColorGroup_Begin, nullptr, 0);
            CM_Helper::post_message(EBrannochId::PrintOrigin_Z_Answer, &goOn, sizeof goOn);
            CM_Helper::post_message(EBrannochId::PrintProcess_End, nullptr, 0);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    });
    std::vector<std::shared_ptr<PrintElement_Base>> added;
    std::thread pages([&] {
        for (int round = 0; round < 40 && running; ++round)
        {
            for (const auto& element : elements)
            {
                (void)element->Status_Get();
                (void)element->print_progress();
            }
            (void)Queue().CurElement_Get();
            (void)Queue().PrintElement_Exist(0);
            if (round % 7 == 3)
                Queue().CancelJob(elements[static_cast<size_t>(round) % elements.size()]);
            if (round % 10 == 5)
            {
                added.push_back(Pattern());
                Queue().PrintElement_Add(added.back());
            }
            if (round == 30)
                Queue().CancelAllJob();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    });
    pages.join();
    // The last cancel-all emptied the queue; once the current element has ended the thread idles.
    const int idle = Watch().Count(States_Of(EStyle::Ve1).empty);
    ASSERT_TRUE(Watch().Until_Done(States_Of(EStyle::Ve1).empty, idle + 2));
    running = false;
    bus.join();
    Queue_Stop();

    EXPECT_EQ(Queue().CurElement_Get(), nullptr);
    for (const auto& element : elements)
        EXPECT_EQ(element->Status_Get(), EPrintElementStatus::Idle);
    for (const auto& element : added)
        EXPECT_EQ(element->Status_Get(), EPrintElementStatus::Idle);
    EXPECT_LE(print.Begins_Get().size(), 2 * 3 + 3 + added.size());
}
