#pragma once
// The family's empty prototype: pages without a procedure of their own keep its display record and
// call its operations, so that every page follows the same sequence. All three do nothing, true.
#include "Info_Base.h"

class _Info_ClassTemplate : public Info_Base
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
