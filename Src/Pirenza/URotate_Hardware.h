#pragma once
// Thread "URotate_Hardware": turns each unit band byte by byte so that each output line is one byte
// column of the input (one position along X across all nozzle rows), the pixel packing of the bytes
// unchanged. Output: width = input height, height = input bytes per line, 8 bits per pixel, 1-byte
// alignment, the input's attributes with bitsPerPixel_actual = the input's bits per pixel.
//
// Static rotations (source S: H lines of B bytes; destination D: B lines of H bytes, byte k of line i):
//   RowIndexStart2End_ColIndexStart2End   D[i][k] = S[k][i]
//   RowIndexEnd2Start_ColIndexStart2End   D[i][k] = S[H - 1 - k][i]
//   RowIndexStart2End_ColIndexEnd2Start   D[i][k] = S[k][B - 1 - i]
//   RowIndexEnd2Start_ColIndexEnd2Start   D[i][k] = S[H - 1 - k][B - 1 - i]
// A destination that does not have the geometry OriginUnit_2_AllocateDstUnit gives is refused
// ("failure", false).
#include "URotate_Base.h"

class URotate_Hardware : public URotate_Base
{
public:
    URotate_Hardware();
    // Stops and joins the thread before the base frees the held band and the pool.
    ~URotate_Hardware() override;

    static bool OriginUnit_2_AllocateDstUnit(const CBandData& source, CBandData& destination);
    static bool Rotate_RowIndexStart2End_ColIndexStart2End(const CBandData& source, CBandData& destination);
    static bool Rotate_RowIndexEnd2Start_ColIndexStart2End(const CBandData& source, CBandData& destination);
    static bool Rotate_RowIndexStart2End_ColIndexEnd2Start(const CBandData& source, CBandData& destination);
    static bool Rotate_RowIndexEnd2Start_ColIndexEnd2Start(const CBandData& source, CBandData& destination);

private:
    bool Band_Turn(const CBandData& input, CBandData& output) const override;
};
