#include "Info_Cali_CheckNozzle_Print.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliConfig_CheckNozzle.h"
#include "CSerialize_CaliConfig_OnePassLine.h"
#include "CSerialize_CartUnit.h"
#include "ECheckNozzleUIMode.h"
#include "EGeneralUnit.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "GeneralUnitHelper.h"

bool Info_Cali_CheckNozzle_Print::CommonData_get(SCommonData& data)
{
    const SCaliParam_CheckNozzle& param = GC_Helper::CaliConfig_CheckNozzle().CheckNozzleParam();
    data.lengthA = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(param.lengthA);
    data.countA = param.countA;
    data.lengthB = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(param.lengthB);
    data.fontSize = static_cast<int32_t>(param.fontSize);
    data.lengthC = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(param.lengthC);
    data.lengthD = GeneralUnitHelper::Millimeter_2_CurrentUnitValue(param.lengthD);
    data.flagA = param.flagA;
    data.modeValue = param.modeValue;
    return true;
}

bool Info_Cali_CheckNozzle_Print::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        CSerialize_CaliConfig_CheckNozzle& config = GC_Helper::CaliConfig_CheckNozzle();
        SCaliParam_CheckNozzle param(config.CheckNozzleParam());
        param.lengthA = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.lengthA);
        param.lengthB = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.lengthB);
        param.lengthC = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.lengthC);
        param.lengthD = GeneralUnitHelper::CurrentUnitValue_2_Millimeter(data.lengthD);
        param.countA = data.countA;
        param.modeValue = data.modeValue;
        param.flagA = data.flagA;
        param.fontSize = static_cast<float>(data.fontSize);
        if (!config.CheckNozzleParam_Set(param, true))
            return Failure("store the pattern parameters");
        return true;
    });
}

bool Info_Cali_CheckNozzle_Print::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        const auto withUnit = [](const std::wstring& text) {
            return GeneralUnitHelper::AddCurrentUnitAbbreviation_copy(text);
        };
        data.title = texts.StringConnect({texts.StringResource(57), texts.StringResource(293)});
        data.lengthALabel = withUnit(texts.StringConnect({293, 499}));
        data.countALabel = texts.StringConnect({383, 293, 86});
        data.lengthBLabel = withUnit(texts.StringConnect({167, 499}));
        data.fontSizeLabel =
            GeneralUnitHelper::AddCertainUnitAbbreviation_copy(texts.StringConnect({168, 403}), EGeneralUnit(6));
        data.lengthCLabel = withUnit(texts.StringResource(226));
        data.lengthDLabel = withUnit(texts.StringConnect({488, 241, 226}));
        data.modeLabel = texts.StringConnect({std::wstring(L"UI"), texts.StringResource(274)});
        data.modeList.clear();
        if (GC_Helper::CartUnit().discardedColor_list().empty())
            data.modeList.emplace_back(1, Enum_2_String::from_ECheckNozzleUIMode(ECheckNozzleUIMode::Standard));
        if (!GC_Helper::CaliConfig_OnePassLine().ItemInfo_list().empty())
            data.modeList.emplace_back(2, Enum_2_String::from_ECheckNozzleUIMode(ECheckNozzleUIMode::OnePassLine));
        data.optionLabel = texts.StringResource(166) + L"(" + texts.StringResource(495) + L"," +
                           texts.StringResource(117) + L")";
        data.extraLabel = texts.StringConnect({305, 463, 94});
        data.buttonText = texts.StringResource(339);
        return true;
    });
}
