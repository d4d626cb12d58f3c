#pragma once
// Side of the X origin of the machine.
#include <cstdint>

#include "EnumHelper.h"

enum class ELocationType_X : int32_t
{
    None = 0,
    Left = 1,
    Right = 2,
};

template <>
struct EnumHelper::EnumNameTable<ELocationType_X>
{
    static constexpr const char* Names[] = {"None", "Left", "Right"};
};
