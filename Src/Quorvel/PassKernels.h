#pragma once
// Byte loops of the pass split, on 64-bit words or AVX2 (chosen at run time). Internal to the split:
// callers have checked that every pointer covers length bytes.
#include <cstdint>

namespace PassKernels
{
// Lets tests and benchmarks run the word loops on a processor with AVX2 (true by default).
void Avx2_Allow(bool allow);
// True when the AVX2 loops run.
bool Avx2_Active();

// target[b] |= source[b] & mask[b] for b < length.
void OrAnd(uint8_t* target, const uint8_t* source, const uint8_t* mask, int64_t length);
// target[b] = source[b] & mask[b] for b < length.
void And(uint8_t* target, const uint8_t* source, const uint8_t* mask, int64_t length);
} // namespace PassKernels
