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

// ==== motion, status flags and speed profiles ====================================================
#include "EDirectionGeneral.h"
#include "EMotorId.h"
#include "SLcdKeyStatus.h"
#include "ELanguageType.h"
#include "EMacAddress.h"
#include "EWaveformMode.h"
#include <string>
#include <vector>

#include "SMotorParam.h" // the speed profile of one motor, as MotorParam_Set writes it

// The spit parameters that cross the interface.
struct SSpitParam
{
    int32_t interval_ms = 0;
    int32_t spitCount = 0;  // 0 switches spitting off
    int32_t frequency_Hz = 0;
    int32_t spitRang_Max = 0; // pixels from the spit position (USB boards only)
    int32_t spitRang_Min = 0;
};
class CPWCParam_SpitParam;
class Serialize_Waveform_Epson;
struct SWaveform_Line;
struct SCh7Param;
// ==== end of motion, status flags and speed profiles (types) =====================================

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

    // ==== motion, status flags and speed profiles (DLL_Helper_Motion.cpp) ===========================
    // Axis positions (main board, device 0); the millimetre forms log a second "failure".
    static bool MotorPos_X_Get(int& value);
    static bool MotorPos_Y_Get(int& value);
    static bool MotorPos_Tray_Get(int& value);
    static bool MotorPos_Wiper_Get(int& value);
    static bool MotorPos_Z_Get(int& value);
    static bool MotorPos_Y2_Get(int& value);
    static bool MotorPos_Get(EMotorId motor, int& value);
    static bool MotorPos_X_Get_mm(float& mm);
    // Pulses over the step calibration's pulses per inch; beyond float raises boost's overflow.
    static bool MotorPos_Y_Get_mm(float& mm);
    static bool MotorPos_Z_Get_mm(float& mm);
    static bool Step_Motor_Option_Set(unsigned value);
    static bool Step_Motor_Option_Get(unsigned& value);
    static bool LimitPos_X_mm_Set(float mm);
    static bool LimitPos_X_mm_Get(float& mm);
    static bool LimitPos_X_pixel_Get(int& pixel);
    static bool AccDistance_X_mm_Set(float mm);
    static bool AccDistance_X_mm_Get(float& mm);
    static bool MotorParam_Set(const SMotorParam& param);
    static bool Cmd_Move_Start(EMotorId motor, EDirectionGeneral direction);
    static bool Cmd_Motor2Origin(EMotorId motor);
    static bool Cmd_Move_Stop(EMotorId motor);
    // No command on this board generation: false, nothing sent.
    static bool Cmd_Move_Start(EMotorId motor, double distance, bool flag);

    // Motion parameters in the main-board EEPROM (device 0).
    static bool GearRatio_X_Get(double& ratio);
    static bool GearRatio_X_Set(double ratio);  // 16.16 fixed point, halves away from zero
    static bool InitParam_Pos_mm_X_Get(float& mm);
    static bool InitParam_Pos_mm_X_Set(float mm);
    static bool InitParam_Tray_Pos_Get(int& value);
    static bool InitParam_Tray_Pos_Set(int value);
    static bool InitParam_Tray_Speed_Get(int& value);
    static bool InitParam_Tray_Speed_Set(int value);
    static bool InitParam_Wiper_Speed_Get(int& value);
    static bool InitParam_Wiper_Speed_Set(int value);
    static bool OverPosition_Y_Set(int value);
    static bool InitParam_Pos_mm_Y_Get(float& mm);
    static bool InitParam_Pos_mm_Y_Set(float mm);
    static bool InitParam_Y_Speed_Get(int& value);
    static bool InitParam_Y_Speed_Set(int value);
    static bool InitParam_Z_Pos_Get(int& value);
    static bool InitParam_Z_Pos_Set(int value);
    static bool InitParam_Z_Pos_mm_Set(int mm);
    static bool InitParam_Z_Speed_Get(int& value);
    static bool InitParam_Z_Speed_Set(int value);
    static bool InitParam_X_Speed_Get(int& value);
    static bool InitParam_X_Speed_Set(int value);

    // Status flags of the work-status word (main register 19); the forms returning the bit give false
    // also when the read fails.
    static bool Work_Status_Get(int device, unsigned& value);
    static bool ExistHeadBoard();
    static bool IsInitCompleted();
    static bool IsUpdating(int device);
    static bool IsMediaPosition();
    static bool IsFull_BandCmdQueue(int device);
    static bool IsFull_BandCmdQueue();  // any data channel
    static bool BandCmdQueue_FullStatus_Check(int device, bool& full);
    static bool BandCmdQueue_FullStatus_Check(bool& full);  // all data channels
    static bool MotorBusy_X_Get(bool& busy);
    static bool MotorBusy_Y_Get(bool& busy);
    static bool MotorBusy_Z_Get(bool& busy);
    static bool MotorBusy_Get(EMotorId motor, bool& busy);
    static bool ExistHeadBoard(unsigned value);
    static bool IsInitCompleted(unsigned value);
    static bool IsUpdating_by_RegValue(unsigned value);
    static bool IsMediaPosition(unsigned value);
    static bool IsFull_BandCmdQueue_RegValue(unsigned value);
    static bool Version_Main_Exist_Tray(unsigned value);
    static bool GeneralSensor_IsHigh(unsigned word, int bit);  // bit modulo 32
    static bool MainBoardSensor_Get(unsigned& value);
    static bool LCDKeyStatus_Get(SLcdKeyStatus& keys);
    static bool FWUpdate_HeadBoardIndex_Get(int device, int& index);

    // Speed profiles (main registers 104-127 and 97-99). Values 0-2147483647; acceleration times in ms
    // (register ticks of 10 ns), 0-21474. Conversions beyond that raise boost's overflow errors.
#define DLL_HELPER_PROFILE_PAIR(name) \
    static bool name##_Get(int& value); \
    static bool name##_Set(int value);
#define DLL_HELPER_PROFILE_AXIS(axis) \
    DLL_HELPER_PROFILE_PAIR(MaxFreq_##axis) \
    DLL_HELPER_PROFILE_PAIR(MinFreq_##axis) \
    DLL_HELPER_PROFILE_PAIR(PulseCount_##axis) \
    DLL_HELPER_PROFILE_PAIR(AccTime_ms_##axis)
    DLL_HELPER_PROFILE_AXIS(X)
    DLL_HELPER_PROFILE_AXIS(Y)
    DLL_HELPER_PROFILE_AXIS(Tray)
    DLL_HELPER_PROFILE_AXIS(Z)
    DLL_HELPER_PROFILE_AXIS(Wiper)
    DLL_HELPER_PROFILE_AXIS(Y2)
    DLL_HELPER_PROFILE_PAIR(AccTime_ms_X_Print)
    DLL_HELPER_PROFILE_PAIR(MaxFreq_X_PrintReturn)
    DLL_HELPER_PROFILE_PAIR(AccTime_ms_X_PrintReturn)
#undef DLL_HELPER_PROFILE_AXIS
#undef DLL_HELPER_PROFILE_PAIR
    static bool Motor_MaxFreq_Get(EMotorId motor, int& value);
    static bool Motor_MaxFreq_Set(EMotorId motor, int value);
    static bool Motor_MinFreq_Get(EMotorId motor, int& value);
    static bool Motor_MinFreq_Set(EMotorId motor, int value);
    static bool Motor_PulseCount_Get(EMotorId motor, int& value);
    static bool Motor_PulseCount_Set(EMotorId motor, int value);
    static bool Motor_AccTime_ms_Get(EMotorId motor, int& value);
    static bool Motor_AccTime_ms_Set(EMotorId motor, int value);
    // ==== end of motion, status flags and speed profiles =============================================

    // ==== drive outputs, ink pumps, UV lamps and UV offsets (DLL_Helper_Output.cpp) =================
    // Drive-output word: bits 0-15 main register 12 (set = on), bits 16-31 the pumps of register 25
    // (set = on; the register is active low). The pump forms do nothing without ink bags. Every write
    // of register 12 or 25 holds that register's lock, read-modify-writes included.
    static bool DriveOutput(const std::vector<std::string>& names);
    static bool DriveOutput_openCertain(const std::vector<std::string>& names);
    static bool DriveOutput_closeCertain(const std::vector<std::string>& names);
    static bool DriveOutput(int device, unsigned word);
    static bool DriveOutput_openCertain(int device, unsigned word);
    static bool DriveOutput_closeCertain(int device, unsigned word);
    static bool DriveOutput_MB_set(int device, unsigned value);
    static bool DriveOutput_MB_get(int device, unsigned& value);
    static bool DriveOutput_MB_openCertain(int device, unsigned bits);
    static bool DriveOutput_MB_closeCertain(int device, unsigned bits);
    static bool DriveOutput_InkPump(int device, unsigned bits);
    static bool DriveOutput_InkPump_openCertain(int device, unsigned bits);
    static bool DriveOutput_InkPump_closeCertain(int device, unsigned bits);
    static bool UV_Left_Open();
    static bool UV_Left_Close();
    static bool UV_Right_Open();
    static bool UV_Right_Close();
    // UV lamp offsets (main registers 128-135): X pixels, -32767..32767, sign-magnitude on the board.
#define DLL_HELPER_UV_OFFSET(name) \
    static bool UVOffset_##name##_get(int& value); \
    static bool UVOffset_##name##_set(int value);
    DLL_HELPER_UV_OFFSET(O2E_Origin_Open)
    DLL_HELPER_UV_OFFSET(O2E_End_Open)
    DLL_HELPER_UV_OFFSET(O2E_Origin_Close)
    DLL_HELPER_UV_OFFSET(O2E_End_Close)
    DLL_HELPER_UV_OFFSET(E2O_Origin_Open)
    DLL_HELPER_UV_OFFSET(E2O_End_Open)
    DLL_HELPER_UV_OFFSET(E2O_Origin_Close)
    DLL_HELPER_UV_OFFSET(E2O_End_Close)
#undef DLL_HELPER_UV_OFFSET
    // ==== end of drive outputs, ink pumps, UV lamps and UV offsets ==================================

    // ==== identity, versions, print-data log and developer operations (DLL_Helper_Identity.cpp) =====
    static bool BoardMac_Set(int device, EMacAddress mac);  // Mac_1..Mac_9 only
    static bool BoardMac_Get(int device, EMacAddress& mac);
    // The panel holds 0 English, 1 Chinese; Japanese is written as English, Traditional as Simplified.
    static bool Language_Get(ELanguageType& language);
    static bool Language_Set(ELanguageType language);
    static bool BoardInit_Get(bool& done);
    static bool EmergencyStop_Get(unsigned& value);
    static bool ErrorCode_MainBoard(int device, unsigned& code);
    static bool ErrorCode_HeadBoard(int device, int headBoard, unsigned& code);
    static bool FWUpdate_HeadBoardIndex_Set(int device, int headBoard);
    static bool Version_Main(int device, unsigned& word);
    static bool Version_Main(unsigned word, std::wstring& text);
    static bool Version_Main(int device, std::wstring& text);
    static bool Version_Main_HeadCount(int device, int& count);
    static bool Version_Main_HeadCount(unsigned word, int& count);
    static bool Version_Main_Exist_UV(int device);
    static bool Version_Main_Exist_UV(unsigned word);
    static bool Version_Main_Exist_Wiper(int device);
    static bool Version_Main_Exist_Wiper(unsigned word);
    static bool Version_Main_Exist_Tray(int device);
    static bool Version_Head(int device, int headBoard, std::wstring& text, unsigned timeoutMs);
    static bool Version_Head_HeadCount(int device, int headBoard, int& count);
    static std::wstring RegValue_2_VersionStr(unsigned word);           // "2023-09-14 (02)"
    static std::wstring RegValue_2_VersionStr_Hardware(unsigned word);  // "HW_V2.3-FW_V10(A)"
    static bool Version_Hardware_Main(int device, unsigned& word);
    static bool Version_Hardware_Head(int device, int headBoard, unsigned& word, unsigned timeoutMs);

    // Print-data log of a head board (head registers 9 and 10), areas 64-66.
    static bool PrintData_Prepare(int headBoard, int area);
    static bool PrintData_Log(int headBoard, int firstAddress, int count);
    static bool Y_Job_Origin_Location_Set(EDirectionGeneral direction);
    static bool Y_Job_Origin_Location_Get(EDirectionGeneral& direction);
    static bool Is_Board_Emulate();
    // Developer operations. TestFunc and Test_EEProm act on an emulated board only: on a machine they
    // would switch every output on, or overwrite the motion board's EEPROM. Always true.
    static bool TestFunc();
    static bool Test_EEProm();
    static bool Test_SendPacket();
    // Part of the interface without an effect on this board generation: true, nothing touched.
    static bool BoardMacAddress_Get(EMacAddress& mac);
    static bool FineCalibration_Get(int a, int b, int& value);
    static bool FineCalibration_Set(int a, int b, int value);
    static bool Temperature_Actual_Get(int a, int b, float& value);
    static bool Temperature_Target_Get(int a, int b, float& value);
    static bool Temperature_Target_Set(int a, int b, float value);
    // ==== end of identity, versions, print-data log and developer operations ========================

    // ==== spitting (DLL_Helper_Spit.cpp) ============================================================
    // Head register 2 (head selection, bits 0-3) is written under its register lock. The setters
    // without a board act on every head board of the settings' list, in order, stopping at the first
    // failure.
    static bool Spit_Head_Select_Set(const std::vector<std::string>& names);
    static bool Spit_Head_Select_Set(int packed);  // head board k takes bits 8 (k mod 4) .. +3
    static bool Spit_Head_Select_Set(int device, int headBoard, int value);
    static bool Spit_Head_Select_Get(int headBoard, int& value);
    static bool Spit_Frequency_Hz_Set(int hz);  // period in ticks of 8 ns
    static bool Spit_Frequency_Hz_Get(int headBoard, int& hz);
    static bool Spit_Interval_ms_Set(int ms);  // 125000 ticks per ms, 0-34359 ms
    static bool Spit_Interval_ms_Get(int headBoard, int& ms);
    static bool Spit_Count_Set(int count);
    static bool Spit_Count_Get(int device, int headBoard, int& count);
    static bool SpitParam_Set(const CPWCParam_SpitParam& param);
    static bool SpitParam_Set(const SSpitParam& param);
    static bool SpitParam_Get(SSpitParam& param);
    // ==== end of spitting ============================================================================

    // ==== waveform selection and head settings (DLL_Helper_Waveform.cpp) ===========================
    // Head register 3: bits 0-2 the ROM waveform index, bit 3 RAM data. An index outside 0-7 is
    // refused before any write (it would set the RAM bit or spill beyond the field).
    static bool Epson_Waveform_Control_Set(int device, int headBoard, bool useRamData, int waveformIndex_rom);
    static bool Epson_Waveform_Control_Set(bool useRamData, int waveformIndex_rom);
    static bool Epson_Waveform_Control_Get(int device, int headBoard, bool& useRamData, int& waveformIndex_rom);
    static bool Epson_Waveform_UseRamData_Set(bool useRamData);  // all boards take board 0's index
    static bool Epson_Waveform_UseRamData_Get(int device, int headBoard, bool& useRamData);
    static bool WaveData_UseRamFlag_Set(int device, int headBoard, bool useRamData);
    static bool WaveData_UseRamFlag_Get(int device, int headBoard, bool& useRamData);
    static bool WaveformIndex_Set(int device, int headBoard, int index);
    static bool WaveformIndex_Set(int index);
    static bool WaveformIndex_Get(int device, int headBoard, int& index);
    static bool WaveformMode_Get(int device, int headBoard, EWaveformMode& mode);
    static bool WaveformMode_Set(EWaveformMode mode);
    static bool PulseWidth_percent_Get(int headBoard, int& percent);
    static bool PulseWidth_percent_Set(int device, int headBoard, int percent);
    static bool PulseWidth_percent_Set(int percent);
    static bool High_Voltage_Status(int headBoard, bool& status);  // true when bit 0 is clear
    // ==== end of waveform selection and head settings ===============================================

    // ==== wave-data RAM (DLL_Helper_WaveData.cpp) ===================================================
    // Points 0-2047 of 10-bit DA values with a channel-7 mark, written through head register 11 and
    // verified through registers 11 and 12 on the written device. An address above 2047 or a set of
    // more than 2048 points is refused before any write (the address field would wrap).
    static int WaveData_Voltage_2_DAValue(float volts);
    static bool WaveData_DA_Read(int firstAddress, const SWaveform_Line& line, const Serialize_Waveform_Epson& set,
                                 std::vector<unsigned>& words);
    static bool WaveData_Write(int device, int headBoard, unsigned address, unsigned value, bool mark);
    static bool WaveData_Write(unsigned address, unsigned value, bool mark);
    static bool WaveData_Read(int headBoard, unsigned address, unsigned& value, bool& mark);  // device 0
    static bool WaveData_Write(int firstAddress, const SWaveform_Line& line, const Serialize_Waveform_Epson& set,
                               int totalPoints);
    static bool WaveData_Write(const std::vector<SCh7Param>& ranges, const std::vector<int>& values);
    static bool WaveData_Write(const Serialize_Waveform_Epson& set, std::wstring& errorText);
    static bool WaveData_Count_Set(int count);
    static bool WaveData_Count_Get(int headBoard, int& count);
    static bool WaveData_Cmd_Set(unsigned word);  // bit order reversed
    // The point words of a set as memory-initialisation lines ("<address, 6 wide> : <word>;" CRLF);
    // false when the file cannot be opened, written or closed.
    static bool WaveData_2_Mif(const Serialize_Waveform_Epson& set, std::wstring path, int startAddress);
    // Line-coded upload: one word per line (registers 68, 69), channel-7 ranges (70, 71) and the
    // common words (64-67), with the operate flag (72) set for the whole upload and cleared on every
    // way out. Fields that do not fit their bits are refused before any write: line or range index
    // outside 0-255, more than 256 lines or ranges, a line of 512 points or more, a range count outside
    // 0-255 or a first address outside 0-2047.
    static bool WaveData2_Write(const Serialize_Waveform_Epson& set, bool completionNotice, std::wstring& errorText);
    static bool WaveData2_Data_Write(int lineIndex, const SWaveform_Line& line, const Serialize_Waveform_Epson& set,
                                     int lineCount, std::wstring& errorText);
    static bool WaveData2_Ch7_Write(int rangeIndex, const SCh7Param& range, int rangeCount, std::wstring& errorText);
    static bool Wave2_Voltage_Offset_Set(unsigned word);
    static bool Wave2_Scale_Set(unsigned word);
    static bool Wave2_Small_Loop_Set(unsigned word);
    static bool Wave2_Command_Set(unsigned word);  // bit order reversed
    static bool Wave2_Address_Set(unsigned word);
    static bool Wave2_Data_Set(unsigned word);
    static bool Wave2_Ch7_Address_Set(unsigned word);
    static bool Wave2_Ch7_Data_Set(unsigned word);
    static bool Wave2_Operate_Set(bool operate);
    static bool Wave2_Ch7_Data_Get(int headBoard, unsigned& word);
    static bool Wave2_Operate_Get(int headBoard, bool& operate);
    // ==== end of wave-data RAM ======================================================================
};
