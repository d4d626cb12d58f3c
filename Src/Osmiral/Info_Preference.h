#pragma once
// The preference page: the interface language for the next start (also sent to the operator panel
// unless the printer is offline), the display length unit, the maximum X fire resolution and the
// configuration set in use.
#include <cstdint>
#include <string>
#include <vector>

#include "Info_Base.h"

class Info_Preference : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t languageNext = 0;       // ELanguageType
        int32_t lengthUnit = 0;         // EGeneralUnit
        int32_t xFireResolutionMax = 0; // dpi
        std::wstring configTypeName;
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring fontLabel;
        std::wstring fontButtonText;
        std::wstring languageLabel;
        Info_OptionList languageList;
        std::wstring lengthUnitLabel;
        Info_OptionList lengthUnitList;
        std::wstring xFireResolutionLabel;
        Info_OptionList xFireResolutionList;
        std::wstring configTypeLabel;
        std::vector<std::wstring> configTypeList;
        std::wstring lastText;
    };

    static bool CommonData_get(SCommonData& data);
    // Stops at the first refusal, what came before it kept; an empty set name keeps the set in use.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
};
