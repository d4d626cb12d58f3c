#pragma once
// How the overlap masks feather the nozzles two neighbouring heads share (the head-overlap verify
// settings); the masks read it with its feather value.
#include <cstdint>

#include "EnumHelper.h"

enum class EOverlapFeatherMode : int32_t
{
    None = 0,
    Gradient = 1,
    Uniform = 2,
};

template <> struct EnumHelper::EnumNameTable<EOverlapFeatherMode>
{
    static constexpr const char* Names[] = {"None", "Gradient", "Uniform"};
};
