#pragma once
// The one list of the device facade's operations, in the order of Communication_Base's virtual
// operations (that order is part of the interface: never reorder, insert or remove an entry). The
// virtual declarations, the packet family's default bodies, the DCC_Helper declarations and forwarding
// and the order check of tests/Dravik are all generated from it.
//
// X(kind, result, name, params, args, forwarded)
//   kind       the default body of Communication_Base (the packet family):
//                DLL       DLL_Helper::name forwarded
//                DDL       DDL_Helper::name forwarded (raw register access of the direct device layer)
//                ALWAYS_TRUE true without device access, out-values and buffers untouched
//                ALWAYS_FALSE false without device access
//                NOTHING   nothing (no result)
//                POSITIVE  EDirectionGeneral::Positive without device access
//                RESET     true without device access; DCC_Helper has its own body (returns false)
//              PENDING entries name DLL_Helper operations that this branch does not have yet: they
//              keep their place here but expand to nothing (no virtual, no facade operation).
//   params     the parameter list, args the arguments in call form, forwarded the arguments passed on
//              by the default body (a subset of args where the packet family ignores some).
#define DCC_OPERATIONS(X) \
    X(DLL, bool, TestFunc, (), (), ()) \
    X(DLL, bool, Test_SendPacket, (), (), ()) \
    X(DLL, bool, Test_EEProm, (), (), ()) \
    X(DLL, bool, Test_PrintProcedure, (), (), ()) \
    X(RESET, bool, ResetUsbMotorStatus, (), (), ()) \
    X(DLL, bool, High_Voltage_Status, (int boardIndex, bool& status), (boardIndex, status), (boardIndex, status)) \
    X(DLL, bool, PulseWidth_percent_Set, (int channel, int boardIndex, int percent), (channel, boardIndex, percent), (channel, boardIndex, percent)) \
    X(DLL, bool, PulseWidth_percent_Set, (int percent), (percent), (percent)) \
    X(DLL, bool, PulseWidth_percent_Get, (int boardIndex, int& percent), (boardIndex, percent), (boardIndex, percent)) \
    X(DLL, bool, Temperature_Target_Set, (int channel, int boardIndex, float degrees), (channel, boardIndex, degrees), (channel, boardIndex, degrees)) \
    X(DLL, bool, Temperature_Target_Get, (int channel, int boardIndex, float& degrees), (channel, boardIndex, degrees), (channel, boardIndex, degrees)) \
    X(DLL, bool, Temperature_Actual_Get, (int channel, int boardIndex, float& degrees), (channel, boardIndex, degrees), (channel, boardIndex, degrees)) \
    X(DLL, bool, FineCalibration_Set, (int channel, int boardIndex, int value), (channel, boardIndex, value), (channel, boardIndex, value)) \
    X(DLL, bool, FineCalibration_Get, (int channel, int boardIndex, int& value), (channel, boardIndex, value), (channel, boardIndex, value)) \
    X(DLL, bool, BoardMacAddress_Get, (EMacAddress& address), (address), (address)) \
    X(DLL, bool, UpdateFW_App, (const SUFWAppPacketInfo& info, const unsigned char* data, int length, unsigned timeoutMs), (info, data, length, timeoutMs), (info, data, length, timeoutMs)) \
    X(DLL, bool, SoftReset, (EBoardType board, int boardIndex), (board, boardIndex), (board, boardIndex)) \
    X(DLL, bool, DriveOutput, (const std::vector<std::string>& names), (names), (names)) \
    X(DLL, bool, DriveOutput, (int channel, unsigned value), (channel, value), (channel, value)) \
    X(DLL, bool, DriveOutput_closeCertain, (const std::vector<std::string>& names), (names), (names)) \
    X(DLL, bool, DriveOutput_openCertain, (const std::vector<std::string>& names), (names), (names)) \
    X(DLL, bool, DriveOutput_MB_set, (int channel, unsigned value), (channel, value), (channel, value)) \
    X(DLL, bool, DriveOutput_MB_get, (int channel, unsigned& value), (channel, value), (channel, value)) \
    X(DLL, bool, DriveOutput_InkPump, (int channel, unsigned pumps), (channel, pumps), (channel, pumps)) \
    X(DLL, bool, UV_Left_Open, (), (), ()) \
    X(DLL, bool, UV_Left_Close, (), (), ()) \
    X(DLL, bool, UV_Right_Open, (), (), ()) \
    X(DLL, bool, UV_Right_Close, (), (), ()) \
    X(DLL, bool, Version_Main, (unsigned word, std::wstring& text), (word, text), (word, text)) \
    X(DLL, bool, Version_Main, (int channel, std::wstring& text), (channel, text), (channel, text)) \
    X(DLL, bool, Version_Main, (int channel, unsigned& word), (channel, word), (channel, word)) \
    X(DLL, bool, Version_Main_HeadCount, (unsigned word, int& count), (word, count), (word, count)) \
    X(DLL, bool, Version_Main_HeadCount, (int channel, int& count), (channel, count), (channel, count)) \
    X(DLL, bool, Version_Main_Exist_UV, (unsigned word), (word), (word)) \
    X(DLL, bool, Version_Main_Exist_UV, (int channel), (channel), (channel)) \
    X(DLL, bool, Version_Main_Exist_Wiper, (unsigned word), (word), (word)) \
    X(DLL, bool, Version_Main_Exist_Wiper, (int channel), (channel), (channel)) \
    X(DLL, bool, Version_Main_Exist_Tray, (unsigned word), (word), (word)) \
    X(DLL, bool, Version_Main_Exist_Tray, (int channel), (channel), (channel)) \
    X(DLL, bool, Version_Head, (int channel, int board, std::wstring& text, unsigned waitMs), (channel, board, text, waitMs), (channel, board, text, waitMs)) \
    X(DLL, bool, Version_Head_HeadCount, (int channel, int board, int& count), (channel, board, count), (channel, board, count)) \
    X(DLL, bool, Version_Hardware_Main, (int channel, unsigned& word), (channel, word), (channel, word)) \
    X(DLL, bool, Version_Hardware_Head, (int channel, int board, unsigned& word, unsigned waitMs), (channel, board, word, waitMs), (channel, board, word, waitMs)) \
    X(DLL, bool, Epson_Waveform_Control_Set, (int channel, int boardIndex, bool useRam, int romIndex), (channel, boardIndex, useRam, romIndex), (channel, boardIndex, useRam, romIndex)) \
    X(DLL, bool, Epson_Waveform_Control_Set, (bool useRam, int romIndex), (useRam, romIndex), (useRam, romIndex)) \
    X(DLL, bool, Epson_Waveform_Control_Get, (int channel, int boardIndex, bool& useRam, int& romIndex), (channel, boardIndex, useRam, romIndex), (channel, boardIndex, useRam, romIndex)) \
    X(DLL, bool, Epson_Waveform_UseRamData_Set, (bool useRam), (useRam), (useRam)) \
    X(DLL, bool, Epson_Waveform_UseRamData_Get, (int channel, int boardIndex, bool& useRam), (channel, boardIndex, useRam), (channel, boardIndex, useRam)) \
    X(DLL, bool, WaveformMode_Get, (int channel, int boardIndex, EWaveformMode& mode), (channel, boardIndex, mode), (channel, boardIndex, mode)) \
    X(DLL, bool, WaveformMode_Set, (EWaveformMode mode), (mode), (mode)) \
    X(DLL, bool, WaveformIndex_Set, (int channel, int boardIndex, int romIndex), (channel, boardIndex, romIndex), (channel, boardIndex, romIndex)) \
    X(DLL, bool, WaveformIndex_Set, (int romIndex), (romIndex), (romIndex)) \
    X(DLL, bool, WaveformIndex_Get, (int channel, int boardIndex, int& romIndex), (channel, boardIndex, romIndex), (channel, boardIndex, romIndex)) \
    X(DLL, bool, WaveData_UseRamFlag_Set, (int channel, int boardIndex, bool useRam), (channel, boardIndex, useRam), (channel, boardIndex, useRam)) \
    X(DLL, bool, WaveData_UseRamFlag_Get, (int channel, int boardIndex, bool& useRam), (channel, boardIndex, useRam), (channel, boardIndex, useRam)) \
    X(DLL, bool, WaveData_Write, (int channel, int boardIndex, unsigned address, unsigned value, bool mark), (channel, boardIndex, address, value, mark), (channel, boardIndex, address, value, mark)) \
    X(DLL, bool, WaveData_Write, (unsigned address, unsigned value, bool mark), (address, value, mark), (address, value, mark)) \
    X(DLL, bool, WaveData_Write, (const Serialize_Waveform_Epson& waveform, std::wstring& error), (waveform, error), (waveform, error)) \
    X(DLL, bool, WaveData_Write, (int firstAddress, const SWaveform_Line& line, const Serialize_Waveform_Epson& waveform, int totalPoints), (firstAddress, line, waveform, totalPoints), (firstAddress, line, waveform, totalPoints)) \
    X(DLL, bool, WaveData_Write, (const std::vector<SCh7Param>& ch7, const std::vector<int>& values), (ch7, values), (ch7, values)) \
    X(DLL, bool, WaveData_Read, (int boardIndex, unsigned address, unsigned& value, bool& mark), (boardIndex, address, value, mark), (boardIndex, address, value, mark)) \
    X(DLL, bool, WaveData_DA_Read, (int firstAddress, const SWaveform_Line& line, const Serialize_Waveform_Epson& waveform, std::vector<unsigned>& values), (firstAddress, line, waveform, values), (firstAddress, line, waveform, values)) \
    X(DLL, bool, WaveData_2_Mif, (const Serialize_Waveform_Epson& waveform, std::wstring path, int firstAddress), (waveform, path, firstAddress), (waveform, path, firstAddress)) \
    X(DLL, int, WaveData_Voltage_2_DAValue, (float volts), (volts), (volts)) \
    X(DLL, bool, WaveData_Count_Set, (int count), (count), (count)) \
    X(DLL, bool, WaveData_Count_Get, (int boardIndex, int& count), (boardIndex, count), (boardIndex, count)) \
    X(DLL, bool, WaveData_Cmd_Set, (unsigned command), (command), (command)) \
    X(DLL, bool, WaveData2_Write, (const Serialize_Waveform_Epson& waveform, bool announce, std::wstring& error), (waveform, announce, error), (waveform, announce, error)) \
    X(DLL, bool, WaveData2_Data_Write, (int lineIndex, const SWaveform_Line& line, const Serialize_Waveform_Epson& waveform, int lineCount, std::wstring& error), (lineIndex, line, waveform, lineCount, error), (lineIndex, line, waveform, lineCount, error)) \
    X(DLL, bool, WaveData2_Ch7_Write, (int index, const SCh7Param& param, int count, std::wstring& error), (index, param, count, error), (index, param, count, error)) \
    X(DLL, bool, Wave2_Voltage_Offset_Set, (unsigned value), (value), (value)) \
    X(DLL, bool, Wave2_Scale_Set, (unsigned value), (value), (value)) \
    X(DLL, bool, Wave2_Small_Loop_Set, (unsigned value), (value), (value)) \
    X(DLL, bool, Wave2_Command_Set, (unsigned command), (command), (command)) \
    X(DLL, bool, Wave2_Address_Set, (unsigned value), (value), (value)) \
    X(DLL, bool, Wave2_Data_Set, (unsigned value), (value), (value)) \
    X(DLL, bool, Wave2_Ch7_Address_Set, (unsigned value), (value), (value)) \
    X(DLL, bool, Wave2_Ch7_Data_Set, (unsigned value), (value), (value)) \
    X(DLL, bool, Wave2_Ch7_Data_Get, (int boardIndex, unsigned& value), (boardIndex, value), (boardIndex, value)) \
    X(DLL, bool, Wave2_Operate_Set, (bool on), (on), (on)) \
    X(DLL, bool, Wave2_Operate_Get, (int boardIndex, bool& on), (boardIndex, on), (boardIndex, on)) \
    X(DLL, bool, PrintData_Prepare, (int boardIndex, int mode), (boardIndex, mode), (boardIndex, mode)) \
    X(DLL, bool, PrintData_Log, (int boardIndex, int firstAddress, int count), (boardIndex, firstAddress, count), (boardIndex, firstAddress, count)) \
    X(DLL, bool, MainBoardSensor_Get, (unsigned& value), (value), (value)) \
    X(DLL, bool, GeneralSensor_IsHigh, (unsigned word, int bit), (word, bit), (word, bit)) \
    X(DLL, bool, MotorPos_Get, (EMotorId motor, int& value), (motor, value), (motor, value)) \
    X(DLL, bool, MotorPos_X_Get, (int& value), (value), (value)) \
    X(DLL, bool, MotorPos_X_Get_mm, (float& mm), (mm), (mm)) \
    X(DLL, bool, MotorPos_Y_Get, (int& value), (value), (value)) \
    X(DLL, bool, MotorPos_Y_Get_mm, (float& mm), (mm), (mm)) \
    X(DLL, bool, MotorPos_Y2_Get, (int& value), (value), (value)) \
    X(DLL, bool, MotorPos_Z_Get, (int& value), (value), (value)) \
    X(DLL, bool, MotorPos_Z_Get_mm, (float& mm), (mm), (mm)) \
    X(DLL, bool, MotorPos_Tray_Get, (int& value), (value), (value)) \
    X(DLL, bool, MotorPos_Wiper_Get, (int& value), (value), (value)) \
    X(DLL, bool, InitParam_X_Speed_Get, (int& value), (value), (value)) \
    X(DLL, bool, InitParam_X_Speed_Set, (int value), (value), (value)) \
    X(DLL, bool, InitParam_Y_Speed_Get, (int& value), (value), (value)) \
    X(DLL, bool, InitParam_Y_Speed_Set, (int value), (value), (value)) \
    X(DLL, bool, InitParam_Z_Speed_Get, (int& value), (value), (value)) \
    X(DLL, bool, InitParam_Z_Speed_Set, (int value), (value), (value)) \
    X(DLL, bool, InitParam_Tray_Speed_Get, (int& value), (value), (value)) \
    X(DLL, bool, InitParam_Tray_Speed_Set, (int value), (value), (value)) \
    X(DLL, bool, InitParam_Wiper_Speed_Get, (int& value), (value), (value)) \
    X(DLL, bool, InitParam_Wiper_Speed_Set, (int value), (value), (value)) \
    X(DLL, bool, InitParam_Pos_mm_X_Get, (float& mm), (mm), (mm)) \
    X(DLL, bool, InitParam_Pos_mm_X_Set, (float mm), (mm), (mm)) \
    X(DLL, bool, InitParam_Pos_mm_Y_Get, (float& mm), (mm), (mm)) \
    X(DLL, bool, InitParam_Pos_mm_Y_Set, (float mm), (mm), (mm)) \
    X(DLL, bool, OverPosition_Y_Set, (int value), (value), (value)) \
    X(DLL, bool, InitParam_Z_Pos_Get, (int& value), (value), (value)) \
    X(DLL, bool, InitParam_Z_Pos_Set, (int value), (value), (value)) \
    X(DLL, bool, InitParam_Z_Pos_mm_Set, (int mm), (mm), (mm)) \
    X(DLL, bool, InitParam_Tray_Pos_Get, (int& value), (value), (value)) \
    X(DLL, bool, InitParam_Tray_Pos_Set, (int value), (value), (value)) \
    X(DLL, bool, LimitPos_X_pixel_Get, (int& pixel), (pixel), (pixel)) \
    X(DLL, bool, LimitPos_X_mm_Get, (float& mm), (mm), (mm)) \
    X(DLL, bool, LimitPos_X_mm_Set, (float mm), (mm), (mm)) \
    X(DLL, bool, AccDistance_X_mm_Get, (float& mm), (mm), (mm)) \
    X(DLL, bool, AccDistance_X_mm_Set, (float mm), (mm), (mm)) \
    X(DLL, bool, Motor_MaxFreq_Get, (EMotorId motor, int& value), (motor, value), (motor, value)) \
    X(DLL, bool, Motor_MaxFreq_Set, (EMotorId motor, int value), (motor, value), (motor, value)) \
    DCC_PROFILE_PAIR(X, MaxFreq_X) \
    DCC_PROFILE_PAIR(X, MaxFreq_X_PrintReturn) \
    DCC_PROFILE_PAIR(X, MaxFreq_Y) \
    DCC_PROFILE_PAIR(X, MaxFreq_Y2) \
    DCC_PROFILE_PAIR(X, MaxFreq_Z) \
    DCC_PROFILE_PAIR(X, MaxFreq_Tray) \
    DCC_PROFILE_PAIR(X, MaxFreq_Wiper) \
    X(DLL, bool, Motor_MinFreq_Get, (EMotorId motor, int& value), (motor, value), (motor, value)) \
    X(DLL, bool, Motor_MinFreq_Set, (EMotorId motor, int value), (motor, value), (motor, value)) \
    DCC_PROFILE_PAIR(X, MinFreq_X) \
    DCC_PROFILE_PAIR(X, MinFreq_Y) \
    DCC_PROFILE_PAIR(X, MinFreq_Y2) \
    DCC_PROFILE_PAIR(X, MinFreq_Z) \
    DCC_PROFILE_PAIR(X, MinFreq_Tray) \
    DCC_PROFILE_PAIR(X, MinFreq_Wiper) \
    X(DLL, bool, Motor_PulseCount_Get, (EMotorId motor, int& value), (motor, value), (motor, value)) \
    X(DLL, bool, Motor_PulseCount_Set, (EMotorId motor, int value), (motor, value), (motor, value)) \
    DCC_PROFILE_PAIR(X, PulseCount_X) \
    DCC_PROFILE_PAIR(X, PulseCount_Y) \
    DCC_PROFILE_PAIR(X, PulseCount_Tray) \
    DCC_PROFILE_PAIR(X, PulseCount_Z) \
    DCC_PROFILE_PAIR(X, PulseCount_Wiper) \
    DCC_PROFILE_PAIR(X, PulseCount_Y2) \
    X(DLL, bool, Motor_AccTime_ms_Get, (EMotorId motor, int& value), (motor, value), (motor, value)) \
    X(DLL, bool, Motor_AccTime_ms_Set, (EMotorId motor, int value), (motor, value), (motor, value)) \
    DCC_PROFILE_PAIR(X, AccTime_ms_X) \
    DCC_PROFILE_PAIR(X, AccTime_ms_X_Print) \
    DCC_PROFILE_PAIR(X, AccTime_ms_X_PrintReturn) \
    DCC_PROFILE_PAIR(X, AccTime_ms_Y) \
    DCC_PROFILE_PAIR(X, AccTime_ms_Z) \
    DCC_PROFILE_PAIR(X, AccTime_ms_Tray) \
    DCC_PROFILE_PAIR(X, AccTime_ms_Wiper) \
    DCC_PROFILE_PAIR(X, AccTime_ms_Y2) \
    X(DLL, bool, Step_Motor_Option_Set, (unsigned value), (value), (value)) \
    X(DLL, bool, Step_Motor_Option_Get, (unsigned& value), (value), (value)) \
    X(DLL, bool, LCDKeyStatus_Get, (SLcdKeyStatus& keys), (keys), (keys)) \
    X(DLL, bool, GearRatio_X_Get, (double& ratio), (ratio), (ratio)) \
    X(DLL, bool, GearRatio_X_Set, (double ratio), (ratio), (ratio)) \
    X(DLL, bool, MotorParam_Set, (const SMotorParam& profile), (profile), (profile)) \
    X(DLL, bool, BoardMac_Set, (int channel, EMacAddress address), (channel, address), (channel, address)) \
    X(DLL, bool, BoardMac_Get, (int channel, EMacAddress& address), (channel, address), (channel, address)) \
    X(DLL, bool, Language_Get, (ELanguageType& language), (language), (language)) \
    X(DLL, bool, Language_Set, (ELanguageType language), (language), (language)) \
    X(DLL, bool, BoardInit_Get, (bool& done), (done), (done)) \
    X(DLL, bool, BandIndex_Data_Get, (int channel, int& bandIndex), (channel, bandIndex), (channel, bandIndex)) \
    X(DLL, bool, FrameCount_Dst_Get, (int channel, int& count), (channel, count), (channel, count)) \
    X(DLL, bool, FrameCount_Cur_Get, (int channel, int& count), (channel, count), (channel, count)) \
    X(DLL, bool, Work_Status_Get, (int channel, unsigned& value), (channel, value), (channel, value)) \
    X(DLL, bool, ErrorCode_MainBoard, (int channel, unsigned& code), (channel, code), (channel, code)) \
    X(DLL, bool, ErrorCode_HeadBoard, (int channel, int boardIndex, unsigned& code), (channel, boardIndex, code), (channel, boardIndex, code)) \
    X(DLL, bool, MotorBusy_Get, (EMotorId motor, bool& busy), (motor, busy), (motor, busy)) \
    X(DLL, bool, MotorBusy_X_Get, (bool& busy), (busy), (busy)) \
    X(DLL, bool, MotorBusy_Y_Get, (bool& busy), (busy), (busy)) \
    X(DLL, bool, MotorBusy_Z_Get, (bool& busy), (busy), (busy)) \
    X(DLL, bool, IsFull_BandCmdQueue_RegValue, (unsigned word), (word), (word)) \
    X(DLL, bool, IsFull_BandCmdQueue, (), (), ()) \
    X(DLL, bool, IsFull_BandCmdQueue, (int channel), (channel), (channel)) \
    X(DLL, bool, BandCmdQueue_FullStatus_Check, (int channel, bool& full), (channel, full), (channel, full)) \
    X(DLL, bool, BandCmdQueue_FullStatus_Check, (bool& full), (full), (full)) \
    X(DLL, bool, ExistHeadBoard, (), (), ()) \
    X(DLL, bool, ExistHeadBoard, (unsigned word), (word), (word)) \
    X(DLL, bool, IsInitCompleted, (), (), ()) \
    X(DLL, bool, IsInitCompleted, (unsigned word), (word), (word)) \
    X(DLL, bool, IsUpdating, (int channel), (channel), (channel)) \
    X(DLL, bool, IsUpdating_by_RegValue, (unsigned word), (word), (word)) \
    X(DLL, bool, IsMediaPosition, (), (), ()) \
    X(DLL, bool, IsMediaPosition, (unsigned word), (word), (word)) \
    X(DLL, bool, FWUpdate_HeadBoardIndex_Set, (int channel, int index), (channel, index), (channel, index)) \
    X(DLL, bool, FWUpdate_HeadBoardIndex_Get, (int channel, int& index), (channel, index), (channel, index)) \
    DCC_UVOFFSET_PAIR(X, DLL, O2E_Origin_Open) \
    DCC_UVOFFSET_PAIR(X, DLL, O2E_End_Open) \
    DCC_UVOFFSET_PAIR(X, DLL, O2E_Origin_Close) \
    DCC_UVOFFSET_PAIR(X, DLL, O2E_End_Close) \
    DCC_UVOFFSET_PAIR(X, DLL, E2O_Origin_Open) \
    DCC_UVOFFSET_PAIR(X, DLL, E2O_End_Open) \
    DCC_UVOFFSET_PAIR(X, DLL, E2O_Origin_Close) \
    DCC_UVOFFSET_PAIR(X, DLL, E2O_End_Close) \
    X(DLL, bool, Spit_Head_Select_Set, (int channel, int boardIndex, int mask), (channel, boardIndex, mask), (channel, boardIndex, mask)) \
    X(DLL, bool, Spit_Head_Select_Set, (int packed), (packed), (packed)) \
    X(DLL, bool, Spit_Head_Select_Set, (const std::vector<std::string>& names), (names), (names)) \
    X(DLL, bool, Spit_Head_Select_Get, (int boardIndex, int& mask), (boardIndex, mask), (boardIndex, mask)) \
    X(DLL, bool, Spit_Count_Get, (int channel, int boardIndex, int& count), (channel, boardIndex, count), (channel, boardIndex, count)) \
    X(DLL, bool, Spit_Count_Set, (int count), (count), (count)) \
    X(DLL, bool, Spit_Interval_ms_Get, (int boardIndex, int& ms), (boardIndex, ms), (boardIndex, ms)) \
    X(DLL, bool, Spit_Interval_ms_Set, (int ms), (ms), (ms)) \
    X(DLL, bool, Spit_Frequency_Hz_Get, (int boardIndex, int& hz), (boardIndex, hz), (boardIndex, hz)) \
    X(DLL, bool, Spit_Frequency_Hz_Set, (int hz), (hz), (hz)) \
    X(DLL, bool, SpitParam_Set, (const SSpitParam& param, int spitPosition), (param, spitPosition), (param)) \
    X(DLL, bool, SpitParam_Set, (const CPWCParam_SpitParam& param, int spitPosition), (param, spitPosition), (param)) \
    X(DLL, bool, SpitParam_Get, (SSpitParam& param), (param), (param)) \
    X(DLL, bool, HeadBoardType_Get, (int channel, int boardIndex, unsigned& type, unsigned timeoutMs), (channel, boardIndex, type, timeoutMs), (channel, boardIndex, type, timeoutMs)) \
    X(DLL, bool, EEprom_Set, (int channel, int boardIndex, ERegAddress_Head address, unsigned value), (channel, boardIndex, address, value), (channel, boardIndex, address, value)) \
    X(DLL, bool, EEprom_Set, (int channel, ERegAddress_Motion address, unsigned value), (channel, address, value), (channel, address, value)) \
    X(DLL, bool, EEprom_Set, (int channel, ERegAddress_Main address, unsigned value), (channel, address, value), (channel, address, value)) \
    X(DLL, bool, EEprom_Get, (int boardIndex, ERegAddress_Head address, unsigned& value), (boardIndex, address, value), (boardIndex, address, value)) \
    X(DLL, bool, EEprom_Get, (ERegAddress_Motion address, unsigned& value), (address, value), (address, value)) \
    X(DLL, bool, EEprom_Get, (int channel, ERegAddress_Main address, unsigned& value), (channel, address, value), (channel, address, value)) \
    X(DLL, bool, Y_Job_Origin_Location_Set, (EDirectionGeneral side), (side), (side)) \
    X(DLL, bool, Y_Job_Origin_Location_Get, (EDirectionGeneral& side), (side), (side)) \
    X(DLL, bool, Cmd_Exec, (int channel, EPc2Board_Cmd command, const unsigned char* data, int length), (channel, command, data, length), (channel, command, data, length)) \
    X(DLL, bool, Cmd_Exec, (int channel, EPc2Board_Cmd command), (channel, command), (channel, command)) \
    X(DLL, bool, Cmd_LCDControl, (int code, const unsigned char* data, int length), (code, data, length), (code, data, length)) \
    X(DLL, bool, Cmd_VoltageSet, (unsigned heads, unsigned short* values, int count), (heads, values, count), (heads, values, count)) \
    X(DLL, bool, Cmd_TemperatureSet, (unsigned heads, unsigned short* values, int count), (heads, values, count), (heads, values, count)) \
    X(DLL, bool, Cmd_Move_Start, (EMotorId motor, double value_mm, bool absolute), (motor, value_mm, absolute), (motor, value_mm, absolute)) \
    X(DLL, bool, Cmd_Move_Start, (EMotorId motor, EDirectionGeneral direction, bool flag), (motor, direction, flag), (motor, direction)) \
    X(DLL, bool, Cmd_Move_Start, (EMotorId motor, EDirectionGeneral direction, const SMotorParam& profile, bool flag), (motor, direction, profile, flag), (motor, direction)) \
    X(DLL, bool, Cmd_Move_Stop, (EMotorId motor), (motor), (motor)) \
    X(POSITIVE, EDirectionGeneral, Cmd_Move_Dir, (), (), ()) \
    X(DLL, bool, Cmd_Motor2Origin, (EMotorId motor), (motor), (motor)) \
    X(ALWAYS_TRUE, bool, Cmd_Motor2Origin, (EMotorId motor, const SMotorParam& profile), (motor, profile), ()) \
    X(DLL, bool, Cmd_EEprom_Write, (unsigned short address, unsigned char value), (address, value), (address, value)) \
    X(DLL, bool, Cmd_EEprom_Read, (unsigned short address), (address), (address)) \
    X(DLL, bool, Cmd_Print_Band, (int channel, const SBandInfo_Board& band), (channel, band), (channel, band)) \
    X(DLL, bool, Cmd_Print_Cancel, (), (), ()) \
    X(DLL, bool, Cmd_Print_Pause, (), (), ()) \
    X(DLL, bool, Cmd_Print_Resume, (), (), ()) \
    X(DLL, bool, Cmd_Print_Complete, (), (), ()) \
    X(DLL, bool, Cmd_Print_Job_Start, (), (), ()) \
    X(DLL, bool, Cmd_Print_Band_Data_Start, (int channel, int bandIndex, int allFrameCount), (channel, bandIndex, allFrameCount), (channel, bandIndex, allFrameCount)) \
    X(DLL, bool, Cmd_Print_Data_Clear, (), (), ()) \
    X(DLL, bool, EmergencyStop_Get, (unsigned& value), (value), (value)) \
    X(ALWAYS_FALSE, bool, IsTheCheckHighSensorTriggerOn, (), (), ()) \
    X(ALWAYS_TRUE, bool, Posi_unit_len_set, (int value), (value), ()) \
    X(ALWAYS_TRUE, bool, Posi_unit_num_set, (int value), (value), ()) \
    X(NOTHING, void, SetUsbLinkStatus, (bool up), (up), ()) \
    X(ALWAYS_TRUE, bool, GetUsbLinkStatus, (), (), ()) \
    X(ALWAYS_FALSE, bool, GetUSBAutoReline, (), (), ()) \
    X(NOTHING, void, SetUSBAutoReline, (bool on), (on), ()) \
    X(DLL, std::wstring, RegValue_2_VersionStr, (unsigned word), (word), (word)) \
    X(DLL, std::wstring, RegValue_2_VersionStr_Hardware, (unsigned word), (word), (word)) \
    X(DLL, unsigned, Temperature_2_RegValue, (float degrees), (degrees), (degrees)) \
    X(DLL, float, RegValue_2_Temperature, (unsigned value), (value), (value)) \
    X(ALWAYS_TRUE, bool, DeviceWhiteInkstir, (int first, int second), (first, second), ()) \
    X(ALWAYS_TRUE, bool, DeviceWhiteInkloop, (int first, int second, bool on), (first, second, on), ()) \
    X(ALWAYS_TRUE, bool, DualTubeSensorMode_Z, (EDualTubeSensorMode mode), (mode), ()) \
    X(ALWAYS_TRUE, bool, MeasureTheHeight_Z, (unsigned& height), (height), ()) \
    X(ALWAYS_TRUE, bool, InitMach_FlashWrite, (const std::vector<SAddrInfo>& list), (list), ()) \
    X(ALWAYS_TRUE, bool, RegBytesRead, (unsigned short start, unsigned char* buffer, int length), (start, buffer, length), ()) \
    X(ALWAYS_TRUE, bool, CameraTrigger_Set, (unsigned char selector, int value), (selector, value), ()) \
    X(DDL, bool, Reg_Read, (int channel, EBoardType board, int boardIndex, ERegAddress_Head reg, unsigned& value, unsigned timeoutMs), (channel, board, boardIndex, reg, value, timeoutMs), (channel, board, boardIndex, reg, value, timeoutMs)) \
    X(DDL, bool, Reg_Read, (int channel, EBoardType board, int boardIndex, ERegAddress_Main reg, unsigned& value), (channel, board, boardIndex, reg, value), (channel, board, boardIndex, reg, value)) \
    X(DDL, bool, Reg_Read, (int channel, EBoardType board, int boardIndex, unsigned reg, unsigned& value, unsigned timeoutMs), (channel, board, boardIndex, reg, value, timeoutMs), (channel, board, boardIndex, reg, value, timeoutMs)) \
    X(DDL, bool, Reg_Read, (int channel, const SRegInfo_Read& info, unsigned& value, unsigned timeoutMs), (channel, info, value, timeoutMs), (channel, info, value, timeoutMs)) \
    X(DDL, bool, Reg_Write, (int channel, EBoardType board, int boardIndex, ERegAddress_Head reg, unsigned value), (channel, board, boardIndex, reg, value), (channel, board, boardIndex, reg, value)) \
    X(DDL, bool, Reg_Write, (int channel, EBoardType board, int boardIndex, ERegAddress_Main reg, unsigned value), (channel, board, boardIndex, reg, value), (channel, board, boardIndex, reg, value)) \
    X(DDL, bool, Reg_Write, (int channel, EBoardType board, int boardIndex, unsigned reg, unsigned value), (channel, board, boardIndex, reg, value), (channel, board, boardIndex, reg, value)) \
    X(DDL, bool, Reg_Write, (int channel, const SRegInfo_Read& info, unsigned value), (channel, info, value), (channel, info, value)) \
    X(DDL, bool, ExistBoardPacket, (int ms), (ms), (ms))

// A speed-profile getter and setter of one named axis value.
#define DCC_PROFILE_PAIR(X, name) \
    X(DLL, bool, name##_Get, (int& value), (value), (value)) \
    X(DLL, bool, name##_Set, (int value), (value), (value))

// A UV lamp offset getter and setter (pixels).
#define DCC_UVOFFSET_PAIR(X, kind, name) \
    X(kind, bool, UVOffset_##name##_get, (int& pixels), (pixels), (pixels)) \
    X(kind, bool, UVOffset_##name##_set, (int pixels), (pixels), (pixels))

// Every entry of the list, pending ones included, as "name(params)": the order check compares it with
// the interface's list.
#define DCC_ENTRY_TEXT(kind, result, name, params, args, forwarded) #name #params,
