#include "CPrint_Resume_U.h"

#include <cstdlib>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "DCC_Helper.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "PS_Helper.h"

CPrint_Resume_U::~CPrint_Resume_U()
{
    Thread_End();
}

bool CPrint_Resume_U::Create(int32_t jobIndex, int32_t xAcc, int32_t xPos_Resume, bool switchStatus)
{
    KLOG_SCOPE();
    m_jobIndex = jobIndex;
    m_xAcc = xAcc;
    m_xPos_Resume = xPos_Resume;
    m_switchStatus = switchStatus;
    if (!Start("CPrint_Resume_U"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPrint_Resume_U::Cancelled()
{
    return PS_Helper::Fallowmere_Get() == EFallowmere::Printing_Cancel;
}

bool CPrint_Resume_U::AutoClean_BeforePrint()
{
    // While the X-block flag is set the carriage must not move: no cleaning is asked for.
    if (GC_Helper::AxisParam().AxisCommon_tray().trayFault)
    {
        m_processState = 3;
        return true;
    }
    return CPrint_Resume_Base::AutoClean_BeforePrint();
}

bool CPrint_Resume_U::Process()
{
    KLOG_SCOPE();
    SMotorParam profile{};
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    int position = 0;
    if (!DCC_Helper::MotorPos_X_Get(position))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const int64_t d = int64_t(m_xPos_Resume) - position;
    const double g = GC_Helper::AxisParam().AxisCommon_x().gearRatio;
    profile.pulseCount = static_cast<int32_t>(double(std::llabs(d)) * g);
    profile.accTime_ms = static_cast<int32_t>(m_xAcc * g);
    profile.maxFreq = static_cast<int32_t>(profile.maxFreq * g);
    if (!DCC_Helper::MotorParam_Set(profile))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const EDirectionGeneral direction = d <= 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    if (!DCC_Helper::Cmd_Move_Start(EMotorId::X, direction, profile, false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 14;
    return true;
}
