#pragma once
// How the Z axis uses its two height-sensor tubes (the Z axis record and the device facade).
#include <cstdint>

enum class EDualTubeSensorMode : int32_t
{
    Mode_0 = 0,
    Mode_1 = 1,
    Mode_2 = 2,
};
