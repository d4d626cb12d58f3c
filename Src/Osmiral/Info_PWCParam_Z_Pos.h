#pragma once
// The Z position of a cleaning step: its texts and move styles (None, Origin, TargetPosition, Print_Height); the step editor
// keeps the values in the step record itself.
#include <string>

#include "Info_Base.h"

class Info_PWCParam_Z_Pos : public Info_Base
{
public:
    struct SCommonData
    {
    };
    struct SDisplayData
    {
        std::wstring title; // not filled
        std::wstring positionText;
        Info_OptionList moveStyles; // EAxisPosition
        std::wstring targetPositionText;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
