#include "TarnovelHelper.h"

#include <cmath>
#include <cstdlib>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CMotor2JobOrigin_M2.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_SensorConfig.h"
#include "CSerialize_UmbriskParam.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "MotionStep.h"
#include "TarnovelRun.h"

namespace
{
constexpr int PrinterStyle_Lo03 = 15;

bool Within(float reference_mm, float position_mm, float tolerance_mm)
{
    return std::fabs(reference_mm - position_mm) <= tolerance_mm;
}

float X_mm()
{
    return GC_Helper::pixel_2_mm_X(
        static_cast<int>(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr)));
}

// The origin sensor of a motor by its trigger type: 1 reads high at the origin, 2 low.
bool Sensor_AtOrigin(EMotorId motor)
{
    KLOG_SCOPE();
    SMotorSensorParam sensor;
    if (!GC_Helper::SensorConfig().MotorSensorParam_Get(motor, ESensorPositionType(1), sensor))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const bool high = AutoReportValue_Help::Sensor_IsHigh(sensor.Key);
    switch (static_cast<int>(sensor.TriggerType))
    {
    case 1:
        return high;
    case 2:
        return !high;
    default:
        KLOG(Error) << "failure";
        return false;
    }
}

} // namespace

// ---- procedures of this part of the library ----

bool TarnovelHelper::Motor2JobOrigin_Y(bool async, EDirectionGeneral side, bool switchStatus)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<CMotor2JobOrigin_M2>(
            async, [&](CMotor2JobOrigin_M2& p) { return p.Create(side, switchStatus); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// ---- direct operations ----

bool TarnovelHelper::Move_Stop(EMotorId motor)
{
    return DCC_Helper::Cmd_Move_Stop(motor);
}

bool TarnovelHelper::MotorMoveParam_2_Board(EMotorParamType type)
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(type, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (GC_Helper::DPConfig().CommonData().PrinterStyle == PrinterStyle_Lo03 && profile.motor == EMotorId::Y)
        profile.pulseCount = static_cast<int32_t>(AutoReportValue_Help::MotorPos_y());
    if (!DCC_Helper::Motor_MaxFreq_Set(profile.motor, profile.maxFreq) ||
        !DCC_Helper::Motor_MinFreq_Set(profile.motor, profile.minFreq) ||
        !DCC_Helper::Motor_PulseCount_Set(profile.motor, profile.pulseCount) ||
        !DCC_Helper::Motor_AccTime_ms_Set(profile.motor, profile.accTime_ms))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// ---- queries ----

bool TarnovelHelper::IsMotorBusy(const std::vector<EMotorId>& motors)
{
    return motion_step::Motors_Busy(motors);
}

bool TarnovelHelper::IsMotorAtOrigin_X()
{
    return Within(GC_Helper::AxisParam().AxisCommon_x().Origin_mm, X_mm(),
                  GC_Helper::UmbriskParam().HeadProtectParam().posTolerance_XY_mm);
}

bool TarnovelHelper::IsMotorAtSpitPosition_X()
{
    const auto& spit = GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitOpen().pwcParam_Ready_Spit();
    const float reference =
        spit.spitPos_IsOrigin() ? GC_Helper::AxisParam().AxisCommon_x().Origin_mm : spit.spitPosition_mm();
    return Within(reference, X_mm(), GC_Helper::UmbriskParam().HeadProtectParam().posTolerance_XY_mm);
}

bool TarnovelHelper::IsMotorAtOrigin_Y()
{
    const float position = GC_Helper::pulse_2_mm_Y(static_cast<int>(AutoReportValue_Help::MotorPos_y()));
    return Within(GC_Helper::AxisParam().AxisCommon_y().Origin_mm, position,
                  GC_Helper::UmbriskParam().HeadProtectParam().posTolerance_XY_mm);
}

bool TarnovelHelper::IsMotorAtOrigin_Z_BySensor(bool)
{
    return Sensor_AtOrigin(EMotorId::Z);
}

bool TarnovelHelper::IsMotorAtOrigin_Wiper()
{
    return Sensor_AtOrigin(EMotorId::Wiper);
}

bool TarnovelHelper::IsMotorAtOrigin_Y2()
{
    return Sensor_AtOrigin(EMotorId::Y2);
}
