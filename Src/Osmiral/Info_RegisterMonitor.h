#pragma once
// The register monitor's choice of boards: the boards of the register-monitor settings that this
// machine has (main boards of its network channels, head boards of its configuration, every other
// kind). No page values: the two value operations do nothing, true.
#include <string>
#include <vector>

#include "Info_Base.h"
#include "SRegParam_Board.h"

class Info_RegisterMonitor : public Info_Base
{
public:
    struct SCommonData
    {
    };

    struct SDisplayData
    {
        std::wstring title;
        std::vector<SRegParam_Board> boardList;
    };

    static bool CommonData_get(SCommonData& data) { return Values_None(data); }
    static bool CommonData_set(const SCommonData& data) { return Values_None(data); }
    // Reads the settings file afresh; an unreadable one fails with the title set and no boards.
    static bool DisplayData_get(SDisplayData& data);
};
