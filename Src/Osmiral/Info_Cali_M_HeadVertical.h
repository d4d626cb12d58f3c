#pragma once
// The mechanical head verticality page: the test image's scan direction, overlap percent, line width
// (operator's unit) and loop count, and its job width (read only).
#include <cstdint>
#include <string>

#include "Info_Base.h"

class Info_Cali_M_HeadVertical : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t scanDir_x = 0; // EScanDirection_X
        int32_t overlapPercent = 0;
        float lineWidth = 0.0f;
        int32_t loopCount = 0;
        float jobWidth = 0.0f; // read only
    };

    struct SDisplayData
    {
        std::wstring title;
        std::wstring scanDirLabel;
        Info_OptionList scanDirList;
        std::wstring overlapPercentLabel;
        std::wstring lineWidthLabel;
        std::wstring loopCountLabel;
        std::wstring jobWidthLabel;
        std::wstring buttonText;
    };

    static bool CommonData_get(SCommonData& data);
    // The job width is not written.
    static bool CommonData_set(const SCommonData& data);
    // Right2Left is offered before Left2Right.
    static bool DisplayData_get(SDisplayData& data);
};
