#pragma once
// The mechanical vertical head alignment page: the test image's overlap percent and loop count, its job
// width (read only) and the head lines with their heads.
#include <cstdint>
#include <string>
#include <vector>

#include "Info_Base.h"
#include "Info_Cali_M_HeadAlignH.h"

class Info_Cali_M_HeadAlignV : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t overlapPercent = 0;
        int32_t loopCount = 0;
        float jobWidth = 0.0f; // read only
    };

    struct SDisplayData
    {
        std::wstring title;
        std::vector<SLineItem> lineList;
        std::wstring overlapPercentLabel;
        std::wstring loopCountLabel;
        std::wstring jobWidthLabel;
        std::wstring buttonText;
    };

    static bool CommonData_get(SCommonData& data);
    // The job width is not written.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
};
