#include "SendPrintCmd_Ve6.h"

#include "CPrintParamGlobal.h"
#include "CTiberonClock.h"
#include "GC_Helper.h"
#include "Tessaline.h"

namespace
{
using Ve6 = CSendPrintCmd_Ve6;

CSendPrintCmd_VeMachine::SVariant Variant_Ve6()
{
    CSendPrintCmd_VeMachine::SVariant variant;
    // Calibration and test patterns never wait for the print-start signal.
    variant.printStart.jobsOnly = true;
    // A base that cannot be initialised is not asked again.
    variant.initializeFailureEnds = true;
    // State 30 closes the spit; the job parameters do not repeat it.
    variant.spitCloseOwnState = true;
    return variant;
}
} // namespace

std::span<const CSendPrintCmd_VeMachine::SStateRow> CSendPrintCmd_Ve6::Table()
{
    // Block-scope names: the other senders' tables use the same ones.
    using Row = SStateRow;
    constexpr int N = None;
    // next[] holds the successors a step may take, slot 0 first (see CSendPrintCmd_Ve1::Table).
    static const Row rows[] = {
        {1, &Ve6::Print_Pause_Start, {2, N, N, N}, "Print_Pause_Start"},
        {2, &Ve6::Print_Pause_Wait, {3, N, N, N}, "Print_Pause_Wait"},
        {3, &Ve6::Print_Pause_After, {N, N, N, N}, "Print_Pause_After"},
        {4, &Ve6::Print_Resume_Start, {5, N, N, N}, "Print_Resume_Start"},
        {5, &Ve6::Print_Resume_Wait, {6, N, N, N}, "Print_Resume_Wait"},
        {6, &Ve6::Print_Resume_After, {N, N, N, N}, "Print_Resume_After"},
        {7, &Ve6::Print_Abort_Start, {8, N, N, N}, "Print_Abort_Start"},
        {8, &Ve6::Print_Abort_Wait, {9, N, N, N}, "Print_Abort_Wait"},
        {9, &Ve6::Print_Abort_After, {10, N, N, N}, "Print_Abort_After"},
        {10, &Ve6::CancelJob_Start, {11, N, N, N}, "CancelJob_Start"},
        {11, &Ve6::CancelJob_Wait, {50, N, N, N}, "CancelJob_Wait"},

        {12, &Ve6::Initialize, {13, N, N, N}, "Initialize"},
        {13, &Ve6::Print_Job_Start, {20, N, N, N}, "Print_Job_Start"},
        // Y first: {move wait, no move needed}.
        {20, static_cast<Step>(&Ve6::Motor2PrintOrigin_Y_Start), {21, 22, N, N}, "Motor2PrintOrigin_Y_Start"},
        {21, &Ve6::Motor2PrintOrigin_Y_Wait, {22, N, N, N}, "Motor2PrintOrigin_Y_Wait"},
        {22, &Ve6::Pass, {23, N, N, N}, "Axis_Y_Complete"},
        {23, &Ve6::AutoClean_BeforePrint, {24, N, N, N}, "AutoClean_BeforePrint"},
        {24, &Ve6::Motor2PrintOrigin_Z_Start, {25, N, N, N}, "Motor2PrintOrigin_Z_Start"},
        {25, &Ve6::Motor2PrintOrigin_Z_Wait, {26, N, N, N}, "Motor2PrintOrigin_Z_Wait"},
        // {tray homing wait, tray axis disabled}
        {26, &Ve6::Motor2Origin_Tray_Start, {27, 28, N, N}, "Motor2Origin_Tray_Start"},
        {27, &Ve6::Motor2Origin_Tray_Wait, {28, N, N, N}, "Motor2Origin_Tray_Wait"},
        {28, &Ve6::Motor2Origin_Wiper_Start, {29, N, N, N}, "Motor2Origin_Wiper_Start"},
        {29, &Ve6::Motor2Origin_Wiper_Wait, {30, N, N, N}, "Motor2Origin_Wiper_Wait"},
        {30, &Ve6::Spit_Close, {31, N, N, N}, "Spit_Close"},
        {31, &Ve6::PrepareParam, {32, N, N, N}, "PrepareParam"},
        {32, &Ve6::PrepareParam_XXXX, {33, N, N, N}, "PrepareParam_XXXX"},
        // {no signal needed, signal present, wait for it}
        {33, &Ve6::PrintStartSignal_Judge, {36, 35, 34, N}, "PrintStartSignal_Judge"},
        {34, &Ve6::PrintStartSignal_Wait, {35, N, N, N}, "PrintStartSignal_Wait"},
        {35, &Ve6::PrintStartSignal_Process, {36, N, N, N}, "PrintStartSignal_Process"},
        {36, &Ve6::PrintStartSignal_Complete, {37, N, N, N}, "PrintStartSignal_Complete"},
        {37, &Ve6::Before_PrintFirstBand, {38, N, N, N}, "Before_PrintFirstBand"},

        // {a record is there, the pool is complete and empty}
        {38, &Ve6::WaitBandInfo, {39, 47, N, N}, "WaitBandInfo"},
        {39, &Ve6::Band_Check_Relative, {40, N, N, N}, "Band_Check_Relative"},
        {40, &Ve6::CurrentBandInfo_Get, {41, N, N, N}, "CurrentBandInfo_Get"},
        // {print data, any other record}
        {41, &Ve6::BandData_Judge, {42, 44, N, N}, "BandData_Judge"},
        {42, &Ve6::BandData_Send_Start, {43, N, N, N}, "BandData_Send_Start"},
        {43, &Ve6::BandData_Send_Wait, {44, N, N, N}, "BandData_Send_Wait"},
        {44, &Ve6::BandCmd_Prepare, {45, N, N, N}, "BandCmd_Prepare"},
        // Every record type in one call of the base, asked again until it is done.
        {45, &Ve6::BandCmd_Process_Retry, {46, N, N, N}, "BandCmd_Process"},
        {46, &Ve6::Input_Release, {38, N, N, N}, "Input_Release"},

        // Completion; AbortThreshold is its first state.
        {47, &Ve6::AllBandSendCompleted, {48, N, N, N}, "AllBandSendCompleted"},
        {48, &Ve6::PrintComplete_Start, {49, N, N, N}, "PrintComplete_Start"},
        {49, &Ve6::PrintComplete_Wait, {50, N, N, N}, "PrintComplete_Wait"},
        {50, &Ve6::RestoreParam_XXXX, {51, N, N, N}, "RestoreParam_XXXX"},
        {51, &Ve6::JobComplete_2_DeviceOutput, {52, N, N, N}, "JobComplete_2_DeviceOutput"},
        {52, &Ve6::Notify_Job_Complete, {53, N, N, N}, "Notify_Job_Complete"},
        {53, &Ve6::Last_Procedure, {N, N, N, N}, "Last_Procedure"},
    };
    return rows;
}

CSendPrintCmd_Ve6::CSendPrintCmd_Ve6() : CSendPrintCmd_VeMachine(Table(), AbortThreshold, Variant_Ve6())
{
}

CSendPrintCmd_Ve6::~CSendPrintCmd_Ve6()
{
    // The thread calls through this object: it ends before any part of it is destroyed.
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool CSendPrintCmd_Ve6::Motor2PrintOrigin_Y_Start()
{
    SPrintOriginMove_Y move;
    move.target_pulse = GC_Helper::mm_2_pulse_Y(Tessaline::PrintParam().YOrigin_mm());
    move.deadBand_pulse = YOrigin_DeadBand_pulse;
    move.byYPrintDir = true;
    move.jobWithYFlagsOnly = true;
    return PrintOrigin_Y_Step(move);
}
