#pragma once
// A jog direction of the head height axis as the toolbar names it: up to down lowers the heads.
#include <cstdint>

#include "EnumHelper.h"

enum class EScanDirection_Z : int32_t
{
    None = 0,
    Up2Down = 1,
    Down2Up = 2,
};

template <>
struct EnumHelper::EnumNameTable<EScanDirection_Z>
{
    static constexpr const char* Names[] = {"None", "Up2Down", "Down2Up"};
};
