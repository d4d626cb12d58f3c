#pragma once
// The head-overlap print page: base colour, font size (a whole number) and the pattern's line width,
// intersection and third length in the operator's unit.
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_Cali_HeadOverlap_Print : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t baseColor = 0;
        int32_t fontSize = 0;
        float lineWidth = 0.0f;
        float intersection = 0.0f;
        float thirdLength = 0.0f;
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring baseColorLabel;
        Info_OptionList baseColorList;
        std::wstring overlapLabel;
        std::wstring fontSizeLabel;
        std::wstring lineWidthLabel;
        std::wstring intersectionLabel;
        std::wstring thirdLengthLabel;
        std::wstring buttonText1;
        std::wstring buttonText2;
    };

    static bool CommonData_get(SCommonData& data);
    // No range check: the page flags an intersection longer than the line width.
    static bool CommonData_set(const SCommonData& data);
    // The colours whose first unit is not discarded, by their own indices; a failing lookup stops it.
    static bool DisplayData_get(SDisplayData& data);
};
