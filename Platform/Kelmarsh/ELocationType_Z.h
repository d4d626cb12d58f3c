#pragma once
// Side of the Z (and tray) origin: the top or the bottom of the axis's travel.
#include <cstdint>

#include "EnumHelper.h"

enum class ELocationType_Z : int32_t
{
    None = 0,
    Up = 1,
    Down = 2,
};

template <>
struct EnumHelper::EnumNameTable<ELocationType_Z>
{
    static constexpr const char* Names[] = {"None", "Up", "Down"};
};
