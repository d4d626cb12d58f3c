#pragma once
// Head board of I3200 print heads on one register block: head type 96, four heads (eight on board
// type 136), each head at one of the block's eight wave-node positions. In divide mode a selection is
// applied head by head, else the default board's whole-board node.
#include <cstdint>

#include "CHeadBoardDefault.h"

class HeadBoard_I3200 : public CHeadBoardDefault
{
public:
    HeadBoard_I3200();

    bool DeviceSetDataChannel(unsigned short channels) override;                                // 21
    int GetExtraWaveDDrIndex() override;                                                        // 73
    bool DeviceSetWave(unsigned short* dotModes) override;                                      // 75
    bool SetWaveInfo(int head, __PRINT_WAVE_PARAM_NODE* node) override;                         // 78
    using CHeadBoardDefault::SetWaveInfo;

    // Registers of one I3200 head position on fibre 0 (fibre f: + 0x100 * f): byWaveNum, dwWaveSel_0,
    // dwWaveConfBits. The third words skip the wave memory and bank registers 0x41C0-0x41C3.
    struct SPosition
    {
        uint16_t Select;
        uint16_t Word;
        uint16_t ConfBits;
    };
    static constexpr int Positions = 8;
    static constexpr SPosition PositionRegisters[Positions] = {
        {0x4120, 0x4150, 0x4158}, {0x41A4, 0x4154, 0x41B0}, {0x41A5, 0x41A8, 0x41B4}, {0x41A6, 0x41AC, 0x41B8},
        {0x4174, 0x41D0, 0x41BC}, {0x4175, 0x41D4, 0x41C4}, {0x4176, 0x41D8, 0x41C8}, {0x4177, 0x41DC, 0x41CC},
    };
};
