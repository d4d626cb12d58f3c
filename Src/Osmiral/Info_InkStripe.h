#pragma once
// The ink stripe page: show mode, density, the stripe's length and width (in the operator's length
// unit), two switches and a count, all of the ink stripe record; what the page does not carry (the
// colour group) keeps its stored value.
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_InkStripe : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t showMode = 0; // EColorBarShowMode
        int32_t density = 0;  // EColorBarDensity
        float lengthA = 0.0f;
        float width = 0.0f;
        bool flagA = false;
        bool flagB = false;
        int32_t countA = 0;
    };
    struct SDisplayData
    {
        std::wstring title;
        std::wstring showModeLabel;
        Info_OptionList showModeList; // 0 to 3
        std::wstring densityLabel;
        Info_OptionList densityList; // 1 to 5: "None" is never offered
        std::wstring lengthALabel;
        std::wstring widthLabel;
        std::wstring flagALabel;
        std::wstring flagBLabel;
        std::wstring countALabel;
    };

    static bool CommonData_get(SCommonData& data);
    // The stored record with the page's values, lengths in mm, saved at once; false ("failure") when
    // refused.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
};
