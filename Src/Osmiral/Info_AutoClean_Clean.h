#pragma once
// The choice of the automatic cleaning list: the lists of clean type 3 by index and name. The page
// works on the before-print and while-printing records; this class has no values of its own.
#include <string>

#include "Info_Base.h"

class Info_AutoClean_Clean : public Info_Base
{
public:
    struct SCommonData
    {
    };
    struct SDisplayData
    {
        std::wstring title; // not filled
        std::wstring cleanListText;
        Info_OptionList cleanLists; // (index, name); a name that cannot be read stays empty
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
