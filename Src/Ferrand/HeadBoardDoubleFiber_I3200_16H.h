#pragma once
// Double-fibre head board of I3200 print heads: head type 96, sixteen heads, eight on each fibre (every
// position of the I3200 register table, one batch per head); banks 0-7 on fibre 0, 8-15 on fibre 1; in
// divide mode waveform bytes go to the fibre of the bank chosen last.
// A selection is applied head by head in divide mode, else as one node to the whole board.
#include "CHeadBoardDoubleFiber.h"

class HeadBoardDoubleFiber_I3200_16H : public CHeadBoardDoubleFiber
{
public:
    HeadBoardDoubleFiber_I3200_16H();

    bool DeviceSetWave(unsigned short* dotModes) override;                                      // 75
    bool SetWaveInfo(int head, __PRINT_WAVE_PARAM_NODE* node) override;                         // 78
    using CHeadBoardDoubleFiber::SetWaveInfo;

    static constexpr SFiberLayout I3200_16HLayout = {2, 8, true, 8, true, true, true, false, 0x4175, 4};

protected:
    const SFiberLayout& Layout() const override { return I3200_16HLayout; }
};
