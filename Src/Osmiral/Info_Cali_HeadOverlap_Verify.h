#pragma once
// The head-overlap verify page: scan mode, the overlap feather mode and value (which the overlap masks
// of every print read), two counts, font size (a whole number) and two lengths in the operator's unit.
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_Cali_HeadOverlap_Verify : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t scanMode = 0;    // EScanMode_X
        int32_t featherMode = 0; // EOverlapFeatherMode
        float featherValue = 0.0f;
        int32_t countA = 0;
        int32_t countB = 0;
        int32_t fontSize = 0;
        float lineWidth = 0.0f;
        float secondLength = 0.0f;
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring scanModeLabel;
        Info_OptionList scanModeList;
        std::wstring featherModeLabel;
        Info_OptionList featherModeList;
        std::wstring featherValueLabel;
        std::wstring countALabel;
        std::wstring countBLabel;
        std::wstring fontSizeLabel;
        std::wstring lineWidthLabel;
        std::wstring secondLengthLabel;
        std::wstring buttonText;
    };

    static bool CommonData_get(SCommonData& data);
    static bool CommonData_set(const SCommonData& data);
    // Scan modes Left2Right, Right2Left; feather modes 0, 2, 1.
    static bool DisplayData_get(SDisplayData& data);
};
