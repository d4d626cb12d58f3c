#include "SendPrintCmd_LoMachine.h"

#include "CCustomBoostLog.h"

bool SendPrintCmd_LoMachine::BandCmd_Process_Move()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Process_Move_WaitYStop()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Process_WaitHardwareStop()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Process_GotoOrigin_X()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::BandCmd_Process_ProcessBeforeEndMove()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}
