/*
 * Describes the fourth style as data for the shared step machine: the table gives each step its
 * number and followers, the record sets the switches the steps consult. The constructor passes
 * both to SendPrintCmd_LoMachine, and the destructor ends the thread before this class goes away.
 * The route from the wiper to the parameters, the start signal and the job end are where the table
 * departs most from the third style. A switch and the slots it relies on have to be changed
 * together.
 */
#include "SendPrintCmd_Lo4.h"

#include "CTiberonClock.h"

// Table() and Lo4_Differences() are static, so they may be called while the base is still being
// built. Their contents live until the program ends, which the machine relies on because it keeps
// row addresses.
SendPrintCmd_Lo4::SendPrintCmd_Lo4() : SendPrintCmd_LoMachine(Table(), Lo4_NoStep, Lo4_Differences())
{
}

// Stopping here, and not only in the base destructor, keeps the object whole until the last step
// has returned. The call blocks without limit, so the step that is running must be able to finish.
SendPrintCmd_Lo4::~SendPrintCmd_Lo4()
{
    // The machine's thread must not run a step of a class being destroyed.
    StopAndWaitExit(CTiberonClock::Infinite);
}

// Slot meanings as in the first style's table. Differences from it: the Y move before printing follows the
// wiper; there is no Y re-homing (a re-homing move band is run as an ordinary move band); the pass sets
// its parameters before waiting for X.
std::span<const SendPrintCmd_LoMachine::SLoStateRow> SendPrintCmd_Lo4::Table()
{
    using S = ELoStep;
    // Job start runs 25, 26, 27, 28 and then 31. A printing band runs 44, 41, 42, then 45 to 57 in
    // order, then 63 and back to 38; slot 1 of CheckPassDone leads from 51 back to 50, so the
    // carriage move can be repeated within a pass. The job end does not follow the numbers: 65,
    // 69, 66, 67, 68, 70, 71, with the device output before the print-complete steps. A cancel
    // goes from 14 directly to 71 and passes RestoreParam_XXXX by.
    static const SLoStateRow rows[] = {
        {S::Print_Emergency_Start, Lo4_Print_Emergency_Start, {S::Print_Emergency_Wait}},
        {S::Print_Emergency_Wait, Lo4_Print_Emergency_Wait, {S::Print_Emergency_After}},
        {S::Print_Emergency_After, Lo4_Print_Emergency_After, {S::BandCmd_Move2StartPos_X_Start, S::BandCmd_Process_CarMove2Printing}},
        {S::Print_Pause_Start, Lo4_Print_Pause_Start, {S::Print_Pause_Wait}},
        {S::Print_Pause_Wait, Lo4_Print_Pause_Wait, {S::Print_Pause_After}},
        {S::Print_Pause_After, Lo4_Print_Pause_After, {}},
        {S::Print_Resume_Start, Lo4_Print_Resume_Start, {S::Print_Resume_Wait}},
        {S::Print_Resume_Wait, Lo4_Print_Resume_Wait, {S::Print_Resume_After}},
        {S::Print_Resume_After, Lo4_Print_Resume_After, {}},
        {S::Print_Abort_Start, Lo4_Print_Abort_Start, {S::Print_Abort_Wait}},
        {S::Print_Abort_Wait, Lo4_Print_Abort_Wait, {S::Print_Abort_After}},
        {S::Print_Abort_After, Lo4_Print_Abort_After, {S::CancelJob_Start}},
        {S::CancelJob_Start, Lo4_CancelJob_Start, {S::CancelJob_Wait}},
        {S::CancelJob_Wait, Lo4_CancelJob_Wait, {S::Last_Procedure}},
        {S::Initialize, Lo4_Initialize, {S::Print_Job_Start}},
        {S::Print_Job_Start, Lo4_Print_Job_Start, {S::Check_RepeatPrinting}},
        {S::Check_RepeatPrinting, Lo4_Check_RepeatPrinting, {S::AutoClean_BeforePrint}},
        {S::AutoClean_BeforePrint, Lo4_AutoClean_BeforePrint, {S::AutoClean_BeforePrint_CloseSpit, S::Print_Abort_Start}},
        {S::AutoClean_BeforePrint_CloseSpit, Lo4_AutoClean_BeforePrint_CloseSpit, {S::Motor2PrintOrigin_Z_Start}},
        {S::Motor2PrintOrigin_Z_Start, Lo4_Motor2PrintOrigin_Z_Start, {S::Motor2PrintOrigin_Z_Wait}},
        {S::Motor2PrintOrigin_Z_Wait, Lo4_Motor2PrintOrigin_Z_Wait, {S::Motor2Origin_Tray_Start}},
        {S::Motor2Origin_Tray_Start, Lo4_Motor2Origin_Tray_Start, {S::Motor2Origin_Tray_Wait, S::Motor2Origin_Wiper_Start}},
        {S::Motor2Origin_Tray_Wait, Lo4_Motor2Origin_Tray_Wait, {S::Motor2Origin_Wiper_Start, S::Print_Abort_Start}},
        {S::Motor2Origin_Wiper_Start, Lo4_Motor2Origin_Wiper_Start, {S::Motor2Origin_Wiper_Wait}},
        {S::Motor2Origin_Wiper_Wait, Lo4_Motor2Origin_Wiper_Wait, {S::BeforePrinting_Move_y_Start, S::BeforePrinting_Move_y_Start}},
        {S::BeforePrinting_Move_y_Start, Lo4_BeforePrinting_Move_y_Start, {S::BeforePrinting_Wait_y_Start}},
        {S::BeforePrinting_Wait_y_Start, Lo4_BeforePrinting_Wait_y_Start, {S::BeforePrinting_Wait_y_Finish}},
        {S::BeforePrinting_Wait_y_Finish, Lo4_BeforePrinting_Wait_y_Finish, {S::PrepareParam}},
        {S::DualTubeSensorMode_Check, Lo4_DualTubeSensorMode_Check, {S::DualTubeSensorMode_Check_Wait, S::PrepareParam}},
        {S::DualTubeSensorMode_Check_Wait, Lo4_DualTubeSensorMode_Check_Wait, {S::PrepareParam}},
        {S::PrepareParam, Lo4_PrepareParam, {S::PrepareParam_XXXX}},
        {S::PrepareParam_XXXX, Lo4_PrepareParam_XXXX, {S::PrintStartSignal_Judge}},
        {S::PrintStartSignal_Judge, Lo4_PrintStartSignal_Judge, {S::PrintStartSignal_Wait, S::PrintStartSignal_Process, S::PrintStartSignal_Complete}},
        {S::PrintStartSignal_Wait, Lo4_PrintStartSignal_Wait, {S::PrintStartSignal_Process}},
        {S::PrintStartSignal_Process, Lo4_PrintStartSignal_Process, {S::PrintStartSignal_Complete}},
        {S::PrintStartSignal_Complete, Lo4_PrintStartSignal_Complete, {S::Before_PrintFirstBand}},
        {S::Before_PrintFirstBand, Lo4_Before_PrintFirstBand, {S::WaitBandInfo}},
        {S::WaitBandInfo, Lo4_WaitBandInfo, {S::Band_Check_Relative, S::AllBandSendCompleted}},
        {S::Band_Check_Relative, Lo4_Band_Check_Relative, {S::CurrentBandInfo_Get}},
        {S::CurrentBandInfo_Get, Lo4_CurrentBandInfo_Get, {S::BandCmd_Prepare}},
        {S::BandCmd_IsMotorBusy_X, Lo4_BandCmd_IsMotorBusy_X, {S::BandCmd_Move2StartPos_X_Start}},
        {S::BandCmd_Move2StartPos_X_Start, Lo4_BandCmd_Move2StartPos_X_Start, {S::BandCmd_Process_SetParam}},
        {S::BandCmd_Prepare, Lo4_BandCmd_Prepare, {S::BandCmd_Process}},
        {S::BandCmd_Process, Lo4_BandCmd_Process, {S::BandCmd_IsMotorBusy_X, S::BandCmd_Process_Move, S::BandCmd_Process_Move, S::BandCmd_Process_GotoOrigin_X, S::BandCmd_Process_ProcessBeforeEndMove, S::BandCmd_Process_UVLamp_V_Motion}},
        {S::BandCmd_Process_SetParam, Lo4_BandCmd_Process_SetParam, {S::BandCmd_Process_SetUVLight}},
        {S::BandCmd_Process_SetUVLight, Lo4_BandCmd_Process_SetUVLight, {S::BandCmd_Process_IsMotorBusy_X}},
        {S::BandCmd_Process_IsMotorBusy_X, Lo4_BandCmd_Process_IsMotorBusy_X, {S::BandCmd_Process_IsMotorBusy_Y}},
        {S::BandCmd_Process_IsMotorBusy_Y, Lo4_BandCmd_Process_IsMotorBusy_Y, {S::BandCmd_Process_FireStart}},
        {S::BandCmd_Process_FireStart, Lo4_BandCmd_Process_FireStart, {S::BandCmd_Process_CarMove2Printing}},
        {S::BandCmd_Process_CarMove2Printing, Lo4_BandCmd_Process_CarMove2Printing, {S::BandCmd_Process_CheckPassDone}},
        {S::BandCmd_Process_CheckPassDone, Lo4_BandCmd_Process_CheckPassDone, {S::BandCmd_Process_IsPrintOK, S::BandCmd_Process_CarMove2Printing}},
        {S::BandCmd_Process_IsPrintOK, Lo4_BandCmd_Process_IsPrintOK, {S::BandCmd_Process_Step_Y_Move}},
        {S::BandCmd_Process_Step_Y_Move, Lo4_BandCmd_Process_Step_Y_Move, {S::BandCmd_Process_IsPrintJetOutOK}},
        {S::BandCmd_Process_IsPrintJetOutOK, Lo4_BandCmd_Process_IsPrintJetOutOK, {S::BandCmd_Process_SetUVLight2}},
        {S::BandCmd_Process_SetUVLight2, Lo4_BandCmd_Process_SetUVLight2, {S::BandCmd_Process_CarMoveBack}},
        {S::BandCmd_Process_CarMoveBack, Lo4_BandCmd_Process_CarMoveBack, {S::BandCmd_Process_BandInfo_Complete}},
        {S::BandCmd_Process_BandInfo_Complete, Lo4_BandCmd_Process_BandInfo_Complete, {S::Input_Release}},
        {S::BandCmd_Process_Move, Lo4_BandCmd_Process_Move, {S::BandCmd_Process_Move_WaitYStop, S::Input_Release}},
        {S::BandCmd_Process_Move_WaitYStop, Lo4_BandCmd_Process_Move_WaitYStop, {S::Input_Release, S::BandCmd_Process_Move}},
        {S::BandCmd_Process_GotoOrigin_X, Lo4_BandCmd_Process_GotoOrigin_X, {S::Input_Release}},
        {S::BandCmd_Process_ProcessBeforeEndMove, Lo4_BandCmd_Process_ProcessBeforeEndMove, {S::Input_Release}},
        {S::BandCmd_Process_UVLamp_V_Motion, Lo4_BandCmd_Process_UVLamp_V_Motion, {S::Input_Release}},
        {S::Input_Release, Lo4_Input_Release, {S::WaitBandInfo}},
        {S::AllBandSendCompleted, Lo4_AllBandSendCompleted, {S::JobComplete_2_DeviceOutput}},
        {S::PrintComplete_Start, Lo4_PrintComplete_Start, {S::PrintComplete_Wait}},
        {S::PrintComplete_Wait, Lo4_PrintComplete_Wait, {S::RestoreParam_XXXX}},
        {S::RestoreParam_XXXX, Lo4_RestoreParam_XXXX, {S::Notify_Job_Complete}},
        {S::JobComplete_2_DeviceOutput, Lo4_JobComplete_2_DeviceOutput, {S::PrintComplete_Start}},
        {S::Notify_Job_Complete, Lo4_Notify_Job_Complete, {S::Last_Procedure}},
        {S::Last_Procedure, Lo4_Last_Procedure, {}},
    };
    // The span carries only an address and a length; it stays valid because the rows are static.
    return rows;
}

// Fewer switches are set than in the third style. The rest keep the values that SLoDifferences
// gives them, so changing a default there changes this style too.
const SLoDifferences& SendPrintCmd_Lo4::Lo4_Differences()
{
    // Built once on the first call, thread-safe by the rules for local statics, and read-only
    // afterwards. Every object of this class sees the same record.
    static const SLoDifferences diff = [] {
        SLoDifferences d;
        d.prefix = "Lo4:";
        // machine, requests, job end
        d.machine.originSideToXMoves = false;
        // Ignored means that Initialize switches the suction-port output on each job but carries
        // on if that fails; with Must the job would end there.
        d.machine.suctionOutputInInitialize = SLoDiff_Machine::EMustSucceed::Ignored;
        // Applies only when the data procedure kind is 11, 13 or 14; for other kinds Initialize
        // sends no offsets, whatever is set here.
        d.machine.fireOffsetsInInitialize = SLoDiff_Machine::EMustSucceed::Ignored;
        // Makes both Initialize and Last_Procedure call MotoYHadrwareCtrl(false) and stay in their
        // state until it succeeds. At the start that is state 15 and at the end 71, so neither the
        // first band nor the end of the job is reached before the call has gone through.
        d.machine.yHardwareControl = true;
        // The colour text follows without a separator, so "CMYK" is logged as "Lo4::Initialize
        // colorInfoString=CMYK". It is a log label only and separate from the prefix, which goes
        // in front of the texts for the operator.
        d.machine.initializeLogLabel = "Lo4::Initialize colorInfoString=";
        d.machine.trayFaultTakesPauseAnywhere = false;
        d.machine.resumeClosesMicroSpit = false;
        d.machine.cancelWaitSleep_ms = 1000;
        // The same three-way scale as in Initialize: NotDone leaves the action out, Ignored
        // tolerates a failure and Must does not.
        d.machine.cancelPrintingOutputOff = SLoDiff_Machine::EMustSucceed::Ignored;
        d.machine.restoreClearsUvRange = false;
        d.machine.deviceOutputUvOff = false;
        // bands, passes, move bands, UV-lamp pass
        d.band.yTargetMoveRehomes = false;
        // The table matches the handling of move bands: slots 1 and 2 of BandCmd_Process both name
        // BandCmd_Process_Move, so 44 leads to 58 in either case. Bringing re-homing back would
        // need slot 2 to name Motor2Origin_Y_Start and rows for the homing steps.
        d.band.rehomeLogsColorText = false;
        d.band.settlePositioning_ms = 5;
        // Longer than the 5 for positioning and ten times the value of the third style, in
        // milliseconds by the suffix.
        d.band.settlePass_ms = 10;
        d.band.firedColumnsLabel = "nDevPrintColumn = ";
        d.band.moveSwitchesUvOff = false;
        d.band.uvPassReadFailSkipsStart = false;
        return d;
    }();
    return diff;
}
