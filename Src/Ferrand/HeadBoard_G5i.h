#pragma once
// Head board of G5i print heads on one register block: head type 112, eight heads of which positions
// 0-5 have registers. Its waveform description is always of the G5i kind (one file per head, with the
// dot bytes); a selection is always applied head by head with each head's eight dot bytes.
#include <cstdint>

#include "CHeadBoardDefault.h"

class HeadBoard_G5i : public CHeadBoardDefault
{
public:
    HeadBoard_G5i();

    bool DeviceSetDataCombinDir(unsigned char direction) override;                              // 34
    bool GetPrintHeadOffsetVoltage(int index, int32_t* value) override;                         // 39
    bool SetPrintHeadOffsetVoltage(int index, int32_t* value, int upper, int lower) override;   // 40
    int WaveSelToIndexListAll(unsigned int sel0, unsigned int sel1, int* list) override;        // 71
    bool LoadWaveInfo(const std::string& folder) override;                                      // 72
    int GetExtraWaveDDrIndex() override;                                                        // 73
    bool DeviceSetWave(unsigned short* dotModes) override;                                      // 75

    // One head's node and dot bytes in one batch of ten; a head without registers is true without
    // access. Not a slot: only DeviceSetWave calls it.
    bool SetWaveInfo(int head, __PRINT_WAVE_PARAM_NODE* node, const uint8_t* dotBytes);
    using CHeadBoardDefault::SetWaveInfo;

    // Registers of one G5i head position: select byte, dwWaveSel_0 word, first of eight dot bytes.
    struct SPosition
    {
        uint16_t Select;
        uint16_t Word;
        uint16_t Dots;
    };
    static constexpr int Positions = 6;
    static constexpr SPosition PositionRegisters[Positions] = {
        {0x4120, 0x4150, 0x41A0}, {0x4121, 0x4154, 0x41A8}, {0x4122, 0x4180, 0x41D0},
        {0x4123, 0x4184, 0x41D8}, {0x4124, 0x41C8, 0x41E0}, {0x4125, 0x41CC, 0x41E8},
    };
    // The eight dot bytes of head h for dot mode m: entry min(m, 7) of the head's block (block 0 when
    // the description holds fewer), zeros without any block.
    static void DotBytes_Get(const WaveInfo& waveInfo, unsigned int head, unsigned int dotMode, uint8_t (&bytes)[8]);
    // Offset-voltage register of index 1-8 on one G5i block (any other index: 0x4162).
    static uint16_t OffsetRegister(int index);
};
