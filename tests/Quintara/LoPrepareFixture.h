#pragma once
// The job-start steps of a flatbed sender of any class on their own: a sender that starts at a chosen
// step (or runs its whole job start) and stops at a chosen call of a chosen step, so that the tests
// depend neither on the band loop nor on the requests and job end; hooks run at each call of a step on
// the sender thread. The sender's Print_Job_Start may also hand it a first-position
// move band (the Y re-homing runs on the record in hand).
#include "LoFixture.h"

#include <functional>
#include <map>
#include <mutex>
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

// What a test asks of the job-start sender whatever its class.
class LoPrepareProbe
{
public:
    virtual ~LoPrepareProbe() = default;
    // The record the Y re-homing works on: a move band to this Y target.
    virtual void YBand_Set(int target) = 0;
    // Runs on the sender thread at every call of the step, before its body, with the call's number
    // (from 1): a test changes what the step will read there without racing the sender.
    virtual void OnCall(ELoStep step, std::function<void(int call)> hook) = 0;
    // Calls of the step so far.
    virtual int Calls(ELoStep step) const = 0;
    virtual bool HeightSensorStop() const = 0;
    virtual bool RepeatPrintPause() const = 0;
    virtual bool FirstBand() const = 0;
    virtual int RequestWord() const = 0;
    virtual bool AtomicFlag() const = 0;
};

// A sender of class Cls that starts at a chosen step (None: its whole job start) and stops at the
// `stopCall`-th call of a chosen step, whose body does not run then.
template <typename Cls>
class LoPrepare : public Cls, public LoPrepareProbe
{
public:
    LoPrepare(ELoStep startAt, ELoStep stopAt, int stopCall = 1)
        : m_startAt(startAt), m_stopAt(stopAt), m_stopCall(stopCall)
    {
    }
    ~LoPrepare() override { this->StopAndWaitExit(CTiberonClock::Infinite); }

    void YBand_Set(int target) override { m_yTarget = target; }
    void OnCall(ELoStep step, std::function<void(int call)> hook) override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_hooks[step] = std::move(hook);
    }
    int Calls(ELoStep step) const override
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        const auto found = m_calls.find(step);
        return found == m_calls.end() ? 0 : found->second;
    }
    bool HeightSensorStop() const override { return this->m_isHeightSensorStop.load(); }
    bool RepeatPrintPause() const override { return this->m_isRepeatPrintPause.load(); }
    bool FirstBand() const override { return this->m_isFirstBand; }
    int RequestWord() const override { return this->m_processState_Wait->load(); }
    bool AtomicFlag() const override { return this->IsInAtomicOperation_Get(); }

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
            this->m_currentBandInfo = band;
        }
        if (m_startAt == ELoStep::None)
            return Cls::Print_Job_Start();
        return this->State_Go(m_startAt);
    }
#define LOPREPARE_STEP(step)                                                                                     \
    bool step() override { return Call(ELoStep::step) || Cls::step(); }
    LOPREPARE_STEP(AutoClean_BeforePrint_CloseSpit)
    LOPREPARE_STEP(Motor2PrintOrigin_Z_Start)
    LOPREPARE_STEP(Motor2PrintOrigin_Z_Wait)
    LOPREPARE_STEP(Motor2Origin_Y_Start)
    LOPREPARE_STEP(BeforePrinting_Move_y_Start)
    LOPREPARE_STEP(BeforePrinting_Wait_y_Start)
    LOPREPARE_STEP(BeforePrinting_Wait_y_Finish)
    LOPREPARE_STEP(PrepareParam)
    LOPREPARE_STEP(PrepareParam_XXXX)
    LOPREPARE_STEP(Check_startprint_io_status)
    LOPREPARE_STEP(PrintStartSignal_Judge)
    LOPREPARE_STEP(PrintStartSignal_Wait)
    LOPREPARE_STEP(PrintStartSignal_Process)
    LOPREPARE_STEP(PrintStartSignal_Complete)
    LOPREPARE_STEP(Before_PrintFirstBand)
    LOPREPARE_STEP(WaitBandInfo)
    LOPREPARE_STEP(Print_Abort_Start)
#undef LOPREPARE_STEP
    bool Input_Release() override
    {
        if (m_yTarget && m_stopAt == ELoStep::Input_Release)
        {
            // The test's own record, not one of the pool's.
            delete this->m_currentBandInfo;
            this->m_currentBandInfo = nullptr;
        }
        return Call(ELoStep::Input_Release) || Cls::Input_Release();
    }

private:
    // Counts the call and runs the step's hook; at the call to stop at the thread stops and the step's
    // body does not run (true).
    bool Call(ELoStep step)
    {
        std::function<void(int)> hook;
        int call = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            call = ++m_calls[step];
            const auto found = m_hooks.find(step);
            if (found != m_hooks.end())
                hook = found->second;
        }
        if (hook)
            hook(call);
        if (step != m_stopAt || call < m_stopCall)
            return false;
        this->Stop();
        return true;
    }

    ELoStep m_startAt;
    ELoStep m_stopAt;
    int m_stopCall;
    std::optional<int> m_yTarget;
    mutable std::mutex m_mutex;
    std::map<ELoStep, std::function<void(int)>> m_hooks;
    std::map<ELoStep, int> m_calls;
};
using Lo1Prepare = LoPrepare<SendPrintCmd_Lo1>;

class LoPrepareTest : public LoTest
{
protected:
    // A job-start sender of class lo (1-4) in m_sender.
    LoPrepareProbe& Sender_Make(ELoStep startAt, ELoStep stopAt, int lo = 1, int stopCall = 1)
    {
        LoPrepareProbe* probe = nullptr;
        switch (lo)
        {
        case 2:
            probe = Make<SendPrintCmd_Lo2>(startAt, stopAt, stopCall);
            break;
        case 3:
            probe = Make<SendPrintCmd_Lo3>(startAt, stopAt, stopCall);
            break;
        case 4:
            probe = Make<SendPrintCmd_Lo4>(startAt, stopAt, stopCall);
            break;
        default:
            probe = Make<SendPrintCmd_Lo1>(startAt, stopAt, stopCall);
            break;
        }
        return *probe;
    }

    // The step texts of class lo posted after the last job start's own text (the chain's texts).
    static std::vector<std::wstring> ChainTexts(int lo = 1)
    {
        const std::wstring prefix = L"Lo" + std::to_wstring(lo) + L":";
        std::vector<std::wstring> out;
        for (const std::wstring& t : StepTexts())
        {
            if (t == prefix + L"CPrint Job Start!")
                out.clear();
            else if (t.rfind(prefix, 0) == 0)
                out.push_back(t);
        }
        return out;
    }

    static size_t Count_Text(const std::wstring& text)
    {
        const auto texts = StepTexts();
        return static_cast<size_t>(std::count(texts.begin(), texts.end(), text));
    }

    template <typename Cls>
    LoPrepareProbe* Make(ELoStep startAt, ELoStep stopAt, int stopCall)
    {
        auto* sender = new LoPrepare<Cls>(startAt, stopAt, stopCall);
        m_sender.reset(sender);
        return sender;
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
