#pragma once
// How the Z axis uses its two height-sensor tubes (the Z axis record and the device facade).
#include <cstdint>

#include "EnumHelper.h"

enum class EDualTubeSensorMode : int32_t
{
    Mode_0 = 0,
    Mode_1 = 1,
    Mode_2 = 2,
};

template <>
struct EnumHelper::EnumNameTable<EDualTubeSensorMode>
{
    static constexpr const char* Names[] = {"Mode_0", "Mode_1", "Mode_2"};
};
