/*
 * Wraps calls to the status, parameter and message libraries, so that a refusal is logged and
 * returned in one way. The status hold keeps its memory between Enter and Leave, and Leave acts
 * only on a switch that was accepted.
 */
#include "MotionStep.h"

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_MotorParam.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "PS_Helper.h"

namespace motion_step
{
bool CStatusHold::Enter(bool switchStatus, EFallowmere target)
{
    if (!switchStatus)
        return true;
    // One reading serves twice: as the status the switch starts from and as the one Leave
    // restores.
    return Enter_From(true, PS_Helper::Fallowmere_Get(), target);
}

bool CStatusHold::Enter_From(bool switchStatus, EFallowmere from, EFallowmere target)
{
    KLOG_SCOPE();
    if (!switchStatus)
        return true;
    m_old = from;
    m_target = target;
    if (!PS_Helper::Fallowmere_Status1_2_Status2(from, target))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Set only after the switch was accepted, so that after a refusal Leave does not give back a
    // status this run never took.
    m_switched = true;
    return true;
}

void CStatusHold::Leave()
{
    KLOG_SCOPE();
    if (!m_switched)
        return;
    // Cleared before the switch back: a second Leave does nothing, even when this one is refused.
    m_switched = false;
    if (!PS_Helper::Fallowmere_Status1_2_Status2(m_target, m_old))
        KLOG(Error) << "failure";
}

bool IsNetWork()
{
    return Fendrake::CommonBasic().CommonData().CommunicationType == ECommunicationType::NetWork;
}

bool Profile_Get(EMotorParamType type, SMotorParam& profile)
{
    KLOG_SCOPE();
    if (!GC_Helper::MotorParam().MotorParam_Get(type, profile))
    {
        KLOG(Error) << "failure: no motor profile " << static_cast<int>(type);
        return false;
    }
    return true;
}

bool Motors_Busy(const std::vector<EMotorId>& motors)
{
    for (EMotorId motor : motors)
        if (AutoReportValue_Help::IsMotorBusy(motor))
            return true;
    return false;
}

bool Text_Post(const std::wstring& text)
{
    KLOG_SCOPE();
    if (!CM_Helper::post_message_Text(text))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}
} // namespace motion_step
