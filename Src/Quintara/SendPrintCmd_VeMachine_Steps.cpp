// The Ve family's step bodies from the board job start to the job's end (states 12 to 53 of the default
// sender). Each body takes its successor states from the running class's row, so every Ve sender
// shares them.
#include "SendPrintCmd_VeMachine.h"

#include "CCustomBoostLog.h"

#define VE_STEP_NOT_READY(name)                                                                                  \
    bool CSendPrintCmd_VeMachine::name()                                                                         \
    {                                                                                                            \
        KLOG_SCOPE();                                                                                            \
        KLOG(Error) << "failure: not built yet";                                                                 \
        return false;                                                                                            \
    }

VE_STEP_NOT_READY(Initialize)
VE_STEP_NOT_READY(Print_Job_Start)
VE_STEP_NOT_READY(AutoClean_BeforePrint)
VE_STEP_NOT_READY(Motor2PrintOrigin_Z_Start)
VE_STEP_NOT_READY(Motor2PrintOrigin_Z_Wait)
VE_STEP_NOT_READY(Motor2Origin_Tray_Start)
VE_STEP_NOT_READY(Motor2Origin_Tray_Wait)
VE_STEP_NOT_READY(Motor2Origin_Wiper_Start)
VE_STEP_NOT_READY(Motor2Origin_Wiper_Wait)
VE_STEP_NOT_READY(Motor2Origin_Y_Start)
VE_STEP_NOT_READY(Motor2Origin_Y_Wait)
VE_STEP_NOT_READY(Motor2PrintOrigin_Y_Start)
VE_STEP_NOT_READY(Motor2PrintOrigin_Y_Wait)
VE_STEP_NOT_READY(PrepareParam)
VE_STEP_NOT_READY(PrepareParam_XXXX)
VE_STEP_NOT_READY(PrintStartSignal_Judge)
VE_STEP_NOT_READY(PrintStartSignal_Wait)
VE_STEP_NOT_READY(PrintStartSignal_Process)
VE_STEP_NOT_READY(PrintStartSignal_Complete)
VE_STEP_NOT_READY(Before_PrintFirstBand)
VE_STEP_NOT_READY(WaitBandInfo)
VE_STEP_NOT_READY(Band_Check_Relative)
VE_STEP_NOT_READY(CurrentBandInfo_Get)
VE_STEP_NOT_READY(BandData_Judge)
VE_STEP_NOT_READY(BandData_Send_Start)
VE_STEP_NOT_READY(BandData_Send_Wait)
VE_STEP_NOT_READY(BandCmd_Prepare)
VE_STEP_NOT_READY(BandCmd_Process)
VE_STEP_NOT_READY(BandCmd_Process_BandInfo_Add)
VE_STEP_NOT_READY(BandCmd_Process_BandInfo_Wait)
VE_STEP_NOT_READY(BandCmd_Process_BandInfo_Complete)
VE_STEP_NOT_READY(BandCmd_Process_Move)
VE_STEP_NOT_READY(BandCmd_Process_GotoOrigin_X)
VE_STEP_NOT_READY(BandCmd_Process_ProcessBeforeEndMove)
VE_STEP_NOT_READY(Input_Release)
VE_STEP_NOT_READY(AllBandSendCompleted)
VE_STEP_NOT_READY(PrintComplete_Start)
VE_STEP_NOT_READY(PrintComplete_Wait)
VE_STEP_NOT_READY(RestoreParam_XXXX)
VE_STEP_NOT_READY(JobComplete_2_DeviceOutput)
VE_STEP_NOT_READY(Notify_Job_Complete)
VE_STEP_NOT_READY(Last_Procedure)
