/*
 * Runs the inner loops that place source bytes in board lines, choosing an AVX2 version at run
 * time where sizes and processor allow it. Patterns_Or and Bytes_Or finish the whole job on any
 * processor; the other kernels only speed things up, reporting how much they did, or false, and
 * leaving the rest to the caller. They share the switch that Avx2_Allow sets, read through
 * Avx2_Has. Pointers and buffer lengths are taken as given, so the caller must have checked that
 * the target holds the output.
 */
#include "MapKernels.h"

#include <atomic>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define CORISAND_X86 1
#endif

#if defined(CORISAND_X86)
// The AVX2 build lives in its own file, compiled for AVX2.
namespace MapKernels_Avx2
{
// s = 16 or a multiple of 32.
void Patterns_Or(const uint8_t* patterns, int64_t s, const uint8_t* source, int64_t count, uint8_t mask,
                 const uint8_t* index, uint8_t* target);
// width 2, 4, 8 or 16; column below it; count a multiple of 32 / width.
void Column_Store(const uint8_t* source, int64_t count, int64_t width, int column, uint8_t* target);
// frameBytes 4, 8 or 16; 4 x group + 3 below it.
void Slots4_Or(const uint32_t* words, int64_t groupCount, int64_t frameBytes, int group, uint8_t bits,
               uint8_t* target);
// frameBytes 1, 2, 4 or 8; column below it.
int64_t Slot_Or(const uint8_t* source, int64_t count, int64_t frameBytes, int column, uint8_t bits, uint8_t* target);
// frameBytes 2, 4 or 8; column below it; count a multiple of 16 / frameBytes.
void Nibbles_Or(const uint8_t* source, int64_t count, int64_t frameBytes, int column, const uint8_t* lut,
                uint8_t* target);
// Returns the bytes done, a multiple of 32.
int64_t Bytes_Or(const uint8_t* source, uint8_t* target, int64_t length);
} // namespace MapKernels_Avx2
#endif

namespace MapKernels
{
namespace
{
std::atomic<bool> g_avx2Allowed{true};

bool Avx2_Has()
{
#if defined(CORISAND_X86)
    // The processor is asked once, on the first call, and the language makes that initialisation
    // thread-safe. The switch is read afresh each time; relaxed order is enough because it guards
    // no other data.
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 && g_avx2Allowed.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

inline uint64_t Load64(const uint8_t* p)
{
    uint64_t v;
    // memcpy reads from any alignment without breaking the aliasing rules, so patterns and board
    // lines need not start on an 8-byte boundary.
    std::memcpy(&v, p, 8);
    return v;
}
inline void Or64(const uint8_t* p, uint8_t* t)
{
    const uint64_t v = Load64(t) | Load64(p);
    std::memcpy(t, &v, 8);
}

// One pattern of S bytes (S a multiple of 8, or 0 for the run-time size s).
template <int S>
inline void Pattern_Or(const uint8_t* p, uint8_t* t, int64_t s)
{
    if constexpr (S == 16)
    {
#if defined(CORISAND_X86)
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(t), _mm_or_si128(a, b));
#else
        Or64(p, t);
        Or64(p + 8, t + 8);
#endif
    }
    else if constexpr (S == 8)
        Or64(p, t);
    else
    {
        // With s = 28 on x86 this is one 16-byte step, one 8-byte step and four single bytes;
        // nothing past s is read or written.
        int64_t i = 0;
#if defined(CORISAND_X86)
        for (; i + 16 <= s; i += 16)
        {
            const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(t + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(t + i), _mm_or_si128(a, b));
        }
#endif
        for (; i + 8 <= s; i += 8)
            Or64(p + i, t + i);
        for (; i < s; ++i)
            t[i] = static_cast<uint8_t>(t[i] | p[i]);
    }
}

template <int S>
void Patterns_Or_T(const uint8_t* patterns, int64_t s, const uint8_t* source, int64_t count, uint8_t mask,
                   const uint8_t* index, uint8_t* target)
{
    // The multiplication repeats mask in all eight bytes: 0xAA becomes 0xAAAAAAAAAAAAAAAA. Equal
    // bytes make the processor's byte order irrelevant.
    const uint64_t wordMask = 0x0101010101010101ull * mask;
    int64_t k = 0;
    for (; k + 8 <= count; k += 8)
    {
        // Eight source bytes without a pixel under the mask map to nothing; otherwise all eight are
        // ORed without a test each (a zero byte's pattern is zero).
        uint8_t v[8];
        const uint64_t word = Load64(source + k) & wordMask;
        if (word == 0)
            continue;
        std::memcpy(v, &word, 8);
        uint8_t* t = target + k * s;
        // With an index, entry 0 must lead to an all-zero pattern too, since bytes without a pixel
        // are ORed here but skipped in the tail loop.
        for (int j = 0; j < 8; ++j)
            Pattern_Or<S>(patterns + (index ? index[v[j]] : v[j]) * s, t + j * s, s);
    }
    for (; k < count; ++k)
    {
        const unsigned v = source[k] & mask;
        if (v != 0)
            Pattern_Or<S>(patterns + (index ? index[v] : v) * s, target + k * s, s);
    }
}
} // namespace

void Avx2_Allow(bool allow)
{
    // Takes effect at the next Avx2_Has; a kernel already past that test finishes with AVX2.
    // Allowing it on a processor without AVX2 changes nothing.
    g_avx2Allowed = allow;
}

void Patterns_Or(const uint8_t* patterns, int64_t s, const uint8_t* source, int64_t count, uint8_t mask,
                 const uint8_t* index, uint8_t* target)
{
    if (count <= 0 || s <= 0)
        return;
#if defined(CORISAND_X86)
    // The AVX2 build takes only these pattern sizes; 8 or 24 bytes, for instance, go to the loops
    // below, which take any size.
    if ((s % 32 == 0 || s == 16) && Avx2_Has())
    {
        MapKernels_Avx2::Patterns_Or(patterns, s, source, count, mask, index, target);
        return;
    }
#endif
    if (s == 16)
        Patterns_Or_T<16>(patterns, s, source, count, mask, index, target);
    else if (s == 8)
        Patterns_Or_T<8>(patterns, s, source, count, mask, index, target);
    else
        Patterns_Or_T<0>(patterns, s, source, count, mask, index, target);
}

int64_t Slot_Or(const uint8_t* source, int64_t count, int64_t frameBytes, int column, uint8_t bits, uint8_t* target)
{
#if defined(CORISAND_X86)
    if ((frameBytes == 1 || frameBytes == 2 || frameBytes == 4 || frameBytes == 8) && column >= 0 &&
        column < frameBytes && count > 0 && Avx2_Has())
        return MapKernels_Avx2::Slot_Or(source, count, frameBytes, column, bits, target);
#endif
    return 0;
}

bool Slots4_Or(const uint32_t* words, int64_t groupCount, int64_t frameBytes, int group, uint8_t bits,
               uint8_t* target)
{
#if defined(CORISAND_X86)
    // group picks four neighbouring frame bytes: in an 8-byte frame group 1 covers bytes 4 to 7,
    // while group 2 would reach byte 11 and is refused with the target untouched.
    if ((frameBytes == 4 || frameBytes == 8 || frameBytes == 16) && group >= 0 && 4 * group + 3 < frameBytes &&
        Avx2_Has())
    {
        MapKernels_Avx2::Slots4_Or(words, groupCount, frameBytes, group, bits, target);
        return true;
    }
#endif
    return false;
}

int64_t Column_Store(const uint8_t* source, int64_t count, int64_t width, int column, int64_t rowCount,
                     uint8_t* target)
{
#if defined(CORISAND_X86)
    if ((width == 2 || width == 4 || width == 8 || width == 16) && column >= 0 && column < width && Avx2_Has())
    {
        const int64_t per = 32 / width;
        const int64_t rows = count < rowCount ? count : rowCount;
        // Rounded down to a count the AVX2 kernel accepts: width 4 gives steps of 8 rows, so of 21
        // rows 16 are done and 5 are left to the caller.
        const int64_t done = rows / per * per;
        if (done > 0)
            MapKernels_Avx2::Column_Store(source, done, width, column, target);
        return done > 0 ? done : 0;
    }
#endif
    return 0;
}

int64_t Nibbles_Or(const uint8_t* source, int64_t count, int64_t frameBytes, int column, const uint8_t* lut,
                   uint8_t* target)
{
#if defined(CORISAND_X86)
    if ((frameBytes == 2 || frameBytes == 4 || frameBytes == 8) && column >= 0 && column < frameBytes && count > 0 &&
        Avx2_Has())
    {
        const int64_t per = 16 / frameBytes;
        // Frames of 4 bytes go 4 at a time: of 11 source bytes 8 are done and 3 remain.
        const int64_t done = count / per * per;
        if (done > 0)
            MapKernels_Avx2::Nibbles_Or(source, done, frameBytes, column, lut, target);
        return done;
    }
#endif
    return 0;
}

void Bytes_Or(const uint8_t* source, uint8_t* target, int64_t length)
{
    int64_t i = 0;
#if defined(CORISAND_X86)
    // Short runs (the map's patterns) stay on the word loop; whole unit bands take 256-bit ORs.
    if (length >= 128 && Avx2_Has())
        i = MapKernels_Avx2::Bytes_Or(source, target, length);
#endif
    // Finishes what the AVX2 part leaves: if that did 128 of 150 bytes, two 8-byte steps and six
    // single bytes remain. A length of 0 or less does nothing.
    for (; i + 8 <= length; i += 8)
        Or64(source + i, target + i);
    for (; i < length; ++i)
        target[i] = static_cast<uint8_t>(target[i] | source[i]);
}
} // namespace MapKernels
