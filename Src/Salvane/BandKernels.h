#pragma once
// Word-wide and SIMD loops behind the band operations. Internal to the band library: the callers
// have checked geometry and sizes; every pointer covers the lines and bytes it is given.
#include <cstdint>

namespace BandKernels
{
// Lets tests run the loops without AVX2 on a processor that has it (true by default).
void Avx2_Allow(bool allow);

// One 90-degree turn of a packed bitmap, as a transpose of its bit matrix.
// Rows are the output pixels: row p reads source line (clockwise ? Height - 1 - p : p); rows at or
// past RowCount read as zero. A source byte column c feeds
//   bit mode (PairMode false): output lines of bit positions 8c .. 8c + 7 (clockwise x, else
//     BitsPerLine - 1 - x), one output bit per row;
//   pair mode (PairMode true, 2-bit pixels kept): output lines of pixels 4c .. 4c + 3 (clockwise x,
//     else BitsPerLine / 2 - 1 - x), two output bits per row.
// Only output lines that exist are written, and in them only the bytes that hold rows, so byte
// column ranges given to different threads never write the same byte.
struct STransposeJob
{
    const uint8_t* Source = nullptr;
    int64_t SourceBytesPerLine = 0;
    int64_t SourceHeight = 0;
    int64_t BitsPerLine = 0; // valid bits of a source line
    int64_t RowCount = 0;    // output pixels per output line
    uint8_t* Target = nullptr;
    int64_t TargetBytesPerLine = 0;
    bool Clockwise = true;
    bool PairMode = false;
};
// Runs the source byte columns [columnFirst, columnEnd).
void Transpose_Run(const STransposeJob& job, int64_t columnFirst, int64_t columnEnd);

// Reverses the pixel order of one run of bytes (1 or 2 bits per pixel), byte order and pixels
// within the bytes together.
void Bytes_Reverse(const uint8_t* source, uint8_t* target, int64_t length, int bitsPerPixel);
// target = source shifted towards bit 0 by shiftBits, zero filled; source may be target.
void Bits_ShiftLeft(const uint8_t* source, uint8_t* target, int64_t length, int64_t shiftBits);
// Inverts the first validBits bits of every line and zeroes the rest of the line.
void Lines_Invert(uint8_t* bytes, int64_t height, int64_t bytesPerLine, int64_t validBits);
// Zeroes bits validBits onwards of every line.
void Lines_PaddingClear(uint8_t* bytes, int64_t height, int64_t bytesPerLine, int64_t validBits);
// Number of set bits.
int64_t Bits_Count(const uint8_t* bytes, int64_t length);
// True when every byte is zero.
bool Bytes_AllZero(const uint8_t* bytes, int64_t length);

// X pass: output pixel k of a line is source pixel index + count * k, built in whole output bytes
// (depth 1 or 2, count 2 or 4, index below count). Output bytes b with b < targetBytesPerLine and
// count * b < sourceBytesPerLine are written.
void XPass_Extract(const uint8_t* source, int64_t sourceBytesPerLine, uint8_t* target, int64_t targetBytesPerLine,
                   int64_t height, int depth, int count, int index);

// 1 bit to 2 bits: every source pixel becomes a 2-bit pixel of value dotValue (1 … 3) or 0. Output
// byte 2j (and 2j + 1) come from source byte j while they lie below targetBytesPerLine.
void Bit1ToBit2_Expand(const uint8_t* source, int64_t sourceBytesPerLine, uint8_t* target,
                       int64_t targetBytesPerLine, int64_t height, int dotValue);
} // namespace BandKernels
