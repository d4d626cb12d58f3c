/*
 * Declares a sender that adds no data and no step bodies to its base machine: what sets it apart
 * is the numbering of its states, the table that links them and the difference record. The
 * constructor passes the two static results to the base, and the destructor stops the thread
 * again.
 */
#pragma once
// The sender of the first flatbed style: its state table (ELo1ActSteps) and its difference record.
#include "SendPrintCmd_LoMachine.h"

class SendPrintCmd_Lo1 : public SendPrintCmd_LoMachine
{
public:
    // The state numbers of this class; 67 is the number without a step.
    enum ELo1ActSteps : int
    {
        // Zero is kept free of a row, so a state variable holding 0 matches no step.
        Lo1_None = 0,
        Lo1_Print_Emergency_Start = 1,
        Lo1_Print_Emergency_Wait = 2,
        Lo1_Print_Emergency_After = 3,
        Lo1_Print_Pause_Start = 4,
        Lo1_Print_Pause_Wait = 5,
        Lo1_Print_Pause_After = 6,
        Lo1_Print_Resume_Start = 7,
        Lo1_Print_Resume_Wait = 8,
        Lo1_Print_Resume_After = 9,
        Lo1_Print_Abort_Start = 10,
        Lo1_Print_Abort_Wait = 11,
        Lo1_Print_Abort_After = 12,
        Lo1_CancelJob_Start = 13,
        Lo1_CancelJob_Wait = 14,
        // The numbers identify states and do not give the order of execution: after the bands, 68
        // is followed by 72, then 69, 70, 71, 73 and 74.
        Lo1_Initialize = 15,
        Lo1_Print_Job_Start = 16,
        Lo1_Check_RepeatPrinting = 17,
        Lo1_AutoClean_BeforePrint = 18,
        Lo1_AutoClean_BeforePrint_CloseSpit = 19,
        Lo1_Motor2PrintOrigin_Z_Start = 20,
        Lo1_Motor2PrintOrigin_Z_Wait = 21,
        Lo1_Motor2Origin_Tray_Start = 22,
        Lo1_Motor2Origin_Tray_Wait = 23,
        Lo1_Motor2Origin_Wiper_Start = 24,
        Lo1_Motor2Origin_Wiper_Wait = 25,
        Lo1_Motor2Origin_Y_Start = 26,
        Lo1_Motor2Origin_Y_Wait = 27,
        Lo1_Motor2PrintOrigin_Y_Start = 28,
        Lo1_Motor2PrintOrigin_Y_Wait = 29,
        Lo1_BeforePrinting_findLimit_x_Start = 30,
        Lo1_BeforePrinting_findLimit_x_Wait = 31,
        Lo1_DualTubeSensorMode_Check = 32,
        Lo1_DualTubeSensorMode_Check_Wait = 33,
        Lo1_PrepareParam = 34,
        Lo1_PrepareParam_XXXX = 35,
        Lo1_PrintStartSignal_Judge = 36,
        Lo1_PrintStartSignal_Wait = 37,
        Lo1_PrintStartSignal_Process = 38,
        Lo1_PrintStartSignal_Complete = 39,
        Lo1_Before_PrintFirstBand = 40,
        Lo1_WaitBandInfo = 41,
        Lo1_Band_Check_Relative = 42,
        Lo1_CurrentBandInfo_Get = 43,
        Lo1_BandCmd_IsMotorBusy_X = 44,
        Lo1_BandCmd_Move2StartPos_X_Start = 45,
        Lo1_BandCmd_Prepare = 46,
        Lo1_BandCmd_Process = 47,
        Lo1_BandCmd_Process_SetParam = 48,
        Lo1_BandCmd_Process_SetUVLight = 49,
        // Runs before 48 and 49 in this style's table, although its number is higher: the pass
        // goes 45, 50, 48, 49, 51, 52.
        Lo1_BandCmd_Process_IsMotorBusy_X = 50,
        Lo1_BandCmd_Process_IsMotorBusy_Y = 51,
        Lo1_BandCmd_Process_FireStart = 52,
        Lo1_BandCmd_Process_CarMove2Printing = 53,
        Lo1_BandCmd_Process_CheckPassDone = 54,
        Lo1_BandCmd_Process_IsPrintOK = 55,
        Lo1_BandCmd_Process_Step_Y_Move = 56,
        Lo1_BandCmd_Process_IsPrintJetOutOK = 57,
        Lo1_BandCmd_Process_SetUVLight2 = 58,
        Lo1_BandCmd_Process_CarMoveBack = 59,
        Lo1_BandCmd_Process_BandInfo_Complete = 60,
        Lo1_BandCmd_Process_Move = 61,
        Lo1_BandCmd_Process_Move_WaitYStop = 62,
        Lo1_BandCmd_Process_GotoOrigin_X = 63,
        Lo1_BandCmd_Process_ProcessBeforeEndMove = 64,
        Lo1_BandCmd_Process_UVLamp_V_Motion = 65,
        Lo1_Input_Release = 66,
        // Leaves a gap in the middle of the range, so code that walks the numbers from 1 to
        // Lo1_Last must expect one without a row.
        Lo1_NoStep = 67,
        Lo1_AllBandSendCompleted = 68,
        Lo1_PrintComplete_Start = 69,
        Lo1_PrintComplete_Wait = 70,
        Lo1_RestoreParam_XXXX = 71,
        Lo1_JobComplete_2_DeviceOutput = 72,
        Lo1_Notify_Job_Complete = 73,
        Lo1_Last_Procedure = 74,
        // Shares its value with the final state and marks the highest number in use. A state added
        // behind it needs this value raised as well.
        Lo1_Last = 74,
    };

    SendPrintCmd_Lo1();
    ~SendPrintCmd_Lo1() override;

    // Static, because the constructor needs the result before any part of the object exists.
    static std::span<const SLoStateRow> Table();
    static const SLoDifferences& Lo1_Differences();
};
