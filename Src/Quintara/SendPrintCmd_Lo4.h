/*
 * Gives the shared step machine of SendPrintCmd_LoMachine the numbers under which the fourth style
 * runs its steps. Table() attaches each number to a step name and to the steps that may follow,
 * and the difference record tunes the shared steps. The machine starts a job at Initialize, 15,
 * and from there on the table decides the route, not the numbers: at the job end 65 is followed by
 * 69 and only then by 66. A number that is changed here reaches the table by its name, but logs
 * and traces show the new value.
 */
#pragma once
// The sender of the fourth flatbed style: its state table (ELo4ActSteps) and its difference record.
#include "SendPrintCmd_LoMachine.h"

class SendPrintCmd_Lo4 : public SendPrintCmd_LoMachine
{
public:
    // The state numbers of this class; 64 is the number without a step.
    enum ELo4ActSteps : int
    {
        Lo4_None = 0,
        Lo4_Print_Emergency_Start = 1,
        Lo4_Print_Emergency_Wait = 2,
        Lo4_Print_Emergency_After = 3,
        Lo4_Print_Pause_Start = 4,
        Lo4_Print_Pause_Wait = 5,
        Lo4_Print_Pause_After = 6,
        Lo4_Print_Resume_Start = 7,
        Lo4_Print_Resume_Wait = 8,
        Lo4_Print_Resume_After = 9,
        Lo4_Print_Abort_Start = 10,
        Lo4_Print_Abort_Wait = 11,
        Lo4_Print_Abort_After = 12,
        Lo4_CancelJob_Start = 13,
        Lo4_CancelJob_Wait = 14,
        Lo4_Initialize = 15,
        Lo4_Print_Job_Start = 16,
        // Inserted at 17, which moves the steps up to the wiper one number above those of the
        // second and third styles: the auto clean is 18 here and 17 there.
        Lo4_Check_RepeatPrinting = 17,
        Lo4_AutoClean_BeforePrint = 18,
        Lo4_AutoClean_BeforePrint_CloseSpit = 19,
        Lo4_Motor2PrintOrigin_Z_Start = 20,
        Lo4_Motor2PrintOrigin_Z_Wait = 21,
        Lo4_Motor2Origin_Tray_Start = 22,
        Lo4_Motor2Origin_Tray_Wait = 23,
        Lo4_Motor2Origin_Wiper_Start = 24,
        Lo4_Motor2Origin_Wiper_Wait = 25,
        // Three steps for the Y move before printing; they stand between the wiper and
        // PrepareParam, so 25 leads through 26, 27 and 28 to 31.
        Lo4_BeforePrinting_Move_y_Start = 26,
        Lo4_BeforePrinting_Wait_y_Start = 27,
        Lo4_BeforePrinting_Wait_y_Finish = 28,
        Lo4_DualTubeSensorMode_Check = 29,
        Lo4_DualTubeSensorMode_Check_Wait = 30,
        Lo4_PrepareParam = 31,
        Lo4_PrepareParam_XXXX = 32,
        Lo4_PrintStartSignal_Judge = 33,
        Lo4_PrintStartSignal_Wait = 34,
        Lo4_PrintStartSignal_Process = 35,
        Lo4_PrintStartSignal_Complete = 36,
        Lo4_Before_PrintFirstBand = 37,
        Lo4_WaitBandInfo = 38,
        Lo4_Band_Check_Relative = 39,
        Lo4_CurrentBandInfo_Get = 40,
        Lo4_BandCmd_IsMotorBusy_X = 41,
        Lo4_BandCmd_Move2StartPos_X_Start = 42,
        Lo4_BandCmd_Prepare = 43,
        Lo4_BandCmd_Process = 44,
        Lo4_BandCmd_Process_SetParam = 45,
        Lo4_BandCmd_Process_SetUVLight = 46,
        Lo4_BandCmd_Process_IsMotorBusy_X = 47,
        Lo4_BandCmd_Process_IsMotorBusy_Y = 48,
        Lo4_BandCmd_Process_FireStart = 49,
        Lo4_BandCmd_Process_CarMove2Printing = 50,
        Lo4_BandCmd_Process_CheckPassDone = 51,
        Lo4_BandCmd_Process_IsPrintOK = 52,
        Lo4_BandCmd_Process_Step_Y_Move = 53,
        Lo4_BandCmd_Process_IsPrintJetOutOK = 54,
        Lo4_BandCmd_Process_SetUVLight2 = 55,
        Lo4_BandCmd_Process_CarMoveBack = 56,
        Lo4_BandCmd_Process_BandInfo_Complete = 57,
        Lo4_BandCmd_Process_Move = 58,
        Lo4_BandCmd_Process_Move_WaitYStop = 59,
        Lo4_BandCmd_Process_GotoOrigin_X = 60,
        Lo4_BandCmd_Process_ProcessBeforeEndMove = 61,
        Lo4_BandCmd_Process_UVLamp_V_Motion = 62,
        Lo4_Input_Release = 63,
        // Belongs to no row. The machine's lookup holds null at this index, and reaching it ends
        // the job as a state without a step.
        Lo4_NoStep = 64,
        Lo4_AllBandSendCompleted = 65,
        Lo4_PrintComplete_Start = 66,
        Lo4_PrintComplete_Wait = 67,
        Lo4_RestoreParam_XXXX = 68,
        Lo4_JobComplete_2_DeviceOutput = 69,
        Lo4_Notify_Job_Complete = 70,
        Lo4_Last_Procedure = 71,
        Lo4_Last = 71,
    };

    SendPrintCmd_Lo4();
    ~SendPrintCmd_Lo4() override;

    static std::span<const SLoStateRow> Table();
    static const SLoDifferences& Lo4_Differences();
};
