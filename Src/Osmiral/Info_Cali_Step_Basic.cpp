#include "Info_Cali_Step_Basic.h"

#include <cmath>

#include <boost/math/special_functions/round.hpp>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_ColorGroup.h"
#include "EMotorId.h"
#include "EnumHelper.h"
#include "GC_Helper.h"

// The step motors of the store, and the current one, as the step pages list them (shared with the
// prepare page).
void StepPage_MotorLists(Info_OptionList& motors, Info_OptionList& current)
{
    motors.clear();
    for (const SMotor_StepParam& entry : GC_Helper::CaliInfo_Step().Motor_StepParam_list())
        motors.emplace_back(static_cast<int32_t>(entry.motor), EnumHelper::Enum2WString_Eng(entry.motor));
    current.clear();
    const auto motor = static_cast<EMotorId>(GC_Helper::CaliConfig_Step().commonData()[0]);
    current.emplace_back(static_cast<int32_t>(motor), EnumHelper::Enum2WString_Eng(motor));
}

bool Info_Cali_Step_Basic::CommonData_get(EMotorId motor, SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_CaliConfig_Step& config = GC_Helper::CaliConfig_Step();
        data.imageCount = config.patternStepImage().imageCount;
        data.fontSize = config.commonData()[3];
        data.stepValue = config.commonData()[1];
        data.pulsePerInch = GC_Helper::CaliInfo_Step().PulsePerInch(motor);
        return true;
    });
}

bool Info_Cali_Step_Basic::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_CaliConfig_Step& config = GC_Helper::CaliConfig_Step();
        SPatternStepImage image = config.patternStepImage();
        image.imageCount = data.imageCount;
        image.imageCount2 = data.imageCount;
        if (!config.patternStepImage_Set(image, true))
            return Failure("store the step image");
        auto common = config.commonData();
        common[3] = data.fontSize;
        common[1] = data.stepValue;
        if (!config.commonData_Set(common, true))
            return Failure("store the common data");
        return true;
    });
}

bool Info_Cali_Step_Basic::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({33});
        data.motorLabel = texts.StringConnect({276, 459});
        StepPage_MotorLists(data.motorList, data.currentMotor);
        data.imageCount = texts.StringConnect({texts.StringResource(167), texts.StringResource(86)});
        data.fontSize = texts.StringConnect({texts.StringResource(168), texts.StringResource(403)}) + L"(pixel)";
        data.stepValue = texts.StringResource(426) + L"(%," + texts.StringResource(319) + L")";
        data.pulsePerInch = texts.StringResource(356) + L"(" +
                            texts.StringConnect({texts.StringResource(318), texts.StringResource(203)}) + L")";
        data.correctionLabel = texts.StringConnect({texts.StringResource(51), texts.StringResource(485)}) + L"(" +
                               texts.StringResource(293) + L")";
        data.printButtonText = texts.StringResource(339);
        data.applyButtonText = texts.StringResource(20);
        return true;
    });
}

bool Info_Cali_Step_Basic::StepParam_update(EMotorId motor, float correction, std::wstring& message)
{
    KLOG_SCOPE();
    return Guarded([&] {
        SStepParam param;
        double ratio = 0.0;
        int nozzles = 0;
        if (!StepRatio_Get(motor, param, ratio, nozzles, message))
            return false;
        const double measured = static_cast<double>(static_cast<float>(nozzles) + correction);
        if (!(measured > 0.0))
        {
            const CSerialize_LocalString& texts = CC_LocalString();
            message = texts.StringConnect({227, 485}) + L" : " + texts.StringResource(426);
            return false;
        }
        const double exact = param.nozzleCount * ((static_cast<double>(nozzles) * ratio) / measured);
        return StepPulses_Store(motor, exact);
    });
}

bool Info_Cali_Step_Basic::StepRatio_Get(EMotorId motor, SStepParam& param, double& ratio, int& nozzles,
                                         std::wstring& message)
{
    param = GC_Helper::CaliInfo_Step().StepParam(motor);
    // The divisor in single precision, as the pattern's nozzle rows are counted.
    const float divisor = static_cast<float>(param.nozzleCount) + static_cast<float>(param.detail) / 10.0f;
    ratio = param.pulses / static_cast<double>(divisor);
    if (!std::isfinite(ratio))
        return Failure("step ratio of " + std::to_string(param.pulses) + " over " + std::to_string(divisor));
    CColorGroupInfo group;
    if (!CPrintParamGlobal::colorGroup_pattern_by_apply_fraction(group))
        return Failure("pattern colour group");
    nozzles = 0;
    if (!GC_Helper::CaliConfig_Step_BaseStepHeadNozzleCount_Current(group, nozzles, message))
        return Failure("base step nozzle count");
    return true;
}

bool Info_Cali_Step_Basic::StepPulses_Store(EMotorId motor, double exact)
{
    if (!std::isfinite(exact))
        return Failure("new step is not finite");
    const double value = boost::math::round(exact);
    if (!(value > 0.0))
        return Failure("new step of " + std::to_string(value) + " pulses");
    CSerialize_CaliInfo_Step& steps = GC_Helper::CaliInfo_Step();
    SStepParam param = steps.StepParam(motor);
    param.pulses = value;
    param.detail = 0;
    if (!steps.StepParam(motor, param, true))
        return Failure("store the step");
    return true;
}
