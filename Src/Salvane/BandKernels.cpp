#include "BandKernels.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define SALVANE_X86 1
#endif

// Streaming loops get an AVX2 clone picked at load time; the default clone runs everywhere.
// clang 14 refuses clones of templates; its builds (the fuzzers) take the default loops. A thread
// sanitizer build does too: the clones' load-time resolvers would run instrumented before its runtime.
#if defined(SALVANE_X86) && !defined(__clang__) && !defined(__SANITIZE_THREAD__)
#define SALVANE_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define SALVANE_CLONES
#endif

#if defined(SALVANE_X86)
// The AVX2 build lives in its own file, compiled for AVX2.
namespace BandKernels_Avx2
{
void Transpose_Run(const BandKernels::STransposeJob& job, int64_t columnFirst, int64_t columnEnd);
int64_t Bit1ToBit2_Line(const uint8_t* in, uint8_t* out, int64_t sourceBytes, const uint8_t table[16]);
int64_t XPass_Line(const uint8_t* in, uint8_t* out, int64_t sourceBytes, const uint8_t tableHi[16],
                   const uint8_t tableLo[16], int count);
int64_t Bytes_Reverse_Line(const uint8_t* source, uint8_t* target, int64_t length, int bitsPerPixel);
} // namespace BandKernels_Avx2
#define SALVANE_TRANSPOSE_NS BandKernels_Base
#include "BandTranspose.inc"
#undef SALVANE_TRANSPOSE_NS
#else
// Portable form for other processors: one bit at a time.
namespace BandKernels_Base
{
void Transpose_Run(const BandKernels::STransposeJob& job, int64_t columnFirst, int64_t columnEnd)
{
    const int64_t bitsPerRow = job.PairMode ? 2 : 1;
    const int64_t outLines = job.PairMode ? job.BitsPerLine / 2 : job.BitsPerLine;
    const int64_t outBytes = (job.RowCount * bitsPerRow + 7) / 8;
    for (int64_t p = 0; p < outBytes * 8 / bitsPerRow; ++p)
    {
        const int64_t y = job.Clockwise ? job.SourceHeight - 1 - p : p;
        const bool inside = p < job.RowCount && y >= 0 && y < job.SourceHeight;
        for (int64_t x = columnFirst * 8; x < columnEnd * 8 && x < job.BitsPerLine; ++x)
        {
            const int bit = inside ? (job.Source[y * job.SourceBytesPerLine + x / 8] >> (7 - x % 8)) & 1 : 0;
            const int64_t pixel = x / bitsPerRow;
            const int64_t line = job.Clockwise ? pixel : outLines - 1 - pixel;
            const int64_t position = p * bitsPerRow + x % bitsPerRow;
            uint8_t& out = job.Target[line * job.TargetBytesPerLine + position / 8];
            const uint8_t mask = static_cast<uint8_t>(0x80 >> (position % 8));
            out = static_cast<uint8_t>(bit ? (out | mask) : (out & ~mask));
        }
    }
}
} // namespace BandKernels_Base
#endif

namespace BandKernels
{
namespace
{
// Bit positions count from the most significant bit of the first byte, so words are read big-endian.
inline uint64_t LoadBE64(const uint8_t* p)
{
    uint64_t v;
    std::memcpy(&v, p, 8);
    return __builtin_bswap64(v);
}
inline void StoreBE64(uint8_t* p, uint64_t v)
{
    v = __builtin_bswap64(v);
    std::memcpy(p, &v, 8);
}
// Up to 8 bytes, the missing ones read as zero.
inline uint64_t LoadBE64_Partial(const uint8_t* p, int64_t n)
{
    if (n >= 8)
        return LoadBE64(p);
    uint8_t tmp[8] = {};
    if (n > 0)
        std::memcpy(tmp, p, static_cast<size_t>(n));
    return LoadBE64(tmp);
}
inline void StoreBE64_Partial(uint8_t* p, uint64_t v, int64_t n)
{
    if (n >= 8)
    {
        StoreBE64(p, v);
        return;
    }
    uint8_t tmp[8];
    StoreBE64(tmp, v);
    if (n > 0)
        std::memcpy(p, tmp, static_cast<size_t>(n));
}

// Reverses the pixels inside every byte of a word (2-bit pixels keep their own bit order).
inline uint64_t PixelsInBytes_Reverse(uint64_t v, int bitsPerPixel)
{
    if (bitsPerPixel == 1)
        v = ((v >> 1) & 0x5555555555555555ull) | ((v & 0x5555555555555555ull) << 1);
    v = ((v >> 2) & 0x3333333333333333ull) | ((v & 0x3333333333333333ull) << 2);
    v = ((v >> 4) & 0x0F0F0F0F0F0F0F0Full) | ((v & 0x0F0F0F0F0F0F0F0Full) << 4);
    return v;
}

inline uint8_t PaddingMask_Get(int64_t validBits) // mask of the valid bits of the last partial byte
{
    return static_cast<uint8_t>(0xFF00u >> (validBits & 7));
}

} // namespace

namespace
{
std::atomic<bool> g_avx2Allowed{true};

bool Avx2_Has()
{
#if defined(SALVANE_X86)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 && g_avx2Allowed.load(std::memory_order_relaxed);
#else
    return false;
#endif
}
} // namespace

void Avx2_Allow(bool allow)
{
    g_avx2Allowed = allow;
}

void Transpose_Run(const STransposeJob& job, int64_t columnFirst, int64_t columnEnd)
{
#if defined(SALVANE_X86)
    if (Avx2_Has())
    {
        BandKernels_Avx2::Transpose_Run(job, columnFirst, columnEnd);
        return;
    }
#endif
    BandKernels_Base::Transpose_Run(job, columnFirst, columnEnd);
}

SALVANE_CLONES
void Bytes_Reverse(const uint8_t* source, uint8_t* target, int64_t length, int bitsPerPixel)
{
    int64_t k = 0;
#if defined(SALVANE_X86)
    if (Avx2_Has())
        k = BandKernels_Avx2::Bytes_Reverse_Line(source, target, length, bitsPerPixel);
#endif
    for (; k + 8 <= length; k += 8)
    {
        uint64_t v;
        std::memcpy(&v, source + length - 8 - k, 8);
        v = PixelsInBytes_Reverse(__builtin_bswap64(v), bitsPerPixel);
        std::memcpy(target + k, &v, 8);
    }
    for (; k < length; ++k)
        target[k] = static_cast<uint8_t>(PixelsInBytes_Reverse(source[length - 1 - k], bitsPerPixel));
}

SALVANE_CLONES
void Bits_ShiftLeft(const uint8_t* source, uint8_t* target, int64_t length, int64_t shiftBits)
{
    const int64_t byteShift = shiftBits / 8;
    const int bitShift = static_cast<int>(shiftBits % 8);
    int64_t k = 0;
    // Forward order: byte k reads bytes k + byteShift and later only, so source may be target.
    for (; k + byteShift + 9 <= length; k += 8)
    {
        uint64_t v = LoadBE64(source + k + byteShift);
        if (bitShift)
            v = (v << bitShift) | (source[k + byteShift + 8] >> (8 - bitShift));
        StoreBE64(target + k, v);
    }
    for (; k < length; ++k)
    {
        const int64_t s = k + byteShift;
        const unsigned hi = s < length ? source[s] : 0u;
        const unsigned lo = (bitShift && s + 1 < length) ? source[s + 1] : 0u;
        target[k] = static_cast<uint8_t>((hi << bitShift) | (lo >> (8 - bitShift)));
    }
}

SALVANE_CLONES
void Lines_Invert(uint8_t* bytes, int64_t height, int64_t bytesPerLine, int64_t validBits)
{
    const int64_t fullBytes = validBits / 8;
    for (int64_t y = 0; y < height; ++y)
    {
        uint8_t* line = bytes + y * bytesPerLine;
        for (int64_t k = 0; k < fullBytes; ++k)
            line[k] = static_cast<uint8_t>(~line[k]);
    }
    Lines_PaddingClear(bytes, height, bytesPerLine, validBits);
    // The partial last byte was not inverted above: invert its valid bits now.
    if (validBits & 7)
    {
        const uint8_t mask = PaddingMask_Get(validBits);
        for (int64_t y = 0; y < height; ++y)
        {
            uint8_t& last = bytes[y * bytesPerLine + fullBytes];
            last = static_cast<uint8_t>((~last) & mask);
        }
    }
}

void Lines_PaddingClear(uint8_t* bytes, int64_t height, int64_t bytesPerLine, int64_t validBits)
{
    const int64_t usedBytes = (validBits + 7) / 8;
    if (usedBytes >= bytesPerLine && (validBits & 7) == 0)
        return;
    for (int64_t y = 0; y < height; ++y)
    {
        uint8_t* line = bytes + y * bytesPerLine;
        if (validBits & 7)
            line[usedBytes - 1] = static_cast<uint8_t>(line[usedBytes - 1] & PaddingMask_Get(validBits));
        if (usedBytes < bytesPerLine)
            std::memset(line + usedBytes, 0, static_cast<size_t>(bytesPerLine - usedBytes));
    }
}

SALVANE_CLONES
int64_t Bits_Count(const uint8_t* bytes, int64_t length)
{
    int64_t total = 0;
    int64_t k = 0;
    for (; k + 8 <= length; k += 8)
    {
        uint64_t v;
        std::memcpy(&v, bytes + k, 8);
        total += __builtin_popcountll(v);
    }
    for (; k < length; ++k)
        total += __builtin_popcount(bytes[k]);
    return total;
}

bool Bytes_AllZero(const uint8_t* bytes, int64_t length)
{
    int64_t k = 0;
    for (; k + 8 <= length; k += 8)
    {
        uint64_t v;
        std::memcpy(&v, bytes + k, 8);
        if (v)
            return false;
    }
    for (; k < length; ++k)
        if (bytes[k])
            return false;
    return true;
}

namespace
{
// `ones` low bits set in every group of `period` bits.
constexpr uint64_t RepeatMask(int period, int ones)
{
    uint64_t unit = ones >= 64 ? ~0ull : ((1ull << ones) - 1);
    uint64_t m = 0;
    for (int p = 0; p < 64; p += period)
        m |= unit << p;
    return m;
}

// Gathers every Count-th Depth-bit unit (starting at unit Index, counted from the most significant
// end) of a big-endian word into the low 64 / Count bits, order kept.
template <int Depth, int Count, int Index>
inline uint64_t Units_Gather(uint64_t x)
{
    constexpr int Stride = Count * Depth;
    x = (x >> (Stride - (Index + 1) * Depth)) & RepeatMask(Stride, Depth);
    if constexpr (Stride < 64)
        x = (x | (x >> (Stride - Depth))) & RepeatMask(2 * Stride, 2 * Depth);
    if constexpr (2 * Stride < 64)
        x = (x | (x >> (2 * Stride - 2 * Depth))) & RepeatMask(4 * Stride, 4 * Depth);
    if constexpr (4 * Stride < 64)
        x = (x | (x >> (4 * Stride - 4 * Depth))) & RepeatMask(8 * Stride, 8 * Depth);
    if constexpr (8 * Stride < 64)
        x = (x | (x >> (8 * Stride - 8 * Depth))) & RepeatMask(16 * Stride, 16 * Depth);
    if constexpr (16 * Stride < 64)
        x = (x | (x >> (16 * Stride - 16 * Depth))) & RepeatMask(32 * Stride, 32 * Depth);
    return x;
}

// The selected pixels of the high and of the low nibble of a byte, as the high and low part of the
// byte's 8 / count result bits.
struct SNibbleTables
{
    uint8_t hi[16];
    uint8_t lo[16];
};
SNibbleTables NibbleTables_Make(int depth, int count, int index)
{
    SNibbleTables t{};
    const int units = 8 / depth;
    for (int n = 0; n < 16; ++n)
    {
        for (int half = 0; half < 2; ++half)
        {
            const unsigned byte = half == 0 ? static_cast<unsigned>(n) << 4 : static_cast<unsigned>(n);
            unsigned r = 0;
            for (int u = index; u < units; u += count)
                r = (r << depth) | ((byte >> (8 - (u + 1) * depth)) & ((1u << depth) - 1));
            (half == 0 ? t.hi : t.lo)[n] = static_cast<uint8_t>(r);
        }
    }
    return t;
}

template <int Depth, int Count, int Index>
SALVANE_CLONES void XPass_Lines(const uint8_t* source, int64_t sourceBytesPerLine, uint8_t* target,
                                int64_t targetBytesPerLine, int64_t height)
{
#if defined(SALVANE_X86)
    const bool simd = Avx2_Has();
    const SNibbleTables tables = NibbleTables_Make(Depth, Count, Index);
#endif
    constexpr int OutBytes = 8 / Count; // output bytes per 8 source bytes
    constexpr int OutBits = 64 / Count;
    // Output byte b needs b < targetBytesPerLine and Count * b < sourceBytesPerLine.
    const int64_t writable = std::min(targetBytesPerLine, (sourceBytesPerLine + Count - 1) / Count);
    for (int64_t y = 0; y < height; ++y)
    {
        const uint8_t* in = source + y * sourceBytesPerLine;
        uint8_t* out = target + y * targetBytesPerLine;
        int64_t b = 0;
        int64_t s = 0;
#if defined(SALVANE_X86)
        if (simd)
        {
            s = BandKernels_Avx2::XPass_Line(in, out, std::min(sourceBytesPerLine, writable * Count) / 32 * 32,
                                             tables.hi, tables.lo, Count);
            b = s / Count;
        }
#endif
        // Whole words while both the 8 source bytes and a full 8-byte store fit.
        for (; s + 8 <= sourceBytesPerLine && b + 8 <= targetBytesPerLine && b + OutBytes <= writable;
             s += 8, b += OutBytes)
        {
            const uint64_t g = Units_Gather<Depth, Count, Index>(LoadBE64(in + s));
            // Writes 8 bytes, of which the bytes past OutBytes are overwritten by the next word or
            // cleared below.
            StoreBE64(out + b, g << (64 - OutBits));
        }
        for (; b < writable; s += 8, b += OutBytes)
        {
            const uint64_t g = Units_Gather<Depth, Count, Index>(LoadBE64_Partial(in + s, sourceBytesPerLine - s));
            StoreBE64_Partial(out + b, g << (64 - OutBits), std::min<int64_t>(OutBytes, writable - b));
        }
        if (writable < targetBytesPerLine)
            std::memset(out + writable, 0, static_cast<size_t>(targetBytesPerLine - writable));
    }
}
} // namespace

void XPass_Extract(const uint8_t* source, int64_t sourceBytesPerLine, uint8_t* target, int64_t targetBytesPerLine,
                   int64_t height, int depth, int count, int index)
{
    using Fn = void (*)(const uint8_t*, int64_t, uint8_t*, int64_t, int64_t);
    static constexpr Fn Table[2][2][4] = {
        {{XPass_Lines<1, 2, 0>, XPass_Lines<1, 2, 1>, nullptr, nullptr},
         {XPass_Lines<1, 4, 0>, XPass_Lines<1, 4, 1>, XPass_Lines<1, 4, 2>, XPass_Lines<1, 4, 3>}},
        {{XPass_Lines<2, 2, 0>, XPass_Lines<2, 2, 1>, nullptr, nullptr},
         {XPass_Lines<2, 4, 0>, XPass_Lines<2, 4, 1>, XPass_Lines<2, 4, 2>, XPass_Lines<2, 4, 3>}},
    };
    const Fn fn = Table[depth - 1][count == 4 ? 1 : 0][index];
    if (fn)
        fn(source, sourceBytesPerLine, target, targetBytesPerLine, height);
}

SALVANE_CLONES
void Bit1ToBit2_Expand(const uint8_t* source, int64_t sourceBytesPerLine, uint8_t* target,
                       int64_t targetBytesPerLine, int64_t height, int dotValue)
{
    // Source byte j gives output bytes 2j and 2j + 1 while they lie inside the output line.
    const int64_t usedSource = std::min(sourceBytesPerLine, (targetBytesPerLine + 1) / 2);
    const uint64_t value = static_cast<uint64_t>(dotValue & 3);
#if defined(SALVANE_X86)
    const bool simd = Avx2_Has();
    uint8_t table[16];
    for (unsigned n = 0; n < 16; ++n)
    {
        const unsigned spread = (n & 1) | ((n & 2) << 1) | ((n & 4) << 2) | ((n & 8) << 3);
        table[n] = static_cast<uint8_t>(spread * value);
    }
#endif
    for (int64_t y = 0; y < height; ++y)
    {
        const uint8_t* in = source + y * sourceBytesPerLine;
        uint8_t* out = target + y * targetBytesPerLine;
        int64_t j = 0;
#if defined(SALVANE_X86)
        if (simd)
            j = BandKernels_Avx2::Bit1ToBit2_Line(in, out, std::min(usedSource, targetBytesPerLine / 2) / 32 * 32,
                                                  table);
#endif
        for (; j < usedSource; j += 4)
        {
            uint32_t w;
            if (j + 4 <= usedSource)
            {
                std::memcpy(&w, in + j, 4);
                w = __builtin_bswap32(w);
            }
            else
            {
                w = 0;
                for (int64_t k = 0; k < 4; ++k)
                    w = (w << 8) | (j + k < usedSource ? in[j + k] : 0u);
            }
            uint64_t x = w;
            x = (x | (x << 16)) & 0x0000FFFF0000FFFFull;
            x = (x | (x << 8)) & 0x00FF00FF00FF00FFull;
            x = (x | (x << 4)) & 0x0F0F0F0F0F0F0F0Full;
            x = (x | (x << 2)) & 0x3333333333333333ull;
            x = (x | (x << 1)) & 0x5555555555555555ull;
            x *= value; // each 2-bit field holds 0 or 1, so no carries
            StoreBE64_Partial(out + 2 * j, x, std::min<int64_t>(8, targetBytesPerLine - 2 * j));
        }
    }
}
} // namespace BandKernels
