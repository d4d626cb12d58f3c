#pragma once
// Band inspection and ink-stripe settings for the ink-stripe, spit-slot and annotation tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CBandData.h"
#include "CSerialize_InkStripe.h"
#include "GC_Helper.h"

namespace stripetest
{
// Bit position p of line y (pixel x of depth d covers bits x * d onwards).
inline bool Bit(const CBandData& band, int y, int64_t p)
{
    return (band.m_buffer[int64_t(y) * band.BytesPerLine() + p / 8] >> (7 - p % 8)) & 1;
}

// Every bit of a line set or clear.
inline bool LineIs(const CBandData& band, int y, bool set)
{
    for (int64_t p = 0; p < int64_t(band.Width()) * band.BitsPerPixel(); ++p)
        if (Bit(band, y, p) != set)
            return false;
    return true;
}

// The lines whose pixels are all set; the others must be all clear.
inline std::vector<int> SetLines(const CBandData& band)
{
    std::vector<int> lines;
    for (int y = 0; y < band.Height(); ++y)
    {
        if (LineIs(band, y, true))
            lines.push_back(y);
        else
            EXPECT_TRUE(LineIs(band, y, false)) << "line " << y << " is neither set nor clear";
    }
    return lines;
}

// No bit past the pixels of any line.
inline bool PaddingIsZero(const CBandData& band)
{
    for (int y = 0; y < band.Height(); ++y)
        for (int64_t p = int64_t(band.Width()) * band.BitsPerPixel(); p < int64_t(band.BytesPerLine()) * 8; ++p)
            if (Bit(band, y, p))
                return false;
    return true;
}

// Ink stripes on, stripeWidth pixels wide at the given stripe resolution, density 5 scaled to the run.
inline void Stripes_Set(int xResolution, int stripeWidth, int inked, int blank)
{
    SInkStripeParam_Pixel param;
    param.colorBarDensity = EColorBarDensity(5);
    param.stripeWidth = stripeWidth;
    param.timeFlagEvery = 3;
    param.colorCount = 4;
    ASSERT_TRUE(GC_Helper::InkStripe().InkStripeParam_Set([&] { SInkStripeParam p{}; p.mode = 1; return p; }(), false));
    ASSERT_TRUE(GC_Helper::InkStripe().Resolution_list_Set({{xResolution, param}}, false));
    ASSERT_TRUE(GC_Helper::InkStripe().DensityScale_list_Set({{EColorBarDensity(5), inked, blank}}, false));
}
} // namespace stripetest
