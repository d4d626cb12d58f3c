#pragma once
// Side of the X origin of the machine.
#include <cstdint>

enum class ELocationType_X : int32_t
{
    None = 0,
    Left = 1,
    Right = 2,
};
