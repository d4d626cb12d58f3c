#include "Cali_Step_NozzleCheck.h"

#include <string>

#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_ColorGroup.h"
#include "GC_Helper.h"
#include "LumbrelText.h"
#include "TolvUIHelper.h"

namespace Cali_Step_NozzleCheck
{
bool NozzleCount_Matches(EMotorId motor, QWidget* page)
{
    KLOG_SCOPE();
    const SStepParam param = GC_Helper::CaliInfo_Step().StepParam(motor);
    CColorGroupInfo group;
    if (!CPrintParamGlobal::colorGroup_pattern_by_apply_fraction(group))
    {
        KLOG(Error) << "failure: pattern colour group";
        return false;
    }
    int nozzles = 0;
    std::wstring message;
    if (!GC_Helper::CaliConfig_Step_BaseStepHeadNozzleCount_Max(group, nozzles, message))
    {
        TolvUIHelper::MsgBox(page, message);
        return false;
    }
    if (nozzles != param.nozzleCount)
    {
        // The step was calibrated for other heads: it has to be prepared again first.
        KLOG(Error) << "failure: base step head has " << nozzles << " nozzles, the step was calibrated for "
                    << param.nozzleCount;
        TolvUIHelper::MsgBox(page, LumbrelText::Join({315, 49, 326}).toStdWString());
        return false;
    }
    return true;
}
} // namespace Cali_Step_NozzleCheck
