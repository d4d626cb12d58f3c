#include "CSimulatePrint.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "CCustomBoostLog.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_Resolution.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "GC_Helper.h"
#include "MotionStep.h"
#include "PS_Helper.h"
#include "TarnovelHelper.h"

CSimulatePrint::CSimulatePrint() : m_stopEvent(std::make_unique<CustomConditionVariable_Manual>())
{
    m_stopEvent->Reset();
}

CSimulatePrint::~CSimulatePrint()
{
    // The loop reads the stop event: the thread must have ended before the event goes.
    m_stopEvent->Set();
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

void CSimulatePrint::Stop()
{
    m_stopEvent->Set();
}

bool CSimulatePrint::Create(bool switchStatus)
{
    if (PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
        return false;
    // A run stopped before leaves its event set; a new run on the same object must not find it at its
    // first cycle. A running thread's event is left alone.
    if (!IsRunning())
        m_stopEvent->Reset();
    m_switchStatus = switchStatus;
    return true;
}

bool CSimulatePrint::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (m_switchStatus)
    {
        if (!PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Ready, EFallowmere::Simulate_Print))
        {
            KLOG(Error) << "failure";
            return false;
        }
        m_statusSwitched = true;
    }
    m_processState = 1;
    return true;
}

bool CSimulatePrint::OneLoop()
{
    KLOG_SCOPE();
    if (!Board_Answering())
    {
        KLOG(Error) << "m_processState = " << m_processState;
        CustomThreadBase::Stop();
        return false;
    }
    bool ok = true;
    switch (m_processState)
    {
    case 1: ok = Initialize(); break;
    case 2: ok = OneLoop_Start(); break;
    case 3: ok = X_MoveTo_EndPosition(); break;
    case 4: ok = X_EndPosition_Y_Step(); break;
    case 5: ok = X_MoveTo_StartPosition(); break;
    case 6: ok = X_StartPosition_Y_Step(); break;
    case 7: m_processState = 2; break;
    case 8: CustomThreadBase::Stop(); break;
    default: ok = false; break;
    }
    if (!ok)
    {
        // A move it ran that gave the board up ends this run the same way.
        Board_LostByCall();
        KLOG(Error) << "m_processState = " << m_processState;
        CustomThreadBase::Stop();
        return false;
    }
    return true;
}

void CSimulatePrint::Finally()
{
    KLOG_SCOPE();
    // A board given up is sent nothing more.
    if (!BoardLost() && !Run_Motor2Origin_X())
        KLOG(Error) << "failure";
    // Only a run that switched the status gives it back (a refused switch left it untouched).
    if (m_statusSwitched && !PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Simulate_Print, EFallowmere::Ready))
        KLOG(Error) << "failure";
    m_statusSwitched = false;
    CustomThreadBase::Finally();
}

bool CSimulatePrint::Initialize()
{
    KLOG_SCOPE();
    m_yStep_pulse = GC_Helper::BasicConfig().SimulatePrint_Step_Get();
    const SAxisCommon_X& x = GC_Helper::AxisParam().AxisCommon_x();
    m_endPos_pixel = GC_Helper::mm_2_pixel_X(x.xLimitPos_mm - x.xAccDis_mm);
    m_startPos_pixel = GC_Helper::mm_2_pixel_X(GC_Helper::AxisParam().XOrigin_Actual_mm());
    if (m_endPos_pixel <= m_startPos_pixel)
    {
        KLOG(Info) << "nothing to simulate: end " << m_endPos_pixel << " <= start " << m_startPos_pixel;
        m_processState = 8;
        return true;
    }
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType(1), m_motorParam_X))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const int printerMax = GC_Helper::Resolution().XPrinterResolution_Max_Get();
    const int fireMax = GC_Helper::Resolution().XFireResolution_Max_Get().CurValue;
    if (fireMax <= 0)
    {
        KLOG(Error) << "failure: maximum X firing resolution " << fireMax;
        return false;
    }
    const int32_t speed = GC_Helper::PrintSpeed().speed_value_get(GC_Helper::PrintSpeed().speed_mode_cur());
    m_motorParam_X.maxFreq = speed * (printerMax / fireMax);
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType(9), m_motorParam_Y))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 2;
    return true;
}

bool CSimulatePrint::OneLoop_Start()
{
    m_processState = m_stopEvent->IsSet() ? 8 : 3;
    return true;
}

bool CSimulatePrint::X_MoveTo_EndPosition()
{
    KLOG_SCOPE();
    if (!Run_X_MoveTo_EndPosition())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 4;
    return true;
}

bool CSimulatePrint::X_EndPosition_Y_Step()
{
    KLOG_SCOPE();
    if (!Run_Y_Step())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 5;
    return true;
}

bool CSimulatePrint::X_MoveTo_StartPosition()
{
    KLOG_SCOPE();
    if (!Run_X_MoveTo_StartPosition())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 6;
    return true;
}

bool CSimulatePrint::X_StartPosition_Y_Step()
{
    KLOG_SCOPE();
    if (!Run_Y_Step())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 7;
    return true;
}

bool CSimulatePrint::Run_X_MoveTo_EndPosition()
{
    return Run_X_MoveTo(m_endPos_pixel);
}

bool CSimulatePrint::Run_X_MoveTo_StartPosition()
{
    return Run_X_MoveTo(m_startPos_pixel);
}

bool CSimulatePrint::Run_X_MoveTo(int32_t target_pixel)
{
    KLOG_SCOPE();
    int current = 0;
    if (!DCC_Helper::MotorPos_X_Get(current))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const int64_t difference = int64_t(target_pixel) - current;
    double pulses = static_cast<double>(std::llabs(difference));
    if (!motion_step::IsNetWork())
        pulses = std::trunc(pulses * GC_Helper::AxisParam().AxisCommon_x().gearRatio);
    SParam_MoveByDir request;
    request.motorParam = m_motorParam_X;
    request.motorParam.pulseCount = static_cast<int32_t>(std::clamp(pulses, 0.0, 2147483646.0));
    request.motorIds = {EMotorId::X};
    request.generalDir = difference < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    request.switchStatus = false;
    request.prepareMove = true;
    if (!TarnovelHelper::Move_Dir(request, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSimulatePrint::Run_Y_Step()
{
    KLOG_SCOPE();
    SParam_MoveByDir request;
    request.motorParam = m_motorParam_Y;
    request.motorParam.pulseCount = static_cast<int32_t>(std::min<int64_t>(std::llabs(int64_t(m_yStep_pulse)), 2147483646));
    request.motorIds = {EMotorId::Y};
    request.generalDir = m_yStep_pulse < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    request.switchStatus = false;
    request.prepareMove = true;
    if (!TarnovelHelper::Move_Dir(request, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CSimulatePrint::Run_Motor2Origin_X()
{
    KLOG_SCOPE();
    SMotorParam profile{};
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType(1), profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!TarnovelHelper::Motor2Origin_X(false, false, profile, true))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
