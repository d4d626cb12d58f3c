#pragma once
// The density record of one colour. The page's record is the store's density record itself, its
// colour code first; a record is written only through the operation of its own colour.
#include <string>

#include "ColorDensity_Array.h"
#include "EColorCode.h"
#include "Info_Base.h"

class Info_ColorDensity_Single : public Info_Base
{
public:
    struct SCommonData : SColorDensity
    {
    };
    struct SDisplayData
    {
        std::wstring title; // not filled
        std::wstring colorName;
    };

    // The colour's entry, else the default density; false ("failure") when the store has none.
    static bool CommonData_get(EColorCode colour, SCommonData& data);
    // Saved at once; false ("failure"), nothing stored, for a record of another colour or a refusal.
    static bool CommonData_set(EColorCode colour, const SCommonData& data);
    static bool DisplayData_get(EColorCode colour, SDisplayData& data);
};
