#pragma once
// The nozzle-abandon setting sub-page: its texts and the units whose nozzles may be marked as
// abandoned. No values of its own (the page keeps them).
#include <string>

#include "Info_Base.h"

class Info_Cali_NozzleAbandon_Setting : public Info_Base
{
public:
    struct SCommonData
    {
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring nozzleUnitLabel;
        Info_OptionList nozzleUnitList;
        std::wstring tailText;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    // (unit id, unit name) per unit of the pattern colour group, colour by colour, without those that
    // have no map place or are of a discarded colour; a failing lookup stops it (tailText unfilled).
    static bool DisplayData_get(SDisplayData& data);
};
