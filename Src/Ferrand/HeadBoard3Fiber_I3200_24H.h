#pragma once
// Three-fibre head board of I3200 print heads: head type 96, twenty-four heads, eight on each fibre
// (every position of the I3200 register table, one batch per head); banks 0-23, eight per fibre, bank b
// bit b mod 8 of fibre b / 8's bank-select byte. A selection is applied head by head in divide mode,
// else as one node to all three blocks.
#include "CHeadBoard3Fiber.h"

class HeadBoard3Fiber_I3200_24H : public CHeadBoard3Fiber
{
public:
    HeadBoard3Fiber_I3200_24H();

    bool DeviceSetWave(unsigned short* dotModes) override;              // 75
    bool SetWaveInfo(int head, __PRINT_WAVE_PARAM_NODE* node) override; // 78
    using CHeadBoard3Fiber::SetWaveInfo;
};
