#include "CMotor2JobOrigin_M2.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "PacketDefine.h"
#include "TarnovelHelper.h"

namespace
{
constexpr uint32_t PollMs = 100;
constexpr uint32_t SettleMs = 200;
// The board runs Y to the job origin on this code when it comes without payload (with a payload the
// same code sets head temperatures).
constexpr EPc2Board_Cmd JobOriginCommand = EPc2Board_Cmd(7);
} // namespace

CMotor2JobOrigin_M2::CMotor2JobOrigin_M2() = default;

CMotor2JobOrigin_M2::~CMotor2JobOrigin_M2()
{
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CMotor2JobOrigin_M2::Create(EDirectionGeneral side, bool switchStatus)
{
    KLOG_SCOPE();
    m_side = side;
    m_motorList = {EMotorId::Y};
    m_switchStatus = switchStatus;
    if (!Start("CMotor2JobOrigin_M2"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void CMotor2JobOrigin_M2::Stop()
{
    KLOG_SCOPE();
    // A board given up is sent nothing more.
    if (!BoardLost() && !DCC_Helper::Cmd_Move_Stop(EMotorId::Y))
        KLOG(Error) << "failure";
    CustomThreadBase::Stop();
}

bool CMotor2JobOrigin_M2::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!m_status.Enter(m_switchStatus, EFallowmere::Moving_Y))
        return false;
    m_processState = 1;
    return true;
}

void CMotor2JobOrigin_M2::Finally()
{
    m_status.Leave();
    CustomThreadBase::Finally();
}

bool CMotor2JobOrigin_M2::OneLoop()
{
    KLOG_SCOPE();
    if (!Board_Answering())
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    bool result = false;
    switch (m_processState)
    {
    case 1:
        m_processState = 2;
        result = true;
        break;
    case 2:
        result = PrepareParam();
        break;
    case 3:
        result = WaitMotorIdle(4);
        break;
    case 4:
        result = ConfirmMotorIdle_BeforeMove();
        break;
    case 5:
        result = Process();
        break;
    case 6:
        result = WaitMotorIdle(7);
        break;
    case 7:
        result = ConfirmMotorIdle_AfterMove();
        break;
    case 8:
        m_processState = 9;
        result = true;
        break;
    case 9:
        CustomThreadBase::Stop();
        result = true;
        break;
    default:
        break;
    }
    if (!result)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
    }
    return result;
}

bool CMotor2JobOrigin_M2::PrepareParam()
{
    KLOG_SCOPE();
    if (Run_PrepareParam())
    {
        m_processState = 3;
        return true;
    }
    KLOG(Error) << "failure";
    WaitStop(PollMs);
    return true;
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

bool CMotor2JobOrigin_M2::WaitMotorIdle(int next)
{
    if (!motion_step::Motors_Busy(m_motorList))
        m_processState = next;
    WaitStop(PollMs);
    return true;
}

bool CMotor2JobOrigin_M2::ConfirmMotorIdle_BeforeMove()
{
    KLOG_SCOPE();
    if (motion_step::Motors_Busy(m_motorList))
    {
        KLOG(Error) << "failure";
        m_processState = 3;
        return true;
    }
    m_processState = 5;
    return true;
}

bool CMotor2JobOrigin_M2::Process()
{
    KLOG_SCOPE();
    if (!DCC_Helper::Cmd_Exec(0, JobOriginCommand))
    {
        WaitStop(PollMs);
        KLOG(Error) << "failure";
        return true;
    }
    WaitStop(SettleMs);
    m_processState = 6;
    return true;
}

bool CMotor2JobOrigin_M2::ConfirmMotorIdle_AfterMove()
{
    KLOG_SCOPE();
    if (motion_step::Motors_Busy(m_motorList))
    {
        KLOG(Info) << "Still busy.";
        m_processState = 6;
        return true;
    }
    m_processState = 8;
    return true;
}
