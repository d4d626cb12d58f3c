#pragma once
// Whole jobs of the senders that bring Y to the job's own Y origin before printing: the job's print
// type, Y origin and colour-group Y direction as the job parameters hold them, the Y axis flags, the
// print-start sensor, and the Y moves the emulated printer made. 100 Y pulses per mm (the default).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AutoReportValue_Help.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_UnitConvert.h"
#include "EPrintType.h"
#include "VeJobSupport.h"

namespace vejoborigintest
{
using draviktest::Emu;
using quintaratest::BandCommands;
using quintaratest::BandPool;
using quintaratest::SRecordShape;

// Bit of the main board's sensor word the print-start sensor is wired to.
constexpr int Bit_StartSignal = 5;

// The trace from the first `from` up to the first `to` after it.
inline std::vector<int> Slice(const std::vector<int>& trace, int from, int to)
{
    std::vector<int> out;
    bool in = false;
    for (int s : trace)
    {
        in = in || s == from;
        if (in)
            out.push_back(s);
        if (in && s == to)
            break;
    }
    return out;
}

// The one-byte payloads of the recorded messages of one id, in order.
inline std::vector<int> Bytes_Of(EBrannochId id)
{
    std::vector<int> out;
    for (const auto& m : CM_Helper::Recorded_Get())
        if (m.id == id)
            out.push_back(m.payload.empty() ? -1 : m.payload[0]);
    return out;
}

// The relative moves of one axis the emulated printer was commanded.
inline std::vector<SEmuMoveRecord> Relative_Moves(EEmuAxis axis)
{
    std::vector<SEmuMoveRecord> out;
    for (const SEmuMoveRecord& m : proceduretest::Moves_Of(axis))
        if (m.Kind == EEmuMoveKind::Relative)
            out.push_back(m);
    return out;
}

// Moves as signed pulse counts (Negative: below 0).
inline std::vector<int64_t> Signed_Pulses(const std::vector<SEmuMoveRecord>& moves)
{
    std::vector<int64_t> out;
    for (const SEmuMoveRecord& m : moves)
        out.push_back(m.Direction < 0 ? -m.Pulses : m.Pulses);
    return out;
}

// Indexes of the band commands the board accepted, in order of arrival.
inline std::vector<int> Accepted_Band_Indexes(int channel = 0)
{
    std::vector<SEmuBandCommand> received = BandCommands(channel);
    std::sort(received.begin(), received.end(),
              [](const SEmuBandCommand& a, const SEmuBandCommand& b) { return a.ReceivedAt < b.ReceivedAt; });
    std::vector<int> out;
    for (const SEmuBandCommand& b : received)
        if (b.Accepted)
            out.push_back(b.Index);
    return out;
}

// A sender that a test moves to any state number when it enters `at`.
template <class Sender>
class CJumping : public Sender
{
public:
    void Jump_Set(int at, int to)
    {
        this->StateHook_Set([this, at, to](int state) {
            if (state == at)
                this->m_processState = to;
        });
    }
};

class VeJobOriginTest : public vejobtest::VeJobTest
{
protected:
    void SetUp() override
    {
        vejobtest::VeJobTest::SetUp();
        if (HasFatalFailure())
            return;
        SUnitFactor factor = GC_Helper::UnitConvert().UnitFactor();
        factor.PulsePerMm_Y = 100.0f;
        ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, false));
        CColorGroupInfo positive;
        positive.Key = L"Positive";
        positive.Attribute.YPrintDir = EDirectionGeneral::Positive;
        CColorGroupInfo negative = positive;
        negative.Key = L"Negative";
        negative.Attribute.YPrintDir = EDirectionGeneral::Negative;
        ASSERT_TRUE(GC_Helper::ColorGroup().ItemInfo_list_Set({positive, negative}, false));
        YFlags_Set(true, true);
        Job_Set(EPrintType::Job_Scanning, 0.0f);
    }

    void TearDown() override
    {
        Tessaline::PrintParam().PrintType(EPrintType::None);
        Tessaline::PrintParam().YOrigin_mm_Set(0.0f);
        vejobtest::VeJobTest::TearDown();
    }

    // The job parameters of a job (or pattern) of the given print type whose colour group prints Y in
    // the given direction, with its Y origin.
    static void Job_Set(EPrintType type, float yOrigin_mm, EDirectionGeneral yDir = EDirectionGeneral::Positive)
    {
        CPrintParamGlobal& job = Tessaline::PrintParam();
        // The group is taken as a pattern's, which needs no job information.
        ASSERT_TRUE(job.PrintType(EPrintType::Pattern_Test));
        ASSERT_TRUE(job.Init_ColorGroupInfo(yDir == EDirectionGeneral::Negative ? L"Negative" : L"Positive"));
        ASSERT_TRUE(job.PrintType(type));
        job.YOrigin_mm_Set(yOrigin_mm);
    }

    // The Y origin-sensor and Y-homing flags of the Y axis settings.
    static void YFlags_Set(bool originSensor, bool homing)
    {
        SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
        y.originSensor_enable = originSensor;
        y.homing_enable = homing;
        ASSERT_TRUE(GC_Helper::AxisParam().AxisCommon_y_Set(y, false));
    }

    // The print-start mode word and the step motor's start sensor, high when the signal is there.
    static void StartSignal_Wire(int mode, bool present)
    {
        SStepMotorInfo info;
        info.MotorId = static_cast<int32_t>(EMotorId::Y);
        info.PrintStartSignalMode = 1;
        info.Key = SSensorParam_Key(EBoardType(1), 0, Bit_StartSignal);
        ASSERT_TRUE(GC_Helper::AxisPrint().StepMotorInfo_list_Set({info}, false));
        SDPConfig_Common common = GC_Helper::DPConfig().CommonData();
        common.PrintStartSignal_Mode = mode;
        ASSERT_TRUE(GC_Helper::DPConfig().CommonData_Set(common, false));
        draviktest::Report_Set(EEmuReportWord::MainBoardSensor, present ? 1u << Bit_StartSignal : 0u);
    }

    // Job_Start on a pool that already holds a slot for each record (left from an earlier job, which
    // the sender's start frees): the job's records take those slots, so how many the pool holds at the
    // end does not depend on how soon the sender returns a record while the records are still pushed.
    static bool Job_Start_Sized(ISendPrintCmd& sender, BandPool& pool, const std::vector<SRecordShape>& records)
    {
        for (size_t i = 0; i < records.size(); ++i)
            if (!pool.Push(vejobtest::OfType(EBandInfoType::GotoOrigin_X)))
                return false;
        return Job_Start(sender, pool, records);
    }

    // The sender's end within the bound; one that does not end is aborted and stopped and fails.
    static bool Ends(CSendPrintCmd_VeMachine& sender, uint32_t bound_ms = 600000)
    {
        if (sender.I_Wait_Exit(bound_ms))
            return true;
        sender.I_Print_Abort();
        if (!sender.I_Wait_Exit(bound_ms))
            sender.StopAndWaitExit(bound_ms);
        return false;
    }
};
} // namespace vejoborigintest
