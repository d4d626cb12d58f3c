// The order of the communication object's virtual operations, checked against the interface's list:
// the list DCC_Operations.h generates everything from, pending entries included. Overloads carry their
// parameter types.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "DCC_Operations.h"

namespace
{
const char* const InterfaceOrder = R"(
TestFunc
Test_SendPacket
Test_EEProm
Test_PrintProcedure
ResetUsbMotorStatus
High_Voltage_Status
PulseWidth_percent_Set(int, int, int)
PulseWidth_percent_Set(int)
PulseWidth_percent_Get
Temperature_Target_Set
Temperature_Target_Get
Temperature_Actual_Get
FineCalibration_Set
FineCalibration_Get
BoardMacAddress_Get
UpdateFW_App
SoftReset
DriveOutput(const std::vector<std::string>&)
DriveOutput(int, unsigned)
DriveOutput_closeCertain
DriveOutput_openCertain
DriveOutput_MB_set
DriveOutput_MB_get
DriveOutput_InkPump
UV_Left_Open
UV_Left_Close
UV_Right_Open
UV_Right_Close
Version_Main(unsigned, std::wstring&)
Version_Main(int, std::wstring&)
Version_Main(int, unsigned&)
Version_Main_HeadCount(unsigned, int&)
Version_Main_HeadCount(int, int&)
Version_Main_Exist_UV(unsigned)
Version_Main_Exist_UV(int)
Version_Main_Exist_Wiper(unsigned)
Version_Main_Exist_Wiper(int)
Version_Main_Exist_Tray(unsigned)
Version_Main_Exist_Tray(int)
Version_Head
Version_Head_HeadCount
Version_Hardware_Main
Version_Hardware_Head
Epson_Waveform_Control_Set(int, int, bool, int)
Epson_Waveform_Control_Set(bool, int)
Epson_Waveform_Control_Get
Epson_Waveform_UseRamData_Set
Epson_Waveform_UseRamData_Get
WaveformMode_Get
WaveformMode_Set
WaveformIndex_Set(int, int, int)
WaveformIndex_Set(int)
WaveformIndex_Get
WaveData_UseRamFlag_Set
WaveData_UseRamFlag_Get
WaveData_Write(int, int, unsigned, unsigned, bool)
WaveData_Write(unsigned, unsigned, bool)
WaveData_Write(const Serialize_Waveform_Epson&, std::wstring&)
WaveData_Write(int, const SWaveform_Line&, const Serialize_Waveform_Epson&, int)
WaveData_Write(const std::vector<SCh7Param>&, const std::vector<int>&)
WaveData_Read
WaveData_DA_Read
WaveData_2_Mif
WaveData_Voltage_2_DAValue
WaveData_Count_Set
WaveData_Count_Get
WaveData_Cmd_Set
WaveData2_Write
WaveData2_Data_Write
WaveData2_Ch7_Write
Wave2_Voltage_Offset_Set
Wave2_Scale_Set
Wave2_Small_Loop_Set
Wave2_Command_Set
Wave2_Address_Set
Wave2_Data_Set
Wave2_Ch7_Address_Set
Wave2_Ch7_Data_Set
Wave2_Ch7_Data_Get
Wave2_Operate_Set
Wave2_Operate_Get
PrintData_Prepare
PrintData_Log
MainBoardSensor_Get
GeneralSensor_IsHigh
MotorPos_Get
MotorPos_X_Get
MotorPos_X_Get_mm
MotorPos_Y_Get
MotorPos_Y_Get_mm
MotorPos_Y2_Get
MotorPos_Z_Get
MotorPos_Z_Get_mm
MotorPos_Tray_Get
MotorPos_Wiper_Get
InitParam_X_Speed_Get
InitParam_X_Speed_Set
InitParam_Y_Speed_Get
InitParam_Y_Speed_Set
InitParam_Z_Speed_Get
InitParam_Z_Speed_Set
InitParam_Tray_Speed_Get
InitParam_Tray_Speed_Set
InitParam_Wiper_Speed_Get
InitParam_Wiper_Speed_Set
InitParam_Pos_mm_X_Get
InitParam_Pos_mm_X_Set
InitParam_Pos_mm_Y_Get
InitParam_Pos_mm_Y_Set
OverPosition_Y_Set
InitParam_Z_Pos_Get
InitParam_Z_Pos_Set
InitParam_Z_Pos_mm_Set
InitParam_Tray_Pos_Get
InitParam_Tray_Pos_Set
LimitPos_X_pixel_Get
LimitPos_X_mm_Get
LimitPos_X_mm_Set
AccDistance_X_mm_Get
AccDistance_X_mm_Set
Motor_MaxFreq_Get
Motor_MaxFreq_Set
MaxFreq_X_Get
MaxFreq_X_Set
MaxFreq_X_PrintReturn_Get
MaxFreq_X_PrintReturn_Set
MaxFreq_Y_Get
MaxFreq_Y_Set
MaxFreq_Y2_Get
MaxFreq_Y2_Set
MaxFreq_Z_Get
MaxFreq_Z_Set
MaxFreq_Tray_Get
MaxFreq_Tray_Set
MaxFreq_Wiper_Get
MaxFreq_Wiper_Set
Motor_MinFreq_Get
Motor_MinFreq_Set
MinFreq_X_Get
MinFreq_X_Set
MinFreq_Y_Get
MinFreq_Y_Set
MinFreq_Y2_Get
MinFreq_Y2_Set
MinFreq_Z_Get
MinFreq_Z_Set
MinFreq_Tray_Get
MinFreq_Tray_Set
MinFreq_Wiper_Get
MinFreq_Wiper_Set
Motor_PulseCount_Get
Motor_PulseCount_Set
PulseCount_X_Get
PulseCount_X_Set
PulseCount_Y_Get
PulseCount_Y_Set
PulseCount_Tray_Get
PulseCount_Tray_Set
PulseCount_Z_Get
PulseCount_Z_Set
PulseCount_Wiper_Get
PulseCount_Wiper_Set
PulseCount_Y2_Get
PulseCount_Y2_Set
Motor_AccTime_ms_Get
Motor_AccTime_ms_Set
AccTime_ms_X_Get
AccTime_ms_X_Set
AccTime_ms_X_Print_Get
AccTime_ms_X_Print_Set
AccTime_ms_X_PrintReturn_Get
AccTime_ms_X_PrintReturn_Set
AccTime_ms_Y_Get
AccTime_ms_Y_Set
AccTime_ms_Z_Get
AccTime_ms_Z_Set
AccTime_ms_Tray_Get
AccTime_ms_Tray_Set
AccTime_ms_Wiper_Get
AccTime_ms_Wiper_Set
AccTime_ms_Y2_Get
AccTime_ms_Y2_Set
Step_Motor_Option_Set
Step_Motor_Option_Get
LCDKeyStatus_Get
GearRatio_X_Get
GearRatio_X_Set
MotorParam_Set
BoardMac_Set
BoardMac_Get
Language_Get
Language_Set
BoardInit_Get
BandIndex_Data_Get
FrameCount_Dst_Get
FrameCount_Cur_Get
Work_Status_Get
ErrorCode_MainBoard
ErrorCode_HeadBoard
MotorBusy_Get
MotorBusy_X_Get
MotorBusy_Y_Get
MotorBusy_Z_Get
IsFull_BandCmdQueue_RegValue
IsFull_BandCmdQueue()
IsFull_BandCmdQueue(int)
BandCmdQueue_FullStatus_Check(int, bool&)
BandCmdQueue_FullStatus_Check(bool&)
ExistHeadBoard()
ExistHeadBoard(unsigned)
IsInitCompleted()
IsInitCompleted(unsigned)
IsUpdating
IsUpdating_by_RegValue
IsMediaPosition()
IsMediaPosition(unsigned)
FWUpdate_HeadBoardIndex_Set
FWUpdate_HeadBoardIndex_Get
UVOffset_O2E_Origin_Open_get
UVOffset_O2E_Origin_Open_set
UVOffset_O2E_End_Open_get
UVOffset_O2E_End_Open_set
UVOffset_O2E_Origin_Close_get
UVOffset_O2E_Origin_Close_set
UVOffset_O2E_End_Close_get
UVOffset_O2E_End_Close_set
UVOffset_E2O_Origin_Open_get
UVOffset_E2O_Origin_Open_set
UVOffset_E2O_End_Open_get
UVOffset_E2O_End_Open_set
UVOffset_E2O_Origin_Close_get
UVOffset_E2O_Origin_Close_set
UVOffset_E2O_End_Close_get
UVOffset_E2O_End_Close_set
Spit_Head_Select_Set(int, int, int)
Spit_Head_Select_Set(int)
Spit_Head_Select_Set(const std::vector<std::string>&)
Spit_Head_Select_Get
Spit_Count_Get
Spit_Count_Set
Spit_Interval_ms_Get
Spit_Interval_ms_Set
Spit_Frequency_Hz_Get
Spit_Frequency_Hz_Set
SpitParam_Set(const SSpitParam&, int)
SpitParam_Set(const CPWCParam_SpitParam&, int)
SpitParam_Get
HeadBoardType_Get
EEprom_Set(int, int, ERegAddress_Head, unsigned)
EEprom_Set(int, ERegAddress_Motion, unsigned)
EEprom_Set(int, ERegAddress_Main, unsigned)
EEprom_Get(int, ERegAddress_Head, unsigned&)
EEprom_Get(ERegAddress_Motion, unsigned&)
EEprom_Get(int, ERegAddress_Main, unsigned&)
Y_Job_Origin_Location_Set
Y_Job_Origin_Location_Get
Cmd_Exec(int, EPc2Board_Cmd, const unsigned char*, int)
Cmd_Exec(int, EPc2Board_Cmd)
Cmd_LCDControl
Cmd_VoltageSet
Cmd_TemperatureSet
Cmd_Move_Start(EMotorId, double, bool)
Cmd_Move_Start(EMotorId, EDirectionGeneral, bool)
Cmd_Move_Start(EMotorId, EDirectionGeneral, const SMotorParam&, bool)
Cmd_Move_Stop
Cmd_Move_Dir
Cmd_Motor2Origin(EMotorId)
Cmd_Motor2Origin(EMotorId, const SMotorParam&)
Cmd_EEprom_Write
Cmd_EEprom_Read
Cmd_Print_Band
Cmd_Print_Cancel
Cmd_Print_Pause
Cmd_Print_Resume
Cmd_Print_Complete
Cmd_Print_Job_Start
Cmd_Print_Band_Data_Start
Cmd_Print_Data_Clear
EmergencyStop_Get
IsTheCheckHighSensorTriggerOn
Posi_unit_len_set
Posi_unit_num_set
SetUsbLinkStatus
GetUsbLinkStatus
GetUSBAutoReline
SetUSBAutoReline
RegValue_2_VersionStr
RegValue_2_VersionStr_Hardware
Temperature_2_RegValue
RegValue_2_Temperature
DeviceWhiteInkstir
DeviceWhiteInkloop
DualTubeSensorMode_Z
MeasureTheHeight_Z
InitMach_FlashWrite
RegBytesRead
CameraTrigger_Set
Reg_Read(int, EBoardType, int, ERegAddress_Head, unsigned&, unsigned)
Reg_Read(int, EBoardType, int, ERegAddress_Main, unsigned&)
Reg_Read(int, EBoardType, int, unsigned, unsigned&, unsigned)
Reg_Read(int, const SRegInfo_Read&, unsigned&, unsigned)
Reg_Write(int, EBoardType, int, ERegAddress_Head, unsigned)
Reg_Write(int, EBoardType, int, ERegAddress_Main, unsigned)
Reg_Write(int, EBoardType, int, unsigned, unsigned)
Reg_Write(int, const SRegInfo_Read&, unsigned)
ExistBoardPacket)";

// "(int channel, unsigned& value)" -> "int, unsigned&": the parameter names dropped.
std::string Types_Of(const std::string& params)
{
    std::string inner = params.substr(1, params.size() - 2);
    std::string out;
    std::stringstream in(inner);
    std::string one;
    while (std::getline(in, one, ','))
    {
        while (!one.empty() && one.front() == ' ')
            one.erase(0, 1);
        const size_t last = one.find_last_of(" &*");
        std::string type = one.substr(0, last + 1);
        while (!type.empty() && type.back() == ' ')
            type.pop_back();
        out += (out.empty() ? "" : ", ") + type;
    }
    return out;
}

#define DCC_ENTRY_PAIR(kind, result, name, params, args, forwarded, usb) {#name, #params},
const std::vector<std::pair<std::string, std::string>> ListEntries = {DCC_OPERATIONS(DCC_ENTRY_PAIR)};
#undef DCC_ENTRY_PAIR
} // namespace

TEST(FacadeOrder, ListFollowsTheInterfaceOrder)
{
    std::vector<std::string> expected;
    std::stringstream in(InterfaceOrder);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            expected.push_back(line);
    ASSERT_EQ(ListEntries.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
    {
        const std::string& want = expected[i];
        const size_t open = want.find('(');
        SCOPED_TRACE(::testing::Message() << "entry " << i << ": " << want);
        EXPECT_EQ(ListEntries[i].first, want.substr(0, open));
        if (open != std::string::npos)
        {
            EXPECT_EQ(Types_Of(ListEntries[i].second), want.substr(open + 1, want.size() - open - 2));
        }
    }
}
