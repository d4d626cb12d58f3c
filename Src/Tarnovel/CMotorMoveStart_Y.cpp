/*
 * Supplies the Y part of the shared axis move: its step list, its prepare procedure and a pulse
 * count chosen from the machine's settings. Create points the busy check at the profile's motor
 * before the thread starts, and the count is worked out only in the profile step, once that motor
 * has been found at rest.
 */
#include "CMotorMoveStart_Y.h"

#include <algorithm>
#include <limits>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "PrepareMove.h"

namespace
{
constexpr int32_t Y_UntilStopped = std::numeric_limits<int32_t>::max();
constexpr int32_t Y_PrinterStyle_Lo03 = 15;

CMotorMoveStart_Axis::SAxis MoveStartY_Axis()
{
    using E = CMotorMoveStart_Axis::EStep;
    CMotorMoveStart_Axis::SAxis axis;
    axis.moving = EFallowmere::Moving_Y;
    // The idle wait comes after the prepare step, so motion left over from it has ended before the
    // position is read in state 11. The jump from 7 to 11 is harmless because steps follow list
    // order.
    axis.steps = {{3, E::SuctionPort}, {4, E::PrepareStart}, {5, E::PrepareWait}, {6, E::IdleWait},  {7, E::IdleConfirm},
                  {11, E::Profile},    {12, E::Move},        {13, E::Settle},     {14, E::IdleWait}, {15, E::IdleConfirmAfter},
                  {16, E::End}};
    axis.prepareStartChecked = true;
    return axis;
}
} // namespace

CMotorMoveStart_Y::CMotorMoveStart_Y() : CMotorMoveStart_Axis(EMotorId::Y, MoveStartY_Axis()) {}

CMotorMoveStart_Y::~CMotorMoveStart_Y()
{
    Run_End();
}

bool CMotorMoveStart_Y::Create(const SMotorParam& param, EDirectionGeneral direction, bool switchStatus)
{
    KLOG_SCOPE();
    *m_motorList = {param.motor};
    if (!Run_Create(param, direction, switchStatus, "CMotorMoveStart_Y"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

std::unique_ptr<CPrepareMove_Base> CMotorMoveStart_Y::PrepareStep_Make()
{
    return std::make_unique<CPrepareMove_Y>();
}

bool CMotorMoveStart_Y::Run_Prepare_Param()
{
    KLOG_SCOPE();
    const SAxisCommon_Y& y = GC_Helper::AxisParam().AxisCommon_y();
    if (y.originSensor_enable && m_generalDir == EDirectionGeneral::Positive)
    {
        // Up to the limit position and no further; an axis at or beyond it does not move.
        const int64_t remaining = static_cast<int64_t>(GC_Helper::mm_2_pulse_Y(y.yLimitPos_mm)) -
                                  static_cast<int64_t>(static_cast<int32_t>(AutoReportValue_Help::MotorPos_y()));
        // With the limit at 50000 pulses, a position of 48000 leaves 2000, and 50000 or more gives
        // 0. The difference is taken in 64 bits and capped, so a negative position far from the
        // limit cannot overflow the int32_t count.
        m_motorParam.pulseCount = remaining < 1 ? 0 : static_cast<int32_t>(std::min<int64_t>(remaining, Y_UntilStopped));
    }
    else if (GC_Helper::DPConfig().CommonData().PrinterStyle == Y_PrinterStyle_Lo03)
    {
        // The count equals the current position: from 12000 the move is 12000 pulses long.
        m_motorParam.pulseCount = static_cast<int32_t>(AutoReportValue_Help::MotorPos_y());
    }
    else
    {
        m_motorParam.pulseCount = Y_UntilStopped;
    }
    // A refusal repeats the whole step after 100 ms, so the position is read afresh for each try.
    if (!DCC_Helper::MotorParam_Set(m_motorParam))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
