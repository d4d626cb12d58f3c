// Motion share of the device API: axis positions, the X limit and acceleration distance, the motors'
// speed profiles, motion commands, the motion parameters of the main-board EEPROM, and the status
// flags, sensors and panel keys of the main board. Everything addresses device 0's main board unless
// a device index is given.
#include "DLL_Helper.h"

#include <cstdint>
#include <vector>

#include <boost/math/special_functions/round.hpp>
#include <boost/numeric/conversion/cast.hpp>

#include "Brisquet_Global.h"
#include "CCustomBoostLog.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_NetworkCommon.h"
#include "GC_Helper.h"

namespace
{
constexpr unsigned Motion_ReadTimeoutMs = 2000;
constexpr int TicksPerMs = 100000;        // acceleration times are held in ticks of 10 ns
constexpr int AccTimeMax_ms = 21474;      // the largest whole-ms time whose ticks still fit an int

bool Main_Read(ERegAddress_Main reg, unsigned& value)
{
    return DDL_Helper::Reg_Read(0, BoardType_Main, 0, reg, value);
}

bool Main_Write(ERegAddress_Main reg, unsigned value)
{
    return DDL_Helper::Reg_Write(0, BoardType_Main, 0, reg, value);
}

// A main-board position register as a signed int; logs its own failure.
bool Pos_Read(ERegAddress_Main reg, int& value)
{
    unsigned raw = 0;
    if (!Main_Read(reg, raw))
    {
        KLOG(Error) << "failure: read register " << static_cast<uint32_t>(reg);
        return false;
    }
    value = static_cast<int>(raw);
    return true;
}

// ---- speed-profile registers ----

enum class EProfileValue : uint32_t
{
    MaxFreq = 0,
    MinFreq = 1,
    PulseCount = 2,
    AccTime = 3,
};

ERegAddress_Main Profile_Reg(EMotorId motor, EProfileValue value)
{
    return ERegAddress_Main(RegMain_MotorProfile + 4u * (static_cast<uint32_t>(motor) - 1u) +
                            static_cast<uint32_t>(value));
}

// One register read into an int; a register value beyond int raises boost's positive overflow.
bool ProfileReg_Get(ERegAddress_Main reg, bool accTime, int& value)
{
    unsigned raw = 0;
    if (!Main_Read(reg, raw))
    {
        KLOG(Error) << "failure: read register " << static_cast<uint32_t>(reg);
        return false;
    }
    const int converted = boost::numeric_cast<int>(raw);
    value = accTime ? converted / TicksPerMs : converted;
    return true;
}

// A negative value raises boost's negative overflow before any access; an acceleration time above
// 21474 ms raises the positive overflow, as its ticks could not be read back into an int.
bool ProfileReg_Set(ERegAddress_Main reg, bool accTime, int value)
{
    unsigned raw = boost::numeric_cast<unsigned>(value);
    if (accTime)
    {
        if (raw > static_cast<unsigned>(AccTimeMax_ms))
            throw boost::numeric::positive_overflow();
        raw *= TicksPerMs;
    }
    if (!Main_Write(reg, raw))
    {
        KLOG(Error) << "failure: write register " << static_cast<uint32_t>(reg);
        return false;
    }
    return true;
}

bool Motor_Known(EMotorId motor)
{
    return static_cast<int32_t>(motor) >= 1 && static_cast<int32_t>(motor) <= 6;
}

// ---- main-board EEPROM parameters ----

bool Param_Read(ERegAddress_Main address, unsigned& value)
{
    if (!CBrisquet_Global::EEprom_Get(0, 0, BoardType_Main, address, value))
    {
        KLOG(Error) << "failure: read EEPROM parameter 0x" << std::hex << static_cast<uint32_t>(address);
        return false;
    }
    return true;
}

bool Param_Write(ERegAddress_Main address, unsigned value)
{
    return CBrisquet_Global::EEprom_Set(0, 0, BoardType_Main, address, value);
}

bool Param_Signed_Get(ERegAddress_Main address, int& value)
{
    unsigned raw = 0;
    if (!Param_Read(address, raw))
        return false;
    value = static_cast<int>(raw);
    return true;
}

bool Param_Checked_Get(ERegAddress_Main address, int& value)
{
    unsigned raw = 0;
    if (!Param_Read(address, raw))
        return false;
    value = boost::numeric_cast<int>(raw);
    return true;
}

// ---- motion commands ----

bool Motion_Cmd(EPc2Board_Cmd command, uint32_t word)
{
    std::vector<unsigned char> payload;
    payload.reserve(4);
    for (int i = 0; i < 4; ++i)
        payload.push_back(static_cast<unsigned char>(word >> (8 * i)));
    if (!CBrisquet_Global::Cmd_Exec(0, command, payload.data(), static_cast<int>(payload.size())))
    {
        KLOG(Error) << "failure: motion command " << static_cast<uint32_t>(command) << " with 0x" << std::hex << word;
        return false;
    }
    return true;
}

// ---- work status ----

constexpr unsigned Mask_HeadBoard = 1u << 0;
constexpr unsigned Mask_InitCompleted = 1u << 1;
constexpr unsigned Mask_Updating = 1u << 2;
constexpr unsigned Mask_MediaPosition = 1u << 3;
constexpr unsigned Mask_Busy_X = 1u << 5;
constexpr unsigned Mask_Busy_Y = 1u << 6;
constexpr unsigned Mask_QueueFull = 1u << 7;
constexpr unsigned Mask_Busy_Z = 1u << 10;

// The bit of the device's work-status word; false when the read failed (logged here too).
bool WorkStatus_Bit(int device, unsigned bit, bool& set)
{
    unsigned value = 0;
    if (!DLL_Helper::Work_Status_Get(device, value))
    {
        KLOG(Error) << "failure: work status of device " << device;
        return false;
    }
    set = (value & bit) != 0;
    return true;
}

size_t Channel_Count()
{
    return GC_Helper::NetworkCommon().MacChannel_list().size();
}
} // namespace

// ---- axis positions --------------------------------------------------------------------------------------

bool DLL_Helper::MotorPos_X_Get(int& value)
{
    KLOG_SCOPE();
    return Pos_Read(RegMain_MotorPos_X, value);
}

bool DLL_Helper::MotorPos_Y_Get(int& value)
{
    KLOG_SCOPE();
    unsigned raw = 0;
    if (!DDL_Helper::Reg_Read(0, BoardType_Main, 0, static_cast<unsigned>(RegMain_MotorPos_Y), raw, Motion_ReadTimeoutMs))
    {
        KLOG(Error) << "failure: read register 2";
        return false;
    }
    value = static_cast<int>(raw);
    return true;
}

bool DLL_Helper::MotorPos_Tray_Get(int& value)
{
    KLOG_SCOPE();
    return Pos_Read(RegMain_MotorPos_Tray, value);
}

bool DLL_Helper::MotorPos_Wiper_Get(int& value)
{
    KLOG_SCOPE();
    return Pos_Read(RegMain_MotorPos_Wiper, value);
}

bool DLL_Helper::MotorPos_Z_Get(int& value)
{
    KLOG_SCOPE();
    return Pos_Read(RegMain_MotorPos_Z, value);
}

bool DLL_Helper::MotorPos_Y2_Get(int& value)
{
    KLOG_SCOPE();
    return Pos_Read(RegMain_MotorPos_Y2, value);
}

bool DLL_Helper::MotorPos_Get(EMotorId motor, int& value)
{
    KLOG_SCOPE();
    bool ok = false;
    switch (motor)
    {
    case EMotorId::X: ok = MotorPos_X_Get(value); break;
    case EMotorId::Y: ok = MotorPos_Y_Get(value); break;
    case EMotorId::Tray: ok = MotorPos_Tray_Get(value); break;
    case EMotorId::Z: ok = MotorPos_Z_Get(value); break;
    case EMotorId::Wiper: ok = MotorPos_Wiper_Get(value); break;
    case EMotorId::Y2: ok = MotorPos_Y2_Get(value); break;
    default: break;
    }
    if (!ok)
        KLOG(Error) << "failure: position of motor " << static_cast<int32_t>(motor);
    return ok;
}

bool DLL_Helper::MotorPos_X_Get_mm(float& mm)
{
    KLOG_SCOPE();
    int pixel = 0;
    if (!MotorPos_X_Get(pixel))
    {
        KLOG(Error) << "failure: X position";
        return false;
    }
    mm = GC_Helper::pixel_2_mm_X(pixel);
    return true;
}

bool DLL_Helper::MotorPos_Y_Get_mm(float& mm)
{
    KLOG_SCOPE();
    int pulse = 0;
    if (!MotorPos_Y_Get(pulse))
    {
        KLOG(Error) << "failure: Y position";
        return false;
    }
    const double perInch = GC_Helper::CaliInfo_Step().PulsePerInch(EMotorId::Y);
    const double value = static_cast<double>(pulse) / perInch * 25.4;
    mm = boost::numeric_cast<float>(value);
    return true;
}

bool DLL_Helper::MotorPos_Z_Get_mm(float& mm)
{
    KLOG_SCOPE();
    int pulse = 0;
    if (!MotorPos_Z_Get(pulse))
    {
        KLOG(Error) << "failure: Z position";
        return false;
    }
    mm = GC_Helper::pulse_2_mm_Z(pulse);
    return true;
}

bool DLL_Helper::Step_Motor_Option_Set(unsigned value)
{
    KLOG_SCOPE();
    if (!Main_Write(RegMain_Step_Motor_Option, value))
    {
        KLOG(Error) << "failure: write register 102";
        return false;
    }
    return true;
}

bool DLL_Helper::Step_Motor_Option_Get(unsigned& value)
{
    KLOG_SCOPE();
    unsigned raw = 0;
    if (!Main_Read(RegMain_Step_Motor_Option, raw))
    {
        KLOG(Error) << "failure: read register 102";
        return false;
    }
    value = raw;
    return true;
}

bool DLL_Helper::LimitPos_X_mm_Set(float mm)
{
    KLOG_SCOPE();
    return Main_Write(RegMain_LimitPos_X, static_cast<unsigned>(GC_Helper::mm_2_pixel_X(mm)));
}

bool DLL_Helper::LimitPos_X_mm_Get(float& mm)
{
    KLOG_SCOPE();
    int pixel = 0;
    if (!Pos_Read(RegMain_LimitPos_X, pixel))
        return false;
    mm = GC_Helper::pixel_2_mm_X(pixel);
    return true;
}

bool DLL_Helper::LimitPos_X_pixel_Get(int& pixel)
{
    KLOG_SCOPE();
    return Pos_Read(RegMain_LimitPos_X, pixel);
}

bool DLL_Helper::AccDistance_X_mm_Set(float mm)
{
    KLOG_SCOPE();
    const unsigned pixel = boost::numeric_cast<unsigned>(GC_Helper::mm_2_pixel_X(mm));
    return Main_Write(RegMain_AccDistance_X, pixel);
}

bool DLL_Helper::AccDistance_X_mm_Get(float& mm)
{
    KLOG_SCOPE();
    unsigned raw = 0;
    if (!Main_Read(RegMain_AccDistance_X, raw))
    {
        KLOG(Error) << "failure: read register 65";
        return false;
    }
    mm = GC_Helper::pixel_2_mm_X(boost::numeric_cast<int>(raw));
    return true;
}

bool DLL_Helper::MotorParam_Set(const SMotorParam& param)
{
    KLOG_SCOPE();
    if (!Motor_MaxFreq_Set(param.motor, param.maxFreq) || !Motor_MinFreq_Set(param.motor, param.minFreq) ||
        !Motor_PulseCount_Set(param.motor, param.pulseCount) || !Motor_AccTime_ms_Set(param.motor, param.accTime_ms))
    {
        KLOG(Error) << "failure: speed profile of motor " << static_cast<int32_t>(param.motor);
        return false;
    }
    return true;
}

bool DLL_Helper::Cmd_Move_Start(EMotorId motor, EDirectionGeneral direction)
{
    KLOG_SCOPE();
    uint32_t word = static_cast<uint32_t>(motor);
    if (direction == EDirectionGeneral::Positive)
        word += 0x100u;
    return Motion_Cmd(Pc2Board_Move_Start, word);
}

bool DLL_Helper::Cmd_Motor2Origin(EMotorId motor)
{
    KLOG_SCOPE();
    return Motion_Cmd(Pc2Board_Motor2Origin, static_cast<uint32_t>(motor));
}

bool DLL_Helper::Cmd_Move_Stop(EMotorId motor)
{
    KLOG_SCOPE();
    return Motion_Cmd(Pc2Board_Move_Stop, static_cast<uint32_t>(motor));
}

bool DLL_Helper::Cmd_Move_Start(EMotorId, double, bool)
{
    return false;
}

// ---- motion parameters in the main-board EEPROM ------------------------------------------------------

bool DLL_Helper::GearRatio_X_Get(double& ratio)
{
    KLOG_SCOPE();
    unsigned raw = 0;
    if (!Param_Read(RegMain_EEprom_GearRatio_X, raw))
        return false;
    ratio = static_cast<double>(raw) * (1.0 / 65536.0);
    return true;
}

bool DLL_Helper::GearRatio_X_Set(double ratio)
{
    KLOG_SCOPE();
    const double rounded = boost::math::round(ratio * 65536.0);
    return Param_Write(RegMain_EEprom_GearRatio_X, boost::numeric_cast<unsigned>(rounded));
}

bool DLL_Helper::InitParam_Pos_mm_X_Get(float& mm)
{
    KLOG_SCOPE();
    int pixel = 0;
    if (!Param_Signed_Get(RegMain_EEprom_InitPos_X, pixel))
        return false;
    mm = GC_Helper::pixel_2_mm_X(pixel);
    return true;
}

bool DLL_Helper::InitParam_Pos_mm_X_Set(float mm)
{
    KLOG_SCOPE();
    return Param_Write(RegMain_EEprom_InitPos_X, static_cast<unsigned>(GC_Helper::mm_2_pixel_X(mm)));
}

bool DLL_Helper::InitParam_Tray_Pos_Get(int& value)
{
    KLOG_SCOPE();
    return Param_Checked_Get(RegMain_EEprom_InitPos_Tray, value);
}

bool DLL_Helper::InitParam_Tray_Pos_Set(int value)
{
    KLOG_SCOPE();
    return Param_Write(RegMain_EEprom_InitPos_Tray, boost::numeric_cast<unsigned>(value));
}

bool DLL_Helper::InitParam_Tray_Speed_Get(int& value)
{
    KLOG_SCOPE();
    return Param_Signed_Get(RegMain_EEprom_InitSpeed_Tray, value);
}

bool DLL_Helper::InitParam_Tray_Speed_Set(int value)
{
    KLOG_SCOPE();
    return Param_Write(RegMain_EEprom_InitSpeed_Tray, static_cast<unsigned>(value));
}

bool DLL_Helper::InitParam_Wiper_Speed_Get(int& value)
{
    KLOG_SCOPE();
    return Param_Signed_Get(RegMain_EEprom_InitSpeed_Wiper, value);
}

bool DLL_Helper::InitParam_Wiper_Speed_Set(int value)
{
    KLOG_SCOPE();
    return Param_Write(RegMain_EEprom_InitSpeed_Wiper, static_cast<unsigned>(value));
}

bool DLL_Helper::OverPosition_Y_Set(int value)
{
    KLOG_SCOPE();
    return Param_Write(RegMain_EEprom_OverPosition_Y, boost::numeric_cast<unsigned>(value));
}

bool DLL_Helper::InitParam_Pos_mm_Y_Get(float& mm)
{
    KLOG_SCOPE();
    int pulse = 0;
    if (!Param_Signed_Get(RegMain_EEprom_InitPos_Y, pulse))
        return false;
    mm = GC_Helper::pulse_2_mm_Y(pulse);
    return true;
}

bool DLL_Helper::InitParam_Pos_mm_Y_Set(float mm)
{
    KLOG_SCOPE();
    return Param_Write(RegMain_EEprom_InitPos_Y, static_cast<unsigned>(GC_Helper::mm_2_pulse_Y(mm)));
}

bool DLL_Helper::InitParam_Y_Speed_Get(int& value)
{
    KLOG_SCOPE();
    return Param_Signed_Get(RegMain_EEprom_InitSpeed_Y, value);
}

bool DLL_Helper::InitParam_Y_Speed_Set(int value)
{
    KLOG_SCOPE();
    return Param_Write(RegMain_EEprom_InitSpeed_Y, static_cast<unsigned>(value));
}

bool DLL_Helper::InitParam_Z_Pos_Get(int& value)
{
    KLOG_SCOPE();
    return Param_Checked_Get(RegMain_EEprom_InitPos_Z, value);
}

bool DLL_Helper::InitParam_Z_Pos_Set(int value)
{
    KLOG_SCOPE();
    return Param_Write(RegMain_EEprom_InitPos_Z, boost::numeric_cast<unsigned>(value));
}

bool DLL_Helper::InitParam_Z_Pos_mm_Set(int mm)
{
    KLOG_SCOPE();
    const int pulse = GC_Helper::mm_2_pulse_Z(static_cast<float>(mm));
    return Param_Write(RegMain_EEprom_InitPos_Z, boost::numeric_cast<unsigned>(pulse));
}

bool DLL_Helper::InitParam_Z_Speed_Get(int& value)
{
    KLOG_SCOPE();
    return Param_Signed_Get(RegMain_EEprom_InitSpeed_Z, value);
}

bool DLL_Helper::InitParam_Z_Speed_Set(int value)
{
    KLOG_SCOPE();
    return Param_Write(RegMain_EEprom_InitSpeed_Z, static_cast<unsigned>(value));
}

bool DLL_Helper::InitParam_X_Speed_Get(int& value)
{
    KLOG_SCOPE();
    return Param_Signed_Get(RegMain_EEprom_InitSpeed_X, value);
}

bool DLL_Helper::InitParam_X_Speed_Set(int value)
{
    KLOG_SCOPE();
    return Param_Write(RegMain_EEprom_InitSpeed_X, static_cast<unsigned>(value));
}

// ---- status flags, sensors and panel keys -----------------------------------------------------------

bool DLL_Helper::Work_Status_Get(int device, unsigned& value)
{
    KLOG_SCOPE();
    unsigned raw = 0;
    if (!DDL_Helper::Reg_Read(device, BoardType_Main, 0, RegMain_WorkStatus, raw))
    {
        KLOG(Error) << "failure: read register 19 of device " << device;
        return false;
    }
    value = raw;
    return true;
}

bool DLL_Helper::ExistHeadBoard()
{
    KLOG_SCOPE();
    bool set = false;
    return WorkStatus_Bit(0, Mask_HeadBoard, set) && set;
}

bool DLL_Helper::IsInitCompleted()
{
    KLOG_SCOPE();
    bool set = false;
    return WorkStatus_Bit(0, Mask_InitCompleted, set) && set;
}

bool DLL_Helper::IsUpdating(int device)
{
    KLOG_SCOPE();
    bool set = false;
    return WorkStatus_Bit(device, Mask_Updating, set) && set;
}

bool DLL_Helper::IsMediaPosition()
{
    KLOG_SCOPE();
    bool set = false;
    return WorkStatus_Bit(0, Mask_MediaPosition, set) && set;
}

bool DLL_Helper::IsFull_BandCmdQueue(int device)
{
    KLOG_SCOPE();
    bool set = false;
    return WorkStatus_Bit(device, Mask_QueueFull, set) && set;
}

bool DLL_Helper::IsFull_BandCmdQueue()
{
    KLOG_SCOPE();
    const size_t channels = Channel_Count();
    for (size_t device = 0; device < channels; ++device)
    {
        if (IsFull_BandCmdQueue(static_cast<int>(device)))
            return true;
    }
    return false;
}

bool DLL_Helper::BandCmdQueue_FullStatus_Check(int device, bool& full)
{
    KLOG_SCOPE();
    return WorkStatus_Bit(device, Mask_QueueFull, full);
}

bool DLL_Helper::BandCmdQueue_FullStatus_Check(bool& full)
{
    KLOG_SCOPE();
    const size_t channels = Channel_Count();
    if (channels == 0)
        return true;
    for (size_t device = 0; device < channels; ++device)
    {
        if (!BandCmdQueue_FullStatus_Check(static_cast<int>(device), full))
        {
            KLOG(Error) << "failure: band-command queue of channel " << device;
            return false;
        }
        if (full)
            return true;
    }
    full = false;
    return true;
}

bool DLL_Helper::MotorBusy_X_Get(bool& busy)
{
    KLOG_SCOPE();
    return WorkStatus_Bit(0, Mask_Busy_X, busy);
}

bool DLL_Helper::MotorBusy_Y_Get(bool& busy)
{
    KLOG_SCOPE();
    return WorkStatus_Bit(0, Mask_Busy_Y, busy);
}

bool DLL_Helper::MotorBusy_Z_Get(bool& busy)
{
    KLOG_SCOPE();
    return WorkStatus_Bit(0, Mask_Busy_Z, busy);
}

bool DLL_Helper::MotorBusy_Get(EMotorId motor, bool& busy)
{
    KLOG_SCOPE();
    bool ok = false;
    switch (motor)
    {
    case EMotorId::X:
    case EMotorId::Tray:
    case EMotorId::Wiper:
    case EMotorId::Y2: ok = MotorBusy_X_Get(busy); break;  // these share the X bit on the register path
    case EMotorId::Y: ok = MotorBusy_Y_Get(busy); break;
    case EMotorId::Z: ok = MotorBusy_Z_Get(busy); break;
    default: break;
    }
    if (!ok)
        KLOG(Error) << "failure: busy flag of motor " << static_cast<int32_t>(motor);
    return ok;
}

bool DLL_Helper::ExistHeadBoard(unsigned value)
{
    return (value & Mask_HeadBoard) != 0;
}

bool DLL_Helper::IsInitCompleted(unsigned value)
{
    return (value & Mask_InitCompleted) != 0;
}

bool DLL_Helper::IsUpdating_by_RegValue(unsigned value)
{
    return (value & Mask_Updating) != 0;
}

bool DLL_Helper::IsMediaPosition(unsigned value)
{
    return (value & Mask_MediaPosition) != 0;
}

bool DLL_Helper::IsFull_BandCmdQueue_RegValue(unsigned value)
{
    return (value & Mask_QueueFull) != 0;
}

bool DLL_Helper::Version_Main_Exist_Tray(unsigned value)
{
    return (value & (1u << 7)) != 0;
}

bool DLL_Helper::GeneralSensor_IsHigh(unsigned word, int bit)
{
    return ((word >> (static_cast<unsigned>(bit) % 32u)) & 1u) != 0;
}

bool DLL_Helper::MainBoardSensor_Get(unsigned& value)
{
    KLOG_SCOPE();
    unsigned raw = 0;
    if (!Main_Read(RegMain_Sensor, raw))
    {
        KLOG(Error) << "failure: read register 7";
        return false;
    }
    value = raw;
    return true;
}

bool DLL_Helper::LCDKeyStatus_Get(SLcdKeyStatus& keys)
{
    KLOG_SCOPE();
    unsigned raw = 0;
    if (!Main_Read(RegMain_LCDKeyStatus, raw))
    {
        KLOG(Error) << "failure: read register 6";
        return false;
    }
    keys.value = raw;
    return true;
}

bool DLL_Helper::FWUpdate_HeadBoardIndex_Get(int device, int& index)
{
    KLOG_SCOPE();
    unsigned raw = 0;
    if (!DDL_Helper::Reg_Read(device, BoardType_Main, 0, RegMain_FWUpdate_HeadBoardIndex, raw))
    {
        KLOG(Error) << "failure: read register 22 of device " << device;
        return false;
    }
    index = static_cast<int>(raw);
    return true;
}

// ---- speed profiles ------------------------------------------------------------------------------------

#define DLL_HELPER_PROFILE_PAIR_DEF(name, reg, accTime) \
    bool DLL_Helper::name##_Get(int& value) \
    { \
        KLOG_SCOPE(); \
        return ProfileReg_Get(reg, accTime, value); \
    } \
    bool DLL_Helper::name##_Set(int value) \
    { \
        KLOG_SCOPE(); \
        return ProfileReg_Set(reg, accTime, value); \
    }
#define DLL_HELPER_PROFILE_AXIS_DEF(axis) \
    DLL_HELPER_PROFILE_PAIR_DEF(MaxFreq_##axis, Profile_Reg(EMotorId::axis, EProfileValue::MaxFreq), false) \
    DLL_HELPER_PROFILE_PAIR_DEF(MinFreq_##axis, Profile_Reg(EMotorId::axis, EProfileValue::MinFreq), false) \
    DLL_HELPER_PROFILE_PAIR_DEF(AccTime_ms_##axis, Profile_Reg(EMotorId::axis, EProfileValue::AccTime), true)

DLL_HELPER_PROFILE_AXIS_DEF(X)
DLL_HELPER_PROFILE_AXIS_DEF(Y)
DLL_HELPER_PROFILE_AXIS_DEF(Tray)
DLL_HELPER_PROFILE_AXIS_DEF(Z)
DLL_HELPER_PROFILE_AXIS_DEF(Wiper)
DLL_HELPER_PROFILE_AXIS_DEF(Y2)
DLL_HELPER_PROFILE_PAIR_DEF(AccTime_ms_X_Print, RegMain_AccTime_X_Print, true)
DLL_HELPER_PROFILE_PAIR_DEF(MaxFreq_X_PrintReturn, RegMain_MaxFreq_X_PrintReturn, false)
DLL_HELPER_PROFILE_PAIR_DEF(AccTime_ms_X_PrintReturn, RegMain_AccTime_X_PrintReturn, true)

// Pulse counts: X refuses a negative count with a logged failure, the other axes with the overflow.
bool DLL_Helper::PulseCount_X_Get(int& value)
{
    KLOG_SCOPE();
    return ProfileReg_Get(Profile_Reg(EMotorId::X, EProfileValue::PulseCount), false, value);
}

bool DLL_Helper::PulseCount_X_Set(int value)
{
    KLOG_SCOPE();
    if (value < 0)
    {
        KLOG(Error) << "failure: pulse count " << value;
        return false;
    }
    return ProfileReg_Set(Profile_Reg(EMotorId::X, EProfileValue::PulseCount), false, value);
}

DLL_HELPER_PROFILE_PAIR_DEF(PulseCount_Y, Profile_Reg(EMotorId::Y, EProfileValue::PulseCount), false)
DLL_HELPER_PROFILE_PAIR_DEF(PulseCount_Tray, Profile_Reg(EMotorId::Tray, EProfileValue::PulseCount), false)
DLL_HELPER_PROFILE_PAIR_DEF(PulseCount_Z, Profile_Reg(EMotorId::Z, EProfileValue::PulseCount), false)
DLL_HELPER_PROFILE_PAIR_DEF(PulseCount_Wiper, Profile_Reg(EMotorId::Wiper, EProfileValue::PulseCount), false)
DLL_HELPER_PROFILE_PAIR_DEF(PulseCount_Y2, Profile_Reg(EMotorId::Y2, EProfileValue::PulseCount), false)

#undef DLL_HELPER_PROFILE_AXIS_DEF
#undef DLL_HELPER_PROFILE_PAIR_DEF

namespace
{
// The by-motor operations select the axis operation; its false gets a second record here. Overflow
// errors of the axis operation pass through.
template <typename Value>
bool Motor_Dispatch(EMotorId motor, Value value, bool (*const table[6])(Value))
{
    bool ok = false;
    if (Motor_Known(motor))
        ok = table[static_cast<int32_t>(motor) - 1](value);
    if (!ok)
        KLOG(Error) << "failure: motor " << static_cast<int32_t>(motor);
    return ok;
}
} // namespace

#define DLL_HELPER_BY_MOTOR_DEF(value) \
    bool DLL_Helper::Motor_##value##_Get(EMotorId motor, int& v) \
    { \
        KLOG_SCOPE(); \
        static bool (*const table[6])(int&) = {&value##_X_Get, &value##_Y_Get, &value##_Tray_Get, \
                                               &value##_Z_Get, &value##_Wiper_Get, &value##_Y2_Get}; \
        return Motor_Dispatch<int&>(motor, v, table); \
    } \
    bool DLL_Helper::Motor_##value##_Set(EMotorId motor, int v) \
    { \
        KLOG_SCOPE(); \
        static bool (*const table[6])(int) = {&value##_X_Set, &value##_Y_Set, &value##_Tray_Set, \
                                              &value##_Z_Set, &value##_Wiper_Set, &value##_Y2_Set}; \
        return Motor_Dispatch<int>(motor, v, table); \
    }

DLL_HELPER_BY_MOTOR_DEF(MaxFreq)
DLL_HELPER_BY_MOTOR_DEF(MinFreq)
DLL_HELPER_BY_MOTOR_DEF(PulseCount)
DLL_HELPER_BY_MOTOR_DEF(AccTime_ms)

#undef DLL_HELPER_BY_MOTOR_DEF
