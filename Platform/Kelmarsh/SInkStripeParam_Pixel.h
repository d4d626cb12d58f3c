#pragma once
// Ink-stripe geometry of a colour group in pixels, as the ink-stripe settings give it for one X
// resolution: eight 32-bit words, then two flag bytes. Zero except timeFlagEvery (-1) until filled.
#include <cstddef>
#include <cstdint>

#include "EColorBarDensity.h"

struct SInkStripeParam_Pixel
{
    EColorBarDensity colorBarDensity{};
    int32_t timeFlagEvery = -1;
    int32_t leftWidth = 0;   // whole left stripe; 0 or less: none
    int32_t rightWidth = 0;  // whole right stripe; 0 or less: none
    int32_t stripeWidth = 0; // one colour's slot; 0 or less: no stripe
    int32_t reserved = 0;    // carried unchanged
    int32_t colorIndex = 0;  // a unit's colour slot, counted from the left
    int32_t colorCount = 0;  // colour slots in a stripe
    uint8_t everyBand = 0;
    uint8_t limitToIntersect = 0;

    bool operator==(const SInkStripeParam_Pixel&) const = default;
};
static_assert(offsetof(SInkStripeParam_Pixel, colorCount) == 7 * 4);
static_assert(offsetof(SInkStripeParam_Pixel, everyBand) == 8 * 4);
