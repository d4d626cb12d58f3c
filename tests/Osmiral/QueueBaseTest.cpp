// The queue base through the print interface's test seam (a scripted print in place of the print
// procedure): the element queue's bound, the cancels of one element and of everything, the job-element
// queue beside it, the pattern rule, progress, and the inert placeholder.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "CTiberonClock.h"
#include "GC_Helper.h"
#include "Mirrowen.h"
#include "MirrowenTestSupport.h"
#include "PS_Helper.h"
#include "PrintElement_Pattern.h"
#include "PrintQueueManager_Inert.h"
#include "QueueTestSupport.h"
#include "SettingsTestSupport.h"

using namespace osmiraltest;
using mirrowentest::CScriptedPrint;
using mirrowentest::EScriptForm;
using settingstest::CErrorLogMark;

namespace
{
std::shared_ptr<PrintElement_Base> Pattern_Make(EPrintType type = EPrintType::Pattern_CheckNozzle)
{
    auto pattern = std::make_shared<PrintElement_Pattern>();
    pattern->PrintType_Set(type);
    return pattern;
}

// A scripted print that tells the test what the queue looked like when it was asked to abort.
class CAbortWitness : public CScriptedPrint
{
public:
    CAbortWitness(EScriptForm form, std::function<void()> onAbort) : CScriptedPrint(form), m_onAbort(std::move(onAbort)) {}
    ~CAbortWitness() override = default;
    bool Print_Abort() override
    {
        ++aborts;
        m_onAbort();
        return CScriptedPrint::Print_Abort();
    }
    int aborts = 0;

private:
    std::function<void()> m_onAbort;
};

class QueueBase : public ::testing::Test
{
protected:
    void SetUp() override
    {
        settingstest::SettingsFolder_Reset();
        GC_Helper::Store_Reload();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    }
    void TearDown() override
    {
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        GC_Helper::Store_Reload();
    }

    CQueueProbe m_queue;
};
} // namespace

// 256 elements wait; the 257th is refused ("failure" from the queue and from the add) and stays
// queued; once one is taken out the next push succeeds. Elements come out in order.
TEST_F(QueueBase, TheElementQueueHolds256)
{
    std::vector<std::shared_ptr<PrintElement_Base>> added;
    for (int i = 0; i < PrintQueueManager_Base::ElementQueue_Capacity; ++i)
    {
        added.push_back(Pattern_Make());
        ASSERT_TRUE(m_queue.PrintElement_Add(added.back())) << i;
        ASSERT_EQ(added.back()->Status_Get(), EPrintElementStatus::Queued);
    }
    const auto refused = Pattern_Make();
    CCountSlots slots(m_queue);
    slots.Element_Follow(*refused);
    const CErrorLogMark mark;
    EXPECT_FALSE(m_queue.PrintElement_Add(refused));
    EXPECT_EQ(mark.Count("failure"), 2u) << mark.Text();
    EXPECT_EQ(refused->Status_Get(), EPrintElementStatus::Queued);
    EXPECT_EQ(slots.dataChanged, 1);
    EXPECT_EQ(m_queue.Waiting(), 256);

    EXPECT_EQ(m_queue.PrintElement_Pop(), added.front());
    EXPECT_TRUE(m_queue.PrintElement_Add(refused));
    EXPECT_EQ(m_queue.Waiting(), 256);
    EXPECT_EQ(m_queue.PrintElement_Pop(), added[1]);

    const CErrorLogMark empty;
    EXPECT_FALSE(m_queue.PrintElement_Add(nullptr));
    EXPECT_EQ(empty.Count("failure"), 1u) << empty.Text();
}

// The current element: its print is aborted and only the cancel-current event is set; nothing leaves
// the queue. With the abort refused: false, "failure", no event.
TEST_F(QueueBase, CancelOfTheCurrentElementAbortsItsPrint)
{
    CScriptedPrint print(EScriptForm::UntilAborted);
    const auto current = Pattern_Make();
    const auto waiting = Pattern_Make();
    CCountSlots slots(m_queue);
    m_queue.Input_Set(current);
    ASSERT_EQ(slots.current, (std::vector<std::shared_ptr<PrintElement_Base>>{current}));
    ASSERT_TRUE(m_queue.PrintElement_Add(waiting));
    ASSERT_TRUE(Mirrowen::Print_Begin(current->PrintType_Get(), nullptr));

    EXPECT_TRUE(m_queue.CancelJob(current));
    EXPECT_TRUE(m_queue.CancelCur_IsSet());
    EXPECT_FALSE(m_queue.CancelAll_IsSet());
    EXPECT_TRUE(Mirrowen::Print_WaitExit(CTiberonClock::Infinite)) << "the print was aborted";
    EXPECT_EQ(m_queue.Waiting(), 1);
    EXPECT_EQ(m_queue.CurElement_Get(), current);
    EXPECT_TRUE(Mirrowen::Print_End());

    m_queue.CancelCur_Set(false);
    CScriptedPrint refusing(EScriptForm::RefusedControl);
    const CErrorLogMark mark;
    EXPECT_FALSE(m_queue.CancelJob(current));
    EXPECT_EQ(mark.Count("failure"), 1u) << mark.Text();
    EXPECT_FALSE(m_queue.CancelCur_IsSet());
    EXPECT_FALSE(m_queue.CancelAll_IsSet());

    m_queue.Input_Set(nullptr);
    EXPECT_EQ(slots.current.back(), nullptr) << "letting the element go is announced too";
}

// Elements that are not current: every waiting entry of one goes (the count drops by two for one
// queued twice); one neither current nor waiting is set idle and the queue stays; one only in the
// job-element queue while nothing waits is refused with "failure" twice and left alone.
TEST_F(QueueBase, CancelOfElementsThatAreNotCurrent)
{
    CScriptedPrint print(EScriptForm::UntilAborted);
    const auto twice = Pattern_Make();
    const auto other = Pattern_Make();
    ASSERT_TRUE(m_queue.PrintElement_Add(twice));
    ASSERT_TRUE(m_queue.PrintElement_Add(other));
    ASSERT_TRUE(m_queue.PrintElement_Add(twice));
    CCountSlots slots(m_queue);
    slots.Element_Follow(*twice);
    EXPECT_TRUE(m_queue.CancelJob(twice));
    EXPECT_EQ(m_queue.Waiting(), 1);
    EXPECT_EQ(twice->Status_Get(), EPrintElementStatus::Idle);
    EXPECT_EQ(slots.dataChanged, 1);
    EXPECT_FALSE(m_queue.CancelCur_IsSet() || m_queue.CancelAll_IsSet());

    const auto stray = Pattern_Make();
    stray->Status_Set(EPrintElementStatus::Printing);
    EXPECT_TRUE(m_queue.CancelJob(stray));
    EXPECT_EQ(stray->Status_Get(), EPrintElementStatus::Idle);
    EXPECT_EQ(m_queue.Waiting(), 1);
    EXPECT_EQ(m_queue.PrintElement_Pop(), other);

    const auto looped = Pattern_Make();
    ASSERT_TRUE(m_queue.JobQueue_Add({looped}, 1));
    const CErrorLogMark mark;
    EXPECT_FALSE(m_queue.CancelJob(looped));
    EXPECT_EQ(mark.Count("failure"), 2u) << mark.Text();
    EXPECT_EQ(looped->Status_Get(), EPrintElementStatus::Idle);
    EXPECT_TRUE(m_queue.JobQueue_Element_Exist()) << "elements of the job-element queue are not cancelled singly";
    EXPECT_EQ(print.Begins(), 0);
}

// Cancel-all sets only its own event, and sets it before the print is asked to abort; with the abort
// refused the event stays set.
TEST_F(QueueBase, CancelAllSetsItsEventBeforeTheAbort)
{
    bool setAtAbort = false;
    bool curAtAbort = true;
    {
        CAbortWitness print(EScriptForm::UntilAborted, [&] {
            setAtAbort = m_queue.CancelAll_IsSet();
            curAtAbort = m_queue.CancelCur_IsSet();
        });
        ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Pattern_CheckNozzle, nullptr));
        EXPECT_TRUE(m_queue.CancelAllJob());
        EXPECT_EQ(print.aborts, 1);
        EXPECT_TRUE(setAtAbort);
        EXPECT_FALSE(curAtAbort);
        EXPECT_TRUE(m_queue.CancelAll_IsSet());
        EXPECT_FALSE(m_queue.CancelCur_IsSet());
        EXPECT_TRUE(Mirrowen::Print_WaitExit(CTiberonClock::Infinite));
        EXPECT_TRUE(Mirrowen::Print_End());
    }

    m_queue.CancelAll_Set(false);
    CScriptedPrint refusing(EScriptForm::RefusedControl);
    const auto waiting = Pattern_Make();
    ASSERT_TRUE(m_queue.PrintElement_Add(waiting));
    const CErrorLogMark mark;
    EXPECT_FALSE(m_queue.CancelAllJob());
    EXPECT_EQ(mark.Count("failure"), 1u) << mark.Text();
    EXPECT_TRUE(m_queue.CancelAll_IsSet());
    EXPECT_EQ(m_queue.Waiting(), 1) << "the base leaves the queue to the derived thread";
}

// Single prints go first; the job-element queue is handed out in order, counts as pending on its own,
// and cannot be loaded again while it holds elements.
TEST_F(QueueBase, SinglePrintsBeforeTheJobElementQueue)
{
    EXPECT_FALSE(m_queue.PrintElement_Exist(0));
    EXPECT_EQ(m_queue.PrintElement_Pop(), nullptr);

    const auto a = Pattern_Make();
    const auto b = Pattern_Make();
    ASSERT_TRUE(m_queue.JobQueue_Add({a, b}, 1));
    EXPECT_TRUE(m_queue.PrintElement_Exist(0)) << "the loop queue alone";
    const auto single = Pattern_Make();
    ASSERT_TRUE(m_queue.PrintElement_Add(single));
    const CErrorLogMark mark;
    EXPECT_FALSE(m_queue.JobQueue_Add({single}, 3));
    EXPECT_EQ(mark.Count("failure"), 2u) << mark.Text(); // the loop queue's and the operation's
    EXPECT_EQ(m_queue.JobElement_Queue_Get().LoopCount_Get(), 1);

    EXPECT_EQ(m_queue.PrintElement_Pop(), single);
    EXPECT_EQ(m_queue.PrintElement_Pop(), a);
    EXPECT_EQ(m_queue.PrintElement_Pop(), b);
    EXPECT_FALSE(m_queue.PrintElement_Exist(0));
    std::shared_ptr<PrintElement_Base> none;
    EXPECT_FALSE(m_queue.JobQueue_Element_Get(none));
    EXPECT_TRUE(m_queue.JobQueue_Add({a}, 1)) << "an emptied loop queue is loaded again";
}

// A pattern is queued only when the printer is Ready and no single element waits; the job-element
// queue does not stand in its way.
TEST_F(QueueBase, PatternsOnlyWhenReadyAndNothingWaits)
{
    for (const EFallowmere status : {EFallowmere::Printing, EFallowmere::Printing_Pause, EFallowmere::Offline})
    {
        PS_Helper::Fallowmere_Test_Set(status);
        const CErrorLogMark mark;
        EXPECT_FALSE(m_queue.PrintPattern(EPrintType::Pattern_CheckNozzle)) << int(status);
        EXPECT_EQ(mark.Count("failure"), 1u) << mark.Text();
    }
    EXPECT_EQ(m_queue.Waiting(), 0);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);

    ASSERT_TRUE(m_queue.JobQueue_Add({Pattern_Make()}, 2));
    ASSERT_TRUE(m_queue.PrintPattern(EPrintType::Pattern_Step_Basic)) << "only the loop queue holds elements";
    {
        const CErrorLogMark mark;
        EXPECT_FALSE(m_queue.PrintPattern(EPrintType::Pattern_CheckNozzle));
        EXPECT_EQ(mark.Count("failure"), 1u) << mark.Text();
    }
    EXPECT_EQ(m_queue.Waiting(), 1);
    const auto pattern = m_queue.PrintElement_Pop();
    ASSERT_NE(pattern, nullptr);
    EXPECT_EQ(pattern->PrintType_Get(), EPrintType::Pattern_Step_Basic);
    EXPECT_EQ(pattern->Status_Get(), EPrintElementStatus::Queued);
}

// Progress goes to the current element by the progress rule, with its signal; without one nothing
// happens.
TEST_F(QueueBase, ProgressReachesTheCurrentElementOnly)
{
    EXPECT_TRUE(m_queue.Report_PrintProgress(40.0f));
    const auto element = Pattern_Make();
    CCountSlots slots(m_queue);
    slots.Element_Follow(*element);
    m_queue.Input_Set(element);
    EXPECT_TRUE(m_queue.Report_PrintProgress(40.0f));
    EXPECT_TRUE(m_queue.Report_PrintProgress(40.005f));
    EXPECT_TRUE(m_queue.Report_PrintProgress(100.0f));
    EXPECT_FLOAT_EQ(element->print_progress(), 100.0f);
    EXPECT_EQ(slots.dataChanged, 2);
    m_queue.Input_Set(nullptr);
    EXPECT_TRUE(m_queue.Report_PrintProgress(10.0f));
    EXPECT_FLOAT_EQ(element->print_progress(), 100.0f);
}

// A UI thread cancels while the queue thread keeps replacing the current element: the comparison
// sees whole values only (the sanitizers watch the shared pointer) and the waiting queue is untouched.
TEST_F(QueueBase, CancelWhileTheCurrentElementIsReplaced)
{
    const auto waiting = Pattern_Make();
    ASSERT_TRUE(m_queue.PrintElement_Add(waiting));
    std::atomic<bool> done{false};
    std::thread queueThread([&] {
        while (!done.load())
        {
            m_queue.Input_Set(Pattern_Make());
            m_queue.Input_Set(nullptr);
        }
    });
    const auto other = Pattern_Make();
    for (int i = 0; i < 500; ++i)
        EXPECT_TRUE(m_queue.CancelJob(other));
    done = true;
    queueThread.join();
    EXPECT_EQ(m_queue.Waiting(), 1);
    EXPECT_EQ(waiting->Status_Get(), EPrintElementStatus::Queued);
}

// The placeholder of tool mode takes nothing and has nothing pending.
TEST_F(QueueBase, TheInertQueueRefusesEverything)
{
    PrintQueueManager_Inert inert;
    EXPECT_TRUE(inert.IsInert());
    EXPECT_FALSE(m_queue.IsInert());
    const auto element = Pattern_Make();
    const CErrorLogMark mark;
    EXPECT_FALSE(inert.PrintElement_Add(element));
    EXPECT_FALSE(inert.PrintPattern(EPrintType::Pattern_CheckNozzle));
    EXPECT_FALSE(inert.JobQueue_Add({element}, 1));
    EXPECT_EQ(mark.Count("failure"), 3u) << mark.Text();
    EXPECT_EQ(element->Status_Get(), EPrintElementStatus::Idle);
    EXPECT_FALSE(inert.PrintElement_Exist(0));
    EXPECT_FALSE(inert.JobElement_Queue_Get().PrintElement_Exist());
}
