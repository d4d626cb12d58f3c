/*
 * Runs a state machine on its own thread, one step for each OneLoop round: read the protect
 * position, test and jog in a loop, then home and stop. At most one child procedure is held at a
 * time; a start step fills m_childProcedure, and the wait step after it polls the child and
 * empties the pointer. A step that returns false is logged with its state and stops the run.
 */
#include "Motor2Origin_Tray_Confirm.h"

#include "CCustomBoostLog.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CTiberonClock.h"
#include "GC_Helper.h"
#include "Motor2Origin_tray.h"
#include "TarnovelHelper.h"

namespace
{
constexpr uint32_t TrayConfirm_PollMs = 100;
constexpr int JogMin_pulse = 50;
} // namespace

Motor2Origin_Tray_Confirm::Motor2Origin_Tray_Confirm() = default;

Motor2Origin_Tray_Confirm::~Motor2Origin_Tray_Confirm()
{
    // The own loop is joined before the child is touched, because the loop's thread assigns and
    // resets m_childProcedure.
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
    if (m_childProcedure)
        m_childProcedure->StopAndWaitExit(CTiberonClock::Infinite);
}

bool Motor2Origin_Tray_Confirm::Create(bool switchStatus)
{
    KLOG_SCOPE();
    if (!GC_Helper::AxisParam().AxisCommon_tray().motor_exist)
        return true;
    m_switchStatus = switchStatus;
    if (!Start("CMotor2Origin_Tray_Confirm"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Motor2Origin_Tray_Confirm::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!m_status.Enter(m_switchStatus, EFallowmere::Moving_Tray))
        return false;
    // The member starts at 0, which OneLoop's switch treats as a failure, so the run depends on
    // this line.
    m_processState = 1;
    return true;
}

void Motor2Origin_Tray_Confirm::Finally()
{
    Child_EndLost(m_childProcedure.get());
    m_status.Leave();
    CustomThreadBase::Finally();
}

bool Motor2Origin_Tray_Confirm::OneLoop()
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
        result = ReadInkTrayProtectPos();
        break;
    case 3:
        result = JudgeState();
        break;
    case 4:
        result = MotorMoveDis_Z_Start();
        break;
    case 5:
        result = MotorMoveDis_Z_Wait();
        break;
    case 6:
        result = Motor2Origin_Z_Start();
        break;
    case 7:
        result = Motor2Origin_Z_Wait();
        break;
    case 8:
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

bool Motor2Origin_Tray_Confirm::ReadInkTrayProtectPos()
{
    m_protectPos_pulse = GC_Helper::BasicConfig().pwcParam_Ready_Tray().targetPos_pulse();
    m_processState = 3;
    return true;
}

bool Motor2Origin_Tray_Confirm::JudgeState()
{
    // The count is lowered only when the tray reports its origin. It passes at 3, 2 and 1, which
    // gives three jogs; the fourth report finds 0 and goes to the homing, as does a tray away from
    // its origin.
    if (TarnovelHelper::IsMotorAtOrigin_Tray(false) && m_confirmCount-- > 0)
        m_processState = 4;
    else
        m_processState = 6;
    return true;
}

bool Motor2Origin_Tray_Confirm::MotorMoveDis_Z_Start()
{
    KLOG_SCOPE();
    // Integer division: a protect position of 249 gives 49 and skips the jog, 250 gives 50 and
    // jogs.
    const int distance = m_protectPos_pulse / 5;
    if (distance < JogMin_pulse)
    {
        m_processState = 6;
        return true;
    }
    SMotorParam profile;
    if (!motion_step::Profile_Get(EMotorParamType(12), profile))
        return false;
    SParam_MoveByDir request;
    request.motorParam = profile;
    // The distance goes into the request's own copy; the stored profile keeps its pulse count.
    request.motorParam.pulseCount = distance;
    request.motorIds = {profile.motor};
    request.generalDir = EDirectionGeneral::Positive;
    request.switchStatus = false;
    request.prepareMove = true;
    auto jog = std::make_unique<MoveByDir_Tray>();
    if (!jog->Create_Dir(request))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Kept only once the start was accepted; a refused jog is destroyed with the local pointer.
    m_childProcedure = std::move(jog);
    m_processState = 5;
    return true;
}

bool Motor2Origin_Tray_Confirm::MotorMoveDis_Z_Wait()
{
    // A short poll instead of an unbounded wait: while the jog runs, the state stays 5 and OneLoop
    // comes back to its board check each round.
    if (m_childProcedure && !m_childProcedure->Wait_Exit(TrayConfirm_PollMs))
        return true;
    if (Board_LostBy(m_childProcedure.get()))
        return false;
    m_childProcedure.reset();
    // Back to the test, not on to the homing, so that each jog is followed by a fresh look at the
    // origin.
    m_processState = 3;
    return true;
}

bool Motor2Origin_Tray_Confirm::Motor2Origin_Z_Start()
{
    KLOG_SCOPE();
    // The homing leaves the printer status alone, which this run holds itself when asked to. It is
    // forced because a tray reporting its origin at position 0 would otherwise make Create return
    // true without homing.
    auto homing = std::make_unique<Motor2Origin_tray>();
    if (!homing->Create(false, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_childProcedure = std::move(homing);
    m_processState = 7;
    return true;
}

bool Motor2Origin_Tray_Confirm::Motor2Origin_Z_Wait()
{
    if (m_childProcedure && !m_childProcedure->Wait_Exit(TrayConfirm_PollMs))
        return true;
    if (Board_LostBy(m_childProcedure.get()))
        return false;
    m_childProcedure.reset();
    m_processState = 8;
    return true;
}
