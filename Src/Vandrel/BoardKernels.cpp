#include "BoardKernels.h"

namespace BoardKernels
{
void Avx2_Allow(bool) {}
void OrWords(uint8_t* dst, const uint8_t* src, int64_t bytes)
{
    for (int64_t i = 0; i < bytes; ++i)
        dst[i] |= src[i];
}
void Frames_Interleave(uint8_t*, int64_t, int64_t, const SSlotLane*, int64_t) {}
void Frames_Deinterleave(const uint8_t*, int64_t, int64_t, int64_t, int64_t, uint8_t*) {}
} // namespace BoardKernels
