/*
 * Carries the colour-position settings between the stored line-location configuration and the
 * page, converting lengths between millimetres and the operator's unit. A read also looks up the
 * first unit of the calibration colour for the two results, which CommonData_set does not write
 * back. A correction takes its colours from the stored pattern, not from the page's fields, so a
 * new colour choice has to go through CommonData_set before Apply_CalibrationValue can act on it.
 */
#include "Info_Cali_ColorPosition.h"

#include <cmath>

#include "BandEnums.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "CSerialize_CaliInfo_Vertical.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_ColorGroup.h"
#include "EGeneralUnit.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"
#include "Info_Cali_HeadOverlap.h"

// The outputs are written only after both the colour-group and the carriage lookup succeed, so a
// false return leaves them untouched. CommonData_get passes locals and converts them; direct
// callers get millimetres.
bool Info_Cali_ColorPosition::UnitResults_mm_Get(int caliColor, float& position_mm, float& yOffset_mm)
{
    KLOG_SCOPE();
    CColorGroupInfo group;
    SColorGroupUnitInfo first;
    if (!GC_Helper::Pattern_ColorGroupInfo(group) || !group.ItemInfo_by_Index(caliColor, 0, 0, first))
        return Failure("first unit of colour " + std::to_string(caliColor));
    SCartUnit unit;
    if (!GC_Helper::CartUnit().ItemInfo_by_UnitId(first.unitId, unit))
        return Failure("no carriage unit " + std::to_string(first.unitId));
    position_mm = static_cast<float>(unit.yPos_mm);
    yOffset_mm = static_cast<float>(GC_Helper::CaliInfo_Vertical().YOffset_Positive_mm_Get(first.unitId));
    return true;
}

bool Info_Cali_ColorPosition::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const SColorPositionImage& image = GC_Helper::CaliConfig_LineLocation().ColorPositionImage();
        data.scanMode = image.scanMode;
        data.baseColor = image.baseColorIndex;
        data.caliColor = image.caliColorIndex;
        data.colorWidth = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(image.colorWidth);
        data.intersectionWidth = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(image.intersectionWidth);
        data.pixelValue = static_cast<float>(image.pixelValue);
        float position = 0.0f;
        float offset = 0.0f;
        if (!UnitResults_mm_Get(image.caliColorIndex, position, offset))
            return Failure("results");
        data.unitPosition = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(position);
        data.unitYOffset = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(offset);
        return true;
    });
}

bool Info_Cali_ColorPosition::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        // The check has to come before lround, whose result is unspecified outside the range of
        // long. The limit rounds to 2147483648 as a float, so the largest value let through is
        // 2147483520. NaN needs isfinite, because its comparison with the limit is false.
        if (!std::isfinite(data.pixelValue) || std::fabs(data.pixelValue) >= 2147483647.0f)
            return Failure("pixel value " + std::to_string(data.pixelValue));
        CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
        SColorPositionImage image = config.ColorPositionImage();
        image.scanMode = data.scanMode;
        image.baseColorIndex = data.baseColor;
        image.caliColorIndex = data.caliColor;
        image.colorWidth = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.colorWidth);
        image.intersectionWidth = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.intersectionWidth);
        // lround rounds halves away from zero: 2.5 is stored as 3 and -2.5 as -3, where a plain
        // cast would give 2 and -2.
        image.pixelValue = static_cast<int32_t>(std::lround(data.pixelValue));
        if (!config.ColorPositionImage(image, true))
            return Failure("store the colour position pattern");
        return true;
    });
}

bool Info_Cali_ColorPosition::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringConnect({51, 67});
        data.scanModeLabel = texts.StringResource(389);
        data.scanModeList.clear();
        for (const EScanMode_X mode : {EScanMode_X::Left2Right, EScanMode_X::Right2Left})
            data.scanModeList.emplace_back(static_cast<int32_t>(mode), Enum_2_String::from_EScanMode_X(mode));
        data.baseColorLabel = texts.StringConnect({420, 67});
        data.caliColorLabel = texts.StringConnect({51, 67});
        if (!HeadOverlapPage_ColorList(data.baseColorList, true))
            return Failure("colour list");
        // Both lists offer the same colours, so the operator can pick one colour twice;
        // Apply_CalibrationValue refuses that pair.
        data.caliColorList = data.baseColorList;
        data.colorWidthLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({67, 499}));
        data.intersectionWidthLabel =
            GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({216, 499}));
        data.pixelValueLabel =
            GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringConnect({241, 226}), EGeneralUnit::Pixel);
        // Both results are lengths along Y.
        data.unitPositionLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
            texts.StringConnect({std::wstring(L"Y"), texts.StringResource(328)}));
        data.unitYOffsetLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(
            texts.StringConnect({std::wstring(L"Y"), texts.StringResource(295)}));
        data.caliValueLabel = texts.StringConnect({51, 485}) + L"(" + texts.StringResource(293) + L")";
        data.applyButtonText = texts.StringResource(20);
        data.printButtonText = texts.StringResource(339);
        return true;
    });
}

bool Info_Cali_ColorPosition::Apply_CalibrationValue(float value, bool relative, std::wstring& message)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const SColorPositionImage image = GC_Helper::CaliConfig_LineLocation().ColorPositionImage();
        if (image.baseColorIndex == image.caliColorIndex)
        {
            // A colour cannot be placed against itself.
            const CSerialize_LocalString& texts = CC_LocalString();
            // The message repeats the page's two colour labels around "==". Only this branch
            // writes message here, so after a false return for another reason the caller cannot
            // take its content as the cause.
            message = texts.StringConnect({420, 67}) + L" == " + texts.StringConnect({51, 67});
            return false;
        }
        // A value of 0.00005 counts as zero and 0.5 does not. The call then succeeds before the
        // colour group is read, whether the value is relative or absolute.
        if (std::fabs(value) < 0.0001f)
            return true;
        CColorGroupInfo group;
        if (!GC_Helper::Pattern_ColorGroupInfo(group))
            return Failure("pattern colour group");
        if (!GC_Helper::OverlapNozzles_Head_Update(group, image.caliColorIndex, 0, value, relative, true))
            return Failure("overlap nozzles of colour " + std::to_string(image.caliColorIndex));
        return true;
    });
}

// Only this overload takes two arguments, so a call such as (2.5f, message) lands here and is cut
// to 2; fractions need the three-argument form.
bool Info_Cali_ColorPosition::Apply_CalibrationValue(int value, std::wstring& message)
{
    return Apply_CalibrationValue(static_cast<float>(value), true, message);
}
