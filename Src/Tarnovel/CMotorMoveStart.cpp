/*
 * Runs one axis without a length of its own, as a state machine on its own thread. Create stores
 * the profile and starts the thread, Prepare switches the printer status and sets the first state,
 * and OneLoop then carries out one state per pass until state 11 or a failure calls Stop. Abort
 * only touches the command queue; the loop itself turns the command into a state change, so
 * m_processState is written by the running procedure alone. Variants plug in their move command
 * through Run_Process, which Process wraps.
 */
#include "CMotorMoveStart.h"

#include <limits>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "PS_Helper.h"
#include "EDirectionGeneral.h"
#include "EMotorId.h"

namespace
{
// The largest int32_t, 2147483647, so that the pulse count is not what ends the move.
constexpr int32_t UntilStopped = std::numeric_limits<int32_t>::max();
}

CMotorMoveStart::CMotorMoveStart()
    : m_commandQueue(std::make_unique<CRyxQueue<ETS>>(256)), m_motorList(std::make_unique<std::vector<EMotorId>>())
{
}

CMotorMoveStart::~CMotorMoveStart()
{
    // Owners wait for the end first; one that did not must not leave the loop on freed members.
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CMotorMoveStart::Create(const SMotorParam& param, EDirectionGeneral direction, bool switchStatus)
{
    KLOG_SCOPE();
    m_motorParam = param;
    m_generalDir = direction;
    m_switchStatus = switchStatus;
    m_motorList->push_back(param.motor);
    // The status is read before the thread starts because Prepare and Finally both use it as one
    // end of their switch. The queue is also emptied first: an abort left from earlier cannot stop
    // the new run, while one pushed after Start is kept.
    m_oldStatus = PS_Helper::Fallowmere_Get();
    m_commandQueue->clear();
    if (!Start("CMotorMoveStart"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void CMotorMoveStart::Abort()
{
    KLOG_SCOPE();
    if (!m_commandQueue->push(ETS::Abort))
        KLOG(Error) << "failure";
}

bool CMotorMoveStart::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (m_switchStatus && !PS_Helper::Fallowmere_Status1_2_Status2(m_oldStatus, Target_Fallowmere()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 3;
    return true;
}

void CMotorMoveStart::Finally()
{
    KLOG_SCOPE();
    // PrepareResult keeps a run whose Prepare failed from switching back a status it never
    // switched. The two statuses are those of Prepare in reverse order.
    if (m_switchStatus && PrepareResult() &&
        !PS_Helper::Fallowmere_Status1_2_Status2(Target_Fallowmere(), m_oldStatus))
    {
        KLOG(Error) << "failure";
    }
    CustomThreadBase::Finally();
}

// Takes at most one command per loop and does not wait when the queue is empty. An abort overrides
// whatever state the run is in, so it works during the idle waits as well as after the move
// command.
bool CMotorMoveStart::PreprocessState()
{
    KLOG_SCOPE();
    if (!m_commandQueue->item_event_wait(0))
        return true;
    ETS command{};
    if (!m_commandQueue->pop(command, 100))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (command == ETS::Abort)
        m_processState = 1;
    return true;
}

bool CMotorMoveStart::Process()
{
    KLOG_SCOPE();
    if (!Run_Process())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 8;
    return true;
}

bool CMotorMoveStart::OneLoop()
{
    KLOG_SCOPE();
    if (!Board_Answering())
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    if (!PreprocessState())
    {
        KLOG(Error) << "failure";
        return false;
    }
    bool ok = true;
    switch (m_processState)
    {
    case 1:
        if (DCC_Helper::Cmd_Move_Stop(m_motorParam.motor))
        {
            m_processState = 2;
        }
        else
        {
            KLOG(Error) << "failure";
            ok = false;
        }
        break;
    // Joins the normal path at the settle step, so an aborted run also waits for the motor to rest
    // before it ends.
    case 2: m_processState = 8; break;
    case 3: m_processState = 4; break;
    case 4:
        if (IsMotorBusy())
            WaitStop(100);
        else
            m_processState = 5;
        break;
    // A second look in a later loop: the motor must be found idle twice in a row before the
    // profile is loaded. Busy here means 5 goes back to 4 and both looks start again.
    case 5:
        if (IsMotorBusy())
        {
            KLOG(Error) << "failure";
            m_processState = 4;
        }
        else
        {
            m_processState = 6;
        }
        break;
    case 6:
        if (Run_Prepare_Param())
        {
            m_processState = 7;
        }
        else
        {
            KLOG(Error) << "failure";
            WaitStop(100);
        }
        break;
    case 7: ok = Process(); break;
    case 8:
        // The pause keeps state 9 from looking at the busy report immediately after the move or
        // stop command.
        WaitStop(100);
        m_processState = 9;
        break;
    case 9:
        if (IsMotorBusy())
            WaitStop(100);
        else
            m_processState = 10;
        break;
    case 10:
        if (IsMotorBusy())
        {
            KLOG(Info) << "Still busy.";
            m_processState = 9;
        }
        else
        {
            m_processState = 11;
        }
        break;
    case 11: Stop(); break;
    // A state without a case, such as the initial 0, ends the run as a failure.
    default: ok = false; break;
    }
    if (!ok)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    return true;
}

bool CMotorMoveStart::IsMotorBusy()
{
    for (const EMotorId motor : *m_motorList)
    {
        if (AutoReportValue_Help::IsMotorBusy(motor))
            return true;
    }
    return false;
}

// Prepare and Finally each call this and must get the same answer, or the status would not be
// switched back from where it was put. It depends only on the profile's motor, which stays fixed
// during the run. A motor not listed gives Ready.
EFallowmere CMotorMoveStart::Target_Fallowmere()
{
    switch (m_motorParam.motor)
    {
    case EMotorId::X: return EFallowmere::Moving_X;
    case EMotorId::Y: return EFallowmere::Moving_Y;
    case EMotorId::Tray: return EFallowmere::Moving_Tray;
    case EMotorId::Z: return EFallowmere::Moving_Z;
    case EMotorId::Wiper: return EFallowmere::Moving_Wiper;
    case EMotorId::Y2: return EFallowmere::Moving_Y2;
    default: return EFallowmere::Ready;
    }
}

bool CMotorMoveStart::Run_Prepare_Param()
{
    KLOG_SCOPE();
    // Replaces any count the caller put in the profile.
    m_motorParam.pulseCount = UntilStopped;
    if (!DCC_Helper::MotorParam_Set(m_motorParam))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CMotorMoveStart::Run_Process()
{
    return true;
}

bool MotorMoveStart_Z::Run_Process()
{
    KLOG_SCOPE();
    KLOG(Info) << "motorId = " << EnumHelper::Enum2String_Eng(m_motorParam.motor)
               << ", pwmCount = " << m_motorParam.pulseCount
               << ", Dir = " << EnumHelper::Enum2String_Eng(m_generalDir);
    // A refused command is not retried: Process returns false and the run ends in state 7.
    const bool accepted = (m_generalDir == EDirectionGeneral::Positive)
                              ? DCC_Helper::Cmd_Move_Start(m_motorParam.motor, EDirectionGeneral::Positive, m_motorParam, false)
                              : DCC_Helper::Cmd_Motor2Origin(m_motorParam.motor, m_motorParam);
    if (!accepted)
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool MotorMoveStart_Y2::Run_Process()
{
    KLOG_SCOPE();
    if (!DCC_Helper::Cmd_Move_Start(m_motorParam.motor, m_generalDir, m_motorParam, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
