#pragma once
// Automatic cleaning before print jobs: on or off, every how many jobs, a spit (with its own spit
// step) or a run of one automatic cleaning list. One record of the automatic cleaning settings; what
// the page does not carry keeps its stored value.
#include <string>

#include "CSerialize_PWCAutoClean.h"
#include "Info_Base.h"

class Info_AutoClean_BeforePrint : public Info_Base
{
public:
    struct SCommonData
    {
        bool enable = false;
        int jobInterval = 0;
        EAutoCleanType autoCleanType = EAutoCleanType::Spit;
        PWCParam_Spit spit;
        int clean_SubItemIndex = 0; // among the lists of clean type 3
    };
    struct SDisplayData
    {
        std::wstring title;
        std::wstring enable;
        std::wstring jobInterval;
        std::wstring spitText;  // autoCleanType 1
        std::wstring cleanText; // autoCleanType 2
    };

    static bool CommonData_get(SCommonData& data);
    // The stored record with the page's five values, saved at once; false ("failure") when refused.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
};
