// The Ve-family machine: how it dispatches rows, takes requests between steps and keeps its trace
// (a small machine of test rows, no board), and the pause, resume, abort and cancel rows of the
// default sender against the emulated printer.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <random>
#include <thread>

#include "CSerialize_SensorConfig.h"
#include "CTiberonClock.h"
#include "DravikFixture.h"
#include "EmuPacketWire.h"
#include "PS_Helper.h"
#include "SendPrintCmd_VeMachine.h"
#include "VeJobSupport.h"

namespace
{
using draviktest::Count_Of;
using draviktest::Log_After;
using draviktest::Log_Mark;

// A machine of test rows: state 12 runs `Spin` (stays until it has run `spins` times, then takes
// successor 0 to 13), 13 flips back to 12 until `rounds` rounds are done and then takes successor 1,
// 53 stops the thread; `Fail` returns false.
class CTestMachine : public CSendPrintCmd_VeMachine
{
public:
    explicit CTestMachine(std::span<const SStateRow> rows) : CSendPrintCmd_VeMachine(rows, 47) {}
    ~CTestMachine() override { StopAndWaitExit(CTiberonClock::Infinite); }

    bool Spin()
    {
        if (++m_spins >= spins)
        {
            m_spins = 0;
            State_Next(0);
        }
        return true;
    }
    bool Flip()
    {
        State_Next(++m_rounds >= rounds ? 1 : 0);
        return true;
    }
    bool Fail() { return false; }
    bool End()
    {
        Stop();
        return true;
    }

    int spins = 1;
    int rounds = 1;

private:
    int m_spins = 0;
    int m_rounds = 0;
};

using Row = CSendPrintCmd_VeMachine::SStateRow;
using Step = CSendPrintCmd_VeMachine::Step;
constexpr int N = CSendPrintCmd_VeMachine::None;
const Step Spin = static_cast<Step>(&CTestMachine::Spin);
const Step Flip = static_cast<Step>(&CTestMachine::Flip);
const Step Fail = static_cast<Step>(&CTestMachine::Fail);
const Step End = static_cast<Step>(&CTestMachine::End);

class VeMachineCoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        PS_Helper::Transitions_Clear();
    }
    void TearDown() override
    {
        PS_Helper::Transitions_Clear();
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    }

    // Runs the machine to its end (bounded) and says whether it ended.
    static bool Run(CTestMachine& machine)
    {
        if (!machine.Start("CSendPrintCmd_Ve1"))
            return false;
        return machine.Wait_Exit(60000);
    }
};

TEST_F(VeMachineCoreTest, TraceKeepsTheNewestStatesInOrder)
{
    // 5,000 rounds of 12 -> 13 -> 12 enter more states than the trace holds.
    static const Row rows[] = {
        {12, Spin, {13, N, N, N}, "Spin"},
        {13, Flip, {12, 53, N, N}, "Flip"},
        {53, End, {N, N, N, N}, "End"},
    };
    CTestMachine machine(rows);
    machine.spins = 3; // staying in a state does not enter it again
    machine.rounds = 5000;
    ASSERT_TRUE(Run(machine));

    const std::vector<int> trace = machine.StateTrace_Get();
    ASSERT_EQ(trace.size(), CSendPrintCmd_VeMachine::StateTrace_Capacity);
    EXPECT_EQ(trace.back(), 53);
    // Oldest first: an alternation of 12 and 13 ending in 13, 53.
    EXPECT_EQ(trace[trace.size() - 2], 13);
    for (size_t i = 0; i + 2 < trace.size(); ++i)
        ASSERT_NE(trace[i], trace[i + 1]) << "at " << i;
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(VeMachineCoreTest, JobEndsOnAFailingStepOrAStateOutsideTheTable)
{
    struct Case
    {
        const char* name;
        std::vector<Row> rows;
        const char* logged;
    };
    const Case cases[] = {
        {"step false", {{12, Fail, {13, N, N, N}, "Fail"}}, "m_processState = 12"},
        // 12's successor 77 has no row.
        {"no row", {{12, Spin, {77, N, N, N}, "Spin"}}, "m_processState = 77"},
        // A row without successor in the slot a step takes.
        {"no successor", {{12, Flip, {N, N, N, N}, "Flip"}}, "m_processState = -1"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PS_Helper::Transitions_Clear();
        const std::string mark = Log_Mark();
        CTestMachine machine(c.rows);
        ASSERT_TRUE(Run(machine));
        const std::string log = Log_After(mark);
        EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        const auto transitions = PS_Helper::Transitions_Get();
        ASSERT_EQ(transitions.size(), 2u);
        EXPECT_EQ(transitions[0].second, EFallowmere::Printing);
        EXPECT_EQ(transitions[1].second, EFallowmere::Ready);
    }
}

TEST_F(VeMachineCoreTest, UnknownRequestIsLoggedAndClearedWithoutChangingTheState)
{
    static const Row rows[] = {
        {12, Spin, {13, N, N, N}, "Spin"},
        {13, Flip, {12, 53, N, N}, "Flip"},
        {53, End, {N, N, N, N}, "End"},
    };
    CTestMachine machine(rows);
    machine.rounds = 3;
    // Left on entering 13: the next call takes it over before the step of 13 runs.
    bool once = false;
    machine.StateHook_Set([&machine, &once](int state) {
        if (state == 13 && !once)
        {
            once = true;
            machine.ProcessState_Wait_Set(2);
        }
    });
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Run(machine));
    EXPECT_NE(Log_After(mark).find("processState_Wait = 2"), std::string::npos);
    EXPECT_EQ(machine.ProcessState_Wait_Get(), 0);
    EXPECT_EQ(machine.StateTrace_Get(), (std::vector<int>{12, 13, 12, 13, 12, 13, 53}));
}

// ---- the default sender's requests against the emulated printer ----

using quintaratest::BandCommands;
using draviktest::Emu;
using quintaratest::BandPool;
using quintaratest::SRecordShape;
using vejobtest::Band;
using vejobtest::Join;
using vejobtest::Messages;
using vejobtest::Move_Y;
using vejobtest::SAt;
using Transition = std::pair<EFallowmere, EFallowmere>;

constexpr int Bit_Media = 0;

// The trace from the first entry of `from` on.
std::string From(const std::vector<int>& trace, int from)
{
    const auto at = std::find(trace.begin(), trace.end(), from);
    return Join(std::vector<int>(at, trace.end()));
}

// Commands of one code the boards received, in order.
size_t Commands(uint32_t code)
{
    return draviktest::Commands_Of(code).size();
}

class VeRequestTest : public vejobtest::VeJobTest
{
protected:
    // The medium sensor in use, the medium there or not.
    static void Medium_Set(bool present)
    {
        SCertainSensorParam sensor;
        sensor.TriggerType = ESensorTriggerType::High;
        sensor.Key = SSensorParam_Key(EBoardType(1), 0, Bit_Media);
        ASSERT_TRUE(GC_Helper::SensorConfig().SensorParam_ExistMedia_Set(sensor, false));
        draviktest::Report_Set(EEmuReportWord::MainBoardSensor, present ? 1u << Bit_Media : 0u);
    }
};

TEST_F(VeRequestTest, PauseAt41ResumesOnTheSameRecord)
{
    BandPool pool;
    CSendPrintCmd_Ve1 sender;
    bool secondPause = true;
    int usedAtPause = 0;
    int usedAfterResume = 0;
    // Held paused this long: the printing time leaves it out.
    constexpr uint32_t Paused_ms = 20000;
    m_schedule.Install(sender, {
                                   {41,
                                    [&] {
                                        usedAtPause = JDC_Helper::PrintUsedTime_ms();
                                        EXPECT_TRUE(sender.I_Print_Pause());
                                    }},
                                   {3,
                                    [&] {
                                        secondPause = sender.I_Print_Pause();
                                        CTiberonClock::Sleep_ms(Paused_ms);
                                        EXPECT_TRUE(sender.I_Print_Resume());
                                    }},
                                   {41, [&] { usedAfterResume = JDC_Helper::PrintUsedTime_ms(); }, 2},
                               });
    CM_Helper::Recorder_Start();
    const std::string mark = Log_Mark();
    ASSERT_TRUE(Job_Start(sender, pool, {Band(0, 0.5f), Band(1, 1.0f)}));
    ASSERT_TRUE(Job_Ends(sender));

    EXPECT_FALSE(secondPause) << "a second pause while paused";
    EXPECT_LT(usedAfterResume - usedAtPause, static_cast<int>(Paused_ms));
    EXPECT_GE(usedAfterResume, usedAtPause);
    EXPECT_EQ(From(sender.StateTrace_Get(), 41),
              "41,1,2,3,4,5,6,41,42,46,32,33,34,35,36,37,38,39,40,41,42,46,32,47,48,49,50,51,52,53");
    // The paused band was neither sent again nor skipped.
    std::vector<int> indexes;
    for (const SEmuBandCommand& command : BandCommands())
        indexes.push_back(command.Index);
    EXPECT_EQ(indexes, (std::vector<int>{0, 1}));
    EXPECT_EQ(Messages(), "11,11,10");
    // One pause and one resume, each sent again only after a reply the link logged as missed (on a loaded
    // machine a reply can cross the threads later than its time-out on the sped-up clock).
    const std::string log = Log_After(mark);
    const auto missed = [&log](uint32_t code) {
        return static_cast<size_t>(Count_Of(log, "failure: command " + std::to_string(code) + " sequence"));
    };
    EXPECT_EQ(Commands(EmuPacketWire::Cmd_PrintPause), 1u + missed(EmuPacketWire::Cmd_PrintPause));
    EXPECT_EQ(Commands(EmuPacketWire::Cmd_PrintResume), 1u + missed(EmuPacketWire::Cmd_PrintResume));
    EXPECT_EQ(PS_Helper::Transitions_Get(),
              (std::vector<Transition>{{EFallowmere::Ready, EFallowmere::Printing},
                                       {EFallowmere::Printing, EFallowmere::Printing_Pause},
                                       {EFallowmere::Printing_Pause, EFallowmere::Printing},
                                       {EFallowmere::Printing, EFallowmere::Ready}}));
}

TEST_F(VeRequestTest, AbortCancelsBeforeTheCompletionAndFinishesItFromThereOn)
{
    struct Case
    {
        const char* name;
        std::vector<SAt> (*schedule)(CSendPrintCmd_Ve1&);
        int from;
        std::string trace;
        std::string messages;
        size_t cancels;
    };
    const Case cases[] = {
        {"in the band gate",
         [](CSendPrintCmd_Ve1& s) { return std::vector<SAt>{{33, [&s] { s.I_Print_Abort(); }}}; }, 33,
         "33,7,8,9,10,11,50,51,52,53", "71,10", 1},
        {"while paused",
         [](CSendPrintCmd_Ve1& s) {
             return std::vector<SAt>{{33, [&s] { EXPECT_TRUE(s.I_Print_Pause()); }},
                                     {3, [&s] { s.I_Print_Abort(); }}};
         },
         33, "33,1,2,3,7,8,9,10,11,50,51,52,53", "71,10", 1},
        {"at the first completion state",
         [](CSendPrintCmd_Ve1& s) { return std::vector<SAt>{{47, [&s] { s.I_Print_Abort(); }}}; }, 47,
         "47,7,8,9,47,48,49,50,51,52,53", "11,71,10", 0},
        // Taken only once the print-complete procedure has ended.
        {"during the print-complete procedure",
         [](CSendPrintCmd_Ve1& s) { return std::vector<SAt>{{49, [&s] { s.I_Print_Abort(); }}}; }, 49,
         "49,50,7,8,9,50,51,52,53", "11,71,10", 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        PS_Helper::Transitions_Clear();
        CM_Helper::Recorder_Start();
        Emu().PacketRecords_Clear();
        BandPool pool;
        CSendPrintCmd_Ve1 sender;
        m_schedule.Install(sender, c.schedule(sender));
        ASSERT_TRUE(Job_Start(sender, pool, {Band(0)}));
        ASSERT_TRUE(Job_Ends(sender));

        EXPECT_EQ(From(sender.StateTrace_Get(), c.from), c.trace);
        EXPECT_EQ(Messages(), c.messages);
        EXPECT_EQ(Commands(EmuPacketWire::Cmd_PrintCancel), c.cancels);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        const auto transitions = PS_Helper::Transitions_Get();
        ASSERT_FALSE(transitions.empty());
        EXPECT_EQ(transitions.back().first, EFallowmere::Printing_Cancel);
    }
}

TEST_F(VeRequestTest, ResumeIsRefusedDuringAChildProcedureAndWithoutMedium)
{
    // A pause during the Z homing waits for it: the saved state is the next of the sequence.
    BandPool pool;
    CSendPrintCmd_Ve1 sender;
    m_schedule.Install(sender, {
                                   {16,
                                    [&] {
                                        EXPECT_TRUE(sender.I_Print_Pause());
                                        EXPECT_FALSE(sender.I_Print_Resume());
                                    }},
                                   {3,
                                    [&] {
                                        Medium_Set(false);
                                        EXPECT_FALSE(sender.I_Print_Resume());
                                        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Printing_Pause);
                                        Medium_Set(true);
                                        EXPECT_TRUE(sender.I_Print_Resume());
                                    }},
                               });
    const std::string mark = draviktest::Log_Mark();
    ASSERT_TRUE(Job_Start(sender, pool, {Band(0)}));
    ASSERT_TRUE(Job_Ends(sender));
    const std::string log = Log_After(mark);
    EXPECT_EQ(Count_Of(log, "a child procedure runs, resume refused"), 1) << log;
    EXPECT_EQ(Count_Of(log, "no medium, resume refused"), 1) << log;
    const std::vector<int> trace = sender.StateTrace_Get();
    EXPECT_EQ(From(trace, 15).rfind("15,16,17,1,2,3,4,5,6,17,19,20,", 0), 0u) << Join(trace);
    EXPECT_EQ(trace.back(), 53);
    EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
}

TEST_F(VeRequestTest, AbortAt41LeavesNoBandCommandForAfterTheCancel)
{
    // Band 0's command waits in the send procedure behind a full board queue when the abort comes.
    int64_t fullUntil = 0;
    BandPool pool;
    CSendPrintCmd_Ve1 sender;
    m_schedule.Install(sender, {
                                   {40,
                                    [&] {
                                        fullUntil = CTiberonClock::Now_ms() + 3000;
                                        Emu().BandQueue_FullSpan_Set(0, CTiberonClock::Now_ms(), fullUntil);
                                    }},
                                   {41, [&] { sender.I_Print_Abort(); }},
                                   // Held until the queue has room again: a command still queued would
                                   // go out now.
                                   {11,
                                    [&] {
                                        tarnoveltest::Eventually([&] {
                                            return CTiberonClock::Now_ms() > fullUntil + 1000 || !BandCommands().empty();
                                        });
                                    }},
                               });
    ASSERT_TRUE(Job_Start(sender, pool, {Band(0), Band(1)}));
    ASSERT_TRUE(Job_Ends(sender));

    EXPECT_EQ(From(sender.StateTrace_Get(), 41), "41,7,8,9,10,11,50,51,52,53");
    const auto cancels = draviktest::Commands_Of(EmuPacketWire::Cmd_PrintCancel);
    ASSERT_EQ(cancels.size(), 1u);
    for (const SEmuBandCommand& command : BandCommands())
        EXPECT_LT(command.ReceivedAt, cancels.front().ReceivedAt) << "band " << command.Index;
    EXPECT_TRUE(BandCommands().empty());
}

TEST_F(VeRequestTest, DeletingARunningSenderStopsItFirst)
{
    struct Case
    {
        const char* name;
        std::vector<SRecordShape> records;
        bool complete;
        int heldAt;
    };
    const Case cases[] = {
        {"waiting for the first record", {}, false, 31},
        {"waiting for a band's commands", {Band(0)}, true, 41},
        {"paused", {Band(0)}, true, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int threadsBefore = CustomThreadBase::RunningCount();
        BandPool pool;
        std::promise<void> reached;
        auto sender = std::make_unique<CSendPrintCmd_Ve1>();
        CSendPrintCmd_Ve1& s = *sender;
        std::vector<SAt> schedule;
        if (c.heldAt == 41) // the board keeps its queue full: the band's command never goes out
            schedule.push_back({40, [] { Emu().BandQueue_FullSpan_Set(0, CTiberonClock::Now_ms(), INT64_MAX / 2); }});
        if (c.heldAt == 3)
            schedule.push_back({33, [&s] { EXPECT_TRUE(s.I_Print_Pause()); }});
        schedule.push_back({c.heldAt, [&reached] { reached.set_value(); }});
        m_schedule.Install(s, schedule);
        ISendPrintCmd::SInParam param;
        param.frequencyDivision = 2;
        param.bandInfoQueue = pool.Get();
        ASSERT_TRUE(s.I_Create(param));
        for (const SRecordShape& r : c.records)
            ASSERT_TRUE(pool.Push(r));
        if (c.complete)
            pool.Complete();
        ASSERT_EQ(reached.get_future().wait_for(std::chrono::seconds(60)), std::future_status::ready);
        // Still held there: the sender's own thread and its helpers run.
        EXPECT_FALSE(s.I_Wait_Exit(0));
        sender.reset();
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        PWC_Helper::HeadProtect_Stop();
        EXPECT_TRUE(tarnoveltest::Eventually([&] { return CustomThreadBase::RunningCount() == threadsBefore; }))
            << CustomThreadBase::RunningCount() << " running, " << threadsBefore << " before";
    }
    Channels_Restart(1);
}

TEST_F(VeRequestTest, SilentBoardEndsTheJobWithTheStatusReady)
{
    struct Case
    {
        const char* name;
        int state;
    };
    const Case cases[] = {{"in the band gate", 33}, {"during band data", 37}, {"during band commands", 41}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Channels_Restart(1);
        // Judged on a slower clock (the restart sets the usual one again): a loaded machine's late loops
        // count in clock time by the speed-up, and at 10x half a second of real lateness already adds 5 s
        // to the give-up.
        CTiberonClock::SpeedFactor_Set(4.0);
        CM_Helper::Recorder_Start();
        std::vector<SRecordShape> records;
        for (int i = 0; i < 20; ++i)
            records.push_back(Band(i, (i + 1) / 20.0f));
        int64_t silentFrom = 0;
        BandPool pool;
        const std::string mark = draviktest::Log_Mark();
        // The clock time the job gave up at (its bus message 18), seen on the posting thread.
        static std::atomic<int64_t> gaveUpAt;
        gaveUpAt = 0;
        const BrannochCallback onCancel = [](void*, EBrannochId id, const unsigned char*, unsigned int) {
            int64_t none = 0;
            if (id == EBrannochId::Print_Cancel)
                gaveUpAt.compare_exchange_strong(none, CTiberonClock::Now_ms());
            return true;
        };
        CM_Helper::Callback_Add(nullptr, onCancel);
        {
            CSendPrintCmd_Ve1 sender;
            // The fifth band: the job is well under way.
            m_schedule.Install(sender, {{c.state,
                                         [&] {
                                             silentFrom = CTiberonClock::Now_ms();
                                             SEmuPacketFault fault;
                                             fault.Kind = EEmuPacketFaultKind::BoardSilent;
                                             fault.FromMs = silentFrom;
                                             Emu().Fault_Inject(fault);
                                         },
                                         5}});
            ASSERT_TRUE(Job_Start(sender, pool, records));
            EXPECT_TRUE(Job_Ends(sender));
            CM_Helper::Callback_Remove(nullptr, onCancel);
            ASSERT_NE(gaveUpAt.load(), 0);
            // Bounded, not for ever: the design's worst case is about 15 s (the limit, a probe interval
            // and two reply time-outs); the slack covers a loaded machine's late loops.
            EXPECT_LE(gaveUpAt.load() - silentFrom, 20000);
            const std::vector<int> trace = sender.StateTrace_Get();
            EXPECT_TRUE(trace.back() >= 33 && trace.back() <= 46) << "ended outside the band loop: " << Join(trace);
        }
        EXPECT_NE(Log_After(mark).find("board not answering"), std::string::npos);
        EXPECT_GE(proceduretest::Posted(EBrannochId::Print_Cancel), 1u);
        // The operator is told once that the print ended on the lost printer.
        EXPECT_EQ(proceduretest::Posted(EBrannochId::Text_Message), 1u);
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        EXPECT_TRUE(tarnoveltest::Eventually([&] { return CustomThreadBase::RunningCount() == m_threadsBefore; }))
            << CustomThreadBase::RunningCount() << " running, " << m_threadsBefore << " before";
    }
    // A board that answers again for the stack's release.
    Channels_Restart(1);
}

TEST_F(VeRequestTest, SeededScheduleOfPauseResumeAndAbortOverFiftyJobs)
{
    std::mt19937 random(20261218u);
    // States a job of two bands and a move enters.
    const std::vector<int> states = {12, 13, 14, 15, 16, 17, 19, 20, 25, 26, 27, 30, 31, 32, 33, 34, 35, 36, 37,
                                     38, 39, 40, 41, 42, 43, 46, 47, 48, 49, 50, 51, 52, 53};
    for (int job = 0; job < 50; ++job)
    {
        const int at = states[random() % states.size()];
        const int plan = static_cast<int>(random() % 6);
        SCOPED_TRACE("job " + std::to_string(job) + " plan " + std::to_string(plan) + " at " + std::to_string(at));
        const int threadsBefore = CustomThreadBase::RunningCount();
        BandPool pool;
        bool aborted = false;
        {
            CSendPrintCmd_Ve1 sender;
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
            // Abort made while the resume procedure still runs: taken once it is over.
            case 4: schedule = {{at, pause}, {3, resume}, {6, abort}}; break;
            // A second pause while resuming: paused again at the same state.
            default: schedule = {{at, pause}, {3, resume}, {6, pause}, {3, resume, 2}}; break;
            }
            m_schedule.Install(sender, schedule);
            ASSERT_TRUE(Job_Start(sender, pool, {Band(0), Move_Y(100), Band(1)}));
            ASSERT_TRUE(Job_Ends(sender));
            const std::vector<int> trace = sender.StateTrace_Get();
            ASSERT_FALSE(trace.empty());
            EXPECT_EQ(trace.back(), 53) << Join(trace);
            const bool cancelled = std::find(trace.begin(), trace.end(), 10) != trace.end();
            if (!aborted)
            {
                EXPECT_FALSE(cancelled) << Join(trace);
            }
            if (!cancelled)
            {
                EXPECT_EQ(pool.Free(), 3) << Join(trace) << "; waiting " << pool.Waiting() << " of "
                                          << pool.Get()->element_count();
            }
            EXPECT_EQ(m_schedule.Left(), 0u) << Join(trace);
        }
        PWC_Helper::HeadProtect_Stop();
        EXPECT_EQ(PS_Helper::Fallowmere_Get(), EFallowmere::Ready);
        EXPECT_TRUE(tarnoveltest::Eventually([&] { return CustomThreadBase::RunningCount() == threadsBefore; }))
            << CustomThreadBase::RunningCount() << " running, " << threadsBefore << " before";
        if (HasFailure())
            break;
    }
}
} // namespace
