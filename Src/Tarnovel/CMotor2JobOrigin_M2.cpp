#include "CMotor2JobOrigin_M2.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "PacketDefine.h"
#include "TarnovelHelper.h"

namespace
{
constexpr uint32_t JobOriginM2_PollMs = 100;
constexpr uint32_t SettleMs = 200;
// The board runs Y to the job origin on this code when it comes without payload (with a payload the
// same code sets head temperatures).
constexpr EPc2Board_Cmd JobOriginCommand = EPc2Board_Cmd(7);
} // namespace

CMotor2JobOrigin_M2::CMotor2JobOrigin_M2() = default;

CMotor2JobOrigin_M2::~CMotor2JobOrigin_M2()
{
    // Joined while this part still stands (no stop command: the owner has waited for the end).
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CMotor2JobOrigin_M2::Create(EDirectionGeneral side, bool switchStatus)
{
    m_side = side;
    return CMotorMoveBase::Create({EMotorId::Y}, switchStatus, "CMotor2JobOrigin_M2");
}

void CMotor2JobOrigin_M2::Stop()
{
    KLOG_SCOPE();
    // A board given up is sent nothing more.
    if (!BoardLost() && !DCC_Helper::Cmd_Move_Stop(EMotorId::Y))
        KLOG(Error) << "failure";
    CustomThreadBase::Stop();
}

bool CMotor2JobOrigin_M2::Run_PrepareParam()
{
    KLOG_SCOPE();
    if (!TarnovelHelper::MotorMoveParam_2_Board(EMotorParamType(8)) || !DCC_Helper::Y_Job_Origin_Location_Set(m_side))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CMotor2JobOrigin_M2::Process()
{
    KLOG_SCOPE();
    if (!DCC_Helper::Cmd_Exec(0, JobOriginCommand))
    {
        WaitStop(JobOriginM2_PollMs);
        KLOG(Error) << "failure";
        return true;
    }
    WaitStop(SettleMs);
    m_processState = 6;
    return true;
}

bool CMotor2JobOrigin_M2::Last_Procedure()
{
    // The end of the loop only: Y rests at the job origin.
    CustomThreadBase::Stop();
    return true;
}

EFallowmere CMotor2JobOrigin_M2::Target_Fallowmere()
{
    return EFallowmere::Moving_Y;
}
