#pragma once
// The head-spacing setting page: its title and one entry per head group with more than one head. No
// values of its own.
#include <string>

#include "Info_Base.h"

class Info_Cali_Setting_HeadSpace : public Info_Base
{
public:
    struct SCommonData
    {
    };

    struct SDisplayData
    {
        std::wstring title;
        Info_OptionList headSpaceList;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
