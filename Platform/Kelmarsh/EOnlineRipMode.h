#pragma once
// Which print-data server variant runs (the data-processing settings' variant).
#include <cstdint>

#include "EnumHelper.h"

enum class EOnlineRipMode : int32_t
{
    None = 0,
    Normal = 1,
    Vision = 2,
};

template <> struct EnumHelper::EnumNameTable<EOnlineRipMode>
{
    static constexpr const char* Names[] = {"None", "Normal", "Vision"};
};
