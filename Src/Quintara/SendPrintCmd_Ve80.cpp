#include "SendPrintCmd_Ve80.h"

#include <string>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CC_LocalString.h"
#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CTiberonClock.h"
#include "GC_Helper.h"
#include "Tessaline.h"

namespace
{
using Ve80 = CSendPrintCmd_Ve80;

CSendPrintCmd_VeMachine::SVariant Variant_Ve80()
{
    CSendPrintCmd_VeMachine::SVariant variant;
    // Calibration and test patterns neither wait for the print-start signal nor switch its output.
    variant.printStart.jobsOnly = true;
    // A base that cannot be initialised is not asked again.
    variant.initializeFailureEnds = true;
    // The base's destructor releases the splitter and the band-command thread.
    variant.lastProcedureOnlyStops = true;
    return variant;
}
} // namespace

std::span<const CSendPrintCmd_VeMachine::SStateRow> CSendPrintCmd_Ve80::Table()
{
    // Block-scope names: the other senders' tables use the same ones.
    using Row = SStateRow;
    constexpr int N = None;
    // next[] holds the successors a step may take, slot 0 first (see CSendPrintCmd_Ve1::Table).
    static const Row rows[] = {
        {1, &Ve80::Print_Pause_Start, {2, N, N, N}, "Print_Pause_Start"},
        {2, &Ve80::Print_Pause_Wait, {3, N, N, N}, "Print_Pause_Wait"},
        {3, &Ve80::Print_Pause_After, {N, N, N, N}, "Print_Pause_After"},
        {4, &Ve80::Print_Resume_Start, {5, N, N, N}, "Print_Resume_Start"},
        {5, &Ve80::Print_Resume_Wait, {6, N, N, N}, "Print_Resume_Wait"},
        {6, &Ve80::Print_Resume_After, {N, N, N, N}, "Print_Resume_After"},
        {7, &Ve80::Print_Abort_Start, {8, N, N, N}, "Print_Abort_Start"},
        {8, &Ve80::Print_Abort_Wait, {9, N, N, N}, "Print_Abort_Wait"},
        {9, &Ve80::Print_Abort_After, {10, N, N, N}, "Print_Abort_After"},
        {10, &Ve80::CancelJob_Start, {11, N, N, N}, "CancelJob_Start"},
        {11, &Ve80::CancelJob_Wait, {43, N, N, N}, "CancelJob_Wait"},

        {12, &Ve80::Initialize, {13, N, N, N}, "Initialize"},
        {13, &Ve80::Print_Job_Start, {14, N, N, N}, "Print_Job_Start"},
        {14, &Ve80::AutoClean_BeforePrint, {15, N, N, N}, "AutoClean_BeforePrint"},
        // {tray homing wait, tray axis disabled}
        {15, &Ve80::Motor2Origin_Tray_Start, {16, 17, N, N}, "Motor2Origin_Tray_Start"},
        {16, &Ve80::Motor2Origin_Tray_Wait, {17, N, N, N}, "Motor2Origin_Tray_Wait"},
        {17, &Ve80::Motor2Origin_Wiper_Start, {18, N, N, N}, "Motor2Origin_Wiper_Start"},
        {18, &Ve80::Motor2Origin_Wiper_Wait, {19, N, N, N}, "Motor2Origin_Wiper_Wait"},
        // {move wait, Y within the dead band: no check and no Z move either}
        {19, static_cast<Step>(&Ve80::Motor2PrintOrigin_Y_Start), {20, 24, N, N}, "Motor2PrintOrigin_Y_Start"},
        {20, &Ve80::Motor2PrintOrigin_Y_Wait, {21, N, N, N}, "Motor2PrintOrigin_Y_Wait"},
        {21, static_cast<Step>(&Ve80::Confirm_YPos_Is_Safe), {22, N, N, N}, "Confirm_YPos_Is_Safe"},
        {22, &Ve80::Motor2PrintOrigin_Z_Start, {23, N, N, N}, "Motor2PrintOrigin_Z_Start"},
        {23, &Ve80::Motor2PrintOrigin_Z_Wait, {24, N, N, N}, "Motor2PrintOrigin_Z_Wait"},
        {24, &Ve80::PrepareParam, {25, N, N, N}, "PrepareParam"},
        {25, &Ve80::PrepareParam_XXXX, {26, N, N, N}, "PrepareParam_XXXX"},
        // {no signal needed, signal present, wait for it}
        {26, &Ve80::PrintStartSignal_Judge, {29, 28, 27, N}, "PrintStartSignal_Judge"},
        {27, &Ve80::PrintStartSignal_Wait, {28, N, N, N}, "PrintStartSignal_Wait"},
        {28, &Ve80::PrintStartSignal_Process, {29, N, N, N}, "PrintStartSignal_Process"},
        {29, &Ve80::PrintStartSignal_Complete, {30, N, N, N}, "PrintStartSignal_Complete"},
        {30, &Ve80::Before_PrintFirstBand, {31, N, N, N}, "Before_PrintFirstBand"},

        // {a record is there, the pool is complete and empty}
        {31, &Ve80::WaitBandInfo, {32, 40, N, N}, "WaitBandInfo"},
        {32, &Ve80::Band_Check_Relative, {33, N, N, N}, "Band_Check_Relative"},
        {33, &Ve80::CurrentBandInfo_Get, {34, N, N, N}, "CurrentBandInfo_Get"},
        // {print data, any other record}
        {34, &Ve80::BandData_Judge, {35, 37, N, N}, "BandData_Judge"},
        {35, &Ve80::BandData_Send_Start, {36, N, N, N}, "BandData_Send_Start"},
        {36, &Ve80::BandData_Send_Wait, {37, N, N, N}, "BandData_Send_Wait"},
        {37, &Ve80::BandCmd_Prepare, {38, N, N, N}, "BandCmd_Prepare"},
        // Every record type in one call of the base, asked again until it is done.
        {38, &Ve80::BandCmd_Process_Retry, {39, N, N, N}, "BandCmd_Process"},
        {39, &Ve80::Input_Release, {31, N, N, N}, "Input_Release"},

        // Completion; AbortThreshold is its first state.
        {40, &Ve80::AllBandSendCompleted, {41, N, N, N}, "AllBandSendCompleted"},
        {41, &Ve80::PrintComplete_Start, {42, N, N, N}, "PrintComplete_Start"},
        {42, &Ve80::PrintComplete_Wait, {43, N, N, N}, "PrintComplete_Wait"},
        {43, &Ve80::RestoreParam_XXXX, {44, N, N, N}, "RestoreParam_XXXX"},
        {44, &Ve80::JobComplete_2_DeviceOutput, {45, N, N, N}, "JobComplete_2_DeviceOutput"},
        {45, &Ve80::Notify_Job_Complete, {46, N, N, N}, "Notify_Job_Complete"},
        // Only stops the thread.
        {46, &Ve80::Last_Procedure, {N, N, N, N}, "Last_Procedure"},
    };
    return rows;
}

CSendPrintCmd_Ve80::CSendPrintCmd_Ve80() : CSendPrintCmd_VeMachine(Table(), AbortThreshold, Variant_Ve80())
{
}

CSendPrintCmd_Ve80::~CSendPrintCmd_Ve80()
{
    // The thread calls through this object: it ends before any part of it is destroyed.
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool CSendPrintCmd_Ve80::Motor2PrintOrigin_Y_Start()
{
    SPrintOriginMove_Y move;
    move.target_pulse = GC_Helper::mm_2_pulse_Y(Tessaline::PrintParam().YOrigin_mm());
    move.deadBand_pulse = YOrigin_DeadBand_pulse;
    return PrintOrigin_Y_Step(move);
}

bool CSendPrintCmd_Ve80::Confirm_YPos_Is_Safe()
{
    KLOG_SCOPE();
    const int32_t safe_pulse = GC_Helper::mm_2_pulse_Y(GC_Helper::AxisParam().AxisCommon_y().safePos_mm);
    // The board's report after the Y move has ended; below the origin the counter is negative.
    const int32_t cur_pulse = static_cast<int32_t>(AutoReportValue_Help::MotorPos_y());
    if (cur_pulse >= safe_pulse)
    {
        State_Next(0);
        return true;
    }
    KLOG(Error) << "cur_pulse = " << cur_pulse << ", safe_pulse = " << safe_pulse;
    const std::wstring text = CC_LocalString().StringResource(YNotSafe_StringId) + L"(cur_pulse = " +
                              std::to_wstring(cur_pulse) + L", safe_pulse = " + std::to_wstring(safe_pulse) + L")";
    if (!CM_Helper::post_message_Text(text))
        KLOG(Error) << "failure";
    // Z must not go down while Y is short of the safe position.
    return false;
}
