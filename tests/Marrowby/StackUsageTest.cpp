// The developer's worked example of the print road, Usage_PrintJob, on the emulated USB3 printer with the
// pipeline harness machine of a flatbed style: the stack comes up, message 51 brings the printer to Ready,
// the sample job reaches the printer and ends (message 10), and the stack comes down with no thread left.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <random>
#include <tuple>

#include "Belcaster.h"
#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CustomThreadBase.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "PipelineDecoder.h"
#include "PipelineMachine.h"
#include "StackFixture.h"
#include "DravikFixture.h"
#include "DravikUsbFixture.h"
#include "JobInformation.h"
#include "Mirrowen.h"
#include "Osmiral.h"
#include "PrintElementManager.h"
#include "MirrowenTestSupport.h"
#include "Tessaline.h"
#include "PrintQueueManager_Base.h"
#include "CTiberonClock.h"
#include "CSerialize_HotFolder.h"

namespace marrowbytest
{
namespace
{
// The motor profiles and X travel a flatbed job passes its checks with.
void JobMotion_Set()
{
    const std::pair<EMotorParamType, EMotorId> records[] = {
        {EMotorParamType::X_Clean, EMotorId::X},        {EMotorParamType::Y_Move, EMotorId::Y},
        {EMotorParamType::Y_Origin, EMotorId::Y},       {EMotorParamType::Tray_Move, EMotorId::Tray},
        {EMotorParamType::Z_Move, EMotorId::Z},         {EMotorParamType::Z_Origin, EMotorId::Z},
        {EMotorParamType::Wiper_Origin, EMotorId::Wiper}, {EMotorParamType::X_PrintPass, EMotorId::X},
        {EMotorParamType::Y2_Origin, EMotorId::Y2},     {EMotorParamType::Y_Simulate, EMotorId::Y},
        {EMotorParamType::X_PrintReturn, EMotorId::X},
    };
    for (const auto& [type, motor] : records)
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(type, {motor, 6000, 600, 0, 10}, false));
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.xAccDis_mm = 10.0f;
    x.Origin_mm = 50.0f;
    x.xLimitPos_mm = 100000.0f;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
}

// The flatbed machine of the pipeline harness, the sample job of width x height written, the board's
// print-data ring read at once (drained) or never (stalled), and the arrival posted as the last start
// step begins, as the front end posts it once the stack is up.
void SampleJob_Prepare(int width, int height, bool drained)
{
    std::filesystem::create_directories(std::filesystem::current_path() / "AssemblyData" / "Variable");
    pipeline::SMachine machine;
    machine.style = EPrinterStyle::Lo01;
    machine.kind = 11;
    machine = pipeline::Print_Machine(machine);
    std::string error;
    ASSERT_TRUE(pipeline::Machine_Write(machine, error)) << error;
    JobMotion_Set();

    pipeline::SRaster raster = pipeline::Raster_Make(machine, width, height);
    pipeline::Raster_Random(raster, 11u);
    const std::filesystem::path sample = FileHelper::fs_path(DLLP_Helper::SampleJob_Path());
    std::filesystem::create_directories(sample.parent_path());
    ASSERT_TRUE(pipeline::Raster_Write(raster, DLLP_Helper::SampleJob_Path(), error)) << error;
    CEmuPrinter::Instance().PrintRing_ReadRate_Set(drained ? CEmuPrinter::PrintRing_ReadAtOnce : 0);
    const int fireBytes = pipeline::SDecodeShape::Of(machine, raster.width, raster.height).FireBytes();
    CEmuPrinter::Instance().HeadJetOut_WordsPerFire_Set(uint32_t(std::max(1, fireBytes / 2)));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
    DLLP_Helper::StepObserver_Test_Set([](DLLP_Helper::EStepPhase phase, int number, const std::string&) {
        if (phase == DLLP_Helper::EStepPhase::Start && number == 21)
            CM_Helper::post_message(EBrannochId::UsbDevice_Arrival, nullptr, 0);
        return true;
    });
}

// Up to Ready, the sample job begun through the print interface as Usage_PrintJob begins it.
void InterfacePrint_Begin()
{
    ASSERT_TRUE(DLLP_Helper::Initialize());
    ASSERT_TRUE(draviktest::Eventually([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready; }));
    const std::shared_ptr<JobInformation> job = Belcaster::JobInformation_Add(DLLP_Helper::SampleJob_Path(), false);
    ASSERT_TRUE(job);
    Tessaline::PrintParam().PrintType(EPrintType::Job_Scanning);
    ASSERT_TRUE(Tessaline::PrintParam().JobInformation(job));
    ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Job_Scanning, nullptr));
}

// Threads of the process with that name, by /proc/self/task (threads of any kind, not only the system's
// own thread objects).
int StackUsage_Threads_Named(const std::string& wanted)
{
    int count = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error))
    {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        count += name == wanted ? 1 : 0;
    }
    return count;
}

bool StackUsage_Posted(EBrannochId id)
{
    for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
        if (message.id == id)
            return true;
    return false;
}
} // namespace

TEST_F(StackTest, UsagePrintJobPrintsTheSampleJobAndBringsTheStackDown)
{
    Machine_Set(true, false);
    StartupMachine_Set();
    SampleJob_Prepare(40, 60, true);
    if (HasFatalFailure())
        return;
    const int threadsBefore = CustomThreadBase::RunningCount();
    EXPECT_TRUE(DLLP_Helper::Usage_PrintJob());
    std::vector<EBrannochId> posted;
    for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
        posted.push_back(message.id);
    EXPECT_NE(std::find(posted.begin(), posted.end(), EBrannochId::Job_Complete), posted.end());
    EXPECT_GT(CEmuPrinter::Instance().BulkSink_Bytes(), 0u);
    EXPECT_EQ(CustomThreadBase::RunningCount(), threadsBefore);
}

// The release while a print begun through the print interface runs (its job sender and job parameters
// are what the release frees): at a seeded moment of the print, with the board's data ring drained or
// stalled, the print ends first and the release succeeds (a use of freed memory would end the test in
// the sanitizer build).
class StackInterfacePrintTest : public StackTest, public ::testing::WithParamInterface<std::tuple<bool, uint32_t>>
{
};

TEST_P(StackInterfacePrintTest, TheReleaseEndsARunningPrintFirst)
{
    const auto [drained, seed] = GetParam();
    Machine_Set(true, false);
    StartupMachine_Set();
    SampleJob_Prepare(160, 1200, drained);
    if (HasFatalFailure())
        return;
    const int threadsBefore = CustomThreadBase::RunningCount();
    InterfacePrint_Begin();
    if (HasFatalFailure())
        return;
    // The moment: at once (seed 0), or once the board has taken a seeded part of the job's 100 KiB. A
    // stalled ring is then left with 16 words free and read no more, so the print waits for room.
    std::mt19937 random(seed);
    const uint64_t bytes = seed == 0 ? 0 : 1 + random() % 100000;
    ASSERT_TRUE(draviktest::Eventually(
        [&] { return CEmuPrinter::Instance().BulkSink_Bytes() >= bytes || Mirrowen::Print_WaitExit(0); }));
    if (!drained)
    {
        constexpr uint32_t write = 0x100000;
        CEmuPrinter::Instance().PrintRing_Preset(write, write + 16);
    }
    EXPECT_TRUE(DLLP_Helper::UnInitialize());
    EXPECT_TRUE(Mirrowen::Print_WaitExit(0));
    EXPECT_EQ(CustomThreadBase::RunningCount(), threadsBefore);
}

INSTANTIATE_TEST_SUITE_P(Moments, StackInterfacePrintTest,
                         ::testing::Combine(::testing::Bool(), ::testing::Values(0u, 7u, 19u, 23u)));

// A print that does not end within the release's bound: the release answers false with "failure" and
// frees nothing, so a later release, once the print has ended, succeeds.
TEST_F(StackTest, AReleaseFailsWhileAPrintDoesNotEnd)
{
    Machine_Set(true, false);
    StartupMachine_Set();
    ASSERT_TRUE(DLLP_Helper::Initialize());
    mirrowentest::CScriptedPrint print(mirrowentest::EScriptForm::RefusedControl);
    Mirrowen::PrintStandIn_Test_Set(&print);
    ASSERT_TRUE(Mirrowen::Print_Begin(EPrintType::Job_Scanning, nullptr));
    Observer_Install();
    const std::string mark = draviktest::Log_Mark();
    EXPECT_FALSE(DLLP_Helper::UnInitialize());
    EXPECT_NE(draviktest::Log_After(mark).find("failure: the aborted print has not ended"), std::string::npos);
    EXPECT_TRUE(Numbers_Get(DLLP_Helper::EStepPhase::Release).empty());
    print.Finish();
    EXPECT_TRUE(DLLP_Helper::UnInitialize());
    EXPECT_EQ(Numbers_Get(DLLP_Helper::EStepPhase::Release), Numbers_Except({6}));
    Mirrowen::PrintStandIn_Test_Set(nullptr);
}

// The first band's workers belong to the stack: a print from the queue, through the print interface, or
// cancelled midway starts them, and the release ends and joins them, so that no thread of theirs runs
// afterwards.
enum class EStackPrintKind
{
    Queue,
    Direct,
    Cancelled,
};

class StackWorkersTest : public StackTest, public ::testing::WithParamInterface<EStackPrintKind>
{
};

TEST_P(StackWorkersTest, TheReleaseAfterAPrintLeavesNoFirstBandWorkerRunning)
{
    const EStackPrintKind kind = GetParam();
    Machine_Set(true, false);
    StartupMachine_Set();
    SampleJob_Prepare(kind == EStackPrintKind::Cancelled ? 160 : 40, kind == EStackPrintKind::Cancelled ? 1200 : 60,
                      true);
    if (HasFatalFailure())
        return;
    const int threadsBefore = CustomThreadBase::RunningCount();
    if (kind == EStackPrintKind::Queue)
    {
        ASSERT_TRUE(DLLP_Helper::Initialize());
        ASSERT_TRUE(draviktest::Eventually([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready; }));
        std::shared_ptr<PrintElement_Base> element;
        ASSERT_TRUE(Osmiral::PrintElementManager_get().PrintElement_Add(DLLP_Helper::SampleJob_Path(), element));
        // The queue takes the job once the printer is ready for it (it parks the machine first).
        ASSERT_TRUE(draviktest::Eventually([&] { return Osmiral::print_job(element); }));
        ASSERT_TRUE(draviktest::Eventually([] { return StackUsage_Posted(EBrannochId::Job_Complete); }));
    }
    else
    {
        InterfacePrint_Begin();
        if (HasFatalFailure())
            return;
        if (kind == EStackPrintKind::Cancelled)
        {
            ASSERT_TRUE(draviktest::Eventually(
                [] { return CEmuPrinter::Instance().BulkSink_Bytes() > 0 || Mirrowen::Print_WaitExit(0); }));
            Mirrowen::Print_Abort();
        }
        ASSERT_TRUE(draviktest::Eventually([] { return Mirrowen::Print_WaitExit(0); }));
    }
    EXPECT_GT(StackUsage_Threads_Named("FirstBandParts"), 0) << "the print started the workers";
    EXPECT_TRUE(DLLP_Helper::UnInitialize());
    EXPECT_EQ(StackUsage_Threads_Named("FirstBandParts"), 0);
    EXPECT_EQ(CustomThreadBase::RunningCount(), threadsBefore);
}

INSTANTIATE_TEST_SUITE_P(Prints, StackWorkersTest,
                         ::testing::Values(EStackPrintKind::Queue, EStackPrintKind::Direct, EStackPrintKind::Cancelled),
                         [](const ::testing::TestParamInfo<EStackPrintKind>& info) {
                             switch (info.param)
                             {
                             case EStackPrintKind::Queue: return std::string("Queue");
                             case EStackPrintKind::Direct: return std::string("Direct");
                             default: return std::string("Cancelled");
                             }
                         });

// A release (both front ends release the stack through DLLP_Helper::UnInitialize) wakes the queue
// thread's one-second idle wait at once, so that it stays well under its 1000 ms bound and logs no
// failure. Each row starts the release once the thread has entered that wait (held there by the test's
// hook until the release tells the queue to complete), on the real clock: idle, just after a print,
// while the hot folder offers a file nobody takes; and a release during a print.
enum class EStackReleaseMoment
{
    Idle,
    AfterPrint,
    HotFolderScan,
    DuringPrint,
};

struct SStackRelease_Hold
{
    std::mutex lock;
    std::condition_variable changed;
    std::string target;
    bool held = false;
    bool woken = false; // the held wait ended on the release's complete flag
};

class StackReleaseTest : public StackTest, public ::testing::WithParamInterface<EStackReleaseMoment>
{
protected:
    void TearDown() override
    {
        PrintQueueManager_Base::IdleWait_Test_Set(nullptr);
        StackTest::TearDown();
    }
    // The next idle wait at where is held until the release; true once the thread is in it.
    bool Hold(const std::string& where, bool await)
    {
        {
            const std::lock_guard lock(m_hold->lock);
            m_hold->target = where;
        }
        std::unique_lock lock(m_hold->lock);
        return !await || m_hold->changed.wait_for(lock, std::chrono::seconds(60), [&] { return m_hold->held; });
    }
    void Hook_Install()
    {
        PrintQueueManager_Base::IdleWait_Test_Set([hold = m_hold](PrintQueueManager_Base& queue, const char* where) {
            {
                const std::lock_guard lock(hold->lock);
                if (hold->held || hold->target != where)
                    return;
                hold->held = true;
            }
            hold->changed.notify_all();
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
            while (!queue.complete_flag_get() && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            const std::lock_guard lock(hold->lock);
            hold->woken = queue.complete_flag_get();
        });
    }
    std::shared_ptr<SStackRelease_Hold> m_hold = std::make_shared<SStackRelease_Hold>();
};

TEST_P(StackReleaseTest, TheReleaseWakesTheQueueThreadsIdleWait)
{
    const EStackReleaseMoment moment = GetParam();
    Machine_Set(true, false);
    StartupMachine_Set();
    const bool large = moment == EStackReleaseMoment::DuringPrint;
    SampleJob_Prepare(large ? 160 : 40, large ? 1200 : 60, true);
    if (HasFatalFailure())
        return;
    Hook_Install();
    ASSERT_TRUE(DLLP_Helper::Initialize());
    ASSERT_TRUE(draviktest::Eventually([] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready; }));
    std::shared_ptr<PrintElement_Base> element;
    if (moment == EStackReleaseMoment::AfterPrint || moment == EStackReleaseMoment::DuringPrint)
    {
        ASSERT_TRUE(Osmiral::PrintElementManager_get().PrintElement_Add(DLLP_Helper::SampleJob_Path(), element));
        ASSERT_TRUE(draviktest::Eventually([&] { return Osmiral::print_job(element); }));
        ASSERT_TRUE(draviktest::Eventually([&] {
            return moment == EStackReleaseMoment::DuringPrint ? CEmuPrinter::Instance().BulkSink_Bytes() > 0
                                                              : StackUsage_Posted(EBrannochId::Job_Complete);
        }));
    }
    if (moment == EStackReleaseMoment::HotFolderScan)
    {
        const std::filesystem::path hot = FileHelper::fs_path(GC_Helper::HotFolder().Folder_FullPath());
        ASSERT_FALSE(hot.empty());
        std::filesystem::create_directories(hot);
        std::filesystem::copy_file(FileHelper::fs_path(DLLP_Helper::SampleJob_Path()), hot / "waiting.prt");
    }
    // From here on the idle wait lasts its full second, as on the machine. A release during a print
    // also waits for the queue thread's steps after the aborted print (the carriage's move home): those
    // keep the emulated printer's quick clock.
    if (moment != EStackReleaseMoment::DuringPrint)
        CTiberonClock::SpeedFactor_Set(1.0);
    const char* where = moment == EStackReleaseMoment::HotFolderScan ? "HotFolder_Scan" : "Input_Empty";
    ASSERT_TRUE(Hold(where, moment != EStackReleaseMoment::DuringPrint)) << "the queue thread never waited in " << where;
    const std::string mark = draviktest::Log_Mark();
    EXPECT_TRUE(DLLP_Helper::UnInitialize());
    {
        const std::lock_guard lock(m_hold->lock);
        EXPECT_TRUE(!m_hold->held || m_hold->woken) << "the held idle wait outlived the release";
    }
    // A release during a print also runs the aborted print's carriage move on the emulated clock, whose
    // real duration follows the machine's load: only the idle wait's end is judged there.
    if (moment == EStackReleaseMoment::DuringPrint)
        return;
    const std::string info = draviktest::Log_After(mark, "Info");
    const std::string errors = draviktest::Log_After(mark, "Error");
    EXPECT_EQ(errors.find("failure: Osmiral::UnInitialize took"), std::string::npos) << errors;
    const std::string took = "Osmiral::UnInitialize took ";
    const size_t at = info.find(took);
    ASSERT_NE(at, std::string::npos) << info;
    const double elapsed_ms = std::stod(info.substr(at + took.size(), 32));
    EXPECT_LT(elapsed_ms, 500.0) << "the release waited for the queue thread";
}

INSTANTIATE_TEST_SUITE_P(Moments, StackReleaseTest,
                         ::testing::Values(EStackReleaseMoment::Idle, EStackReleaseMoment::AfterPrint,
                                           EStackReleaseMoment::HotFolderScan, EStackReleaseMoment::DuringPrint),
                         [](const ::testing::TestParamInfo<EStackReleaseMoment>& info) {
                             switch (info.param)
                             {
                             case EStackReleaseMoment::Idle: return std::string("Idle");
                             case EStackReleaseMoment::AfterPrint: return std::string("AfterPrint");
                             case EStackReleaseMoment::HotFolderScan: return std::string("HotFolderScan");
                             default: return std::string("DuringPrint");
                             }
                         });
} // namespace marrowbytest
