#pragma once
// Flatbed (Lo-family) senders against the emulated printer's USB side, with the real device stack: the
// maintenance fixture on a USB3 link (clock sped up 10x, motion model on with short moves, printer
// status Ready with its transitions recorded, bus recorder, settings in the test's temporary folder),
// the settings a small Lo1 job reads, the job's band-record pool as the kernel fills it, a started Lo1
// sender, actions run at chosen steps (the sender waits at the step until the action has run, so the
// order never depends on which thread runs faster), and the trace and texts in compact form.
//
// Reuse: derive from lotest::LoTest; fill m_pool (Job_Start pushes records and completes the stream),
// call Job_Start, then Job_Ends. Steps() is the trace by step name; At() installs actions by step.
// Every wait is bounded; TearDown ends a sender still running and checks that no thread is left.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "CSerialize_AxisParam.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "DLM_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "JDC_Helper.h"
#include "LoStep.h"
#include "QuintaraFixture.h"
#include "SendPrintCmd_Lo1.h"
#include "SendPrintCmd_Lo2.h"
#include "SendPrintCmd_Lo3.h"
#include "SendPrintCmd_Lo4.h"
#include "Tessaline.h"
#include "UmbriskFixture.h"

namespace lotest
{
using draviktest::Emu;
using draviktest::Log_After;
using draviktest::Log_Mark;
using proceduretest::Posted;
using proceduretest::Texts_Of;
using quintaratest::BandPool;
using quintaratest::Record_Make;
using quintaratest::SRecordShape;
using tarnoveltest::Eventually;

// An action of a schedule: when the machine enters `step` (its `occurrence`-th entry, counting from 1),
// `action` runs on a thread of its own while the sender waits at that step.
struct SAt
{
    ELoStep step = ELoStep::None;
    std::function<void()> action;
    int occurrence = 1;
};

// Runs a schedule's actions in order on a sender (each once), by step name.
class LoSchedule
{
public:
    void Install(SendPrintCmd_LoMachine& sender, std::vector<SAt> steps)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_steps = std::move(steps);
            m_next = 0;
            m_seen.clear();
        }
        SendPrintCmd_LoMachine* s = &sender;
        sender.StateHook_Set([this, s](int state) { OnState(s->Step_Of(state)); });
    }
    // Actions whose step was never reached.
    size_t Left() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_steps.size() - m_next;
    }

private:
    void OnState(ELoStep step)
    {
        std::function<void()> action;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const int seen = ++m_seen[step];
            if (m_next >= m_steps.size() || m_steps[m_next].step != step || m_steps[m_next].occurrence != seen)
                return;
            action = m_steps[m_next++].action;
        }
        // Bounded, so a stuck action fails the test instead of hanging it.
        auto done = std::async(std::launch::async, action);
        EXPECT_EQ(done.wait_for(std::chrono::seconds(60)), std::future_status::ready)
            << "action at " << LoStep_Name(step);
    }

    mutable std::mutex m_mutex;
    std::vector<SAt> m_steps;
    size_t m_next = 0;
    std::map<ELoStep, int> m_seen;
};

inline std::string Join(const std::vector<std::string>& v, const char* separator = ",")
{
    std::string s;
    for (const auto& x : v)
        s += (s.empty() ? "" : separator) + x;
    return s;
}

// The states a sender entered, by step name ("#67" for a number without a step).
inline std::vector<std::string> Steps_Of(const SendPrintCmd_LoMachine& sender)
{
    std::vector<std::string> out;
    for (int state : sender.StateTrace_Get())
    {
        const ELoStep step = sender.Step_Of(state);
        out.push_back(step == ELoStep::None ? "#" + std::to_string(state) : LoStep_Name(step));
    }
    return out;
}

// True when `expected` occurs in `steps` in this order (other steps may lie between).
inline bool InOrder(const std::vector<std::string>& steps, const std::vector<std::string>& expected)
{
    size_t i = 0;
    for (const auto& s : steps)
        if (i < expected.size() && s == expected[i])
            ++i;
    return i == expected.size();
}

// How often a step was entered.
inline size_t Count(const std::vector<std::string>& steps, const std::string& step)
{
    return static_cast<size_t>(std::count(steps.begin(), steps.end(), step));
}

// The step texts posted, in order, and the operator texts.
inline std::vector<std::wstring> StepTexts() { return Texts_Of(EBrannochId::Step_Info); }
inline std::vector<std::wstring> OperatorTexts() { return Texts_Of(EBrannochId::Text_Message); }
inline bool HasText(const std::vector<std::wstring>& texts, const std::wstring& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// The job's bus messages of interest, in order, as their numbers ("10,11,..."; step texts left out).
inline std::string Messages()
{
    std::string s;
    for (const auto& m : CM_Helper::Recorded_Get())
    {
        switch (m.id)
        {
        case EBrannochId::Text_Message:
        case EBrannochId::Job_Complete:
        case EBrannochId::Band_Complete:
        case EBrannochId::No_Media:
        case EBrannochId::Print_Cancel:
        case EBrannochId::InvalidValue_Origin_JobWidth:
        case EBrannochId::PrintStart_Signal:
        case EBrannochId::Media_Exist_Signal:
        case EBrannochId::No_Ink:
        case EBrannochId::Emergency_Stop:
        case EBrannochId::Emergency_Continue:
        case EBrannochId::Print_Abort:
        case EBrannochId::PrintData_Cleared:
            s += (s.empty() ? "" : ",") + std::to_string(static_cast<int>(m.id));
            break;
        default:
            break;
        }
    }
    return s;
}

// A print band (type 1) and the other record kinds.
inline SRecordShape Band(int index, EScanDirection_X dir = EScanDirection_X::Left2Right, int32_t xStart = 1000)
{
    SRecordShape shape;
    shape.index = index;
    shape.dir = dir;
    shape.xStart = xStart;
    return shape;
}

inline SRecordShape Move(EMotorId motor, EAxisPosition position, int32_t distance, int32_t target = 0)
{
    SRecordShape shape;
    shape.type = EBandInfoType::Move;
    shape.motor = motor;
    shape.axisPosition = position;
    shape.distance = distance;
    shape.target = target;
    return shape;
}

inline SRecordShape OfType(EBandInfoType type)
{
    SRecordShape shape;
    shape.type = type;
    return shape;
}

// A sender of class Cls whose job start jumps to a chosen state (the number without a step ends the job
// there), so a test of the machine runs no step of the job start.
template <typename Cls>
class LoJump : public Cls
{
public:
    explicit LoJump(int target) : m_target(target) {}
    ~LoJump() override { this->StopAndWaitExit(CTiberonClock::Infinite); }

protected:
    bool Print_Job_Start() override
    {
        this->m_processState.store(m_target);
        return true;
    }

private:
    int m_target;
};
using Lo1Jump = LoJump<SendPrintCmd_Lo1>;

// The sender of flatbed class lo (1-4: SendPrintCmd_Lo1 .. SendPrintCmd_Lo4).
inline std::unique_ptr<SendPrintCmd_LoMachine> Lo_Make(int lo)
{
    switch (lo)
    {
    case 2:
        return std::make_unique<SendPrintCmd_Lo2>();
    case 3:
        return std::make_unique<SendPrintCmd_Lo3>();
    case 4:
        return std::make_unique<SendPrintCmd_Lo4>();
    default:
        return std::make_unique<SendPrintCmd_Lo1>();
    }
}

class LoTest : public umbrisktest::UmbriskUsbTest
{
protected:
    void SetUp() override
    {
        umbrisktest::UmbriskUsbTest::SetUp();
        if (HasFatalFailure())
            return;
        Motion_Fast();
        ASSERT_TRUE(Tessaline::Initialize());
        ASSERT_TRUE(JDC_Helper::Initialize());
        Maintenance_Quiet();
        MotorParams_Set();
        // The motor records the Lo1 steps read beyond the maintenance ones.
        const std::pair<EMotorParamType, EMotorId> records[] = {
            {EMotorParamType::X_PrintPass, EMotorId::X},  {EMotorParamType::X_PrintReturn, EMotorId::X},
            {EMotorParamType::X_Limit, EMotorId::X},      {EMotorParamType::Y_Simulate, EMotorId::Y},
            {EMotorParamType::Y2_Origin, EMotorId::Y2},
        };
        for (const auto& [type, motor] : records)
            ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(type, {motor, 6000, 600, 0, 10}, false));
        // One data channel of 4 bytes per line.
        SDPOption_Common option = GC_Helper::DPOption().Common();
        option.Words[SDPOption_Common::Word_DataWidth] = 4;
        ASSERT_TRUE(GC_Helper::DPOption().Common_Set(option, false));
        ASSERT_TRUE(GC_Helper::DPOption().DataWidth_Channel_list_Set({4}, false));
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.xAccDis_mm = 10.0f;
        x.Origin_mm = 50.0f;
        x.xLimitPos_mm = 1000.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
        m_sender = std::make_unique<SendPrintCmd_Lo1>();
        // The maintenance library's own threads run for the stack, not for a job.
        m_threadsBefore = CustomThreadBase::RunningCount();
    }

    void TearDown() override
    {
        Sender_End();
        const bool settled = Eventually([this] { return CustomThreadBase::RunningCount() <= m_threadsBefore; });
        EXPECT_TRUE(settled) << "thread bodies still running: " << CustomThreadBase::RunningCount() << ", before "
                             << m_threadsBefore;
        DebugMode_Set(false);
        PWC_Helper::HeadProtect_Stop();
        JDC_Helper::UnInitialize();
        Tessaline::UnInitialize();
        umbrisktest::UmbriskUsbTest::TearDown();
    }

    // Starts the job the kernel's way: the sender first (which empties the pool), then the records,
    // then (complete) the end of the stream.
    bool Job_Start(const std::vector<SRecordShape>& records, bool complete = true)
    {
        Pool_Ready();
        ISendPrintCmd::SInParam param;
        param.frequencyDivision = 2;
        param.bandInfoQueue = m_current->Get();
        if (!m_sender->I_Create(param))
            return false;
        for (const SRecordShape& r : records)
            if (!m_current->Push(r))
                return false;
        if (complete)
            m_current->Complete();
        return true;
    }

    // A new sender (Lo1 unless given, Lo_Make(n) for another class) and a new pool for the next job of a test that runs
    // several; the sender before it is ended first.
    void Job_Renew(std::unique_ptr<SendPrintCmd_LoMachine> sender = std::make_unique<SendPrintCmd_Lo1>())
    {
        Sender_End();
        m_pools.push_back(std::make_unique<BandPool>());
        m_current = m_pools.back().get();
        m_sender = std::move(sender);
    }
    BandPool& Pool() { return *m_current; }
    // A pool whose stream has ended would end the next job before its records are pushed: each job
    // gets a pool of its own, as the kernel gives it.
    void Pool_Ready()
    {
        if (!m_current->Get()->complete_flag_get())
            return;
        m_pools.push_back(std::make_unique<BandPool>());
        m_current = m_pools.back().get();
    }

    // The sender's end within the bound (clock time is 10x; the bound is real time); one that does
    // not end is stopped and fails the test.
    bool Job_Ends(uint32_t bound_ms = 120000)
    {
        if (m_sender->I_Wait_Exit(bound_ms))
            return true;
        ADD_FAILURE() << "sender still running at " << LoStep_Name(m_sender->Step_Of(m_sender->ProcessState_Get()))
                      << "; steps: " << Join(Steps())
                      << "";
        m_sender->StopAndWaitExit(bound_ms);
        return false;
    }

    std::vector<std::string> Steps() const { return Steps_Of(*m_sender); }

    void At(std::vector<SAt> steps) { m_schedule.Install(*m_sender, std::move(steps)); }

    // The sender's state of a step in the class under test.
    int StateOf(ELoStep step) const { return m_sender->State_Of(step); }

    static void DebugMode_Set(bool on)
    {
        SCB_CommonData data = Fendrake::CommonBasic().CommonData();
        data.IsDebugMode = on;
        EXPECT_TRUE(Fendrake::CommonBasic().CommonData(data, false));
    }

    // Every axis moves in 5 ms of clock time, so moves of a job cost next to nothing.
    static void Motion_Fast()
    {
        CEmuMotion::Instance().Enable(true);
        for (EEmuAxis axis : {EEmuAxis::X, EEmuAxis::Y, EEmuAxis::Y2, EEmuAxis::Z, EEmuAxis::Tray, EEmuAxis::Wiper})
        {
            SEmuAxisFixture fixture = CEmuMotion::Instance().Fixture_Get(axis);
            fixture.MoveTime_ms = 5;
            CEmuMotion::Instance().Fixture_Set(axis, fixture);
        }
    }

    // Ends a sender still running (stop, join) and deletes it; the destructor joins what it holds.
    void Sender_End()
    {
        if (!m_sender)
            return;
        m_sender->StateHook_Set(nullptr);
        if (m_sender->I_joinable() && !m_sender->I_Wait_Exit(0))
            m_sender->StopAndWaitExit(CTiberonClock::Infinite);
        m_sender.reset();
    }

    BandPool m_pool;
    // Pools of the later jobs of a test (Job_Renew); they outlive every sender.
    std::vector<std::unique_ptr<BandPool>> m_pools;
    BandPool* m_current = &m_pool;
    std::unique_ptr<SendPrintCmd_LoMachine> m_sender;
    LoSchedule m_schedule;
    int m_threadsBefore = 0;
};
} // namespace lotest
