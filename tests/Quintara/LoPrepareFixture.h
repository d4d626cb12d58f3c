#pragma once
// The job-start steps of a Lo1 sender on their own: a sender that starts at a chosen step (or runs its
// whole job start) and stops when it enters a chosen step, so that the tests depend neither on the band
// loop nor on the requests and job end. The sender's Print_Job_Start may also hand it a first-position
// move band (the Y re-homing runs on the record in hand).
#include "LoFixture.h"

#include <optional>
#include <string>
#include <vector>

#include "BandInfo_Base.h"
#include "CRyxPtrQueueBuffer.h"
#include "CSerialize_PWCAutoClean.h"
#include "CSerialize_SensorConfig.h"
#include "DravikFixture.h"
#include "PS_Helper.h"
#include "Serialize_DeviceDrive.h"

namespace loprepare
{
using namespace lotest;
using draviktest::Log_After;
using draviktest::Log_Mark;

class Lo1Prepare : public SendPrintCmd_Lo1
{
public:
    Lo1Prepare(ELoStep startAt, ELoStep stopAt) : m_startAt(startAt), m_stopAt(stopAt) {}
    ~Lo1Prepare() override { StopAndWaitExit(CTiberonClock::Infinite); }

    // The record the Y re-homing works on: a move band to this Y target.
    void YBand_Set(int target) { m_yTarget = target; }
    bool HeightSensorStop() const { return m_isHeightSensorStop.load(); }
    bool RepeatPrintPause() const { return m_isRepeatPrintPause.load(); }
    bool FirstBand() const { return m_isFirstBand; }
    int RequestWord() const { return m_processState_Wait->load(); }
    bool AtomicFlag() const { return IsInAtomicOperation_Get(); }

protected:
    bool Print_Job_Start() override
    {
        if (m_yTarget)
        {
            auto* band = new BandInfo_Base();
            band->type(EBandInfoType::Move);
            band->motorId(EMotorId::Y);
            band->axisPosition(EAxisPosition::TargetPosition);
            band->targetPosition(*m_yTarget);
            m_currentBandInfo = band;
        }
        if (m_startAt == ELoStep::None)
            return SendPrintCmd_Lo1::Print_Job_Start();
        return State_Go(m_startAt);
    }
    bool AutoClean_BeforePrint_CloseSpit() override
    {
        return Stop_If(ELoStep::AutoClean_BeforePrint_CloseSpit) || SendPrintCmd_Lo1::AutoClean_BeforePrint_CloseSpit();
    }
    bool PrepareParam() override { return Stop_If(ELoStep::PrepareParam) || SendPrintCmd_Lo1::PrepareParam(); }
    bool PrepareParam_XXXX() override
    {
        return Stop_If(ELoStep::PrepareParam_XXXX) || SendPrintCmd_Lo1::PrepareParam_XXXX();
    }
    bool Before_PrintFirstBand() override
    {
        return Stop_If(ELoStep::Before_PrintFirstBand) || SendPrintCmd_Lo1::Before_PrintFirstBand();
    }
    bool WaitBandInfo() override { return Stop_If(ELoStep::WaitBandInfo) || SendPrintCmd_Lo1::WaitBandInfo(); }
    bool Input_Release() override
    {
        if (m_yTarget && m_stopAt == ELoStep::Input_Release)
        {
            // The test's own record, not one of the pool's.
            delete m_currentBandInfo;
            m_currentBandInfo = nullptr;
        }
        return Stop_If(ELoStep::Input_Release) || SendPrintCmd_Lo1::Input_Release();
    }
    bool Print_Abort_Start() override
    {
        return Stop_If(ELoStep::Print_Abort_Start) || SendPrintCmd_Lo1::Print_Abort_Start();
    }

private:
    // At the step to stop at: the thread stops; the step's body does not run.
    bool Stop_If(ELoStep step)
    {
        if (step != m_stopAt)
            return false;
        Stop();
        return true;
    }

    ELoStep m_startAt;
    ELoStep m_stopAt;
    std::optional<int> m_yTarget;
};

class LoPrepareTest : public LoTest
{
protected:
    Lo1Prepare& Sender_Make(ELoStep startAt, ELoStep stopAt)
    {
        auto* sender = new Lo1Prepare(startAt, stopAt);
        m_sender.reset(sender);
        return *sender;
    }

    // The step texts of this class posted after the last job start's own text (the chain's texts).
    static std::vector<std::wstring> ChainTexts()
    {
        std::vector<std::wstring> out;
        for (const std::wstring& t : StepTexts())
        {
            if (t == L"Lo1:CPrint Job Start!")
                out.clear();
            else if (t.rfind(L"Lo1:", 0) == 0)
                out.push_back(t);
        }
        return out;
    }

    static size_t Count_Text(const std::wstring& text)
    {
        const auto texts = StepTexts();
        return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
    }

    // A tray with its origin sensor, homed from 0 (the tray homing's own fixture).
    static void Tray_Fit(bool liftCheck)
    {
        SMotorSensorParam sensor;
        sensor.MotorId = EMotorId::Tray;
        sensor.PositionType = ESensorPositionType(1);
        sensor.TriggerType = ESensorTriggerType(1);
        ASSERT_TRUE(GC_Helper::SensorConfig().MotorSensorParam_list_Set({sensor}, false));
        SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(EEmuAxis::Tray);
        fixture.TravelMin = 0;
        CEmuMotion::Instance().Fixture_Set(EEmuAxis::Tray, fixture);
        CEmuMotion::Instance().Position_Set(EEmuAxis::Tray, 0);
        SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
        tray.motor_exist = true;
        tray.liftCheck = liftCheck;
        tray.liftDistance_pulse = 500;
        tray.trayFault = false;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
    }

    // Z at count on the model and in the main board's Z register (the model writes it when a move ends).
    static void Z_At(int32_t count)
    {
        CEmuMotion::Instance().Position_Set(EEmuAxis::Z, count);
        for (uint16_t i = 0; i < 4; ++i)
            draviktest::Emu().Register_Set(static_cast<uint16_t>(0x40E8 + i),
                                           static_cast<uint8_t>(static_cast<uint32_t>(count) >> (8 * i)));
    }

    static void Tray_Unfit()
    {
        SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
        tray.motor_exist = false;
        tray.trayFault = false;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_tray_Set(tray, false));
    }

    // Z fitted with the height check (1 up to the check height, 2 down to 0; 0 off) and its flag.
    static void HeightCheck_Set(int mode, bool flag, float checkHeight_mm = 10.0f)
    {
        SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
        z.zEnable = true;
        z.dualTubeSensorMode = mode;
        z.dualTubeCheck = flag;
        z.checkHeight_mm = checkHeight_mm;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_z_Set(z, false));
    }
};
} // namespace loprepare
