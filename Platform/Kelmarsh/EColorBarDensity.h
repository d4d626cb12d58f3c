#pragma once
// Density of an ink stripe, numbered as the ink-stripe settings store it; the settings turn each value
// into a repeating run of inked and blank pixels.
#include <cstdint>

enum class EColorBarDensity : int32_t
{
};
