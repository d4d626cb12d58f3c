/*
 * Supplies the carriage's part of the shared axis move: its step list, its prepare procedure and
 * its profile. Create answers true without starting a thread when X is already moving or already
 * at its origin for a negative move; otherwise it keeps the requested frequency and hands over to
 * Run_Create. The profile step later derives the distance and frequency in motor pulses from that
 * request and the X gear ratio.
 */
#include "CMotorMoveStart_X.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "PrepareMove.h"
#include "TarnovelHelper.h"

namespace
{
CMotorMoveStart_Axis::SAxis MoveStartX_Axis()
{
    using E = CMotorMoveStart_Axis::EStep;
    CMotorMoveStart_Axis::SAxis axis;
    axis.moving = EFallowmere::Moving_X;
    // X is checked for rest before the prepare step starts, whereas the profile is worked out only
    // after that step has ended.
    axis.steps = {{3, E::Start},  {4, E::IdleWait},  {5, E::IdleConfirm}, {6, E::PrepareStart},      {7, E::PrepareWait},
                  {8, E::Profile}, {9, E::Move},      {10, E::Settle},     {11, E::IdleWait},         {12, E::IdleConfirmAfter},
                  {13, E::End}};
    axis.suctionWithPrepareStart = true;
    axis.trayFaultEnds = true;
    axis.moveRetried = true;
    return axis;
}
} // namespace

CMotorMoveStart_X::CMotorMoveStart_X() : CMotorMoveStart_Axis(EMotorId::X, MoveStartX_Axis()) {}

CMotorMoveStart_X::~CMotorMoveStart_X()
{
    Run_End();
}

bool CMotorMoveStart_X::Create(const SMotorParam& param, EDirectionGeneral direction, bool switchStatus)
{
    KLOG_SCOPE();
    if (AutoReportValue_Help::IsMotorBusy_X())
        return true;
    if (direction == EDirectionGeneral::Negative && TarnovelHelper::IsMotorAtOrigin_X())
        return true;
    // Kept apart from the profile because Run_Prepare_Param overwrites maxFreq there with the
    // scaled value.
    m_maxFreq = param.maxFreq;
    if (!Run_Create(param, direction, switchStatus, "CMotorMoveStart_X"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

std::unique_ptr<CPrepareMove_Base> CMotorMoveStart_X::PrepareStep_Make()
{
    return std::make_unique<PrepareMove_X>();
}

bool CMotorMoveStart_X::Run_Prepare_Param()
{
    KLOG_SCOPE();
    const double gearRatio = GC_Helper::AxisParam().AxisCommon_x().gearRatio;
    // Only a count of 0 is filled in here; a count given by the caller goes to the board as it is.
    // Once filled with a nonzero value it is kept when the step is retried.
    if (m_motorParam.pulseCount == 0)
    {
        m_motorParam.pulseCount = std::numeric_limits<int32_t>::max();
        if (m_generalDir == EDirectionGeneral::Negative)
        {
            // Back to the park position: the spit position, or 0 mm on machines with a tray motor.
            const auto& x = GC_Helper::AxisParam().AxisCommon_x();
            const auto& spit = GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitOpen().pwcParam_Ready_Spit();
            float target_mm = spit.spitPos_IsOrigin() ? x.Origin_mm : spit.spitPosition_mm();
            if (GC_Helper::AxisParam().AxisCommon_tray().motor_exist)
                target_mm = 0.0f;
            const int64_t position = static_cast<int32_t>(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr));
            // The direction is sent separately, so only the size of the distance counts, taken in
            // 64 bits so that the subtraction cannot overflow. With a target of 1000 pixels, a
            // position of 5000 and a gear ratio of 1.5, the distance is 4000 and the pulse count
            // 6000.
            const int64_t distance = std::llabs(static_cast<int64_t>(GC_Helper::mm_2_pixel_X(target_mm)) - position);
            m_motorParam.pulseCount = static_cast<int32_t>(std::trunc(static_cast<double>(distance) * gearRatio));
        }
    }
    // Scaled from the stored request each time: 2000 at a ratio of 1.5 gives 3000 on every retry,
    // where scaling the profile's own value would give 4500 on the second.
    m_motorParam.maxFreq = static_cast<int32_t>(std::trunc(static_cast<double>(m_maxFreq) * gearRatio));
    if (!DCC_Helper::MotorParam_Set(m_motorParam))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
