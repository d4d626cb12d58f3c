#pragma once
// The group-spacing setting page: its title and one entry per head group after the first (its spacing
// from group 1). No values of its own.
#include <string>

#include "Info_Base.h"

class Info_Cali_Setting_GroupSpace : public Info_Base
{
public:
    struct SCommonData
    {
    };

    struct SDisplayData
    {
        std::wstring title;
        Info_OptionList groupSpaceList;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
