#include "SendPrintCmd_LoMachine.h"

#include "CCustomBoostLog.h"

bool SendPrintCmd_LoMachine::WaitBandInfo()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Band_Check_Relative()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::CurrentBandInfo_Get()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_IsMotorBusy_X()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Move2StartPos_X_Start()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Prepare()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Process()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Process_SetParam()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Process_SetUVLight()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Process_IsMotorBusy_X()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Process_IsMotorBusy_Y()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Process_FireStart()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Process_CarMove2Printing()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Process_CheckPassDone()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Process_IsPrintOK()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Process_Step_Y_Move()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Process_IsPrintJetOutOK()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Process_SetUVLight2()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Process_CarMoveBack()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Process_BandInfo_Complete()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Input_Release()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

void SendPrintCmd_LoMachine::Read_HeadBord_Reg()
{
}
