#pragma once
// The dialog that reads or writes one register: its texts. No page values: the two value operations do nothing, true.
#include <string>

#include "Info_Base.h"

class Info_OpRegValue : public Info_Base
{
public:
    struct SCommonData
    {
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring labelText1;
        std::wstring labelText2;
        std::wstring buttonText1;
        std::wstring buttonText2;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
