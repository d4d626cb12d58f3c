#include "SendStep.h"

#include <limits>
#include <vector>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CMoveByDir_Base.h"
#include "CSerialize_MotorParam.h"
#include "CustomThreadBase.h"
#include "DCC_Helper.h"
#include "EnumHelper.h"
#include "GC_Helper.h"
#include "TarnovelHelper.h"
#include "Tessaline.h"

namespace send_step
{
bool Move_Relative(EMotorId motor, int64_t distance)
{
    KLOG_SCOPE();
    SParam_MoveByDir request;
    if (!MoveRelative_Request(motor, distance, request))
        return false;
    if (!TarnovelHelper::Move_Dir(request, false))
    {
        KLOG(Error) << "failure: Move_Dir";
        return false;
    }
    return true;
}

bool MoveRelative_Request(EMotorId motor, int64_t distance, SParam_MoveByDir& request)
{
    KLOG_SCOPE();
    SMotorParam profile;
    switch (motor)
    {
    case EMotorId::X:
        if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_PrintReturn, profile))
        {
            KLOG(Error) << "failure: motor profile 3";
            return false;
        }
        break;
    case EMotorId::Y:
    case EMotorId::Y2:
        if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Y_Simulate, profile))
        {
            KLOG(Error) << "failure: motor profile 9";
            return false;
        }
        profile.motor = motor;
        break;
    default:
        KLOG(Error) << "failure: motorId = " << static_cast<int32_t>(motor);
        return false;
    }
    const int64_t pulses = distance < 0 ? -distance : distance;
    if (pulses > std::numeric_limits<int32_t>::max())
    {
        KLOG(Error) << "failure: distance " << distance;
        return false;
    }
    request = SParam_MoveByDir{};
    request.motorParam = profile;
    request.motorParam.pulseCount = static_cast<int32_t>(pulses);
    request.motorIds = {EMotorId::X, motor};
    request.generalDir = distance >= 0 ? EDirectionGeneral::Positive : EDirectionGeneral::Negative;
    request.switchStatus = false;
    request.prepareMove = true;
    return true;
}

bool BeforeEndMove_Ready(CustomThreadBase& waiter)
{
    KLOG_SCOPE();
    std::vector<EMotorId> motors{EMotorId::X, Tessaline::PrintParam().StepMotorId()};
    const bool busyFirst = AutoReportValue_Help::IsMotorBusy(motors);
    waiter.WaitStop(100);
    if (busyFirst || AutoReportValue_Help::IsMotorBusy(motors))
        return false;
    if (!DCC_Helper::DriveOutput(0, 0u))
        KLOG(Error) << "failure";
    return true;
}
} // namespace send_step
