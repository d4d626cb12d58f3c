#include "BoardKernels.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#define VANDREL_X86 1
// The AVX2 forms live in their own file, compiled for AVX2, and run only after the CPU check.
namespace BoardKernels_Avx2
{
void Frames_Interleave_Tiles(uint8_t* frames, int64_t frameFirst, int64_t tileCount,
                             const BoardKernels::SSlotLane* const* active, int64_t activeCount);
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

void Frames_Interleave(uint8_t* frames, int64_t frameSlots, int64_t frameCount, const SSlotLane* lanes,
                       int64_t laneCount)
{
    if (frameSlots <= 0 || frameCount <= 0 || laneCount <= 0)
        return;
    const int64_t frameBytes = 2 * frameSlots;
#if defined(VANDREL_X86)
    // Frames of eight slots: 16 frames at a time as one 16-bit transpose. The lanes' ends cut the
    // frames into spans in which the same lanes are at work; the frames of a span that do not fill a
    // whole tile go pair by pair.
    constexpr int64_t kTile = 16;
    if (frameSlots == 8 && Avx2_Has())
    {
        std::vector<int64_t> cuts = {0, frameCount};
        for (int64_t l = 0; l < laneCount; ++l)
            for (int64_t cut : {lanes[l].FirstFrame, lanes[l].FirstFrame + lanes[l].PairCount})
                if (cut > 0 && cut < frameCount)
                    cuts.push_back(cut);
        std::sort(cuts.begin(), cuts.end());
        cuts.erase(std::unique(cuts.begin(), cuts.end()), cuts.end());
        std::vector<const SSlotLane*> active;
        for (size_t c = 0; c + 1 < cuts.size(); ++c)
        {
            const int64_t first = cuts[c], end = cuts[c + 1];
            active.clear();
            for (int64_t l = 0; l < laneCount; ++l)
                if (lanes[l].PairCount > 0 && lanes[l].FirstFrame <= first &&
                    first < lanes[l].FirstFrame + lanes[l].PairCount)
                    active.push_back(&lanes[l]);
            const int64_t tiles = (end - first) / kTile;
            if (!active.empty() && tiles > 0)
                BoardKernels_Avx2::Frames_Interleave_Tiles(frames, first, tiles, active.data(),
                                                           static_cast<int64_t>(active.size()));
            if (first + tiles * kTile < end)
                Block_Write(frames, frameBytes, lanes, laneCount, first + tiles * kTile, end);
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
