#pragma once
// The absorb step of the ready state: its texts only (switch, duration in ms, interval); the page
// keeps the values in the ready-state record itself.
#include <string>

#include "Info_Base.h"

class Info_ReadyParam_AbsorbInk : public Info_Base
{
public:
    struct SCommonData
    {
    };
    struct SDisplayData
    {
        std::wstring title; // not filled
        std::wstring enableText;
        std::wstring durationText;
        std::wstring intervalText;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    static bool DisplayData_get(SDisplayData& data);
};
