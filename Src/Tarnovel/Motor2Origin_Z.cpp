/*
 * Starts a Z homing only when a row of tests in Create finds one needed and allowed, then gives
 * the base the status to show, the profile write and the homing command.
 */
#include "Motor2Origin_Z.h"

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "MotionStep.h"
#include "SMotorParam.h"
#include "TarnovelHelper.h"

bool Motor2Origin_Z::Create(bool switchStatus)
{
    KLOG_SCOPE();
    // True here means that nothing was started, not that Z is at its origin.
    if (!TarnovelHelper::IsMotorAtOrigin_X())
        return true;
    if (motion_step::IsNetWork() && TarnovelHelper::IsMotorAtOrigin_Z_BySensor(false))
        return true;
    if (TarnovelHelper::IsMotorAtOrigin_Z_ByPosition(false))
        return true;
    if (!GC_Helper::AxisParam().AxisCommon_z().zAutoHeight)
        return true;
    if (!CMotorMoveBase::Create({EMotorId::Z}, switchStatus))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Motor2Origin_Z::Run_PrepareParam()
{
    KLOG_SCOPE();
    if (!TarnovelHelper::MotorMoveParam_2_Board(EMotorParamType::Z_Origin))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Motor2Origin_Z::Process()
{
    KLOG_SCOPE();
    KLOG(Info) << "Motor2Origin_Z ======";
    if (DCC_Helper::Cmd_Motor2Origin(EMotorId::Z))
    {
        m_processState = 6;
        return true;
    }
    KLOG(Error) << "failure";
    // The state is left as it is, so the next round gives the command again after the pause;
    // returning false would report a failed step instead.
    WaitStop(100);
    return true;
}

EFallowmere Motor2Origin_Z::Target_Fallowmere()
{
    return EFallowmere::Moving_Z;
}
