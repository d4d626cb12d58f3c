#pragma once
// The UV lamp switching pattern that the main board applies (register 66).
#include <cstdint>

enum class EUvLampMode : int32_t
{
    Mode_0 = 0,
    Mode_1 = 1,
    Mode_2 = 2,
    Mode_3 = 3,
    Mode_4 = 4,
    Mode_5 = 5,
};
