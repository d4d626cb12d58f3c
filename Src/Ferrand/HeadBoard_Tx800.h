#pragma once
// Head board of Tx800 print heads: head type 0x3000, four heads on one register block. Its nodes are
// the second half of the wave parameter node (byWaveNumBA to dwWaveConfBitsB), and both selection
// words of a node are its dwWaveSelBA.
#include <cstdint>

#include "CHeadBoardDefault.h"

class HeadBoard_Tx800 : public CHeadBoardDefault
{
public:
    HeadBoard_Tx800();

    int GetExtraWaveDDrIndex() override;                                                        // 73
    bool GetWaveSelInfo(unsigned short head, int dotMode, int* count, int* sel0, int* sel1) override; // 74
    bool DeviceSetWave(unsigned short* dotModes) override;                                      // 75
    bool SetWaveInfo(__PRINT_WAVE_PARAM_NODE* node, std::vector<SAddrInfo>& batch) override;    // 76
    bool SetWaveInfo(__PRINT_WAVE_PARAM_NODE* node) override;                                   // 77
    bool SetWaveInfo(int head, __PRINT_WAVE_PARAM_NODE* node) override;                         // 78

    // Registers of one head: byWaveNumBA, dwWaveSelBA, dwWaveConfBitsB, dwWaveConfBitsA.
    struct SHeadRegisters
    {
        uint16_t Select;
        uint16_t WaveSel;
        uint16_t ConfBitsB;
        uint16_t ConfBitsA;
    };
    static constexpr int Heads = 4;
    static constexpr SHeadRegisters HeadRegisters[Heads] = {
        {0x4120, 0x4150, 0x4154, 0x4158},
        {0x4121, 0x41A0, 0x41A4, 0x41A8},
        {0x4122, 0x41B0, 0x41B4, 0x41B8},
        {0x4123, 0x41D0, 0x41D4, 0x41D8},
    };

private:
    static void WholeBoard_Add(const __PRINT_WAVE_PARAM_NODE& node, std::vector<SAddrInfo>& batch);
};
