#pragma once
// The nozzle-abandon print sub-page: its title and print button. No values of its own.
#include <string>

#include "Info_Base.h"

class Info_Cali_NozzleAbandon_Print : public Info_Base
{
public:
    struct SCommonData
    {
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring buttonText;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
