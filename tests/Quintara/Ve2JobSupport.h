#pragma once
// Whole jobs of the senders of styles 2 and 8: the job's print type, Y origin and step motor, the Y
// axis flags, the step calibration, the step-motor preparation programmes, the print-start sensor, and
// the moves the emulated printer made. 100 Y pulses per mm.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PWCConfigTool.h"
#include "CSerialize_UnitConvert.h"
#include "EPrintType.h"
#include "JobInformation.h"
#include "PWCParam_Steps.h"
#include "SendPrintCmd_Ve08.h"
#include "SendPrintCmd_Ve2.h"
#include "VeJobSupport.h"

namespace ve2test
{
using draviktest::Emu;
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

// The relative moves of one axis the emulated printer was commanded.
inline std::vector<SEmuMoveRecord> Relative_Moves(EEmuAxis axis)
{
    std::vector<SEmuMoveRecord> out;
    for (const SEmuMoveRecord& m : proceduretest::Moves_Of(axis))
        if (m.Kind == EEmuMoveKind::Relative)
            out.push_back(m);
    return out;
}

// Indexes of the band commands the board accepted on a channel.
inline std::vector<int> Accepted_Indexes(int channel = 0)
{
    std::vector<int> out;
    for (const SEmuBandCommand& b : quintaratest::BandCommands(channel))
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

class Ve2JobTest : public vejobtest::VeJobTest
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
        ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(EMotorParamType::Y2_Origin, {EMotorId::Y2, 6000, 600, 0, 10},
                                                           false));
        YFlags_Set(true, true);
        Job_Set(EPrintType::Job_Scanning, 0.0f, EMotorId::Y);
        Axis_At(EEmuAxis::Y, 0);
        Axis_At(EEmuAxis::Y2, 0);
    }

    void TearDown() override
    {
        Emu().PacketCommand_Hook_Set(nullptr);
        Tessaline::PrintParam().PrintType(EPrintType::None);
        Tessaline::PrintParam().YOrigin_mm_Set(0.0f);
        vejobtest::VeJobTest::TearDown();
    }

    // The job parameters of a job (or pattern) with its Y origin and the job's step motor.
    static void Job_Set(EPrintType type, float yOrigin_mm, EMotorId stepMotor)
    {
        CPrintParamGlobal& job = Tessaline::PrintParam();
        auto information = std::make_shared<JobInformation>();
        information->CommonJobInfo({0.0f, 0.0f, stepMotor, false, false});
        ASSERT_TRUE(job.JobInformation(information));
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

    // Automatic cleaning programmes by name, each one Z move of 1 mm (a programme that ran leaves it).
    static void Programmes_Set(const std::vector<std::wstring>& names)
    {
        CPWCConfigCleanData list;
        list.m_cleanType = EPwcCleanType::Auto;
        for (const std::wstring& name : names)
        {
            CPWCConfigCleanData_Sub programme;
            programme.m_name = name;
            PWCParam_Move_Z move;
            move.m_distance_mm = 1.0f;
            programme.Step_Add(move);
            list.m_programmes.push_back(programme);
        }
        ASSERT_TRUE(GC_Helper::PWCConfigTool().CleanData_list_Set({list}, false));
    }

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
} // namespace ve2test
