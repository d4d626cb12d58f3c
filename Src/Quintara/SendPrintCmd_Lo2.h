/*
 * Gives the shared step machine of SendPrintCmd_LoMachine the state numbers of one style and
 * declares the two sources of facts that set this style apart. At run time the machine stores
 * plain numbers, while its logic speaks of ELoStep names; the rows from Table() tie the two
 * together and name the possible followers. The difference record switches details inside the
 * shared steps. The class declares no step of its own, so a change of order belongs in the table
 * and a change of detail in the record.
 */
#pragma once
// The sender of the second flatbed style: its state table (ELo2ActSteps) and its difference record.
#include "SendPrintCmd_LoMachine.h"

class SendPrintCmd_Lo2 : public SendPrintCmd_LoMachine
{
public:
    // The state numbers of this class; 64 is the number without a step.
    enum ELo2ActSteps : int
    {
        Lo2_None = 0,
        // Numbers 1 to 16 mean the same in ELo3ActSteps and ELo4ActSteps; after that they part. 17
        // is the auto clean here but Check_RepeatPrinting in the fourth style, so a logged number
        // can be read only together with its class.
        Lo2_Print_Emergency_Start = 1,
        Lo2_Print_Emergency_Wait = 2,
        Lo2_Print_Emergency_After = 3,
        Lo2_Print_Pause_Start = 4,
        Lo2_Print_Pause_Wait = 5,
        Lo2_Print_Pause_After = 6,
        Lo2_Print_Resume_Start = 7,
        Lo2_Print_Resume_Wait = 8,
        Lo2_Print_Resume_After = 9,
        Lo2_Print_Abort_Start = 10,
        Lo2_Print_Abort_Wait = 11,
        Lo2_Print_Abort_After = 12,
        Lo2_CancelJob_Start = 13,
        Lo2_CancelJob_Wait = 14,
        Lo2_Initialize = 15,
        Lo2_Print_Job_Start = 16,
        Lo2_AutoClean_BeforePrint = 17,
        Lo2_AutoClean_BeforePrint_CloseSpit = 18,
        Lo2_Motor2PrintOrigin_Z_Start = 19,
        Lo2_Motor2PrintOrigin_Z_Wait = 20,
        Lo2_Motor2Origin_Tray_Start = 21,
        Lo2_Motor2Origin_Tray_Wait = 22,
        Lo2_Motor2Origin_Wiper_Start = 23,
        Lo2_Motor2Origin_Wiper_Wait = 24,
        Lo2_Motor2Origin_Y_Start = 25,
        Lo2_Motor2Origin_Y_Wait = 26,
        Lo2_Motor2PrintOrigin_Y_Start = 27,
        Lo2_Motor2PrintOrigin_Y_Wait = 28,
        Lo2_DualTubeSensorMode_Check = 29,
        Lo2_DualTubeSensorMode_Check_Wait = 30,
        Lo2_PrepareParam = 31,
        Lo2_PrepareParam_XXXX = 32,
        Lo2_PrintStartSignal_Judge = 33,
        Lo2_PrintStartSignal_Wait = 34,
        Lo2_PrintStartSignal_Process = 35,
        Lo2_PrintStartSignal_Complete = 36,
        Lo2_Before_PrintFirstBand = 37,
        Lo2_WaitBandInfo = 38,
        Lo2_Band_Check_Relative = 39,
        Lo2_CurrentBandInfo_Get = 40,
        Lo2_BandCmd_IsMotorBusy_X = 41,
        Lo2_BandCmd_Move2StartPos_X_Start = 42,
        Lo2_BandCmd_Prepare = 43,
        Lo2_BandCmd_Process = 44,
        Lo2_BandCmd_Process_SetParam = 45,
        Lo2_BandCmd_Process_SetUVLight = 46,
        Lo2_BandCmd_Process_IsMotorBusy_X = 47,
        Lo2_BandCmd_Process_IsMotorBusy_Y = 48,
        Lo2_BandCmd_Process_FireStart = 49,
        Lo2_BandCmd_Process_CarMove2Printing = 50,
        Lo2_BandCmd_Process_CheckPassDone = 51,
        Lo2_BandCmd_Process_IsPrintOK = 52,
        Lo2_BandCmd_Process_Step_Y_Move = 53,
        Lo2_BandCmd_Process_IsPrintJetOutOK = 54,
        Lo2_BandCmd_Process_SetUVLight2 = 55,
        Lo2_BandCmd_Process_CarMoveBack = 56,
        Lo2_BandCmd_Process_BandInfo_Complete = 57,
        Lo2_BandCmd_Process_Move = 58,
        Lo2_BandCmd_Process_WaitHardwareStop = 59,
        Lo2_BandCmd_Process_GotoOrigin_X = 60,
        Lo2_BandCmd_Process_ProcessBeforeEndMove = 61,
        Lo2_BandCmd_Process_UVLamp_V_Motion = 62,
        Lo2_Input_Release = 63,
        // The gap sits between two working states. Step_Run compares with this number before it
        // looks for a row, so a job that lands here has nothing to run and ends.
        Lo2_NoStep = 64,
        Lo2_AllBandSendCompleted = 65,
        Lo2_PrintComplete_Start = 66,
        Lo2_PrintComplete_Wait = 67,
        Lo2_RestoreParam_XXXX = 68,
        Lo2_JobComplete_2_DeviceOutput = 69,
        Lo2_Notify_Job_Complete = 70,
        Lo2_Last_Procedure = 71,
        // An alias of the highest step; it has to move along when a step is added behind
        // Last_Procedure.
        Lo2_Last = 71,
    };

    SendPrintCmd_Lo2();
    ~SendPrintCmd_Lo2() override;

    static std::span<const SLoStateRow> Table();
    static const SLoDifferences& Lo2_Differences();
};
