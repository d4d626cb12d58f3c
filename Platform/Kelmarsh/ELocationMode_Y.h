#pragma once
// How Y finds its origin when it is initialised (kept in the Y axis record).
#include <cstdint>

#include "EnumHelper.h"

enum class ELocationMode_Y : int32_t
{
    Mode_0 = 0,
    Mode_1 = 1,
};

template <>
struct EnumHelper::EnumNameTable<ELocationMode_Y>
{
    static constexpr const char* Names[] = {"Mode_0", "Mode_1"};
};
