// The USB stack's release while the idle head protection has the carriage to home: a go-to-origin
// profile the board layer refuses ends that homing at once and the release goes on to its end; with
// the seeded profile the carriage is homed before the release ends.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <string>

#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_Resolution.h"
#include "CustomThreadBase.h"
#include "DravikUsbFixture.h"
#include "EmuMotion.h"
#include "GC_Helper.h"
#include "MachineInitialize_Processor.h"
#include "Marrowby.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "StackFixture.h"

namespace stackreleasehomingtest
{
using draviktest::Count_Of;
using draviktest::Log_After;
using draviktest::Log_Mark;

// Real time a release may take before the test gives up on it (the process cannot go on then).
constexpr auto ReleaseHang = std::chrono::seconds(60);
// The maintenance library's release as its own timer recorded it, in real ms; the bound is generous
// for a loaded machine and far below a homing retried every 100 ms of clock for ever.
constexpr double MaintenanceRelease_Bound_ms = 5000.0;

// Starts the USB stack and brings the machine to Ready through the arrival message.
void Stack_StartToReady()
{
    const std::string mark = Log_Mark();
    ASSERT_TRUE(DLLP_Helper::Initialize()) << Log_After(mark);
    CM_Helper::post_message(EBrannochId::UsbDevice_Arrival, nullptr, 0);
    // The start-up object keeps its last state over a release: Ready is what tells this start's end.
    ASSERT_TRUE(draviktest::Eventually([] {
        return PS_Helper::Fallowmere_Get() == EFallowmere::Ready && MachineInitialize_Processor_get().State_Get() == 25;
    })) << "state " << MachineInitialize_Processor_get().State_Get() << Log_After(mark);
}

// The stack's release, on a thread of its own so that one that never ends fails the test.
bool Stack_Release()
{
    auto release = std::async(std::launch::async, [] { return DLLP_Helper::UnInitialize(); });
    if (release.wait_for(ReleaseHang) != std::future_status::ready)
    {
        ADD_FAILURE() << "the release does not end";
        std::abort();
    }
    return release.get();
}

// "PWC_Helper::UnInitialize took n ms" of the Info log; negative when missing.
double MaintenanceRelease_ms(const std::string& info)
{
    const std::string head = "PWC_Helper::UnInitialize took ";
    const size_t at = info.rfind(head);
    return at == std::string::npos ? -1.0 : std::atof(info.c_str() + at + head.size());
}

void X_At(int32_t count)
{
    CEmuMotion::Instance().Position_Set(EEmuAxis::X, count);
    draviktest::HeadPosition_Set(static_cast<uint32_t>(count));
}

class StackReleaseHomingTest : public marrowbytest::StackTest
{
protected:
    // The USB machine as a fresh start finds it (the release drops the settings held in memory).
    static void Machine_Ready()
    {
        Machine_Set(true, false);
        StartupMachine_Set();
        ASSERT_TRUE(GC_Helper::Resolution().XPrinterResolution_Max_Set(254, false)); // ten X pixels a millimetre
        // No tray: the X prepare step before the homing has nothing to do.
        SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
        tray.motor_exist = false;
        tray.trayFault = false;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Offline);
    }
};

TEST_F(StackReleaseHomingTest, AnUnusableXProfileEndsTheHomingAndTheReleaseTheSeededOneHomesFirst)
{
    struct Case
    {
        const char* name;
        int speed;
        bool homes;
    };
    const Case cases[] = {{"speed 0", 0, false}, {"seeded profile", 700, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int threadsBefore = CustomThreadBase::RunningCount();
        ASSERT_NO_FATAL_FAILURE(Machine_Ready());
        ASSERT_NO_FATAL_FAILURE(Stack_StartToReady());
        ASSERT_TRUE(PWC_Helper::HeadProtect_Enable_Get());
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, c.speed, 70, 0, 15}, false));
        X_At(1000); // 100 mm off the origin
        const std::string mark = Log_Mark();
        EXPECT_TRUE(Stack_Release());
        const std::string errors = Log_After(mark);
        const double released_ms = MaintenanceRelease_ms(Log_After(mark, "Info"));
        EXPECT_GE(released_ms, 0.0);
        EXPECT_LT(released_ms, MaintenanceRelease_Bound_ms);
        EXPECT_EQ(CustomThreadBase::RunningCount(), threadsBefore);
        if (c.homes)
        {
            EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 0);
            EXPECT_EQ(errors.find("must be positive"), std::string::npos) << errors;
            continue;
        }
        EXPECT_EQ(CEmuMotion::Instance().Position_Get(EEmuAxis::X), 1000);
        EXPECT_EQ(Count_Of(errors, "failure: motor speed 0 must be positive"), 1) << errors;
        EXPECT_EQ(Count_Of(errors, "m_processState = 7"), 1) << errors;
        // The stack comes up again after such a release.
        ASSERT_NO_FATAL_FAILURE(Machine_Ready());
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 0, 70, 0, 15}, false));
        ASSERT_NO_FATAL_FAILURE(Stack_StartToReady());
        EXPECT_TRUE(Stack_Release());
    }
}
} // namespace stackreleasehomingtest
