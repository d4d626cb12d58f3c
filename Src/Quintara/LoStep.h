#pragma once
// The steps of the flatbed (Lo-family) senders, by name. Every Lo class numbers them its own way (its
// state table); a step body names its successor by step, and the running class's table gives the
// number, so one body serves every class.
#include <cstdint>

// Requests and cancel, job start, band loop, job end; each X(name) is also a member of the machine.
#define LO_STEPS(X) \
    X(Print_Emergency_Start) \
    X(Print_Emergency_Wait) \
    X(Print_Emergency_After) \
    X(Print_Pause_Start) \
    X(Print_Pause_Wait) \
    X(Print_Pause_After) \
    X(Print_Resume_Start) \
    X(Print_Resume_Wait) \
    X(Print_Resume_After) \
    X(Print_Abort_Start) \
    X(Print_Abort_Wait) \
    X(Print_Abort_After) \
    X(CancelJob_Start) \
    X(CancelJob_Wait) \
    X(Initialize) \
    X(Print_Job_Start) \
    X(Check_RepeatPrinting) \
    X(AutoClean_BeforePrint) \
    X(AutoClean_BeforePrint_CloseSpit) \
    X(Motor2PrintOrigin_Z_Start) \
    X(Motor2PrintOrigin_Z_Wait) \
    X(Motor2Origin_Tray_Start) \
    X(Motor2Origin_Tray_Wait) \
    X(Motor2Origin_Wiper_Start) \
    X(Motor2Origin_Wiper_Wait) \
    X(Motor2Origin_Y_Start) \
    X(Motor2Origin_Y_Wait) \
    X(Motor2PrintOrigin_Y_Start) \
    X(Motor2PrintOrigin_Y_Wait) \
    X(BeforePrinting_findLimit_x_Start) \
    X(BeforePrinting_findLimit_x_Wait) \
    X(BeforePrinting_Move_y_Start) \
    X(BeforePrinting_Wait_y_Start) \
    X(BeforePrinting_Wait_y_Finish) \
    X(DualTubeSensorMode_Check) \
    X(DualTubeSensorMode_Check_Wait) \
    X(PrepareParam) \
    X(PrepareParam_XXXX) \
    X(Check_startprint_io_status) \
    X(PrintStartSignal_Judge) \
    X(PrintStartSignal_Wait) \
    X(PrintStartSignal_Process) \
    X(PrintStartSignal_Complete) \
    X(Before_PrintFirstBand) \
    X(WaitBandInfo) \
    X(Band_Check_Relative) \
    X(CurrentBandInfo_Get) \
    X(BandCmd_IsMotorBusy_X) \
    X(BandCmd_Move2StartPos_X_Start) \
    X(BandCmd_Prepare) \
    X(BandCmd_Process) \
    X(BandCmd_Process_SetParam) \
    X(BandCmd_Process_SetUVLight) \
    X(BandCmd_Process_IsMotorBusy_X) \
    X(BandCmd_Process_IsMotorBusy_Y) \
    X(BandCmd_Process_FireStart) \
    X(BandCmd_Process_CarMove2Printing) \
    X(BandCmd_Process_CheckPassDone) \
    X(BandCmd_Process_IsPrintOK) \
    X(BandCmd_Process_Step_Y_Move) \
    X(BandCmd_Process_IsPrintJetOutOK) \
    X(BandCmd_Process_SetUVLight2) \
    X(BandCmd_Process_CarMoveBack) \
    X(BandCmd_Process_BandInfo_Complete) \
    X(BandCmd_Process_Move) \
    X(BandCmd_Process_Move_WaitYStop) \
    X(BandCmd_Process_WaitHardwareStop) \
    X(BandCmd_Process_GotoOrigin_X) \
    X(BandCmd_Process_ProcessBeforeEndMove) \
    X(BandCmd_Process_UVLamp_V_Motion) \
    X(Input_Release) \
    X(AllBandSendCompleted) \
    X(PrintComplete_Start) \
    X(PrintComplete_Wait) \
    X(RestoreParam_XXXX) \
    X(JobComplete_2_DeviceOutput) \
    X(Notify_Job_Complete) \
    X(Last_Procedure)

enum class ELoStep : uint8_t
{
    None = 0,
#define LO_STEP_ENUM(name) name,
    LO_STEPS(LO_STEP_ENUM)
#undef LO_STEP_ENUM
    Count
};

// The step's name as written in logs and tests ("None" for None, "?" outside the enum).
const char* LoStep_Name(ELoStep step);
