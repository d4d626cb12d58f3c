/*
 * Builds small test bands and works out expected results one pixel or bit at a time, for tests to
 * compare with what CBandData produces. The bit accessors fix the layout: lines lie BytesPerLine
 * apart and the leftmost pixel sits in the highest bits of a byte. The pixel accessors rest on
 * them, and the random bands and reference turns rest on both. No accessor checks its range, so
 * callers must stay inside the geometry.
 */
#pragma once
// Plain per-pixel forms of the band operations, the yardstick for the word-wide ones.
#include <cstdint>
#include <random>

#include "BandKernels.h"
#include "CBandData.h"

namespace BandReference
{
// Runs a scope with the AVX2 loops allowed or not, so that both builds of the loops are checked on a
// processor that has AVX2.
class CAvx2Scope
{
public:
    explicit CAvx2Scope(bool allow) { BandKernels::Avx2_Allow(allow); }
    // Switches AVX2 back on whatever was set before, so an inner scope would undo an outer scope
    // that forbids it.
    ~CAvx2Scope() { BandKernels::Avx2_Allow(true); }
    CAvx2Scope(const CAvx2Scope&) = delete;
    CAvx2Scope& operator=(const CAvx2Scope&) = delete;
};
inline constexpr bool g_avx2Modes[] = {true, false};

inline int Bit_Get(const CBandData& band, int64_t line, int64_t bit)
{
    // Bit 10 of a line is in byte 1, shifted down by 7 - 2 = 5.
    return (band.m_buffer[line * band.BytesPerLine() + bit / 8] >> (7 - bit % 8)) & 1;
}
inline void Bit_Set(CBandData& band, int64_t line, int64_t bit, int value)
{
    uint8_t& byte = band.m_buffer[line * band.BytesPerLine() + bit / 8];
    const uint8_t mask = static_cast<uint8_t>(0x80 >> (bit % 8));
    byte = static_cast<uint8_t>(value ? (byte | mask) : (byte & ~mask));
}
inline int Pixel_Get(const CBandData& band, int64_t line, int64_t x)
{
    // The highest bit of a pixel comes first: in 0x6C, 2-bit pixel 1 reads bits 1 and 0 and gives
    // 2.
    int v = 0;
    for (int b = 0; b < band.BitsPerPixel(); ++b)
        v = (v << 1) | Bit_Get(band, line, x * band.BitsPerPixel() + b);
    return v;
}
inline void Pixel_Set(CBandData& band, int64_t line, int64_t x, int value)
{
    const int d = band.BitsPerPixel();
    for (int b = 0; b < d; ++b)
        Bit_Set(band, line, x * d + b, (value >> (d - 1 - b)) & 1);
}

// A band of random pixels with zero padding and some attributes set.
inline CBandData Random_Make(int width, int height, int bitsPerPixel, int align, uint32_t seed)
{
    CBandData band;
    band.Create(width, height, bitsPerPixel, align);
    std::mt19937 rng(seed);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            Pixel_Set(band, y, x, static_cast<int>(rng() & ((1u << bitsPerPixel) - 1)));
    // These values mostly differ from those of a new band, so a test can notice an operation that
    // drops them.
    band.Index_Set(static_cast<int>(seed % 97));
    band.ColorIndex(3);
    band.multi_use(true);
    return band;
}

// A band from literal line bytes (lines of bytesPerLine bytes as Create gives them).
inline CBandData Lines_Make(int width, int height, int bitsPerPixel, int align, std::initializer_list<uint8_t> bytes)
{
    CBandData band;
    band.Create(width, height, bitsPerPixel, align);
    // The list may be shorter than the buffer, and the rest stays as Create left it, but it must
    // not be longer.
    int i = 0;
    for (uint8_t b : bytes)
        band.m_buffer[i++] = b;
    return band;
}

// Takes all valid bytes, padding included, so a comparison also catches stray bits behind the last
// pixel.
inline std::vector<uint8_t> Bytes_Get(const CBandData& band)
{
    return std::vector<uint8_t>(band.m_buffer, band.m_buffer + band.m_validLen);
}

enum class ETurn
{
    Clockwise_To_1Bit,
    Anticlockwise_To_1Bit,
    Clockwise_2Bit,
    Anticlockwise_2Bit,
    Anticlockwise_1Bit_To_2Bit,
};

inline CBandData Rotate(const CBandData& src, ETurn turn)
{
    // N counts the bits of a line: a turn to 1 bit treats each bit as its own pixel, so a 2-bit
    // source gives 2 * W output lines.
    const int64_t W = src.Width(), H = src.Height(), N = W * src.BitsPerPixel();
    CBandData out;
    switch (turn)
    {
    case ETurn::Clockwise_To_1Bit:
    case ETurn::Anticlockwise_To_1Bit:
        out.Create(static_cast<int>(H), static_cast<int>(N), 1, src.AlignBytesPerLine());
        for (int64_t y = 0; y < H; ++y)
            for (int64_t x = 0; x < N; ++x)
                if (turn == ETurn::Clockwise_To_1Bit)
                    Bit_Set(out, x, H - 1 - y, Bit_Get(src, y, x));
                else
                    Bit_Set(out, N - 1 - x, y, Bit_Get(src, y, x));
        break;
    case ETurn::Clockwise_2Bit:
    case ETurn::Anticlockwise_2Bit:
        out.Create(static_cast<int>(H), static_cast<int>(W), 2, src.AlignBytesPerLine());
        for (int64_t y = 0; y < H; ++y)
            for (int64_t x = 0; x < W; ++x)
                if (turn == ETurn::Clockwise_2Bit)
                    Pixel_Set(out, x, H - 1 - y, Pixel_Get(src, y, x));
                else
                    Pixel_Set(out, W - 1 - x, y, Pixel_Get(src, y, x));
        break;
    case ETurn::Anticlockwise_1Bit_To_2Bit:
        out.Create(static_cast<int>(H / 2), static_cast<int>(W), 2, src.AlignBytesPerLine());
        for (int64_t y = 0; y < 2 * (H / 2); ++y)
            for (int64_t x = 0; x < W; ++x)
                Bit_Set(out, W - 1 - x, y, Bit_Get(src, y, x));
        break;
    }
    out.Property_1(src.Property_1());
    return out;
}
} // namespace BandReference
