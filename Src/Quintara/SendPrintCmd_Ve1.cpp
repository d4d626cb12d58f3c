#include "SendPrintCmd_Ve1.h"

#include "CTiberonClock.h"

namespace
{
using Ve1 = CSendPrintCmd_Ve1;
using Row = CSendPrintCmd_VeMachine::SStateRow;
constexpr int N = CSendPrintCmd_VeMachine::None;
} // namespace

std::span<const CSendPrintCmd_VeMachine::SStateRow> CSendPrintCmd_Ve1::Table()
{
    // next[] holds the successors a step may take, slot 0 first; a row that stays in its state until
    // its condition is met lists only where it goes then.
    static const Row rows[] = {
        // Pause: the procedure, then hold until a resume (4) or abort (7) request moves the machine on.
        {1, &Ve1::Print_Pause_Start, {2, N, N, N}, "Print_Pause_Start"},
        {2, &Ve1::Print_Pause_Wait, {3, N, N, N}, "Print_Pause_Wait"},
        {3, &Ve1::Print_Pause_After, {N, N, N, N}, "Print_Pause_After"},
        // Resume: back to the saved state at 6.
        {4, &Ve1::Print_Resume_Start, {5, N, N, N}, "Print_Resume_Start"},
        {5, &Ve1::Print_Resume_Wait, {6, N, N, N}, "Print_Resume_Wait"},
        {6, &Ve1::Print_Resume_After, {N, N, N, N}, "Print_Resume_After"},
        {7, &Ve1::Print_Abort_Start, {8, N, N, N}, "Print_Abort_Start"},
        {8, &Ve1::Print_Abort_Wait, {9, N, N, N}, "Print_Abort_Wait"},
        // {cancel}: taken when the saved state lies before AbortThreshold; from there on the machine
        // returns to the saved state and finishes the completion.
        {9, &Ve1::Print_Abort_After, {10, N, N, N}, "Print_Abort_After"},
        {10, &Ve1::CancelJob_Start, {11, N, N, N}, "CancelJob_Start"},
        {11, &Ve1::CancelJob_Wait, {50, N, N, N}, "CancelJob_Wait"},

        {12, &Ve1::Initialize, {13, N, N, N}, "Initialize"},
        {13, &Ve1::Print_Job_Start, {14, N, N, N}, "Print_Job_Start"},
        {14, &Ve1::AutoClean_BeforePrint, {15, N, N, N}, "AutoClean_BeforePrint"},
        {15, &Ve1::Motor2PrintOrigin_Z_Start, {16, N, N, N}, "Motor2PrintOrigin_Z_Start"},
        {16, &Ve1::Motor2PrintOrigin_Z_Wait, {17, N, N, N}, "Motor2PrintOrigin_Z_Wait"},
        // {tray homing wait, tray axis disabled}
        {17, &Ve1::Motor2Origin_Tray_Start, {18, 19, N, N}, "Motor2Origin_Tray_Start"},
        {18, &Ve1::Motor2Origin_Tray_Wait, {19, N, N, N}, "Motor2Origin_Tray_Wait"},
        {19, &Ve1::Motor2Origin_Wiper_Start, {20, N, N, N}, "Motor2Origin_Wiper_Start"},
        // The default sender does not home Y: the wiper wait leads to the parameters.
        {20, &Ve1::Motor2Origin_Wiper_Wait, {25, N, N, N}, "Motor2Origin_Wiper_Wait"},
        // {Y homing wait, Y homing switched off}
        {21, &Ve1::Motor2Origin_Y_Start, {22, 25, N, N}, "Motor2Origin_Y_Start"},
        {22, &Ve1::Motor2Origin_Y_Wait, {23, N, N, N}, "Motor2Origin_Y_Wait"},
        // {move wait, Y already at the print origin}
        {23, &Ve1::Motor2PrintOrigin_Y_Start, {24, 25, N, N}, "Motor2PrintOrigin_Y_Start"},
        {24, &Ve1::Motor2PrintOrigin_Y_Wait, {25, N, N, N}, "Motor2PrintOrigin_Y_Wait"},
        {25, &Ve1::PrepareParam, {26, N, N, N}, "PrepareParam"},
        {26, &Ve1::PrepareParam_XXXX, {27, N, N, N}, "PrepareParam_XXXX"},
        // {no signal needed, signal already present, wait for the signal}
        {27, &Ve1::PrintStartSignal_Judge, {30, 29, 28, N}, "PrintStartSignal_Judge"},
        {28, &Ve1::PrintStartSignal_Wait, {29, N, N, N}, "PrintStartSignal_Wait"},
        {29, &Ve1::PrintStartSignal_Process, {30, N, N, N}, "PrintStartSignal_Process"},
        {30, &Ve1::PrintStartSignal_Complete, {31, N, N, N}, "PrintStartSignal_Complete"},
        {31, &Ve1::Before_PrintFirstBand, {32, N, N, N}, "Before_PrintFirstBand"},

        // {a record is there, the pool is complete and empty}
        {32, &Ve1::WaitBandInfo, {33, 47, N, N}, "WaitBandInfo"},
        {33, &Ve1::Band_Check_Relative, {34, N, N, N}, "Band_Check_Relative"},
        {34, &Ve1::CurrentBandInfo_Get, {35, N, N, N}, "CurrentBandInfo_Get"},
        // {print data, any other record}
        {35, &Ve1::BandData_Judge, {36, 38, N, N}, "BandData_Judge"},
        {36, &Ve1::BandData_Send_Start, {37, N, N, N}, "BandData_Send_Start"},
        {37, &Ve1::BandData_Send_Wait, {38, N, N, N}, "BandData_Send_Wait"},
        {38, &Ve1::BandCmd_Prepare, {39, N, N, N}, "BandCmd_Prepare"},
        // By record type: {1 print data, 2 axis move, 3 X origin, 4 move before the end}
        {39, &Ve1::BandCmd_Process, {40, 43, 44, 45}, "BandCmd_Process"},
        {40, &Ve1::BandCmd_Process_BandInfo_Add, {41, N, N, N}, "BandCmd_Process_BandInfo_Add"},
        {41, &Ve1::BandCmd_Process_BandInfo_Wait, {42, N, N, N}, "BandCmd_Process_BandInfo_Wait"},
        {42, &Ve1::BandCmd_Process_BandInfo_Complete, {46, N, N, N}, "BandCmd_Process_BandInfo_Complete"},
        {43, &Ve1::BandCmd_Process_Move, {46, N, N, N}, "BandCmd_Process_Move"},
        {44, &Ve1::BandCmd_Process_GotoOrigin_X, {46, N, N, N}, "BandCmd_Process_GotoOrigin_X"},
        {45, &Ve1::BandCmd_Process_ProcessBeforeEndMove, {46, N, N, N}, "BandCmd_Process_ProcessBeforeEndMove"},
        {46, &Ve1::Input_Release, {32, N, N, N}, "Input_Release"},

        // Completion; AbortThreshold is its first state.
        {47, &Ve1::AllBandSendCompleted, {48, N, N, N}, "AllBandSendCompleted"},
        {48, &Ve1::PrintComplete_Start, {49, N, N, N}, "PrintComplete_Start"},
        {49, &Ve1::PrintComplete_Wait, {50, N, N, N}, "PrintComplete_Wait"},
        {50, &Ve1::RestoreParam_XXXX, {51, N, N, N}, "RestoreParam_XXXX"},
        {51, &Ve1::JobComplete_2_DeviceOutput, {52, N, N, N}, "JobComplete_2_DeviceOutput"},
        {52, &Ve1::Notify_Job_Complete, {53, N, N, N}, "Notify_Job_Complete"},
        // Stops the thread.
        {53, &Ve1::Last_Procedure, {N, N, N, N}, "Last_Procedure"},
    };
    return rows;
}

CSendPrintCmd_Ve1::CSendPrintCmd_Ve1() : CSendPrintCmd_VeMachine(Table(), AbortThreshold)
{
}

CSendPrintCmd_Ve1::~CSendPrintCmd_Ve1()
{
    // The thread calls through this object: it ends before any part of it is destroyed.
    StopAndWaitExit(CTiberonClock::Infinite);
}
