#pragma once
// Double-fibre head board of G5i print heads: head type 112, twelve heads, six on each fibre at the G5i
// head positions. Its waveform description is always of the G5i kind; a selection is always applied
// head by head with each head's eight dot bytes. Banks 0-5 lie on fibre 0, 6-11 on fibre 1; its bank
// select neither keeps the bank nor logs. The combine direction is bit 0 of 0x419B.
#include <cstdint>
#include <string>

#include "CHeadBoardDoubleFiber.h"

class HeadBoardDoubleFiber_G5i : public CHeadBoardDoubleFiber
{
public:
    HeadBoardDoubleFiber_G5i();

    bool GetPrintHeadOffsetVoltage(int index, int32_t* value) override;                         // 39
    bool SetPrintHeadOffsetVoltage(int index, int32_t* value, int upper, int lower) override;   // 40
    int WaveSelToIndexListAll(unsigned int sel0, unsigned int sel1, int* list) override;        // 71
    bool LoadWaveInfo(const std::string& folder) override;                                      // 72
    bool DeviceSetWave(unsigned short* dotModes) override;                                      // 75

    // One head's node and dot bytes in one batch of ten; a head without registers is true without
    // access. Not a slot: only DeviceSetWave calls it.
    bool SetWaveInfo(int head, __PRINT_WAVE_PARAM_NODE* node, const uint8_t* dotBytes);
    using CHeadBoardDoubleFiber::SetWaveInfo;

    static constexpr SFiberLayout G5iLayout = {2, 6, true, 6, false, false, false, false, 0x419B, 3};

protected:
    const SFiberLayout& Layout() const override { return G5iLayout; }
};
