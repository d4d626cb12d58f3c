#pragma once
// Four-fibre head board of I3200 print heads: head type 96, sixteen heads, four on each fibre (positions
// 0-3 of the I3200 register table, three single writes per head). A selection is applied head by head
// in divide mode, else as one node to all four blocks.
#include "CHeadBoard4Fiber.h"

class HeadBoard4Fiber_I3200 : public CHeadBoard4Fiber
{
public:
    HeadBoard4Fiber_I3200();

    bool DeviceSetWave(unsigned short* dotModes) override; // 75
    // A head outside 0-15 writes nothing and answers false.
    bool SetWaveInfo(int head, __PRINT_WAVE_PARAM_NODE* node) override; // 78
    using CHeadBoard4Fiber::SetWaveInfo;
};
