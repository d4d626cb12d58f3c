#pragma once
// The head-overlap page that chooses only the base colour of the overlap pattern (exported; no front
// end calls it).
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_Cali_HeadOverlap : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t baseColor = 0;
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring baseColorLabel;
        Info_OptionList baseColorList;
        std::wstring buttonText1;
        std::wstring buttonText2;
    };

    static bool CommonData_get(SCommonData& data);
    static bool CommonData_set(const SCommonData& data);
    // Every colour of the pattern colour group; a colour without a name stops the list (the texts
    // after it unfilled).
    static bool DisplayData_get(SDisplayData& data);
};

// The overlap pages' colour list: every colour of the pattern colour group, or (skipDiscarded) those
// whose first unit is not of a discarded colour; (colour index, name). Fails (logged) at a colour
// without a name or without a first unit.
bool HeadOverlapPage_ColorList(Info_OptionList& list, bool skipDiscarded);
