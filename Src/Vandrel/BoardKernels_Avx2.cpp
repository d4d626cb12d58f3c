// The AVX2 forms of the board kernels; called only when the processor has AVX2.
#include <cstdint>

#include <immintrin.h>

#include "BoardKernels.h"

namespace BoardKernels_Avx2
{
// Whole blocks of 128 bytes; returns the bytes done.
int64_t OrWords(uint8_t* dst, const uint8_t* src, int64_t bytes)
{
    int64_t i = 0;
    for (; i + 128 <= bytes; i += 128)
        for (int k = 0; k < 128; k += 32)
        {
            const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i + k));
            const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i + k));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i + k), _mm256_or_si256(a, b));
        }
    for (; i + 32 <= bytes; i += 32)
    {
        const __m256i a = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst + i));
        const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + i), _mm256_or_si256(a, b));
    }
    return i;
}

namespace
{
// Transposes 16-bit words in each 128-bit half: word j of row r goes to word r of row j.
inline void Transpose8x8(__m256i r[8])
{
    __m256i a[8], b[8];
    for (int k = 0; k < 4; ++k)
    {
        a[2 * k] = _mm256_unpacklo_epi16(r[2 * k], r[2 * k + 1]);
        a[2 * k + 1] = _mm256_unpackhi_epi16(r[2 * k], r[2 * k + 1]);
    }
    for (int k = 0; k < 2; ++k)
    {
        b[4 * k + 0] = _mm256_unpacklo_epi32(a[4 * k + 0], a[4 * k + 2]);
        b[4 * k + 1] = _mm256_unpackhi_epi32(a[4 * k + 0], a[4 * k + 2]);
        b[4 * k + 2] = _mm256_unpacklo_epi32(a[4 * k + 1], a[4 * k + 3]);
        b[4 * k + 3] = _mm256_unpackhi_epi32(a[4 * k + 1], a[4 * k + 3]);
    }
    for (int k = 0; k < 4; ++k)
    {
        r[2 * k] = _mm256_unpacklo_epi64(b[k], b[k + 4]);
        r[2 * k + 1] = _mm256_unpackhi_epi64(b[k], b[k + 4]);
    }
}
} // namespace

// One tile of 16 frames of eight slots (256 bytes from frame tileFrame): false, with nothing written,
// when a lane reaches only part of the tile (the caller writes that tile pair by pair).
bool Frames_Interleave_Tile(uint8_t* frames, int64_t tileFrame, const BoardKernels::SSlotLane* lanes, int64_t laneCount)
{
    constexpr int64_t kTile = 16;
    constexpr int64_t kFrameBytes = 16;
    // Row s holds slot s of the 16 frames: frames 0-7 in the low half, 8-15 in the high half.
    __m256i rows[8];
    bool written[8] = {};
    int copied = 0;
    for (int64_t l = 0; l < laneCount; ++l)
    {
        const BoardKernels::SSlotLane& lane = lanes[l];
        const int64_t first = tileFrame - lane.FirstFrame;
        if (first + kTile <= 0 || first >= lane.PairCount)
            continue;
        if (first < 0 || first + kTile > lane.PairCount)
            return false;
        if (!lane.Or && !written[lane.Slot])
        {
            written[lane.Slot] = true;
            ++copied;
        }
    }
    uint8_t* tile = frames + tileFrame * kFrameBytes;
    if (copied < 8)
    {
        // Some slot keeps (or ORs into) its old content: turn the frames into rows first.
        for (int r = 0; r < 8; ++r)
            rows[r] = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(tile + (r + 8) * kFrameBytes),
                                          reinterpret_cast<const __m128i*>(tile + r * kFrameBytes));
        Transpose8x8(rows);
    }
    else
    {
        // Every slot is copied over; an OR lane before its slot's copy is overwritten by it.
        for (__m256i& row : rows)
            row = _mm256_setzero_si256();
    }
    for (int64_t l = 0; l < laneCount; ++l)
    {
        const BoardKernels::SSlotLane& lane = lanes[l];
        const int64_t first = tileFrame - lane.FirstFrame;
        if (first < 0 || first >= lane.PairCount)
            continue;
        const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(lane.Source + 2 * first));
        rows[lane.Slot] = lane.Or ? _mm256_or_si256(rows[lane.Slot], v) : v;
    }
    Transpose8x8(rows);
    for (int r = 0; r < 8; ++r)
        _mm256_storeu2_m128i(reinterpret_cast<__m128i*>(tile + (r + 8) * kFrameBytes),
                             reinterpret_cast<__m128i*>(tile + r * kFrameBytes), rows[r]);
    return true;
}
} // namespace BoardKernels_Avx2
