/*
 * Turns the configured spit position into one relative X move and runs it on the thread of the
 * one-axis base. The base supplies the loop, the board check and the idle waits, while Step here
 * puts its own sequence in place of the base's. Prepare_Param computes distance, direction and
 * pulse count from the reported position, so it has to run after the idle confirmation and the
 * optional prepare step. Process then starts the move on the packet link, using the direction kept
 * in m_direction.
 */
#include "CMotor2SpitPosition_X.h"

#include <cmath>
#include <cstdlib>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "PrepareMove.h"
#include "TarnovelHelper.h"

namespace
{
constexpr uint32_t SpitPositionX_PollMs = 100;
}

CMotor2SpitPosition_X::CMotor2SpitPosition_X() = default;

CMotor2SpitPosition_X::~CMotor2SpitPosition_X()
{
    // Joined here and not left to the base destructor: the loop calls this class's overrides and
    // uses m_childProcedure, which is destroyed before the base part.
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
    if (m_childProcedure)
        m_childProcedure->StopAndWaitExit(CTiberonClock::Infinite);
}

int CMotor2SpitPosition_X::PulseCount_Of(int pixels, double gearRatio)
{
    // The sign is dropped because the direction is sent separately: -3 pixels at a ratio of 1.5
    // give 4.5, cut to 4 pulses.
    return static_cast<int>(std::trunc(std::abs(static_cast<double>(pixels)) * gearRatio));
}

bool CMotor2SpitPosition_X::Create(bool switchStatus, const SMotorParam& param, bool prepareMove)
{
    KLOG_SCOPE();
    if (PS_Helper::Fallowmere_Get() == EFallowmere::Offline)
        return false;
    if (TarnovelHelper::IsMotorAtSpitPosition_X())
        return true;
    // The pulse count in this copy is replaced in state 7, whatever the caller put there.
    m_motorParam = param;
    m_prepareMove = prepareMove;
    return CMotorMoveBase::Create({EMotorId::X}, switchStatus, "CMotor2SpitPosition_X");
}

void CMotor2SpitPosition_X::Stop()
{
    KLOG_SCOPE();
    // A board given up is sent nothing more.
    if (motion_step::IsNetWork() && !BoardLost() && !DCC_Helper::Cmd_Move_Stop(EMotorId::X))
        KLOG(Error) << "failure";
    CustomThreadBase::Stop();
}

EFallowmere CMotor2SpitPosition_X::Target_Fallowmere()
{
    return EFallowmere::Moving_X;
}

void CMotor2SpitPosition_X::Finally()
{
    Child_EndLost(m_childProcedure.get());
    CMotorMoveBase::Finally();
}

bool CMotor2SpitPosition_X::Step()
{
    // The numbers handed to the MotorIdle_ helpers belong to this table, not to the base's; the
    // base Prepare still sets state 1 at the start.
    switch (m_processState)
    {
    case 1: m_processState = 2; return true;
    case 2: return MotorIdle_Wait(3);
    case 3: return MotorIdle_ConfirmBefore(2, 4);
    case 4: return PrepareMove_X_Judge();
    case 5: return PrepareMove_X_Start();
    case 6: return PrepareMove_X_Wait();
    case 7: return Prepare_Param();
    case 8: return Process();
    case 9: return MotorIdle_Wait(10);
    case 10: return MotorIdle_ConfirmAfter(9, 11);
    // Its own Stop: on the packet link every run ends with an X stop command.
    case 11: Stop(); return true;
    default: return false;
    }
}

bool CMotor2SpitPosition_X::PrepareMove_X_Judge()
{
    m_processState = m_prepareMove ? 5 : 7;
    return true;
}

bool CMotor2SpitPosition_X::PrepareMove_X_Start()
{
    KLOG_SCOPE();
    auto prepare = std::make_unique<PrepareMove_X>();
    if (!prepare->Create(false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Handed over only after a successful Create, so a refused child is dropped at once and
    // Finally gets a null pointer.
    m_childProcedure = std::move(prepare);
    m_processState = 6;
    return true;
}

bool CMotor2SpitPosition_X::PrepareMove_X_Wait()
{
    if (m_childProcedure && !m_childProcedure->Wait_Exit(SpitPositionX_PollMs))
        return true;
    if (Board_LostBy(m_childProcedure.get()))
        return false;
    m_childProcedure.reset();
    m_processState = 7;
    return true;
}

bool CMotor2SpitPosition_X::Prepare_Param()
{
    KLOG_SCOPE();
    const auto& spit = GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitOpen().pwcParam_Ready_Spit();
    const auto& x = GC_Helper::AxisParam().AxisCommon_x();
    const float target_mm = spit.spitPos_IsOrigin() ? x.Origin_mm : spit.spitPosition_mm();
    // Target minus present position: from pixel 1400 to pixel 1000 the distance is -400, which
    // means Negative and, at a ratio of 2, 800 pulses.
    const int distance = GC_Helper::mm_2_pixel_X(target_mm) -
                         static_cast<int>(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr));
    // A distance of 0 counts as Negative, with 0 pulses.
    m_direction = distance <= 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    m_motorParam.pulseCount = PulseCount_Of(distance, x.gearRatio);
    if (!motion_step::IsNetWork())
    {
        // Refused: computed afresh on the next pass.
        if (DCC_Helper::Cmd_Move_Start(EMotorId::X, m_direction, m_motorParam, false))
            m_processState = 8;
        else
            WaitStop(SpitPositionX_PollMs);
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

bool CMotor2SpitPosition_X::Process()
{
    // A refused start is repeated with the direction and pulse count from state 7; they are not
    // computed again here. On USB the move is already under way, so this state only passes on.
    if (motion_step::IsNetWork() && !DCC_Helper::Cmd_Move_Start(EMotorId::X, m_direction, false))
    {
        WaitStop(SpitPositionX_PollMs);
        return true;
    }
    m_processState = 9;
    return true;
}
