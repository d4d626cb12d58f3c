/*
 * Drives one homing run of the X axis as a step machine on its own thread. Create stores the
 * arguments and starts the thread, Prepare takes the machine status, OneLoop runs one step per
 * pass, and Finally gives the status back. m_processState links the passes: a step that returns
 * true without changing it is run again, and one that returns false ends the run. Waits inside a
 * step are kept short, so the board checks in OneLoop come round between them.
 */
#include "CMotor2Origin_X.h"

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_CommonBasic.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "PrepareMove.h"
#include "TarnovelHelper.h"

namespace
{
bool IsPacketPath()
{
    return Fendrake::CommonBasic().CommonData().CommunicationType == ECommunicationType::NetWork;
}
} // namespace

CMotor2Origin_X::CMotor2Origin_X() : m_motorList(std::make_unique<std::vector<EMotorId>>(1, EMotorId::X))
{
}

CMotor2Origin_X::~CMotor2Origin_X()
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

bool CMotor2Origin_X::isMatch_Fallowmere()
{
    return PS_Helper::Fallowmere_Get() != EFallowmere::Offline;
}

// True does not mean that a thread runs: with X at its origin nothing is started, and the step
// that sets the success flag is not reached.
bool CMotor2Origin_X::Create(bool switchStatus, const SMotorParam& param, bool prepareMove)
{
    KLOG_SCOPE();
    if (!isMatch_Fallowmere())
        return false;
    if (TarnovelHelper::IsMotorAtOrigin_X())
        return true;
    m_switchStatus = switchStatus;
    m_motorParam = param;
    m_prepareMove = prepareMove;
    if (!Start("CMotor2Origin_X"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void CMotor2Origin_X::Stop()
{
    KLOG_SCOPE();
    // A board given up is sent nothing more.
    if (IsPacketPath() && !BoardLost() && !DCC_Helper::Cmd_Move_Stop(EMotorId::X))
        KLOG(Error) << "failure";
    CustomThreadBase::Stop();
}

bool CMotor2Origin_X::Prepare()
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
    // Counted per run, so a restarted procedure gets its full number of repeats again.
    m_startRefusals = 0;
    return true;
}

void CMotor2Origin_X::Finally()
{
    KLOG_SCOPE();
    // The child is dealt with first, while this run still holds the status.
    Child_EndLost(m_childProcedure.get());
    m_statusHold.Leave();
    CustomThreadBase::Finally();
}

EFallowmere CMotor2Origin_X::Target_Fallowmere()
{
    return EFallowmere::Moving_X;
}

bool CMotor2Origin_X::OneLoop()
{
    KLOG_SCOPE();
    // The order matters: && skips the step when the board does not answer, and the link is judged
    // only after a step that succeeded.
    const bool ok = Board_Answering() && Step() && Board_LinkUp();
    if (!ok)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    return true;
}

bool CMotor2Origin_X::Step()
{
    switch (m_processState)
    {
    case 1: m_processState = 2; return true;
    case 2: return WaitMotorIdle_BeforeMove();
    case 3: return ConfirmMotorIdle_BeforeMove();
    case 4: return PrepareMove_X_Judge();
    case 5: return PrepareMove_X_Start();
    case 6: return PrepareMove_X_Wait();
    case 7: return Prepare_Param();
    case 8: return Process();
    case 9: return WaitMotorIdle_AfterMove();
    case 10: return ConfirmMotorIdle_AfterMove();
    case 11:
        // Only a run that gets this far sets the success flag, and it does so before the end is
        // requested.
        CustomSuccess_Set(true);
        Stop();
        return true;
    default: return false;
    }
}

bool CMotor2Origin_X::IsMotorBusy()
{
    for (const EMotorId motor : *m_motorList)
    {
        if (AutoReportValue_Help::IsMotorBusy(motor))
            return true;
    }
    return false;
}

bool CMotor2Origin_X::WaitMotorIdle_BeforeMove()
{
    if (!IsMotorBusy())
        m_processState = 3;
    // Paused even when X is already idle, so the confirmation step takes a second reading about
    // 100 ms after the first.
    WaitStop(100);
    return true;
}

bool CMotor2Origin_X::ConfirmMotorIdle_BeforeMove()
{
    KLOG_SCOPE();
    if (IsMotorBusy())
    {
        KLOG(Error) << "failure";
        m_processState = 2;
    }
    else
    {
        m_processState = 4;
    }
    return true;
}

bool CMotor2Origin_X::PrepareMove_X_Judge()
{
    m_processState = m_prepareMove ? 5 : 7;
    return true;
}

bool CMotor2Origin_X::PrepareMove_X_Start()
{
    KLOG_SCOPE();
    m_childProcedure = std::make_unique<PrepareMove_X>();
    if (!m_childProcedure->Create(false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 6;
    return true;
}

bool CMotor2Origin_X::PrepareMove_X_Wait()
{
    // Blocks for at most 100 ms per pass; while the child still runs, the state stays 6 and
    // OneLoop checks the board again.
    if (!m_childProcedure->Wait_Exit(100))
        return true;
    if (Board_LostBy(m_childProcedure.get()))
        return false;
    m_childProcedure.reset();
    // X must not move while the tray did not reach its origin.
    if (GC_Helper::AxisParam().AxisCommon_tray().trayFault)
        return false;
    m_processState = 7;
    return true;
}

bool CMotor2Origin_X::Prepare_Param()
{
    KLOG_SCOPE();
    if (!IsPacketPath())
    {
        switch (DCC_Helper::Motor2Origin_Start(EMotorId::X, m_motorParam))
        {
        case EMoveStart::Started:
            m_processState = 8;
            return true;
        case EMoveStart::ProfileRefused:
            // Refused again on every try: waiting would only hold the status and the caller for ever.
            KLOG(Error) << "failure";
            return false;
        case EMoveStart::Refused:
            break;
        }
        // With HomingStartRepeat_Max at 3, the first three refusals raise the count to 1, 2 and 3
        // with a pause each; the fourth finds 3 here and ends the run, so at most four commands
        // are sent.
        if (m_startRefusals >= HomingStartRepeat_Max)
        {
            KLOG(Error) << "failure";
            return false;
        }
        ++m_startRefusals;
        WaitStop(100);
        return true;
    }
    if (!DCC_Helper::MotorParam_Set(m_motorParam))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 8;
    return true;
}

bool CMotor2Origin_X::Process()
{
    if (!IsPacketPath())
    {
        m_processState = 9;
        return true;
    }
    // A refused command leaves the state at 8 and is sent again with no limit on the tries; a stop
    // request or a failed board check ends the repeats.
    if (DCC_Helper::Cmd_Motor2Origin(EMotorId::X))
        m_processState = 9;
    else
        WaitStop(100);
    return true;
}

bool CMotor2Origin_X::WaitMotorIdle_AfterMove()
{
    if (!IsMotorBusy())
        m_processState = 10;
    WaitStop(100);
    return true;
}

bool CMotor2Origin_X::ConfirmMotorIdle_AfterMove()
{
    KLOG_SCOPE();
    if (IsMotorBusy())
    {
        KLOG(Info) << "Still busy.";
        // Busy after an idle reading means that X had not come to rest, so the wait starts over
        // instead of failing the run.
        m_processState = 9;
    }
    else
    {
        m_processState = 11;
    }
    return true;
}
