#pragma once
// The manual purge page: its title only; the page works on the purge settings itself.
#include <string>

#include "Info_Base.h"

class Info_ManualPurgeInk : public Info_Base
{
public:
    struct SCommonData
    {
    };
    struct SDisplayData
    {
        std::wstring title;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
