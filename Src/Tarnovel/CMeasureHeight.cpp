/*
 * Runs both kinds of height measuring from one step table on a thread of their own. The steps in
 * Step_Run carry the Ve1 numbers; Ve2 has one extra state, 11, for the polarity change, so its
 * later states are one higher. OneLoop translates a state into a Ve1 step, and State_Of translates
 * back when a step sets its successor. m_outputOn and m_polarityInverted record what the run has
 * changed on the board, and Finally uses them to undo what is still open. A new step must keep
 * both translations in agreement.
 */
#include "CMeasureHeight.h"

#include <cmath>
#include <limits>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "StringUtils.h"
#include "TarnovelHelper.h"

namespace
{
constexpr uint32_t MeasureHeight_PollMs = 100;

// Takes pulses as a magnitude, with the sign carried by direction, so callers strip the sign
// first. The run already holds the printer status, so the move is asked not to switch it.
SParam_MoveByDir Request_Of(const SMotorParam& profile, int pulses, EDirectionGeneral direction, bool prepareMove)
{
    SParam_MoveByDir request;
    request.motorParam = profile;
    request.motorParam.pulseCount = pulses;
    request.motorIds = {profile.motor};
    request.generalDir = direction;
    request.switchStatus = false;
    request.prepareMove = prepareMove;
    return request;
}
} // namespace

CMeasureHeight_Base::CMeasureHeight_Base(bool ve2, const char* threadName) : m_ve2(ve2), m_threadName(threadName) {}

CMeasureHeight_Base::~CMeasureHeight_Base()
{
    // Names the base version on purpose for a reader: the Stop of this class would also send stop
    // commands to the three motors, which destroying a finished run should not do.
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

bool CMeasureHeight_Base::Create(const SInParam& input)
{
    KLOG_SCOPE();
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
        return false;
    // The input is taken over before Start, because the new thread reads these fields.
    m_move2Dest = input.move2Dest;
    m_switchStatus = input.switchStatus;
    m_dest_z_mm = input.dest_z_mm;
    m_dest_x_mm = input.dest_x_mm;
    m_dest_y_mm = input.dest_y_mm;
    m_driveOutput = input.driveOutput;
    if (!Start(m_threadName))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void CMeasureHeight_Base::Stop()
{
    KLOG_SCOPE();
    // A board given up is sent nothing more.
    for (EMotorId motor : {EMotorId::Z, EMotorId::X, EMotorId::Y})
        if (!BoardLost() && !DCC_Helper::Cmd_Move_Stop(motor))
            KLOG(Error) << "failure";
    CustomThreadBase::Stop();
}

bool CMeasureHeight_Base::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!m_status.Enter(m_switchStatus, EFallowmere::Measure_Height))
        return false;
    m_processState = 1;
    return true;
}

void CMeasureHeight_Base::Finally()
{
    KLOG_SCOPE();
    // A run that ended between its two switches still gives the machine back as it found it, unless it
    // gave the board up.
    if (m_outputOn && !BoardLost())
        DriveOutput_Switch(false);
    if (m_polarityInverted && !BoardLost())
        Polarity_Invert();
    // The status goes back after the output and the polarity, so the machine is not reported free
    // while either is still changed.
    m_status.Leave();
    CustomThreadBase::Finally();
}

// Translates the state into a step. In Ve2, state 11 is the polarity change and state 12 becomes
// step 11, the descent; in Ve1, state 11 is the descent itself. States up to 10 are the same in
// both. State 0, before Prepare has finished, matches no branch and counts as a failure.
bool CMeasureHeight_Base::OneLoop()
{
    KLOG_SCOPE();
    bool result = false;
    if (!Board_Answering())
        result = false;
    else if (m_ve2 && m_processState == 11)
        result = Z_limit_Polarity_change();
    else if (m_processState >= 1)
        result = Step_Run(m_ve2 && m_processState > 11 ? m_processState - 1 : m_processState);
    if (!result)
    {
        // A move it ran that gave the board up ends this run the same way.
        Board_LostByCall();
        KLOG(Error) << "m_processState = " << m_processState;
        // This is the override that also stops Z, X and Y, so a failed step halts the axes.
        // Board_LostByCall has to come first, since Stop skips the motor commands for a lost
        // board.
        Stop();
    }
    return result;
}

bool CMeasureHeight_Base::Step_Run(int ve1State)
{
    switch (ve1State)
    {
    case 1:
        // Without a destination the measurement starts where the axes stand, at the switching on
        // of the output.
        m_processState = m_move2Dest ? 2 : 10;
        return true;
    case 2:
        return PrepareParam();
    case 3:
        return XYZ_WaitMotorIdle(4);
    case 4:
        return XYZ_ConfirmMotorIdle(3, 5);
    case 5:
        return Z_Move_2_Dest(6);
    case 6:
        return X_Move_2_Dest();
    case 7:
        return Y_Move_2_Dest();
    case 8:
        return XYZ_WaitMotorIdle(9);
    case 9:
        return XYZ_ConfirmMotorIdle(8, 10);
    case 10:
        return Drive_Output_Start();
    case 11:
        return Z_Move_2_Limit();
    case 12:
        return Z_WaitMotorIdle();
    case 13:
        return Z_Height_From_Device();
    case 14:
        return Drive_Output_End();
    case 15:
        // Uses the same destination height as step 5, this time to leave the measured surface
        // before X goes home.
        return Z_Move_2_Dest(State_Of(16));
    case 16:
        return X_Home();
    case 18:
        // Calls the base version, so a run that finished normally sends no motor stops.
        CustomThreadBase::Stop();
        return true;
    default:
        return false;
    }
}

bool CMeasureHeight_Base::PrepareParam()
{
    KLOG_SCOPE();
    // The Z move profile: the first move of the run is the Z one.
    if (!TarnovelHelper::MotorMoveParam_2_Board(EMotorParamType(15)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 3;
    return true;
}

// The pause follows even when the motors are idle, which puts time between this look and the one
// in XYZ_ConfirmMotorIdle. Steps 3 and 4 use the pair before the first move, steps 8 and 9 before
// the measurement.
bool CMeasureHeight_Base::XYZ_WaitMotorIdle(int next)
{
    if (!motion_step::Motors_Busy({EMotorId::X, EMotorId::Y, EMotorId::Z}))
        m_processState = next;
    WaitStop(MeasureHeight_PollMs);
    return true;
}

// A motor found busy again is not a failure of the run: the state goes back to the waiting step.
bool CMeasureHeight_Base::XYZ_ConfirmMotorIdle(int back, int next)
{
    KLOG_SCOPE();
    if (motion_step::Motors_Busy({EMotorId::X, EMotorId::Y, EMotorId::Z}))
    {
        KLOG(Error) << "failure";
        m_processState = back;
        return true;
    }
    m_processState = next;
    return true;
}

bool CMeasureHeight_Base::Z_Move_2_Dest(int next)
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!motion_step::Profile_Get(EMotorParamType(15), profile))
        return false;
    // The destination is an absolute height, so the move is the difference to the present one.
    // From 15.0 mm to 12.0 mm delta is -3.0, which becomes the pulses for 3.0 mm in the Negative
    // direction.
    const float delta = m_dest_z_mm - AutoReportValue_Help::MotorPos_z_mm();
    const int pulses = GC_Helper::mm_2_pulse_Z(std::fabs(delta));
    const auto direction = delta < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    if (!TarnovelHelper::Move_Dir_Z(Request_Of(profile, pulses, direction, false), false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = next;
    return true;
}

bool CMeasureHeight_Base::X_Move_2_Dest()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!motion_step::Profile_Get(EMotorParamType(1), profile))
        return false;
    const int pixels = GC_Helper::mm_2_pixel_X(m_dest_x_mm - AutoReportValue_Help::MotorPos_x_mm());
    const double ratio = GC_Helper::AxisParam().AxisCommon_x().gearRatio;
    // X is converted in two stages, mm to pixels and pixels to pulses by the stored gear ratio.
    // For example, -1000 pixels at a ratio of 1.5 give 1500 pulses in the Negative direction.
    const int pulses = static_cast<int>(std::trunc(std::fabs(static_cast<double>(pixels)) * ratio));
    const auto direction = pixels < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    // With zEnable cleared the X prepare step leaves Z at the measuring height.
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    const bool zEnable = z.zEnable;
    z.zEnable = false;
    if (!GC_Helper::AxisParam().AxisCommon_z_Set(z, true))
        KLOG(Error) << "failure";
    const bool moved = TarnovelHelper::Move_Dir_X(Request_Of(profile, pulses, direction, true), false);
    // Reads the settings again instead of reusing the earlier copy, so that other Z fields changed
    // during the move are kept. This comes before moved is checked, so a failed move gets zEnable
    // back too.
    z = GC_Helper::AxisParam().AxisCommon_z();
    z.zEnable = zEnable;
    if (!GC_Helper::AxisParam().AxisCommon_z_Set(z, true))
        KLOG(Error) << "failure";
    if (!moved)
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 7;
    return true;
}

bool CMeasureHeight_Base::Y_Move_2_Dest()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!motion_step::Profile_Get(EMotorParamType(7), profile))
        return false;
    // Here the pulse count keeps its sign: it gives the direction, and only its absolute value
    // goes into the request.
    const int pulses = GC_Helper::mm_2_pulse_Y(m_dest_y_mm - AutoReportValue_Help::MotorPos_y_mm());
    const auto direction = pulses < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    if (!TarnovelHelper::Move_Dir_Y(Request_Of(profile, std::abs(pulses), direction, false), false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 8;
    return true;
}

bool CMeasureHeight_Base::DriveOutput_Switch(bool on)
{
    const std::vector<std::string> names{StringUtils::wstring_2_string(m_driveOutput, CCharSetName::GBK)};
    // Records the last request and not its result, so an output whose switching on reported
    // failure is still switched off at the end.
    m_outputOn = on;
    return on ? DCC_Helper::DriveOutput_openCertain(names) : DCC_Helper::DriveOutput_closeCertain(names);
}

bool CMeasureHeight_Base::Drive_Output_Start()
{
    DriveOutput_Switch(true);
    // A plain 11 and not State_Of(11): in Ve1 it is the descent, while in Ve2 it is the polarity
    // change that must come before the descent.
    m_processState = 11;
    return true;
}

// One call inverts and the next one restores, for example 0 to 1 and back to 0. The flag flips
// along with the board, so it is true exactly between the two calls.
void CMeasureHeight_Base::Polarity_Invert()
{
    unsigned char polarity = 0;
    DLM_Helper::MotolimitPolarity_Get_Z(polarity);
    DLM_Helper::MotolimitPolarity_Set_Z(polarity == 0 ? 1 : 0);
    m_polarityInverted = !m_polarityInverted;
}

bool CMeasureHeight_Base::Z_limit_Polarity_change()
{
    Polarity_Invert();
    // State 12 of Ve2 is the descent, step 11 of the shared table.
    m_processState = 12;
    return true;
}

bool CMeasureHeight_Base::Z_Move_2_Limit()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!motion_step::Profile_Get(EMotorParamType(15), profile))
        return false;
    // Only the board's height stop ends this descent.
    const auto request = Request_Of(profile, std::numeric_limits<int32_t>::max(), EDirectionGeneral::Negative, false);
    if (!TarnovelHelper::Move_Dir_Z(request, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = State_Of(12);
    return true;
}

bool CMeasureHeight_Base::Z_WaitMotorIdle()
{
    // Starts as busy, and a failed query does not advance the state either: only an answer that Z
    // is idle does. Going on too early would read the height during the descent.
    bool busy = true;
    if (DCC_Helper::MotorBusy_Z_Get(busy) && !busy)
        m_processState = State_Of(13);
    CTiberonClock::Sleep_ms(MeasureHeight_PollMs);
    return true;
}

bool CMeasureHeight_Base::Z_Height_From_Device()
{
    KLOG_SCOPE();
    unsigned height = 0;
    if (!DCC_Helper::MeasureTheHeight_Z(height))
    {
        KLOG(Error) << "failure";
        return false;
    }
    SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    // The board reports pulses, which are converted to mm before the offset is added. With 4.2 mm
    // measured and an offset of -5.0 the sum is -0.8, and 0 is stored.
    z.printOrigin_mm = GC_Helper::pulse_2_mm_Z(static_cast<int>(height)) + z.measureOffset_mm;
    if (z.printOrigin_mm < 0.0f)
        z.printOrigin_mm = 0.0f;
    if (!GC_Helper::AxisParam().AxisCommon_z_Set(z, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Posted after the settings were stored, so a receiver that reads them finds the new origin.
    if (!CM_Helper::post_message(EBrannochId::PrintOrigin_Z_Changed, nullptr, 0))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = State_Of(14);
    return true;
}

bool CMeasureHeight_Base::Drive_Output_End()
{
    DriveOutput_Switch(false);
    // The descent is over, so the normal polarity returns before Z moves again. This also clears
    // the flag, and Finally then has nothing left to invert.
    if (m_ve2 && m_polarityInverted)
        Polarity_Invert();
    // With a destination the run goes on to raise Z, otherwise it ends. For Ve2 these are states
    // 16 and 19.
    m_processState = State_Of(m_move2Dest ? 15 : 18);
    return true;
}

// Comes after Z has been raised, so X does not travel at the measured height.
bool CMeasureHeight_Base::X_Home()
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!motion_step::Profile_Get(EMotorParamType(1), profile))
        return false;
    if (!TarnovelHelper::Motor2Origin_X(false, true, profile, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = State_Of(18);
    return true;
}
