/*
 * Describes the third style as data: a table that maps each step to its state number and
 * followers, and a record of switches read by the shared steps. The constructor hands both to
 * SendPrintCmd_LoMachine, which does all the running; the only behaviour added here is stopping
 * the thread in the destructor. Table and record have to agree, because a switch can make a shared
 * step ask for a follower that only a filled slot can supply. When a route changes, check both.
 */
#include "SendPrintCmd_Lo3.h"

#include "CTiberonClock.h"

// Only hands over data; no thread is started here. The machine keeps pointers to the table's rows,
// so the table must outlive the object, which the function-local static in Table() guarantees.
// Lo3_NoStep goes along separately because it has no row.
SendPrintCmd_Lo3::SendPrintCmd_Lo3() : SendPrintCmd_LoMachine(Table(), Lo3_NoStep, Lo3_Differences())
{
}

// The base destructor waits as well, but by then this class's part of the object is gone and
// virtual calls no longer reach it. The wait has no time limit, so deleting the object blocks
// until the running step has returned.
SendPrintCmd_Lo3::~SendPrintCmd_Lo3()
{
    // The machine's thread must not run a step of a class being destroyed.
    StopAndWaitExit(CTiberonClock::Infinite);
}

// Slot meanings as in the first style's table. Differences from it: no repeat-printing, X-limit or
// dual-tube steps; the start-print IO check follows the parameters and the judge always acts on the signal;
// the pass never repeats its move; a cancel ends through RestoreParam_XXXX; the job end runs the
// print-complete procedure before the (empty) device-output step.
std::span<const SendPrintCmd_LoMachine::SLoStateRow> SendPrintCmd_Lo3::Table()
{
    using S = ELoStep;
    // A row holds the step, its number and its followers by slot; Next(k) reads slot k, and the
    // order of the rows does not matter. A printing band runs 43, 40, 41, then 44 to 56 in order,
    // then 62 and back to 37 for the next band. Job start goes from 24 straight to 29, because the
    // Y homing states 25 to 28 are entered from slot 2 of BandCmd_Process. The rows of
    // Print_Pause_After and Print_Resume_After have no followers, so Next() cannot tell where the
    // job goes on.
    static const SLoStateRow rows[] = {
        {S::Print_Emergency_Start, Lo3_Print_Emergency_Start, {S::Print_Emergency_Wait}},
        {S::Print_Emergency_Wait, Lo3_Print_Emergency_Wait, {S::Print_Emergency_After}},
        {S::Print_Emergency_After, Lo3_Print_Emergency_After, {S::BandCmd_Move2StartPos_X_Start, S::BandCmd_Process_CarMove2Printing}},
        {S::Print_Pause_Start, Lo3_Print_Pause_Start, {S::Print_Pause_Wait}},
        {S::Print_Pause_Wait, Lo3_Print_Pause_Wait, {S::Print_Pause_After}},
        {S::Print_Pause_After, Lo3_Print_Pause_After, {}},
        {S::Print_Resume_Start, Lo3_Print_Resume_Start, {S::Print_Resume_Wait}},
        {S::Print_Resume_Wait, Lo3_Print_Resume_Wait, {S::Print_Resume_After}},
        {S::Print_Resume_After, Lo3_Print_Resume_After, {}},
        {S::Print_Abort_Start, Lo3_Print_Abort_Start, {S::Print_Abort_Wait}},
        {S::Print_Abort_Wait, Lo3_Print_Abort_Wait, {S::Print_Abort_After}},
        {S::Print_Abort_After, Lo3_Print_Abort_After, {S::CancelJob_Start}},
        {S::CancelJob_Start, Lo3_CancelJob_Start, {S::CancelJob_Wait}},
        {S::CancelJob_Wait, Lo3_CancelJob_Wait, {S::RestoreParam_XXXX}},
        {S::Initialize, Lo3_Initialize, {S::Print_Job_Start}},
        {S::Print_Job_Start, Lo3_Print_Job_Start, {S::AutoClean_BeforePrint}},
        {S::AutoClean_BeforePrint, Lo3_AutoClean_BeforePrint, {S::AutoClean_BeforePrint_CloseSpit, S::Print_Abort_Start}},
        {S::AutoClean_BeforePrint_CloseSpit, Lo3_AutoClean_BeforePrint_CloseSpit, {S::Motor2PrintOrigin_Z_Start}},
        {S::Motor2PrintOrigin_Z_Start, Lo3_Motor2PrintOrigin_Z_Start, {S::Motor2PrintOrigin_Z_Wait}},
        {S::Motor2PrintOrigin_Z_Wait, Lo3_Motor2PrintOrigin_Z_Wait, {S::Motor2Origin_Tray_Start}},
        {S::Motor2Origin_Tray_Start, Lo3_Motor2Origin_Tray_Start, {S::Motor2Origin_Tray_Wait, S::Motor2Origin_Wiper_Start}},
        {S::Motor2Origin_Tray_Wait, Lo3_Motor2Origin_Tray_Wait, {S::Motor2Origin_Wiper_Start, S::Print_Abort_Start}},
        {S::Motor2Origin_Wiper_Start, Lo3_Motor2Origin_Wiper_Start, {S::Motor2Origin_Wiper_Wait}},
        {S::Motor2Origin_Wiper_Wait, Lo3_Motor2Origin_Wiper_Wait, {S::PrepareParam, S::PrepareParam}},
        {S::Motor2Origin_Y_Start, Lo3_Motor2Origin_Y_Start, {S::Motor2Origin_Y_Wait, S::Input_Release}},
        {S::Motor2Origin_Y_Wait, Lo3_Motor2Origin_Y_Wait, {S::Motor2PrintOrigin_Y_Start, S::Motor2Origin_Y_Start}},
        {S::Motor2PrintOrigin_Y_Start, Lo3_Motor2PrintOrigin_Y_Start, {S::Motor2PrintOrigin_Y_Wait, S::Input_Release}},
        {S::Motor2PrintOrigin_Y_Wait, Lo3_Motor2PrintOrigin_Y_Wait, {S::Input_Release}},
        {S::PrepareParam, Lo3_PrepareParam, {S::PrepareParam_XXXX}},
        {S::PrepareParam_XXXX, Lo3_PrepareParam_XXXX, {S::Check_startprint_io_status}},
        {S::Check_startprint_io_status, Lo3_Check_startprint_io_status, {S::PrintStartSignal_Judge}},
        {S::PrintStartSignal_Judge, Lo3_PrintStartSignal_Judge, {S::PrintStartSignal_Process, S::PrintStartSignal_Process, S::PrintStartSignal_Process}},
        {S::PrintStartSignal_Wait, Lo3_PrintStartSignal_Wait, {S::PrintStartSignal_Process}},
        {S::PrintStartSignal_Process, Lo3_PrintStartSignal_Process, {S::PrintStartSignal_Complete}},
        {S::PrintStartSignal_Complete, Lo3_PrintStartSignal_Complete, {S::Before_PrintFirstBand}},
        {S::Before_PrintFirstBand, Lo3_Before_PrintFirstBand, {S::WaitBandInfo}},
        {S::WaitBandInfo, Lo3_WaitBandInfo, {S::Band_Check_Relative, S::AllBandSendCompleted}},
        {S::Band_Check_Relative, Lo3_Band_Check_Relative, {S::CurrentBandInfo_Get}},
        {S::CurrentBandInfo_Get, Lo3_CurrentBandInfo_Get, {S::BandCmd_Prepare}},
        {S::BandCmd_IsMotorBusy_X, Lo3_BandCmd_IsMotorBusy_X, {S::BandCmd_Move2StartPos_X_Start}},
        {S::BandCmd_Move2StartPos_X_Start, Lo3_BandCmd_Move2StartPos_X_Start, {S::BandCmd_Process_SetParam}},
        {S::BandCmd_Prepare, Lo3_BandCmd_Prepare, {S::BandCmd_Process}},
        {S::BandCmd_Process, Lo3_BandCmd_Process, {S::BandCmd_IsMotorBusy_X, S::BandCmd_Process_Move, S::Motor2Origin_Y_Start, S::BandCmd_Process_GotoOrigin_X, S::BandCmd_Process_ProcessBeforeEndMove, S::BandCmd_Process_UVLamp_V_Motion}},
        {S::BandCmd_Process_SetParam, Lo3_BandCmd_Process_SetParam, {S::BandCmd_Process_SetUVLight}},
        {S::BandCmd_Process_SetUVLight, Lo3_BandCmd_Process_SetUVLight, {S::BandCmd_Process_IsMotorBusy_X}},
        {S::BandCmd_Process_IsMotorBusy_X, Lo3_BandCmd_Process_IsMotorBusy_X, {S::BandCmd_Process_IsMotorBusy_Y}},
        {S::BandCmd_Process_IsMotorBusy_Y, Lo3_BandCmd_Process_IsMotorBusy_Y, {S::BandCmd_Process_FireStart}},
        {S::BandCmd_Process_FireStart, Lo3_BandCmd_Process_FireStart, {S::BandCmd_Process_CarMove2Printing}},
        {S::BandCmd_Process_CarMove2Printing, Lo3_BandCmd_Process_CarMove2Printing, {S::BandCmd_Process_CheckPassDone}},
        {S::BandCmd_Process_CheckPassDone, Lo3_BandCmd_Process_CheckPassDone, {S::BandCmd_Process_IsPrintOK}},
        {S::BandCmd_Process_IsPrintOK, Lo3_BandCmd_Process_IsPrintOK, {S::BandCmd_Process_Step_Y_Move}},
        {S::BandCmd_Process_Step_Y_Move, Lo3_BandCmd_Process_Step_Y_Move, {S::BandCmd_Process_IsPrintJetOutOK}},
        {S::BandCmd_Process_IsPrintJetOutOK, Lo3_BandCmd_Process_IsPrintJetOutOK, {S::BandCmd_Process_SetUVLight2}},
        {S::BandCmd_Process_SetUVLight2, Lo3_BandCmd_Process_SetUVLight2, {S::BandCmd_Process_CarMoveBack}},
        {S::BandCmd_Process_CarMoveBack, Lo3_BandCmd_Process_CarMoveBack, {S::BandCmd_Process_BandInfo_Complete}},
        {S::BandCmd_Process_BandInfo_Complete, Lo3_BandCmd_Process_BandInfo_Complete, {S::Input_Release}},
        {S::BandCmd_Process_Move, Lo3_BandCmd_Process_Move, {S::BandCmd_Process_Move_WaitYStop, S::Input_Release}},
        {S::BandCmd_Process_Move_WaitYStop, Lo3_BandCmd_Process_Move_WaitYStop, {S::Input_Release, S::BandCmd_Process_Move}},
        {S::BandCmd_Process_GotoOrigin_X, Lo3_BandCmd_Process_GotoOrigin_X, {S::Input_Release}},
        {S::BandCmd_Process_ProcessBeforeEndMove, Lo3_BandCmd_Process_ProcessBeforeEndMove, {S::Input_Release}},
        {S::BandCmd_Process_UVLamp_V_Motion, Lo3_BandCmd_Process_UVLamp_V_Motion, {S::Input_Release}},
        {S::Input_Release, Lo3_Input_Release, {S::WaitBandInfo}},
        {S::AllBandSendCompleted, Lo3_AllBandSendCompleted, {S::PrintComplete_Start}},
        {S::PrintComplete_Start, Lo3_PrintComplete_Start, {S::PrintComplete_Wait}},
        {S::PrintComplete_Wait, Lo3_PrintComplete_Wait, {S::RestoreParam_XXXX}},
        {S::RestoreParam_XXXX, Lo3_RestoreParam_XXXX, {S::JobComplete_2_DeviceOutput}},
        {S::JobComplete_2_DeviceOutput, Lo3_JobComplete_2_DeviceOutput, {S::Notify_Job_Complete}},
        {S::Notify_Job_Complete, Lo3_Notify_Job_Complete, {S::Last_Procedure}},
        {S::Last_Procedure, Lo3_Last_Procedure, {}},
    };
    // Returned as a span, that is a view without a copy; the static array behind it keeps the row
    // addresses valid for the whole program.
    return rows;
}

// The settings in which this style's shared steps differ. They are grouped by the part of the
// machine that reads them: machine, prepare and band.
const SLoDifferences& SendPrintCmd_Lo3::Lo3_Differences()
{
    // The lambda fills the record once, on the first call, and C++ makes that initialisation
    // thread-safe. From then on the record is const and shared by all objects of this class, so
    // nothing specific to one job may be put in it.
    static const SLoDifferences diff = [] {
        // A field not assigned below keeps the value it has from SLoDifferences itself. A new
        // field therefore needs a default there that suits this style, or a line here.
        SLoDifferences d;
        // StepInfo_Post puts this in front of each text, so the text "Prepare" reaches the
        // operator as "Lo3:Prepare".
        d.prefix = "Lo3:";
        // machine, requests, job end
        d.machine.originSideToXMoves = false;
        // Makes Finally restart the white ink with the interval and run time of the stir settings
        // instead of the loop settings, and only if stirring is enabled.
        d.machine.finallyWhiteInkStir = true;
        // NotDone means that Initialize leaves the suction-port output alone. The other two values
        // both switch it and differ only in whether a failure ends the job.
        d.machine.suctionOutputInInitialize = SLoDiff_Machine::EMustSucceed::NotDone;
        // The offsets are still sent when the data procedure kind is 11, 13 or 14, but a refusal
        // does not stop the job.
        d.machine.fireOffsetsInInitialize = SLoDiff_Machine::EMustSucceed::Ignored;
        // Initialize writes the colour text directly behind this label: a ColorInfo of "CMYK" is
        // logged as "colorInfoString=CMYK".
        d.machine.initializeLogLabel = "colorInfoString=";
        d.machine.deviceOutputBeforeComplete = false;
        // Goes with the CancelJob_Wait row, whose follower is RestoreParam_XXXX. A cancelled job
        // runs 14, 67, 68, 69, 70 and so shares its last four states with a finished one.
        d.machine.cancelEndsThroughRestore = true;
        d.machine.trayFaultTakesPauseAnywhere = false;
        d.machine.repeatPrintPauseResumes = false;
        d.machine.heightSensorResumes = true;
        d.machine.emergencyImpactAlarm = true;
        d.machine.pauseResumeLogs = false;
        d.machine.completeProcedureLo3 = true;
        d.machine.cancelWaitSleep_ms = 1000;
        d.machine.cancelWaitsWhileAtomic = true;
        d.machine.cancelPrintingOutputOff = SLoDiff_Machine::EMustSucceed::NotDone;
        d.machine.debugSkipsCompleteWait = false;
        d.machine.restoreClearsUvRange = false;
        d.machine.jobEndTexts = false;
        d.machine.deviceOutputUvOff = false;
        d.machine.deviceOutputRepeatCondition = false;
        // The device-output state stays in the chain although it has nothing to do: 67 leads to 68
        // and 68 to 69. Taking its row out would cut the way to the job-complete notice.
        d.machine.deviceOutputNone = true;
        // job start, parameters, start signal, UV lamps
        d.prepare.autoCleanText = SLoDiff_Prepare::EAutoCleanText::None;
        d.prepare.microSpitSkippedInDebug = true;
        d.prepare.wiperWaitPostsText = false;
        d.prepare.heightSensorAfterYHoming = SLoDiff_Prepare::EHeightSensorAfterYHoming::Pause;
        d.prepare.printOriginYFromZero = false;
        d.prepare.emergencyCheckInPrepareParam = true;
        d.prepare.toshibaPrepare = SLoDiff_Prepare::EToshibaPrepare::None;
        d.prepare.toshibaSkipsWaveSelection = false;
        // Matches the PrintStartSignal_Judge row, in which all three slots name
        // PrintStartSignal_Process: whatever the judge finds, state 32 is followed by 34.
        d.prepare.startSignal = SLoDiff_Prepare::EStartSignal::BoardStartPrint;
        d.prepare.startSignalOutput = SLoDiff_Prepare::EStartSignalOutput::PrintCompleteByValue;
        d.prepare.varnishRuleNeedsFlag = false;
        // bands, passes, move bands, UV-lamp pass
        d.band.debugSkipsBandCheck = true;
        d.band.rehomeLogsColorText = false;
        d.band.settlePositioning_ms = 1;
        // Both settle times are 1 here, in milliseconds by their suffix, while the fourth style
        // sets 5 and 10. The shared steps have to take them from the record.
        d.band.settlePass_ms = 1;
        d.band.fireStartRefusedIsFatal = true;
        // Has to stay in line with the CheckPassDone row, which fills slot 0 only. The fourth
        // style names CarMove2Printing in slot 1; here Next(1) would find an empty slot and no
        // step to go to.
        d.band.passRepeat = SLoDiff_Band::EPassRepeat::Never;
        d.band.firedColumnsLabel = "Error: nDevPrintColumn = ";
        d.band.jetOutCorrection209 = false;
        d.band.setParamLogsDirection = false;
        d.band.keepsPassEnd = false;
        d.band.keepsStartTarget = true;
        d.band.headRegisterPages = 2;
        d.band.moveSwitchesUvOff = false;
        d.band.moveLogsColorText = false;
        d.band.targetMoveStoresTarget = true;
        d.band.waitYDebugReleases = false;
        d.band.waitYChecksPosition = false;
        // The way back for a repeated move is slot 1 of the BandCmd_Process_Move_WaitYStop row,
        // from 58 to 57; slot 0 releases the band instead.
        d.band.heightSensorMovesAgain = true;
        d.band.releaseText = L"Input_Release!";
        d.band.moveWaitYText = L"Process_Move_WaitYStop!";
        d.band.moveAgainText = L"BandCmd_Process_Move!";
        d.band.uvPassReadFailSkipsStart = false;
        return d;
    }();
    return diff;
}
