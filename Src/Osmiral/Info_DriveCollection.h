#pragma once
// The drive-output page: its title. No page values: the two value operations do nothing, true.
#include <string>

#include "Info_Base.h"

class Info_DriveCollection : public Info_Base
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
