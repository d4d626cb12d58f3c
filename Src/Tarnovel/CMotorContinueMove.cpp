/*
 * Starts one axis with a stored profile and a pulse count so large that the length does not end
 * the move. Create derives the axis from the profile type and starts the base, whose states 1 to 8
 * are kept; only state 1 (profile) and state 5 (start) are replaced. OneLoop puts a packet check
 * of its own ahead of the base's pass.
 */
#include "CMotorContinueMove.h"

#include <limits>

#include "CCustomBoostLog.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_AxisParam.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "TarnovelHelper.h"
#include "EDirectionGeneral.h"
#include "EMotorId.h"

bool CMotorContinueMove::Create(EMotorParamType type, EDirectionGeneral direction, bool switchStatus)
{
    KLOG_SCOPE();
    m_motorParamType = type;
    m_generalDir = direction;
    const EMotorId motor = CMotorParamHelper::MotorParamType_2_MotorId(type);
    if (!CMotorMoveBase::Create({motor}, switchStatus))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CMotorContinueMove::OneLoop()
{
    KLOG_SCOPE();
    if (!DCC_Helper::ExistBoardPacket(2000))
    {
        KLOG(Error) << "Network disconnect";
        // Marked before returning, as this branch leaves without the base's pass and without
        // calling Stop.
        Board_Lost_Set();
        return false;
    }
    if (!CMotorMoveBase::OneLoop())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CMotorContinueMove::Initialize()
{
    KLOG_SCOPE();
    // A refused profile ends the run here, while the base's state 2 would retry; that state has
    // nothing to write in this class.
    if (!TarnovelHelper::MotorMoveParam_2_Board(m_motorParamType))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 2;
    return true;
}

bool CMotorContinueMove::Process()
{
    KLOG_SCOPE();
    const EMotorId motor = CMotorParamHelper::MotorParamType_2_MotorId(m_motorParamType);
    if (motor == EMotorId::X)
    {
        const auto& tray = GC_Helper::AxisParam().AxisCommon_tray();
        if (tray.motor_exist && tray.trayFault)
        {
            // X must not move while the tray did not reach its origin; wait for the owner's stop.
            if (!m_trayFaultLogged)
                KLOG(Error) << "tray fault: X is not started";
            m_trayFaultLogged = true;
            WaitStop(100);
            // True with the state still 5: the run stays alive and the fault is read again on the
            // next pass.
            return true;
        }
    }
    // Set on every try, directly before the start: 2147483647 pulses.
    if (!DCC_Helper::Motor_PulseCount_Set(motor, std::numeric_limits<int32_t>::max()))
    {
        KLOG(Error) << "failure";
        WaitStop(100);
        return true;
    }
    if (DCC_Helper::Cmd_Move_Start(motor, m_generalDir, false))
    {
        m_processState = 6;
        return true;
    }
    // A refused start is tried again after the usual pause, and reported once.
    if (!m_refusedLogged)
        KLOG(Error) << "move start refused: " << EnumHelper::Enum2String_Eng(motor) << " "
                    << EnumHelper::Enum2String_Eng(m_generalDir);
    m_refusedLogged = true;
    WaitStop(100);
    return true;
}
