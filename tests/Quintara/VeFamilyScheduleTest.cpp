// Pause, resume and abort requests at seeded random states of whole jobs, over the senders of the
// styles with a class of their own. Each class first runs the job without requests; the states that
// run enters are where the requests are made, and its end state and the records it returns are what
// every run with requests must reach too (unless cancelled).
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "SendPrintCmd_Ve6.h"
#include "SendPrintCmd_Ve7.h"
#include "SendPrintCmd_Ve80.h"
#include "SendPrintCmd_Ve81.h"
#include "SendPrintCmd_Ve82.h"
#include "Ve2JobSupport.h"

namespace
{
using quintaratest::BandPool;
using quintaratest::SRecordShape;
using vejobtest::Band;
using vejobtest::Join;
using vejobtest::Move_Y;
using vejobtest::SAt;

struct SClass
{
    const char* name;
    std::function<CSendPrintCmd_VeMachine*()> make;
};

class VeFamilyScheduleTest : public ve2test::Ve2JobTest
{
protected:
    void SetUp() override
    {
        ve2test::Ve2JobTest::SetUp();
        if (HasFatalFailure())
            return;
        // A job whose print-start signal is there from the start (one style needs it for every job), and
        // a Y-origin sensor that the job-origin search passes.
        StartSignal_Wire(1, true);
        draviktest::Emu().YOriginSensor_Set(0);
        CEmuMotion::Instance().JobOrigin_Y_Set(false, 0);
    }

    void TearDown() override
    {
        draviktest::Emu().YOriginSensor_Set(std::nullopt);
        ve2test::Ve2JobTest::TearDown();
    }

    static std::vector<SRecordShape> Records() { return {Band(0), Move_Y(100), Band(1)}; }
};

TEST_F(VeFamilyScheduleTest, SeededRequestsOverTheSenderClasses)
{
    const SClass classes[] = {
        {"style 2", [] { return new CSendPrintCmd_Ve2(); }},
        {"style 8", [] { return new SendPrintCmd_Ve08(); }},
        {"style 6", [] { return new CSendPrintCmd_Ve6(); }},
        {"style 7", [] { return new CSendPrintCmd_Ve7(); }},
        {"style 9", [] { return new CSendPrintCmd_Ve80(); }},
        {"style 10", [] { return new CSendPrintCmd_Ve81(); }},
        {"style 11", [] { return new CSendPrintCmd_Ve82(); }},
    };
    constexpr int JobsPerClass = 12;
    std::mt19937 random(20261218u);
    for (const SClass& k : classes)
    {
        SCOPED_TRACE(k.name);
        // The run without requests.
        std::vector<int> clean;
        // Records the clean run leaves out of the pool's free list (how many the pool grew to depends on
        // the sender's pace; how many stay out does not).
        int cleanOut = 0;
        {
            Axis_At(EEmuAxis::Y, 0);
            BandPool pool;
            std::unique_ptr<CSendPrintCmd_VeMachine> sender(k.make());
            ASSERT_TRUE(Job_Start(*sender, pool, Records()));
            ASSERT_TRUE(Ends(*sender));
            clean = sender->StateTrace_Get();
            cleanOut = pool.Created() - pool.Free();
        }
        ASSERT_GT(clean.size(), 20u) << Join(clean);
        const int last = clean.back();
        ASSERT_EQ(std::count(clean.begin(), clean.end(), 10), 0) << Join(clean);
        std::set<int> entered;
        for (int s : clean)
            if (s > 11)
                entered.insert(s);
        const std::vector<int> states(entered.begin(), entered.end());

        for (int job = 0; job < JobsPerClass; ++job)
        {
            const int at = states[random() % states.size()];
            const int plan = static_cast<int>(random() % 6);
            SCOPED_TRACE("job " + std::to_string(job) + " plan " + std::to_string(plan) + " at " + std::to_string(at));
            const int threadsBefore = CustomThreadBase::RunningCount();
            Axis_At(EEmuAxis::Y, 0);
            BandPool pool;
            bool aborted = false;
            {
                std::unique_ptr<CSendPrintCmd_VeMachine> made(k.make());
                CSendPrintCmd_VeMachine& sender = *made;
                auto pause = [&sender] { EXPECT_TRUE(sender.I_Print_Pause()); };
                auto resume = [&sender] { EXPECT_TRUE(sender.I_Print_Resume()); };
                auto abort = [&sender, &aborted] {
                    aborted = true;
                    EXPECT_TRUE(sender.I_Print_Abort());
                };
                std::vector<SAt> schedule;
                switch (plan)
                {
                case 0: break;
                case 1: schedule = {{at, pause}, {3, resume}}; break;
                case 2: schedule = {{at, abort}}; break;
                case 3: schedule = {{at, pause}, {3, abort}}; break;
                // Made while the resume procedure still runs: taken once it is over.
                case 4: schedule = {{at, pause}, {3, resume}, {6, abort}}; break;
                // A second pause while resuming: paused again at the same state.
                default: schedule = {{at, pause}, {3, resume}, {6, pause}, {3, resume, 2}}; break;
                }
                m_schedule.Install(sender, schedule);
                ASSERT_TRUE(Job_Start(sender, pool, Records()));
                ASSERT_TRUE(Ends(sender));
                const std::vector<int> trace = sender.StateTrace_Get();
                ASSERT_FALSE(trace.empty());
                EXPECT_EQ(trace.back(), last) << Join(trace);
                const bool cancelled = std::find(trace.begin(), trace.end(), 10) != trace.end();
                if (!aborted)
                {
                    EXPECT_FALSE(cancelled) << Join(trace);
                }
                if (!cancelled)
                {
                    EXPECT_EQ(pool.Created() - pool.Free(), cleanOut) << Join(trace);
                }
                EXPECT_EQ(m_schedule.Left(), 0u) << Join(trace);
            }
            PWC_Helper::HeadProtect_Stop();
            EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
            EXPECT_TRUE(tarnoveltest::Eventually([&] { return CustomThreadBase::RunningCount() == threadsBefore; }))
                << CustomThreadBase::RunningCount() << " running, " << threadsBefore << " before";
            if (HasFailure())
                return;
        }
    }
}
} // namespace
