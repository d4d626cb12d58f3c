#pragma once
// The one list of the device facade's operations, in the order of Communication_Base's virtual
// operations (that order is part of the interface: never reorder, insert or remove an entry). The
// virtual declarations, the packet family's default bodies, the DCC_Helper declarations and forwarding
// and the order check of tests/Dravik are all generated from it.
//
// X(kind, result, name, params, args, forwarded, usb)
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
//   usb        the body of Communication_Usb (the USB family):
//                UNSUPPORTED  true without device access, out-values and buffers untouched
//                FIXED_ZERO   false (an empty text) without device access
//                FIXED_ONE    1 without device access
//                DLM          DLM_Helper::name args
//                PROFILE_f    stores the value in field f of the current speed profile; true
//                OWN          a body of its own in Communication_Usb*.cpp
#define DCC_OPERATIONS(X) \
    X(DLL, bool, TestFunc, (), (), (), UNSUPPORTED) \
    X(DLL, bool, Test_SendPacket, (), (), (), UNSUPPORTED) \
    X(DLL, bool, Test_EEProm, (), (), (), UNSUPPORTED) \
    X(DLL, bool, Test_PrintProcedure, (), (), (), UNSUPPORTED) \
    X(RESET, bool, ResetUsbMotorStatus, (), (), (), OWN) \
    X(DLL, bool, High_Voltage_Status, (int boardIndex, bool& status), (boardIndex, status), (boardIndex, status), UNSUPPORTED) \
    X(DLL, bool, PulseWidth_percent_Set, (int channel, int boardIndex, int percent), (channel, boardIndex, percent), (channel, boardIndex, percent), UNSUPPORTED) \
    X(DLL, bool, PulseWidth_percent_Set, (int percent), (percent), (percent), UNSUPPORTED) \
    X(DLL, bool, PulseWidth_percent_Get, (int boardIndex, int& percent), (boardIndex, percent), (boardIndex, percent), UNSUPPORTED) \
    X(DLL, bool, Temperature_Target_Set, (int channel, int boardIndex, float degrees), (channel, boardIndex, degrees), (channel, boardIndex, degrees), UNSUPPORTED) \
    X(DLL, bool, Temperature_Target_Get, (int channel, int boardIndex, float& degrees), (channel, boardIndex, degrees), (channel, boardIndex, degrees), UNSUPPORTED) \
    X(DLL, bool, Temperature_Actual_Get, (int channel, int boardIndex, float& degrees), (channel, boardIndex, degrees), (channel, boardIndex, degrees), UNSUPPORTED) \
    X(DLL, bool, FineCalibration_Set, (int channel, int boardIndex, int value), (channel, boardIndex, value), (channel, boardIndex, value), UNSUPPORTED) \
    X(DLL, bool, FineCalibration_Get, (int channel, int boardIndex, int& value), (channel, boardIndex, value), (channel, boardIndex, value), UNSUPPORTED) \
    X(DLL, bool, BoardMacAddress_Get, (EMacAddress& address), (address), (address), UNSUPPORTED) \
    X(DLL, bool, UpdateFW_App, (const SUFWAppPacketInfo& info, const unsigned char* data, int length, unsigned timeoutMs), (info, data, length, timeoutMs), (info, data, length, timeoutMs), UNSUPPORTED) \
    X(DLL, bool, SoftReset, (EBoardType board, int boardIndex), (board, boardIndex), (board, boardIndex), UNSUPPORTED) \
    X(DLL, bool, DriveOutput, (const std::vector<std::string>& names), (names), (names), OWN) \
    X(DLL, bool, DriveOutput, (int channel, unsigned value), (channel, value), (channel, value), UNSUPPORTED) \
    X(DLL, bool, DriveOutput_closeCertain, (const std::vector<std::string>& names), (names), (names), OWN) \
    X(DLL, bool, DriveOutput_openCertain, (const std::vector<std::string>& names), (names), (names), OWN) \
    X(DLL, bool, DriveOutput_MB_set, (int channel, unsigned value), (channel, value), (channel, value), UNSUPPORTED) \
    X(DLL, bool, DriveOutput_MB_get, (int channel, unsigned& value), (channel, value), (channel, value), UNSUPPORTED) \
    X(DLL, bool, DriveOutput_InkPump, (int channel, unsigned pumps), (channel, pumps), (channel, pumps), UNSUPPORTED) \
    X(DLL, bool, UV_Left_Open, (), (), (), OWN) \
    X(DLL, bool, UV_Left_Close, (), (), (), OWN) \
    X(DLL, bool, UV_Right_Open, (), (), (), OWN) \
    X(DLL, bool, UV_Right_Close, (), (), (), OWN) \
    X(DLL, bool, Version_Main, (unsigned word, std::wstring& text), (word, text), (word, text), UNSUPPORTED) \
    X(DLL, bool, Version_Main, (int channel, std::wstring& text), (channel, text), (channel, text), UNSUPPORTED) \
    X(DLL, bool, Version_Main, (int channel, unsigned& word), (channel, word), (channel, word), UNSUPPORTED) \
    X(DLL, bool, Version_Main_HeadCount, (unsigned word, int& count), (word, count), (word, count), UNSUPPORTED) \
    X(DLL, bool, Version_Main_HeadCount, (int channel, int& count), (channel, count), (channel, count), UNSUPPORTED) \
    X(DLL, bool, Version_Main_Exist_UV, (unsigned word), (word), (word), FIXED_ZERO) \
    X(DLL, bool, Version_Main_Exist_UV, (int channel), (channel), (channel), FIXED_ZERO) \
    X(DLL, bool, Version_Main_Exist_Wiper, (unsigned word), (word), (word), UNSUPPORTED) \
    X(DLL, bool, Version_Main_Exist_Wiper, (int channel), (channel), (channel), UNSUPPORTED) \
    X(DLL, bool, Version_Main_Exist_Tray, (unsigned word), (word), (word), UNSUPPORTED) \
    X(DLL, bool, Version_Main_Exist_Tray, (int channel), (channel), (channel), UNSUPPORTED) \
    X(DLL, bool, Version_Head, (int channel, int board, std::wstring& text, unsigned waitMs), (channel, board, text, waitMs), (channel, board, text, waitMs), UNSUPPORTED) \
    X(DLL, bool, Version_Head_HeadCount, (int channel, int board, int& count), (channel, board, count), (channel, board, count), UNSUPPORTED) \
    X(DLL, bool, Version_Hardware_Main, (int channel, unsigned& word), (channel, word), (channel, word), UNSUPPORTED) \
    X(DLL, bool, Version_Hardware_Head, (int channel, int board, unsigned& word, unsigned waitMs), (channel, board, word, waitMs), (channel, board, word, waitMs), UNSUPPORTED) \
    X(DLL, bool, Epson_Waveform_Control_Set, (int channel, int boardIndex, bool useRam, int romIndex), (channel, boardIndex, useRam, romIndex), (channel, boardIndex, useRam, romIndex), UNSUPPORTED) \
    X(DLL, bool, Epson_Waveform_Control_Set, (bool useRam, int romIndex), (useRam, romIndex), (useRam, romIndex), UNSUPPORTED) \
    X(DLL, bool, Epson_Waveform_Control_Get, (int channel, int boardIndex, bool& useRam, int& romIndex), (channel, boardIndex, useRam, romIndex), (channel, boardIndex, useRam, romIndex), UNSUPPORTED) \
    X(DLL, bool, Epson_Waveform_UseRamData_Set, (bool useRam), (useRam), (useRam), UNSUPPORTED) \
    X(DLL, bool, Epson_Waveform_UseRamData_Get, (int channel, int boardIndex, bool& useRam), (channel, boardIndex, useRam), (channel, boardIndex, useRam), UNSUPPORTED) \
    X(DLL, bool, WaveformMode_Get, (int channel, int boardIndex, EWaveformMode& mode), (channel, boardIndex, mode), (channel, boardIndex, mode), UNSUPPORTED) \
    X(DLL, bool, WaveformMode_Set, (EWaveformMode mode), (mode), (mode), UNSUPPORTED) \
    X(DLL, bool, WaveformIndex_Set, (int channel, int boardIndex, int romIndex), (channel, boardIndex, romIndex), (channel, boardIndex, romIndex), UNSUPPORTED) \
    X(DLL, bool, WaveformIndex_Set, (int romIndex), (romIndex), (romIndex), UNSUPPORTED) \
    X(DLL, bool, WaveformIndex_Get, (int channel, int boardIndex, int& romIndex), (channel, boardIndex, romIndex), (channel, boardIndex, romIndex), UNSUPPORTED) \
    X(DLL, bool, WaveData_UseRamFlag_Set, (int channel, int boardIndex, bool useRam), (channel, boardIndex, useRam), (channel, boardIndex, useRam), UNSUPPORTED) \
    X(DLL, bool, WaveData_UseRamFlag_Get, (int channel, int boardIndex, bool& useRam), (channel, boardIndex, useRam), (channel, boardIndex, useRam), UNSUPPORTED) \
    X(DLL, bool, WaveData_Write, (int channel, int boardIndex, unsigned address, unsigned value, bool mark), (channel, boardIndex, address, value, mark), (channel, boardIndex, address, value, mark), UNSUPPORTED) \
    X(DLL, bool, WaveData_Write, (unsigned address, unsigned value, bool mark), (address, value, mark), (address, value, mark), UNSUPPORTED) \
    X(DLL, bool, WaveData_Write, (const Serialize_Waveform_Epson& waveform, std::wstring& error), (waveform, error), (waveform, error), UNSUPPORTED) \
    X(DLL, bool, WaveData_Write, (int firstAddress, const SWaveform_Line& line, const Serialize_Waveform_Epson& waveform, int totalPoints), (firstAddress, line, waveform, totalPoints), (firstAddress, line, waveform, totalPoints), UNSUPPORTED) \
    X(DLL, bool, WaveData_Write, (const std::vector<SCh7Param>& ch7, const std::vector<int>& values), (ch7, values), (ch7, values), UNSUPPORTED) \
    X(DLL, bool, WaveData_Read, (int boardIndex, unsigned address, unsigned& value, bool& mark), (boardIndex, address, value, mark), (boardIndex, address, value, mark), UNSUPPORTED) \
    X(DLL, bool, WaveData_DA_Read, (int firstAddress, const SWaveform_Line& line, const Serialize_Waveform_Epson& waveform, std::vector<unsigned>& values), (firstAddress, line, waveform, values), (firstAddress, line, waveform, values), UNSUPPORTED) \
    X(DLL, bool, WaveData_2_Mif, (const Serialize_Waveform_Epson& waveform, std::wstring path, int firstAddress), (waveform, path, firstAddress), (waveform, path, firstAddress), UNSUPPORTED) \
    X(DLL, int, WaveData_Voltage_2_DAValue, (float volts), (volts), (volts), FIXED_ONE) \
    X(DLL, bool, WaveData_Count_Set, (int count), (count), (count), UNSUPPORTED) \
    X(DLL, bool, WaveData_Count_Get, (int boardIndex, int& count), (boardIndex, count), (boardIndex, count), UNSUPPORTED) \
    X(DLL, bool, WaveData_Cmd_Set, (unsigned command), (command), (command), UNSUPPORTED) \
    X(DLL, bool, WaveData2_Write, (const Serialize_Waveform_Epson& waveform, bool announce, std::wstring& error), (waveform, announce, error), (waveform, announce, error), UNSUPPORTED) \
    X(DLL, bool, WaveData2_Data_Write, (int lineIndex, const SWaveform_Line& line, const Serialize_Waveform_Epson& waveform, int lineCount, std::wstring& error), (lineIndex, line, waveform, lineCount, error), (lineIndex, line, waveform, lineCount, error), UNSUPPORTED) \
    X(DLL, bool, WaveData2_Ch7_Write, (int index, const SCh7Param& param, int count, std::wstring& error), (index, param, count, error), (index, param, count, error), UNSUPPORTED) \
    X(DLL, bool, Wave2_Voltage_Offset_Set, (unsigned value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, Wave2_Scale_Set, (unsigned value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, Wave2_Small_Loop_Set, (unsigned value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, Wave2_Command_Set, (unsigned command), (command), (command), UNSUPPORTED) \
    X(DLL, bool, Wave2_Address_Set, (unsigned value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, Wave2_Data_Set, (unsigned value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, Wave2_Ch7_Address_Set, (unsigned value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, Wave2_Ch7_Data_Set, (unsigned value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, Wave2_Ch7_Data_Get, (int boardIndex, unsigned& value), (boardIndex, value), (boardIndex, value), UNSUPPORTED) \
    X(DLL, bool, Wave2_Operate_Set, (bool on), (on), (on), UNSUPPORTED) \
    X(DLL, bool, Wave2_Operate_Get, (int boardIndex, bool& on), (boardIndex, on), (boardIndex, on), UNSUPPORTED) \
    X(DLL, bool, PrintData_Prepare, (int boardIndex, int mode), (boardIndex, mode), (boardIndex, mode), UNSUPPORTED) \
    X(DLL, bool, PrintData_Log, (int boardIndex, int firstAddress, int count), (boardIndex, firstAddress, count), (boardIndex, firstAddress, count), UNSUPPORTED) \
    X(DLL, bool, MainBoardSensor_Get, (unsigned& value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, GeneralSensor_IsHigh, (unsigned word, int bit), (word, bit), (word, bit), UNSUPPORTED) \
    X(DLL, bool, MotorPos_Get, (EMotorId motor, int& value), (motor, value), (motor, value), OWN) \
    X(DLL, bool, MotorPos_X_Get, (int& value), (value), (value), OWN) \
    X(DLL, bool, MotorPos_X_Get_mm, (float& mm), (mm), (mm), OWN) \
    X(DLL, bool, MotorPos_Y_Get, (int& value), (value), (value), OWN) \
    X(DLL, bool, MotorPos_Y_Get_mm, (float& mm), (mm), (mm), OWN) \
    X(DLL, bool, MotorPos_Y2_Get, (int& value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, MotorPos_Z_Get, (int& value), (value), (value), OWN) \
    X(DLL, bool, MotorPos_Z_Get_mm, (float& mm), (mm), (mm), OWN) \
    X(DLL, bool, MotorPos_Tray_Get, (int& value), (value), (value), OWN) \
    X(DLL, bool, MotorPos_Wiper_Get, (int& value), (value), (value), OWN) \
    X(DLL, bool, InitParam_X_Speed_Get, (int& value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, InitParam_X_Speed_Set, (int value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, InitParam_Y_Speed_Get, (int& value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, InitParam_Y_Speed_Set, (int value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, InitParam_Z_Speed_Get, (int& value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, InitParam_Z_Speed_Set, (int value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, InitParam_Tray_Speed_Get, (int& value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, InitParam_Tray_Speed_Set, (int value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, InitParam_Wiper_Speed_Get, (int& value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, InitParam_Wiper_Speed_Set, (int value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, InitParam_Pos_mm_X_Get, (float& mm), (mm), (mm), UNSUPPORTED) \
    X(DLL, bool, InitParam_Pos_mm_X_Set, (float mm), (mm), (mm), UNSUPPORTED) \
    X(DLL, bool, InitParam_Pos_mm_Y_Get, (float& mm), (mm), (mm), UNSUPPORTED) \
    X(DLL, bool, InitParam_Pos_mm_Y_Set, (float mm), (mm), (mm), UNSUPPORTED) \
    X(DLL, bool, OverPosition_Y_Set, (int value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, InitParam_Z_Pos_Get, (int& value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, InitParam_Z_Pos_Set, (int value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, InitParam_Z_Pos_mm_Set, (int mm), (mm), (mm), UNSUPPORTED) \
    X(DLL, bool, InitParam_Tray_Pos_Get, (int& value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, InitParam_Tray_Pos_Set, (int value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, LimitPos_X_pixel_Get, (int& pixel), (pixel), (pixel), UNSUPPORTED) \
    X(DLL, bool, LimitPos_X_mm_Get, (float& mm), (mm), (mm), UNSUPPORTED) \
    X(DLL, bool, LimitPos_X_mm_Set, (float mm), (mm), (mm), UNSUPPORTED) \
    X(DLL, bool, AccDistance_X_mm_Get, (float& mm), (mm), (mm), UNSUPPORTED) \
    X(DLL, bool, AccDistance_X_mm_Set, (float mm), (mm), (mm), UNSUPPORTED) \
    X(DLL, bool, Motor_MaxFreq_Get, (EMotorId motor, int& value), (motor, value), (motor, value), UNSUPPORTED) \
    X(DLL, bool, Motor_MaxFreq_Set, (EMotorId motor, int value), (motor, value), (motor, value), OWN) \
    DCC_PROFILE_PAIR(X, MaxFreq_X, maxFreq) \
    DCC_PROFILE_PAIR(X, MaxFreq_X_PrintReturn, maxFreq) \
    DCC_PROFILE_PAIR(X, MaxFreq_Y, maxFreq) \
    DCC_PROFILE_PAIR(X, MaxFreq_Y2, maxFreq) \
    DCC_PROFILE_PAIR(X, MaxFreq_Z, maxFreq) \
    DCC_PROFILE_PAIR(X, MaxFreq_Tray, maxFreq) \
    DCC_PROFILE_PAIR(X, MaxFreq_Wiper, maxFreq) \
    X(DLL, bool, Motor_MinFreq_Get, (EMotorId motor, int& value), (motor, value), (motor, value), UNSUPPORTED) \
    X(DLL, bool, Motor_MinFreq_Set, (EMotorId motor, int value), (motor, value), (motor, value), OWN) \
    DCC_PROFILE_PAIR(X, MinFreq_X, minFreq) \
    DCC_PROFILE_PAIR(X, MinFreq_Y, minFreq) \
    DCC_PROFILE_PAIR(X, MinFreq_Y2, minFreq) \
    DCC_PROFILE_PAIR(X, MinFreq_Z, minFreq) \
    DCC_PROFILE_PAIR(X, MinFreq_Tray, minFreq) \
    DCC_PROFILE_PAIR(X, MinFreq_Wiper, minFreq) \
    X(DLL, bool, Motor_PulseCount_Get, (EMotorId motor, int& value), (motor, value), (motor, value), UNSUPPORTED) \
    X(DLL, bool, Motor_PulseCount_Set, (EMotorId motor, int value), (motor, value), (motor, value), OWN) \
    DCC_PROFILE_PAIR(X, PulseCount_X, pulseCount) \
    DCC_PROFILE_PAIR(X, PulseCount_Y, pulseCount) \
    DCC_PROFILE_PAIR(X, PulseCount_Tray, pulseCount) \
    DCC_PROFILE_PAIR(X, PulseCount_Z, pulseCount) \
    DCC_PROFILE_PAIR(X, PulseCount_Wiper, pulseCount) \
    DCC_PROFILE_PAIR(X, PulseCount_Y2, pulseCount) \
    X(DLL, bool, Motor_AccTime_ms_Get, (EMotorId motor, int& value), (motor, value), (motor, value), UNSUPPORTED) \
    X(DLL, bool, Motor_AccTime_ms_Set, (EMotorId motor, int value), (motor, value), (motor, value), OWN) \
    DCC_PROFILE_PAIR(X, AccTime_ms_X, accTime_ms) \
    DCC_PROFILE_PAIR(X, AccTime_ms_X_Print, accTime_ms) \
    DCC_PROFILE_PAIR(X, AccTime_ms_X_PrintReturn, accTime_ms) \
    DCC_PROFILE_PAIR(X, AccTime_ms_Y, accTime_ms) \
    DCC_PROFILE_PAIR(X, AccTime_ms_Z, accTime_ms) \
    DCC_PROFILE_PAIR(X, AccTime_ms_Tray, accTime_ms) \
    DCC_PROFILE_PAIR(X, AccTime_ms_Wiper, accTime_ms) \
    DCC_PROFILE_PAIR(X, AccTime_ms_Y2, accTime_ms) \
    X(DLL, bool, Step_Motor_Option_Set, (unsigned value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, Step_Motor_Option_Get, (unsigned& value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, LCDKeyStatus_Get, (SLcdKeyStatus& keys), (keys), (keys), UNSUPPORTED) \
    X(DLL, bool, GearRatio_X_Get, (double& ratio), (ratio), (ratio), UNSUPPORTED) \
    X(DLL, bool, GearRatio_X_Set, (double ratio), (ratio), (ratio), UNSUPPORTED) \
    X(DLL, bool, MotorParam_Set, (const SMotorParam& profile), (profile), (profile), OWN) \
    X(DLL, bool, BoardMac_Set, (int channel, EMacAddress address), (channel, address), (channel, address), UNSUPPORTED) \
    X(DLL, bool, BoardMac_Get, (int channel, EMacAddress& address), (channel, address), (channel, address), UNSUPPORTED) \
    X(DLL, bool, Language_Get, (ELanguageType& language), (language), (language), UNSUPPORTED) \
    X(DLL, bool, Language_Set, (ELanguageType language), (language), (language), UNSUPPORTED) \
    X(DLL, bool, BoardInit_Get, (bool& done), (done), (done), UNSUPPORTED) \
    X(DLL, bool, BandIndex_Data_Get, (int channel, int& bandIndex), (channel, bandIndex), (channel, bandIndex), UNSUPPORTED) \
    X(DLL, bool, FrameCount_Dst_Get, (int channel, int& count), (channel, count), (channel, count), UNSUPPORTED) \
    X(DLL, bool, FrameCount_Cur_Get, (int channel, int& count), (channel, count), (channel, count), UNSUPPORTED) \
    X(DLL, bool, Work_Status_Get, (int channel, unsigned& value), (channel, value), (channel, value), UNSUPPORTED) \
    X(DLL, bool, ErrorCode_MainBoard, (int channel, unsigned& code), (channel, code), (channel, code), UNSUPPORTED) \
    X(DLL, bool, ErrorCode_HeadBoard, (int channel, int boardIndex, unsigned& code), (channel, boardIndex, code), (channel, boardIndex, code), UNSUPPORTED) \
    X(DLL, bool, MotorBusy_Get, (EMotorId motor, bool& busy), (motor, busy), (motor, busy), OWN) \
    X(DLL, bool, MotorBusy_X_Get, (bool& busy), (busy), (busy), OWN) \
    X(DLL, bool, MotorBusy_Y_Get, (bool& busy), (busy), (busy), OWN) \
    X(DLL, bool, MotorBusy_Z_Get, (bool& busy), (busy), (busy), OWN) \
    X(DLL, bool, IsFull_BandCmdQueue_RegValue, (unsigned word), (word), (word), UNSUPPORTED) \
    X(DLL, bool, IsFull_BandCmdQueue, (), (), (), FIXED_ZERO) \
    X(DLL, bool, IsFull_BandCmdQueue, (int channel), (channel), (channel), UNSUPPORTED) \
    X(DLL, bool, BandCmdQueue_FullStatus_Check, (int channel, bool& full), (channel, full), (channel, full), UNSUPPORTED) \
    X(DLL, bool, BandCmdQueue_FullStatus_Check, (bool& full), (full), (full), UNSUPPORTED) \
    X(DLL, bool, ExistHeadBoard, (), (), (), UNSUPPORTED) \
    X(DLL, bool, ExistHeadBoard, (unsigned word), (word), (word), UNSUPPORTED) \
    X(DLL, bool, IsInitCompleted, (), (), (), UNSUPPORTED) \
    X(DLL, bool, IsInitCompleted, (unsigned word), (word), (word), UNSUPPORTED) \
    X(DLL, bool, IsUpdating, (int channel), (channel), (channel), UNSUPPORTED) \
    X(DLL, bool, IsUpdating_by_RegValue, (unsigned word), (word), (word), UNSUPPORTED) \
    X(DLL, bool, IsMediaPosition, (), (), (), UNSUPPORTED) \
    X(DLL, bool, IsMediaPosition, (unsigned word), (word), (word), UNSUPPORTED) \
    X(DLL, bool, FWUpdate_HeadBoardIndex_Set, (int channel, int index), (channel, index), (channel, index), UNSUPPORTED) \
    X(DLL, bool, FWUpdate_HeadBoardIndex_Get, (int channel, int& index), (channel, index), (channel, index), UNSUPPORTED) \
    DCC_UVOFFSET_PAIR(X, DLL, O2E_Origin_Open) \
    DCC_UVOFFSET_PAIR(X, DLL, O2E_End_Open) \
    DCC_UVOFFSET_PAIR(X, DLL, O2E_Origin_Close) \
    DCC_UVOFFSET_PAIR(X, DLL, O2E_End_Close) \
    DCC_UVOFFSET_PAIR(X, DLL, E2O_Origin_Open) \
    DCC_UVOFFSET_PAIR(X, DLL, E2O_End_Open) \
    DCC_UVOFFSET_PAIR(X, DLL, E2O_Origin_Close) \
    DCC_UVOFFSET_PAIR(X, DLL, E2O_End_Close) \
    X(DLL, bool, Spit_Head_Select_Set, (int channel, int boardIndex, int mask), (channel, boardIndex, mask), (channel, boardIndex, mask), UNSUPPORTED) \
    X(DLL, bool, Spit_Head_Select_Set, (int packed), (packed), (packed), UNSUPPORTED) \
    X(DLL, bool, Spit_Head_Select_Set, (const std::vector<std::string>& names), (names), (names), OWN) \
    X(DLL, bool, Spit_Head_Select_Get, (int boardIndex, int& mask), (boardIndex, mask), (boardIndex, mask), UNSUPPORTED) \
    X(DLL, bool, Spit_Count_Get, (int channel, int boardIndex, int& count), (channel, boardIndex, count), (channel, boardIndex, count), UNSUPPORTED) \
    X(DLL, bool, Spit_Count_Set, (int count), (count), (count), OWN) \
    X(DLL, bool, Spit_Interval_ms_Get, (int boardIndex, int& ms), (boardIndex, ms), (boardIndex, ms), UNSUPPORTED) \
    X(DLL, bool, Spit_Interval_ms_Set, (int ms), (ms), (ms), UNSUPPORTED) \
    X(DLL, bool, Spit_Frequency_Hz_Get, (int boardIndex, int& hz), (boardIndex, hz), (boardIndex, hz), UNSUPPORTED) \
    X(DLL, bool, Spit_Frequency_Hz_Set, (int hz), (hz), (hz), OWN) \
    X(DLL, bool, SpitParam_Set, (const SSpitParam& param, int spitPosition), (param, spitPosition), (param), OWN) \
    X(DLL, bool, SpitParam_Set, (const CPWCParam_SpitParam& param, int spitPosition), (param, spitPosition), (param), OWN) \
    X(DLL, bool, SpitParam_Get, (SSpitParam& param), (param), (param), UNSUPPORTED) \
    X(DLL, bool, HeadBoardType_Get, (int channel, int boardIndex, unsigned& type, unsigned timeoutMs), (channel, boardIndex, type, timeoutMs), (channel, boardIndex, type, timeoutMs), UNSUPPORTED) \
    X(DLL, bool, EEprom_Set, (int channel, int boardIndex, ERegAddress_Head address, unsigned value), (channel, boardIndex, address, value), (channel, boardIndex, address, value), UNSUPPORTED) \
    X(DLL, bool, EEprom_Set, (int channel, ERegAddress_Motion address, unsigned value), (channel, address, value), (channel, address, value), UNSUPPORTED) \
    X(DLL, bool, EEprom_Set, (int channel, ERegAddress_Main address, unsigned value), (channel, address, value), (channel, address, value), UNSUPPORTED) \
    X(DLL, bool, EEprom_Get, (int boardIndex, ERegAddress_Head address, unsigned& value), (boardIndex, address, value), (boardIndex, address, value), UNSUPPORTED) \
    X(DLL, bool, EEprom_Get, (ERegAddress_Motion address, unsigned& value), (address, value), (address, value), UNSUPPORTED) \
    X(DLL, bool, EEprom_Get, (int channel, ERegAddress_Main address, unsigned& value), (channel, address, value), (channel, address, value), UNSUPPORTED) \
    X(DLL, bool, Y_Job_Origin_Location_Set, (EDirectionGeneral side), (side), (side), UNSUPPORTED) \
    X(DLL, bool, Y_Job_Origin_Location_Get, (EDirectionGeneral& side), (side), (side), UNSUPPORTED) \
    X(DLL, bool, Cmd_Exec, (int channel, EPc2Board_Cmd command, const unsigned char* data, int length), (channel, command, data, length), (channel, command, data, length), UNSUPPORTED) \
    X(DLL, bool, Cmd_Exec, (int channel, EPc2Board_Cmd command), (channel, command), (channel, command), UNSUPPORTED) \
    X(DLL, bool, Cmd_LCDControl, (int code, const unsigned char* data, int length), (code, data, length), (code, data, length), OWN) \
    X(DLL, bool, Cmd_VoltageSet, (unsigned heads, unsigned short* values, int count), (heads, values, count), (heads, values, count), UNSUPPORTED) \
    X(DLL, bool, Cmd_TemperatureSet, (unsigned heads, unsigned short* values, int count), (heads, values, count), (heads, values, count), UNSUPPORTED) \
    X(DLL, bool, Cmd_Move_Start, (EMotorId motor, double value_mm, bool absolute), (motor, value_mm, absolute), (motor, value_mm, absolute), OWN) \
    X(DLL, bool, Cmd_Move_Start, (EMotorId motor, EDirectionGeneral direction, bool flag), (motor, direction, flag), (motor, direction), OWN) \
    X(DLL, bool, Cmd_Move_Start, (EMotorId motor, EDirectionGeneral direction, const SMotorParam& profile, bool flag), (motor, direction, profile, flag), (motor, direction), OWN) \
    X(DLL, bool, Cmd_Move_Stop, (EMotorId motor), (motor), (motor), OWN) \
    X(POSITIVE, EDirectionGeneral, Cmd_Move_Dir, (), (), (), OWN) \
    X(DLL, bool, Cmd_Motor2Origin, (EMotorId motor), (motor), (motor), OWN) \
    X(ALWAYS_TRUE, bool, Cmd_Motor2Origin, (EMotorId motor, const SMotorParam& profile), (motor, profile), (), OWN) \
    X(DLL, bool, Cmd_EEprom_Write, (unsigned short address, unsigned char value), (address, value), (address, value), UNSUPPORTED) \
    X(DLL, bool, Cmd_EEprom_Read, (unsigned short address), (address), (address), UNSUPPORTED) \
    X(DLL, bool, Cmd_Print_Band, (int channel, const SBandInfo_Board& band), (channel, band), (channel, band), UNSUPPORTED) \
    X(DLL, bool, Cmd_Print_Cancel, (), (), (), UNSUPPORTED) \
    X(DLL, bool, Cmd_Print_Pause, (), (), (), UNSUPPORTED) \
    X(DLL, bool, Cmd_Print_Resume, (), (), (), UNSUPPORTED) \
    X(DLL, bool, Cmd_Print_Complete, (), (), (), UNSUPPORTED) \
    X(DLL, bool, Cmd_Print_Job_Start, (), (), (), UNSUPPORTED) \
    X(DLL, bool, Cmd_Print_Band_Data_Start, (int channel, int bandIndex, int allFrameCount), (channel, bandIndex, allFrameCount), (channel, bandIndex, allFrameCount), UNSUPPORTED) \
    X(DLL, bool, Cmd_Print_Data_Clear, (), (), (), DLM) \
    X(DLL, bool, EmergencyStop_Get, (unsigned& value), (value), (value), UNSUPPORTED) \
    X(ALWAYS_FALSE, bool, IsTheCheckHighSensorTriggerOn, (), (), (), DLM) \
    X(ALWAYS_TRUE, bool, Posi_unit_len_set, (int value), (value), (), DLM) \
    X(ALWAYS_TRUE, bool, Posi_unit_num_set, (int value), (value), (), DLM) \
    X(NOTHING, void, SetUsbLinkStatus, (bool up), (up), (), DLM) \
    X(ALWAYS_TRUE, bool, GetUsbLinkStatus, (), (), (), DLM) \
    X(ALWAYS_FALSE, bool, GetUSBAutoReline, (), (), (), DLM) \
    X(NOTHING, void, SetUSBAutoReline, (bool on), (on), (), DLM) \
    X(DLL, std::wstring, RegValue_2_VersionStr, (unsigned word), (word), (word), FIXED_ZERO) \
    X(DLL, std::wstring, RegValue_2_VersionStr_Hardware, (unsigned word), (word), (word), FIXED_ZERO) \
    X(DLL, unsigned, Temperature_2_RegValue, (float degrees), (degrees), (degrees), FIXED_ONE) \
    X(DLL, float, RegValue_2_Temperature, (unsigned value), (value), (value), FIXED_ONE) \
    X(ALWAYS_TRUE, bool, DeviceWhiteInkstir, (int first, int second), (first, second), (), DLM) \
    X(ALWAYS_TRUE, bool, DeviceWhiteInkloop, (int first, int second, bool on), (first, second, on), (), DLM) \
    X(ALWAYS_TRUE, bool, DualTubeSensorMode_Z, (EDualTubeSensorMode mode), (mode), (), OWN) \
    X(ALWAYS_TRUE, bool, MeasureTheHeight_Z, (unsigned& height), (height), (), OWN) \
    X(ALWAYS_TRUE, bool, InitMach_FlashWrite, (const std::vector<SAddrInfo>& list), (list), (), OWN) \
    X(ALWAYS_TRUE, bool, RegBytesRead, (unsigned short start, unsigned char* buffer, int length), (start, buffer, length), (), OWN) \
    X(ALWAYS_TRUE, bool, CameraTrigger_Set, (unsigned char selector, int value), (selector, value), (), OWN) \
    X(DDL, bool, Reg_Read, (int channel, EBoardType board, int boardIndex, ERegAddress_Head reg, unsigned& value, unsigned timeoutMs), (channel, board, boardIndex, reg, value, timeoutMs), (channel, board, boardIndex, reg, value, timeoutMs), UNSUPPORTED) \
    X(DDL, bool, Reg_Read, (int channel, EBoardType board, int boardIndex, ERegAddress_Main reg, unsigned& value), (channel, board, boardIndex, reg, value), (channel, board, boardIndex, reg, value), UNSUPPORTED) \
    X(DDL, bool, Reg_Read, (int channel, EBoardType board, int boardIndex, unsigned reg, unsigned& value, unsigned timeoutMs), (channel, board, boardIndex, reg, value, timeoutMs), (channel, board, boardIndex, reg, value, timeoutMs), UNSUPPORTED) \
    X(DDL, bool, Reg_Read, (int channel, const SRegInfo_Read& info, unsigned& value, unsigned timeoutMs), (channel, info, value, timeoutMs), (channel, info, value, timeoutMs), UNSUPPORTED) \
    X(DDL, bool, Reg_Write, (int channel, EBoardType board, int boardIndex, ERegAddress_Head reg, unsigned value), (channel, board, boardIndex, reg, value), (channel, board, boardIndex, reg, value), UNSUPPORTED) \
    X(DDL, bool, Reg_Write, (int channel, EBoardType board, int boardIndex, ERegAddress_Main reg, unsigned value), (channel, board, boardIndex, reg, value), (channel, board, boardIndex, reg, value), UNSUPPORTED) \
    X(DDL, bool, Reg_Write, (int channel, EBoardType board, int boardIndex, unsigned reg, unsigned value), (channel, board, boardIndex, reg, value), (channel, board, boardIndex, reg, value), UNSUPPORTED) \
    X(DDL, bool, Reg_Write, (int channel, const SRegInfo_Read& info, unsigned value), (channel, info, value), (channel, info, value), UNSUPPORTED) \
    X(DDL, bool, ExistBoardPacket, (int ms), (ms), (ms), OWN)

// A speed-profile getter and setter of one named axis value.
#define DCC_PROFILE_PAIR(X, name, field) \
    X(DLL, bool, name##_Get, (int& value), (value), (value), UNSUPPORTED) \
    X(DLL, bool, name##_Set, (int value), (value), (value), PROFILE_##field)

// A UV lamp offset getter and setter (pixels).
#define DCC_UVOFFSET_PAIR(X, kind, name) \
    X(kind, bool, UVOffset_##name##_get, (int& pixels), (pixels), (pixels), UNSUPPORTED) \
    X(kind, bool, UVOffset_##name##_set, (int pixels), (pixels), (pixels), UNSUPPORTED)

// Every entry of the list, pending ones included, as "name(params)": the order check compares it with
// the interface's list.
#define DCC_ENTRY_TEXT(kind, result, name, params, args, forwarded, usb) #name #params,
