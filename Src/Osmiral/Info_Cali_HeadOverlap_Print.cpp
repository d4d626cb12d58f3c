/*
 * Edits the base colour, font size and lengths of the stored overlap image. CommonData_get and
 * CommonData_set have to stay mirror images: the lengths pass through opposite unit conversions,
 * while the font size only changes type. The base colour is shared with Info_Cali_HeadOverlap, so
 * a store from one page is what the other reads next.
 */
#include "Info_Cali_HeadOverlap_Print.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "EGeneralUnit.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "Info_Cali_HeadOverlap.h"

bool Info_Cali_HeadOverlap_Print::CommonData_get(SCommonData& data)
{
    const SHeadOverlapImage& image = GC_Helper::CaliConfig_LineLocation().HeadOverlapImage();
    data.baseColor = image.baseColor;
    // The cast drops a fraction, so a stored 10.5 shows as 10.
    data.fontSize = static_cast<int32_t>(image.fontSize);
    data.lineWidth = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(image.lineWidth);
    data.intersection = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(image.intersection);
    data.thirdLength = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(image.thirdLength);
    return true;
}

bool Info_Cali_HeadOverlap_Print::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
        // Editing a copy leaves the stored record alone until HeadOverlapImage_Set receives the
        // complete set of values in one call.
        SHeadOverlapImage image = config.HeadOverlapImage();
        image.baseColor = data.baseColor;
        image.fontSize = static_cast<float>(data.fontSize);
        image.lineWidth = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.lineWidth);
        image.intersection = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.intersection);
        image.thirdLength = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.thirdLength);
        if (!config.HeadOverlapImage_Set(image, true))
            return Failure("store the overlap image");
        return true;
    });
}

bool Info_Cali_HeadOverlap_Print::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringResource(339);
        data.baseColorLabel = texts.StringConnect({33, 67});
        // Passing true leaves out discarded colours, so this list can be shorter than the one
        // Info_Cali_HeadOverlap shows. A base colour stored from there may have no entry here.
        if (!HeadOverlapPage_ColorList(data.baseColorList, true))
            return Failure("colour list");
        data.overlapLabel = texts.StringConnect({307, 293, 86});
        // The font size has its own fixed unit, passed as a constant, so this label does not
        // follow the operator's unit as the three length labels below do.
        data.fontSizeLabel =
            GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringConnect({168, 403}), EGeneralUnit(6));
        data.lineWidthLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({499}));
        data.intersectionLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({225}));
        data.thirdLengthLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({226}));
        data.buttonText1 = texts.StringResource(20);
        data.buttonText2 = texts.StringResource(339);
        return true;
    });
}
