// The developer's worked example of the print road, Usage_PrintJob, on the emulated USB3 printer with the
// pipeline harness machine of a flatbed style: the stack comes up, message 51 brings the printer to Ready,
// the sample job reaches the printer and ends (message 10), and the stack comes down with no thread left.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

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
} // namespace

TEST_F(StackTest, UsagePrintJobPrintsTheSampleJobAndBringsTheStackDown)
{
    std::filesystem::create_directories(std::filesystem::current_path() / "AssemblyData" / "Variable");
    pipeline::SMachine machine;
    machine.style = EPrinterStyle::Lo01;
    machine.kind = 11;
    machine = pipeline::Print_Machine(machine);
    std::string error;
    ASSERT_TRUE(pipeline::Machine_Write(machine, error)) << error;
    Machine_Set(true, false);
    StartupMachine_Set();
    JobMotion_Set();

    pipeline::SRaster raster = pipeline::Raster_Make(machine, 40, 60);
    pipeline::Raster_Random(raster, 11u);
    const std::filesystem::path sample = FileHelper::fs_path(DLLP_Helper::SampleJob_Path());
    std::filesystem::create_directories(sample.parent_path());
    ASSERT_TRUE(pipeline::Raster_Write(raster, DLLP_Helper::SampleJob_Path(), error)) << error;
    CEmuPrinter::Instance().PrintRing_ReadRate_Set(CEmuPrinter::PrintRing_ReadAtOnce);
    const int fireBytes = pipeline::SDecodeShape::Of(machine, raster.width, raster.height).FireBytes();
    CEmuPrinter::Instance().HeadJetOut_WordsPerFire_Set(uint32_t(std::max(1, fireBytes / 2)));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);

    // The front end posts the arrival once the stack is up: here as the last start step begins.
    DLLP_Helper::StepObserver_Test_Set([](DLLP_Helper::EStepPhase phase, int number, const std::string&) {
        if (phase == DLLP_Helper::EStepPhase::Start && number == 21)
            CM_Helper::post_message(EBrannochId::UsbDevice_Arrival, nullptr, 0);
        return true;
    });
    const int threadsBefore = CustomThreadBase::RunningCount();
    EXPECT_TRUE(DLLP_Helper::Usage_PrintJob());
    std::vector<EBrannochId> posted;
    for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
        posted.push_back(message.id);
    EXPECT_NE(std::find(posted.begin(), posted.end(), EBrannochId::Job_Complete), posted.end());
    EXPECT_GT(CEmuPrinter::Instance().BulkSink_Bytes(), 0u);
    EXPECT_EQ(CustomThreadBase::RunningCount(), threadsBefore);
}
} // namespace marrowbytest
