#pragma once
// Carriage speed of a pass.
#include <cstdint>

enum class EPrintSpeedMode : int32_t
{
    None = 0,
    Low = 1,
    Middle = 2,
    High = 3,
};
