#pragma once
// The mechanical horizontal head alignment page: the test image's loop count, its job width (read
// only, computed by the store from what is stored) and the head lines with their heads, from which the
// page chooses each line's base head.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Info_Base.h"

// One head line of the alignment pages: its name, its index, its stored base head and its heads that
// are not of a discarded colour as (head index within the line, colour name).
struct SLineItem
{
    std::wstring name;
    int32_t lineIndex = 0;
    int32_t baseHeadIndex = 0;
    Info_OptionList heads;
};

class Info_Cali_M_HeadAlignH : public Info_Base
{
public:
    struct SCommonData
    {
        int32_t loopCount = 0;
        float jobWidth = 0.0f; // read only
    };

    struct SDisplayData
    {
        std::wstring title;
        std::vector<SLineItem> lineList;
        std::wstring loopCountLabel;
        std::wstring jobWidthLabel;
        std::wstring buttonText;
    };

    static bool CommonData_get(SCommonData& data);
    // The job width is not written.
    static bool CommonData_set(const SCommonData& data);
    static bool DisplayData_get(SDisplayData& data);
};

// The head lines of the head layout for the alignment pages, each with its base head from baseHead.
bool AlignPage_LineList(std::vector<SLineItem>& lines, int (*baseHead)(int line));
