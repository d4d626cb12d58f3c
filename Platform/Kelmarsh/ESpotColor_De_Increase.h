#pragma once
// Whether a spot-colour channel's area is shrunk (1) or grown (2) at its edges; the channel record
// keeps it as its isDecrease flag.
#include <cstdint>

#include "EnumHelper.h"

enum class ESpotColor_De_Increase : int32_t
{
    None = 0,
    decrease = 1,
    increase = 2,
};

template <> struct EnumHelper::EnumNameTable<ESpotColor_De_Increase>
{
    static constexpr const char* Names[] = {"None", "decrease", "increase"};
};
