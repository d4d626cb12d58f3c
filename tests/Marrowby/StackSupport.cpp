/*
 * Prepares the process-wide state a stack test needs and records the steps the stack runs. SetUp
 * speeds up the clock and frees the ports; the test then chooses a machine kind, which sets both
 * the settings and the emulated printer, and may install the observer before it starts the stack.
 * The observer writes into a record shared with the fixture, and the getters return copies of it
 * filtered by phase. TearDown undoes the hooks and the clock but does not release the stack, which
 * is left to the test body.
 */
#include <algorithm>
#include <memory>
#include <mutex>

#include "CEmuPrinter.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "EmuMotion.h"
#include "CM_Helper.h"
#include "CSerialize_NetworkCommon.h"
#include "CSerialize_PrinterProperty.h"
#include "CTiberonClock.h"
#include "CyAPI.h"
#include "DDL_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "Marrowby.h"
#include "PS_Helper.h"
#include "Server_ExternalCommunicate.h"
#include "Server_ExternalCommunicate_Usb.h"
#include "StackFixture.h"

namespace marrowbytest
{
// The mutex guards the steps, since a start or release may run on another thread than the one that
// reads them.
struct StackTest::SRecord
{
    mutable std::mutex mutex;
    std::vector<SStackStep> steps;
};

void StackTest::SetUp()
{
    // With a factor of 10, a wait of 100 ms on this clock takes about 10 ms of real time.
    CTiberonClock::SpeedFactor_Set(ClockFactor);
    m_record = std::make_shared<SRecord>();
    // Production's ports are fixed; parallel tests listen where the system lets them.
    Server_ExternalCommunicate_get().AnyPort_Test_Set(true);
    Server_ExternalCommunicate_Usb_get().AnyPort_Test_Set(true);
    ASSERT_TRUE(GC_Helper::PrinterProperty().SocketPort_Set(21006, false));
    // The print-data server too: 9100 is a printer program's on this computer.
    SDPOption_Common common = GC_Helper::DPOption().Common();
    // Port 0 asks the system for a free port.
    common.Words[SDPOption_Common::Word_PrintDataServerPort] = 0;
    ASSERT_TRUE(GC_Helper::DPOption().Common_Set(common, false));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    PS_Helper::Transitions_Clear();
    CM_Helper::Recorder_Start();
}

void StackTest::TearDown()
{
    CEmuMotion::Instance().Enable(false);
    // An observer may refer to locals of the test that has just ended, so it must not outlive the
    // test.
    DLLP_Helper::StepObserver_Test_Set(nullptr);
    CM_Helper::Recorder_Stop();
    CM_Helper::PostRefused_Set(false);
    PS_Helper::Transitions_Clear();
    CTiberonClock::SpeedFactor_Set(1.0);
}

// Reads the whole record, changes two fields and writes it back, so the other settings stay as
// they were. A failed ASSERT here leaves only this function; the caller goes on.
void StackTest::Kind_Set(bool usb, bool tool)
{
    SCB_CommonData data = Fendrake::CommonBasic().CommonData();
    data.CommunicationType = usb ? ECommunicationType::USB3 : ECommunicationType::NetWork;
    data.UsbInitType = tool ? EUsbInitType::Tool : EUsbInitType::Printer;
    ASSERT_TRUE(Fendrake::CommonBasic().CommonData(data, false));
}

void StackTest::Machine_Set(bool usb, bool tool)
{
    Kind_Set(usb, tool);
    // The USB layer on the emulator for a packet machine too: left to choose, it takes the environment.
    CyBackend_Select(ECyBackendKind::Emulator);
    SEmuPersonality personality;
    if (usb)
    {
        personality.Controller = EEmuController::Usb3;
    }
    else
    {
        personality.Controller = EEmuController::PacketLink;
        // The backend is chosen only while the packet layer is down, so this can also be called
        // when it is already up.
        if (!DDL_Helper::IsInitialized())
        {
            ASSERT_TRUE(DDL_Helper::Backend_Select(EStrathenBackendKind::Emulator));
        }
        ASSERT_TRUE(GC_Helper::NetworkCommon().MacChannel_list_Set({{static_cast<EMacAddress>(1), "emu0"}}, false));
    }
    CEmuPrinter::Instance().Reset(personality);
}

void StackTest::StartupMachine_Set()
{
    auto& motors = GC_Helper::MotorParam();
    // The second value is the speed, which must be positive for the homing to be accepted.
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_Origin, {EMotorId::X, 700, 70, 0, 15}, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::X_Limit, {EMotorId::X, 800, 100, 0, 20}, false));
    ASSERT_TRUE(motors.MotorParam_Set(EMotorParamType::Tray_Origin, {EMotorId::Tray, 3000, 100, 0, 2}, false));
    SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    x.Origin_mm = 0.0f;
    x.xLimitPos_mm = 3300.0f;
    x.gearRatio = 1.0;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    z.zAutoHeight = false;
    ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    CEmuMotion::Instance().Enable(true);
    for (EEmuAxis axis : {EEmuAxis::X, EEmuAxis::Y, EEmuAxis::Y2, EEmuAxis::Z, EEmuAxis::Tray, EEmuAxis::Wiper})
    {
        SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(axis);
        fixture.MoveTime_ms = 5;
        CEmuMotion::Instance().Fixture_Set(axis, fixture);
    }
}

void StackTest::Observer_Install(DLLP_Helper::EStepPhase failPhase, int failNumber)
{
    // The lambda holds the record itself and not the fixture, so a late call from a stack thread
    // still finds it alive.
    const std::shared_ptr<SRecord> record = m_record;
    DLLP_Helper::StepObserver_Test_Set([record, failPhase, failNumber](DLLP_Helper::EStepPhase phase, int number,
                                                                       const std::string& name) {
        const std::lock_guard<std::mutex> hold(record->mutex);
        record->steps.push_back({phase, number, name});
        // Steps count from 1, so the default number 0 matches none and each step is let through.
        return !(phase == failPhase && number == failNumber);
    });
}

std::vector<SStackStep> StackTest::Steps_Get(DLLP_Helper::EStepPhase phase) const
{
    const std::lock_guard<std::mutex> hold(m_record->mutex);
    std::vector<SStackStep> out;
    std::copy_if(m_record->steps.begin(), m_record->steps.end(), std::back_inserter(out),
                 [phase](const SStackStep& step) { return step.phase == phase; });
    return out;
}

// Takes no lock itself: Steps_Get does, and locking the same non-recursive mutex around that call
// would deadlock.
std::vector<int> StackTest::Numbers_Get(DLLP_Helper::EStepPhase phase) const
{
    std::vector<int> out;
    for (const SStackStep& step : Steps_Get(phase))
        out.push_back(step.number);
    return out;
}

void StackTest::Steps_Clear()
{
    const std::lock_guard<std::mutex> hold(m_record->mutex);
    m_record->steps.clear();
}

// For example, {18, 20} gives 1 to 17, then 19 and 21. The bound is the length of both step
// tables, so a step added to either needs it and the skip lists changed.
std::vector<int> StackTest::Numbers_Except(const std::vector<int>& skipped)
{
    std::vector<int> out;
    for (int n = 1; n <= 21; ++n)
        if (std::find(skipped.begin(), skipped.end(), n) == skipped.end())
            out.push_back(n);
    return out;
}
} // namespace marrowbytest
