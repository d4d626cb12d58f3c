#include "UnitRotateKernels.h"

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
// Rows of a byte tile: 64 rows keep the source tile in L1 and fill whole cache lines of the target.
constexpr int64_t kTileRows = 64;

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

// ORs the 16 bits of value, most significant first, into line at bit offset; bits outside the line's
// bytes are dropped (the caller passes zeros there).
inline void OrBits16(uint8_t* line, int64_t lineBytes, int64_t offset, uint32_t value)
{
    value &= 0xFFFF;
    if (offset < 0)
    {
        if (offset <= -16)
            return;
        value = (value << -offset) & 0xFFFF;
        offset = 0;
    }
    const int64_t byte = offset / 8;
    const int shift = static_cast<int>(offset % 8);
    const uint32_t v24 = value << (8 - shift);
    if (byte < lineBytes)
        line[byte] |= static_cast<uint8_t>(v24 >> 16);
    if (byte + 1 < lineBytes)
        line[byte + 1] |= static_cast<uint8_t>(v24 >> 8);
    if (shift && byte + 2 < lineBytes)
        line[byte + 2] |= static_cast<uint8_t>(v24);
}
} // namespace

void Bytes_Transpose(const uint8_t* source, int64_t sourceBytesPerLine, int64_t height, int64_t bytes,
                     uint8_t* target, int64_t targetBytesPerLine, bool rowRev, bool colRev)
{
    auto sourceRow = [&](int64_t k) { return source + (rowRev ? height - 1 - k : k) * sourceBytesPerLine; };
    auto targetLine = [&](int64_t i) { return target + (colRev ? bytes - 1 - i : i) * targetBytesPerLine; };
    const int64_t fullRows = height - height % kBlock;
    const int64_t fullCols = bytes - bytes % kBlock;
#if defined(PIRENZA_SSE2)
    for (int64_t k0 = 0; k0 < fullRows; k0 += kTileRows)
    {
        const int64_t kEnd = std::min(fullRows, k0 + kTileRows);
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
    const int64_t targetLineBytes = (2 * height + 7) / 8;
    auto targetLine = [&](int64_t x) { return target + (colRev ? width - 1 - x : x) * targetBytesPerLine; };
#if defined(PIRENZA_SSE2)
    // A block of 16 source lines and 16 byte columns is turned so that each vector holds one byte
    // column down the 16 lines; each movemask then takes one bit plane of those 16 lines. Lines are
    // loaded in the order that makes the mask's bit 0 the line placed last.
    const __m128i zero = _mm_setzero_si128();
    for (int64_t c0 = 0; c0 < lineBytes; c0 += kBlock)
    {
        const int64_t cols = std::min(kBlock, lineBytes - c0);
        for (int64_t y0 = 0; y0 < height; y0 += kBlock)
        {
            const int64_t rows = std::min(kBlock, height - y0);
            __m128i r[16];
            for (int j = 0; j < 16; ++j)
            {
                // Vector j holds line y0 + 15 - j (straight) or y0 + j (reversed); missing lines are 0.
                const int64_t y = rowRev ? y0 + j : y0 + 15 - j;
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
            Transpose16(r);
            // Straight: the 16 bits go MSB first to bits y0 ... y0 + 15 and H + y0 ...; reversed: to
            // H - 16 - y0 ... H - 1 - y0 and 2H - 16 - y0 ....
            const int64_t highOffset = rowRev ? height - 16 - y0 : y0;
            const int64_t lowOffset = highOffset + height;
            const bool direct = rows == kBlock && highOffset % 8 == 0 && lowOffset % 8 == 0;
            for (int64_t c = 0; c < cols; ++c)
            {
                __m128i v = r[c];
                for (int p = 0; p < 4; ++p)
                {
                    const int64_t x = 4 * (c0 + c) + p;
                    const uint32_t high = static_cast<uint32_t>(_mm_movemask_epi8(v));
                    v = _mm_add_epi8(v, v);
                    const uint32_t low = static_cast<uint32_t>(_mm_movemask_epi8(v));
                    v = _mm_add_epi8(v, v);
                    if (x >= width)
                        break;
                    uint8_t* line = targetLine(x);
                    if (direct)
                    {
                        line[highOffset / 8] = static_cast<uint8_t>(high >> 8);
                        line[highOffset / 8 + 1] = static_cast<uint8_t>(high);
                        line[lowOffset / 8] = static_cast<uint8_t>(low >> 8);
                        line[lowOffset / 8 + 1] = static_cast<uint8_t>(low);
                    }
                    else
                    {
                        OrBits16(line, targetLineBytes, highOffset, high);
                        OrBits16(line, targetLineBytes, lowOffset, low);
                    }
                }
            }
        }
    }
#else
    (void)lineBytes;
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
    (void)targetLineBytes;
#endif
}
} // namespace UnitRotateKernels
