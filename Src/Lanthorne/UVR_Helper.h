#pragma once
// UV lamp settings of packet-family machines held by the main board: the lamp mode (register 66,
// reached through the direct device layer) and the four lamp offsets in millimetres (each stored as
// two of the board's eight pixel offsets, through DLL_Helper). Which register value and which pixel
// offsets belong to a setting depends on the side of the X origin (the X field of the motor settings'
// origin type, read afresh at every call). Every operation answers true on success; a failing step
// logs "failure" and answers false. No state of its own.
#include "EUvLampMode.h"

class UVR_Helper
{
public:
    static bool UvLampMode_Get(EUvLampMode& mode);
    // A mode outside 0-5 is refused: "failure", nothing written, false.
    static bool UvLampMode_Set(EUvLampMode mode);

    // Writes both pixel offsets of the lamp side, the reading one first; a failed second write leaves
    // the first written.
    static bool LeftUV_LeftOffset_mm_set(float mm);
    static bool RightUV_LeftOffset_mm_set(float mm);
    static bool LeftUV_RightOffset_mm_set(float mm);
    static bool RightUV_RightOffset_mm_set(float mm);
    static bool LeftUV_LeftOffset_mm_get(float& mm);
    static bool RightUV_LeftOffset_mm_get(float& mm);
    static bool LeftUV_RightOffset_mm_get(float& mm);
    static bool RightUV_RightOffset_mm_get(float& mm);

private:
    static bool UvLampMode_2_Value(EUvLampMode mode, unsigned& value);
    static EUvLampMode Value_2_UvLampMode(unsigned value);
};
