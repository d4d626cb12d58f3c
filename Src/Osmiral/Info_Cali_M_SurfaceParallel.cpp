#include "Info_Cali_M_SurfaceParallel.h"

#include "Info_Cali_Step_Basic.h"

#include <cmath>
#include <cstdint>

#include <boost/math/special_functions/round.hpp>

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_CaliConfig_Mechanical.h"
#include "CSerialize_CaliConfig_Step.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_Resolution.h"
#include "EMotorId.h"
#include "EPrintSpeedMode.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"

bool Info_Cali_M_SurfaceParallel::CommonData_get(SCommonData& data)
{
    const CSerialize_CaliConfig_Mechanical& config = GC_Helper::CaliConfig_Mechanical();
    const SSurfaceParallel_Image& image = config.SurfaceParallel_Image();
    data.speedMode = image.speedMode;
    data.xFireResolution = image.xFireResolution;
    data.loopCount = image.loopCount;
    data.jobWidth = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(config.SurfaceParallel_JobWidth_mm_Get());
    return true;
}

bool Info_Cali_M_SurfaceParallel::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_CaliConfig_Mechanical& config = GC_Helper::CaliConfig_Mechanical();
        SSurfaceParallel_Image image = config.SurfaceParallel_Image();
        image.speedMode = data.speedMode;
        image.xFireResolution = data.xFireResolution;
        image.loopCount = data.loopCount;
        if (!config.SurfaceParallel_Image_Set(image))
            return Failure("store the image");
        return true;
    });
}

bool Info_Cali_M_SurfaceParallel::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({433, 310});
        data.speedModeLabel = texts.StringResource(411);
        data.speedModeList.clear();
        for (const EPrintSpeedMode speed : {EPrintSpeedMode::Low, EPrintSpeedMode::Middle, EPrintSpeedMode::High})
            data.speedModeList.emplace_back(static_cast<int32_t>(speed), Enum_2_String::from_EPrintSpeedMode(speed));
        data.xFireResolutionLabel = texts.StringResource(371) + L"(X)";
        data.xFireResolutionList.clear();
        for (const int resolution : GC_Helper::Resolution().XFireResolution_Max_Get().List)
            data.xFireResolutionList.emplace_back(resolution, Number_2_WString(resolution, 0));
        data.loopCountLabel = texts.StringResource(86);
        data.jobWidthLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringResource(499));
        data.buttonText = texts.StringResource(339);
        return true;
    });
}

bool Info_Cali_M_SurfaceParallel::StepParam_update(int correction, std::wstring& message)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const auto motor = static_cast<EMotorId>(GC_Helper::CaliConfig_Step().commonData()[0]);
        SStepParam param;
        double ratio = 0.0;
        int nozzles = 0;
        if (!Info_Cali_Step_Basic::StepRatio_Get(motor, param, ratio, nozzles, message))
            return false;
        const double exact = static_cast<double>(nozzles) * ratio / static_cast<double>(static_cast<int64_t>(nozzles) + correction) *
                             static_cast<double>(param.nozzleCount);
        return Info_Cali_Step_Basic::StepPulses_Store(motor, exact);
    });
}
