// Pause and resume: park the carriage, UV off, timer stopped, head protection while paused; resume brings
// the machine back and returns to the interrupted band step.
#include "SendPrintCmd_LoMachine.h"

#include "CCustomBoostLog.h"

bool SendPrintCmd_LoMachine::Print_Pause_Start()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Print_Pause_Wait()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Print_Resume_Start()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Print_Resume_Wait()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Print_Resume_After()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}
