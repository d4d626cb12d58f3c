#include "BoardKernels.h"

#include <algorithm>
#include <atomic>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#define VANDREL_X86 1
// The AVX2 forms live in their own file, compiled for AVX2, and run only after the CPU check.
namespace BoardKernels_Avx2
{
int64_t OrWords(uint8_t* dst, const uint8_t* src, int64_t bytes);
bool Frames_Interleave_Tile(uint8_t* frames, int64_t tileFrame, const BoardKernels::SSlotLane* lanes,
                            int64_t laneCount);
} // namespace BoardKernels_Avx2
#endif

namespace BoardKernels
{
namespace
{
std::atomic<bool> g_avx2Allowed{true};

bool Avx2_Has()
{
#if defined(VANDREL_X86)
    static const bool avx2 = __builtin_cpu_supports("avx2");
    return avx2 && g_avx2Allowed.load(std::memory_order_relaxed);
#else
    return false;
#endif
}

// Frames written per block: small enough that the block stays in the first-level cache while every
// lane passes over it, so each board byte leaves the cache once.
constexpr int64_t kBlockBytes = 8192;

// Lane pairs [first, end) of the lane's own numbering, into their frames.
void Lane_Write(uint8_t* frames, int64_t frameBytes, const SSlotLane& lane, int64_t first, int64_t end)
{
    const uint8_t* src = lane.Source + 2 * first;
    uint8_t* dst = frames + (lane.FirstFrame + first) * frameBytes + 2 * lane.Slot;
    int64_t i = first;
    if (lane.Or)
    {
        for (; i + 4 <= end; i += 4, src += 8)
        {
            uint64_t w;
            std::memcpy(&w, src, 8);
            for (int k = 0; k < 4; ++k, dst += frameBytes)
            {
                uint16_t v;
                std::memcpy(&v, dst, 2);
                v = static_cast<uint16_t>(v | static_cast<uint16_t>(w >> (16 * k)));
                std::memcpy(dst, &v, 2);
            }
        }
        for (; i < end; ++i, src += 2, dst += frameBytes)
        {
            dst[0] |= src[0];
            dst[1] |= src[1];
        }
        return;
    }
    for (; i + 4 <= end; i += 4, src += 8)
    {
        uint64_t w;
        std::memcpy(&w, src, 8);
        for (int k = 0; k < 4; ++k, dst += frameBytes)
        {
            const auto v = static_cast<uint16_t>(w >> (16 * k));
            std::memcpy(dst, &v, 2);
        }
    }
    for (; i < end; ++i, src += 2, dst += frameBytes)
        std::memcpy(dst, src, 2);
}

// Frames [frameFirst, frameEnd) of every lane, in lane order.
void Block_Write(uint8_t* frames, int64_t frameBytes, const SSlotLane* lanes, int64_t laneCount, int64_t frameFirst,
                 int64_t frameEnd)
{
    for (int64_t l = 0; l < laneCount; ++l)
    {
        const SSlotLane& lane = lanes[l];
        const int64_t first = std::max<int64_t>(frameFirst - lane.FirstFrame, 0);
        const int64_t end = std::min<int64_t>(frameEnd - lane.FirstFrame, lane.PairCount);
        if (first < end)
            Lane_Write(frames, frameBytes, lane, first, end);
    }
}
} // namespace

void Avx2_Allow(bool allow)
{
    g_avx2Allowed = allow;
}

void OrWords(uint8_t* dst, const uint8_t* src, int64_t bytes)
{
    int64_t i = 0;
#if defined(VANDREL_X86)
    if (Avx2_Has())
        i = BoardKernels_Avx2::OrWords(dst, src, bytes);
#endif
    for (; i + 8 <= bytes; i += 8)
    {
        uint64_t a, b;
        std::memcpy(&a, dst + i, 8);
        std::memcpy(&b, src + i, 8);
        a |= b;
        std::memcpy(dst + i, &a, 8);
    }
    for (; i < bytes; ++i)
        dst[i] |= src[i];
}

void Frames_Interleave(uint8_t* frames, int64_t frameSlots, int64_t frameCount, const SSlotLane* lanes,
                       int64_t laneCount)
{
    if (frameSlots <= 0 || frameCount <= 0 || laneCount <= 0)
        return;
    const int64_t frameBytes = 2 * frameSlots;
#if defined(VANDREL_X86)
    // Frames of eight slots: tiles of 16 frames as one 16-bit transpose, where the lanes allow it.
    constexpr int64_t kTile = 16;
    if (frameSlots == 8 && Avx2_Has())
    {
        int64_t t = 0;
        while (t < frameCount)
        {
            if (t + kTile <= frameCount && BoardKernels_Avx2::Frames_Interleave_Tile(frames, t, lanes, laneCount))
            {
                t += kTile;
                continue;
            }
            const int64_t end = std::min(t + kTile, frameCount);
            Block_Write(frames, frameBytes, lanes, laneCount, t, end);
            t = end;
        }
        return;
    }
#endif
    const int64_t block = std::max<int64_t>(kBlockBytes / frameBytes, 1);
    for (int64_t f = 0; f < frameCount; f += block)
        Block_Write(frames, frameBytes, lanes, laneCount, f, std::min(f + block, frameCount));
}

void Frames_Deinterleave(const uint8_t* frames, int64_t frameSlots, int64_t slot, int64_t firstFrame, int64_t pairCount,
                         uint8_t* target)
{
    const int64_t frameBytes = 2 * frameSlots;
    const uint8_t* src = frames + firstFrame * frameBytes + 2 * slot;
    for (int64_t i = 0; i < pairCount; ++i, src += frameBytes)
        std::memcpy(target + 2 * i, src, 2);
}
} // namespace BoardKernels
