#pragma once
// The hot-parameter bar's labels, tooltips and choice lists (print origins, print speed, scan mode).
// No values of its own.
#include <string>

#include "Info_Base.h"

class Info_HotParamBar : public Info_Base
{
public:
    struct SCommonData
    {
    };

    struct SDisplayData
    {
        std::wstring origin_X;
        std::wstring origin_X_Positive;
        std::wstring origin_X_Negative;
        std::wstring origin_Y;
        std::wstring origin_Y_Positive;
        std::wstring origin_Y_Negative;
        std::wstring origin_Z;
        std::wstring printSpeed;
        Info_OptionList printSpeedModes; // EPrintSpeedMode values
        std::wstring scanMode;
        Info_OptionList scanModes;       // EScanMode_X values
        std::wstring extraLabel;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    // The texts; the two lists are emptied and filled in the bar's order.
    static bool DisplayData_get(SDisplayData& data);
};
