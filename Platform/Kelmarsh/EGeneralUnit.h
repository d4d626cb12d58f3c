#pragma once
// The units the pages label values with. 1-5 are length units (the operator's display unit is one of
// them, CSerialize_OptionBasic); the others name what a value counts. Later pages add their values here.
#include <cstdint>

enum class EGeneralUnit : int32_t
{
    None = 0,
    Meter = 1,
    Centimeter = 2,
    Millimeter = 3,
    Inch = 4,
    Foot = 5,
    Pixel = 6,
    Pulse = 7,
    Hour = 9,
    Millisecond = 12,
    Microsecond = 13,
    Hertz = 15,
};
