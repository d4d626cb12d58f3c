#include "Info_Cali_M_HeadAlignV.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_Mechanical.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"

bool Info_Cali_M_HeadAlignV::CommonData_get(SCommonData& data)
{
    const CSerialize_CaliConfig_Mechanical& config = GC_Helper::CaliConfig_Mechanical();
    data.overlapPercent = config.HACV_Image().overlapPercent;
    data.loopCount = config.HACV_Image().loopCount;
    data.jobWidth = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(config.HACV_JobWidth_mm_Get());
    return true;
}

bool Info_Cali_M_HeadAlignV::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_CaliConfig_Mechanical& config = GC_Helper::CaliConfig_Mechanical();
        SHACV_Image image = config.HACV_Image();
        image.overlapPercent = data.overlapPercent;
        image.loopCount = data.loopCount;
        if (!config.HACV_Image_Set(image, true))
            return Failure("store the image");
        return true;
    });
}

bool Info_Cali_M_HeadAlignV::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({488, 186, 15});
        if (!AlignPage_LineList(data.lineList,
                                [](int line) { return GC_Helper::CaliConfig_Mechanical().HACV_BaseHeadIndex_Get(line); }))
            return Failure("head lines");
        data.overlapPercentLabel = texts.StringResource(307) + L"(%)";
        data.loopCountLabel = texts.StringResource(86);
        data.jobWidthLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringResource(499));
        data.buttonText = texts.StringResource(339);
        return true;
    });
}
