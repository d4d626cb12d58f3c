#include "CPatternStepVerify_Data.h"

#include <cmath>

#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CaliInfo_Step.h"
#include "EMotorId.h"
#include "GC_Helper.h"

bool CPatternStepVerify_Data::Step_mm_Get(float& mm)
{
    KLOG_SCOPE();
    const auto motor = static_cast<EMotorId>(GC_Helper::CaliConfig_Step().commonData()[0]);
    double pulsesPerInch = 0.0;
    if (!GC_Helper::CaliInfo_Step().PulsePerInch_Get(motor, pulsesPerInch))
    {
        KLOG(Error) << "failure: pulses per inch of the step motor";
        return false;
    }
    const double length = GC_Helper::CaliInfo_Step().StepParam(motor).pulses / (pulsesPerInch / 25.4);
    if (!std::isfinite(static_cast<float>(length)))
    {
        KLOG(Error) << "failure: step length " << length;
        return false;
    }
    mm = static_cast<float>(length);
    return true;
}
