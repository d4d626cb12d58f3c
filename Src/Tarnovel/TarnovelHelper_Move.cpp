// The continuous moves of the motion API: forwards to the registry of running moves.
#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CTarnovel_Global.h"
#include "Tarnovel.h"
#include "TarnovelHelper.h"

namespace
{
// The registry, or null with "failure" (Tarnovel::Initialize has not run, or UnInitialize has).
CTarnovel_Global* Registry_Get()
{
    // Every forward goes through here, so a missing registry is logged in one place and each
    // caller has only to test for null.
    KLOG_SCOPE();
    // Fetched anew on each call and not kept, because UnInitialize may have run between two calls.
    CTarnovel_Global* global = Tarnovel::Global_Get();
    if (!global)
        KLOG(Error) << "failure: the motion library is not initialised";
    return global;
}
} // namespace

// Name is used twice: as the TarnovelHelper method being defined and as the CTarnovel_Global
// method being called, so both classes must keep the same names and parameter order. The && stops
// at a null registry and gives false without making the call.
#define TARNOVEL_FORWARD_START(Name)                                                                      \
    bool TarnovelHelper::Name(bool async, const SMotorParam& param, EDirectionGeneral direction,          \
                              bool switchStatus)                                                          \
    {                                                                                                     \
        KLOG_SCOPE();                                                                                     \
        CTarnovel_Global* global = Registry_Get();                                                        \
        return global && global->Name(async, param, direction, switchStatus);                             \
    }
// The stop forwards take no arguments. Without a registry they return false, so a caller cannot
// read false as proof that a motor is still moving.
#define TARNOVEL_FORWARD_STOP(Name)                                                                       \
    bool TarnovelHelper::Name()                                                                           \
    {                                                                                                     \
        KLOG_SCOPE();                                                                                     \
        CTarnovel_Global* global = Registry_Get();                                                        \
        return global && global->Name();                                                                  \
    }

// MotorMoveStart_Z is not in this list: it has a test of its own before the forward and is written
// out below.
TARNOVEL_FORWARD_START(MotorMoveStart)
TARNOVEL_FORWARD_START(MotorMoveStart_X)
TARNOVEL_FORWARD_START(MotorMoveStart_Y)
TARNOVEL_FORWARD_START(MotorMoveStart_Tray)
TARNOVEL_FORWARD_START(MotorMoveStart_Y2)
TARNOVEL_FORWARD_STOP(MotorMoveStop)
TARNOVEL_FORWARD_STOP(MotorMoveStop_X)
TARNOVEL_FORWARD_STOP(MotorMoveStop_Y)
TARNOVEL_FORWARD_STOP(MotorMoveStop_Tray)
TARNOVEL_FORWARD_STOP(MotorMoveStop_Z)
TARNOVEL_FORWARD_STOP(MotorMoveStop_Y2)
#undef TARNOVEL_FORWARD_START
#undef TARNOVEL_FORWARD_STOP

bool TarnovelHelper::MotorMoveStart_Z(bool async, const SMotorParam& param, EDirectionGeneral direction,
                                      bool switchStatus)
{
    KLOG_SCOPE();
    // Tested before the registry is fetched, so a busy Z gives true even when the library is not
    // initialised. True from this method therefore does not prove that this call started a move.
    if (AutoReportValue_Help::IsMotorBusy_Z())
        return true;
    CTarnovel_Global* global = Registry_Get();
    return global && global->MotorMoveStart_Z(async, param, direction, switchStatus);
}
