/*
 * Binds the base class's switching cycle to the stirring record and to the printer statuses in
 * which stirring may run.
 */
#include "WhiteInk_Stir.h"

#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "Serialize_DeviceDrive.h"

WhiteInk_Stir::WhiteInk_Stir() = default;

WhiteInk_Stir::~WhiteInk_Stir()
{
    StopAndWaitExit(CTiberonClock::Infinite);
}

SWhiteInk_Drive WhiteInk_Stir::Record_Get() const
{
    return GC_Helper::DeviceDrive().WhiteInk_stir();
}

bool WhiteInk_Stir::IsMatched_Status(EFallowmere status) const
{
    return status == EFallowmere::Ready || status == EFallowmere::Printing || status == EFallowmere::Printing_Pause;
}

bool WhiteInk_Stir::Command_IsAccepted(int command) const
{
    // Any other non-zero command, such as 7, is logged and dropped by Preprocess_State, which
    // leaves the current state unchanged.
    return command == ETS_Condition_Judge;
}

bool WhiteInk_Stir::run_stir_start()
{
    KLOG_SCOPE();
    return Output_Switch_On();
}

bool WhiteInk_Stir::run_stir_stop()
{
    KLOG_SCOPE();
    return Output_Switch_Off();
}
