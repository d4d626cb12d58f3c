#pragma once
// The step verify page: the verify pattern's step value and count, and the step length the pattern
// generator gives (millimetres, not converted).
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_Cali_Step_Verify : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t stepValue = 0;
        float step_mm = 0.0f; // read only
        int32_t verifyCount = 0;
    };

    struct SDisplayData
    {
        std::wstring title; // not filled here: the page's own
        std::wstring stepValue;
        std::wstring step_mm;
        std::wstring verifyCount;
    };

    // Fails when the pattern generator has no step length (the two counts filled).
    static bool CommonData_get(SCommonData& data);
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
};
