#include "PWCStep_Support.h"

#include <cmath>
#include <limits>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CPWCParam_PurgeInk.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PurgeInk.h"
#include "DCC_Helper.h"
#include "EnumHelper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "PS_Helper.h"

namespace pwc_step
{
double GearRatio_X()
{
    return GC_Helper::AxisParam().AxisCommon_x().gearRatio;
}

bool Profile_X_PerPixel(SMotorParam& profile)
{
    KLOG_SCOPE();
    if (!Profile_Get(EMotorParamType::X_Clean, profile))
        return false;
    const double ratio = GearRatio_X();
    if (ratio == 0.0 || !std::isfinite(ratio))
    {
        KLOG(Error) << "failure: X gear ratio " << ratio;
        return false;
    }
    const double maxFreq = std::trunc(static_cast<double>(profile.maxFreq) / ratio);
    if (std::fabs(maxFreq) > std::numeric_limits<int32_t>::max())
    {
        KLOG(Error) << "failure: X frequency " << maxFreq;
        return false;
    }
    profile.maxFreq = static_cast<int32_t>(maxFreq);
    return true;
}

bool PurgeOutputs_Get(const CPWCParam_PurgeInk& purge, std::vector<std::string>& outputs)
{
    KLOG_SCOPE();
    outputs.clear();
    if (!GC_Helper::PurgeInk().VecPurgeName_2_VecDriveName(purge.PurgeUnitName_list(), outputs))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Outputs_Open(const std::vector<std::string>& outputs)
{
    KLOG_SCOPE();
    if (outputs.empty())
        return true;
    if (!DCC_Helper::DriveOutput_openCertain(outputs))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Outputs_Close(const std::vector<std::string>& outputs)
{
    KLOG_SCOPE();
    if (outputs.empty())
        return true;
    if (!DCC_Helper::DriveOutput_closeCertain(outputs))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Tray_Blocks_X()
{
    const SAxisCommon_Tray& tray = GC_Helper::AxisParam().AxisCommon_tray();
    return tray.motor_exist && tray.trayFault;
}

bool Jog_Request(const SMotorParam& profile, double distance, bool prepareMove, SParam_MoveByDir& request)
{
    KLOG_SCOPE();
    const double pulses = std::trunc(std::fabs(distance));
    if (!(pulses <= std::numeric_limits<int32_t>::max()))
    {
        KLOG(Error) << "failure: distance " << distance;
        return false;
    }
    request = SParam_MoveByDir{};
    request.motorParam = profile;
    request.motorParam.pulseCount = static_cast<int32_t>(pulses);
    request.motorIds = {profile.motor};
    request.generalDir = distance < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    request.switchStatus = false;
    request.prepareMove = prepareMove;
    return true;
}
bool ThreadCondition_Check(bool running, bool enabled, const std::function<bool(EFallowmere)>& statusMatched,
                           std::wstring& reason)
{
    if (!running)
    {
        reason = L"Thead_Running = false";
        return false;
    }
    if (!enabled)
    {
        reason = L"Thead_Enable = false";
        return false;
    }
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    if (!statusMatched(status))
    {
        reason = L"Printer_Status = " + EnumHelper::Enum2WString_Eng(status);
        return false;
    }
    if (!DCC_Helper::ExistBoardPacket(100))
    {
        reason = L"ExistBoardPacket = 0";
        return false;
    }
    if (!AutoReportValue_Help::IsInitCompleted())
    {
        reason = L"IsInitCompleted = 0";
        return false;
    }
    return true;
}
} // namespace pwc_step
