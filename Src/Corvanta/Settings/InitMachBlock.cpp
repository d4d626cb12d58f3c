#include "InitMachBlock.h"

#include <cmath>
#include <iterator>

#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_SensorConfig.h"
#include "CSerialize_UnitConvert.h"
#include "CUSBDeviceVirtual.h"
#include "ELocationType_X.h"
#include "GC_Helper.h"

namespace
{
constexpr unsigned char InitMachBlock_Marker = 0xBC;
constexpr uint16_t InitMachBlock_MarkerAt = 0x4ACC;
constexpr uint16_t InitMachBlock_ZFactorCopy = 0x4074;
constexpr int32_t InitMachBlock_Type2 = 2; // trigger type / direction / position code 2
constexpr int32_t InitMachBlock_Type1 = 1;

// One motor type's initialisation ramp: its slope register and, 4 below it, its acceleration.
struct SInitMachRamp
{
    EMotorParamType type;
    uint16_t slopeAt;
    uint16_t accAt;
};
// In the board's write order; the decoder takes them backwards.
constexpr SInitMachRamp InitMachBlock_Ramps[] = {
    {EMotorParamType::Z_Init, 0x4A7C, 0x4A78},     {EMotorParamType::Y2_Init, 0x4A74, 0x4A70},
    {EMotorParamType::Y_Init, 0x4A6C, 0x4A68},     {EMotorParamType::X_Limit, 0x4A64, 0x4A60},
    {EMotorParamType::Tray_Init, 0x4A5C, 0x4A58},  {EMotorParamType::Wiper_Init, 0x4A54, 0x4A50},
};

// A value truncated toward zero to 64 bits, its low 32 kept; one that 64 bits cannot hold (not a
// number, infinite, beyond the range) gives 0, as a stored value cannot mean it.
uint32_t InitMachBlock_Truncate(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 9.2e18)
        return 0;
    return static_cast<uint32_t>(static_cast<int64_t>(value));
}

uint32_t InitMachBlock_Bit(bool set, int bit)
{
    return set ? (1u << bit) : 0u;
}

SMotorParam InitMachBlock_Profile(EMotorParamType type)
{
    SMotorParam param{.motor = CMotorParamHelper::MotorParamType_2_MotorId(type)};
    if (!GC_Helper::MotorParam().MotorParam_Get(type, param))
        KLOG(Info) << "no stored profile of motor type " << static_cast<int>(type) << ": speed and acceleration 0";
    return param;
}

class CInitMachBlockReader
{
public:
    explicit CInitMachBlockReader(const unsigned char* block) : m_block(block) {}
    uint32_t Word(uint16_t address) const
    {
        const unsigned char* at = m_block + (address - InitMachBlock_Start);
        return static_cast<uint32_t>(at[0]) | (static_cast<uint32_t>(at[1]) << 8) |
               (static_cast<uint32_t>(at[2]) << 16) | (static_cast<uint32_t>(at[3]) << 24);
    }
    uint16_t Half(uint16_t address) const
    {
        const unsigned char* at = m_block + (address - InitMachBlock_Start);
        return static_cast<uint16_t>(at[0] | (at[1] << 8));
    }
    unsigned char Byte(uint16_t address) const { return m_block[address - InitMachBlock_Start]; }
    bool Bit(uint16_t address, int bit) const { return ((Byte(address) >> bit) & 1u) != 0; }

private:
    const unsigned char* m_block;
};

// A refused store is told and the decoding goes on with the next record.
void InitMachBlock_Stored(bool stored, const char* record)
{
    if (!stored)
        KLOG(Error) << "failure: the board's " << record << " was not stored; the other records go on";
}
} // namespace

uint32_t InitMachBlock_Slope(int64_t acceleration, int64_t speed)
{
    if (speed == 0)
        return 0;
    return InitMachBlock_Truncate(std::sqrt(static_cast<double>(acceleration)) * 50000000.0 * 65536.0 /
                                  static_cast<double>(speed) / 255.0);
}

bool InitMachBlock_Encode(std::vector<SAddrInfo>& list)
{
    KLOG_SCOPE();
    const SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    const SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    const SAxisCommon_Tray tray = GC_Helper::AxisParam().AxisCommon_tray();
    const SAxisCommon_Wiper wiper = GC_Helper::AxisParam().AxisCommon_wiper();
    const SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    const SAxisCommon_Y2 y2 = GC_Helper::AxisParam().AxisCommon_y2();
    const SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
    const SInitParam_Sensor sensor = GC_Helper::SensorConfig().initParam_Sensor();
    const SMotorParam xPrint = InitMachBlock_Profile(EMotorParamType::X_PrintPass);
    const SMotorParam ySimulate = InitMachBlock_Profile(EMotorParamType::Y_Simulate);
    const SSimulatePrintParam simulate = GC_Helper::AxisParam().simulatePrintParam();

    list.clear();
    const auto row = [&list](uint16_t address, uint32_t value, int32_t count) {
        list.push_back(SAddrInfo{.wAddr = address, .dwValue = value, .nLen = count});
    };
    const auto isType2 = [](const SInitParam_SensorEntry& entry) {
        return static_cast<int32_t>(entry.polarity) == InitMachBlock_Type2;
    };
    for (uint16_t i = 0; i < 4; ++i)
        row(static_cast<uint16_t>(InitMachBlock_MarkerAt + i), InitMachBlock_Marker, 1);
    row(0x4AC3, InitMachBlock_Bit(wiper.motor_exist, 0) | InitMachBlock_Bit(tray.motor_exist, 1) |
                    InitMachBlock_Bit(x.motor_exist, 2) | InitMachBlock_Bit(y.motor_exist, 3) |
                    InitMachBlock_Bit(y2.motor_exist, 4) | InitMachBlock_Bit(z.zEnable, 5),
        1);
    row(0x4AC2, InitMachBlock_Bit(isType2(sensor.polarity_headMotorSensor_right), 3) |
                    InitMachBlock_Bit(isType2(sensor.polarity_headMotorSensor_left), 2) |
                    InitMachBlock_Bit(static_cast<int32_t>(sensor.polarity_wasteInkSensor.polarity) == InitMachBlock_Type1, 1),
        1);
    row(0x4AC1, InitMachBlock_Bit(static_cast<int32_t>(origin.X) == InitMachBlock_Type2, 7) |
                    InitMachBlock_Bit(x.xOriginSensorPos == InitMachBlock_Type1, 6) |
                    InitMachBlock_Bit(x.xRasterPos == InitMachBlock_Type1, 5) |
                    InitMachBlock_Bit(x.xRasterDir == InitMachBlock_Type2, 4) |
                    InitMachBlock_Bit(isType2(sensor.polarity_mainMotorSensor_right), 3) |
                    InitMachBlock_Bit(isType2(sensor.polarity_mainMotorSensor_left), 2) |
                    InitMachBlock_Bit(isType2(sensor.polarity_mainMSensor), 1),
        1);
    // The X origin-sensor flag is not part of the block.
    row(0x4AC0, InitMachBlock_Bit(wiper.originSensor_enable, 0) | InitMachBlock_Bit(tray.originSensor_enable, 1) |
                    InitMachBlock_Bit(y.originSensor_enable, 3) | InitMachBlock_Bit(y2.originSensor_enable, 4) |
                    InitMachBlock_Bit(z.originSensor_enable, 5),
        1);
    row(0x4AB8, InitMachBlock_Truncate(static_cast<double>(simulate.y_moveDis_mm) * 100.0), 4);
    row(0x4AB4, InitMachBlock_Truncate(static_cast<double>(simulate.x_moveDis_mm) * 100.0), 4);
    row(0x4AB0, InitMachBlock_Truncate(static_cast<double>(simulate.x_startMovePos_mm) * 100.0), 4);
    row(0x4AAC, InitMachBlock_Slope(ySimulate.accTime_ms, ySimulate.maxFreq), 4);
    row(0x4AA8, static_cast<uint32_t>(ySimulate.accTime_ms), 2);
    const uint32_t xPrintAcc =
        InitMachBlock_Truncate(static_cast<double>(GC_Helper::mm_2_pixel_X(x.xAccDis_mm)) * x.gearRatio);
    row(0x4AA4, InitMachBlock_Slope(static_cast<int32_t>(xPrintAcc), xPrint.maxFreq), 4);
    row(0x4AA0, xPrintAcc, 2);
    row(0x4A9C, InitMachBlock_Truncate(z.initGoDown_pulse), 4);
    // The Z pulses per millimetre, in thousandths: the pulses per inch / 25.4 the board counts with.
    const uint32_t zFactor =
        InitMachBlock_Truncate(static_cast<double>(GC_Helper::UnitConvert().UnitFactor().PulsePerMm_Z) * 1000.0);
    row(0x4A98, zFactor, 4);
    row(InitMachBlock_ZFactorCopy, zFactor, 4);
    row(0x4A94, InitMachBlock_Truncate(z.initRiseUp_pulse), 4);
    row(0x4A90, static_cast<uint32_t>(y2.blockValue), 4);
    row(0x4A8C, static_cast<uint32_t>(y.reboundDis_pulse), 4);
    row(0x4A88, static_cast<uint32_t>(x.reboundDis_pulse), 4);
    row(0x4A84,
        static_cast<uint32_t>(GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitClose().pwcParam_Tray_Pos().targetPos_pulse()),
        4);
    row(0x4A80, static_cast<uint32_t>(tray.initRiseUp_pulse), 4);
    for (const SInitMachRamp& ramp : InitMachBlock_Ramps)
    {
        const SMotorParam param = InitMachBlock_Profile(ramp.type);
        row(ramp.slopeAt, InitMachBlock_Slope(param.accTime_ms, param.maxFreq), 4);
        row(ramp.accAt, static_cast<uint32_t>(param.accTime_ms), 2);
    }
    return true;
}

bool InitMachBlock_Decode(const unsigned char* block, size_t length)
{
    KLOG_SCOPE();
    if (block == nullptr || length < static_cast<size_t>(InitMachBlock_Length))
    {
        KLOG(Error) << "failure: a machine-initialisation block of " << (block ? length : 0) << " bytes; it has "
                    << InitMachBlock_Length;
        return false;
    }
    const CInitMachBlockReader read(block);
    // A block the workstation wrote starts its last four bytes with the marker; without it the bytes
    // are no settings (an unwritten board, or a read that filled nothing), and storing them would zero
    // every speed, distance and flag.
    for (uint16_t i = 0; i < 4; ++i)
    {
        if (read.Byte(static_cast<uint16_t>(InitMachBlock_MarkerAt + i)) != InitMachBlock_Marker)
        {
            KLOG(Error) << "failure: the block holds no machine-initialisation settings (no marker at 0x"
                        << std::hex << (InitMachBlock_MarkerAt + i) << std::dec << "); nothing stored";
            return false;
        }
    }
    for (auto ramp = std::rbegin(InitMachBlock_Ramps); ramp != std::rend(InitMachBlock_Ramps); ++ramp)
    {
        SMotorParam param = InitMachBlock_Profile(ramp->type);
        param.accTime_ms = read.Half(ramp->accAt);
        param.maxFreq = static_cast<int32_t>(InitMachBlock_Slope(param.accTime_ms, read.Word(ramp->slopeAt)));
        InitMachBlock_Stored(GC_Helper::MotorParam().MotorParam_Set(ramp->type, param, true), "motor profile");
    }

    CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    SAxisCommon_Tray tray = axes.AxisCommon_tray();
    tray.initRiseUp_pulse = static_cast<int32_t>(read.Word(0x4A80));
    InitMachBlock_Stored(axes.AxisCommon_tray_Set(tray, true), "tray record");
    CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
    ready.m_spitClose.m_tray.m_targetPos_pulse = static_cast<int32_t>(read.Word(0x4A84));
    InitMachBlock_Stored(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, true), "ready-state record");

    SAxisCommon_X x = axes.AxisCommon_x();
    SAxisCommon_Y y = axes.AxisCommon_y();
    SAxisCommon_Y2 y2 = axes.AxisCommon_y2();
    SAxisCommon_Z z = axes.AxisCommon_z();
    SAxisCommon_Wiper wiper = axes.AxisCommon_wiper();
    x.reboundDis_pulse = static_cast<int32_t>(read.Word(0x4A88));
    y.reboundDis_pulse = static_cast<int32_t>(read.Word(0x4A8C));
    y2.blockValue = static_cast<int32_t>(read.Word(0x4A90));
    z.initRiseUp_pulse = static_cast<float>(read.Word(0x4A94));
    z.initGoDown_pulse = static_cast<float>(read.Word(0x4A9C));
    // Hundredths of a millimetre: divided as a float, so that 45.67 mm comes back as 45.67.
    SSimulatePrintParam simulate = axes.simulatePrintParam();
    simulate.x_startMovePos_mm = static_cast<float>(read.Word(0x4AB0)) / 100.0f;
    simulate.x_moveDis_mm = static_cast<float>(read.Word(0x4AB4)) / 100.0f;
    simulate.y_moveDis_mm = static_cast<float>(read.Word(0x4AB8)) / 100.0f;
    InitMachBlock_Stored(axes.simulatePrintParam_Set(simulate, true), "simulated-print record");

    wiper.originSensor_enable = read.Bit(0x4AC0, 0);
    tray.originSensor_enable = read.Bit(0x4AC0, 1);
    y.originSensor_enable = read.Bit(0x4AC0, 3);
    y2.originSensor_enable = read.Bit(0x4AC0, 4);
    z.originSensor_enable = read.Bit(0x4AC0, 5);
    const auto type = [](bool set, int32_t ifSet, int32_t ifClear) {
        return SInitParam_SensorEntry{.polarity = static_cast<ESensorTriggerType>(set ? ifSet : ifClear)};
    };
    x.xOriginSensorPos = read.Bit(0x4AC1, 6) ? 1 : 3;
    x.xRasterPos = read.Bit(0x4AC1, 5) ? 1 : 3;
    x.xRasterDir = read.Bit(0x4AC1, 4) ? 2 : 1;
    SInitParam_Sensor sensor = GC_Helper::SensorConfig().initParam_Sensor();
    sensor.polarity_mainMotorSensor_right = type(read.Bit(0x4AC1, 3), 2, 1);
    sensor.polarity_mainMotorSensor_left = type(read.Bit(0x4AC1, 2), 2, 1);
    sensor.polarity_mainMSensor = type(read.Bit(0x4AC1, 1), 2, 1);
    sensor.polarity_headMotorSensor_right = type(read.Bit(0x4AC2, 3), 2, 1);
    sensor.polarity_headMotorSensor_left = type(read.Bit(0x4AC2, 2), 2, 1);
    sensor.polarity_wasteInkSensor = type(read.Bit(0x4AC2, 1), 1, 2);
    InitMachBlock_Stored(GC_Helper::SensorConfig().initParam_Sensor_Set(sensor, true), "sensor record");

    wiper.motor_exist = read.Bit(0x4AC3, 0);
    tray.motor_exist = read.Bit(0x4AC3, 1);
    x.motor_exist = read.Bit(0x4AC3, 2);
    y.motor_exist = read.Bit(0x4AC3, 3);
    y2.motor_exist = read.Bit(0x4AC3, 4);
    z.zEnable = read.Bit(0x4AC3, 5);
    InitMachBlock_Stored(axes.AxisCommon_x_Set(x, true), "X record");
    InitMachBlock_Stored(axes.AxisCommon_y_Set(y, true), "Y record");
    InitMachBlock_Stored(axes.AxisCommon_tray_Set(tray, true), "tray record");
    InitMachBlock_Stored(axes.AxisCommon_wiper_Set(wiper, true), "wiper record");
    InitMachBlock_Stored(axes.AxisCommon_z_Set(z, true), "Z record");
    InitMachBlock_Stored(axes.AxisCommon_y2_Set(y2, true), "Y2 record");
    return true;
}
