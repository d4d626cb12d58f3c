/*
 * Brings Z to its print height in rounds of jog and check: the distance is read, handed to a child
 * that moves Z, and read again once the child has ended. States 3, 4 and 5 repeat until the
 * reading lies within the window. The status is entered in Prepare and left in Finally, so one
 * hold covers all rounds.
 */
#include "Motor2PrintOrigin_Z.h"

#include <cstdlib>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_AxisParam.h"
#include "CTiberonClock.h"
#include "EnumHelper.h"
#include "GC_Helper.h"

namespace
{
constexpr uint32_t PrintOriginZ_PollMs = 100;
}

Motor2PrintOrigin_Z::Motor2PrintOrigin_Z() = default;

Motor2PrintOrigin_Z::~Motor2PrintOrigin_Z()
{
    // The loop is joined first, because it creates and deletes the child itself; only then may the
    // pointer be used here.
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
    if (m_childProcedure)
        m_childProcedure->StopAndWaitExit(CTiberonClock::Infinite);
}

bool Motor2PrintOrigin_Z::Create(bool switchStatus)
{
    KLOG_SCOPE();
    m_switchStatus = switchStatus;
    if (!GC_Helper::AxisParam().AxisCommon_z().zAutoHeight)
        return true;
    if (!Start("Motor2PrintOrigin_Z"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Motor2PrintOrigin_Z::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!m_status.Enter(m_switchStatus, EFallowmere::Moving_Z))
        return false;
    m_processState = 1;
    return true;
}

void Motor2PrintOrigin_Z::Finally()
{
    Child_EndLost(m_childProcedure.get());
    m_status.Leave();
    CustomThreadBase::Finally();
}

bool Motor2PrintOrigin_Z::OneLoop()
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
        result = Judge_Condition();
        break;
    case 3:
        result = Move_Start();
        break;
    case 4:
        result = Move_Wait();
        break;
    case 5:
        result = Result_Confirm();
        break;
    case 6:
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

bool Motor2PrintOrigin_Z::Judge_Condition()
{
    const auto& z = GC_Helper::AxisParam().AxisCommon_z();
    // zEnable is tested only here: with it off, the thread starts and ends again without a move.
    m_processState = z.zEnable && z.zAutoHeight ? 3 : 6;
    return true;
}

bool Motor2PrintOrigin_Z::Calculate_ZMoveDistance(int& distance)
{
    // A target of 12000 pulses with Z reported at 11500 gives 500, a Positive move; Z at 12500
    // gives -500, a Negative one.
    const int target = GC_Helper::mm_2_pulse_Z(GC_Helper::AxisParam().AxisCommon_z().printOrigin_mm_include_offset());
    distance = target - static_cast<int>(AutoReportValue_Help::MotorPos_z());
    return true;
}

bool Motor2PrintOrigin_Z::Move_Start()
{
    KLOG_SCOPE();
    int signedDistance = 0;
    Calculate_ZMoveDistance(signedDistance);
    SMotorParam profile;
    // Fetched before the window test, so a missing profile ends the run even when Z already stands
    // at its height.
    if (!motion_step::Profile_Get(EMotorParamType(15), profile))
        return false;
    const int distance = std::abs(signedDistance);
    // A distance of 10 pulses ends the run here, and 11 starts a jog.
    if (distance <= Window_pulse)
    {
        m_processState = 6;
        return true;
    }
    SParam_MoveByDir request;
    request.motorParam = profile;
    // The count carries only the size of the move; its sign goes into generalDir.
    request.motorParam.pulseCount = distance;
    request.motorIds = {profile.motor};
    request.generalDir = signedDistance > 0 ? EDirectionGeneral::Positive : EDirectionGeneral::Negative;
    // This run already holds the status, so the child must not switch it.
    request.switchStatus = false;
    request.prepareMove = true;
    m_childProcedure = std::make_unique<MoveByDir_Z>();
    m_childProcedure->Create_Dir(request);
    KLOG(Info) << "motorId = " << EnumHelper::Enum2String_Eng(profile.motor) << ", pwmCount = " << distance
               << ", Dir = " << EnumHelper::Enum2String_Eng(request.generalDir);
    m_processState = 4;
    return true;
}

bool Motor2PrintOrigin_Z::Move_Wait()
{
    // The state stays at 4 while the child runs, so OneLoop checks the board between polls.
    if (m_childProcedure && !m_childProcedure->Wait_Exit(PrintOriginZ_PollMs))
        return true;
    // Has to come before the reset, which deletes the child that is asked.
    if (Board_LostBy(m_childProcedure.get()))
        return false;
    m_childProcedure.reset();
    m_processState = 5;
    return true;
}

bool Motor2PrintOrigin_Z::Result_Confirm()
{
    KLOG_SCOPE();
    // In debug emulation one jog is enough: the reading is not checked, so the rounds cannot go on
    // without end.
    if (GC_Helper::Is_Emulate_Debug())
    {
        m_processState = 6;
        return true;
    }
    int distance = 0;
    Calculate_ZMoveDistance(distance);
    if (std::abs(distance) <= Window_pulse)
    {
        m_processState = 6;
        return true;
    }
    // Moved again without a limit: the owner stops a Z that never arrives.
    KLOG(Error) << "zMoveDis_pulse = " << distance;
    m_processState = 3;
    return true;
}
