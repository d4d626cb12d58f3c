#pragma once
// The calibration settings container page: neither values nor texts of its own (its normal settings
// page has them).
#include "Info_Base.h"

class Info_Cali_Setting : public Info_Base
{
public:
    struct SCommonData
    {
    };

    struct SDisplayData
    {
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data) { return Values_None(data); }
};
