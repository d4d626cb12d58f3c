#pragma once
// What travels between the workstation and the emulated boards of the packet generation, in one place.
// The packet face (CEmuPacketFace.cpp) decodes everything against these constants, and the raw-frame
// host (Host/EmuPacketHost.cpp) frames packets with them; neither uses the workstation's packet classes.
//
// Every packet starts with a 4-byte head: bytes 0-1 the packet size minus 2, big-endian; bytes 2-3 the
// packet kind (flag), little-endian. Every other multi-byte field is little-endian.
#include <cstdint>

namespace EmuPacketWire
{
constexpr uint32_t HeadSize = 4;

inline uint16_t Length_Get(const uint8_t* p) { return static_cast<uint16_t>((p[0] << 8) | p[1]); }
inline uint16_t Flag_Get(const uint8_t* p) { return static_cast<uint16_t>(p[2] | (p[3] << 8)); }
inline uint32_t U32_Get(const uint8_t* p)
{
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
inline void U32_Put(uint8_t* p, uint32_t v)
{
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
    p[2] = static_cast<uint8_t>(v >> 16);
    p[3] = static_cast<uint8_t>(v >> 24);
}
// Writes the 4-byte head of a packet of size bytes.
inline void Head_Put(uint8_t* p, uint32_t size, uint16_t flag)
{
    p[0] = static_cast<uint8_t>((size - 2) >> 8);
    p[1] = static_cast<uint8_t>(size - 2);
    p[2] = static_cast<uint8_t>(flag);
    p[3] = static_cast<uint8_t>(flag >> 8);
}

// ---- Flags ----------------------------------------------------------------------------------------------
constexpr uint16_t Flag_Print = 0;         // to the board: print data
constexpr uint16_t Flag_Firmware = 3;      // to the board: firmware data; from it: the confirmation
constexpr uint16_t Flag_Report = 4;        // from the board: automatic status report
constexpr uint16_t Flag_RegRead = 7;       // to the board: register read
constexpr uint16_t Flag_RegReadReply = 8;  // from the board: the value read
constexpr uint16_t Flag_Command = 9;       // to the board: command
constexpr uint16_t Flag_CommandReply = 10; // from the board: command confirmed
constexpr uint16_t Flag_RegWrite = 11;     // to the board: register write; from it: the acknowledgement

// ---- Register read (20 bytes) and write (24 bytes); the replies have the write's layout ------------------
// 4-11 zero | 12 board type | 13 board index | 14-15 zero | 16-19 register | 20-23 value (write, replies)
constexpr uint32_t Reg_BoardType = 12;
constexpr uint32_t Reg_BoardIndex = 13;
constexpr uint32_t Reg_Register = 16;
constexpr uint32_t Reg_Value = 20;
constexpr uint32_t RegRead_Size = 20;
constexpr uint32_t RegWrite_Size = 24;  // also the size of both replies
constexpr uint8_t Board_Main = 1;
constexpr uint8_t Board_Head = 3;
constexpr uint8_t Board_Motion = 4;
// EEPROM parameter n of a board is register EepromBase + n.
constexpr uint32_t EepromBase = 0x80000000u;
constexpr uint32_t Eeprom_EmulationMarker = 1035;  // holds EmulationMarker on every emulated main board
constexpr uint32_t EmulationMarker = 0x12345678u;

// ---- Command (16 bytes + payload) and its reply (16 bytes) ---------------------------------------------------
// 4-7 sequence number | 8-11 zero | 12-15 command code | 16.. payload
constexpr uint32_t Cmd_Sequence = 4;
constexpr uint32_t Cmd_Code = 12;
constexpr uint32_t Cmd_Payload = 16;
constexpr uint32_t CmdReply_Size = 16;
constexpr uint32_t Cmd_PrintDataClear = 1;
constexpr uint32_t Cmd_PrintJobStart = 32;
constexpr uint32_t Cmd_BandDataStart = 33;  // payload: band index, frame count (int32 each)
constexpr uint32_t Cmd_PrintBand = 34;      // payload: 24 bytes (below), recorded as sent
constexpr uint32_t Cmd_PrintCancel = 35;    // no payload, channel 0: every band queue flushed
constexpr uint32_t Cmd_PrintPause = 36;     // no payload, channel 0: no further band starts
constexpr uint32_t Cmd_PrintResume = 37;    // no payload, channel 0
constexpr uint32_t Cmd_PrintComplete = 38;  // no payload, channel 0
// Band command payload: six words. Word 0: byte 0 frames per fire, 1 X direction code (1 Positive, any
// other Negative), 2 frequency division (X pixels per fire), 3 Y direction (1 Positive, else Negative);
// then the fire count, the X start pixel (the band's low end), speed x frequency division, the absolute
// Y step in pulses and the band index. The printed span is fire count x frequency division pixels.
constexpr uint32_t Band_PayloadSize = 24;
constexpr uint32_t Band_Word0 = 0;
constexpr uint32_t Band_FireCount = 4;
constexpr uint32_t Band_XStart = 8;
constexpr uint32_t Band_YStep = 16;
constexpr uint32_t Band_Index = 20;
// Each data channel holds a queue of accepted band commands (capacity CEmuPrinter::BandQueue_Capacity_Set,
// default 4). While it is full, bit 7 of that channel's work status (register 19; on channel 0 also the
// report word) is set and a further band command is refused (no reply).
constexpr uint32_t WorkStatus_BandQueueFull = 1u << 7;
// Motion (EmuMotion.h): payload a motor id word; 7 without payload runs Y to the job origin.
constexpr uint32_t Cmd_Motor2Origin = 3;
constexpr uint32_t Cmd_MoveStart = 4;       // + 0x100 in the word: Positive
constexpr uint32_t Cmd_MoveStop = 5;
constexpr uint32_t Cmd_TemperatureSet = 7;

// ---- Print data (12-byte head + frame data) ---------------------------------------------------------------------
// 4-7 frame number within the band (from 0) | 8-11 band index | 12.. frame data
constexpr uint32_t Print_Frame = 4;
constexpr uint32_t Print_Band = 8;
constexpr uint32_t Print_HeadSize = 12;

// ---- Firmware data (8-byte head + data) and its confirmation (7 bytes) ------------------------------------------
// 4-7 packet information | 8.. data; the confirmation repeats the low 3 bytes of the information.
constexpr uint32_t Firmware_Info = 4;
constexpr uint32_t FirmwareConfirm_Size = 7;

// ---- Automatic report (44 bytes): ten 32-bit words from byte 4, as EEmuReportWord orders them ------------------
constexpr uint32_t Report_Size = 44;
constexpr uint32_t Report_Words = 4;
// Twice within the 100 ms the workstation allows a live link between packets, so its checks keep a margin.
constexpr uint32_t Report_PeriodMs = 50;

// ---- Registers the face gives a meaning; every other register keeps what was written (0 at power-on) ---------
constexpr uint32_t Reg_Version = 0;         // every board; soft reset: a write of 0, then of 1
constexpr uint32_t Reg_HeadBoardType = 1;   // head boards
constexpr uint32_t Reg_HeadHardwareVersion = 51;
// Main board, read-only: the report's words, and the print counters.
constexpr uint32_t Reg_MotorPos_X = 1;      // report word MotorPos_X
constexpr uint32_t Reg_MotorPos_Y = 2;      // report word MotorPos_Y
constexpr uint32_t Reg_KeyStatus = 6;       // report word KeyStatus
constexpr uint32_t Reg_MainSensor = 7;      // report word MainBoardSensor
constexpr uint32_t Reg_MotorPos_Z = 13;     // report word MotorPos_Z
constexpr uint32_t Reg_MotorPos_Tray = 3;   // motion model
constexpr uint32_t Reg_MotorPos_Wiper = 4;  // motion model
constexpr uint32_t Reg_MotorPos_Y2 = 14;    // motion model
constexpr uint32_t Reg_Y_Job_Origin_Location = 79;
// Y-origin sensor trigger flag: set nonzero by the board when command 7's run takes Y over the sensor
// (CEmuPrinter::YOriginSensor_Set); otherwise it keeps what was written, so a write of 0 clears it.
constexpr uint32_t Reg_Y_Origin_Sensor_Flag = 74;
constexpr uint32_t Reg_MotorProfile = 104;  // + 4 (motor - 1) + k: max, min frequency, pulse count, acceleration
constexpr uint32_t Reg_BandIndex = 16;      // band announced by the last command 33
constexpr uint32_t Reg_FrameCountDst = 17;  // frames announced
constexpr uint32_t Reg_FrameCountCur = 18;  // frames held from 0 without a gap
constexpr uint32_t Reg_WorkStatus = 19;     // report word WorkStatus
constexpr uint32_t Reg_EmergencyStop = 8;   // emergency-stop status (CEmuPrinter::EmergencyStop_Set)
constexpr uint32_t Reg_DriveOutput = 12;    // drive outputs; writes recorded with clock time
constexpr uint32_t Reg_InkPump = 25;        // ink-pump outputs; writes recorded with clock time
constexpr uint32_t Reg_LimitPos_X = 64;     // X limit in X pixels; all ones (-1) until written
constexpr uint32_t LimitPos_X_Unset = 0xFFFFFFFFu;
constexpr uint32_t Eeprom_HardwareVersion = 51;
constexpr uint32_t MainVersion = 0x01020304u;
constexpr uint32_t MainHardwareVersion = 0x00000102u;
constexpr uint32_t HeadVersion = 0x02010003u;
constexpr uint32_t HeadHardwareVersion = 0x00000201u;
constexpr uint32_t HeadBoardType = 66;
constexpr uint32_t SoftResetStuckValue = 5;

// ---- Raw Ethernet frames ------------------------------------------------------------------------------------------
// destination (6) | source (6) | the packet unchanged (its length sits in the 802.3 length field).
// Boards answer to BoardMac with byte 5 = the board's number (1-9); the workstation's address is the
// group address PcMac.
constexpr uint32_t Frame_AddressBytes = 12;
constexpr uint32_t Frame_MaxSize = 1496;
constexpr uint8_t BoardMac[6] = {0xA0, 0xB0, 0xC0, 0xD0, 0xE0, 0x00};
constexpr uint8_t PcMac[6] = {0xA1, 0xB1, 0xC1, 0xD1, 0xE1, 0x11};
} // namespace EmuPacketWire
