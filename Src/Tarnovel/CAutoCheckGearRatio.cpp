#include "CAutoCheckGearRatio.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_AxisParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "Motor2Pos_X.h"
#include "PS_Helper.h"

namespace
{
constexpr uint32_t PollMs = 100;
}

CAutoCheckGearRatio::CAutoCheckGearRatio() = default;

CAutoCheckGearRatio::~CAutoCheckGearRatio()
{
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
    if (m_childProcedure)
        m_childProcedure->StopAndWaitExit(CTiberonClock::Infinite);
}

int CAutoCheckGearRatio::PermitDiffer_Of(int distance, int permitPerTenThousand)
{
    return static_cast<int>(std::round(distance / 10000.0 * permitPerTenThousand));
}

bool CAutoCheckGearRatio::Create(unsigned int, bool, int permitPerTenThousand)
{
    KLOG_SCOPE();
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_switchStatus = true;
    m_permitPerTenThousand = permitPerTenThousand;
    if (!Start("CAutoCheckGearRatio"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CAutoCheckGearRatio::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!m_status.Enter_From(m_switchStatus, EFallowmere::Ready, EFallowmere::Moving_X))
        return false;
    m_processState = 1;
    return true;
}

void CAutoCheckGearRatio::Finally()
{
    Child_EndLost(m_childProcedure.get());
    m_status.Leave();
    CustomThreadBase::Finally();
}

bool CAutoCheckGearRatio::OneLoop()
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
        result = Motor2Origin_X_Start(3);
        break;
    case 3:
        result = Child_Wait(4);
        break;
    case 4:
        result = Get_X_MaxPosition();
        break;
    case 5:
        result = Prepare_FirstStep();
        break;
    case 6:
        result = CalculateNextStep();
        break;
    case 7:
        result = CalculateCurrentMoveDistance();
        break;
    case 8:
        result = OneStepMove_Start();
        break;
    case 9:
        result = Child_Wait(10);
        break;
    case 10:
        result = JudgeMoveResult();
        break;
    case 11:
        result = Motor2Origin_X_Start(12);
        break;
    case 12:
        result = Child_Wait(13);
        break;
    case 13:
        result = Report_Result();
        break;
    case 14:
        Stop();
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

void CAutoCheckGearRatio::Failure_Post()
{
    motion_step::Text_Post(CC_LocalString().StringResource(155));
}

bool CAutoCheckGearRatio::Motor2Origin_X_Start(int next)
{
    KLOG_SCOPE();
    SMotorParam profile;
    if (!motion_step::Profile_Get(EMotorParamType(1), profile))
        return false;
    Motor2CertainPos_X::SInParam input{};
    input.positionKind = 1;
    input.motorParam = profile;
    input.switchStatus = false;
    input.prepareMove = true;
    auto homing = std::make_unique<Motor2CertainPos_X>();
    homing->Create(input);
    m_childProcedure = std::move(homing);
    m_processState = next;
    return true;
}

bool CAutoCheckGearRatio::Child_Wait(int next)
{
    if (m_childProcedure && !m_childProcedure->Wait_Exit(PollMs))
        return true;
    if (Board_LostBy(m_childProcedure.get()))
        return false;
    m_childProcedure.reset();
    m_processState = next;
    return true;
}

bool CAutoCheckGearRatio::Get_X_MaxPosition()
{
    KLOG_SCOPE();
    const float limit_mm = GC_Helper::AxisParam().AxisCommon_x().xLimitPos_mm;
    m_x_MaxPosition = GC_Helper::mm_2_pixel_X(limit_mm) - LimitMargin_pixel;
    KLOG(Info) << "xLimitPos_mm = " << limit_mm << ",m_x_MaxPosition = " << m_x_MaxPosition;
    m_processState = 5;
    return true;
}

bool CAutoCheckGearRatio::Prepare_FirstStep()
{
    KLOG_SCOPE();
    int position = 0;
    if (!DCC_Helper::MotorPos_X_Get(position))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (m_x_MaxPosition - position >= m_moveStep_pixel)
    {
        KLOG(Info) << "m_moveStep_pixel = " << m_moveStep_pixel;
        m_processState = 6;
        return true;
    }
    KLOG(Info) << "m_x_MaxPosition = " << m_x_MaxPosition << ", xPos_Current = " << position;
    Failure_Post();
    return false;
}

bool CAutoCheckGearRatio::CalculateNextStep()
{
    KLOG_SCOPE();
    int position = 0;
    if (!DCC_Helper::MotorPos_X_Get(position))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (m_x_MaxPosition - position < m_moveStep_pixel)
    {
        KLOG(Info) << "m_x_MaxPosition = " << m_x_MaxPosition << ",xPos_Current = " << position;
        m_processState = 11;
        return true;
    }
    m_processState = 7;
    return true;
}

bool CAutoCheckGearRatio::CalculateCurrentMoveDistance()
{
    KLOG_SCOPE();
    m_xPos_BeforeMove = 0;
    if (!DCC_Helper::MotorPos_X_Get(m_xPos_BeforeMove))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_currentSend_MoveDistance = std::min(m_moveStep_pixel, m_x_MaxPosition - m_xPos_BeforeMove);
    KLOG(Info) << "m_xPos_BeforeMove = " << m_xPos_BeforeMove
               << ",m_currentSend_MoveDistance = " << m_currentSend_MoveDistance;
    m_processState = 8;
    return true;
}

bool CAutoCheckGearRatio::OneStepMove_Start()
{
    KLOG_SCOPE();
    if (m_currentSend_MoveDistance <= 0)
    {
        KLOG(Info) << "m_currentSend_MoveDistance = " << m_currentSend_MoveDistance;
        Failure_Post();
        return false;
    }
    auto jog = std::make_unique<CMoveByDir_X>();
    SMotorParam profile;
    if (!motion_step::Profile_Get(EMotorParamType(1), profile))
        return false;
    profile.pulseCount = m_currentSend_MoveDistance;
    if (!motion_step::IsNetWork())
        profile.pulseCount =
            static_cast<int>(std::trunc(m_currentSend_MoveDistance * GC_Helper::AxisParam().AxisCommon_x().gearRatio));
    SParam_MoveByDir request;
    request.motorParam = profile;
    request.motorIds = {profile.motor};
    request.generalDir = EDirectionGeneral::Positive;
    request.switchStatus = false;
    request.prepareMove = true;
    if (!jog->Create_Dir(request))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_childProcedure = std::move(jog);
    m_processState = 9;
    return true;
}

bool CAutoCheckGearRatio::JudgeMoveResult()
{
    KLOG_SCOPE();
    int after = 0;
    if (!DCC_Helper::MotorPos_X_Get(after))
    {
        KLOG(Error) << "failure";
        return false;
    }
    KLOG(Info) << "xPos_After = " << after;
    const int permitDiffer = PermitDiffer_Of(m_currentSend_MoveDistance, m_permitPerTenThousand);
    const int actualDiffer = std::abs(after - m_xPos_BeforeMove - m_currentSend_MoveDistance);
    if (actualDiffer <= permitDiffer)
    {
        m_processState = 6;
        return true;
    }
    KLOG(Info) << "actualDiffer = " << actualDiffer << ", permitDiffer = " << permitDiffer;
    Failure_Post();
    return false;
}

bool CAutoCheckGearRatio::Report_Result()
{
    KLOG_SCOPE();
    if (!motion_step::Text_Post(CC_LocalString().StringResource(432)))
        return false;
    m_processState = 14;
    return true;
}
