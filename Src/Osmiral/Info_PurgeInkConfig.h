#pragma once
// The purge list page: which drive output purges each purge unit. The page's list replaces the stored
// one whole (a dropped pair is a dropped unit), saved at once.
#include <string>
#include <utility>
#include <vector>

#include "Info_Base.h"

class Info_PurgeInkConfig : public Info_Base
{
public:
    struct SCommonData
    {
        std::vector<std::pair<std::wstring, std::wstring>> purgeList; // (purge name, drive output name)
    };
    struct SDisplayData
    {
        std::wstring title;
        std::vector<std::wstring> purgeNames;
        std::vector<std::wstring> driveNames; // led by the empty entry: no drive output
    };

    static bool CommonData_get(SCommonData& data);
    // False ("failure") when a name does not convert whole to GBK or the store refuses the list.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
};
