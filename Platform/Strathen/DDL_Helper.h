#pragma once
// The packet-level direct device layer: register reads and writes, packets and packet sets per device
// (one device per data channel, 0 the first), and the receive side (matchers and the report parser).
//
// Registers travel as register-read requests (flag 7) answered by flag-8 replies, and register-write
// requests (flag 11) acknowledged by a flag-11 packet. Neither reply carries a request number; the
// layer gives each reply to the request it answers and drops, with a log line, one that comes after
// its request timed out (StrathenRegLines.h). A board's EEPROM parameter n is register 0x80000000 + n.
// Every operation returns true on success; a failure is logged as "failure".
//
// The link runs over one backend (StrathenBackend.h), chosen once, before Initialize: the emulated
// printer of this process when PRINTER_EMULATOR=1 or a test selected it, raw Ethernet otherwise.
#include <cstdint>
#include <memory>

#include "PacketDefine.h"

class Packet_Base;
class MonitorP_Base;
class PacketMatchProcedure;
class AutoPacket_Parser;
class CustomConditionVariable_Manual;

// Main-board registers (board type 1, board index 0) and EEPROM parameters.
enum ERegAddress_Main : uint32_t
{
    RegMain_Version = 0,
    RegMain_MotorPos_X = 1,
    RegMain_MotorPos_Y = 2,
    RegMain_MotorPos_Tray = 3,
    RegMain_MotorPos_Wiper = 4,
    RegMain_Language = 5,
    RegMain_LCDKeyStatus = 6,
    RegMain_Sensor = 7,
    RegMain_EmergencyStop = 8,
    RegMain_BoardInit = 9,
    RegMain_DriveOutput = 12,
    RegMain_MotorPos_Z = 13,
    RegMain_MotorPos_Y2 = 14,
    RegMain_BandIndex_Data = 16,
    RegMain_FrameCount_Dst = 17,
    RegMain_FrameCount_Cur = 18,
    RegMain_WorkStatus = 19,
    RegMain_ErrorCode = 20,
    RegMain_FWUpdate_HeadBoardIndex = 22,
    RegMain_InkPump = 25,
    RegMain_LimitPos_X = 64,
    RegMain_AccDistance_X = 65,
    RegMain_UvLampMode = 66,
    RegMain_Y_Job_Origin_Location = 79,
    RegMain_AccTime_X_Print = 97,
    RegMain_MaxFreq_X_PrintReturn = 98,
    RegMain_AccTime_X_PrintReturn = 99,
    RegMain_Step_Motor_Option = 102,
    // Speed profile of motor m (0 X, 1 Y, 2 tray, 3 Z, 4 wiper, 5 Y2), value k (0 maximum frequency,
    // 1 minimum frequency, 2 pulse count, 3 acceleration time): RegMain_MotorProfile + 4 m + k.
    RegMain_MotorProfile = 104,
    RegMain_MotorProfile_Last = 127,
    // UV lamp offsets, in order: O2E origin open, O2E end open, O2E origin close, O2E end close, E2O
    // origin open, E2O end open, E2O origin close, E2O end close.
    RegMain_UVOffset_First = 128,
    RegMain_UVOffset_Last = 135,

    RegMain_EEprom_GearRatio_X = 0x80000000u,
    RegMain_EEprom_InitPos_X = 0x80000001u,
    RegMain_EEprom_InitPos_Tray = 0x80000002u,
    RegMain_EEprom_InitSpeed_Tray = 0x80000003u,
    RegMain_EEprom_InitSpeed_Wiper = 0x80000004u,
    RegMain_EEprom_BoardMac = 0x80000005u,
    RegMain_EEprom_OverPosition_Y = 0x80000006u,
    RegMain_EEprom_InitPos_Y = 0x80000008u,
    RegMain_EEprom_InitSpeed_Y = 0x80000009u,
    RegMain_EEprom_InitPos_Z = 0x8000000Au,
    RegMain_EEprom_InitSpeed_Z = 0x8000000Bu,
    RegMain_EEprom_InitSpeed_X = 0x8000000Eu,
    RegMain_EEprom_HardwareVersion = 0x80000033u,
    RegMain_EEprom_EmulationMarker = 0x8000040Bu,  // 0x12345678 on an emulated board
};

// Head-board registers (board type 3, board index = head-board index).
enum ERegAddress_Head : uint32_t
{
    RegHead_Version = 0,
    RegHead_BoardType = 1,
    RegHead_Spit_Head_Select = 2,
    RegHead_Epson_Waveform_Control = 3,
    RegHead_PulseWidth_percent = 4,
    RegHead_ErrorCode = 5,
    RegHead_PrintData_LogAddress = 9,
    RegHead_PrintData_LogData = 10,
    RegHead_WaveData_Address = 11,
    RegHead_WaveData_Read = 12,
    RegHead_WaveData_Count = 13,
    RegHead_WaveData_Cmd = 14,
    RegHead_Spit_Data = 15,
    RegHead_High_Voltage_Status = 17,
    RegHead_Spit_Count = 32,
    RegHead_Spit_Interval = 33,
    RegHead_Spit_Frequency = 34,
    RegHead_HardwareVersion = 51,
    RegHead_Wave2_Voltage_Offset = 64,
    RegHead_Wave2_Scale = 65,
    RegHead_Wave2_Small_Loop = 66,
    RegHead_Wave2_Command = 67,
    RegHead_Wave2_Address = 68,
    RegHead_Wave2_Data = 69,
    RegHead_Wave2_Ch7_Address = 70,
    RegHead_Wave2_Ch7_Data = 71,
    RegHead_Wave2_Operate = 72,

    RegHead_EEprom_Base = 0x80000000u,
};

// Motion board (board type 4, board index 0): reached through its EEPROM parameters only.
enum ERegAddress_Motion : uint32_t
{
    RegMotion_EEprom_Base = 0x80000000u,
};

// One set of print packets laid out back to back. The layer signals completeEvent once every packet
// of the set has gone out (at once for an empty set); the buffer is read only until then, or until
// PacketSet_Cancel returns.
struct SParam_PacketBufferSend
{
    const unsigned char* buffer = nullptr;  // first packet of the set
    int bufferSize = 0;                     // bytes of the set: packet count x packetSize
    int packetSize = 0;                     // bytes of one packet
    std::shared_ptr<CustomConditionVariable_Manual> completeEvent;
};

// The two backends of the link.
enum class EStrathenBackendKind : uint8_t
{
    RawEthernet,
    Emulator,
};

class DDL_Helper
{
public:
    // Starts the chosen backend and its receive thread; the argument is unused (kept for callers).
    // True also when already initialised.
    static bool Initialize(bool reserved = false);
    // Cancels every device's sets, stops the backend; no packet is received afterwards.
    static bool UnInitialize();
    static bool IsInitialized();
    // The developers' test entry of the device layer: does nothing here; true.
    static bool TestFunc() { return true; }

    // Chooses the backend; refused (false, logged) while initialised, so a running link is never
    // replaced. Without a call, PRINTER_EMULATOR=1 chooses the emulator and anything else raw Ethernet.
    static bool Backend_Select(EStrathenBackendKind kind);
    static EStrathenBackendKind Backend_Kind();

    // Register reads. The form without a time-out waits 2000 ms. On true value holds the 32 bits. A read
    // of a register whose earlier read timed out goes out once that late reply came, or once it could
    // no longer come (as long again as that read's time-out, at most 2000 ms, or the device silent for
    // 500 ms); its own time-out runs from its sending.
    static bool Reg_Read(int device, EBoardType board, int boardIndex, ERegAddress_Main reg, unsigned& value);
    static bool Reg_Read(int device, EBoardType board, int boardIndex, ERegAddress_Head reg, unsigned& value,
                         unsigned timeoutMs);
    static bool Reg_Read(int device, EBoardType board, int boardIndex, unsigned reg, unsigned& value,
                         unsigned timeoutMs);
    static bool Reg_Read(int device, const SRegInfo_Read& info, unsigned& value, unsigned timeoutMs);
    // Register writes: true once the board acknowledged this write, within 2000 ms; an acknowledgement
    // that echoes another write's value of the register does not count.
    static bool Reg_Write(int device, EBoardType board, int boardIndex, ERegAddress_Main reg, unsigned value);
    static bool Reg_Write(int device, EBoardType board, int boardIndex, ERegAddress_Head reg, unsigned value);
    static bool Reg_Write(int device, EBoardType board, int boardIndex, unsigned reg, unsigned value);
    static bool Reg_Write(int device, const SRegInfo_Read& info, unsigned value);

    // Sends one packet as it stands; no reply is awaited.
    static bool Packet_Add(int device, const Packet_Base& packet);
    // Registers the monitor with the device's matcher, then sends; true once a packet received on the
    // device matched the monitor within timeoutMs.
    static bool Packet_SendWaitReply(int device, const Packet_Base& packet, MonitorP_Base& monitor,
                                     unsigned timeoutMs);
    // Queues a set of print packets; false when the link did not take it within timeoutMs (the caller
    // retries). An empty set completes at once.
    static bool PacketSet_Add(int device, const SParam_PacketBufferSend& set, unsigned timeoutMs);
    // Drops the device's queued sets (their events are not signalled) and returns once none of their
    // buffers is read any more.
    static bool PacketSet_Cancel(int device);

    // The device's receive-side matcher (a matcher that never receives for a device out of range).
    static PacketMatchProcedure& MatchFrame_Get(int device);
    // The process-wide automatic-report parser.
    static AutoPacket_Parser& AutoPacket_Parser_Get();
    // True when device 0 received any packet within the last ms of clock time.
    static bool ExistBoardPacket(int ms);

    // Devices the layer can address (indexes 0 .. MaxDevices - 1).
    static constexpr int MaxDevices = 16;
};
