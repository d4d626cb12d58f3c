#pragma once
// The spit step's texts: count, frequency (Hz) and interval (ms); the page keeps the values itself.
#include <string>

#include "Info_Base.h"

class Info_SpitConfig : public Info_Base
{
public:
    struct SCommonData
    {
    };
    struct SDisplayData
    {
        std::wstring title;
        std::wstring spitCountText;
        std::wstring frequencyText;
        std::wstring intervalText;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
