#pragma once
// Double-fibre head board of I3200 print heads: head type 96, eight heads, four on each fibre (positions
// 0-3 of the I3200 register table); banks 0-3 on fibre 0, 4-7 on fibre 1; in divide mode waveform bytes go
// to the fibre of the bank chosen last.
// A selection is applied head by head in divide mode, else as one node to the whole board.
#include "CHeadBoardDoubleFiber.h"

class HeadBoardDoubleFiber_I3200 : public CHeadBoardDoubleFiber
{
public:
    HeadBoardDoubleFiber_I3200();

    bool DeviceSetWave(unsigned short* dotModes) override;                                      // 75
    bool SetWaveInfo(int head, __PRINT_WAVE_PARAM_NODE* node) override;                         // 78
    using CHeadBoardDoubleFiber::SetWaveInfo;

    static constexpr SFiberLayout I3200Layout = {2, 4, false, 4, true, true, true, true, 0x4175, 4};

protected:
    const SFiberLayout& Layout() const override { return I3200Layout; }
};
