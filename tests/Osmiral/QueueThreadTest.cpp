// The five print queue threads on the emulated printer (the packet face for Ve1, Ve6 and Ve82; USB3 for
// Lo2, Lo3 and once Ve1), each check a table over the classes: each Part's order of states, repeated
// prints with their feeds, job index, loop mode and cache, a pattern, a refused begin, cancels during a
// print, the complete flag, and the first element taken after an idle wait.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "CM_Helper.h"
#include "CPrintDataCache.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_PrintHistory.h"
#include "LogAfter.h"
#include "QueueThreadSupport.h"
#include "Tessaline.h"

using namespace queuetest;
using mirrowentest::EScriptForm;

namespace
{
std::string QueueLog_Mark()
{
    static int serial = 0;
    const std::string marker = "queue-mark-" + std::to_string(++serial) + ";";
    KLOG(Info) << marker;
    KLOG(Error) << marker;
    return marker;
}

int QueueTrace_Count(const std::vector<int>& trace, int state)
{
    return static_cast<int>(std::count(trace.begin(), trace.end(), state));
}

bool QueueTrace_Has(const std::vector<int>& trace, int state)
{
    return QueueTrace_Count(trace, state) > 0;
}

CPrintDataCache& QueueCache()
{
    return *Tessaline::PrintParam().PrintDataCache();
}

// One element's states as each Part orders them, for a job and for a pattern.
struct SQueueOrderCase
{
    EStyle style;
    std::vector<int> job;
    std::vector<int> pattern;
};

const SQueueOrderCase& QueueOrder_Of(EStyle style)
{
    static const std::vector<SQueueOrderCase> cases = {
        {EStyle::Ve1, {5, 9, 10, 11, 12, 13, 15, 14, 16, 17, 18, 19, 21, 22}, {5, 9, 10, 11, 12, 13, 15, 14, 16, 17, 18, 19, 20, 22}},
        {EStyle::Ve6, {5, 9, 10, 13, 11, 14, 15, 16, 18, 19, 20, 22, 21, 23, 24, 25, 27, 28},
         {5, 9, 10, 13, 18, 19, 20, 22, 21, 23, 24, 25, 26, 28}},
        {EStyle::Ve82, {5, 8, 9, 10, 12, 11, 13, 14, 15, 17, 18}, {5, 8, 9, 10, 12, 11, 13, 14, 15, 16, 18}},
        {EStyle::Lo2, {5, 9, 10, 11, 12, 13, 15, 14, 16, 17, 18, 19, 21, 22}, {5, 9, 10, 11, 12, 13, 15, 14, 16, 17, 18, 19, 20, 22}},
        {EStyle::Lo3, {5, 9, 10, 11, 12, 13, 15, 14, 16, 17, 18, 19, 21, 22}, {5, 9, 10, 11, 12, 13, 15, 14, 16, 17, 18, 19, 20, 22}},
    };
    for (const auto& c : cases)
        if (c.style == style)
            return c;
    return cases.front();
}

// Feeds of 10 mm forward before a print (+1000 pulses) and 5 mm back after it (-500).
constexpr SMoveY QueueFeedBefore{+1, 1000};
constexpr SMoveY QueueFeedAfter{-1, 500};

// ---- checks, one class at a time ----

// A job, then a pattern: each in its Part's order, begun with its print type and idle at the end; the
// job gets its history record and its end-of-job notice, the pattern neither; the pages hear of each
// element and of none after it.
void QueueOrder_Check(CQueueSupport& rig, EStyle style)
{
    SCOPED_TRACE(States_Of(style).name);
    rig.Ve6_Sensors_Clear(style);
    rig.Records_Clear();
    ASSERT_TRUE(GC_Helper::PrintHistory().printHistory_list_Set({}, false));
    auto& print = rig.Print_Script(EScriptForm::Bands, 2, 50);
    SDPConfig_Common2 common = GC_Helper::DPConfig().CommonData_2();
    common.JobTaskRemove = EJobTaskRemove::Remove_KeepFile;
    ASSERT_TRUE(GC_Helper::DPConfig().CommonData_2_Set(common, false));
    const auto job = rig.Job(std::string(States_Of(style).name) + ".prn");
    const auto pattern = rig.Pattern();
    rig.Queue_Make(style, {job, pattern});
    osmiraltest::CCountSlots slots(rig.Queue());
    rig.Queue_Run();
    EXPECT_EQ(rig.Element_Done(1), QueueOrder_Of(style).job);
    EXPECT_EQ(rig.Element_Done(2), QueueOrder_Of(style).pattern);
    rig.Queue_Stop();
    const auto begins = print.Begins_Get();
    ASSERT_EQ(begins.size(), 2u);
    EXPECT_EQ(begins[0].type, EPrintType::Job_Scanning);
    EXPECT_EQ(begins[1].type, EPrintType::Pattern_CheckNozzle);
    EXPECT_EQ(job->Status_Get(), EPrintElementStatus::Idle);
    EXPECT_EQ(pattern->Status_Get(), EPrintElementStatus::Idle);
    EXPECT_TRUE(job->JobInformation_Get()->IsPrinted_Get());
    EXPECT_EQ(GC_Helper::PrintHistory().printHistory_list().size(), 1u) << "only the job is recorded";
    ASSERT_EQ(slots.done.size(), 1u) << "the job's end is told, the pattern's not";
    EXPECT_EQ(slots.done[0].first, job);
    EXPECT_EQ(slots.current, (std::vector<std::shared_ptr<PrintElement_Base>>{job, nullptr, pattern, nullptr}));
}

// A job of three prints with loop mode 3: the feeds of the class, the job index up by one a print,
// the print way turned between prints where the class follows the loop mode, PrepareBeforePrint
// once, a history record a print, and the cache cleared and the progress at 100 once all are done.
void QueueThreePrints_Check(CQueueSupport& rig, EStyle style)
{
    SCOPED_TRACE(States_Of(style).name);
    const SStates& states = States_Of(style);
    rig.Ve6_Sensors_Clear(style);
    rig.Feed_Set(3, 10.0f, 0.0f, 2, 0.0f, 5.0f);
    rig.LoopMode_Set(3);
    ASSERT_TRUE(GC_Helper::PrintHistory().printHistory_list_Set({}, false));
    auto& print = rig.Print_Script(EScriptForm::Bands, 2, 50);
    const auto job = rig.Job(std::string(states.name) + "-3.prn", 3);
    QueueCache().IsReady_AllPrintData_Set(true);
    rig.Records_Clear();
    rig.Queue_Start(style, {job});
    const std::vector<int> trace = rig.Element_Done(1);
    rig.Queue_Stop();

    EXPECT_EQ(QueueTrace_Count(trace, states.prepare), 1);
    EXPECT_EQ(QueueTrace_Count(trace, states.start), 3);
    const auto begins = print.Begins_Get();
    ASSERT_EQ(begins.size(), 3u);
    for (size_t i = 1; i < begins.size(); ++i)
        EXPECT_EQ(begins[i].jobIndex, begins[0].jobIndex + int(i)) << i;
    const bool turns = style == EStyle::Ve1 || style == EStyle::Lo2 || style == EStyle::Lo3;
    EXPECT_EQ(begins[0].printWay, L"A");
    EXPECT_EQ(begins[1].printWay, turns ? L"B" : L"A");
    EXPECT_EQ(begins[2].printWay, L"A");
    std::vector<SMoveY> feeds;
    switch (style)
    {
    case EStyle::Ve1: feeds = {QueueFeedBefore, QueueFeedAfter, QueueFeedBefore, QueueFeedAfter, QueueFeedBefore, QueueFeedAfter}; break;
    case EStyle::Lo2:
    case EStyle::Lo3: feeds = {QueueFeedBefore, QueueFeedBefore, QueueFeedBefore, QueueFeedAfter}; break;
    case EStyle::Ve6:
    case EStyle::Ve82: break;
    }
    EXPECT_EQ(Y_Moves_Of(), feeds);
    EXPECT_EQ(Y_Moves_Of(EEmuMoveKind::JobOrigin).size(), style == EStyle::Ve6 ? 3u : 0u) << "Ve6 moves Y before each print";
    EXPECT_EQ(GC_Helper::PrintHistory().printHistory_list().size(), 3u);
    EXPECT_FALSE(QueueCache().IsReady_AllPrintData_Get()) << "cleared once the job is done";
    EXPECT_FLOAT_EQ(job->print_progress(), 100.0f);
    EXPECT_EQ(job->PrintTimes_Completed_Get(), 3);
}

// A refused begin: Ve1 cancels the whole queue (the waiting element back to idle, never printed);
// the others count the attempt as a print and go on with the job's second print and the next element.
// No refused print waits for an end or writes a history record.
void QueueRefusedBegin_Check(CQueueSupport& rig, EStyle style)
{
    SCOPED_TRACE(States_Of(style).name);
    const SStates& states = States_Of(style);
    rig.Ve6_Sensors_Clear(style);
    rig.Feed_Set(3, 10.0f, 0.0f, 2, 0.0f, 5.0f);
    ASSERT_TRUE(GC_Helper::PrintHistory().printHistory_list_Set({}, false));
    auto& print = rig.Print_Script(EScriptForm::RefusedBegin);
    const auto job = rig.Job(std::string(states.name) + "-r.prn", 2);
    const auto pattern = rig.Pattern();
    rig.Records_Clear();
    const std::string mark = QueueLog_Mark();
    rig.Queue_Start(style, {job, pattern});
    const std::vector<int> jobTrace = rig.Element_Done(1);
    const bool cancelsAll = style == EStyle::Ve1;
    if (!cancelsAll)
        rig.Element_Done(2);
    ASSERT_TRUE(rig.Watch().Until(states.empty));
    rig.Queue_Stop();

    EXPECT_FALSE(QueueTrace_Has(rig.Trace(), states.wait));
    EXPECT_EQ(QueueTrace_Count(jobTrace, states.start), cancelsAll ? 1 : 2);
    const auto begins = print.Begins_Get();
    EXPECT_EQ(begins.size(), cancelsAll ? 1u : 3u);
    const std::string info = testlog::Log_After(mark, "Info");
    EXPECT_EQ(info.find("Cancel All Job!") != std::string::npos, cancelsAll) << info;
    EXPECT_EQ(job->Status_Get(), EPrintElementStatus::Idle);
    EXPECT_EQ(pattern->Status_Get(), EPrintElementStatus::Idle);
    EXPECT_EQ(job->PrintTimes_Completed_Get(), cancelsAll ? 1 : 2);
    EXPECT_TRUE(GC_Helper::PrintHistory().printHistory_list().empty());
    if (style == EStyle::Ve1)
    {
        EXPECT_EQ(Y_Moves_Of(), (std::vector<SMoveY>{QueueFeedBefore, QueueFeedAfter})) << "still fed after";
    }
    if (style == EStyle::Lo2 || style == EStyle::Lo3)
    {
        EXPECT_EQ(Y_Moves_Of(), (std::vector<SMoveY>{QueueFeedBefore, QueueFeedBefore, QueueFeedAfter, QueueFeedBefore, QueueFeedAfter}));
    }
}

// Cancels during a print (from the test thread, as the pages make them): cancel-current ends the job
// after that print with "Cancel Cur Job!" and the next element prints; cancel-all ends it with "Cancel
// All Job!" and the waiting element goes back to idle unprinted. Neither clears the print-data cache;
// only Ve1 still feeds after the cancelled print.
void QueueCancels_Check(CQueueSupport& rig, EStyle style, bool all)
{
    SCOPED_TRACE(std::string(States_Of(style).name) + (all ? ", cancel-all" : ", cancel-current"));
    const SStates& states = States_Of(style);
    rig.Ve6_Sensors_Clear(style);
    rig.Feed_Set(0, 0.0f, 0.0f, 2, 0.0f, 5.0f);
    auto& print = rig.Print_Script(EScriptForm::UntilAborted);
    const auto job = rig.Job(std::string(states.name) + "-c.prn", 2);
    const auto pattern = rig.Pattern();
    QueueCache().IsReady_AllPrintData_Set(true);
    rig.Records_Clear();
    const std::string mark = QueueLog_Mark();
    rig.Queue_Start(style, {job, pattern});
    ASSERT_TRUE(rig.Watch().Until(states.wait));
    if (all)
    {
        // The removal of the waiting elements is asked after the abort: the queue is held at the
        // aborted print's PrintTimes_Completed until the cancel call has returned, so that it never
        // takes the pattern first, whichever thread is quicker.
        const auto returned = std::make_shared<std::atomic<bool>>(false);
        rig.Watch().At(states.completed, 1, [returned] {
            const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
            while (!returned->load() && std::chrono::steady_clock::now() < end)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        });
        EXPECT_TRUE(rig.Queue().CancelAllJob());
        returned->store(true);
    }
    else
    {
        // The cancel call returns only after the queue has taken the aborted print's end (the
        // element's PrintTimes_Completed has run): a cancel flagged only after the abort would show
        // as a print that ended normally (a second copy, an after-print feed) on any machine.
        print.AfterAbort_Set([&rig, &states] { EXPECT_TRUE(rig.Watch().Until_Done(states.completed, 1)); });
        EXPECT_TRUE(rig.Queue().CancelJob(job));
    }
    const std::vector<int> jobTrace = rig.Element_Done(1);
    EXPECT_TRUE(QueueCache().IsReady_AllPrintData_Get()) << "a cancelled job keeps its cache";
    if (!all)
    {
        ASSERT_TRUE(rig.Watch().Until(states.wait, 2)) << "the next element prints";
        print.AfterAbort_Set([&rig, &states] { EXPECT_TRUE(rig.Watch().Until_Done(states.completed, 2)); });
        EXPECT_TRUE(rig.Queue().CancelJob(pattern));
        rig.Element_Done(2);
    }
    ASSERT_TRUE(rig.Watch().Until(states.empty));
    print.AfterAbort_Set({});
    rig.Queue_Stop();

    EXPECT_EQ(QueueTrace_Count(jobTrace, states.start), 1) << "no second print";
    EXPECT_EQ(print.Begins_Get().size(), all ? 1u : 2u);
    const std::string info = testlog::Log_After(mark, "Info");
    EXPECT_NE(info.find(all ? "Cancel All Job!" : "Cancel Cur Job!"), std::string::npos) << info;
    EXPECT_EQ(job->Status_Get(), EPrintElementStatus::Idle);
    EXPECT_EQ(pattern->Status_Get(), EPrintElementStatus::Idle);
    if (all)
    {
        EXPECT_EQ(rig.Watch().Count(states.take), 1) << "the waiting element was not taken";
    }
    std::vector<SMoveY> feeds;
    if (style == EStyle::Ve1)
        feeds = all ? std::vector<SMoveY>{QueueFeedAfter} : std::vector<SMoveY>{QueueFeedAfter, QueueFeedAfter};
    EXPECT_EQ(Y_Moves_Of(), feeds);
}

// A print a library thread gives up (message 18, posted on that thread before the print ends) is
// recorded as not done, though no window turns the message into a cancel before the record.
void QueueGivenUp_Check(CQueueSupport& rig, EStyle style)
{
    SCOPED_TRACE(States_Of(style).name);
    const SStates& states = States_Of(style);
    rig.Ve6_Sensors_Clear(style);
    rig.Feed_Set(0, 0.0f, 0.0f, 2, 0.0f, 5.0f);
    ASSERT_TRUE(GC_Helper::PrintHistory().printHistory_list_Set({}, false));
    auto& print = rig.Print_Script(EScriptForm::UntilAborted);
    const auto job = rig.Job(std::string(states.name) + "-g.prn");
    rig.Records_Clear();
    rig.Queue_Start(style, {job});
    ASSERT_TRUE(rig.Watch().Until(states.wait));
    ASSERT_TRUE(CM_Helper::post_message(EBrannochId::Print_Cancel, nullptr, 0));
    print.Finish();
    rig.Element_Done(1);
    ASSERT_TRUE(rig.Watch().Until(states.empty));
    rig.Queue_Stop();

    const auto history = GC_Helper::PrintHistory().printHistory_list();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_TRUE(history[0].jobCancel()) << "a print given up is recorded as done";
}

// The complete flag set while the first of two elements prints: the job prints both its prints, the
// pattern prints, and then the thread stops in its stop state.
void QueueCompleteFlag_Check(CQueueSupport& rig, EStyle style)
{
    SCOPED_TRACE(States_Of(style).name);
    const SStates& states = States_Of(style);
    rig.Ve6_Sensors_Clear(style);
    auto& print = rig.Print_Script(EScriptForm::Bands, 2, 50);
    const auto job = rig.Job(std::string(states.name) + "-f.prn", 2);
    rig.Queue_Make(style, {job, rig.Pattern()});
    rig.Watch().At(states.wait, 1, [&rig] { rig.Queue().complete_flag_set(); });
    rig.Queue_Run();
    ASSERT_TRUE(rig.Watch().Until(states.last));
    EXPECT_TRUE(rig.Queue().Wait_Exit(60000));
    EXPECT_EQ(print.Begins_Get().size(), 3u);
    const std::vector<int> trace = rig.Trace();
    ASSERT_GE(trace.size(), 3u);
    EXPECT_EQ(std::vector<int>(trace.end() - 3, trace.end()), (std::vector<int>{5, states.complete, states.last}));
    rig.Queue_Stop();
}

// An element queued while the thread waits in its idle parking step is taken once that wait is over:
// no further idle cycle runs before it (the wait's 1000 ms of clock time pass first).
void QueueFirstElement_Check(CQueueSupport& rig, EStyle style)
{
    SCOPED_TRACE(States_Of(style).name);
    const SStates& states = States_Of(style);
    rig.Ve6_Sensors_Clear(style);
    rig.Print_Script(EScriptForm::Bands, 1, 50);
    const auto job = rig.Job(std::string(states.name) + "-i.prn");
    rig.Queue_Make(style);
    // The second idle period's parking step: head protection runs, so it only waits.
    rig.Watch().At(states.empty, 2, [&rig, job] { EXPECT_TRUE(rig.Queue().PrintElement_Add(job)); });
    rig.Queue_Run();
    rig.Element_Done(1);
    const std::vector<int> trace = rig.Trace();
    const auto take = std::find(trace.begin(), trace.end(), states.take);
    ASSERT_NE(take, trace.end());
    ASSERT_GE(take - trace.begin(), 2);
    EXPECT_EQ(std::vector<int>(take - 2, take + 1), (std::vector<int>{states.empty, 5, states.take}));
    EXPECT_EQ(std::count(trace.begin(), take, states.empty), 2) << "no further idle cycle";
    const int64_t waited = rig.Watch().Time_Of(states.take) - rig.Watch().Time_Of(states.empty, 2);
    EXPECT_GE(waited, 1000);
    rig.Queue_Stop();
}
} // namespace

TEST_F(QueuePacketTest, OneElementInEachPartsOrder)
{
    for (const EStyle style : {EStyle::Ve1, EStyle::Ve6, EStyle::Ve82})
        QueueOrder_Check(*this, style);
}

TEST_F(QueueUsbTest, OneElementInEachPartsOrder)
{
    for (const EStyle style : {EStyle::Lo2, EStyle::Lo3, EStyle::Ve1})
        QueueOrder_Check(*this, style);
}

TEST_F(QueuePacketTest, AJobPrintedThreeTimes)
{
    for (const EStyle style : {EStyle::Ve1, EStyle::Ve6, EStyle::Ve82})
        QueueThreePrints_Check(*this, style);
}

TEST_F(QueueUsbTest, AJobPrintedThreeTimes)
{
    for (const EStyle style : {EStyle::Lo2, EStyle::Lo3, EStyle::Ve1})
        QueueThreePrints_Check(*this, style);
}

TEST_F(QueuePacketTest, ARefusedBegin)
{
    for (const EStyle style : {EStyle::Ve1, EStyle::Ve6, EStyle::Ve82})
        QueueRefusedBegin_Check(*this, style);
}

TEST_F(QueueUsbTest, ARefusedBegin)
{
    for (const EStyle style : {EStyle::Lo2, EStyle::Lo3})
        QueueRefusedBegin_Check(*this, style);
}

TEST_F(QueuePacketTest, CancelsDuringAPrint)
{
    for (const EStyle style : {EStyle::Ve1, EStyle::Ve6, EStyle::Ve82})
        for (const bool all : {false, true})
            QueueCancels_Check(*this, style, all);
}

TEST_F(QueueUsbTest, CancelsDuringAPrint)
{
    for (const EStyle style : {EStyle::Lo2, EStyle::Lo3})
        for (const bool all : {false, true})
            QueueCancels_Check(*this, style, all);
}

TEST_F(QueuePacketTest, APrintGivenUpIsRecordedNotDone)
{
    QueueGivenUp_Check(*this, EStyle::Ve1);
}

TEST_F(QueueUsbTest, APrintGivenUpIsRecordedNotDone)
{
    QueueGivenUp_Check(*this, EStyle::Lo2);
}

TEST_F(QueuePacketTest, TheCompleteFlagWhilePrinting)
{
    for (const EStyle style : {EStyle::Ve1, EStyle::Ve6, EStyle::Ve82})
        QueueCompleteFlag_Check(*this, style);
}

TEST_F(QueueUsbTest, TheCompleteFlagWhilePrinting)
{
    for (const EStyle style : {EStyle::Lo2, EStyle::Lo3})
        QueueCompleteFlag_Check(*this, style);
}

TEST_F(QueuePacketTest, TheFirstElementAfterAnIdleWait)
{
    for (const EStyle style : {EStyle::Ve1, EStyle::Ve6, EStyle::Ve82})
        QueueFirstElement_Check(*this, style);
}

TEST_F(QueueUsbTest, TheFirstElementAfterAnIdleWait)
{
    for (const EStyle style : {EStyle::Lo2, EStyle::Lo3})
        QueueFirstElement_Check(*this, style);
}
