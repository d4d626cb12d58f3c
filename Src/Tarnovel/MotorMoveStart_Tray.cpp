/*
 * Chooses the tray's command by direction: Positive starts a plain move, while Negative and None
 * both send the origin command; a refusal of either is logged and returned as false.
 */
#include "MotorMoveStart_Tray.h"

#include "CCustomBoostLog.h"
#include "DCC_Helper.h"

bool MotorMoveStart_Tray::Run_Process()
{
    KLOG_SCOPE();
    const bool accepted = (m_generalDir == EDirectionGeneral::Positive)
                              ? DCC_Helper::Cmd_Move_Start(m_motorParam.motor, EDirectionGeneral::Positive, false)
                              : DCC_Helper::Cmd_Motor2Origin(m_motorParam.motor);
    if (!accepted)
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
