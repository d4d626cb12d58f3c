// The print procedure behind the interface: the process made for each print type, a print replacing
// one never ended or still running, the controls without a process and Print_End while a print runs.
#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <typeinfo>

#include "CPrintProcedure.h"
#include "CSerialize_DPOption.h"
#include "DravikFixture.h"
#include "MirrowenFixture.h"
#include "PatternProcessors.h"
#include "RipFile_Process_Lo1.h"
#include "RipFile_Process_Lo2.h"
#include "RipFile_Process_Normal.h"

namespace
{
using namespace mirrowentest;
using draviktest::Count_Of;
using draviktest::Log_After;
using draviktest::Log_Mark;

void Kind_Set(int kind)
{
    SDPOption_Common common = GC_Helper::DPOption().Common();
    common.Words[SDPOption_Common::Word_DataProcedureKind] = kind;
    ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
}

// The class of the held process; none: the empty name.
std::string HeldClass()
{
    CPrintProcedure& procedure = CPrintProcedure::Instance();
    std::lock_guard<boost::recursive_mutex> lock(procedure.Mutex());
    Print_Process_Base* process = procedure.Process_Get();
    return process == nullptr ? std::string() : std::string(typeid(*process).name());
}

// A pattern with more records than its pools hold: it runs while the senders are held.
std::vector<BandInfo_Base> Records_Many(int count)
{
    return std::vector<BandInfo_Base>(size_t(count), BandInfo_Base(EBandInfoType::Move));
}

using PrintProcedure = MirrowenTest;

TEST_F(PrintProcedure, ProcessClassByPrintTypeAndKind)
{
    struct Row
    {
        int type;
        int kind;
        const std::type_info* expected; // null: no process
    };
    const Row rows[] = {
        {-1, 0, nullptr},
        {0, 0, nullptr},
        {1, 11, &typeid(RipFile_Process_Lo1)},
        {1, 12, &typeid(RipFile_Process_Lo2)},
        {1, 13, &typeid(RipFile_Process_Lo1)},
        {1, 14, &typeid(RipFile_Process_Lo1)},
        {1, 0, &typeid(RipFile_Process_Normal)},
        {1, 5, &typeid(RipFile_Process_Normal)},
        {2, 0, nullptr},
        {3, 0, &typeid(CPatternTest_Processor)},
        {4, 0, &typeid(CPatternCheckNozzle_Processor)},
        {5, 0, &typeid(CPatternSurfaceParallel_Processor)},
        {6, 0, nullptr},
        {7, 0, &typeid(CPatternHeadVertical_Processor)},
        {8, 0, &typeid(CPatternStepPrepare_Processor)},
        {9, 0, &typeid(CPatternStepBasic_Processor)},
        {10, 0, &typeid(CPatternStepNormal_Processor)},
        {11, 0, &typeid(CPatternStepVerify_Processor)},
        {12, 0, &typeid(CPatternHorizon_Processor)},
        {13, 0, &typeid(CPatternBidirection_Processor)},
        {14, 0, &typeid(CPatternHorizonVerify_Processor)},
        {15, 0, &typeid(CPatternTest_HorizontalLadder_Processor)},
        {16, 0, &typeid(CPatternColorAlignment_Processor)},
        {17, 0, &typeid(CPatternHeadAlignmentH_Processor)},
        {18, 0, &typeid(CPatternHeadAlignmentV_Processor)},
        {19, 0, &typeid(CPatternNozzleAbandon_Processor)},
        {20, 0, &typeid(CPatternLineLocation_Processor)},
        {21, 0, &typeid(CPatternHeadOverlap_Processor)},
        {22, 0, &typeid(CPatternOnePassLine_Processor)},
        {23, 0, &typeid(PatternOnePassVHeadPos_Processor)},
        {24, 0, &typeid(CPatternHeadOverlap_Verify_Processor)},
        {25, 0, &typeid(PatternColorPosition_Processor)},
        {26, 0, &typeid(PatternLadderLine_Processor)},
        {27, 0, &typeid(PatternUVLampPosition_Processor)},
        {28, 0, nullptr},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE("type " + std::to_string(row.type) + " kind " + std::to_string(row.kind));
        Kind_Set(row.kind);
        CM_Helper::Recorder_Start();
        const std::string mark = Log_Mark();
        const bool begun = CPrintProcedure::Instance().Print(EPrintType(row.type), nullptr);
        EXPECT_EQ(Tessaline::PrintParam().PrintType(), EPrintType(row.type));
        if (row.expected == nullptr)
        {
            EXPECT_FALSE(begun);
            EXPECT_EQ(HeldClass(), "");
            const std::string errors = Log_After(mark);
            const size_t at = errors.find("printType = " + std::to_string(row.type) + "\n");
            ASSERT_NE(at, std::string::npos) << errors;
            EXPECT_NE(errors.find("failure", at), std::string::npos);
            continue;
        }
        EXPECT_EQ(HeldClass(), row.expected->name());
        if (row.type != 1)
        {
            // A pattern runs the kernel's whole life and ends by itself.
            EXPECT_TRUE(begun);
            {
                CPrintProcedure& procedure = CPrintProcedure::Instance();
                std::lock_guard<boost::recursive_mutex> lock(procedure.Mutex());
                auto* pattern = dynamic_cast<CPattern_Processor_Base*>(procedure.Process_Get());
                ASSERT_NE(pattern, nullptr);
                EXPECT_EQ(pattern->PatternType_Get(), EPrintType(row.type));
            }
            EXPECT_TRUE(Mirrowen::Print_WaitExit(60000));
            EXPECT_EQ(Messages({13, 14}), (std::vector<int>{13, 14}));
        }
        EXPECT_TRUE(Mirrowen::Print_End());
        EXPECT_EQ(HeldClass(), "");
    }
}

// A pattern's bands reach its sender with the progress of the print, the last at 100, as a job's do
// (the status bar showed 0 % to a pattern's end); other records carry none, and a band scripted with
// its own progress keeps it.
TEST_F(PrintProcedure, APatternsBandsCarryThePrintsProgress)
{
    BandInfo_Base own(EBandInfoType::PrintData);
    CBandData::SProperty_1 attributes;
    attributes.print_progress = 10.0f;
    own.bandData_Property_1(attributes);
    const BandInfo_Base band(EBandInfoType::PrintData);
    CPattern_Processor_Base::Records_Test_Set({band, BandInfo_Base(EBandInfoType::Move), own, band, band});
    ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Pattern_CheckNozzle, nullptr));
    ASSERT_TRUE(Mirrowen::Print_WaitExit(60000));
    EXPECT_EQ(TestSender_Progress(), (std::vector<float>{25.0f, 0.0f, 10.0f, 75.0f, 100.0f}));
}

// The first print has ended but was never released: the next Print deletes it first.
TEST_F(PrintProcedure, SecondPrintReplacesAnEndedOne)
{
    ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Pattern_CheckNozzle, nullptr));
    ASSERT_TRUE(Mirrowen::Print_WaitExit(60000));
    ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Pattern_Test, nullptr));
    EXPECT_EQ(HeldClass(), typeid(CPatternTest_Processor).name());
    ASSERT_TRUE(Mirrowen::Print_WaitExit(60000));
    EXPECT_EQ(Messages({13, 14}), (std::vector<int>{13, 14, 13, 14}));
}

// A Print_Begin during a running print ends that print (its message 14, its thread joined) and runs
// the new one.
TEST_F(PrintProcedure, BeginDuringARunningPrintEndsIt)
{
    CPattern_Processor_Base::Records_Test_Set(Records_Many(20));
    TestSender_Hold(true);
    ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Pattern_CheckNozzle, nullptr));
    EXPECT_FALSE(Mirrowen::Print_WaitExit(0));
    ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Pattern_Test, nullptr));
    // The first has ended (14) before the second began; the second's 13 comes from its thread.
    EXPECT_TRUE(Until([] { return Messages({13, 14}) == std::vector<int>{13, 14, 13}; }));
    EXPECT_EQ(HeldClass(), typeid(CPatternTest_Processor).name());
    EXPECT_FALSE(Mirrowen::Print_WaitExit(0));
    TestSender_Hold(false);
    ASSERT_TRUE(Mirrowen::Print_WaitExit(60000));
    EXPECT_TRUE(Mirrowen::Print_End());
    EXPECT_EQ(Messages({13, 14}), (std::vector<int>{13, 14, 13, 14}));
}

TEST_F(PrintProcedure, ControlsWithoutAProcess)
{
    std::string mark = Log_Mark();
    EXPECT_TRUE(Mirrowen::Print_WaitExit(0));
    EXPECT_TRUE(Mirrowen::Print_Abort());
    EXPECT_TRUE(Mirrowen::Print_IsAbort_Get());
    EXPECT_TRUE(Mirrowen::Print_End());
    EXPECT_EQ(Count_Of(Log_After(mark, "Error"), "failure"), 0);
    EXPECT_EQ(Count_Of(Log_After(mark, "Info"), "CPrintProcedure"), 0);
    mark = Log_Mark();
    EXPECT_FALSE(Mirrowen::Print_Pause());
    EXPECT_FALSE(Mirrowen::Print_Resume());
    EXPECT_EQ(Count_Of(Log_After(mark), "failure"), 2);
    EXPECT_TRUE(CM_Helper::Recorded_Get().empty());
}

// Print_End while the thread runs: false after 1000 ms with "failure", the process still held; once
// the print has ended, true and released.
TEST_F(PrintProcedure, EndWhileThePrintRuns)
{
    CPattern_Processor_Base::Records_Test_Set(Records_Many(20));
    TestSender_Hold(true);
    ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Pattern_CheckNozzle, nullptr));
    const std::string mark = Log_Mark();
    const int64_t before = CTiberonClock::Now_ms();
    EXPECT_FALSE(Mirrowen::Print_End());
    EXPECT_GE(CTiberonClock::Now_ms() - before, 1000);
    EXPECT_NE(Log_After(mark).find("failure"), std::string::npos);
    EXPECT_EQ(HeldClass(), typeid(CPatternCheckNozzle_Processor).name());
    TestSender_Hold(false);
    ASSERT_TRUE(Mirrowen::Print_WaitExit(60000));
    EXPECT_TRUE(Mirrowen::Print_End());
    EXPECT_EQ(HeldClass(), "");
}

// Print_WaitExit holds the procedure's lock for its whole wait (which is why the queue threads poll
// with 0): a wait without limit on a held print keeps every other caller out until the print ends.
TEST_F(PrintProcedure, WaitExitHoldsTheLockForItsWait)
{
    CPattern_Processor_Base::Records_Test_Set(Records_Many(20));
    TestSender_Hold(true);
    ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Pattern_CheckNozzle, nullptr));
    std::atomic<bool> ended{false};
    std::thread queue([&ended] { ended = Mirrowen::Print_WaitExit(CTiberonClock::Infinite); });
    boost::recursive_mutex& mutex = CPrintProcedure::Instance().Mutex();
    // The print cannot end while the sender is held, so once the lock is taken it stays taken.
    EXPECT_TRUE(Until([&mutex] {
        if (!mutex.try_lock())
            return true;
        mutex.unlock();
        return false;
    }));
    EXPECT_FALSE(ended);
    TestSender_Hold(false);
    queue.join();
    EXPECT_TRUE(ended);
    ASSERT_TRUE(mutex.try_lock());
    mutex.unlock();
    EXPECT_TRUE(Mirrowen::Print_End());
}

// A program that leaves main while a pattern still prints: the procedure's destruction at unload
// ends and joins it; the exit is clean (the sanitizers would report otherwise).
TEST_F(PrintProcedure, ExitWhileAPrintRuns)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            CPattern_Processor_Base::Records_Test_Set(Records_Many(100000));
            TestSender_Hold(true);
            if (!Mirrowen::Print_Begin(EPrintType::Pattern_CheckNozzle, nullptr))
                std::_Exit(3);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
} // namespace
