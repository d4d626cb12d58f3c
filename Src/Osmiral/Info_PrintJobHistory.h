#pragma once
// The print-history page: its title and the six column headers in column order. No page values: the two value operations do nothing, true.
#include <string>

#include "Info_Base.h"

class Info_PrintJobHistory : public Info_Base
{
public:
    struct SCommonData
    {
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring column1Text;
        std::wstring column2Text;
        std::wstring column3Text;
        std::wstring column4Text;
        std::wstring column5Text;
        std::wstring column6Text;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
