#pragma once
// The spit step of a cleaning programme: its texts only (duration in ms, spit position in pulses, spit
// at the origin, Z and spit positions in the operator's length unit).
#include <string>

#include "Info_Base.h"

class Info_PwcSpit : public Info_Base
{
public:
    struct SCommonData
    {
    };
    struct SDisplayData
    {
        std::wstring title; // not filled
        std::wstring durationText;
        std::wstring spitPositionText;
        std::wstring spitAtOriginText;
        std::wstring zPositionText;
        std::wstring positionText;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
