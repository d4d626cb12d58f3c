/*
 * Moves the verify record of the stored line-location configuration to and from the page, and
 * builds the page's texts and option lists. Scan and feather modes travel as plain integers that
 * match the enum values used as keys in the option lists. Only the two lengths are converted
 * between millimetres and the operator's unit; the counts and the feather value pass unchanged.
 * This record is separate from the overlap image that the other two overlap pages edit.
 */
#include "Info_Cali_HeadOverlap_Verify.h"

#include "BandEnums.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_LineLocation.h"
#include "EGeneralUnit.h"
#include "EOverlapFeatherMode.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"

bool Info_Cali_HeadOverlap_Verify::CommonData_get(SCommonData& data)
{
    const SHeadOverlap_Verify& verify = GC_Helper::CaliConfig_LineLocation().HeadOverlap_Verify();
    data.scanMode = verify.scanMode;
    data.featherMode = verify.featherMode;
    data.featherValue = verify.featherValue;
    data.countA = verify.countA;
    data.countB = verify.countB;
    // The record holds the size as a float and the page wants a whole number; the cast cuts toward
    // zero, so 12.7 becomes 12.
    data.fontSize = static_cast<int32_t>(verify.fontSize);
    data.lineWidth = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(verify.lineWidth);
    data.secondLength = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(verify.secondLength);
    return true;
}

bool Info_Cali_HeadOverlap_Verify::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_CaliConfig_LineLocation& config = GC_Helper::CaliConfig_LineLocation();
        // A copy collects the edits, so the store receives them in one call rather than field by
        // field.
        SHeadOverlap_Verify verify = config.HeadOverlap_Verify();
        verify.scanMode = data.scanMode;
        verify.featherMode = data.featherMode;
        verify.featherValue = data.featherValue;
        verify.countA = data.countA;
        verify.countB = data.countB;
        verify.fontSize = static_cast<float>(data.fontSize);
        verify.lineWidth = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.lineWidth);
        verify.secondLength = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.secondLength);
        if (!config.HeadOverlap_Verify_Set(verify, true))
            return Failure("store the verify record");
        return true;
    });
}

bool Info_Cali_HeadOverlap_Verify::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringResource(442);
        data.scanModeLabel = texts.StringConnect({texts.StringResource(389)});
        // Cleared first because the loop appends; a second call on the same data would otherwise
        // list each direction twice.
        data.scanModeList.clear();
        for (const EScanMode_X mode : {EScanMode_X::Left2Right, EScanMode_X::Right2Left})
            data.scanModeList.emplace_back(static_cast<int32_t>(mode), Enum_2_String::from_EScanMode_X(mode));
        data.featherModeLabel = texts.StringConnect({158, 274});
        data.featherModeList.clear();
        // The order shown is not the numeric order: the second entry carries key 2 and the third
        // key 1, so choosing the second stores 2. Match entries by key, not by position.
        for (const EOverlapFeatherMode mode :
             {EOverlapFeatherMode::None, EOverlapFeatherMode::Uniform, EOverlapFeatherMode::Gradient})
            data.featherModeList.emplace_back(static_cast<int32_t>(mode), Enum_2_String::from_EOverlapFeatherMode(mode));
        data.featherValueLabel = texts.StringResource(238);
        // Both counts share the same base text; only the bracketed text, 195 or 488, tells them
        // apart on the page.
        data.countALabel = texts.StringConnect({226, 293, 86}) + L"(" + texts.StringResource(195) + L")";
        data.countBLabel = texts.StringConnect({226, 293, 86}) + L"(" + texts.StringResource(488) + L")";
        data.fontSizeLabel =
            GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringConnect({168, 403}), EGeneralUnit(6));
        data.lineWidthLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({499}));
        data.secondLengthLabel = GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(texts.StringConnect({226}));
        data.buttonText = texts.StringResource(442);
        return true;
    });
}
