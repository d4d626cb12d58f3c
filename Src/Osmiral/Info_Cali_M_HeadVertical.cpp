#include "Info_Cali_M_HeadVertical.h"

#include "BandEnums.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Mechanical.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"

bool Info_Cali_M_HeadVertical::CommonData_get(SCommonData& data)
{
    const CSerialize_CaliConfig_Mechanical& config = GC_Helper::CaliConfig_Mechanical();
    const SHeadVertical_Image& image = config.HeadVertical_Image();
    data.scanDir_x = image.scanDir_x;
    data.overlapPercent = image.overlapPercent;
    data.lineWidth = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(image.lineWidth);
    data.loopCount = image.loopCount;
    data.jobWidth = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(config.HeadVertical_JobWidth_mm_Get());
    return true;
}

bool Info_Cali_M_HeadVertical::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_CaliConfig_Mechanical& config = GC_Helper::CaliConfig_Mechanical();
        SHeadVertical_Image image = config.HeadVertical_Image();
        image.scanDir_x = data.scanDir_x;
        image.overlapPercent = data.overlapPercent;
        image.lineWidth = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.lineWidth);
        image.loopCount = data.loopCount;
        if (!config.HeadVertical_Image_Set(image))
            return Failure("store the image");
        return true;
    });
}

bool Info_Cali_M_HeadVertical::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({186, 488});
        data.scanDirLabel = texts.StringConnect({339, 112}) + L"(X)";
        data.scanDirList.clear();
        for (const EScanDirection_X direction : {EScanDirection_X::Right2Left, EScanDirection_X::Left2Right})
            data.scanDirList.emplace_back(static_cast<int32_t>(direction), Enum_2_String::from_EScanDirection_X(direction));
        data.overlapPercentLabel = texts.StringResource(307) + L"(%)";
        data.lineWidthLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringResource(499));
        data.loopCountLabel = texts.StringResource(86);
        data.jobWidthLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringResource(499));
        data.buttonText = texts.StringResource(339);
        return true;
    });
}
