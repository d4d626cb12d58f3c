#pragma once
// The per-board register page: its buttons' texts; the page shows the board's own name, so the
// title is left as given. No page values: the two value operations do nothing, true.
#include <string>

#include "Info_Base.h"

class Info_RegisterMonitor_Board : public Info_Base
{
public:
    struct SCommonData
    {
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring buttonText1;
        std::wstring buttonText2;
        std::wstring buttonText3;
        std::wstring buttonText4;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
