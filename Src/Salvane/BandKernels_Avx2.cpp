// The AVX2 build of the rotation transpose; called only when the processor has AVX2.
#include <cstdint>

#include <immintrin.h>

#include "BandKernels.h"

#define SALVANE_TRANSPOSE_NS BandKernels_Avx2
#define SALVANE_TRANSPOSE_AVX2 1
#include "BandTranspose.inc"

namespace BandKernels_Avx2
{
// 1 bit to 2 bits over whole blocks of 32 source bytes: two nibble lookups per byte. Returns the
// source bytes done (a multiple of 32); the caller finishes the rest.
int64_t Bit1ToBit2_Line(const uint8_t* in, uint8_t* out, int64_t sourceBytes, const uint8_t table[16])
{
    const __m256i lookup = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(table)));
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    int64_t s = 0;
    for (; s + 32 <= sourceBytes; s += 32)
    {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + s));
        const __m256i hi = _mm256_shuffle_epi8(lookup, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble));
        const __m256i lo = _mm256_shuffle_epi8(lookup, _mm256_and_si256(v, nibble));
        const __m256i a = _mm256_unpacklo_epi8(hi, lo); // per lane: source bytes 0..7 of the lane
        const __m256i b = _mm256_unpackhi_epi8(hi, lo); // per lane: source bytes 8..15
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 2 * s), _mm256_permute2x128_si256(a, b, 0x20));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + 2 * s + 32), _mm256_permute2x128_si256(a, b, 0x31));
    }
    return s;
}

// X pass over whole blocks of 32 source bytes: every source byte gives its selected pixels (8 / count
// bits) by two nibble lookups, and count neighbouring bytes are packed into one output byte.
// Returns the source bytes done (a multiple of 32).
int64_t XPass_Line(const uint8_t* in, uint8_t* out, int64_t sourceBytes, const uint8_t tableHi[16],
                   const uint8_t tableLo[16], int count)
{
    const __m256i lookupHi = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tableHi)));
    const __m256i lookupLo = _mm256_broadcastsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tableLo)));
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    int64_t s = 0;
    if (count == 2)
    {
        const __m256i weights = _mm256_set1_epi16(0x0110); // bytes 16, 1
        for (; s + 32 <= sourceBytes; s += 32)
        {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + s));
            const __m256i r = _mm256_or_si256(
                _mm256_shuffle_epi8(lookupHi, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble)),
                _mm256_shuffle_epi8(lookupLo, _mm256_and_si256(v, nibble)));
            const __m256i w = _mm256_maddubs_epi16(r, weights);
            const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(w, w), 0x08);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + s / 2), _mm256_castsi256_si128(packed));
        }
    }
    else
    {
        const __m256i weights4 = _mm256_set1_epi16(0x0104); // bytes 4, 1
        const __m256i weights16 = _mm256_set1_epi32(0x00010010); // words 16, 1
        const __m256i gather = _mm256_setr_epi32(0, 4, 0, 0, 0, 0, 0, 0);
        for (; s + 32 <= sourceBytes; s += 32)
        {
            const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(in + s));
            const __m256i r = _mm256_or_si256(
                _mm256_shuffle_epi8(lookupHi, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble)),
                _mm256_shuffle_epi8(lookupLo, _mm256_and_si256(v, nibble)));
            const __m256i w = _mm256_madd_epi16(_mm256_maddubs_epi16(r, weights4), weights16);
            const __m256i bytes = _mm256_packus_epi16(_mm256_packs_epi32(w, w), w);
            const __m256i packed = _mm256_permutevar8x32_epi32(bytes, gather);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(out + s / 4), _mm256_castsi256_si128(packed));
        }
    }
    return s;
}
} // namespace BandKernels_Avx2

namespace BandKernels_Avx2
{
// Pixel order reversal over whole blocks of 32 bytes: target's first block is source's last one
// reversed, and so on. Returns the bytes done (a multiple of 32); the caller finishes the middle.
int64_t Bytes_Reverse_Line(const uint8_t* source, uint8_t* target, int64_t length, int bitsPerPixel)
{
    alignas(16) uint8_t toLow[16], toHigh[16];
    for (int n = 0; n < 16; ++n)
    {
        const int r = bitsPerPixel == 1 ? ((n & 1) << 3) | ((n & 2) << 1) | ((n & 4) >> 1) | ((n & 8) >> 3)
                                        : ((n & 3) << 2) | (n >> 2);
        toLow[n] = static_cast<uint8_t>(r);
        toHigh[n] = static_cast<uint8_t>(r << 4);
    }
    const __m256i lookupLow = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(toLow)));
    const __m256i lookupHigh = _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(toHigh)));
    const __m256i nibble = _mm256_set1_epi8(0x0F);
    const __m256i reverse = _mm256_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11,
                                             10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
    int64_t k = 0;
    for (; k + 32 <= length; k += 32)
    {
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(source + length - 32 - k));
        // A byte's high nibble, reversed, becomes its low nibble and the other way round.
        const __m256i pixels =
            _mm256_or_si256(_mm256_shuffle_epi8(lookupLow, _mm256_and_si256(_mm256_srli_epi16(v, 4), nibble)),
                            _mm256_shuffle_epi8(lookupHigh, _mm256_and_si256(v, nibble)));
        const __m256i bytes = _mm256_shuffle_epi8(pixels, reverse);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(target + k), _mm256_permute2x128_si256(bytes, bytes, 0x01));
    }
    return k;
}
} // namespace BandKernels_Avx2
