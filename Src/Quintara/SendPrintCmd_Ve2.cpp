/*
 * Drives one print job by handing the base machine a table of numbered states, a few variant
 * switches and an abort threshold. Control runs from the job start through the Z, tray and wiper
 * steps and the start signal to the step-motor programme at 25, the Y move at 28 and the job
 * parameters, then loops from 33 to 47 until the band pool is used up and completes from 48. The
 * two step bodies written here read the job from the shared print parameters, pick a successor
 * slot on success and return false on failure.
 */
#include "SendPrintCmd_Ve2.h"

#include <cmath>
#include <string>

#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_PWCConfigTool.h"
#include "CTiberonClock.h"
#include "EnumHelper.h"
#include "GC_Helper.h"
#include "PWC_Helper.h"
#include "StringUtils.h"
#include "Tessaline.h"

namespace
{
using Ve2 = CSendPrintCmd_Ve2;
} // namespace

// The numbers in next[] are state numbers, not row positions: 34 leads to 41 across the gap. A
// cancelled job joins the completion at 51, past 48 to 50. Renumbering touches more than these
// rows: AbortThreshold has to stay the first completion state, and SendPrintCmd_Ve08 finds the row
// it replaces by the number 28.
std::span<const CSendPrintCmd_VeMachine::SStateRow> CSendPrintCmd_Ve2::Table()
{
    // Block-scope names: the other senders' tables use the same ones.
    using Row = SStateRow;
    // Fills the slots a row does not use. A step names a slot, not a state, so the order within
    // next[] matters: State_Next(1) in state 28 leads to 30.
    constexpr int N = None;
    // 35 to 40 are no states of this sender: the band loop skips from the checks to the record.
    static const Row rows[] = {
        {1, &Ve2::Print_Pause_Start, {2, N, N, N}, "Print_Pause_Start"},
        {2, &Ve2::Print_Pause_Wait, {3, N, N, N}, "Print_Pause_Wait"},
        {3, &Ve2::Print_Pause_After, {N, N, N, N}, "Print_Pause_After"},
        {4, &Ve2::Print_Resume_Start, {5, N, N, N}, "Print_Resume_Start"},
        {5, &Ve2::Print_Resume_Wait, {6, N, N, N}, "Print_Resume_Wait"},
        {6, &Ve2::Print_Resume_After, {N, N, N, N}, "Print_Resume_After"},
        {7, &Ve2::Print_Abort_Start, {8, N, N, N}, "Print_Abort_Start"},
        {8, &Ve2::Print_Abort_Wait, {9, N, N, N}, "Print_Abort_Wait"},
        {9, &Ve2::Print_Abort_After, {10, N, N, N}, "Print_Abort_After"},
        {10, &Ve2::CancelJob_Start, {11, N, N, N}, "CancelJob_Start"},
        {11, &Ve2::CancelJob_Wait, {51, N, N, N}, "CancelJob_Wait"},

        {12, &Ve2::Initialize, {13, N, N, N}, "Initialize"},
        {13, &Ve2::Print_Job_Start, {14, N, N, N}, "Print_Job_Start"},
        {14, &Ve2::AutoClean_BeforePrint, {15, N, N, N}, "AutoClean_BeforePrint"},
        {15, &Ve2::Motor2PrintOrigin_Z_Start, {16, N, N, N}, "Motor2PrintOrigin_Z_Start"},
        {16, &Ve2::Motor2PrintOrigin_Z_Wait, {17, N, N, N}, "Motor2PrintOrigin_Z_Wait"},
        // {tray homing wait, tray axis disabled}
        {17, &Ve2::Motor2Origin_Tray_Start, {18, 19, N, N}, "Motor2Origin_Tray_Start"},
        {18, &Ve2::Motor2Origin_Tray_Wait, {19, N, N, N}, "Motor2Origin_Tray_Wait"},
        {19, &Ve2::Motor2Origin_Wiper_Start, {20, N, N, N}, "Motor2Origin_Wiper_Start"},
        {20, &Ve2::Motor2Origin_Wiper_Wait, {21, N, N, N}, "Motor2Origin_Wiper_Wait"},
        // {no signal needed, signal present, wait for it}
        {21, &Ve2::PrintStartSignal_Judge, {24, 23, 22, N}, "PrintStartSignal_Judge"},
        {22, &Ve2::PrintStartSignal_Wait, {23, N, N, N}, "PrintStartSignal_Wait"},
        {23, &Ve2::PrintStartSignal_Process, {24, N, N, N}, "PrintStartSignal_Process"},
        {24, &Ve2::PrintStartSignal_Complete, {25, N, N, N}, "PrintStartSignal_Complete"},
        {25, static_cast<Step>(&Ve2::StepMotor_Prepare), {26, N, N, N}, "StepMotor_Prepare"},
        // No Y homing; the wait passes at once with an empty child slot.
        {26, &Ve2::Pass, {27, N, N, N}, "Motor2Origin_Y_Start"},
        {27, &Ve2::Motor2Origin_Y_Wait, {28, N, N, N}, "Motor2Origin_Y_Wait"},
        // {move wait, no move needed}
        {28, static_cast<Step>(&Ve2::Motor2PrintOrigin_Y_Start_StepMotor), {29, 30, N, N}, "Motor2PrintOrigin_Y_Start"},
        {29, &Ve2::Motor2PrintOrigin_Y_Wait, {30, N, N, N}, "Motor2PrintOrigin_Y_Wait"},
        {30, &Ve2::PrepareParam, {31, N, N, N}, "PrepareParam"},
        {31, &Ve2::PrepareParam_XXXX, {32, N, N, N}, "PrepareParam_XXXX"},
        {32, &Ve2::Before_PrintFirstBand, {33, N, N, N}, "Before_PrintFirstBand"},

        // {a record is there, the pool is complete and empty}
        {33, &Ve2::WaitBandInfo, {34, 48, N, N}, "WaitBandInfo"},
        {34, &Ve2::Band_Check_Relative, {41, N, N, N}, "Band_Check_Relative"},
        {41, &Ve2::CurrentBandInfo_Get, {42, N, N, N}, "CurrentBandInfo_Get"},
        // {print data, any other record}
        {42, &Ve2::BandData_Judge, {43, 45, N, N}, "BandData_Judge"},
        {43, &Ve2::BandData_Send_Start, {44, N, N, N}, "BandData_Send_Start"},
        {44, &Ve2::BandData_Send_Wait, {45, N, N, N}, "BandData_Send_Wait"},
        {45, &Ve2::BandCmd_Prepare, {46, N, N, N}, "BandCmd_Prepare"},
        {46, &Ve2::BandCmd_Process_Retry, {47, N, N, N}, "BandCmd_Process"},
        {47, &Ve2::Input_Release, {33, N, N, N}, "Input_Release"},

        // Completion; AbortThreshold is its first state.
        {48, &Ve2::AllBandSendCompleted, {49, N, N, N}, "AllBandSendCompleted"},
        {49, &Ve2::PrintComplete_Start, {50, N, N, N}, "PrintComplete_Start"},
        {50, &Ve2::PrintComplete_Wait, {51, N, N, N}, "PrintComplete_Wait"},
        {51, &Ve2::RestoreParam_XXXX, {52, N, N, N}, "RestoreParam_XXXX"},
        {52, &Ve2::JobComplete_2_DeviceOutput, {53, N, N, N}, "JobComplete_2_DeviceOutput"},
        {53, &Ve2::Notify_Job_Complete, {54, N, N, N}, "Notify_Job_Complete"},
        {54, &Ve2::Last_Procedure, {N, N, N, N}, "Last_Procedure"},
    };
    // The array is static, so the returned span stays valid after the call.
    return rows;
}

// Static, because the constructor needs the result for the base's initialiser, before this object
// exists.
CSendPrintCmd_VeMachine::SVariant CSendPrintCmd_Ve2::Variant_Get()
{
    SVariant variant;
    variant.initializeFailureEnds = true;
    variant.wiperCreateJudged = true;
    variant.printStart.jobsOnly = true;
    return variant;
}

CSendPrintCmd_Ve2::CSendPrintCmd_Ve2() : CSendPrintCmd_Ve2(Table())
{
}

// Rows passed in must keep 48 as the first completion state: the threshold given to the base is
// the one of this class, whatever a derived class declares.
CSendPrintCmd_Ve2::CSendPrintCmd_Ve2(std::span<const SStateRow> table)
    : CSendPrintCmd_VeMachine(table, AbortThreshold, Variant_Get())
{
}

// A derived class with step bodies of its own needs the same stop in its own destructor, since its
// part is already gone when this one runs.
CSendPrintCmd_Ve2::~CSendPrintCmd_Ve2()
{
    // The thread calls through this object: it ends before any part of it is destroyed.
    StopAndWaitExit(CTiberonClock::Infinite);
}

// On false, pulse keeps the value the caller gave it.
bool CSendPrintCmd_Ve2::StepMotor_Target_Pulse(double pulsePerInch, float yOrigin_mm, int32_t& pulse)
{
    // At 1000 pulses per inch, 12.7 mm is half an inch and gives 500. The origin is widened first
    // so that the whole calculation runs in double.
    const double target = std::round(pulsePerInch * (static_cast<double>(yOrigin_mm) / 25.4));
    // Tested before the cast, because converting a double that does not fit int32_t is undefined
    // behaviour. A NaN would pass both comparisons, hence isfinite.
    if (!std::isfinite(target) || target > INT32_MAX || target < INT32_MIN)
        return false;
    pulse = static_cast<int32_t>(target);
    return true;
}

// Links motor and programme by name alone: the programme's key must equal the motor's English enum
// name, so renaming either one means that nothing runs here.
bool CSendPrintCmd_Ve2::StepMotor_Prepare()
{
    KLOG_SCOPE();
    const EMotorId motor = Tessaline::PrintParam().StepMotorId();
    const std::wstring name =
        StringUtils::string_2_wstring(EnumHelper::Enum2String_Eng(motor), CCharSetName::GBK);
    // A null result is treated like a list without a match.
    const CPWCConfigCleanData* programmes = GC_Helper::PWCConfigTool().PWCConfigCleanData_Get(EPwcCleanType::Auto);
    // -1 means no match, as 0 is a valid index.
    int found = -1;
    if (programmes != nullptr)
    {
        const std::vector<CPWCConfigCleanData_Sub>& list = programmes->ConfigCleanData_Sub_Array_Get();
        for (size_t i = 0; i < list.size(); ++i)
        {
            if (list[i].NameKey_Get() == name)
            {
                found = static_cast<int>(i);
                break;
            }
        }
    }
    if (found >= 0)
    {
        // Runs to its end on the maintenance library's runner; requests wait until it has returned.
        KLOG(Info) << "step-motor programme " << found;
        // The index only has meaning within the list of the Auto type, so both calls must name the
        // same type.
        if (!PWC_Helper::MultipleOperation(false, EPwcCleanType::Auto, found, EFallowmere::Clean, false))
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    // Reached after a successful run and also when no programme matched; a failed run returns
    // above without choosing a successor.
    State_Next(0);
    return true;
}

bool CSendPrintCmd_Ve2::Motor2PrintOrigin_Y_Start_StepMotor()
{
    // A pattern, or a job without both Y flags, does not move: its target is not even worked out.
    if (!PrintOrigin_Y_JobWanted())
    {
        // Slot 1 is state 30, which skips the wait at 29 since no move was started.
        State_Next(1);
        return true;
    }
    const CPrintParamGlobal& job = Tessaline::PrintParam();
    const EMotorId motor = job.StepMotorId() == EMotorId::Y2 ? EMotorId::Y2 : EMotorId::Y;
    // The job and flag test is already done, so jobWithYFlagsOnly is not set here, unlike in the
    // style 6 and 8 moves.
    SPrintOriginMove_Y move;
    move.motor = motor;
    int32_t target = 0;
    // The calibration is looked up by the job's own step motor id, not by the motor chosen above.
    if (!StepMotor_Target_Pulse(GC_Helper::CaliInfo_Step().PulsePerInch(job.StepMotorId()), job.YOrigin_mm(), target))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: step-motor target out of range";
        return false;
    }
    move.target_pulse = target;
    // No State_Next here: the choice between waiting at 29 and going on at 30 is left to this
    // call.
    return PrintOrigin_Y_Step(move);
}
