#pragma once
// The job property dialog: its title only; the tabs work on the job record themselves.
#include <string>

#include "Info_Base.h"

class Info_JobProperty : public Info_Base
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
