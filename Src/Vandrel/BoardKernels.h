#pragma once
// Word-wide and SIMD loops of the board-band generation. Callers have checked every size; each
// pointer covers the bytes it is given.
#include <cstdint>

namespace BoardKernels
{
// Lets tests run the loops without AVX2 on a processor that has it (true by default).
void Avx2_Allow(bool allow);

// The interleaved board layout: frames of FrameSlots 16-bit slots (2 x FrameSlots bytes each). One
// lane is one unit's run of byte pairs placed into its slot: pair i (source bytes 2i and 2i + 1, in
// their own order) goes to bytes 2 x Slot and 2 x Slot + 1 of frame FirstFrame + i, copied or ORed.
// A run from the region's end into the last frames is the same lane with FirstFrame = frames - pairs.
struct SSlotLane
{
    const uint8_t* Source = nullptr; // 2 x PairCount bytes
    int64_t Slot = 0;                // 0 .. FrameSlots - 1
    int64_t FirstFrame = 0;          // FirstFrame + PairCount <= the frame count
    int64_t PairCount = 0;
    bool Or = false; // ORed into the slot instead of copied
};

// Writes the lanes into frames (frameCount frames of frameSlots slots) with the result of writing
// them one after the other in the given order (lanes may share a slot), frame block by frame block;
// bytes of slots no lane reaches keep their values.
void Frames_Interleave(uint8_t* frames, int64_t frameSlots, int64_t frameCount, const SSlotLane* lanes,
                       int64_t laneCount);

// The reverse for one slot: pairs pairCount of slot `slot` from frame firstFrame onwards into target
// (2 x pairCount bytes).
void Frames_Deinterleave(const uint8_t* frames, int64_t frameSlots, int64_t slot, int64_t firstFrame, int64_t pairCount,
                         uint8_t* target);
} // namespace BoardKernels
