#include "Info_Preference.h"

#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CSerialize_ConfigType.h"
#include "CSerialize_NoneImportProperty.h"
#include "CSerialize_OptionBasic.h"
#include "CSerialize_Resolution.h"
#include "DCC_Helper.h"
#include "EGeneralUnit.h"
#include "ELanguageType.h"
#include "Enum_2_String.h"
#include "GC_Helper.h"
#include "Kelmarsh.h"
#include "PS_Helper.h"

bool Info_Preference::CommonData_get(SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        data.languageNext = static_cast<int32_t>(Kelmarsh::NoneImportProperty().languageParam().languageNext);
        data.lengthUnit = static_cast<int32_t>(Kelmarsh::OptionBasic().LengthUnit_Get());
        data.xFireResolutionMax = GC_Helper::Resolution().XFireResolution_Max_Get().CurValue;
        data.configTypeName = GC_Helper::ConfigType().Current_Name_Get();
        return true;
    });
}

bool Info_Preference::CommonData_set(const SCommonData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const auto language = static_cast<ELanguageType>(data.languageNext);
        if (!Kelmarsh::NoneImportProperty().language_next_set(language, true))
            return Failure("language for the next start");
        if (PS_Helper::Fallowmere_Get() != EFallowmere::Offline && !DCC_Helper::Language_Set(language))
            return Failure("language of the panel");
        if (!Kelmarsh::OptionBasic().LengthUnit_Set(static_cast<EGeneralUnit>(data.lengthUnit)))
            return Failure("length unit");
        SCurValueAndList<int> fire = GC_Helper::Resolution().XFireResolution_Max_Get();
        fire.CurValue = data.xFireResolutionMax;
        if (!GC_Helper::Resolution().XFireResolution_Max_Set(fire, true))
            return Failure("maximum X fire resolution");
        if (!data.configTypeName.empty() && !GC_Helper::ConfigType().Current_Name_Set(data.configTypeName))
            return Failure("configuration set");
        return true;
    });
}

bool Info_Preference::DisplayData_get(SDisplayData& data)
{
    KLOG_SCOPE();
    return Guarded([&] {
        const CSerialize_LocalString& texts = CC_LocalString();
        data.title = texts.StringResource(334);
        data.fontLabel = texts.StringResource(168);
        data.fontButtonText = L"...";
        data.languageLabel = texts.StringResource(233);
        data.languageList.clear();
        for (const ELanguageType language : Kelmarsh::NoneImportProperty().languageParam().languages)
            data.languageList.emplace_back(static_cast<int32_t>(language), Enum_2_String::from_ELanguageType(language));
        data.lengthUnitLabel = texts.StringResource(463);
        data.lengthUnitList.clear();
        for (int32_t unit = 1; unit <= 5; ++unit)
            data.lengthUnitList.emplace_back(unit, Enum_2_String::from_ELengthUnit(static_cast<EGeneralUnit>(unit)));
        data.xFireResolutionLabel = texts.StringResource(371) + L"(X)";
        data.xFireResolutionList.clear();
        for (const int value : GC_Helper::Resolution().XFireResolution_Max_Get().List)
            data.xFireResolutionList.emplace_back(value, Number_2_WString(value, 1));
        data.configTypeLabel = texts.StringConnect({256, 399});
        data.configTypeList.clear();
        const CSerialize_ConfigType& sets = GC_Helper::ConfigType();
        for (int i = 0; i < sets.item_count(); ++i)
        {
            std::wstring name;
            if (!sets.item_name_get(i, name))
                return Failure("name of configuration set " + std::to_string(i));
            data.configTypeList.push_back(name);
        }
        data.lastText = texts.StringResource(130);
        return true;
    });
}
