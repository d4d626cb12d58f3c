/*
 * Adds no step of its own: the waiting is the base's, and this start only logs a refusal.
 */
#include "CWaitMotorIdle.h"

#include "CCustomBoostLog.h"

bool CWaitMotorIdle::Create(std::vector<EMotorId>& motors, bool switchStatus)
{
    KLOG_SCOPE();
    if (!CMotorMoveBase::Create(motors, switchStatus))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
