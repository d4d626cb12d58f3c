#pragma once
// The device API of the packet generation, by device index (data channel, 0 the first) and board
// index: EEPROM parameters, board commands, firmware-application packets and soft reset, the band data
// start and frame counters. Every operation is static and returns true on success; a failure is
// logged as "failure" (Error) and returns false at once; out-parameters are written only on success.
// Conversions of signed interface values to board values are range-checked with boost's numeric_cast,
// whose overflow errors reach the caller.
#include <cstdint>

#include "DDL_Helper.h"
#include "PacketDefine.h"

// The per-band command record of the job senders (command 34).
struct SBandInfo_Board
{
    int32_t xDir = 0;             // X scan direction, the board's direction code (0-255)
    int32_t yDir = 0;             // 1 when the band's Y step is zero or positive, else 0
    int32_t yStep = 0;            // absolute Y step
    int32_t frameCountOfFire = 0; // frames per fire (0-255)
    int32_t fireCount = 0;
    int32_t xStartPos = 0;
    int32_t speed = 0;
    int32_t freqDiv = 0;          // frequency division (0-255)
    int32_t index = 0;            // band index
};

class DLL_Helper
{
public:
    // ---- EEPROM parameters (verified write, locked read) and the head-board type ----
    static bool EEprom_Set(int device, int boardIndex, ERegAddress_Head address, unsigned value);
    static bool EEprom_Set(int device, ERegAddress_Motion address, unsigned value);
    static bool EEprom_Set(int device, ERegAddress_Main address, unsigned value);
    static bool EEprom_Get(int boardIndex, ERegAddress_Head address, unsigned& value);
    static bool EEprom_Get(ERegAddress_Motion address, unsigned& value);
    static bool EEprom_Get(int device, ERegAddress_Main address, unsigned& value);
    static bool HeadBoardType_Get(int device, int boardIndex, unsigned& type, unsigned timeoutMs);

    // ---- board commands ----
    // Command 34 to the device. frameCountOfFire, xDir, freqDiv and yDir share the first word a byte
    // each: a value outside 0-255 is refused (logged, nothing sent).
    static bool Cmd_Print_Band(int device, const SBandInfo_Board& band);
    static bool Cmd_Print_Cancel();   // 35, device 0
    static bool Cmd_Print_Pause();    // 36, device 0
    static bool Cmd_Print_Resume();   // 37, device 0
    static bool Cmd_Print_Complete(); // 38, device 0
    // Commands 1 and 32 to every data channel in turn; the first failure ends the walk.
    static bool Cmd_Print_Data_Clear();
    static bool Cmd_Print_Job_Start();
    static bool Cmd_Print_Band_Data_Start(int device, int bandIndex, int allFrameCount);
    static bool Cmd_Exec(int device, EPc2Board_Cmd command);
    static bool Cmd_Exec(int device, EPc2Board_Cmd command, const unsigned char* payload, int length);
    static bool Cmd_LCDControl(int control, const unsigned char* data, int length);
    static bool Cmd_TemperatureSet(unsigned selector, unsigned short* values, int count);
    static bool Cmd_VoltageSet(unsigned selector, unsigned short* values, int count);
    static bool Cmd_EEprom_Read(unsigned short address);
    static bool Cmd_EEprom_Write(unsigned short address, unsigned char value);
    // Three BCD digits of tenths of a degree (the thousands digit is dropped).
    static unsigned Temperature_2_RegValue(float degrees);
    static float RegValue_2_Temperature(unsigned value);

    // ---- firmware-application packets and soft reset (device 0, no command lock) ----
    static bool UpdateFW_App(const SUFWAppPacketInfo& info, const unsigned char* data, int length, unsigned timeoutMs);
    static bool SoftReset(EBoardType board, int boardIndex);

    // ---- band data start and frame counters ----
    static bool BandIndex_Data_Get(int device, int& bandIndex);
    static bool FrameCount_Dst_Get(int device, int& count);
    static bool FrameCount_Cur_Get(int device, int& count);

    // Job start, then two 6656-byte bands of 3328-byte fires through CSendPrintData, each awaited at
    // most 30 s of clock time; false when a band did not complete normally.
    static bool Test_PrintProcedure();
};
