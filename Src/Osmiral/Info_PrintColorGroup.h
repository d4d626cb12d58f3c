#pragma once
// The colour-group page: the colour groups a job may print with (never the calibration-pattern and
// ink-stripe groups), the used-nozzle fractions it may choose and the mirror texts.
#include <string>
#include <vector>

#include "CFraction.h"
#include "Info_Base.h"

class Info_PrintColorGroup : public Info_Base
{
public:
    struct SCommonData
    {
    };
    struct SDisplayData
    {
        std::wstring title;
        std::wstring colorGroupLabel;
        std::vector<std::wstring> colorGroupList; // group keys
        std::wstring usedNozzleLabel;
        std::vector<CFraction> usedNozzleFractions;
        Info_OptionList usedNozzleList; // (index in usedNozzleFractions, its name)
        std::wstring xMirrorLabel;
        std::wstring yMirrorLabel;
        std::wstring lastText;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
