#pragma once
// The job dialog's copy tab: its texts (copy counts and spacings in X and Y); the values belong to the
// job record the page edits.
#include <string>

#include "Info_Base.h"

class Info_CopyConfig : public Info_Base
{
public:
    struct SCommonData
    {
    };
    struct SDisplayData
    {
        std::wstring title; // not filled
        std::wstring xCopyCountLabel;
        std::wstring yCopyCountLabel;
        std::wstring xCopySpaceLabel;
        std::wstring yCopySpaceLabel;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
