#include "SendPrintCmd_LoMachine.h"

#include "CCustomBoostLog.h"

bool SendPrintCmd_LoMachine::CancelJob_Start()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::CancelJob_Wait()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::AllBandSendCompleted()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::PrintComplete_Start()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::PrintComplete_Wait()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::RestoreParam_XXXX()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::JobComplete_2_DeviceOutput()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Notify_Job_Complete()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}
