#pragma once
// Where a job's ink stripe is shown: 0 none (no stripes), else beside the job on the left, on the
// right or on both sides.
#include <cstdint>

#include "EnumHelper.h"

enum class EColorBarShowMode : int32_t
{
    None = 0,
    Left = 1,
    Right = 2,
    Both = 3,
};

template <> struct EnumHelper::EnumNameTable<EColorBarShowMode>
{
    static constexpr const char* Names[] = {"None", "Left", "Right", "Both"};
};
