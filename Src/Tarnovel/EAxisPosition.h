#pragma once
// The kind of target of a position step of the cleaning configuration and of the after-print
// settings, with its names for log texts.
#include <cstdint>

#include "EnumHelper.h"

enum class EAxisPosition : int32_t
{
    None = 0,
    Origin = 1,
    End = 2,
    Space = 3,
    Space_Without_Backward = 4,
    PrintStartPosition_X = 5,
    PrintStartPosition_Y = 6,
    TargetPosition = 7,
    Distance = 8,
    Print_Height = 9,
};

template <> struct EnumHelper::EnumNameTable<EAxisPosition>
{
    static constexpr const char* Names[] = {"None",
                                            "Origin",
                                            "End",
                                            "Space",
                                            "Space_Without_Backward",
                                            "PrintStartPosition_X",
                                            "PrintStartPosition_Y",
                                            "TargetPosition",
                                            "Distance",
                                            "Print_Height"};
};
