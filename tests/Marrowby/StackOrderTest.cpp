// The stack's start and release orders through the step observer, with the real libraries: the tables of
// both orders for network and USB machines in normal and tool mode, the print-data server left out, a
// failing start or release step, the server already running, the parameterless form, the machine kind
// read again at release, and the main program's wrapper (its message box, its completion signal).
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>

#include "CM_Helper.h"
#include "CustomThreadBase.h"
#include "DLLP_AutoRelease.h"
#include "DravikFixture.h"
#include "Dravik_Global.h"
#include "Kelmarsh.h"
#include "Marrowby.h"
#include "Morvayne.h"
#include "PS_Helper.h"
#include "Pemberlin.h"
#include "Server_ExternalCommunicate.h"
#include "StackFixture.h"
#include "UF_Helper.h"
#include "Wendlecot.h"

namespace marrowbytest
{
namespace
{
using EPhase = DLLP_Helper::EStepPhase;

// One row per machine kind and mode: which step numbers the start and the release leave out. The
// two lists differ because the release numbers its steps in its own order; UF_Helper, for one, is
// start step 16 and release step 6.
struct SKindCase
{
    const char* label;
    bool usb;
    bool tool;
    std::vector<int> startSkipped;
    std::vector<int> releaseSkipped;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// struct. With it a failing case is printed by its label instead of as raw bytes.
void PrintTo(const SKindCase& kind, std::ostream* os)
{
    *os << kind.label;
}

class StackOrderTest : public StackTest, public ::testing::WithParamInterface<SKindCase>
{
};

// Step 20 of the start and step 2 of the release belong to USB machines, in both modes. UF_Helper
// (16 and 6) runs for network machines only, and tool mode drops PWC_Helper (12 and 9) and Osmiral
// (19 and 3). The labels become part of the test names, so they must be unique and hold only
// letters and digits.
const SKindCase g_stackKindCases[] = {
    {"NetworkNormal", false, false, {20}, {2}},
    {"NetworkTool", false, true, {12, 19, 20}, {2, 3, 9}},
    {"UsbNormal", true, false, {16}, {6}},
    {"UsbTool", true, true, {12, 16, 19}, {3, 6, 9}},
};
} // namespace

// Comparing whole number lists checks the order as well as the set, since Numbers_Except returns
// its numbers ascending: a step run too early, twice or not at all fails the comparison.
TEST_P(StackOrderTest, StartAndReleaseRunTheirTablesForTheMachineKind)
{
    const SKindCase& kind = GetParam();
    Machine_Set(kind.usb, kind.tool);
    Observer_Install();
    // Taken before the start, so that an equal count after the release means each thread counted
    // during the run has ended, without assuming that none ran before the test.
    const int threadsBefore = CustomThreadBase::RunningCount();
    EXPECT_TRUE(DLLP_Helper::Initialize(SDLLP_Param{}));
    EXPECT_EQ(Numbers_Get(EPhase::Start), Numbers_Except(kind.startSkipped));
    EXPECT_TRUE(DLLP_Helper::UnInitialize());
    EXPECT_EQ(Numbers_Get(EPhase::Release), Numbers_Except(kind.releaseSkipped));
    EXPECT_EQ(CustomThreadBase::RunningCount(), threadsBefore);
}

// The label replaces the default index as the suffix, so one machine kind can be picked by name in
// a test filter.
INSTANTIATE_TEST_SUITE_P(Kinds, StackOrderTest, ::testing::ValuesIn(g_stackKindCases),
                         [](const ::testing::TestParamInfo<SKindCase>& info) { return std::string(info.param.label); });

class StackStartTest : public StackTest
{
protected:
    // The base set-up comes first because it readies the clock, the ports and the record. The
    // tests of this class then begin as a network machine in normal mode, and one that needs
    // another kind sets it again itself.
    void SetUp() override
    {
        StackTest::SetUp();
        Machine_Set(false, false);
    }

    static std::vector<std::string> Names_Of(const std::vector<SStackStep>& steps)
    {
        std::vector<std::string> names;
        for (const SStackStep& step : steps)
            names.push_back(step.name);
        return names;
    }
};

// Number lists alone would not notice two calls that changed places in the table, so the names are
// compared too. The counters then show that the calls were really made and not only announced to
// the observer.
TEST_F(StackStartTest, TheStepsCarryTheCallsNamesAndTheStandInsCountTheirCalls)
{
    Observer_Install();
    // The counters are compared as differences, so calls made by earlier tests in the same process
    // do not matter.
    const int wendlecot = Wendlecot::InitializeCount_Get();
    const int bus = CM_Helper::UnInitializeCount_Get();
    const int firmware = UF_Helper::InitializeCount_Get();
    const int status = PS_Helper::UnInitializeCount_Get();
    ASSERT_TRUE(DLLP_Helper::Initialize(SDLLP_Param{}));
    ASSERT_TRUE(DLLP_Helper::UnInitialize());
    // Twenty names stand for twenty-one numbers, because a network machine skips step 20. Up to
    // Osmiral the position is the step number, so DCC_Helper, sixth here, is step 6; the last name
    // is step 21.
    const std::vector<std::string> start = {"Kelmarsh::Initialize",
                                            "Fendrake::Initialize",
                                            "Wendlecot::Initialize",
                                            "Trevanny::Initialize",
                                            "CM_Helper::Initialize",
                                            "DCC_Helper::Initialize",
                                            "PS_Helper::Initialize",
                                            "Pemberlin::Initialize",
                                            "Belcaster::Initialize",
                                            "BI_Helper::Initialize",
                                            "Tarnovel::Initialize",
                                            "PWC_Helper::Initialize",
                                            "DLLP_Helper::Server_ExternalCommunicate_Start",
                                            "Tessaline::Initialize",
                                            "Morvayne::Initialize",
                                            "UF_Helper::Initialize",
                                            "JDC_Helper::Initialize",
                                            "Ravenholt::Initialize",
                                            "Osmiral::Initialize",
                                            "Server_ExternalRip_Global::Initialize"};
    EXPECT_EQ(Names_Of(Steps_Get(EPhase::Start)), start);
    // The start list backwards, with one exception: the command server, started between PWC_Helper
    // and Tessaline, is not stopped between them but only after PS_Helper and before DCC_Helper,
    // as release step 15.
    const std::vector<std::string> release = {"Server_ExternalRip_Global::UnInitialize",
                                              "Osmiral::UnInitialize",
                                              "Ravenholt::UnInitialize",
                                              "JDC_Helper::UnInitialize",
                                              "UF_Helper::UnInitialize",
                                              "Morvayne::UnInitialize",
                                              "Tessaline::UnInitialize",
                                              "PWC_Helper::UnInitialize",
                                              "Tarnovel::UnInitialize",
                                              "BI_Helper::UnInitialize",
                                              "Belcaster::UnInitialize",
                                              "Pemberlin::UnInitialize",
                                              "PS_Helper::UnInitialize",
                                              "DLLP_Helper::Server_ExternalCommunicate_Exit",
                                              "DCC_Helper::UnInitialize",
                                              "CM_Helper::UnInitialize",
                                              "Trevanny::UnInitialize",
                                              "Wendlecot::UnInitialize",
                                              "Fendrake::UnInitialize",
                                              "Kelmarsh::UnInitialize"};
    EXPECT_EQ(Names_Of(Steps_Get(EPhase::Release)), release);
    EXPECT_EQ(Wendlecot::InitializeCount_Get(), wendlecot + 1);
    EXPECT_EQ(CM_Helper::UnInitializeCount_Get(), bus + 1);
    EXPECT_EQ(UF_Helper::InitializeCount_Get(), firmware + 1);
    EXPECT_EQ(PS_Helper::UnInitializeCount_Get(), status + 1);
}

TEST_F(StackStartTest, WithoutTheDataServerTheReleaseStillReleasesIt)
{
    Observer_Install();
    SDLLP_Param param;
    param.startDataServer = false;
    ASSERT_TRUE(DLLP_Helper::Initialize(param));
    // Step 18, Ravenholt, is what the parameter leaves out; step 20 is missing because this is a
    // network machine.
    EXPECT_EQ(Numbers_Get(EPhase::Start), Numbers_Except({18, 20}));
    EXPECT_TRUE(DLLP_Helper::UnInitialize());
    const std::vector<int> release = Numbers_Get(EPhase::Release);
    // Release step 4 is the counterpart of start step 18. It must run although its start did not,
    // so that release has to accept a library that was never started.
    EXPECT_NE(std::find(release.begin(), release.end(), 4), release.end());
    EXPECT_EQ(release, Numbers_Except({2}));
}

TEST_F(StackStartTest, AFailedStepEndsTheStartAndLeavesTheEarlierStepsUp)
{
    // The record is written before the observer answers, so the failing step 6 still appears in
    // the list and step 7 does not. CM_Helper, step 5, has therefore counted a call and PS_Helper,
    // step 7, has not.
    Observer_Install(EPhase::Start, 6);
    const int bus = CM_Helper::InitializeCount_Get();
    const int status = PS_Helper::InitializeCount_Get();
    const std::string mark = draviktest::Log_Mark();
    EXPECT_FALSE(DLLP_Helper::Initialize(SDLLP_Param{}));
    EXPECT_EQ(Numbers_Get(EPhase::Start), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(CM_Helper::InitializeCount_Get(), bus + 1);
    EXPECT_EQ(PS_Helper::InitializeCount_Get(), status);
    const std::string errors = draviktest::Log_After(mark, "Error");
    EXPECT_NE(errors.find("failure: start step 6 DCC_Helper::Initialize"), std::string::npos) << errors;
    EXPECT_EQ(draviktest::Log_After(mark, "Info").find("DLLP_Helper::Initialize end"), std::string::npos);
}

TEST_F(StackStartTest, ASecondStartWhileTheServerRunsFailsAtItsStep)
{
    ASSERT_TRUE(DLLP_Helper::Initialize(SDLLP_Param{}));
    const Communication_Base* const device = Dravik_Global::Communication_Get();
    // Installed only after the first start, so the record holds the second start alone. That one
    // stops at step 13, where the command server already runs.
    Observer_Install();
    EXPECT_FALSE(DLLP_Helper::Initialize(SDLLP_Param{}));
    EXPECT_EQ(Numbers_Get(EPhase::Start), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}));
    // The device facade's second start keeps the layers that run (making them anew leaked the first).
    EXPECT_EQ(Dravik_Global::Communication_Get(), device);
    EXPECT_TRUE(DLLP_Helper::UnInitialize());
}

TEST_F(StackStartTest, AnObserverHoldsAStepUntilTheTestLetsItGo)
{
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool go = false;
    // The observer is called on the starting thread before the step itself, so blocking in it
    // freezes the start at a known point. It captures locals by reference and therefore must not
    // be called once this test has returned.
    DLLP_Helper::StepObserver_Test_Set([&](EPhase phase, int number, const std::string&) {
        if (phase == EPhase::Start && number == 15)
        {
            std::unique_lock<std::mutex> lock(mutex);
            held = true;
            changed.notify_all();
            // The time limit lets the start go on if the test never sets the flag, so that the
            // join below cannot wait for ever. The predicate also covers a flag set before the
            // wait began.
            changed.wait_for(lock, std::chrono::seconds(60), [&] { return go; });
        }
        return true;
    });
    const int panel = Morvayne::InitializeCount_Get();
    bool started = false;
    std::thread starter([&] { started = DLLP_Helper::Initialize(SDLLP_Param{}); });
    {
        std::unique_lock<std::mutex> lock(mutex);
        // An EXPECT on purpose: an ASSERT would return here and destroy a thread not yet joined,
        // which terminates the process.
        EXPECT_TRUE(changed.wait_for(lock, std::chrono::seconds(60), [&] { return held; }));
    }
    // Held before step 15: the command server (13) runs, the panel library (15) is not started yet.
    EXPECT_TRUE(Server_ExternalCommunicate_get().joinable());
    EXPECT_EQ(Morvayne::InitializeCount_Get(), panel);
    {
        const std::lock_guard<std::mutex> lock(mutex);
        go = true;
    }
    changed.notify_all();
    // The join comes before the result is read, because the flag is a plain bool written by the
    // other thread.
    starter.join();
    EXPECT_TRUE(started);
    EXPECT_EQ(Morvayne::InitializeCount_Get(), panel + 1);
    EXPECT_TRUE(DLLP_Helper::UnInitialize());
}

TEST_F(StackStartTest, TheParameterlessFormIsTheTwoBytesOneOne)
{
    Observer_Install();
    ASSERT_TRUE(DLLP_Helper::Initialize());
    EXPECT_EQ(PS_Helper::InitializeParam_Get().value, 1);
    const std::vector<int> parameterless = Numbers_Get(EPhase::Start);
    ASSERT_TRUE(DLLP_Helper::UnInitialize());
    // Without this the second start would be appended to the first one's numbers and the
    // comparison below would fail.
    Steps_Clear();

    // The front end's host hands two raw bytes: 1, 1 is the same start.
    const unsigned char bytes[2] = {1, 1};
    SDLLP_Param param;
    // Copies as many bytes as the structure has, so it must stay no larger than the two bytes of
    // the array.
    std::memcpy(&param, bytes, sizeof param);
    Machine_Set(false, false); // the release dropped the settings held in memory
    // Puts 0 where the first start left 1. Finding 1 again below then proves that the second start
    // handed the value over and that it is not a leftover.
    PS_Helper::Initialize(SFallowmereParam{0});
    ASSERT_TRUE(DLLP_Helper::Initialize(param));
    EXPECT_EQ(Numbers_Get(EPhase::Start), parameterless);
    EXPECT_EQ(PS_Helper::InitializeParam_Get().value, 1);
    ASSERT_TRUE(DLLP_Helper::UnInitialize());
}

TEST_F(StackStartTest, AFailedReleaseStepEndsTheReleaseAndFiresNoSignal)
{
    DLLP_AutoRelease autoRelease;
    int fired = 0;
    autoRelease.connect_RunAction([&fired](int, DLLP_AutoRelease*, void*) { return ++fired > 0; });
    ASSERT_TRUE(autoRelease.Initialize(false));
    // Release step 17 is CM_Helper, so steps 18 to 21 must not run. Step 2 is absent from the
    // expected list because it is for USB machines only.
    Observer_Install(EPhase::Release, 17);
    EXPECT_FALSE(autoRelease.Release());
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(Numbers_Get(EPhase::Release), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17}));
}

TEST_F(StackStartTest, AReleaseFiresTheSignalOnTheReleasingThread)
{
    DLLP_AutoRelease autoRelease;
    std::vector<std::tuple<int, DLLP_AutoRelease*, void*, std::thread::id>> fired;
    autoRelease.connect_RunAction([&fired](int action, DLLP_AutoRelease* sender, void* param) {
        fired.emplace_back(action, sender, param, std::this_thread::get_id());
        return true;
    });
    ASSERT_TRUE(autoRelease.Initialize(true));
    bool released = false;
    std::thread::id releasing;
    std::thread exitThread([&] {
        releasing = std::this_thread::get_id();
        released = autoRelease.Release();
    });
    // Joining first makes the values written by the exit thread readable here without a lock.
    exitThread.join();
    EXPECT_TRUE(released);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(std::get<0>(fired[0]), 1);
    EXPECT_EQ(std::get<1>(fired[0]), &autoRelease);
    EXPECT_EQ(std::get<2>(fired[0]), nullptr);
    // Equal ids show that the callback ran inside Release on the calling thread and was not posted
    // to the thread that made the object.
    EXPECT_EQ(std::get<3>(fired[0]), releasing);
}

TEST_F(StackStartTest, AFailedStartShowsTheBoxThroughTheFrontEndsFunctionOrStandardError)
{
    Observer_Install(EPhase::Start, 3);
    std::vector<std::pair<std::wstring, std::wstring>> boxes;
    DLLP_AutoRelease::BoxFunction_Set(
        [&boxes](const std::wstring& text, const std::wstring& caption) { boxes.emplace_back(text, caption); });
    DLLP_AutoRelease autoRelease;
    // The argument decides whether a failure is shown: false leaves the box list empty, true adds
    // exactly one entry. The start itself fails at step 3 in both cases.
    EXPECT_FALSE(autoRelease.Initialize(false));
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(autoRelease.Initialize(true));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].first, L"Failure\nDLLP_Helper::Initialize()");
    EXPECT_EQ(boxes[0].second, L"Corvan");

    // Besides switching to standard error, this drops the function that refers to the local list
    // before that list goes away.
    DLLP_AutoRelease::BoxFunction_Set(nullptr);
    const std::string mark = draviktest::Log_Mark();
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(autoRelease.Initialize(true));
    const std::string shown = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(shown.find("Corvan: Failure\nDLLP_Helper::Initialize()"), std::string::npos) << shown;
    EXPECT_NE(draviktest::Log_After(mark, "Error").find("Failure"), std::string::npos);
}

TEST_F(StackStartTest, TheReleaseReadsTheMachineKindAgain)
{
    Machine_Set(false, true);
    Observer_Install();
    ASSERT_TRUE(DLLP_Helper::Initialize(SDLLP_Param{}));
    // A USB machine at release: the tool object, never armed, refuses its release, which ends there.
    Kind_Set(true, true);
    EXPECT_FALSE(DLLP_Helper::UnInitialize());
    EXPECT_EQ(Numbers_Get(EPhase::Release), (std::vector<int>{1, 2}));
    Steps_Clear();
    Kind_Set(false, true);
    // A release that failed can be called again and begins at step 1 once more, so step 1 has to
    // bear a second call.
    EXPECT_TRUE(DLLP_Helper::UnInitialize());
    EXPECT_EQ(Numbers_Get(EPhase::Release), Numbers_Except({2, 3, 9}));
}
} // namespace marrowbytest
