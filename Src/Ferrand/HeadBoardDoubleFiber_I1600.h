#pragma once
// Double-fibre head board of I1600 print heads: head type 96, four heads, two on each fibre (positions 0-1
// of the I3200 register table); banks 0-1 on fibre 0, 2-3 on fibre 1; every waveform byte goes to both
// fibres.
// A selection is applied head by head in divide mode, else as one node to the whole board.
#include "CHeadBoardDoubleFiber.h"

class HeadBoardDoubleFiber_I1600 : public CHeadBoardDoubleFiber
{
public:
    HeadBoardDoubleFiber_I1600();

    bool DeviceSetWave(unsigned short* dotModes) override;                                      // 75
    bool SetWaveInfo(int head, __PRINT_WAVE_PARAM_NODE* node) override;                         // 78
    using CHeadBoardDoubleFiber::SetWaveInfo;

    static constexpr SFiberLayout I1600Layout = {2, 2, false, 2, true, true, false, false, 0x4175, 4};

protected:
    const SFiberLayout& Layout() const override { return I1600Layout; }
};
