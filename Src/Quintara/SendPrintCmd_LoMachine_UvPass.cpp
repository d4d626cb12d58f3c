// The UV-lamp pass of a type-5 record: carriage before the span, across it with the UV range set, and the
// medium stepped while the carriage still crosses.
#include "SendPrintCmd_LoMachine.h"

#include "CCustomBoostLog.h"

bool SendPrintCmd_LoMachine::BandCmd_Process_UVLamp_V_Motion()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::UVLamp_V_Motion_move2startpos(const BandInfo_Base&)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::UVLamp_V_Motion_move2printting(const BandInfo_Base&)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::UVLamp_V_Motion_moveystep(int)
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}
