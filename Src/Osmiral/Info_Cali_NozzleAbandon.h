#pragma once
// The nozzle-abandon tab page: its title. No values of its own (the pages keep them).
#include <string>

#include "Info_Base.h"

class Info_Cali_NozzleAbandon : public Info_Base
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
