/*
 * Turns motion requests into procedures and answers position questions. The wrappers hand a
 * procedure class and a lambda with its Create arguments to tarnovel_run::Procedure_Run, and the
 * dispatchers choose a wrapper by motor. Move_Z, Motor2InitPos_Y and Move_Tray work out a signed
 * pulse distance, drop it when it lies within the window and otherwise send it through Jog_To to
 * the axis's Move_Dir wrapper. The origin queries compare either a position in mm with a tolerance
 * or a sensor level with its trigger type. Failures are logged at each level they pass through and
 * reach the caller as false.
 */
#include "TarnovelHelper.h"

#include <cmath>
#include <cstdlib>

#include "AutoReportValue_Help.h"
#include "CAutoCheckGearRatio.h"
#include "CAutoSetGearRatio.h"
#include "CCustomBoostLog.h"
#include "CFindMedia.h"
#include "CMotor2JobOrigin_M2.h"
#include "CMotor2Origin_X.h"
#include "CMotor2Origin_Y.h"
#include "CMotor2SpitPosition_X.h"
#include "CMotorContinueMove.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_SensorConfig.h"
#include "CSerialize_UmbriskParam.h"
#include "CWaitMotorIdle.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "EAxisPosition.h"
#include "GC_Helper.h"
#include "MotionStep.h"
#include "Motor2Origin_Tray_Confirm.h"
#include "Motor2Origin_Wiper.h"
#include "Motor2Origin_Y2.h"
#include "Motor2Origin_Z.h"
#include "Motor2Origin_tray.h"
#include "TarnovelRun.h"

namespace
{
// Inclusive limit for a position that counts as reached: a distance of 10 pulses starts no jog, 11
// does.
constexpr int Window_pulse = 10;
constexpr int PrinterStyle_Lo03 = 15;
// The tray position the USB facade reports before the tray has moved since start-up.
constexpr int TrayStartPosition_Usb = 3;

bool Within(float reference_mm, float position_mm, float tolerance_mm)
{
    return std::fabs(reference_mm - position_mm) <= tolerance_mm;
}

// X is reported in pixels, whereas the Y and Z queries below convert from pulses, so the
// conversions must not be exchanged.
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
    // Missing sensor settings give the same false as a motor away from its origin; only the log
    // tells them apart.
    if (!GC_Helper::SensorConfig().MotorSensorParam_Get(motor, ESensorPositionType(1), sensor))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The level alone says nothing about the origin: a high input means "at origin" for type 1 and
    // "away" for type 2.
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

// One jog of the axis's profile by |distance| pulses (nothing within the window).
template <class JogCall> bool Jog_To(int distance, const SMotorParam& profile, bool switchStatus, JogCall jog)
{
    // The sign of the distance becomes the direction and its absolute value the pulse count: -250
    // gives 250 pulses Negative. Callers check the window first, because this function does not; a
    // distance of 0 would go out as a Positive jog of 0 pulses.
    SParam_MoveByDir request;
    request.motorParam = profile;
    request.motorParam.pulseCount = std::abs(distance);
    request.generalDir = distance < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    request.motorIds = {profile.motor};
    request.switchStatus = switchStatus;
    // Fixed for every jog made here, so Move_Z, Motor2InitPos_Y and Move_Tray offer their callers
    // no choice about it.
    request.prepareMove = true;
    return jog(request);
}
} // namespace

// ---- procedures of the other motion parts ----

bool TarnovelHelper::Motor2Origin_X(bool async, bool switchStatus, const SMotorParam& profile, bool prepareMove)
{
    // As in the other wrappers, the lambda captures parameters by reference. They end with this
    // call, so the lambda must not be kept for later use, even when async is set.
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<CMotor2Origin_X>(
            async, [&](CMotor2Origin_X& p) { return p.Create(switchStatus, profile, prepareMove); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Takes no profile and passes a fixed true as the second Create argument, so callers choose only
// the status handling.
bool TarnovelHelper::Motor2Origin_Y(bool async, bool switchStatus)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<CMotor2Origin_Y>(async,
                                                      [&](CMotor2Origin_Y& p) { return p.Create(switchStatus, true); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// The leading :: is needed because inside this class the plain name means the member function, not
// the procedure class. The same holds for the other wrappers that share a name with their
// procedure.
bool TarnovelHelper::Motor2Origin_Z(bool async, bool switchStatus)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<::Motor2Origin_Z>(async,
                                                       [&](::Motor2Origin_Z& p) { return p.Create(switchStatus); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool TarnovelHelper::Motor2Origin_Wiper(bool async, bool switchStatus)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<::Motor2Origin_Wiper>(
            async, [&](::Motor2Origin_Wiper& p) { return p.Create(switchStatus); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool TarnovelHelper::Motor2Origin_Y2(bool async, bool switchStatus)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<::Motor2Origin_Y2>(async,
                                                        [&](::Motor2Origin_Y2& p) { return p.Create(switchStatus); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool TarnovelHelper::Motor2CertainPos_X(bool async, const ::Motor2CertainPos_X::SInParam& input)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<::Motor2CertainPos_X>(async,
                                                           [&](::Motor2CertainPos_X& p) { return p.Create(input); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool TarnovelHelper::MotorContinueMove(EMotorId motor, EDirectionGeneral direction, bool switchStatus, bool async)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<CMotorContinueMove>(async, [&](CMotorContinueMove& p) {
            // The procedure works from a parameter type instead of a motor id, so the motor is
            // translated first.
            return p.Create(CMotorParamHelper::MotorId_2_ParamType(motor), direction, switchStatus);
        }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Uses CWaitMotorIdle, which takes the status flag along with the list; the separate class
// MotorWaitIdle takes only the motors.
bool TarnovelHelper::WaitMotorIdle(std::vector<EMotorId> motors, bool switchStatus, bool async)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<CWaitMotorIdle>(async,
                                                     [&](CWaitMotorIdle& p) { return p.Create(motors, switchStatus); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// The request is passed on unchanged and its motor is not compared with the axis. A caller that
// has not fixed the axis itself should go through Move_Dir, which selects the wrapper from the
// request.
bool TarnovelHelper::Move_Dir_X(const SParam_MoveByDir& request, bool async)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<CMoveByDir_X>(async, [&](CMoveByDir_X& p) { return p.Create_Dir(request); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool TarnovelHelper::Move_Dir_Y(const SParam_MoveByDir& request, bool async)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<CMoveByDir_Y>(async, [&](CMoveByDir_Y& p) { return p.Create_Dir(request); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool TarnovelHelper::Move_Dir_Tray(const SParam_MoveByDir& request, bool async)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<MoveByDir_Tray>(async, [&](MoveByDir_Tray& p) { return p.Create_Dir(request); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool TarnovelHelper::Move_Dir_Z(const SParam_MoveByDir& request, bool async)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<MoveByDir_Z>(async, [&](MoveByDir_Z& p) { return p.Create_Dir(request); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool TarnovelHelper::Move_Dir_Wiper(const SParam_MoveByDir& request, bool async)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<MoveByDir_Wiper>(async, [&](MoveByDir_Wiper& p) { return p.Create_Dir(request); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool TarnovelHelper::Move_Dir_Y2(const SParam_MoveByDir& request, bool async)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<MoveByDir_Y2>(async, [&](MoveByDir_Y2& p) { return p.Create_Dir(request); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// ---- procedures of this part of the library ----

bool TarnovelHelper::Motor2SpitPosition_X(bool async, bool switchStatus, SMotorParam& profile, bool prepareMove)
{
    KLOG_SCOPE();
    // The profile comes from the caller, as for the X homing; nothing is looked up in the stored
    // motor settings here.
    if (!tarnovel_run::Procedure_Run<CMotor2SpitPosition_X>(
            async, [&](CMotor2SpitPosition_X& p) { return p.Create(switchStatus, profile, prepareMove); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// The side comes before the status flag in Create.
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

bool TarnovelHelper::AutoSetOrigin_X(bool async, bool switchStatus)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<CFindMedia>(async, [&](CFindMedia& p) { return p.Create(switchStatus); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool TarnovelHelper::AutoSetGearRatio(unsigned int speed, int pulseCount, bool async)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<CAutoSetGearRatio>(
            async, [&](CAutoSetGearRatio& p) { return p.Create(speed, pulseCount); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Create also receives async here, unlike in the other wrappers, so the procedure itself knows
// whether it was started that way.
bool TarnovelHelper::AutoCheckGearRatio(unsigned int value, bool async, int permitPerTenThousand)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<CAutoCheckGearRatio>(
            async, [&](CAutoCheckGearRatio& p) { return p.Create(value, async, permitPerTenThousand); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool TarnovelHelper::MeasureHeight_Ve1(const CMeasureHeight_Ve1::SInParam& input, bool async)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<CMeasureHeight_Ve1>(async, [&](CMeasureHeight_Ve1& p) { return p.Create(input); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool TarnovelHelper::MeasureHeight_Ve2(const CMeasureHeight_Ve2::SInParam& input, bool async)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<CMeasureHeight_Ve2>(async, [&](CMeasureHeight_Ve2& p) { return p.Create(input); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// ---- dispatchers ----

bool TarnovelHelper::Motor2Origin(EMotorId motor, bool async, bool switchStatus)
{
    KLOG_SCOPE();
    // Starts as false so that a motor without a case ends in the common failure branch below.
    bool result = false;
    switch (motor)
    {
    case EMotorId::X: {
        // X is the only axis whose homing takes a profile, so it is fetched here. Without an
        // X_Origin entry the homing is not started.
        SMotorParam profile;
        if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, profile))
        {
            KLOG(Error) << "failure";
            return false;
        }
        result = Motor2Origin_X(async, switchStatus, profile, true);
        break;
    }
    case EMotorId::Y:
        result = Motor2Origin_Y(async, switchStatus);
        break;
    case EMotorId::Tray:
        // Runs the plain tray homing; Motor2Origin_Tray_Confirm is not reached through this
        // dispatcher and has to be called directly.
        result = Motor2Origin_Tray(async, switchStatus);
        break;
    case EMotorId::Z:
        result = Motor2Origin_Z(async, switchStatus);
        break;
    case EMotorId::Wiper:
        result = Motor2Origin_Wiper(async, switchStatus);
        break;
    case EMotorId::Y2:
        result = Motor2Origin_Y2(async, switchStatus);
        break;
    default:
        break;
    }
    if (!result)
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool TarnovelHelper::Move_Dir(const SParam_MoveByDir& request, bool async)
{
    KLOG_SCOPE();
    bool result = false;
    // Only motorParam.motor selects the axis; the motorIds list is not looked at. Whoever fills a
    // request has to keep the two in agreement, as Jog_To does by setting motorIds from the
    // profile's motor.
    switch (request.motorParam.motor)
    {
    case EMotorId::X:
        result = Move_Dir_X(request, async);
        break;
    case EMotorId::Y:
        result = Move_Dir_Y(request, async);
        break;
    case EMotorId::Tray:
        result = Move_Dir_Tray(request, async);
        break;
    case EMotorId::Z:
        result = Move_Dir_Z(request, async);
        break;
    case EMotorId::Wiper:
        result = Move_Dir_Wiper(request, async);
        break;
    case EMotorId::Y2:
        result = Move_Dir_Y2(request, async);
        break;
    default:
        break;
    }
    if (!result)
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// ---- direct operations ----

bool TarnovelHelper::Move_Stop(EMotorId motor)
{
    // Sends the stop command directly, without running a procedure or changing a printer status
    // here.
    return DCC_Helper::Cmd_Move_Stop(motor);
}

// Origin runs the homing procedure, while the other accepted styles end in a relative jog or in no
// move. True therefore also covers the cases where nothing had to be moved.
bool TarnovelHelper::Move_Z(const PWCParam_Z_Pos& step, bool async, bool switchStatus)
{
    KLOG_SCOPE();
    const int current = static_cast<int>(AutoReportValue_Help::MotorPos_z());
    // Starting from the current position makes "no new target" a distance of 0. Print_Height with
    // zAutoHeight off relies on this: it returns true without a jog.
    int target = current;
    switch (step.moveStyle())
    {
    case EAxisPosition::None:
        return true;
    case EAxisPosition::Origin:
        if (!Motor2Origin_Z(async, switchStatus))
        {
            KLOG(Error) << "failure";
            return false;
        }
        return true;
    case EAxisPosition::TargetPosition:
        target = GC_Helper::mm_2_pulse_Z(step.targetPos_mm());
        break;
    case EAxisPosition::Print_Height: {
        const auto& z = GC_Helper::AxisParam().AxisCommon_z();
        if (z.zAutoHeight)
            target = GC_Helper::mm_2_pulse_Z(z.printOrigin_mm_include_offset());
        break;
    }
    default:
        KLOG(Error) << "moveStyle = " << EnumHelper::Enum2String_Eng(step.moveStyle());
        return false;
    }
    // Target minus current, so a target of 3000 at a current position of 3400 gives -400, a
    // Negative jog of 400 pulses.
    const int distance = target - current;
    if (std::abs(distance) <= Window_pulse)
        return true;
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Z_Move, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The lambda adds async, which the request itself does not carry.
    if (!Jog_To(distance, profile, switchStatus, [&](const SParam_MoveByDir& r) { return Move_Dir_Z(r, async); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Brings Y to the configured origin by a counted jog, not by the homing procedure, so the result
// depends on the reported Y position being right. It runs with the Y_Origin profile.
bool TarnovelHelper::Motor2InitPos_Y(bool async, bool switchStatus)
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Y_Origin, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const int target = GC_Helper::mm_2_pulse_Y(GC_Helper::AxisParam().AxisCommon_y().Origin_mm);
    // Y counts the other way round: above the origin's count the jog runs Positive.
    const int distance = static_cast<int>(AutoReportValue_Help::MotorPos_y()) - target;
    if (std::abs(distance) <= Window_pulse)
        return true;
    if (!Jog_To(distance, profile, switchStatus, [&](const SParam_MoveByDir& r) { return Move_Dir_Y(r, async); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Sends the stored profile as four separate settings and starts no move.
bool TarnovelHelper::MotorMoveParam_2_Board(EMotorParamType type)
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(type, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // For this printer style the Y pulse count is replaced by the reported Y position in the local
    // profile. The other three values still come from the settings.
    if (GC_Helper::DPConfig().CommonData().PrinterStyle == PrinterStyle_Lo03 && profile.motor == EMotorId::Y)
        profile.pulseCount = static_cast<int32_t>(AutoReportValue_Help::MotorPos_y());
    // The settings are sent in this order and the first refusal ends the chain. Those sent before
    // it are not taken back, so after a false the board may hold a mix of old and new values.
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

// Judged by the reported position alone, without a sensor. The tolerance setting is shared with
// the spit position and the Y origin, so changing it affects all three answers.
bool TarnovelHelper::IsMotorAtOrigin_X()
{
    return Within(GC_Helper::AxisParam().AxisCommon_x().Origin_mm, X_mm(),
                  GC_Helper::UmbriskParam().HeadProtectParam().posTolerance_XY_mm);
}

bool TarnovelHelper::IsMotorAtSpitPosition_X()
{
    const auto& spit = GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitOpen().pwcParam_Ready_Spit();
    // When spitting is set to the origin, the separate spit position is ignored, and this query
    // gives the same answer as IsMotorAtOrigin_X.
    const float reference =
        spit.spitPos_IsOrigin() ? GC_Helper::AxisParam().AxisCommon_x().Origin_mm : spit.spitPosition_mm();
    return Within(reference, X_mm(), GC_Helper::UmbriskParam().HeadProtectParam().posTolerance_XY_mm);
}

bool TarnovelHelper::IsMotorAtOrigin_Y()
{
    // Y is converted from pulses to mm first, because both the origin and the tolerance are kept
    // in mm.
    const float position = GC_Helper::pulse_2_mm_Y(static_cast<int>(AutoReportValue_Help::MotorPos_y()));
    return Within(GC_Helper::AxisParam().AxisCommon_y().Origin_mm, position,
                  GC_Helper::UmbriskParam().HeadProtectParam().posTolerance_XY_mm);
}

// On a network connection the sensor is asked first, and a true from it is enough. A false, which
// may also mean missing sensor settings, falls through to the position check. On other connections
// only the position counts.
bool TarnovelHelper::IsMotorAtOrigin_Z(bool unused)
{
    if (motion_step::IsNetWork() && IsMotorAtOrigin_Z_BySensor(unused))
        return true;
    return IsMotorAtOrigin_Z_ByPosition(unused);
}

bool TarnovelHelper::IsMotorAtOrigin_Z_BySensor(bool)
{
    return Sensor_AtOrigin(EMotorId::Z);
}

bool TarnovelHelper::IsMotorAtOrigin_Z_ByPosition(bool)
{
    KLOG_SCOPE();
    int position = 0;
    // The position is requested through DCC_Helper, not taken from the auto-report values as for X
    // and Y, so the read can fail. A failed read answers "not at origin".
    if (!DCC_Helper::MotorPos_Get(EMotorId::Z, position))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return Within(GC_Helper::AxisParam().AxisCommon_z().origin_mm, GC_Helper::pulse_2_mm_Z(position),
                  GC_Helper::UmbriskParam().HeadProtectParam().posTolerance_Z_mm);
}

// There is no position check to fall back on: missing settings or an unknown trigger type give
// false even if the wiper is at its origin.
bool TarnovelHelper::IsMotorAtOrigin_Wiper()
{
    return Sensor_AtOrigin(EMotorId::Wiper);
}

// Relies on the sensor alone, like the wiper.
bool TarnovelHelper::IsMotorAtOrigin_Y2()
{
    return Sensor_AtOrigin(EMotorId::Y2);
}
// The procedure class differs from this method only in its lower-case "tray", so it needs no
// leading :: here. The second Create argument is fixed to false, as in the tray step of the move
// preparation.
bool TarnovelHelper::Motor2Origin_Tray(bool async, bool switchStatus)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<Motor2Origin_tray>(
            async, [&](Motor2Origin_tray& p) { return p.Create(switchStatus, false); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Starts a different procedure class from Motor2Origin_Tray; the leading :: keeps the class apart
// from this method of the same name.
bool TarnovelHelper::Motor2Origin_Tray_Confirm(bool async, bool switchStatus)
{
    KLOG_SCOPE();
    if (!tarnovel_run::Procedure_Run<::Motor2Origin_Tray_Confirm>(
            async, [&](::Motor2Origin_Tray_Confirm& p) { return p.Create(switchStatus); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Accepts only None, Origin and TargetPosition. Print_Height, which Move_Z knows, ends in the
// error branch here. The target is already given in pulses, so no conversion from mm takes place.
bool TarnovelHelper::Move_Tray(const PWCParam_Tray_Pos& step, bool async, bool switchStatus)
{
    KLOG_SCOPE();
    switch (step.moveStyle())
    {
    case EAxisPosition::None:
        return true;
    case EAxisPosition::Origin:
        if (!Motor2Origin_Tray(async, switchStatus))
        {
            KLOG(Error) << "failure";
            return false;
        }
        return true;
    case EAxisPosition::TargetPosition:
        break;
    default:
        KLOG(Error) << "moveStyle = " << EnumHelper::Enum2String_Eng(step.moveStyle());
        return false;
    }
    int position = 0;
    if (!motion_step::IsNetWork())
    {
        if (!DCC_Helper::MotorPos_Tray_Get(position))
        {
            KLOG(Error) << "failure";
            return false;
        }
        // At the start-up value the count does not yet describe a real place, so a distance worked
        // out from it would be meaningless; the tray is homed first. On a network connection this
        // check is skipped.
        if (position == TrayStartPosition_Usb && !Motor2Origin_Tray(async, switchStatus))
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    // Read again because the homing above may have changed the count; on a network connection this
    // is the first read.
    if (!DCC_Helper::MotorPos_Tray_Get(position))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // A target of 800 at position 805 gives -5, which lies within the window and ends as a success
    // without a jog. At position 850 the tray would run 50 pulses Negative.
    const int distance = step.targetPos_pulse() - position;
    if (std::abs(distance) <= Window_pulse)
        return true;
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Tray_Move, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Jog_To(distance, profile, switchStatus, [&](const SParam_MoveByDir& r) { return Move_Dir_Tray(r, async); }))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Reads the tray limit input directly through DLM_Helper instead of using Sensor_AtOrigin. The
// sensor settings must still contain a tray entry, otherwise the answer is false before the input
// is read.
bool TarnovelHelper::IsMotorAtOrigin_Tray(bool)
{
    KLOG_SCOPE();
    SMotorSensorParam sensor;
    if (!GC_Helper::SensorConfig().MotorSensorParam_Get(EMotorId::Tray, ESensorPositionType(1), sensor))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The input number depends on the main board: 2 for board type 3, 6 for every other type.
    const int input = GC_Helper::PrinterProperty().EMainBoardType_Get() == EMainBoardType(3) ? 2 : 6;
    unsigned char state = 0;
    DLM_Helper::InPutIO_status_get(input, state);
    // With polarity type 1 a non-zero state means "at origin". Any other polarity is read the
    // opposite way, whereas Sensor_AtOrigin rejects types it does not know. A state of 1 is
    // therefore true for type 1 and false otherwise.
    if (DLM_Helper::TrayLimit_polar_get() == ESensorTriggerType(1))
        return state != 0;
    return state == 0;
}
