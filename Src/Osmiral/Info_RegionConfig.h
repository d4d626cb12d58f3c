#pragma once
// The job dialog's region tab: its texts (the switch, X, Y, width and height of the region); the
// values belong to the job record the page edits.
#include <string>

#include "Info_Base.h"

class Info_RegionConfig : public Info_Base
{
public:
    struct SCommonData
    {
    };
    struct SDisplayData
    {
        std::wstring title; // not filled
        std::wstring regionEnableLabel;
        std::wstring regionXLabel;
        std::wstring regionYLabel;
        std::wstring regionWidthLabel;
        std::wstring regionHeightLabel;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
