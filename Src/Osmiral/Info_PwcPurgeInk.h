#pragma once
// The purge step of a cleaning programme: its title (with the step kind's name) and the purge names
// the step may run.
#include <string>
#include <vector>

#include "Info_Base.h"

class Info_PwcPurgeInk : public Info_Base
{
public:
    struct SCommonData
    {
    };
    struct SDisplayData
    {
        std::wstring title;
        std::vector<std::wstring> purgeNames;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
