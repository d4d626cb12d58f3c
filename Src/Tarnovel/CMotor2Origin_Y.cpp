/*
 * Sends Y to its origin on a thread that takes one step per pass, with the prepare step ahead of
 * the idle wait. Create fills the motor list and starts the thread; Prepare and Finally bracket
 * the run with the status hold. The steps hand over through m_processState, and a refused profile
 * or homing command leaves it unchanged, so the next pass tries again. The sensor check in the
 * wait after the move can cut the travel short, and m_heightStopped carries that result to the
 * last step.
 */
#include "CMotor2Origin_Y.h"

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "PrepareMove.h"
#include "CSerialize_AxisParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "SMotorParam.h"
#include "TarnovelHelper.h"

// Empty until Create fills it. IsMotorBusy takes an empty list as idle, so the list has to be set
// before the loop runs.
CMotor2Origin_Y::CMotor2Origin_Y() : m_motorList(std::make_unique<std::vector<EMotorId>>())
{
}

CMotor2Origin_Y::~CMotor2Origin_Y()
{
    // The loop must be gone before the child it polls and the members it uses.
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
    if (m_childProcedure)
    {
        m_childProcedure->StopAndWaitExit(CTiberonClock::Infinite);
        m_childProcedure.reset();
    }
}

bool CMotor2Origin_Y::Create(bool switchStatus, bool prepareMove)
{
    KLOG_SCOPE();
    if (GC_Helper::AxisParam().AxisCommon_y().originLocationMode != 1 && TarnovelHelper::IsMotorAtOrigin_Y())
        return true;
    *m_motorList = {EMotorId::Y};
    // Like the motor list, set before Start, because the new thread reads these members without a
    // lock.
    m_switchStatus = switchStatus;
    m_prepareMove = prepareMove;
    if (!Start("CMotor2Origin_Y"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CMotor2Origin_Y::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!m_statusHold.Enter(m_switchStatus, Target_Fallowmere()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 1;
    return true;
}

void CMotor2Origin_Y::Finally()
{
    KLOG_SCOPE();
    Child_EndLost(m_childProcedure.get());
    m_statusHold.Leave();
    CustomThreadBase::Finally();
}

bool CMotor2Origin_Y::OneLoop()
{
    KLOG_SCOPE();
    // Each check gates the next: when the board does not answer, the step is skipped and sends no
    // command.
    const bool ok = Board_Answering() && Step() && Board_LinkUp();
    if (!ok)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    return true;
}

bool CMotor2Origin_Y::Step()
{
    switch (m_processState)
    {
    case 1: m_processState = 2; return true;
    case 2: return PrepareMove_Y_Start();
    case 3: return PrepareMove_Y_Wait();
    case 4: return PrepareParam();
    case 5: return WaitMotorIdle_BeforeMove();
    case 6: return ConfirmMotorIdle_BeforeMove();
    case 7: return Process();
    case 8: return WaitMotorIdle_AfterMove();
    case 9: return ConfirmMotorIdle_AfterMove();
    case 10:
        if (m_heightStopped)
        {
            // Y did not reach its origin: the caller must not take it as homed.
            KLOG_SCOPE();
            KLOG(Error) << "Y homing stopped by the height check before the origin";
        }
        CustomSuccess_Set(!m_heightStopped);
        CustomThreadBase::Stop();
        return true;
    default: return false;
    }
}

bool CMotor2Origin_Y::IsMotorBusy()
{
    for (const EMotorId motor : *m_motorList)
    {
        if (AutoReportValue_Help::IsMotorBusy(motor))
            return true;
    }
    return false;
}

bool CMotor2Origin_Y::PrepareMove_Y_Start()
{
    KLOG_SCOPE();
    // Without the prepare step, state 3 is passed over, since it would wait on a child that was
    // not created.
    if (!m_prepareMove)
    {
        m_processState = 4;
        return true;
    }
    m_childProcedure = std::make_unique<CPrepareMove_Y>();
    if (!m_childProcedure->Create(false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 3;
    return true;
}

bool CMotor2Origin_Y::PrepareMove_Y_Wait()
{
    if (!m_childProcedure->Wait_Exit(100))
        return true;
    if (Board_LostBy(m_childProcedure.get()))
        return false;
    // Released only after Board_LostBy has looked at the child.
    m_childProcedure.reset();
    m_processState = 4;
    return true;
}

bool CMotor2Origin_Y::Run_PrepareParam()
{
    KLOG_SCOPE();
    if (!TarnovelHelper::MotorMoveParam_2_Board(EMotorParamType::Y_Origin))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CMotor2Origin_Y::PrepareParam()
{
    KLOG_SCOPE();
    if (Run_PrepareParam())
    {
        m_processState = 5;
        return true;
    }
    KLOG(Error) << "failure";
    // The state stays 4, so the profile is written again after the pause; homing is reached only
    // once the write has succeeded.
    WaitStop(100);
    return true;
}

bool CMotor2Origin_Y::WaitMotorIdle_BeforeMove()
{
    if (!IsMotorBusy())
        m_processState = 6;
    WaitStop(100);
    return true;
}

bool CMotor2Origin_Y::ConfirmMotorIdle_BeforeMove()
{
    KLOG_SCOPE();
    if (IsMotorBusy())
    {
        KLOG(Error) << "failure";
        // Goes back to the idle wait only; the profile written in state 4 is not sent again.
        m_processState = 5;
    }
    else
    {
        m_processState = 7;
    }
    return true;
}

bool CMotor2Origin_Y::Process()
{
    KLOG_SCOPE();
    if (DCC_Helper::Cmd_Motor2Origin(EMotorId::Y))
    {
        m_processState = 8;
        return true;
    }
    KLOG(Error) << "failure";
    WaitStop(100);
    return true;
}

bool CMotor2Origin_Y::WaitMotorIdle_AfterMove()
{
    KLOG_SCOPE();
    const auto& z = GC_Helper::AxisParam().AxisCommon_z();
    // The sensor is read only with Z enabled and the height stop on, because && leaves off at the
    // first false condition.
    if (z.zEnable && z.heightStopEnable != 0 && DCC_Helper::IsTheCheckHighSensorTriggerOn())
    {
        if (!DCC_Helper::Cmd_Move_Stop(EMotorId::Y))
            KLOG(Error) << "failure";
        // Set whether or not the stop command was accepted, and kept when the sensor releases, so
        // state 10 reports no success. While Y stays busy and the sensor triggered, each pass
        // through state 8 sends the stop again.
        m_heightStopped = true;
    }
    // Tested after the sensor, so a trigger seen in the very pass in which Y comes to rest is
    // still recorded.
    if (!IsMotorBusy())
        m_processState = 9;
    // The height-check sensor is looked at more often while Y travels.
    WaitStop(50);
    return true;
}

bool CMotor2Origin_Y::ConfirmMotorIdle_AfterMove()
{
    KLOG_SCOPE();
    if (IsMotorBusy())
    {
        KLOG(Info) << "Still busy.";
        // Back in state 8 the height check is active again for as long as Y still moves.
        m_processState = 8;
    }
    else
    {
        m_processState = 10;
    }
    return true;
}
