#pragma once
// A jog direction of the feed axis as the toolbar names it: up to down moves the medium forward.
#include <cstdint>

#include "EnumHelper.h"

enum class EScanDirection_Y : int32_t
{
    None = 0,
    Up2Down = 1,
    Down2Up = 2,
};

template <>
struct EnumHelper::EnumNameTable<EScanDirection_Y>
{
    static constexpr const char* Names[] = {"None", "Up2Down", "Down2Up"};
};
