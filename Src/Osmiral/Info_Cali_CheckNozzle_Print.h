#pragma once
// The nozzle-check print page: the pattern's lengths (operator's unit), count, font size (a whole
// number), flag and mode value, and which page modes are offered.
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_Cali_CheckNozzle_Print : public Info_Base
{
public:
    struct SCommonData
    {
        float lengthA = 0.0f;
        int32_t countA = 0;
        float lengthB = 0.0f;
        int32_t fontSize = 0;
        float lengthC = 0.0f;
        float lengthD = 0.0f;
        bool flagA = false;
        int32_t modeValue = 0;
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring lengthALabel;
        std::wstring countALabel;
        std::wstring lengthBLabel;
        std::wstring fontSizeLabel;
        std::wstring lengthCLabel;
        std::wstring lengthDLabel;
        std::wstring modeLabel;
        Info_OptionList modeList;
        std::wstring optionLabel;
        std::wstring extraLabel;
        std::wstring buttonText;
    };

    static bool CommonData_get(SCommonData& data);
    static bool CommonData_set(const SCommonData& data);
    // Modes: 1 when no colour is discarded, 2 when there are one-pass-line items, in this order.
    static bool DisplayData_get(SDisplayData& data);
};
