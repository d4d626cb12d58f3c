/*
 * Feeds the base class's state machine with the circulation record, status test and accepted
 * commands, and gives the shared switching its own log scopes.
 */
#include "WhiteInk_Loop.h"

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "Serialize_DeviceDrive.h"

WhiteInk_Loop::WhiteInk_Loop() = default;

WhiteInk_Loop::~WhiteInk_Loop()
{
    // The running thread calls this class's overrides, so it must end here, before the base
    // destructor runs without them.
    StopAndWaitExit(CTiberonClock::Infinite);
}

SWhiteInk_Drive WhiteInk_Loop::Record_Get() const
{
    return GC_Helper::DeviceDrive().WhiteInk_loop();
}

bool WhiteInk_Loop::IsMatched_Status(EFallowmere status) const
{
    return status != EFallowmere::Offline && status != EFallowmere::Printing;
}

bool WhiteInk_Loop::Command_IsAccepted(int command) const
{
    return command == ETS_Condition_Judge || command == ETS_Param_Update;
}

bool WhiteInk_Loop::work_process_start()
{
    KLOG_SCOPE();
    return Output_Switch_On();
}

bool WhiteInk_Loop::work_process_stop()
{
    KLOG_SCOPE();
    return Output_Switch_Off();
}
