// The AVX2 build of the pattern OR, for patterns of 16 bytes (two per 256-bit OR) and of multiples of
// 32 bytes; called only when the processor has AVX2.
#include <cstdint>
#include <cstring>

#include <immintrin.h>

namespace MapKernels_Avx2
{
namespace
{
inline __m256i Load(const uint8_t* p)
{
    return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}
inline void Store(uint8_t* p, __m256i v)
{
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v);
}
inline __m128i Load16(const uint8_t* p)
{
    return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

// Eight source bytes at a time: a group without a pixel under the mask is skipped, the others are
// ORed without a test per byte (a zero byte's pattern is zero).
template <class TGroup, class TOne>
void Groups_Run(const uint8_t* source, int64_t count, uint8_t mask, const uint8_t* index, TGroup group, TOne one)
{
    const uint64_t wordMask = 0x0101010101010101ull * mask;
    int64_t k = 0;
    for (; k + 8 <= count; k += 8)
    {
        uint64_t word;
        std::memcpy(&word, source + k, 8);
        word &= wordMask;
        if (word == 0)
            continue;
        uint8_t v[8];
        std::memcpy(v, &word, 8);
        if (index)
            for (int j = 0; j < 8; ++j)
                v[j] = index[v[j]];
        group(k, v);
    }
    for (; k < count; ++k)
    {
        const unsigned v = source[k] & mask;
        if (v != 0)
            one(k, index ? index[v] : v);
    }
}
} // namespace

void Patterns_Or(const uint8_t* patterns, int64_t s, const uint8_t* source, int64_t count, uint8_t mask,
                 const uint8_t* index, uint8_t* target)
{
    if (s == 16)
    {
        // Two 16-byte patterns per 256-bit OR of the target.
        Groups_Run(
            source, count, mask, index,
            [&](int64_t k, const uint8_t* v) {
                uint8_t* t = target + k * 16;
                for (int j = 0; j < 8; j += 2)
                {
                    const __m256i p = _mm256_inserti128_si256(_mm256_castsi128_si256(Load16(patterns + v[j] * 16)),
                                                              Load16(patterns + v[j + 1] * 16), 1);
                    Store(t + j * 16, _mm256_or_si256(Load(t + j * 16), p));
                }
            },
            [&](int64_t k, unsigned v) {
                uint8_t* t = target + k * 16;
                _mm_storeu_si128(reinterpret_cast<__m128i*>(t), _mm_or_si128(Load16(t), Load16(patterns + v * 16)));
            });
        return;
    }
    auto orPattern = [&](int64_t k, unsigned v) {
        const uint8_t* p = patterns + v * s;
        uint8_t* t = target + k * s;
        for (int64_t i = 0; i < s; i += 32)
            Store(t + i, _mm256_or_si256(Load(t + i), Load(p + i)));
    };
    Groups_Run(
        source, count, mask, index,
        [&](int64_t k, const uint8_t* v) {
            for (int j = 0; j < 8; ++j)
                orPattern(k + j, v[j]);
        },
        orPattern);
}

namespace
{
// Byte p of entry v is 0xFF when pixel p (bit 0x80 >> p) of v is set.
struct SSpread
{
    uint64_t bytes[256];
    SSpread()
    {
        for (int v = 0; v < 256; ++v)
        {
            bytes[v] = 0;
            for (int p = 0; p < 8; ++p)
                if (v & (0x80 >> p))
                    bytes[v] |= uint64_t{0xFF} << (8 * p);
        }
    }
};
const SSpread g_spread;

// Shuffle control that puts spread byte first + q at byte q * frameBytes + column of a 128-bit lane.
__m128i Lane_Control(int first, int frames, int frameBytes, int column)
{
    alignas(16) int8_t control[16];
    for (int i = 0; i < 16; ++i)
        control[i] = static_cast<int8_t>(0x80);
    for (int q = 0; q < frames; ++q)
        control[q * frameBytes + column] = static_cast<int8_t>(first + q);
    return _mm_load_si128(reinterpret_cast<const __m128i*>(control));
}

// For frames of 4 and 8 bytes and each byte column: the controls of the 32-byte halves of the 8
// frames of one source byte (4-byte frames use only the first).
struct SControls
{
    __m256i halves[2][8][2];
    SControls()
    {
        for (int f = 0; f < 2; ++f)
        {
            const int fb = f == 0 ? 4 : 8;
            const int perLane = 16 / fb;
            for (int column = 0; column < fb; ++column)
                for (int h = 0; h < 2; ++h)
                    halves[f][column][h] =
                        _mm256_setr_m128i(Lane_Control(2 * h * perLane, perLane, fb, column),
                                          Lane_Control((2 * h + 1) * perLane, perLane, fb, column));
        }
    }
};
const SControls g_controls;
} // namespace

void Slot_Or(const uint8_t* source, int64_t count, int64_t frameBytes, int slot, uint8_t* target)
{
    const int column = slot / 8;
    const __m256i bit = _mm256_set1_epi8(static_cast<char>(0x80 >> (slot % 8)));
    const int fb = static_cast<int>(frameBytes);
    const __m256i controlA = g_controls.halves[fb == 8][column][0];
    const __m256i controlB = g_controls.halves[fb == 8][column][1];
    const int64_t step = 8 * frameBytes;
    for (int64_t k = 0; k < count; ++k)
    {
        const unsigned v = source[k];
        if (v == 0)
            continue;
        const __m256i spread = _mm256_set1_epi64x(static_cast<long long>(g_spread.bytes[v]));
        uint8_t* t = target + k * step;
        Store(t, _mm256_or_si256(Load(t), _mm256_and_si256(_mm256_shuffle_epi8(spread, controlA), bit)));
        if (fb == 8)
            Store(t + 32, _mm256_or_si256(Load(t + 32), _mm256_and_si256(_mm256_shuffle_epi8(spread, controlB), bit)));
    }
}
} // namespace MapKernels_Avx2
