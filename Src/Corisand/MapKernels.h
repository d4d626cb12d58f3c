#pragma once
// The OR loops behind the table styles, and the plain byte OR that the board-band generation merges
// unit bands with. Callers have checked that every pattern, source byte and board byte they name lies
// inside its buffer.
#include <cstdint>

namespace MapKernels
{
// Lets tests run the loops without AVX2 on a processor that has it (true by default).
void Avx2_Allow(bool allow);

// For every source byte k below count: v = source[k] AND mask; when v is not 0, ORs the s bytes of
// patterns + index[v] * s (index null: v itself) into target + k * s. A masked byte of 0 has an
// all-zero pattern in every table, so it is skipped, and runs of zero source bytes cost a word test.
void Patterns_Or(const uint8_t* patterns, int64_t s, const uint8_t* source, int64_t count, uint8_t mask,
                 const uint8_t* index, uint8_t* target);

// The sparse form of a 1-bit frame-slot pattern: a slot is the bits `bits` of byte `column` of every
// frame (frames of frameBytes bytes, one per pixel). For the pixels of the first source bytes, ORs bits
// into that byte of frame 8k + p when pixel p of source byte k is set, and returns how many source
// bytes it did (a multiple of 4 / frameBytes). 0, with nothing written, when this processor or frame
// size has no such loop; the caller does the rest through the table's patterns, which give the same
// bits.
int64_t Slot_Or(const uint8_t* source, int64_t count, int64_t frameBytes, int column, uint8_t bits,
                uint8_t* target);

// The four slots of one segmented unit at once: slot t (0 … 3) is the bits `bits` of byte 4 x group + t
// of every frame (frames of frameBytes bytes). Byte t of words[j] holds the pixels of frames 8j to 8j + 7
// for slot t (first pixel in the high bit). ORs groups 0 to groupCount - 1 and returns true; false, with
// nothing written, when this processor or frame size has no such loop.
bool Slots4_Or(const uint32_t* words, int64_t groupCount, int64_t frameBytes, int group, uint8_t bits,
               uint8_t* target);

// Byte column `column` of rows of `width` bytes: row k takes source byte k (a store; the row's other
// bytes keep their values). Does the first source bytes whose rows lie wholly inside target's first
// rowCount rows, 32 / width rows per 256-bit write, and returns how many; 0 when this processor or
// width (2, 4, 8 or 16) has no such loop. The caller stores the rest.
int64_t Column_Store(const uint8_t* source, int64_t count, int64_t width, int column, int64_t rowCount,
                     uint8_t* target);

// Frames of frameBytes bytes (2, 4 or 8), two per source byte: frame 2k takes the high nibble of
// source byte k, frame 2k + 1 its low nibble, and ORs lut[nibble] into its byte `column` (lut[0] must be
// 0). Does the first source bytes, 16 / frameBytes per 256-bit write, and returns how many; 0 when this
// processor or frame size has no such loop. The caller does the rest.
int64_t Nibbles_Or(const uint8_t* source, int64_t count, int64_t frameBytes, int column, const uint8_t* lut,
                   uint8_t* target);

// target[i] |= source[i] for i below length.
void Bytes_Or(const uint8_t* source, uint8_t* target, int64_t length);
} // namespace MapKernels
