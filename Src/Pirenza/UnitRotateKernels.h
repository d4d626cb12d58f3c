#pragma once
// The transposes behind the unit rotations. Internal to the library: callers have checked geometry;
// every pointer covers the lines and bytes it is given.
#include <cstdint>

#include "BandEnums.h"

namespace UnitRotateKernels
{
// Byte matrix transpose: D[i][k] = S[rowRev ? H - 1 - k : k][colRev ? B - 1 - i : i] for i < B, k < H
// (S: H lines of at least B bytes; D: B lines of at least H bytes). Bytes past H in a D line are not
// touched.
void Bytes_Transpose(const uint8_t* source, int64_t sourceBytesPerLine, int64_t height, int64_t bytes,
                     uint8_t* target, int64_t targetBytesPerLine, bool rowRev, bool colRev);

// Bit matrix transpose of 2-bit pixels into 1-bit lines: pixel x of source line y (W pixels, H lines)
// goes to target line (colRev ? W - 1 - x : x), its high bit at bit (rowRev ? H - 1 - y : y) and its
// low bit at bit (rowRev ? 2H - 1 - y : H + y), bits counted from the MSB of the line's first byte.
// The bits are ORed into the target, which the caller has zeroed; a target line holds 2H bits.
void Bits_Rotate2To1(const uint8_t* source, int64_t sourceBytesPerLine, int64_t width, int64_t height,
                     uint8_t* target, int64_t targetBytesPerLine, bool rowRev, bool colRev);

// Which of the four rotations a unit band takes: the columns (positions along X) run backwards for
// left-to-right passes, the rows (nozzles) backwards when the group's Y direction is 1 exactly when
// the unit faces backwards.
struct SRotateChoice
{
    bool rowRev = false;
    bool colRev = false;
};
inline SRotateChoice Rotate_Choose(EScanDirection_X scanDir, int yDirection, EUnitDirection unitDir)
{
    return {(yDirection == 1) == (unitDir == EUnitDirection::Backward), scanDir == EScanDirection_X::Left2Right};
}
} // namespace UnitRotateKernels
