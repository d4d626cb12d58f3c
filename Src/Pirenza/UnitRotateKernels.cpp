#include "UnitRotateKernels.h"
#include "UnitRotateKernels_Internal.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#define PIRENZA_SSE2 1
#endif

namespace UnitRotateKernels
{
namespace
{

constexpr int64_t kBlock = 16;
// Rows of a byte transpose's strip (a multiple of kBlock): half a 1280-nozzle unit measured fastest.
constexpr int64_t kStripRows = 640;

#if defined(PIRENZA_SSE2)
// r[k] = byte k of every input vector, in input order (16 x 16 bytes).
inline void Transpose16(__m128i r[16])
{
    __m128i t[16], u[16], w[16];
    for (int i = 0; i < 8; ++i)
    {
        t[2 * i] = _mm_unpacklo_epi8(r[2 * i], r[2 * i + 1]);
        t[2 * i + 1] = _mm_unpackhi_epi8(r[2 * i], r[2 * i + 1]);
    }
    for (int i = 0; i < 4; ++i)
    {
        u[4 * i] = _mm_unpacklo_epi16(t[4 * i], t[4 * i + 2]);
        u[4 * i + 1] = _mm_unpackhi_epi16(t[4 * i], t[4 * i + 2]);
        u[4 * i + 2] = _mm_unpacklo_epi16(t[4 * i + 1], t[4 * i + 3]);
        u[4 * i + 3] = _mm_unpackhi_epi16(t[4 * i + 1], t[4 * i + 3]);
    }
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 4; ++j)
        {
            w[8 * i + 2 * j] = _mm_unpacklo_epi32(u[8 * i + j], u[8 * i + j + 4]);
            w[8 * i + 2 * j + 1] = _mm_unpackhi_epi32(u[8 * i + j], u[8 * i + j + 4]);
        }
    for (int j = 0; j < 8; ++j)
    {
        r[2 * j] = _mm_unpacklo_epi64(w[j], w[j + 8]);
        r[2 * j + 1] = _mm_unpackhi_epi64(w[j], w[j + 8]);
    }
}
#endif

} // namespace

void Bytes_Transpose(const uint8_t* source, int64_t sourceBytesPerLine, int64_t height, int64_t bytes,
                     uint8_t* target, int64_t targetBytesPerLine, bool rowRev, bool colRev)
{
    auto sourceRow = [&](int64_t k) { return source + (rowRev ? height - 1 - k : k) * sourceBytesPerLine; };
    auto targetLine = [&](int64_t i) { return target + (colRev ? bytes - 1 - i : i) * targetBytesPerLine; };
    const int64_t fullRows = height - height % kBlock;
    const int64_t fullCols = bytes - bytes % kBlock;
#if defined(PIRENZA_SSE2)
    // A strip of 16 byte columns down a run of rows fills 16 target lines front to back, so the stores
    // run along whole lines while the loads take 16 bytes of each row; 64-row tiles across the whole
    // width wrote every target line in 64-byte pieces and were about a third slower on unit bands.
    for (int64_t k0 = 0; k0 < fullRows; k0 += kStripRows)
    {
        const int64_t kEnd = std::min(fullRows, k0 + kStripRows);
        for (int64_t i0 = 0; i0 < fullCols; i0 += kBlock)
            for (int64_t kb = k0; kb < kEnd; kb += kBlock)
            {
                __m128i r[16];
                for (int j = 0; j < 16; ++j)
                    r[j] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(sourceRow(kb + j) + i0));
                Transpose16(r);
                for (int j = 0; j < 16; ++j)
                    _mm_storeu_si128(reinterpret_cast<__m128i*>(targetLine(i0 + j) + kb), r[j]);
            }
    }
#else
    for (int64_t k = 0; k < fullRows; ++k)
    {
        const uint8_t* row = sourceRow(k);
        for (int64_t i = 0; i < fullCols; ++i)
            targetLine(i)[k] = row[i];
    }
#endif
    // The rest: the last columns of every row, then the last rows.
    for (int64_t k = 0; k < height; ++k)
    {
        const uint8_t* row = sourceRow(k);
        const int64_t first = k < fullRows ? fullCols : 0;
        for (int64_t i = first; i < bytes; ++i)
            targetLine(i)[k] = row[i];
    }
}

void Bits_Rotate2To1(const uint8_t* source, int64_t sourceBytesPerLine, int64_t width, int64_t height,
                     uint8_t* target, int64_t targetBytesPerLine, bool rowRev, bool colRev)
{
    const int64_t lineBytes = (2 * width + 7) / 8;
#if defined(PIRENZA_SSE2)
    // Blocks of 16 source lines and 16 byte columns are turned so that each vector holds one byte
    // column down the 16 lines; each movemask then takes one bit plane of those lines (bit 0 is the
    // line placed last: lines are loaded in that order). Four blocks stacked give 64 lines, whose two
    // planes are stored as one 64-bit word each when they fall on whole bytes.
    using UnitRotateKernels_Internal::SBitRotateJob;
    const SBitRotateJob job{source, sourceBytesPerLine, width, height, target, targetBytesPerLine, rowRev, colRev};
    constexpr int64_t kStack = 4;
    const __m128i zero = _mm_setzero_si128();
    __m128i blocks[kStack][16];
    for (int64_t c0 = 0; c0 < lineBytes; c0 += kBlock)
    {
        const int64_t cols = std::min(kBlock, lineBytes - c0);
        for (int64_t y0 = 0; y0 < height; y0 += kStack * kBlock)
        {
            const int64_t rows = std::min(kStack * kBlock, height - y0);
            for (int64_t g = 0; g < kStack; ++g)
            {
                __m128i* r = blocks[g];
                const int64_t first = y0 + g * kBlock;
                for (int j = 0; j < 16; ++j)
                {
                    // Vector j holds line first + 15 - j (straight) or first + j (reversed).
                    const int64_t y = rowRev ? first + j : first + 15 - j;
                    if (y >= y0 + rows)
                    {
                        r[j] = zero;
                        continue;
                    }
                    const uint8_t* row = source + y * sourceBytesPerLine + c0;
                    if (cols == kBlock)
                        r[j] = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row));
                    else
                    {
                        alignas(16) uint8_t tmp[16] = {};
                        std::memcpy(tmp, row, static_cast<size_t>(cols));
                        r[j] = _mm_load_si128(reinterpret_cast<const __m128i*>(tmp));
                    }
                }
                if (first < y0 + rows)
                    Transpose16(r);
            }
            // Straight: block g's 16 bits go MSB first to bits first ... first + 15 and H + first ...;
            // reversed: to H - 16 - first ... H - 1 - first and 2H - 16 - first ....
            const int64_t wholeOffset = rowRev ? height - 64 - y0 : y0;
            const bool whole = rows == kStack * kBlock && wholeOffset % 8 == 0 && height % 8 == 0;
            for (int64_t c = 0; c < cols; ++c)
            {
                __m128i v[kStack];
                for (int64_t g = 0; g < kStack; ++g)
                    v[g] = blocks[g][c];
                for (int p = 0; p < 4; ++p)
                {
                    const int64_t x = 4 * (c0 + c) + p;
                    uint32_t high[kStack], low[kStack];
                    for (int64_t g = 0; g < kStack; ++g)
                    {
                        high[g] = static_cast<uint32_t>(_mm_movemask_epi8(v[g]));
                        v[g] = _mm_add_epi8(v[g], v[g]);
                        low[g] = static_cast<uint32_t>(_mm_movemask_epi8(v[g]));
                        v[g] = _mm_add_epi8(v[g], v[g]);
                    }
                    if (x >= width)
                        break;
                    if (whole)
                    {
                        // Straight, block g is bits 16g ... 16g + 15 of the 64 (MSB first); reversed,
                        // bits 48 - 16g ....
                        uint64_t h = 0, l = 0;
                        for (int64_t g = 0; g < kStack; ++g)
                        {
                            const int shift = static_cast<int>(rowRev ? 16 * g : 48 - 16 * g);
                            h |= uint64_t(high[g]) << shift;
                            l |= uint64_t(low[g]) << shift;
                        }
                        uint8_t* line = target + (colRev ? width - 1 - x : x) * targetBytesPerLine;
                        h = __builtin_bswap64(h);
                        l = __builtin_bswap64(l);
                        std::memcpy(line + wholeOffset / 8, &h, 8);
                        std::memcpy(line + (wholeOffset + height) / 8, &l, 8);
                        continue;
                    }
                    for (int64_t g = 0; g < kStack; ++g)
                    {
                        const int64_t first = y0 + g * kBlock;
                        if (first >= y0 + rows)
                            break;
                        const int64_t highOffset = rowRev ? height - 16 - first : first;
                        const bool direct =
                            first + kBlock <= y0 + rows && highOffset % 8 == 0 && (highOffset + height) % 8 == 0;
                        UnitRotateKernels_Internal::Planes_Store(job, x, highOffset, direct, high[g], low[g]);
                    }
                }
            }
        }
    }
#else
    (void)lineBytes;
    auto targetLine = [&](int64_t x) { return target + (colRev ? width - 1 - x : x) * targetBytesPerLine; };
    for (int64_t y = 0; y < height; ++y)
    {
        const uint8_t* row = source + y * sourceBytesPerLine;
        const int64_t highBit = rowRev ? height - 1 - y : y;
        const int64_t lowBit = highBit + height;
        for (int64_t x = 0; x < width; ++x)
        {
            const int pixel = (row[x / 4] >> (6 - 2 * (x % 4))) & 3;
            uint8_t* line = targetLine(x);
            if (pixel & 2)
                line[highBit / 8] |= static_cast<uint8_t>(0x80 >> (highBit % 8));
            if (pixel & 1)
                line[lowBit / 8] |= static_cast<uint8_t>(0x80 >> (lowBit % 8));
        }
    }
#endif
}
} // namespace UnitRotateKernels
