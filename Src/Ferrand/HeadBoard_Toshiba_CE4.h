#pragma once
// Head board of Toshiba CE4 print heads: head type 128, four heads on one register block. Its waveform
// is not selected from a waveform description but written group by group through the wave index word
// and the eight wave bytes, so it loads no description and applies no selection.
#include <cstdint>

#include "CHeadBoardDefault.h"

class HeadBoard_Toshiba_CE4 : public CHeadBoardDefault
{
public:
    HeadBoard_Toshiba_CE4();

    bool SetToshibaPointMode(unsigned char mode) override;                                      // 57
    bool SetToshibaDataSequent(unsigned char sequence) override;                                // 58
    bool SetToshibaHeadIndexForReadVoltOrTemp(unsigned char head) override;                     // 59
    bool DeviceSetToshibaFireWaveTime(unsigned short time) override;                            // 60
    bool DeviceSetToshibaWaveSel(unsigned char* table) override;                                // 61
    bool DeviceGetToshibaCfgNo(unsigned char* configByte, unsigned short* configNumber) override; // 62
    bool DeviceSetToshibaDryRun(bool on) override;                                              // 63
    bool DeviceSetToshiBaWaveValue(unsigned short wave, unsigned char* bytes, bool data) override; // 65
    bool DeviceGetToshiBaWaveValue(unsigned short wave, unsigned char* bytes) override;         // 66
    bool ToshiBaWhitePointType_set(unsigned char* values, int count) override;                  // 67
    bool LoadWaveInfo(const std::string& folder) override;                                      // 72
    bool DeviceSetWave(unsigned short* dotModes) override;                                      // 75

    // White point types: two heads per byte of an 8-byte block.
    static constexpr int WhitePointTypes_Max = 16;
};
