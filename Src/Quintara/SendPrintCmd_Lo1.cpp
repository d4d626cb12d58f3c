/*
 * Describes one flatbed style as data: a table of which step follows which and a record of
 * differences, both handed to the base machine that runs the steps. The normal path starts at
 * Initialize, passes the job-start steps and reaches WaitBandInfo, where the band loop begins.
 * BandCmd_Process sends each kind of record down its own branch, and the branches come back
 * through Input_Release. Once the bands are done, the closing rows lead to Last_Procedure.
 * Emergency, pause, resume and abort have rows outside this path. Table and record are constant,
 * so all senders of this class share them.
 */
#include "SendPrintCmd_Lo1.h"

#include "CTiberonClock.h"

// Table() and Lo1_Differences() are evaluated before the base is constructed. That works only
// because both are static and touch no member of the object. Lo1_NoStep tells the machine which
// number of this enum stands for no step; it has to be one that no row uses.
SendPrintCmd_Lo1::SendPrintCmd_Lo1() : SendPrintCmd_LoMachine(Table(), Lo1_NoStep, Lo1_Differences())
{
}

// The stop has to be in this destructor and not be left to a base: once this body ends, members of
// this class are gone and virtual calls from the running thread would reach base versions. The
// wait is given no time limit, so destruction lasts until the thread has left its current step.
SendPrintCmd_Lo1::~SendPrintCmd_Lo1()
{
    // The machine's thread must not run a step of a class being destroyed.
    StopAndWaitExit(CTiberonClock::Infinite);
}

// Slot k of a row is the step's k-th way on, in the order each body chooses between them:
//  - AutoClean_BeforePrint, Motor2Origin_Tray_Wait: {on, abort (tray fault)};
//  - Motor2Origin_Tray_Start: {wait for the tray, wiper (no tray motor)};
//  - Motor2Origin_Wiper_Wait: {X-limit search (configured), dual-tube check};
//  - Motor2Origin_Y_Start: {wait, Input_Release (no Y homing)}; Motor2Origin_Y_Wait: {to the band's Y
//    target, home again (height sensor on)}; Motor2PrintOrigin_Y_Start: {wait, Input_Release (there)};
//  - DualTubeSensorMode_Check: {wait for the check, parameters (not configured)};
//  - PrintStartSignal_Judge: {wait for the signal, act on it, complete};
//  - WaitBandInfo: {next band, all bands done};
//  - BandCmd_Process: {print band, move band, Y re-homing move, go-to-X-origin, before-end-move,
//    UV-lamp pass};
//  - Print_Emergency_After: {positioning move again, the pass again} (else the saved state);
//  - BandCmd_Process_CheckPassDone: {pass done, repeat the pass move};
//  - BandCmd_Process_Move: {wait for Y, Input_Release}; BandCmd_Process_Move_WaitYStop: {Input_Release,
//    the move again};
//  - Print_Abort_After: {cancel} (else the saved state).
std::span<const SendPrintCmd_LoMachine::SLoStateRow> SendPrintCmd_Lo1::Table()
{
    using S = ELoStep;
    // A row holds the step to run, its state number in this class and its ways on, named as steps
    // and not as numbers. The body chooses a way by its position, so swapping two entries still
    // compiles but reverses the decision. For example, a print band takes slot 0 of
    // BandCmd_Process: X idle, move to the start position, X idle again, parameters, UV light, Y
    // idle, fire start, pass move, pass check, then the closing steps to Input_Release. A move
    // band takes slot 1 and skips all of that. Empty braces mean the table fixes no way on.
    static const SLoStateRow rows[] = {
        {S::Print_Emergency_Start, Lo1_Print_Emergency_Start, {S::Print_Emergency_Wait}},
        {S::Print_Emergency_Wait, Lo1_Print_Emergency_Wait, {S::Print_Emergency_After}},
        {S::Print_Emergency_After, Lo1_Print_Emergency_After,
         {S::BandCmd_Move2StartPos_X_Start, S::BandCmd_Process_CarMove2Printing}},
        {S::Print_Pause_Start, Lo1_Print_Pause_Start, {S::Print_Pause_Wait}},
        {S::Print_Pause_Wait, Lo1_Print_Pause_Wait, {S::Print_Pause_After}},
        {S::Print_Pause_After, Lo1_Print_Pause_After, {}},
        {S::Print_Resume_Start, Lo1_Print_Resume_Start, {S::Print_Resume_Wait}},
        {S::Print_Resume_Wait, Lo1_Print_Resume_Wait, {S::Print_Resume_After}},
        {S::Print_Resume_After, Lo1_Print_Resume_After, {}},
        {S::Print_Abort_Start, Lo1_Print_Abort_Start, {S::Print_Abort_Wait}},
        {S::Print_Abort_Wait, Lo1_Print_Abort_Wait, {S::Print_Abort_After}},
        {S::Print_Abort_After, Lo1_Print_Abort_After, {S::CancelJob_Start}},
        {S::CancelJob_Start, Lo1_CancelJob_Start, {S::CancelJob_Wait}},
        {S::CancelJob_Wait, Lo1_CancelJob_Wait, {S::Last_Procedure}},
        {S::Initialize, Lo1_Initialize, {S::Print_Job_Start}},
        {S::Print_Job_Start, Lo1_Print_Job_Start, {S::Check_RepeatPrinting}},
        {S::Check_RepeatPrinting, Lo1_Check_RepeatPrinting, {S::AutoClean_BeforePrint}},
        {S::AutoClean_BeforePrint, Lo1_AutoClean_BeforePrint,
         {S::AutoClean_BeforePrint_CloseSpit, S::Print_Abort_Start}},
        {S::AutoClean_BeforePrint_CloseSpit, Lo1_AutoClean_BeforePrint_CloseSpit, {S::Motor2PrintOrigin_Z_Start}},
        {S::Motor2PrintOrigin_Z_Start, Lo1_Motor2PrintOrigin_Z_Start, {S::Motor2PrintOrigin_Z_Wait}},
        {S::Motor2PrintOrigin_Z_Wait, Lo1_Motor2PrintOrigin_Z_Wait, {S::Motor2Origin_Tray_Start}},
        {S::Motor2Origin_Tray_Start, Lo1_Motor2Origin_Tray_Start,
         {S::Motor2Origin_Tray_Wait, S::Motor2Origin_Wiper_Start}},
        {S::Motor2Origin_Tray_Wait, Lo1_Motor2Origin_Tray_Wait, {S::Motor2Origin_Wiper_Start, S::Print_Abort_Start}},
        {S::Motor2Origin_Wiper_Start, Lo1_Motor2Origin_Wiper_Start, {S::Motor2Origin_Wiper_Wait}},
        {S::Motor2Origin_Wiper_Wait, Lo1_Motor2Origin_Wiper_Wait,
         {S::BeforePrinting_findLimit_x_Start, S::DualTubeSensorMode_Check}},
        {S::Motor2Origin_Y_Start, Lo1_Motor2Origin_Y_Start, {S::Motor2Origin_Y_Wait, S::Input_Release}},
        {S::Motor2Origin_Y_Wait, Lo1_Motor2Origin_Y_Wait, {S::Motor2PrintOrigin_Y_Start, S::Motor2Origin_Y_Start}},
        {S::Motor2PrintOrigin_Y_Start, Lo1_Motor2PrintOrigin_Y_Start, {S::Motor2PrintOrigin_Y_Wait, S::Input_Release}},
        {S::Motor2PrintOrigin_Y_Wait, Lo1_Motor2PrintOrigin_Y_Wait, {S::Input_Release}},
        {S::BeforePrinting_findLimit_x_Start, Lo1_BeforePrinting_findLimit_x_Start, {S::BeforePrinting_findLimit_x_Wait}},
        {S::BeforePrinting_findLimit_x_Wait, Lo1_BeforePrinting_findLimit_x_Wait, {S::DualTubeSensorMode_Check}},
        {S::DualTubeSensorMode_Check, Lo1_DualTubeSensorMode_Check,
         {S::DualTubeSensorMode_Check_Wait, S::PrepareParam}},
        {S::DualTubeSensorMode_Check_Wait, Lo1_DualTubeSensorMode_Check_Wait, {S::PrepareParam}},
        {S::PrepareParam, Lo1_PrepareParam, {S::PrepareParam_XXXX}},
        {S::PrepareParam_XXXX, Lo1_PrepareParam_XXXX, {S::PrintStartSignal_Judge}},
        {S::PrintStartSignal_Judge, Lo1_PrintStartSignal_Judge,
         {S::PrintStartSignal_Wait, S::PrintStartSignal_Process, S::PrintStartSignal_Complete}},
        {S::PrintStartSignal_Wait, Lo1_PrintStartSignal_Wait, {S::PrintStartSignal_Process}},
        {S::PrintStartSignal_Process, Lo1_PrintStartSignal_Process, {S::PrintStartSignal_Complete}},
        {S::PrintStartSignal_Complete, Lo1_PrintStartSignal_Complete, {S::Before_PrintFirstBand}},
        {S::Before_PrintFirstBand, Lo1_Before_PrintFirstBand, {S::WaitBandInfo}},
        {S::WaitBandInfo, Lo1_WaitBandInfo, {S::Band_Check_Relative, S::AllBandSendCompleted}},
        {S::Band_Check_Relative, Lo1_Band_Check_Relative, {S::CurrentBandInfo_Get}},
        {S::CurrentBandInfo_Get, Lo1_CurrentBandInfo_Get, {S::BandCmd_Prepare}},
        {S::BandCmd_IsMotorBusy_X, Lo1_BandCmd_IsMotorBusy_X, {S::BandCmd_Move2StartPos_X_Start}},
        {S::BandCmd_Move2StartPos_X_Start, Lo1_BandCmd_Move2StartPos_X_Start, {S::BandCmd_Process_IsMotorBusy_X}},
        {S::BandCmd_Prepare, Lo1_BandCmd_Prepare, {S::BandCmd_Process}},
        {S::BandCmd_Process, Lo1_BandCmd_Process,
         {S::BandCmd_IsMotorBusy_X, S::BandCmd_Process_Move, S::Motor2Origin_Y_Start, S::BandCmd_Process_GotoOrigin_X,
          S::BandCmd_Process_ProcessBeforeEndMove, S::BandCmd_Process_UVLamp_V_Motion}},
        {S::BandCmd_Process_SetParam, Lo1_BandCmd_Process_SetParam, {S::BandCmd_Process_SetUVLight}},
        {S::BandCmd_Process_SetUVLight, Lo1_BandCmd_Process_SetUVLight, {S::BandCmd_Process_IsMotorBusy_Y}},
        {S::BandCmd_Process_IsMotorBusy_X, Lo1_BandCmd_Process_IsMotorBusy_X, {S::BandCmd_Process_SetParam}},
        {S::BandCmd_Process_IsMotorBusy_Y, Lo1_BandCmd_Process_IsMotorBusy_Y, {S::BandCmd_Process_FireStart}},
        {S::BandCmd_Process_FireStart, Lo1_BandCmd_Process_FireStart, {S::BandCmd_Process_CarMove2Printing}},
        {S::BandCmd_Process_CarMove2Printing, Lo1_BandCmd_Process_CarMove2Printing, {S::BandCmd_Process_CheckPassDone}},
        {S::BandCmd_Process_CheckPassDone, Lo1_BandCmd_Process_CheckPassDone,
         {S::BandCmd_Process_IsPrintOK, S::BandCmd_Process_CarMove2Printing}},
        {S::BandCmd_Process_IsPrintOK, Lo1_BandCmd_Process_IsPrintOK, {S::BandCmd_Process_Step_Y_Move}},
        {S::BandCmd_Process_Step_Y_Move, Lo1_BandCmd_Process_Step_Y_Move, {S::BandCmd_Process_IsPrintJetOutOK}},
        {S::BandCmd_Process_IsPrintJetOutOK, Lo1_BandCmd_Process_IsPrintJetOutOK, {S::BandCmd_Process_SetUVLight2}},
        {S::BandCmd_Process_SetUVLight2, Lo1_BandCmd_Process_SetUVLight2, {S::BandCmd_Process_CarMoveBack}},
        {S::BandCmd_Process_CarMoveBack, Lo1_BandCmd_Process_CarMoveBack, {S::BandCmd_Process_BandInfo_Complete}},
        {S::BandCmd_Process_BandInfo_Complete, Lo1_BandCmd_Process_BandInfo_Complete, {S::Input_Release}},
        {S::BandCmd_Process_Move, Lo1_BandCmd_Process_Move, {S::BandCmd_Process_Move_WaitYStop, S::Input_Release}},
        {S::BandCmd_Process_Move_WaitYStop, Lo1_BandCmd_Process_Move_WaitYStop,
         {S::Input_Release, S::BandCmd_Process_Move}},
        {S::BandCmd_Process_GotoOrigin_X, Lo1_BandCmd_Process_GotoOrigin_X, {S::Input_Release}},
        {S::BandCmd_Process_ProcessBeforeEndMove, Lo1_BandCmd_Process_ProcessBeforeEndMove, {S::Input_Release}},
        {S::BandCmd_Process_UVLamp_V_Motion, Lo1_BandCmd_Process_UVLamp_V_Motion, {S::Input_Release}},
        {S::Input_Release, Lo1_Input_Release, {S::WaitBandInfo}},
        {S::AllBandSendCompleted, Lo1_AllBandSendCompleted, {S::JobComplete_2_DeviceOutput}},
        {S::PrintComplete_Start, Lo1_PrintComplete_Start, {S::PrintComplete_Wait}},
        {S::PrintComplete_Wait, Lo1_PrintComplete_Wait, {S::RestoreParam_XXXX}},
        {S::RestoreParam_XXXX, Lo1_RestoreParam_XXXX, {S::Notify_Job_Complete}},
        {S::JobComplete_2_DeviceOutput, Lo1_JobComplete_2_DeviceOutput, {S::PrintComplete_Start}},
        {S::Notify_Job_Complete, Lo1_Notify_Job_Complete, {S::Last_Procedure}},
        {S::Last_Procedure, Lo1_Last_Procedure, {}},
    };
    // The span takes its length from the array, so an added row is counted without another edit.
    // It only points at the rows, which is why the array must be static: a local one would be gone
    // when the constructor hands the span to the machine. The rows cover the numbers 1 to 74
    // except 67. An abort runs from 10 through 14 and then jumps to 74, so it passes neither the
    // parameter restore (71) nor the completion notice (73).
    return rows;
}

// Returns the same object on each call, by reference, so the machine may go on reading it for as
// long as a sender exists.
const SLoDifferences& SendPrintCmd_Lo1::Lo1_Differences()
{
    // The lambda runs once, on the first call; C++ makes other threads that arrive meanwhile wait
    // for it. Building the record inside it allows the static to be const although its fields are
    // assigned one by one.
    static const SLoDifferences diff = [] {
        // Starts from the defaults of SLoDifferences, which therefore are this style's behavior.
        // Changing a default there changes this sender, even though nothing in this function is
        // edited.
        SLoDifferences d;
        // The one field set here. A field that another style sets away from its default must stay
        // untouched in this function, or the two styles would change together.
        d.prefix = "Lo1:";
        return d;
    }();
    // Safe to return by reference because the static outlives the call.
    return diff;
}
