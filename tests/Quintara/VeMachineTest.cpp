// The Ve-family machine: how it dispatches rows, takes requests between steps and keeps its trace
// (a small machine of test rows, no board), and the pause, resume, abort and cancel rows of the
// default sender against the emulated printer.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "CTiberonClock.h"
#include "DravikFixture.h"
#include "PS_Helper.h"
#include "SendPrintCmd_VeMachine.h"

namespace
{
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
} // namespace
