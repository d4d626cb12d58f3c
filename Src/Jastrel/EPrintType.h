/*
 * Gives each print type a fixed number and, in a parallel table, its text. The two are tied by
 * position alone: entry 4 of Names is "Pattern_CheckNozzle", the enumerator with value 4.
 */
#pragma once
// What a print prints: the RIP job or one of the built-in calibration and test patterns. Values 0, 2
// and 6 have no print process.
#include <cstdint>

#include "EnumHelper.h"

// The values are written out, so reordering these lines changes no number. Names has no numbers,
// and an entry inserted in its middle would shift the text of every later type.
enum class EPrintType : int32_t
{
    None = 0,
    Job_Scanning = 1,
    Job_OnePass_Engine = 2,
    // From here on every value is a pattern; the jobs are 1 and 2.
    Pattern_Test = 3,
    Pattern_CheckNozzle = 4,
    Pattern_SurfaceParallel = 5,
    Pattern_HeadVertical_VLine = 6,
    Pattern_HeadVertical_HLine = 7,
    Pattern_Step_Prepare = 8,
    Pattern_Step_Basic = 9,
    Pattern_Step_Normal = 10,
    Pattern_Step_Verify = 11,
    Pattern_Horizontal = 12,
    Pattern_Bidirection = 13,
    Pattern_Horion_Verify = 14,
    Pattern_Test_HorizontalLadder = 15,
    Pattern_ColorAlignment = 16,
    Pattern_HeadAlignmentH = 17,
    Pattern_HeadAlignmentV = 18,
    Pattern_NozzleAbandon = 19,
    Pattern_LineLocation = 20,
    Pattern_HeadOverlap = 21,
    Pattern_OnePassLine = 22,
    Pattern_OnePass_VHeadPos = 23,
    Pattern_HeadOverlap_Verify = 24,
    Pattern_ColorPosition = 25,
    Pattern_LadderLine = 26,
    Pattern_UVLampPosition = 27,
};

template <>
struct EnumHelper::EnumNameTable<EPrintType>
{
    static constexpr const char* Names[] = {
        "None", "Job_Scanning", "Job_OnePass_Engine", "Pattern_Test", "Pattern_CheckNozzle",
        "Pattern_SurfaceParallel", "Pattern_HeadVertical_VLine", "Pattern_HeadVertical_HLine",
        "Pattern_Step_Prepare", "Pattern_Step_Basic", "Pattern_Step_Normal", "Pattern_Step_Verify",
        "Pattern_Horizontal", "Pattern_Bidirection", "Pattern_Horion_Verify", "Pattern_Test_HorizontalLadder",
        "Pattern_ColorAlignment", "Pattern_HeadAlignmentH", "Pattern_HeadAlignmentV", "Pattern_NozzleAbandon",
        "Pattern_LineLocation", "Pattern_HeadOverlap", "Pattern_OnePassLine", "Pattern_OnePass_VHeadPos",
        "Pattern_HeadOverlap_Verify", "Pattern_ColorPosition", "Pattern_LadderLine", "Pattern_UVLampPosition"};
};
// Counts the texts only: two swapped names still make 28, so their order has to be checked by eye.
static_assert(std::size(EnumHelper::EnumNameTable<EPrintType>::Names) == 28, "print types 0 to 27");
