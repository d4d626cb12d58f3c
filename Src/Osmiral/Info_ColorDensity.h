#pragma once
// The colour density page's list of the carriage's colours (each colour once, in unit order); the
// densities themselves are Info_ColorDensity_Single's.
#include <string>
#include <vector>

#include "EColorCode.h"
#include "Info_Base.h"

class Info_ColorDensity : public Info_Base
{
public:
    struct SCommonData
    {
    };
    struct SDisplayData
    {
        std::wstring title;
        std::vector<EColorCode> colorCodes;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    // False ("failure") when the colour list cannot be read; the title is set first.
    static bool DisplayData_get(SDisplayData& data);
};
