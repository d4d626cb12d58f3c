/*
 * Describes the second flatbed style as data for the same base machine: its own step table and a
 * longer list of settings that adjust the shared step bodies. The path is again job start, a loop
 * from WaitBandInfo through BandCmd_Process and back by Input_Release, then the closing steps.
 * Table and settings depend on each other, because a setting can decide which slot of a row a body
 * takes or what a state does after a pause. A change to one therefore calls for a look at the
 * other.
 */
#include "SendPrintCmd_Lo2.h"

#include "CTiberonClock.h"

// Both arguments come from static functions, since no member may be used before the base is
// constructed. The table, the number without a step and the differences must all belong to this
// style, as the machine gets its state numbers from nowhere else.
SendPrintCmd_Lo2::SendPrintCmd_Lo2() : SendPrintCmd_LoMachine(Table(), Lo2_NoStep, Lo2_Differences())
{
}

// Has to come before any member of this class is destroyed, so it belongs in this body even though
// the base owns the thread.
SendPrintCmd_Lo2::~SendPrintCmd_Lo2()
{
    // The machine's thread must not run a step of a class being destroyed.
    StopAndWaitExit(CTiberonClock::Infinite);
}

// Slot meanings as in the first style's table. Differences from it: the job start has no repeat-printing
// check and goes from the wiper straight to the parameters; the pass sets its parameters before waiting for
// X; a move band to a target waits for the board's hardware stop; the job end runs the print-complete
// procedure before the device output.
std::span<const SendPrintCmd_LoMachine::SLoStateRow> SendPrintCmd_Lo2::Table()
{
    using S = ELoStep;
    // The shared bodies still choose by slot, so a row needs an entry for each choice even where
    // this style makes no distinction. Motor2Origin_Wiper_Wait lists PrepareParam twice for that
    // reason: whether or not the X-limit search is configured, the job goes on to the parameters.
    // BandCmd_Process_Move keeps its two slots, with slot 0 leading to
    // BandCmd_Process_WaitHardwareStop. That wait has a single way on, Input_Release, and so
    // cannot start the move again by itself.
    static const SLoStateRow rows[] = {
        {S::Print_Emergency_Start, Lo2_Print_Emergency_Start, {S::Print_Emergency_Wait}},
        {S::Print_Emergency_Wait, Lo2_Print_Emergency_Wait, {S::Print_Emergency_After}},
        {S::Print_Emergency_After, Lo2_Print_Emergency_After, {S::BandCmd_Move2StartPos_X_Start, S::BandCmd_Process_CarMove2Printing}},
        {S::Print_Pause_Start, Lo2_Print_Pause_Start, {S::Print_Pause_Wait}},
        {S::Print_Pause_Wait, Lo2_Print_Pause_Wait, {S::Print_Pause_After}},
        {S::Print_Pause_After, Lo2_Print_Pause_After, {}},
        {S::Print_Resume_Start, Lo2_Print_Resume_Start, {S::Print_Resume_Wait}},
        {S::Print_Resume_Wait, Lo2_Print_Resume_Wait, {S::Print_Resume_After}},
        {S::Print_Resume_After, Lo2_Print_Resume_After, {}},
        {S::Print_Abort_Start, Lo2_Print_Abort_Start, {S::Print_Abort_Wait}},
        {S::Print_Abort_Wait, Lo2_Print_Abort_Wait, {S::Print_Abort_After}},
        {S::Print_Abort_After, Lo2_Print_Abort_After, {S::CancelJob_Start}},
        {S::CancelJob_Start, Lo2_CancelJob_Start, {S::CancelJob_Wait}},
        {S::CancelJob_Wait, Lo2_CancelJob_Wait, {S::Last_Procedure}},
        {S::Initialize, Lo2_Initialize, {S::Print_Job_Start}},
        {S::Print_Job_Start, Lo2_Print_Job_Start, {S::AutoClean_BeforePrint}},
        {S::AutoClean_BeforePrint, Lo2_AutoClean_BeforePrint, {S::AutoClean_BeforePrint_CloseSpit, S::Print_Abort_Start}},
        {S::AutoClean_BeforePrint_CloseSpit, Lo2_AutoClean_BeforePrint_CloseSpit, {S::Motor2PrintOrigin_Z_Start}},
        {S::Motor2PrintOrigin_Z_Start, Lo2_Motor2PrintOrigin_Z_Start, {S::Motor2PrintOrigin_Z_Wait}},
        {S::Motor2PrintOrigin_Z_Wait, Lo2_Motor2PrintOrigin_Z_Wait, {S::Motor2Origin_Tray_Start}},
        {S::Motor2Origin_Tray_Start, Lo2_Motor2Origin_Tray_Start, {S::Motor2Origin_Tray_Wait, S::Motor2Origin_Wiper_Start}},
        {S::Motor2Origin_Tray_Wait, Lo2_Motor2Origin_Tray_Wait, {S::Motor2Origin_Wiper_Start, S::Print_Abort_Start}},
        {S::Motor2Origin_Wiper_Start, Lo2_Motor2Origin_Wiper_Start, {S::Motor2Origin_Wiper_Wait}},
        {S::Motor2Origin_Wiper_Wait, Lo2_Motor2Origin_Wiper_Wait, {S::PrepareParam, S::PrepareParam}},
        {S::Motor2Origin_Y_Start, Lo2_Motor2Origin_Y_Start, {S::Motor2Origin_Y_Wait, S::Input_Release}},
        {S::Motor2Origin_Y_Wait, Lo2_Motor2Origin_Y_Wait, {S::Motor2PrintOrigin_Y_Start, S::Motor2Origin_Y_Start}},
        {S::Motor2PrintOrigin_Y_Start, Lo2_Motor2PrintOrigin_Y_Start, {S::Motor2PrintOrigin_Y_Wait, S::Input_Release}},
        {S::Motor2PrintOrigin_Y_Wait, Lo2_Motor2PrintOrigin_Y_Wait, {S::Input_Release}},
        {S::DualTubeSensorMode_Check, Lo2_DualTubeSensorMode_Check, {S::DualTubeSensorMode_Check_Wait, S::PrepareParam}},
        {S::DualTubeSensorMode_Check_Wait, Lo2_DualTubeSensorMode_Check_Wait, {S::PrepareParam}},
        {S::PrepareParam, Lo2_PrepareParam, {S::PrepareParam_XXXX}},
        {S::PrepareParam_XXXX, Lo2_PrepareParam_XXXX, {S::PrintStartSignal_Judge}},
        {S::PrintStartSignal_Judge, Lo2_PrintStartSignal_Judge, {S::PrintStartSignal_Wait, S::PrintStartSignal_Process, S::PrintStartSignal_Complete}},
        {S::PrintStartSignal_Wait, Lo2_PrintStartSignal_Wait, {S::PrintStartSignal_Process}},
        {S::PrintStartSignal_Process, Lo2_PrintStartSignal_Process, {S::PrintStartSignal_Complete}},
        {S::PrintStartSignal_Complete, Lo2_PrintStartSignal_Complete, {S::Before_PrintFirstBand}},
        {S::Before_PrintFirstBand, Lo2_Before_PrintFirstBand, {S::WaitBandInfo}},
        {S::WaitBandInfo, Lo2_WaitBandInfo, {S::Band_Check_Relative, S::AllBandSendCompleted}},
        {S::Band_Check_Relative, Lo2_Band_Check_Relative, {S::CurrentBandInfo_Get}},
        {S::CurrentBandInfo_Get, Lo2_CurrentBandInfo_Get, {S::BandCmd_Prepare}},
        {S::BandCmd_IsMotorBusy_X, Lo2_BandCmd_IsMotorBusy_X, {S::BandCmd_Move2StartPos_X_Start}},
        {S::BandCmd_Move2StartPos_X_Start, Lo2_BandCmd_Move2StartPos_X_Start, {S::BandCmd_Process_SetParam}},
        {S::BandCmd_Prepare, Lo2_BandCmd_Prepare, {S::BandCmd_Process}},
        {S::BandCmd_Process, Lo2_BandCmd_Process, {S::BandCmd_IsMotorBusy_X, S::BandCmd_Process_Move, S::Motor2Origin_Y_Start, S::BandCmd_Process_GotoOrigin_X, S::BandCmd_Process_ProcessBeforeEndMove, S::BandCmd_Process_UVLamp_V_Motion}},
        {S::BandCmd_Process_SetParam, Lo2_BandCmd_Process_SetParam, {S::BandCmd_Process_SetUVLight}},
        {S::BandCmd_Process_SetUVLight, Lo2_BandCmd_Process_SetUVLight, {S::BandCmd_Process_IsMotorBusy_X}},
        {S::BandCmd_Process_IsMotorBusy_X, Lo2_BandCmd_Process_IsMotorBusy_X, {S::BandCmd_Process_IsMotorBusy_Y}},
        {S::BandCmd_Process_IsMotorBusy_Y, Lo2_BandCmd_Process_IsMotorBusy_Y, {S::BandCmd_Process_FireStart}},
        {S::BandCmd_Process_FireStart, Lo2_BandCmd_Process_FireStart, {S::BandCmd_Process_CarMove2Printing}},
        {S::BandCmd_Process_CarMove2Printing, Lo2_BandCmd_Process_CarMove2Printing, {S::BandCmd_Process_CheckPassDone}},
        {S::BandCmd_Process_CheckPassDone, Lo2_BandCmd_Process_CheckPassDone, {S::BandCmd_Process_IsPrintOK, S::BandCmd_Process_CarMove2Printing}},
        {S::BandCmd_Process_IsPrintOK, Lo2_BandCmd_Process_IsPrintOK, {S::BandCmd_Process_Step_Y_Move}},
        {S::BandCmd_Process_Step_Y_Move, Lo2_BandCmd_Process_Step_Y_Move, {S::BandCmd_Process_IsPrintJetOutOK}},
        {S::BandCmd_Process_IsPrintJetOutOK, Lo2_BandCmd_Process_IsPrintJetOutOK, {S::BandCmd_Process_SetUVLight2}},
        {S::BandCmd_Process_SetUVLight2, Lo2_BandCmd_Process_SetUVLight2, {S::BandCmd_Process_CarMoveBack}},
        {S::BandCmd_Process_CarMoveBack, Lo2_BandCmd_Process_CarMoveBack, {S::BandCmd_Process_BandInfo_Complete}},
        {S::BandCmd_Process_BandInfo_Complete, Lo2_BandCmd_Process_BandInfo_Complete, {S::Input_Release}},
        {S::BandCmd_Process_Move, Lo2_BandCmd_Process_Move, {S::BandCmd_Process_WaitHardwareStop, S::Input_Release}},
        {S::BandCmd_Process_WaitHardwareStop, Lo2_BandCmd_Process_WaitHardwareStop, {S::Input_Release}},
        {S::BandCmd_Process_GotoOrigin_X, Lo2_BandCmd_Process_GotoOrigin_X, {S::Input_Release}},
        {S::BandCmd_Process_ProcessBeforeEndMove, Lo2_BandCmd_Process_ProcessBeforeEndMove, {S::Input_Release}},
        {S::BandCmd_Process_UVLamp_V_Motion, Lo2_BandCmd_Process_UVLamp_V_Motion, {S::Input_Release}},
        {S::Input_Release, Lo2_Input_Release, {S::WaitBandInfo}},
        {S::AllBandSendCompleted, Lo2_AllBandSendCompleted, {S::PrintComplete_Start}},
        {S::PrintComplete_Start, Lo2_PrintComplete_Start, {S::PrintComplete_Wait}},
        {S::PrintComplete_Wait, Lo2_PrintComplete_Wait, {S::RestoreParam_XXXX}},
        {S::RestoreParam_XXXX, Lo2_RestoreParam_XXXX, {S::JobComplete_2_DeviceOutput}},
        {S::JobComplete_2_DeviceOutput, Lo2_JobComplete_2_DeviceOutput, {S::Notify_Job_Complete}},
        {S::Notify_Job_Complete, Lo2_Notify_Job_Complete, {S::Last_Procedure}},
        {S::Last_Procedure, Lo2_Last_Procedure, {}},
    };
    // Points into the static array, so the rows stay valid for as long as a machine reads them.
    return rows;
}

// Hands out one shared constant record. A value changed here applies to all senders of this style,
// and to no other style.
const SLoDifferences& SendPrintCmd_Lo2::Lo2_Differences()
{
    // Filled completely inside the lambda before the static counts as initialized, so no thread
    // can see a record with only some of its fields set.
    static const SLoDifferences diff = [] {
        // A field not assigned below keeps its default and so matches the first style, which sets
        // nothing but its prefix.
        SLoDifferences d;
        d.prefix = "Lo2:";
        // machine, requests, job end
        d.machine.originSideToXMoves = false;
        d.machine.microSpitTextsPosted = false;
        // With Ignored here and on the fire offsets, a failure of either does not fail Initialize.
        d.machine.suctionOutputInInitialize = SLoDiff_Machine::EMustSucceed::Ignored;
        d.machine.fireOffsetsInInitialize = SLoDiff_Machine::EMustSucceed::Ignored;
        d.machine.initializeLogLabel = "colorInfoString=";
        d.machine.finallyLogsFailures = false;
        // Has to agree with the table, where PrintComplete_Start follows AllBandSendCompleted and
        // the device output comes only after the parameters are restored. Moving those rows means
        // changing this value too.
        d.machine.deviceOutputBeforeComplete = false;
        d.machine.pauseShortcutWhenPaused = false;
        d.machine.requestTextsPrefixed = true;
        d.machine.trayFaultTakesPauseAnywhere = false;
        d.machine.repeatPrintPauseResumes = false;
        d.machine.pauseResumeLogs = false;
        // Belongs with the next setting. A pause stops Y in hardware, which could otherwise look
        // like the normal end of a move to a state that waits for that stop.
        d.machine.pauseStopsYHardware = true;
        // A job paused in the hardware-stop wait resumes at the move, not at the wait. The wait
        // leads only to Input_Release, so resuming there would release the record with Y short of
        // its target.
        d.machine.resumeHardwareStopToMove = true;
        d.machine.cancelWaitSleep_ms = 1000;
        d.machine.cancelStopsYHardware = true;
        d.machine.cancelUvMustSucceed = false;
        // A debug run leaves out the print-complete procedure, just as it leaves out the micro
        // spit and the band check set further down, so it tells nothing about those steps.
        d.machine.debugSkipsPrintComplete = true;
        d.machine.restoreClearsUvRange = false;
        d.machine.deviceOutputUvOff = false;
        d.machine.deviceOutputRepeatCondition = false;
        // Notify_Job_Complete is the only way on from the device output, so the completion notice
        // waits while the output is being retried.
        d.machine.deviceOutputRetried = true;
        // job start, parameters, start signal, UV lamps
        d.prepare.autoCleanText = SLoDiff_Prepare::EAutoCleanText::ByAutoClean;
        d.prepare.microSpitSkippedInDebug = true;
        d.prepare.zStartTextByMicroSpit = true;
        // Selects slot 1 of Motor2Origin_Y_Wait, which leads back to Motor2Origin_Y_Start; slot 0
        // would go on to the band's Y target.
        d.prepare.heightSensorAfterYHoming = SLoDiff_Prepare::EHeightSensorAfterYHoming::HomeAgain;
        d.prepare.firstBandMicroSpitText = false;
        // In this table PrepareParam comes after the Z, tray and wiper moves and before the start
        // signal, so the emergency stop is looked at between the two.
        d.prepare.emergencyCheckInPrepareParam = true;
        d.prepare.toshibaPrepare = SLoDiff_Prepare::EToshibaPrepare::DryRunAndCheck;
        d.prepare.toshibaSkipsWaveSelection = false;
        d.prepare.startSignal = SLoDiff_Prepare::EStartSignal::StepMotorSensor;
        d.prepare.startSignalOutput = SLoDiff_Prepare::EStartSignalOutput::PrintingMust;
        // bands, passes, move bands, UV-lamp pass
        d.band.debugSkipsBandCheck = true;
        d.band.rehomeLogsColorText = false;
        // Milliseconds: 1 after the positioning move, 10 after the pass, so a pass is given ten
        // times as long to settle.
        d.band.settlePositioning_ms = 1;
        d.band.settlePass_ms = 10;
        // Fire start is the last state before the pass move. Treating a refusal as fatal keeps the
        // carriage from running a pass for which firing never started.
        d.band.fireStartRefusedIsFatal = true;
        // Governs slot 1 of BandCmd_Process_CheckPassDone, the way back to
        // BandCmd_Process_CarMove2Printing that runs the pass move again.
        d.band.passRepeat = SLoDiff_Band::EPassRepeat::WheneverIdle;
        d.band.firedColumnsLabel = "nDevPrintColumn = ";
        d.band.jetOutCorrection209 = false;
        d.band.setParamLogsDirection = false;
        d.band.keepsPassEnd = false;
        // Needed by uvPassStepFromLastPrintStep below: the UV-lamp pass takes its step from the
        // last print band, so that value has to be kept after the band is finished.
        d.band.keepsLastStepY = true;
        d.band.moveSwitchesUvOff = false;
        d.band.doubleYMoveNeedsUsablePositions = false;
        d.band.directYMove = true;
        // Fits the table, where a move to a target waits in BandCmd_Process_WaitHardwareStop and
        // there is no row for BandCmd_Process_Move_WaitYStop. Turning this on without adding that
        // row would leave the wait without a state.
        d.band.targetMoveWaitsForY = false;
        d.band.moveReleasePostsText = false;
        // Unlike the refused fire start of a print pass, a refused start of the UV-lamp pass does
        // not count as a failure.
        d.band.uvPassStartRefusedFails = false;
        d.band.uvPassStepFromLastPrintStep = true;
        return d;
    }();
    return diff;
}
