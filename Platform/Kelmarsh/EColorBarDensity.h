#pragma once
// Density of an ink stripe, numbered as the ink-stripe settings store it; the settings turn each value
// into a repeating run of inked and blank pixels.
#include <cstdint>

#include "EnumHelper.h"

enum class EColorBarDensity : int32_t
{
};

// The page's names of the densities 0 to 5 ("None" is never offered).
template <> struct EnumHelper::EnumNameTable<EColorBarDensity>
{
    static constexpr const char* Names[] = {"None", "12", "25", "50", "75", "100"};
};
