// The reduced Qt main window on the emulated printer (the stack tier) for the printer styles whose
// queue threads differ (6, 11 and the flatbed 14): the stack runs one queue thread of the style's class
// before the window, while it is open and after it has gone; a job printed from the window's selection
// prints to its end with no idle parking (drive outputs off, carriage and feed homed) and no hot-folder
// emptying during the print, and the hot-folder search (bus message 40) comes from one thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "BoostXmlSerialize_Base.h"
#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_MotorParam.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "EPrintElementStatus.h"
#include "EmuMotion.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "MainWindowTestQueue.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "PipelineMachine.h"
#include "PrintElement_Base.h"
#include "PrintJobListControl.h"
#include "PrintQueueManager_Lo2.h"
#include "PrintQueueManager_Ve6.h"
#include "PrintQueueManager_Ve82.h"
#include "RasterTestFile.h"
#include "Tolvar_MainWindow.h"
#include "UiMachine.h"
#include "UiMachineStack.h"
#include "UiTestKit.h"

namespace
{
namespace MainWindowQueueStack_fs = std::filesystem;
constexpr int64_t MainWindowQueueStack_Wait_ms = 600000;

// Every record of the idle parking and of the hot-folder search the bus and the emulator show: the
// threads that posted message 40, and the emulator's record counts when the print began and ended.
struct SMainWindowQueueStack_Watch
{
    std::mutex mutex;
    std::set<std::thread::id> searchers;
    int searches = 0;
    bool begun = false;
    bool banded = false;
    bool ended = false;
    size_t movesAtBegin = 0;
    size_t outputsAtBegin = 0;
    size_t movesAtEnd = 0;
    size_t outputsAtEnd = 0;
};

// The drive-output and ink-pump writes the packet face has seen.
size_t MainWindowQueueStack_Outputs()
{
    return CEmuPrinter::Instance().DriveOutputWrites_Get().size();
}

bool MainWindowQueueStack_OnMessage(void* context, EBrannochId id, const unsigned char*, unsigned int)
{
    auto* watch = static_cast<SMainWindowQueueStack_Watch*>(context);
    const std::lock_guard lock(watch->mutex);
    if (id == EBrannochId::HotFolderFile_Search)
    {
        watch->searchers.insert(std::this_thread::get_id());
        ++watch->searches;
    }
    if (id == EBrannochId::ColorGroup_Begin && !watch->begun)
    {
        watch->begun = true;
        watch->movesAtBegin = CEmuMotion::Instance().Moves_Get().size();
        watch->outputsAtBegin = MainWindowQueueStack_Outputs();
    }
    // Up to its last band: the print's own end then switches the outputs off before its end move.
    if (id == EBrannochId::Band_Complete && watch->begun && !watch->ended)
    {
        watch->banded = true;
        watch->movesAtEnd = CEmuMotion::Instance().Moves_Get().size();
        watch->outputsAtEnd = MainWindowQueueStack_Outputs();
    }
    if (id == EBrannochId::PrintProcess_End && watch->begun)
        watch->ended = true;
    return true;
}

// The job motion of the harness machine: every axis's records the queue and the print move with.
void MainWindowQueueStack_Motion()
{
    const std::pair<EMotorParamType, EMotorId> records[] = {
        {EMotorParamType::X_Origin, EMotorId::X},         {EMotorParamType::X_Clean, EMotorId::X},
        {EMotorParamType::Y_Move, EMotorId::Y},           {EMotorParamType::Y_Origin, EMotorId::Y},
        {EMotorParamType::Tray_Move, EMotorId::Tray},     {EMotorParamType::Tray_Origin, EMotorId::Tray},
        {EMotorParamType::Z_Move, EMotorId::Z},           {EMotorParamType::Z_Origin, EMotorId::Z},
        {EMotorParamType::Wiper_Origin, EMotorId::Wiper}, {EMotorParamType::X_PrintPass, EMotorId::X},
        {EMotorParamType::X_Limit, EMotorId::X},          {EMotorParamType::Y2_Origin, EMotorId::Y2},
        {EMotorParamType::Y_Simulate, EMotorId::Y},       {EMotorParamType::X_PrintReturn, EMotorId::X},
    };
    for (const auto& [type, motor] : records)
        EXPECT_TRUE(GC_Helper::MotorParam().MotorParam_Set(type, {motor, 6000, 600, 0, 10}, true)) << static_cast<int>(type);
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.xAccDis_mm = 10.0f;
    x.Origin_mm = 50.0f;
    x.xLimitPos_mm = 100000.0f;
    EXPECT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, true));
}

struct SMainWindowQueueStack_Case
{
    EPrinterStyle style;
    const char* profile;  // the face the style prints through
    bool (*isStyleQueue)(PrintQueueManager_Base*);
};

std::string MainWindowQueueStack_Name(const ::testing::TestParamInfo<SMainWindowQueueStack_Case>& info)
{
    return "Style" + std::to_string(static_cast<int>(info.param.style));
}

class MainWindowQueueStackTest : public ::testing::TestWithParam<SMainWindowQueueStack_Case>
{
protected:
    void SetUp() override { UiTestKit::UiMachineStack_Install(); }
    void TearDown() override
    {
        m_window.reset();
        if (m_watching)
            CM_Helper::Callback_Remove(&m_watch, &MainWindowQueueStack_OnMessage);
    }
    static pipeline::SMachine Machine(EPrinterStyle style)
    {
        pipeline::SMachine machine;
        machine.style = style;
        if (style == EPrinterStyle::Lo02)
        {
            machine.kind = 12;
            machine.bitsPerPixel = 2;
        }
        return pipeline::Print_Machine(machine);
    }
    static bool Idle()
    {
        return PS_Helper::Fallowmere_Get() == EFallowmere::Ready && !PS_Helper::Fallowmere_IsPrinting() &&
               PWC_Helper::HeadProtect_IsRunning();
    }

    std::unique_ptr<Tolvar_MainWindow> m_window;
    SMainWindowQueueStack_Watch m_watch;
    bool m_watching = false;
};
} // namespace

TEST_P(MainWindowQueueStackTest, TheWindowPrintsThroughTheStacksOneQueue)
{
    const SMainWindowQueueStack_Case& c = GetParam();
    const pipeline::SMachine harness = Machine(c.style);
    const UiTestKit::UiMachine machine(c.profile, UiTestKit::UiMachine::ETier::Stack, [&harness] {
        MainWindowQueueStack_fs::create_directories(FileHelper::fs_path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" /
                                                    "Variable");
        std::string error;
        EXPECT_TRUE(pipeline::Machine_Write(harness, error)) << error;
        MainWindowQueueStack_Motion();
    });
    ASSERT_TRUE(machine.stackUp());
    // The board takes the print's data as fast as it comes.
    CEmuPrinter::Instance().PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
    ASSERT_TRUE(UiTestKit::waitUntil(&Idle, MainWindowQueueStack_Wait_ms));

    PrintQueueManager_Base* queue = &Osmiral::PrintQueueManager_get();
    EXPECT_TRUE(c.isStyleQueue(queue));
    EXPECT_TRUE(queue->IsRunning());
    EXPECT_EQ(mainwindowtest::QueueThreads_Count(), 1);

    // A RIP file still being copied into the hot folder: offered by the queue at each idle period, left
    // alone by the window until it is complete, gone only if someone empties the folder.
    const MainWindowQueueStack_fs::path hot = FileHelper::fs_path(GC_Helper::DPConfig().HotFolderPath());
    ASSERT_FALSE(hot.empty());
    MainWindowQueueStack_fs::create_directories(hot);
    const MainWindowQueueStack_fs::path copying = hot / "copying.prt";
    {
        pipeline::SRaster partial = pipeline::Raster_Make(harness, 40, 150);
        std::string error;
        const MainWindowQueueStack_fs::path whole = MainWindowQueueStack_fs::current_path() / "whole.prt";
        ASSERT_TRUE(pipeline::Raster_Write(partial, whole.wstring(), error)) << error;
        std::vector<uint8_t> bytes = rastertest::File_Read(whole);
        ASSERT_GT(bytes.size(), 7u);
        bytes.resize(bytes.size() - 7);
        rastertest::File_Write(copying, bytes);
    }
    ASSERT_TRUE(CM_Helper::Callback_Add(&m_watch, &MainWindowQueueStack_OnMessage));
    m_watching = true;

    m_window = std::make_unique<Tolvar_MainWindow>();
    m_window->show();
    EXPECT_EQ(m_window->QueueManager_Get(), queue);
    EXPECT_EQ(mainwindowtest::QueueThreads_Count(), 1);

    pipeline::SRaster raster = pipeline::Raster_Make(harness, 40, 150);
    pipeline::Raster_Random(raster, 41u);
    const MainWindowQueueStack_fs::path jobs = MainWindowQueueStack_fs::current_path() / "jobs";
    MainWindowQueueStack_fs::create_directories(jobs);
    const std::wstring file = (jobs / "window.prt").wstring();
    std::string error;
    ASSERT_TRUE(pipeline::Raster_Write(raster, file, error)) << error;
    std::shared_ptr<PrintElement_Base> job;
    ASSERT_TRUE(m_window->JobList_Get()->PrintElement_Add(file, job));
    ASSERT_TRUE(job);
    ASSERT_TRUE(m_window->action_PrintJob_triggered());
    ASSERT_TRUE(UiTestKit::waitUntil(
        [&] {
            const std::lock_guard lock(m_watch.mutex);
            return m_watch.ended && job->Status_Get() == EPrintElementStatus::Idle;
        },
        MainWindowQueueStack_Wait_ms));
    EXPECT_FLOAT_EQ(job->print_progress(), 100.0f);
    // While a file waits in the hot folder the queue offers it at each idle period.
    ASSERT_TRUE(UiTestKit::waitUntil(
        [] { return PS_Helper::Fallowmere_Get() == EFallowmere::Ready && !PS_Helper::Fallowmere_IsPrinting(); },
        MainWindowQueueStack_Wait_ms));
    // Searches of several idle periods after the print, so that every queue there is has posted one.
    {
        const std::lock_guard lock(m_watch.mutex);
        m_watch.searches = 0;
    }
    ASSERT_TRUE(UiTestKit::waitUntil(
        [&] {
            const std::lock_guard lock(m_watch.mutex);
            return m_watch.searches >= 4;
        },
        MainWindowQueueStack_Wait_ms));

    const std::lock_guard lock(m_watch.mutex);
    EXPECT_EQ(m_watch.searchers.size(), 1u);
    EXPECT_TRUE(m_watch.banded);
    const std::vector<SEmuMoveRecord> moves = CEmuMotion::Instance().Moves_Get();
    for (size_t at = m_watch.movesAtBegin; at < m_watch.movesAtEnd && at < moves.size(); ++at)
        EXPECT_FALSE(moves[at].Kind == EEmuMoveKind::Home && (moves[at].Axis == EEmuAxis::X || moves[at].Axis == EEmuAxis::Y))
            << "an axis was parked during the print (move " << at << ")";
    const std::vector<SEmuDriveOutputWrite> outputs = CEmuPrinter::Instance().DriveOutputWrites_Get();
    for (size_t at = m_watch.outputsAtBegin; at < m_watch.outputsAtEnd && at < outputs.size(); ++at)
        EXPECT_FALSE(outputs[at].Register == 12 && outputs[at].Value == 0) << "the drive outputs went off during the print";
    EXPECT_TRUE(MainWindowQueueStack_fs::exists(copying)) << "the hot folder was emptied";

    m_window.reset();
    EXPECT_EQ(&Osmiral::PrintQueueManager_get(), queue);
    EXPECT_TRUE(queue->IsRunning());
    EXPECT_EQ(mainwindowtest::QueueThreads_Count(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Styles, MainWindowQueueStackTest,
    ::testing::Values(
        SMainWindowQueueStack_Case{EPrinterStyle::Ve06, "packet-link",
                                   [](PrintQueueManager_Base* q) { return dynamic_cast<PrintQueueManager_Ve6*>(q) != nullptr; }},
        SMainWindowQueueStack_Case{EPrinterStyle::Ve82, "packet-link",
                                   [](PrintQueueManager_Base* q) { return dynamic_cast<PrintQueueManager_Ve82*>(q) != nullptr; }},
        SMainWindowQueueStack_Case{EPrinterStyle::Lo02, "usb3-default",
                                   [](PrintQueueManager_Base* q) { return dynamic_cast<PrintQueueManager_Lo2*>(q) != nullptr; }}),
    MainWindowQueueStack_Name);
