#include "Info_Cali_Step_Verify.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CPatternStepVerify_Data.h"
#include "CSerialize_CaliConfig_Step.h"
#include "EGeneralUnit.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"

bool Info_Cali_Step_Verify::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const SStepConfig_Verify& stored = GC_Helper::CaliConfig_Step().StepConfig_Verify();
        data.stepValue = stored.stepValue;
        data.verifyCount = stored.verifyCount;
        if (!CPatternStepVerify_Data::Step_mm_Get(data.step_mm))
            return Failure("step length of the verify pattern");
        return true;
    });
}

bool Info_Cali_Step_Verify::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        if (!GC_Helper::CaliConfig_Step().StepConfig_Verify_Set(SStepConfig_Verify{data.stepValue, data.verifyCount},
                                                                true))
            return Failure("store the verify record");
        return true;
    });
}

bool Info_Cali_Step_Verify::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.stepValue = texts.StringConnect({426, 319});
        data.step_mm = GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringConnect({114}),
                                                                          EGeneralUnit::Millimeter);
        data.verifyCount = texts.StringConnect({247, 86});
        return true;
    });
}
