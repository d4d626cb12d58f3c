#pragma once
// The global basic page: the X and Y distances of the axis settings (in the operator's length unit)
// and the names of the print-start and print-complete drive outputs, chosen from the configured
// outputs (an empty name: none).
#include <string>
#include <vector>

#include "Info_Base.h"

class Info_GlobalBasicConfig : public Info_Base
{
public:
    struct SCommonData
    {
        float xDistance = 0.0f;
        float yDistance = 0.0f;
        std::wstring driveOutputName1; // the print-start signal's output
        std::wstring driveOutputName2; // the print-complete signal's output
    };
    struct SDisplayData
    {
        std::wstring title;
        std::wstring xDistanceLabel;
        std::wstring yDistanceLabel;
        std::wstring driveOutputName1Label;
        std::vector<std::wstring> driveOutputList1; // led by the empty entry
        std::wstring driveOutputName2Label;
        std::vector<std::wstring> driveOutputList2;
    };

    static bool CommonData_get(SCommonData& data);
    // X and Y records in memory, the axis file once, then the drive record saved at once; the first
    // refusal (or a name without a GBK form) ends it with false ("failure"), earlier steps kept.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
};
