// The AVX2 forms of the board kernels; called only when the processor has AVX2.
#include <cstdint>

#include <immintrin.h>

#include "BoardKernels.h"

namespace BoardKernels_Avx2
{
// Whole blocks of 128 bytes; returns the bytes done.
namespace
{
// Transposes 16-bit words in each 128-bit half: word j of row r goes to word r of row j.
[[gnu::always_inline]] inline void Transpose8x8(__m256i r[8])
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

// Tiles of 16 frames of eight slots from frame frameFirst on, tileCount of them; every lane of
// `active` (in lane order) covers all their frames.
void Frames_Interleave_Tiles(uint8_t* frames, int64_t frameFirst, int64_t tileCount,
                             const BoardKernels::SSlotLane* const* active, int64_t activeCount)
{
    constexpr int64_t kTileBytes = 256;
    constexpr int64_t kFrameBytes = 16;
    bool copied[8] = {};
    int copies = 0;
    bool anyOr = false;
    for (int64_t l = 0; l < activeCount; ++l)
    {
        anyOr = anyOr || active[l]->Or;
        if (!active[l]->Or && !copied[active[l]->Slot])
        {
            copied[active[l]->Slot] = true;
            ++copies;
        }
    }
    uint8_t* tile = frames + frameFirst * kFrameBytes;
    if (copies == 8 && !anyOr && activeCount == 8)
    {
        // The common case: every slot copied once; rows straight from the lanes, all in registers.
        const uint8_t* src[8];
        for (int64_t l = 0; l < 8; ++l)
            src[active[l]->Slot] = active[l]->Source + 2 * (frameFirst - active[l]->FirstFrame);
        for (int64_t t = 0; t < tileCount; ++t, tile += kTileBytes)
        {
            __m256i rows[8];
            for (int r = 0; r < 8; ++r)
                rows[r] = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src[r] + 32 * t));
            Transpose8x8(rows);
            for (int r = 0; r < 8; ++r)
                _mm256_storeu2_m128i(reinterpret_cast<__m128i*>(tile + (r + 8) * kFrameBytes),
                                     reinterpret_cast<__m128i*>(tile + r * kFrameBytes), rows[r]);
        }
        return;
    }
    for (int64_t t = 0; t < tileCount; ++t, tile += kTileBytes)
    {
        // Row s holds slot s of the 16 frames: frames 0-7 in the low half, 8-15 in the high half.
        __m256i rows[8];
        if (copies < 8)
        {
            // Some slot keeps (or ORs into) its old content: turn the frames into rows first.
            for (int r = 0; r < 8; ++r)
                rows[r] = _mm256_loadu2_m128i(reinterpret_cast<const __m128i*>(tile + (r + 8) * kFrameBytes),
                                              reinterpret_cast<const __m128i*>(tile + r * kFrameBytes));
            Transpose8x8(rows);
        }
        else
        {
            // Every slot is copied over; an OR before its slot's copy is overwritten by it.
            for (__m256i& row : rows)
                row = _mm256_setzero_si256();
        }
        for (int64_t l = 0; l < activeCount; ++l)
        {
            const BoardKernels::SSlotLane& lane = *active[l];
            const __m256i v = _mm256_loadu_si256(
                reinterpret_cast<const __m256i*>(lane.Source + 2 * (frameFirst - lane.FirstFrame) + 32 * t));
            rows[lane.Slot] = lane.Or ? _mm256_or_si256(rows[lane.Slot], v) : v;
        }
        Transpose8x8(rows);
        for (int r = 0; r < 8; ++r)
            _mm256_storeu2_m128i(reinterpret_cast<__m128i*>(tile + (r + 8) * kFrameBytes),
                                 reinterpret_cast<__m128i*>(tile + r * kFrameBytes), rows[r]);
    }
}
} // namespace BoardKernels_Avx2
