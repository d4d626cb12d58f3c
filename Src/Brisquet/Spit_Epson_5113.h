#pragma once
// Spitting of Epson 5113 heads: a 16-bit pattern per nozzle line, placed by dot size in head register
// 15, and the signal form (fall or rise data, head register 2 bits 4 and 5), on head board 0 of
// device 0.
#include "BandEnums.h"

class Spit_Epson_5113
{
public:
    // Dot size Small, Middle or Big; nozzle line 0-7. The spit count of head board 0, when above 0, is
    // written again to every head board afterwards.
    static bool Spit_Control(EDotSizeMode dotSize, int nozzleLine);

private:
    static bool FallData_Set();
    static bool RiseData_Set();
    static bool SignalStyle_Set(int nozzleLine);
    static bool SpitData_Set(EDotSizeMode dotSize, int nozzleLine);
};
