// Moves and homing of the USB family: every start goes through the four-argument Cmd_Move_Start, which
// clamps X and Z to their travel limits and keeps the tray and wiper counters.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_Resolution.h"
#include "Communication_Usb.h"
#include "DLM_Helper.h"
#include "GC_Helper.h"

namespace
{
// Stands in for a homing length of zero: the longest move an int can express.
constexpr int Pulses_UntilStopped = std::numeric_limits<int>::max();

bool Moves_Failure()
{
    KLOG(Error) << "failure";
    return false;
}

EMoveStart Moves_Refused()
{
    KLOG(Error) << "failure";
    return EMoveStart::Refused;
}

int Int_Saturated(long long value)
{
    // Clamping before the cast keeps an oversized count at the int limit instead of letting it
    // wrap to the opposite sign.
    return static_cast<int>(
        std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// |n| without the overflow of the most negative int.
int Magnitude(long long value)
{
    // The negation is done in 64 bits: -2147483648 becomes 2147483648, which is then saturated to
    // 2147483647.
    return Int_Saturated(value < 0 ? -value : value);
}

// Pixels times the gear ratio, truncated towards zero.
long long Pixels_2_Pulses(long long pixels, double gearRatio)
{
    const double pulses = std::trunc(static_cast<double>(pixels) * gearRatio);
    // A ratio that makes the product NaN or infinite yields no movement; casting such a value to
    // an integer would be undefined. Finite results are held to the int range: 100 pixels at ratio
    // 2.5 give 250, -3 at 1.5 give -4.
    if (!std::isfinite(pulses))
        return 0;
    return static_cast<long long>(std::clamp(pulses, -2147483648.0, 2147483647.0));
}

// A counter after an accepted move: up for the positive board direction, down otherwise; never below 0
// and never past INT_MAX (moves of "until stopped" length would overflow it).
int Counter_Step(int counter, int boardDirection, int pulses)
{
    // The sum is formed in 64 bits before clamping: counter 3 moved down by 10 gives -7 and is
    // stored as 0.
    const long long moved = boardDirection == 1 ? static_cast<long long>(counter) + pulses
                                                : static_cast<long long>(counter) - pulses;
    return static_cast<int>(std::clamp<long long>(moved, 0, std::numeric_limits<int>::max()));
}

bool CarriagePos_Read(int& pixel)
{
    int second = 0;
    int third = 0;
    int fourth = 0;
    // The call fills four positions; the moves here use just the first.
    return DLM_Helper::MotoXGetJetcarPos(&pixel, &second, &third, &fourth);
}
} // namespace

int Communication_Usb::Board_Direction(EDirectionGeneral direction, int pulseCount)
{
    const bool negative = direction == EDirectionGeneral::Negative;
    // Negative with -500 pulses gives 1, Positive with -500 gives 0. A count of zero keeps the
    // requested direction, and None is treated like Positive.
    return (negative && pulseCount < 0) || (!negative && pulseCount >= 0) ? 1 : 0;
}

bool Communication_Usb::Cmd_Move_Start(EMotorId motor, EDirectionGeneral direction, const SMotorParam& profile,
                                       bool flag)
{
    std::lock_guard lock(m_mutex);
    // Both kinds of refusal become false here; Motor2Origin_Start is the way to tell them apart
    // for homing.
    return Move_Start_Locked(motor, direction, SMotorParam(profile), flag) == EMoveStart::Started;
}

bool Communication_Usb::Cmd_Move_Start(EMotorId motor, EDirectionGeneral direction, bool flag)
{
    std::lock_guard lock(m_mutex);
    // Speeds, times and length come from the current profile as the setters left it; only the
    // motor is replaced, and the start stores that back.
    SMotorParam profile = m_curMotorParam;
    profile.motor = motor;
    return Move_Start_Locked(motor, direction, profile, flag) == EMoveStart::Started;
}

// The caller must hold m_mutex. The profile and direction are stored before any check, so a
// refused move also changes them, and the stored pulse count stays the requested one, not the
// clamped one. The limits act on n alone.
EMoveStart Communication_Usb::Move_Start_Locked(EMotorId motor, EDirectionGeneral direction,
                                                const SMotorParam& profile, bool flag)
{
    KLOG_SCOPE();
    m_curMotorParam = profile;
    m_moveDir = direction;
    const int boardDirection = Board_Direction(direction, profile.pulseCount);
    const double speed = profile.maxFreq;
    const double acceleration = profile.accTime_ms;
    const int pulses = Magnitude(profile.pulseCount);
    long long n = profile.pulseCount;
    bool accepted = false;
    switch (motor)
    {
    case EMotorId::X: {
        // The board layer would refuse this profile before sending anything, now and on every try: the
        // caller is told so (the one refusal logged) rather than left to try again.
        if (!DLM_Helper::MotorRate_Check(speed, acceleration))
        {
            Moves_Failure();
            return EMoveStart::ProfileRefused;
        }
        if (direction == EDirectionGeneral::Positive)
        {
            const SAxisCommon_X& axis = GC_Helper::AxisParam().AxisCommon_x();
            // Recomputed from the axis settings for each positive X move, not kept from an earlier
            // one.
            m_xLimit_pixel = GC_Helper::mm_2_pixel_X(axis.xLimitPos_mm);
            int position = 0;
            // The clamp needs the carriage position: without it the move could run past the limit.
            if (!CarriagePos_Read(position))
                return Moves_Refused();
            // At or past the limit the length becomes 0, yet the start call below is still made
            // and its answer decides the result.
            if (position >= m_xLimit_pixel)
                n = 0;
            else
            {
                // Pixels left to the limit, turned into motor pulses: limit 10000, position 9900
                // and ratio 2.0 leave room for 200 pulses, so a request for 500 is cut to 200.
                const long long room =
                    Pixels_2_Pulses(static_cast<long long>(m_xLimit_pixel) - position, axis.gearRatio);
                if (n > room)
                    n = room;
            }
        }
        accepted = DLM_Helper::Cmd_Move_Start_X(boardDirection, Magnitude(n), speed, acceleration);
        break;
    }
    // Y and Y2 are the axes that receive flag; their length is passed on without a travel limit.
    case EMotorId::Y:
        accepted = DLM_Helper::Cmd_Move_Start_Y(boardDirection, pulses, speed, acceleration, flag);
        break;
    case EMotorId::Tray:
        accepted = DLM_Helper::Cmd_Move_Start_Tray(boardDirection, pulses, speed, acceleration);
        // The counter follows the commanded length, and only once the board layer has accepted the
        // move; a refused start must leave it alone.
        if (accepted)
            m_trayPos = Counter_Step(m_trayPos, boardDirection, pulses);
        break;
    case EMotorId::Z: {
        const SAxisCommon_Z& axis = GC_Helper::AxisParam().AxisCommon_z();
        const bool positive = direction == EDirectionGeneral::Positive;
        unsigned counter = 0;
        const bool read = DLM_Helper::MotorZGetPos(&counter);
        // The counter arrives unsigned but carries a sign: 0xFFFFFFFF means -1. Without the cast a
        // carriage just below 0 would look far beyond the limit.
        const long long position = static_cast<int>(counter);
        // Both clamps need the counter; without it the move could run into an end stop.
        if (!read && (positive || axis.zAutoHeight))
            return Moves_Refused();
        if (positive)
        {
            // With the limit at 20000 pulses and the counter at 19500, a request for 1000 is
            // shortened to 500.
            const long long limit = GC_Helper::mm_2_pulse_Z(axis.zLimitPos_mm);
            if (position >= limit)
                n = 0;
            else if (n > limit - position)
                n = limit - position;
        }
        else if (axis.zAutoHeight)
        {
            // With zAutoHeight set, counter 0 is the lower end: from 300, a request for 1000 is
            // cut to 300, and below 0 the length is 0. Without it the requested length stays.
            if (position < 0)
                n = 0;
            else if (n > position)
                n = position;
        }
        // The Z start call takes nothing but a direction, so length, speed and acceleration have
        // to be set first.
        DLM_Helper::MotorParam_Set_Z(Magnitude(n), speed, acceleration);
        // The log shows the requested count; the length sent may be shorter after the clamp.
        KLOG(Info) << "Motor_Z : pwmCount = " << profile.pulseCount << ",speed = " << speed
                   << ",accelerate = " << acceleration << ",nDir = " << boardDirection;
        accepted = DLM_Helper::Cmd_Move_Start_Z(boardDirection);
        break;
    }
    case EMotorId::Wiper:
        accepted = DLM_Helper::Cmd_Move_Start_Wiper(boardDirection, pulses, speed, acceleration);
        if (accepted)
            m_wiperPos = Counter_Step(m_wiperPos, boardDirection, pulses);
        break;
    case EMotorId::Y2:
        accepted = DLM_Helper::Cmd_Move_Start_Y2(boardDirection, pulses, speed, acceleration, flag);
        break;
    default:
        // A motor outside the cases counts as started although nothing is sent.
        return EMoveStart::Started;
    }
    return accepted ? EMoveStart::Started : Moves_Refused();
}

bool Communication_Usb::Cmd_Move_Start(EMotorId motor, double value_mm, bool absolute)
{
    KLOG_SCOPE();
    std::lock_guard lock(m_mutex);
    long long pulses = 0;
    switch (motor)
    {
    case EMotorId::X: {
        const SAxisCommon_X& axis = GC_Helper::AxisParam().AxisCommon_x();
        const int limit = GC_Helper::mm_2_pixel_X(axis.xLimitPos_mm);
        long long target = GC_Helper::mm_2_pixel_X(static_cast<float>(value_mm));
        int position = 0;
        if (!CarriagePos_Read(position))
            return Moves_Failure();
        // This test uses the converted value before the position is taken off, and answers false
        // without logging a failure.
        if (target >= limit)
            return false;
        if (absolute)
            target -= position;
        // For an absolute move from pixel 1000 to pixel 4000 at ratio 2.0, the difference of 3000
        // gives 6000 pulses.
        pulses = Pixels_2_Pulses(target, axis.gearRatio);
        break;
    }
    case EMotorId::Y: {
        int32_t position = 0;
        int32_t copy = 0;
        if (!DLM_Helper::MotoYGetJetPosi(&position, &copy))
            return Moves_Failure();
        const long long target = GC_Helper::mm_2_pulse_Y(static_cast<float>(value_mm));
        pulses = absolute ? target - position : target;
        break;
    }
    case EMotorId::Z: {
        unsigned counter = 0;
        if (!DLM_Helper::MotorZGetPos(&counter))
            return Moves_Failure();
        const long long target = GC_Helper::mm_2_pulse_Z(static_cast<float>(value_mm));
        // The same signed reading of the counter as in Move_Start_Locked, so that a position below
        // 0 lengthens an upward move.
        pulses = absolute ? target - static_cast<int>(counter) : target;
        break;
    }
    default:
        return false;
    }
    // The sign of the count carries the direction, which is why Positive is passed below: Y at
    // 5000 with target 2000 stores -3000 and is sent as 3000 pulses with board direction 0. Speed
    // and acceleration are those of the current profile.
    m_curMotorParam.pulseCount = Int_Saturated(pulses);
    return Move_Start_Locked(motor, EDirectionGeneral::Positive, SMotorParam(m_curMotorParam), false) ==
           EMoveStart::Started;
}

// The homing length (and for Y in origin mode 0 the direction) into the current profile. With
// fromCounterY the Y length is the counter's distance from 0; otherwise the profile's stays.
bool Communication_Usb::Origin_Pulses(EMotorId motor, EDirectionGeneral& direction, bool fromCounterY)
{
    switch (motor)
    {
    case EMotorId::X: {
        const SAxisCommon_X& axis = GC_Helper::AxisParam().AxisCommon_x();
        int position = 0;
        // The homing length is measured from the carriage position: without it the carriage would
        // run the profile's length blindly.
        if (!CarriagePos_Read(position))
            return false;
        const int origin = GC_Helper::mm_2_pixel(axis.Origin_mm, GC_Helper::Resolution().XPrinterResolution_Max_Get());
        // The signed distance replaces the profile's length. At pixel 500 with the origin at 800
        // and ratio 2.0 it is -600; combined with the Negative homing direction this becomes board
        // direction 1, towards the origin.
        m_curMotorParam.pulseCount =
            Int_Saturated(Pixels_2_Pulses(static_cast<long long>(position) - origin, axis.gearRatio));
        return true;
    }
    case EMotorId::Y:
        if (GC_Helper::AxisParam().AxisCommon_y().originLocationMode == 0)
        {
            unsigned raw = 0;
            if (!DLM_Helper::MotoY0GetRunPluseCount(&raw))
                return false;
            // Read as signed, a counter below 0 means that Y has to travel in the positive
            // direction to get back to 0.
            const int counter = static_cast<int>(raw);
            if (counter < 0)
                direction = EDirectionGeneral::Positive;
            if (fromCounterY)
                m_curMotorParam.pulseCount = Magnitude(counter);
            return true;
        }
        [[fallthrough]];
    case EMotorId::Tray:
    case EMotorId::Z:
    case EMotorId::Wiper:
    case EMotorId::Y2:
        // A given length is kept; zero becomes the longest move. For tray and wiper, a homing of
        // that length in the negative direction also brings their counter to 0 through
        // Counter_Step.
        if (m_curMotorParam.pulseCount == 0)
            m_curMotorParam.pulseCount = Pulses_UntilStopped;
        return true;
    default:
        return true;
    }
}

bool Communication_Usb::Cmd_Motor2Origin(EMotorId motor, const SMotorParam& profile)
{
    EMoveStart outcome = EMoveStart::Refused;
    return Cmd_Motor2Origin(motor, profile, outcome);
}

bool Communication_Usb::Cmd_Motor2Origin(EMotorId motor, const SMotorParam& profile, EMoveStart& outcome)
{
    KLOG_SCOPE();
    std::lock_guard lock(m_mutex);
    // Stored first because Origin_Pulses edits the current profile in place; the start then gets a
    // copy of the edited one.
    m_curMotorParam = profile;
    EDirectionGeneral direction = EDirectionGeneral::Negative;
    outcome = Origin_Pulses(motor, direction, false)
                  ? Move_Start_Locked(motor, direction, SMotorParam(m_curMotorParam), false)
                  : EMoveStart::Refused;
    return outcome == EMoveStart::Started || Moves_Failure();
}

bool Communication_Usb::Cmd_Motor2Origin(EMotorId motor)
{
    KLOG_SCOPE();
    std::lock_guard lock(m_mutex);
    const int axis = static_cast<int>(motor);
    // Motor numbers outside 1 to 6 answer true before the profile is touched or anything is sent.
    if (axis < 1 || axis > 6)
        return true;
    EDirectionGeneral direction = EDirectionGeneral::Negative;
    if (!Origin_Pulses(motor, direction, true))
        return Moves_Failure();
    // MotorParam_Set takes m_mutex again on the same thread, which works only because the mutex is
    // recursive.
    if (!MotorParam_Set(SMotorParam(m_curMotorParam)))
        return Moves_Failure();
    return Move_Start_Locked(motor, direction, SMotorParam(m_curMotorParam), false) == EMoveStart::Started ||
           Moves_Failure();
}

bool Communication_Usb::MotorParam_Set(const SMotorParam& profile)
{
    KLOG_SCOPE();
    std::lock_guard lock(m_mutex);
    m_curMotorParam = profile;
    const int pulses = Magnitude(profile.pulseCount);
    // The profile's own motor field selects the call. Tray and wiper parameters are sent at once;
    // for other motors storing is enough, since the start passes them on.
    if (profile.motor == EMotorId::Tray)
        return DLM_Helper::MotorParam_Set_Tray(pulses, profile.maxFreq, profile.accTime_ms) || Moves_Failure();
    if (profile.motor == EMotorId::Wiper)
        return DLM_Helper::MotorParam_Set_Wiper(pulses, profile.maxFreq, profile.accTime_ms) || Moves_Failure();
    return true;
}

// Takes no m_mutex, so a stop does not wait for it while another thread is starting a move. The
// tray and wiper counters stay as the start left them.
bool Communication_Usb::Cmd_Move_Stop(EMotorId motor)
{
    switch (motor)
    {
    case EMotorId::X:
        return DLM_Helper::Move_Stop_X();
    case EMotorId::Y:
        return DLM_Helper::Move_Stop_Y();
    case EMotorId::Tray:
        return DLM_Helper::Move_Stop_Tray();
    case EMotorId::Z:
        return DLM_Helper::Move_Stop_Z();
    case EMotorId::Wiper:
        return DLM_Helper::Move_Stop_Wiper();
    case EMotorId::Y2:
        return DLM_Helper::Move_Stop_Y2();
    default:
        return true;
    }
}

EDirectionGeneral Communication_Usb::Cmd_Move_Dir()
{
    std::lock_guard lock(m_mutex);
    // The direction last requested, None before the first start. It is not the board direction: a
    // move by millimetres records Positive even when its count is negative.
    return m_moveDir;
}
