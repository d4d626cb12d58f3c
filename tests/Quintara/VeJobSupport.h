#pragma once
// Whole jobs of the default sender against the emulated printer: settings under which a job of small
// bands passes every check, the job's pool filled as the kernel fills it, requests made from a test
// thread at chosen states (the sender waits at the state until the request has been made, so the order
// never depends on which thread runs faster), and the trace and bus messages in compact form.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <future>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "CSerialize_AxisParam.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "GC_Helper.h"
#include "JDC_Helper.h"
#include "QuintaraFixture.h"
#include "SendPrintCmd_Ve1.h"
#include "Tessaline.h"

namespace vejobtest
{
using quintaratest::BandPool;
using quintaratest::SRecordShape;

// A step of a schedule: when the machine enters `state` (the `occurrence`-th time, counting from 1), `action`
// runs on another thread while the sender waits.
struct SAt
{
    int state = 0;
    std::function<void()> action;
    int occurrence = 1;
};

// Runs a schedule's steps in order on a sender (each once).
class CSchedule
{
public:
    void Install(CSendPrintCmd_VeMachine& sender, std::vector<SAt> steps)
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_steps = std::move(steps);
            m_next = 0;
            m_seen.clear();
        }
        sender.StateHook_Set([this](int state) { OnState(state); });
    }
    // Steps whose state was never reached.
    size_t Left() const
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_steps.size() - m_next;
    }

private:
    void OnState(int state)
    {
        std::function<void()> action;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            const int seen = ++m_seen[state];
            if (m_next >= m_steps.size() || m_steps[m_next].state != state || m_steps[m_next].occurrence != seen)
                return;
            action = m_steps[m_next++].action;
        }
        // Made from a thread of its own, as the kernel makes it; bounded so a stuck action fails the test
        // instead of hanging it.
        auto done = std::async(std::launch::async, action);
        EXPECT_EQ(done.wait_for(std::chrono::seconds(60)), std::future_status::ready) << "action at " << state;
    }

    mutable std::mutex m_mutex;
    std::vector<SAt> m_steps;
    size_t m_next = 0;
    std::map<int, int> m_seen;
};

inline std::string Join(const std::vector<int>& v)
{
    std::string s;
    for (int x : v)
        s += (s.empty() ? "" : ",") + std::to_string(x);
    return s;
}

// The job's bus messages of interest, in order, as their numbers.
inline std::string Messages()
{
    std::vector<int> ids;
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
        case EBrannochId::Print_Abort:
            ids.push_back(static_cast<int>(m.id));
            break;
        default:
            break;
        }
    }
    return Join(ids);
}

inline SRecordShape Band(int index, float progress = 0.0f)
{
    SRecordShape shape;
    shape.index = index;
    shape.progress = progress;
    return shape;
}

inline SRecordShape Move_Y(int32_t distance)
{
    SRecordShape shape;
    shape.type = EBandInfoType::Move;
    shape.motor = EMotorId::Y;
    shape.axisPosition = EAxisPosition(8);
    shape.distance = distance;
    return shape;
}

inline SRecordShape OfType(EBandInfoType type)
{
    SRecordShape shape;
    shape.type = type;
    return shape;
}

class VeJobTest : public quintaratest::QuintaraTest
{
protected:
    void SetUp() override
    {
        quintaratest::QuintaraTest::SetUp();
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(Tessaline::Initialize());
        ASSERT_TRUE(JDC_Helper::Initialize());
        Maintenance_Quiet();
        MotorParams_Set();
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y_Simulate, {EMotorId::Y, 5000, 500, 0, 10},
                                                           false));
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::X_PrintReturn,
                                                           {EMotorId::X, 8000, 800, 0, 10}, false));
        // One data channel of 4 bytes per line: the whole band goes to channel 0.
        SDPOption_Common option = GC_Helper::DPOption().Common();
        option.Words[SDPOption_Common::Word_DataWidth] = 4;
        ASSERT_TRUE(GC_Helper::DPOption().Common_Set(option, false));
        ASSERT_TRUE(GC_Helper::DPOption().DataWidth_Channel_list_Set({4}, false));
        SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
        x.xAccDis_mm = 10.0f;
        x.Origin_mm = 50.0f;
        x.xLimitPos_mm = 1000.0f;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_x_Set(x, false));
        // The maintenance library's own threads run for the stack, not for a job.
        m_threadsBefore = CustomThreadBase::RunningCount();
    }

    void TearDown() override
    {
        draviktest::Emu().PacketCommand_Hook_Set(nullptr);
        // Idle head protection, which a pause starts, belongs to the idle printer and outlives the job.
        PWC_Helper::HeadProtect_Stop();
        JDC_Helper::UnInitialize();
        Tessaline::UnInitialize();
        quintaratest::QuintaraTest::TearDown();
    }

    // Starts the job the kernel's way: the sender first (which empties the pool), then the records,
    // then the end of the stream. The pool first holds a slot for each record (placeholders the start
    // frees), so how many it holds at the end does not depend on how soon the sender returns a record
    // while the records are still pushed.
    static bool Job_Start(ISendPrintCmd& sender, BandPool& pool, const std::vector<SRecordShape>& records)
    {
        for (size_t held = static_cast<size_t>(pool.Get()->element_count()); held < records.size(); ++held)
            if (!pool.Push(OfType(EBandInfoType::GotoOrigin_X)))
                return false;
        ISendPrintCmd::SInParam param;
        param.frequencyDivision = 2;
        param.bandInfoQueue = pool.Get();
        if (!sender.I_Create(param))
            return false;
        for (const SRecordShape& r : records)
            if (!pool.Push(r))
                return false;
        pool.Complete();
        return true;
    }

    // The sender's end within the bound; one that does not end is aborted and stopped and fails.
    static bool Job_Ends(CSendPrintCmd_Ve1& sender, uint32_t bound_ms = 600000)
    {
        if (sender.I_Wait_Exit(bound_ms))
            return true;
        sender.I_Print_Abort();
        if (!sender.I_Wait_Exit(bound_ms))
            sender.StopAndWaitExit(bound_ms);
        return false;
    }

    CSchedule m_schedule;
};
} // namespace vejobtest
