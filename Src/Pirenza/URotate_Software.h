#pragma once
// Thread "URotate_Software": turns each 2-bit unit band pixel by pixel into 1-bit lines, one output
// line per input pixel column, holding first the high bits and then the low bits of that column.
// Output: width = input height * 2, height = input width, 1 bit per pixel, 1-byte alignment, the
// input's attributes. An input band marked empty gives an all-zero band; any depth other than 2 fails.
//
// Static rotations (source S: W pixels x H lines; destination D: W lines x 2H bits):
//   rotation                              D line for column x   high bit of S[y][x]   low bit
//   RowIndexStart2End_ColIndexStart2End   x                     y                     H + y
//   RowIndexEnd2Start_ColIndexStart2End   x                     H - 1 - y             2H - 1 - y
//   RowIndexStart2End_ColIndexEnd2Start   W - 1 - x             y                     H + y
//   RowIndexEnd2Start_ColIndexEnd2Start   W - 1 - x             H - 1 - y             2H - 1 - y
// A source that is not 2-bit or a destination without the geometry OriginUnit_2_AllocateDstUnit gives
// is refused ("failure", false).
#include "URotate_Base.h"

class URotate_Software : public URotate_Base
{
public:
    URotate_Software();
    // Stops and joins the thread before the base frees the held band and the pool.
    ~URotate_Software() override;

    static bool OriginUnit_2_AllocateDstUnit(const CBandData& source, CBandData& destination);
    static bool Rotate_RowIndexStart2End_ColIndexStart2End(const CBandData& source, CBandData& destination);
    static bool Rotate_RowIndexEnd2Start_ColIndexStart2End(const CBandData& source, CBandData& destination);
    static bool Rotate_RowIndexStart2End_ColIndexEnd2Start(const CBandData& source, CBandData& destination);
    static bool Rotate_RowIndexEnd2Start_ColIndexEnd2Start(const CBandData& source, CBandData& destination);

private:
    bool Band_Turn(const CBandData& input, CBandData& output) const override;
};
