// Pause, resume, abort and emergency confirmations at seeded random points of whole jobs, over the four
// flatbed classes. Each class first runs the job without requests; the steps that run enters (and the
// printer status at each) are where requests are made. Every job with requests then completes or is
// cancelled, with nothing left running and the printer Ready.
#include "LoFixture.h"

#include <random>

#include "CPrintParamGlobal.h"

#include "PS_Helper.h"
#include "PWC_Helper.h"

namespace
{
using namespace lotest;

// One step entry of a run: the step, how often it had been entered by then (from 1), the status then.
struct SEntry
{
    ELoStep step = ELoStep::None;
    int occurrence = 1;
    EFallowmere status = EFallowmere::Ready;
};

class LoScheduleTest : public LoTest
{
protected:
    void SetUp() override
    {
        LoTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Tessaline::PrintParam().PrintType(EPrintType::Job_Scanning));
        Emu().HeadJetOut_WordsPerFire_Set(2);
        Signals_Up();
    }
    void TearDown() override
    {
        Tessaline::PrintParam().PrintType(EPrintType::None);
        LoTest::TearDown();
    }

    // The board's link and start-print signals up (the third class waits for both before it prints).
    static void Signals_Up() { Emu().Register_Set(0x400E, static_cast<uint8_t>(Emu().Register_Get(0x400E) | 0xC0)); }

    static constexpr int Bands = 3;

    // The second class takes a pass-done report only while the carriage still moves (an idle X drives the
    // pass on again first): its X moves last long enough for a poll to see the carriage moving on a
    // loaded machine, as they do on the real one.
    static void XMoves_For(int lo) { Emu().Motor_MoveTime_Set(EEmuMotor::X, lo == 2 ? 1000 : 30); }
    static std::vector<SRecordShape> Records() { return {Band(0), Band(1), Band(2)}; }

    // The job without requests, its entries recorded by the state hook.
    std::vector<SEntry> Clean_Run(int lo)
    {
        Job_Renew(Lo_Make(lo));
        XMoves_For(lo);
        std::vector<SEntry> entries;
        std::map<ELoStep, int> seen;
        SendPrintCmd_LoMachine* sender = m_sender.get();
        m_sender->StateHook_Set([&, sender](int state) {
            const ELoStep step = sender->Step_Of(state);
            entries.push_back({step, ++seen[step], PS_Helper::Fallowmere_Get()});
        });
        CM_Helper::Recorder_Start();
        EXPECT_TRUE(Job_Start(Records()));
        EXPECT_TRUE(Job_Ends());
        m_sender->StateHook_Set(nullptr);
        EXPECT_EQ(Posted(EBrannochId::Band_Complete), static_cast<size_t>(Bands)) << Join(Steps());
        EXPECT_EQ(Posted(EBrannochId::Job_Complete), 1u) << Join(Steps());
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        return entries;
    }
};

// The pass move and its done check may run more than once per band (a pass driven on again): their
// entry counts differ from run to run, so no request is tied to them.
bool IsRepeatable(ELoStep step)
{
    return step == ELoStep::BandCmd_Process_CarMove2Printing || step == ELoStep::BandCmd_Process_CheckPassDone;
}

bool IsGate(ELoStep step)
{
    return step == ELoStep::Band_Check_Relative || step == ELoStep::BandCmd_IsMotorBusy_X ||
           step == ELoStep::BandCmd_Move2StartPos_X_Start;
}

// What a job is made to go through.
enum class EPlan : int
{
    None,
    PauseResume,          // a pause (taken at the next gate state), resumed once paused
    Abort,                // an abort anywhere while printing: cancelled, or the job end already begun
    PauseAbort,           // an abort while paused
    HitBeforePass,        // a hit warning at the positioning move, confirmed
    HitInPass,            // a hit warning inside the firing span, confirmed
    HitPauseResume,       // a pause asked in the emergency wait: taken at the next gate state, resumed
    HitAbort,             // an abort in the emergency wait
    PauseResumePause,     // a second pause asked as the resume ends: paused again, resumed again
    Count,
};

const char* Plan_Name(EPlan plan)
{
    static const char* const names[] = {"none",    "pause, resume", "abort",        "pause, abort",
                                        "hit before the pass", "hit in the pass", "hit, pause, resume",
                                        "hit, abort", "pause, resume, pause, resume"};
    return names[static_cast<int>(plan)];
}

// Seeded: 40 jobs, ten of each class, each with a plan and the points its requests are made at. Every
// job completes or is cancelled, as its plan allows; nothing is left running, the printer is Ready.
TEST_F(LoScheduleTest, SeededRequestsOverFortyJobsOfTheFourClasses)
{
    constexpr int JobsPerClass = 10;
    std::mt19937 random(20261218u);
    for (int lo = 1; lo <= 4; ++lo)
    {
        SCOPED_TRACE("Lo" + std::to_string(lo));
        const std::vector<SEntry> clean = Clean_Run(lo);
        ASSERT_FALSE(HasFailure());
        // Where a pause can be asked: while printing, before the last gate state (which takes it).
        size_t lastGate = 0;
        for (size_t i = 0; i < clean.size(); ++i)
            if (IsGate(clean[i].step))
                lastGate = i;
        std::vector<SEntry> pausable;
        std::vector<SEntry> printing;
        for (size_t i = 0; i < clean.size(); ++i)
        {
            if (clean[i].status != EFallowmere::Printing || IsRepeatable(clean[i].step))
                continue;
            printing.push_back(clean[i]);
            if (i < lastGate)
                pausable.push_back(clean[i]);
        }
        ASSERT_GT(pausable.size(), 20u);

        for (int job = 0; job < JobsPerClass; ++job)
        {
            const EPlan plan = static_cast<EPlan>(random() % static_cast<unsigned>(EPlan::Count));
            const SEntry pauseAt = pausable[random() % pausable.size()];
            const SEntry abortAt = printing[random() % printing.size()];
            const int band = 1 + static_cast<int>(random() % Bands);
            std::string where;
            if (plan == EPlan::PauseResume || plan == EPlan::PauseAbort || plan == EPlan::PauseResumePause)
                where = std::string(" at ") + LoStep_Name(pauseAt.step) + "#" + std::to_string(pauseAt.occurrence);
            else if (plan == EPlan::Abort)
                where = std::string(" at ") + LoStep_Name(abortAt.step) + "#" + std::to_string(abortAt.occurrence);
            else if (plan != EPlan::None)
                where = " in band " + std::to_string(band);
            SCOPED_TRACE("job " + std::to_string(job) + ": " + Plan_Name(plan) + where);

            Job_Renew(Lo_Make(lo));
            XMoves_For(lo);
            CM_Helper::Recorder_Start();
            const int threadsBefore = CustomThreadBase::RunningCount();
            bool aborted = false;
            const auto pause = [this] { EXPECT_TRUE(m_sender->I_Print_Pause()); };
            const auto resume = [this] {
                EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Printing_Pause);
                EXPECT_TRUE(m_sender->I_Print_Resume());
            };
            const auto abort = [this, &aborted] {
                aborted = true;
                EXPECT_TRUE(m_sender->I_Print_Abort());
            };
            const auto confirm = [] { CM_Helper::post_message(EBrannochId::Emergency_Continue, nullptr, 0); };
            // Raised at once: seen by the check before the pass, which goes back to the positioning move.
            const auto hitNow = [] { Emu().HitWarning_Arm({EEmuWhen::ClockMs, 0}); };
            // The band fires from X 1000 to the right: the warning stands in the carriage's way there.
            const auto hitInPass = [] { Emu().HitWarning_Arm({EEmuWhen::XAtLeast, 1004}); };
            const SAt hitBefore{ELoStep::BandCmd_Move2StartPos_X_Start, hitNow, band};
            std::vector<SAt> actions;
            switch (plan)
            {
            case EPlan::None: break;
            case EPlan::PauseResume:
                actions = {{pauseAt.step, pause, pauseAt.occurrence}, {ELoStep::Print_Pause_After, resume}};
                break;
            case EPlan::Abort: actions = {{abortAt.step, abort, abortAt.occurrence}}; break;
            case EPlan::PauseAbort:
                actions = {{pauseAt.step, pause, pauseAt.occurrence}, {ELoStep::Print_Pause_After, abort}};
                break;
            case EPlan::HitBeforePass: actions = {hitBefore, {ELoStep::Print_Emergency_Wait, confirm}}; break;
            case EPlan::HitInPass:
                actions = {{ELoStep::BandCmd_Process_FireStart, hitInPass, band},
                           {ELoStep::Print_Emergency_Wait, confirm}};
                break;
            case EPlan::HitPauseResume:
                actions = {hitBefore,
                           {ELoStep::Print_Emergency_Wait,
                            [&] {
                                pause();
                                confirm();
                            }},
                           {ELoStep::Print_Pause_After, resume}};
                break;
            case EPlan::HitAbort: actions = {hitBefore, {ELoStep::Print_Emergency_Wait, abort}}; break;
            case EPlan::PauseResumePause:
                actions = {{pauseAt.step, pause, pauseAt.occurrence},
                           {ELoStep::Print_Pause_After, resume},
                           {ELoStep::Print_Resume_After, pause},
                           {ELoStep::Print_Pause_After, resume, 2}};
                break;
            case EPlan::Count: break;
            }
            At(std::move(actions));
            ASSERT_TRUE(Job_Start(Records()));
            ASSERT_TRUE(Job_Ends());
            const auto steps = Steps();
            EXPECT_EQ(m_schedule.Left(), 0u) << Join(steps);
            ASSERT_FALSE(steps.empty());
            EXPECT_EQ(steps.back(), "Last_Procedure") << Join(steps);
            const bool cancelled = Count(steps, "CancelJob_Start") == 1;
            if (cancelled)
            {
                EXPECT_TRUE(aborted) << Join(steps);
                // The third class cancels through its job end, which tells the job complete.
                EXPECT_EQ(Posted(EBrannochId::Job_Complete), lo == 3 ? 1u : 0u) << Join(steps);
            }
            else
            {
                EXPECT_TRUE(plan != EPlan::PauseAbort && plan != EPlan::HitAbort) << Join(steps);
                EXPECT_EQ(Posted(EBrannochId::Job_Complete), 1u) << Join(steps);
                EXPECT_EQ(Posted(EBrannochId::Band_Complete), static_cast<size_t>(Bands)) << Join(steps);
            }
            const bool hit = plan == EPlan::HitBeforePass || plan == EPlan::HitInPass || plan == EPlan::HitPauseResume ||
                             plan == EPlan::HitAbort;
            EXPECT_EQ(Posted(EBrannochId::Emergency_Stop), hit ? 1u : 0u) << Join(steps);
            const size_t pauses = plan == EPlan::PauseResumePause ? 2u
                                  : plan == EPlan::PauseResume || plan == EPlan::PauseAbort || plan == EPlan::HitPauseResume
                                      ? 1u
                                      : 0u;
            EXPECT_EQ(Count(steps, "Print_Pause_Start"), pauses) << Join(steps);
            Sender_End();
            // Head protection runs from the pause on until the resume: an abort while paused leaves the
            // machine idle under it, as after any pause that was not resumed.
            EXPECT_EQ(PWC_Helper::HeadProtect_IsRunning(), plan == EPlan::PauseAbort) << Join(steps);
            PWC_Helper::HeadProtect_Stop();
            EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
            EXPECT_TRUE(Eventually([&] { return CustomThreadBase::RunningCount() <= threadsBefore; }))
                << CustomThreadBase::RunningCount() << " running, " << threadsBefore << " before";
            if (HasFailure())
                return;
        }
    }
}
} // namespace

