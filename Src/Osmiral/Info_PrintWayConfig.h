#pragma once
// The print-way tab of a job's property dialog: its texts only (the values are the job record's).
#include <string>

#include "Info_Base.h"

class Info_PrintWayConfig : public Info_Base
{
public:
    struct SCommonData
    {
    };
    struct SDisplayData
    {
        std::wstring title; // not filled
        std::wstring printWayLabel;
        std::wstring secondLabel;
        std::wstring xMirrorLabel;
        std::wstring yMirrorLabel;
        std::wstring fifthLabel;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
