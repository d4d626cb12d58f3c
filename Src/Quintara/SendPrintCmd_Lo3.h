/*
 * Gives the shared step machine of SendPrintCmd_LoMachine the numbers under which the third style
 * runs its steps. The numbers are what the machine stores, traces and logs; Table() links them to
 * the step names and says which step may follow, and the difference record adjusts the steps
 * themselves. Numeric order is not running order: the signal judge at 32 is followed by 34, not
 * 33. To change the route, edit the table rather than the numbers.
 */
#pragma once
// The sender of the third flatbed style: its state table (ELo3ActSteps) and its difference record.
#include "SendPrintCmd_LoMachine.h"

class SendPrintCmd_Lo3 : public SendPrintCmd_LoMachine
{
public:
    // The state numbers of this class; 63 is the number without a step.
    enum ELo3ActSteps : int
    {
        Lo3_None = 0,
        Lo3_Print_Emergency_Start = 1,
        Lo3_Print_Emergency_Wait = 2,
        Lo3_Print_Emergency_After = 3,
        Lo3_Print_Pause_Start = 4,
        Lo3_Print_Pause_Wait = 5,
        Lo3_Print_Pause_After = 6,
        Lo3_Print_Resume_Start = 7,
        Lo3_Print_Resume_Wait = 8,
        Lo3_Print_Resume_After = 9,
        Lo3_Print_Abort_Start = 10,
        Lo3_Print_Abort_Wait = 11,
        Lo3_Print_Abort_After = 12,
        Lo3_CancelJob_Start = 13,
        Lo3_CancelJob_Wait = 14,
        Lo3_Initialize = 15,
        Lo3_Print_Job_Start = 16,
        Lo3_AutoClean_BeforePrint = 17,
        Lo3_AutoClean_BeforePrint_CloseSpit = 18,
        Lo3_Motor2PrintOrigin_Z_Start = 19,
        Lo3_Motor2PrintOrigin_Z_Wait = 20,
        Lo3_Motor2Origin_Tray_Start = 21,
        Lo3_Motor2Origin_Tray_Wait = 22,
        Lo3_Motor2Origin_Wiper_Start = 23,
        Lo3_Motor2Origin_Wiper_Wait = 24,
        Lo3_Motor2Origin_Y_Start = 25,
        Lo3_Motor2Origin_Y_Wait = 26,
        Lo3_Motor2PrintOrigin_Y_Start = 27,
        Lo3_Motor2PrintOrigin_Y_Wait = 28,
        // From here on the numbers leave those of the other two styles, which use 29 for the
        // dual-tube check and 31 for PrepareParam. Do not compare raw numbers across the classes.
        Lo3_PrepareParam = 29,
        Lo3_PrepareParam_XXXX = 30,
        Lo3_Check_startprint_io_status = 31,
        Lo3_PrintStartSignal_Judge = 32,
        Lo3_PrintStartSignal_Wait = 33,
        Lo3_PrintStartSignal_Process = 34,
        Lo3_PrintStartSignal_Complete = 35,
        Lo3_Before_PrintFirstBand = 36,
        Lo3_WaitBandInfo = 37,
        Lo3_Band_Check_Relative = 38,
        Lo3_CurrentBandInfo_Get = 39,
        Lo3_BandCmd_IsMotorBusy_X = 40,
        Lo3_BandCmd_Move2StartPos_X_Start = 41,
        Lo3_BandCmd_Prepare = 42,
        Lo3_BandCmd_Process = 43,
        Lo3_BandCmd_Process_SetParam = 44,
        Lo3_BandCmd_Process_SetUVLight = 45,
        Lo3_BandCmd_Process_IsMotorBusy_X = 46,
        Lo3_BandCmd_Process_IsMotorBusy_Y = 47,
        Lo3_BandCmd_Process_FireStart = 48,
        Lo3_BandCmd_Process_CarMove2Printing = 49,
        Lo3_BandCmd_Process_CheckPassDone = 50,
        Lo3_BandCmd_Process_IsPrintOK = 51,
        Lo3_BandCmd_Process_Step_Y_Move = 52,
        Lo3_BandCmd_Process_IsPrintJetOutOK = 53,
        Lo3_BandCmd_Process_SetUVLight2 = 54,
        Lo3_BandCmd_Process_CarMoveBack = 55,
        Lo3_BandCmd_Process_BandInfo_Complete = 56,
        Lo3_BandCmd_Process_Move = 57,
        Lo3_BandCmd_Process_Move_WaitYStop = 58,
        Lo3_BandCmd_Process_GotoOrigin_X = 59,
        Lo3_BandCmd_Process_ProcessBeforeEndMove = 60,
        Lo3_BandCmd_Process_UVLamp_V_Motion = 61,
        Lo3_Input_Release = 62,
        // No row carries 63, so State_Set refuses it and Step_Run finds no function for it. In the
        // second and fourth styles the same number is Input_Release, a working step.
        Lo3_NoStep = 63,
        Lo3_AllBandSendCompleted = 64,
        Lo3_PrintComplete_Start = 65,
        Lo3_PrintComplete_Wait = 66,
        Lo3_RestoreParam_XXXX = 67,
        Lo3_JobComplete_2_DeviceOutput = 68,
        Lo3_Notify_Job_Complete = 69,
        Lo3_Last_Procedure = 70,
        // Shares the value of Last_Procedure. The machine does not read it for sizing; it takes
        // the highest number from the rows.
        Lo3_Last = 70,
    };

    SendPrintCmd_Lo3();
    ~SendPrintCmd_Lo3() override;

    // Static, so the constructor can call it before the base part exists.
    static std::span<const SLoStateRow> Table();
    static const SLoDifferences& Lo3_Differences();
};
