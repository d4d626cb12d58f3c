// The machine-initialisation block without a board: the settings as the register list the board's flash
// takes, and 128 register bytes decoded back into the settings (stored with save, so read back from the
// files here).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_SensorConfig.h"
#include "CSerialize_UnitConvert.h"
#include "CUSBDeviceVirtual.h"
#include "ELocationType_X.h"
#include "GC_Helper.h"
#include "InitMachBlock.h"
#include "SettingsTestSupport.h"
#include "UiMachine.h"

namespace
{
namespace fs = std::filesystem;

using InitBlock_BlockBytes = std::vector<unsigned char>;

// The stored profile is read, two of its fields are changed and it is stored again, so the other
// fields keep what they held. The motor id is filled in before the lookup because the lookup's
// result is not checked.
void InitBlock_Profile_Set(EMotorParamType type, int32_t acceleration, int32_t speed)
{
    SMotorParam param{.motor = CMotorParamHelper::MotorParamType_2_MotorId(type)};
    GC_Helper::MotorParam().MotorParam_Get(type, param);
    param.accTime_ms = acceleration;
    param.maxFreq = speed;
    ASSERT_TRUE(GC_Helper::MotorParam().MotorParam_Set(type, param, true));
}

// Uses EXPECT because a gtest ASSERT leaves with a plain return, which does not compile in a
// function that returns a value. A failed lookup is recorded with the type's number and the caller
// still gets a record to compare.
SMotorParam InitBlock_Profile_Get(EMotorParamType type)
{
    SMotorParam param;
    EXPECT_TRUE(GC_Helper::MotorParam().MotorParam_Get(type, param)) << static_cast<int>(type);
    return param;
}

// Only the trigger type is given; the remaining members keep their defaults. The decode tests
// compare whole entries with this one, so a stray change in another member would show as well.
SInitParam_SensorEntry InitBlock_Trigger(int32_t type)
{
    return SInitParam_SensorEntry{.polarity = static_cast<ESensorTriggerType>(type)};
}

// The settings every row of the tables below names, at once.
void InitBlock_Settings_Seed()
{
    // Acceleration 10000 has the exact root 100, which keeps the expected slope easy to work out.
    // Y_Simulate and Y_Init share the same pair, so their two slope registers must come out equal.
    InitBlock_Profile_Set(EMotorParamType::Y_Simulate, 10000, 20000);
    InitBlock_Profile_Set(EMotorParamType::Y_Init, 10000, 20000);
    // Speed 0 would be the divisor of the slope, so this profile covers the zero case in both
    // directions: the slope register is 0, and decoding gives speed 0 again.
    InitBlock_Profile_Set(EMotorParamType::Z_Init, 300, 0);
    // 70000 does not fit the two-byte acceleration register. The register keeps 70000 - 65536 =
    // 4464, while the slope is still worked out from the whole 70000.
    InitBlock_Profile_Set(EMotorParamType::X_Limit, 70000, 20000);
    // The acceleration stays 0 because the print pass takes its acceleration from xAccDis_mm and
    // gearRatio below. An encoder that read this field instead would write 0 and fail the table.
    InitBlock_Profile_Set(EMotorParamType::X_PrintPass, 0, 30000);
    InitBlock_Profile_Set(EMotorParamType::Tray_Init, 400, 5000);
    InitBlock_Profile_Set(EMotorParamType::Wiper_Init, 900, 7000);
    InitBlock_Profile_Set(EMotorParamType::Y2_Init, 1600, 9000);
    CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    SAxisCommon_X x = axes.AxisCommon_x();
    x.motor_exist = true;
    // Stored as true to show that it gets lost: bit 2 of register 0x4AC0 is expected clear, and
    // the decoded setting is expected false.
    x.originSensor_enable = true;
    x.xOriginSensorPos = 1;
    x.xRasterPos = 3;
    x.xRasterDir = 2;
    // A negative distance checks that the sign survives the unsigned register: -1234 travels as
    // 0xFFFFFB2E, whose bytes are 2E FB FF FF from the low address up.
    x.reboundDis_pulse = -1234;
    x.xAccDis_mm = 10.0f;
    x.gearRatio = 2.5;
    ASSERT_TRUE(axes.AxisCommon_x_Set(x, true));
    SAxisCommon_Y y = axes.AxisCommon_y();
    y.motor_exist = false;
    y.originSensor_enable = true;
    y.reboundDis_pulse = 4321;
    ASSERT_TRUE(axes.AxisCommon_y_Set(y, true));
    SAxisCommon_Z z = axes.AxisCommon_z();
    z.zEnable = true;
    z.originSensor_enable = true;
    // The fraction is there to be cut off: the register takes 812, so the decoded setting is 812.0
    // and not 812.75 or a rounded 813.
    z.initRiseUp_pulse = 812.75f;
    z.initGoDown_pulse = 99.0f;
    ASSERT_TRUE(axes.AxisCommon_z_Set(z, true));
    ASSERT_TRUE(axes.AxisCommon_tray_Set(
        SAxisCommon_Tray{.motor_exist = false, .originSensor_enable = true, .initRiseUp_pulse = 640}, true));
    ASSERT_TRUE(axes.AxisCommon_wiper_Set(SAxisCommon_Wiper{.motor_exist = true, .originSensor_enable = true}, true));
    ASSERT_TRUE(axes.AxisCommon_y2_Set(
        SAxisCommon_Y2{.motor_exist = false, .originSensor_enable = true, .blockValue = -70000}, true));
    SSimulatePrintParam simulate = axes.simulatePrintParam();
    simulate.y_moveDis_mm = 12.5f;
    // The registers hold hundredths of a millimetre. 45.678 becomes 4567 with the last digit
    // dropped, whereas 12.5 and 7.5 become 1250 and 750 and come back unchanged.
    simulate.x_moveDis_mm = 45.678f;
    simulate.x_startMovePos_mm = 7.5f;
    ASSERT_TRUE(axes.simulatePrintParam_Set(simulate, true));
    SMotorOriginType origin = GC_Helper::MotorParam().MotorOriginType();
    origin.X = ELocationType_X(2);
    ASSERT_TRUE(GC_Helper::MotorParam().MotorOriginType_Set(origin, true));
    SInitParam_Sensor sensor = GC_Helper::SensorConfig().initParam_Sensor();
    // Left and right get different types on the head and again on the main motor, so swapping the
    // two sides changes the bits and cannot go unnoticed.
    sensor.polarity_headMotorSensor_right = InitBlock_Trigger(2);
    sensor.polarity_headMotorSensor_left = InitBlock_Trigger(1);
    sensor.polarity_wasteInkSensor = InitBlock_Trigger(1);
    sensor.polarity_mainMotorSensor_right = InitBlock_Trigger(1);
    sensor.polarity_mainMotorSensor_left = InitBlock_Trigger(2);
    sensor.polarity_mainMSensor = InitBlock_Trigger(1);
    ASSERT_TRUE(GC_Helper::SensorConfig().initParam_Sensor_Set(sensor, true));
    SUnitFactor factor = GC_Helper::UnitConvert().UnitFactor();
    // 10 pulses per mm times 25.4 mm gives the 254 pulses per inch; the registers at 0x4A98 and
    // 0x4074 are both expected to hold 10000.
    factor.PulsePerMm_Z = 10.0f; // 254 pulses per inch
    ASSERT_TRUE(GC_Helper::UnitConvert().UnitFactor_Set(factor, true));
    CPWCParam_Ready ready = GC_Helper::BasicConfig().pwcParam_Ready();
    ready.m_spitClose.m_tray.m_targetPos_pulse = 2468;
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(ready, true));
}

std::vector<SAddrInfo> InitBlock_Encoded()
{
    std::vector<SAddrInfo> list;
    EXPECT_TRUE(InitMachBlock_Encode(list));
    return list;
}

// Every register byte the list writes, as the board's flash puts them (low byte first).
std::map<uint16_t, unsigned char> InitBlock_Registers_Of(const std::vector<SAddrInfo>& list)
{
    // Keyed by address, so the order of the rows no longer matters, and a later row that wrote the
    // same byte would replace the earlier one. A missing key means that the byte was not written,
    // which a plain buffer of zeros could not tell.
    std::map<uint16_t, unsigned char> bytes;
    for (const SAddrInfo& entry : list)
    {
        // Taken as unsigned so that the shifts yield the plain bytes of negative settings too.
        // Just nLen bytes are taken: 70000 is 0x11170, and a two-byte row gives 0x70 and then
        // 0x11.
        const uint32_t value = entry.dwValue;
        for (int32_t j = 0; j < entry.nLen; ++j)
            bytes[static_cast<uint16_t>(entry.wAddr + j)] = static_cast<unsigned char>(value >> (8 * j));
    }
    return bytes;
}

// The 128 bytes a board holds after the list (unwritten bytes 0).
InitBlock_BlockBytes InitBlock_Block_Of(const std::vector<SAddrInfo>& list)
{
    InitBlock_BlockBytes block(InitMachBlock_Length, 0);
    // Rows outside the block are dropped here. That concerns the copy of the Z factor at 0x4074,
    // whose index would otherwise fall far before the start of the buffer.
    for (const auto& [address, value] : InitBlock_Registers_Of(list))
        if (address >= InitMachBlock_Start && address < InitMachBlock_Start + InitMachBlock_Length)
            block[address - InitMachBlock_Start] = value;
    return block;
}

// The reverse of the byte split above. A byte that was not written is recorded as a failure before
// 0 is returned, so a row that expects 0, such as the slope at speed 0, cannot pass merely because
// its register is missing.
uint32_t InitBlock_Value_At(const std::map<uint16_t, unsigned char>& bytes, uint16_t address, int count)
{
    uint32_t value = 0;
    for (int j = 0; j < count; ++j)
    {
        const auto found = bytes.find(static_cast<uint16_t>(address + j));
        if (found == bytes.end())
        {
            ADD_FAILURE() << "register 0x" << std::hex << address + j << " not written";
            return 0;
        }
        value |= static_cast<uint32_t>(found->second) << (8 * j);
    }
    return value;
}

// Overwrites four bytes, low byte first, to change one register value in a finished block. The
// address is a register address, and all four bytes must lie inside the block, as there is no
// range check.
void InitBlock_Word_Put(InitBlock_BlockBytes& block, uint16_t address, uint32_t value)
{
    for (int j = 0; j < 4; ++j)
        block[address - InitMachBlock_Start + j] = static_cast<unsigned char>(value >> (8 * j));
}

// Every settings file's bytes, by path.
std::map<std::string, std::string> InitBlock_Settings_Files()
{
    // Two such maps compared before and after a call reveal changed, added and removed files
    // alike. The files are opened in binary mode so that line ends are compared as they are
    // stored.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(UiTestKit::UiMachine::settingsFolder()))
    {
        if (!entry.is_regular_file())
            continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        files[entry.path().string()] = text.str();
    }
    return files;
}

class InitMachBlock : public ::testing::Test
{
protected:
    // gtest skips the test body when SetUp had a fatal failure, also one raised in a helper it
    // called. No test therefore runs on half-seeded settings.
    void SetUp() override { InitBlock_Settings_Seed(); }
    // Runs even when a test body left early at an ASSERT, so a record refusal set in a test does
    // not reach the next one.
    void TearDown() override { wendlecot_test::RecordSet_Refuse(""); }

    // A member is constructed before SetUp runs, so the machine and its settings folder exist by
    // the time the seeding stores into them.
    UiTestKit::UiMachine m_machine{"usb3-default"};
};
} // namespace

// Compares addresses and lengths as an ordered list. After the four marker bytes the rows run
// downwards from 0x4AC3 to 0x4A50, with the copy at 0x4074 directly after its source at 0x4A98.
TEST_F(InitMachBlock, TheRowsGoInTheBoardsOrderWithTheMarkerAndNoGap)
{
    const std::vector<SAddrInfo> list = InitBlock_Encoded();
    const std::vector<std::pair<uint16_t, int32_t>> expected = {
        {0x4ACC, 1}, {0x4ACD, 1}, {0x4ACE, 1}, {0x4ACF, 1}, {0x4AC3, 1}, {0x4AC2, 1}, {0x4AC1, 1}, {0x4AC0, 1},
        {0x4AB8, 4}, {0x4AB4, 4}, {0x4AB0, 4}, {0x4AAC, 4}, {0x4AA8, 2}, {0x4AA4, 4}, {0x4AA0, 2}, {0x4A9C, 4},
        {0x4A98, 4}, {0x4074, 4}, {0x4A94, 4}, {0x4A90, 4}, {0x4A8C, 4}, {0x4A88, 4}, {0x4A84, 4}, {0x4A80, 4},
        {0x4A7C, 4}, {0x4A78, 2}, {0x4A74, 4}, {0x4A70, 2}, {0x4A6C, 4}, {0x4A68, 2}, {0x4A64, 4}, {0x4A60, 2},
        {0x4A5C, 4}, {0x4A58, 2}, {0x4A54, 4}, {0x4A50, 2}};
    // The values are left out here; the next test checks them. The lengths add up: 8 one-byte, 8
    // two-byte and 19 four-byte rows make 100 bytes in the block, and the 28 bytes checked below
    // as unwritten complete the 128.
    std::vector<std::pair<uint16_t, int32_t>> rows;
    for (const SAddrInfo& entry : list)
        rows.emplace_back(entry.wAddr, entry.nLen);
    EXPECT_EQ(rows, expected);
    const auto bytes = InitBlock_Registers_Of(list);
    for (uint16_t address = 0x4ACC; address <= 0x4ACF; ++address)
        EXPECT_EQ(bytes.at(address), 0xBC) << std::hex << address;
    // The two bytes after each acceleration and the two spare ranges stay unwritten.
    for (uint16_t gap : {0x4A52, 0x4A5A, 0x4A62, 0x4A6A, 0x4A72, 0x4A7A, 0x4AA2, 0x4AAA})
    {
        // Asks whether the key is present and not what it holds, since a row that wrote a 0 into a
        // gap would also be wrong.
        EXPECT_EQ(bytes.count(gap), 0u) << std::hex << gap;
        EXPECT_EQ(bytes.count(static_cast<uint16_t>(gap + 1)), 0u) << std::hex << gap + 1;
    }
    for (uint16_t gap = 0x4ABC; gap <= 0x4ABF; ++gap)
        EXPECT_EQ(bytes.count(gap), 0u) << std::hex << gap;
    for (uint16_t gap = 0x4AC4; gap <= 0x4ACB; ++gap)
        EXPECT_EQ(bytes.count(gap), 0u) << std::hex << gap;
}

TEST_F(InitMachBlock, EachSettingReachesItsRegisters)
{
    // A slope is sqrt(acceleration) * 50000000 * 65536 / speed / 255, cut to an integer. For 10000
    // and 20000: 100 * 50000000 * 65536 is 3.2768e14, divided by 20000 gives 1.6384e10, divided by
    // 255 gives 64250980.39, and so 64250980, which is 0x03D46464.
    const struct
    {
        const char* name;
        uint16_t address;
        int count;
        // Compared as an unsigned number of count bytes. Negative settings are therefore cast to
        // their two's complement, and values wider than a two-byte register are masked with
        // 0xFFFF.
        uint32_t expected;
    } rows[] = {
        {"type 9 slope of 10000, 20000", 0x4AAC, 4, 0x03D46464},
        {"type 9 acceleration", 0x4AA8, 2, 0x2710},
        {"type 10 slope", 0x4A6C, 4, 0x03D46464},
        {"type 10 acceleration", 0x4A68, 2, 0x2710},
        {"type 17 at speed 0", 0x4A7C, 4, 0},
        {"type 17 acceleration", 0x4A78, 2, 300},
        {"type 5 acceleration 70000, its low 16 bits", 0x4A60, 2, 70000 & 0xFFFF},
        {"type 5 slope from the whole 70000",
         0x4A64, 4, static_cast<uint32_t>(static_cast<int64_t>(std::sqrt(70000.0) * 50000000.0 * 65536.0 / 20000.0 / 255.0))},
        {"exists: wiper, X, Z", 0x4AC3, 1, 0b100101},
        {"trigger types: head right 2, head left 1, waste 1", 0x4AC2, 1, 0b1010},
        // Origin 2, origin sensor 1, raster 3, direction 2; main-motor left 2.
        {"X codes and main-motor sensors", 0x4AC1, 1, 0b11010100},
        {"origin sensors on every axis, X not carried", 0x4AC0, 1, 0b111011},
        {"simulated Y 12.5 mm", 0x4AB8, 4, 1250},
        {"simulated X 45.678 mm", 0x4AB4, 4, 4567},
        {"simulated start 7.5 mm", 0x4AB0, 4, 750},
        {"Z factor of 254 pulses per inch", 0x4A98, 4, 10000},
        {"its copy", 0x4074, 4, 10000},
        {"Z lower", 0x4A9C, 4, 99},
        {"Z rise, truncated", 0x4A94, 4, 812},
        {"Y2 block value", 0x4A90, 4, static_cast<uint32_t>(-70000)},
        {"Y rebound", 0x4A8C, 4, 4321},
        {"X rebound", 0x4A88, 4, static_cast<uint32_t>(-1234)},
        {"spit-close tray position", 0x4A84, 4, 2468},
        {"tray rise", 0x4A80, 4, 640},
        {"X print acceleration in pulses",
         0x4AA0, 2, static_cast<uint32_t>(static_cast<int64_t>(GC_Helper::mm_2_pixel_X(10.0f) * 2.5)) & 0xFFFF},
    };
    // Encoded once for the whole table, so the rows are checked against one and the same list.
    const auto bytes = InitBlock_Registers_Of(InitBlock_Encoded());
    for (const auto& row : rows)
        EXPECT_EQ(InitBlock_Value_At(bytes, row.address, row.count), row.expected) << row.name;
    // The slope must use the truncated pulse count, not the exact product, and the whole count,
    // not its low 16 bits. The speed of 30000 comes from the X_PrintPass profile. The row is
    // checked apart from the table because xAcc goes through a square root.
    const double xAcc = std::trunc(GC_Helper::mm_2_pixel_X(10.0f) * 2.5);
    EXPECT_EQ(InitBlock_Value_At(bytes, 0x4AA4, 4),
              static_cast<uint32_t>(static_cast<int64_t>(std::sqrt(xAcc) * 50000000.0 * 65536.0 / 30000.0 / 255.0)));
}

TEST_F(InitMachBlock, TheEncodedBlockDecodesBackIntoTheSettings)
{
    // The block is taken while the seeded settings are still in place; the stores that follow must
    // not come before it.
    const InitBlock_BlockBytes block = InitBlock_Block_Of(InitBlock_Encoded());
    // Other values everywhere, so that each one below comes from the block.
    InitBlock_Profile_Set(EMotorParamType::Y_Init, 1, 2);
    // Type 9 has registers in the block, yet decoding leaves its profile alone. The 6 must
    // therefore still be there afterwards, although the registers stand for 20000.
    InitBlock_Profile_Set(EMotorParamType::Y_Simulate, 5, 6);
    CSerialize_AxisParam& axes = GC_Helper::AxisParam();
    ASSERT_TRUE(axes.AxisCommon_x_Set(SAxisCommon_X{}, true));
    ASSERT_TRUE(axes.AxisCommon_y_Set(SAxisCommon_Y{}, true));
    ASSERT_TRUE(axes.AxisCommon_z_Set(SAxisCommon_Z{}, true));
    ASSERT_TRUE(axes.AxisCommon_tray_Set(SAxisCommon_Tray{}, true));
    ASSERT_TRUE(axes.AxisCommon_wiper_Set(SAxisCommon_Wiper{}, true));
    ASSERT_TRUE(axes.AxisCommon_y2_Set(SAxisCommon_Y2{}, true));
    ASSERT_TRUE(axes.simulatePrintParam_Set(SSimulatePrintParam{}, true));
    ASSERT_TRUE(GC_Helper::SensorConfig().initParam_Sensor_Set(SInitParam_Sensor{}, true));
    ASSERT_TRUE(GC_Helper::BasicConfig().pwcParam_Ready_Set(CPWCParam_Ready{}, true));

    ASSERT_TRUE(InitMachBlock_Decode(block.data(), block.size()));
    // Drops what is held in memory, so the checks below see what decoding wrote to the files.
    UiTestKit::UiMachine::reloadSettings();
    const SMotorParam yInit = InitBlock_Profile_Get(EMotorParamType::Y_Init);
    // Exact in spite of the cut slope: 64250980 is slightly below the true quotient, so the speed
    // worked back from it lies a tiny bit above 20000 and still gives 20000 as an integer.
    EXPECT_EQ(yInit.maxFreq, 20000);
    EXPECT_EQ(yInit.accTime_ms, 10000);
    EXPECT_EQ(InitBlock_Profile_Get(EMotorParamType::Y_Simulate).maxFreq, 6) << "type 9 is not read";
    EXPECT_EQ(InitBlock_Profile_Get(EMotorParamType::Z_Init).maxFreq, 0) << "slope 0";
    EXPECT_EQ(InitBlock_Profile_Get(EMotorParamType::Z_Init).accTime_ms, 300);
    // The upper bits were lost when encoding, so 4464 comes back and not 70000.
    EXPECT_EQ(InitBlock_Profile_Get(EMotorParamType::X_Limit).accTime_ms, 70000 & 0xFFFF);
    for (const auto& [type, speed] : {std::pair{EMotorParamType::Tray_Init, 5000}, std::pair{EMotorParamType::Wiper_Init, 7000},
                                      std::pair{EMotorParamType::Y2_Init, 9000}})
        EXPECT_NEAR(InitBlock_Profile_Get(type).maxFreq, speed, 1) << "within the slope's precision";

    const SAxisCommon_X x = axes.AxisCommon_x();
    EXPECT_TRUE(x.motor_exist);
    EXPECT_FALSE(x.originSensor_enable) << "not carried";
    EXPECT_EQ(x.xOriginSensorPos, 1);
    EXPECT_EQ(x.xRasterPos, 3);
    EXPECT_EQ(x.xRasterDir, 2);
    EXPECT_EQ(x.reboundDis_pulse, -1234);
    const SAxisCommon_Y y = axes.AxisCommon_y();
    EXPECT_FALSE(y.motor_exist);
    EXPECT_TRUE(y.originSensor_enable);
    EXPECT_EQ(y.reboundDis_pulse, 4321);
    const SAxisCommon_Z z = axes.AxisCommon_z();
    EXPECT_TRUE(z.zEnable);
    EXPECT_TRUE(z.originSensor_enable);
    EXPECT_EQ(z.initRiseUp_pulse, 812.0f);
    EXPECT_EQ(z.initGoDown_pulse, 99.0f);
    // The tray, wiper and Y2 records are compared whole, which also covers members that are not
    // named here.
    EXPECT_EQ(axes.AxisCommon_tray(), (SAxisCommon_Tray{.motor_exist = false, .originSensor_enable = true, .initRiseUp_pulse = 640}));
    EXPECT_EQ(axes.AxisCommon_wiper(), (SAxisCommon_Wiper{.motor_exist = true, .originSensor_enable = true}));
    EXPECT_EQ(axes.AxisCommon_y2(), (SAxisCommon_Y2{.motor_exist = false, .originSensor_enable = true, .blockValue = -70000}));
    EXPECT_EQ(GC_Helper::BasicConfig().pwcParam_Ready().pwcParam_Ready_SpitClose().pwcParam_Tray_Pos().targetPos_pulse(), 2468);
    const SSimulatePrintParam simulate = axes.simulatePrintParam();
    // Exact float comparison: 4567 hundredths must give the same float as the literal 45.67f.
    EXPECT_EQ(simulate.x_moveDis_mm, 45.67f) << "hundredths kept";
    EXPECT_EQ(simulate.y_moveDis_mm, 12.5f);
    EXPECT_EQ(simulate.x_startMovePos_mm, 7.5f);
    const SInitParam_Sensor sensor = GC_Helper::SensorConfig().initParam_Sensor();
    EXPECT_EQ(sensor.polarity_headMotorSensor_right, InitBlock_Trigger(2));
    EXPECT_EQ(sensor.polarity_headMotorSensor_left, InitBlock_Trigger(1));
    EXPECT_EQ(sensor.polarity_wasteInkSensor, InitBlock_Trigger(1));
    EXPECT_EQ(sensor.polarity_mainMotorSensor_right, InitBlock_Trigger(1));
    EXPECT_EQ(sensor.polarity_mainMotorSensor_left, InitBlock_Trigger(2));
    EXPECT_EQ(sensor.polarity_mainMSensor, InitBlock_Trigger(1));
}

// Shows which value a clear bit stands for, and that this differs from field to field. The seeded
// block has set bits for several of these fields, so the block is changed by hand.
TEST_F(InitMachBlock, ClearBitsAndAZeroSlopeDecodeAsTheirOtherValues)
{
    InitBlock_BlockBytes block = InitBlock_Block_Of(InitBlock_Encoded());
    block[0x4AC1 - InitMachBlock_Start] = 0;
    block[0x4AC2 - InitMachBlock_Start] = 0;
    // This is the slope of Y_Init. Its acceleration at 0x4A68 stays 10000, so the speed of 0 below
    // comes from the slope alone.
    InitBlock_Word_Put(block, 0x4A6C, 0);
    ASSERT_TRUE(InitMachBlock_Decode(block.data(), block.size()));
    UiTestKit::UiMachine::reloadSettings();
    const SAxisCommon_X x = GC_Helper::AxisParam().AxisCommon_x();
    // A clear bit means 3 here, while the seeded 1 is sent as a set bit. The raster position was
    // seeded as 3 and so was clear before.
    EXPECT_EQ(x.xOriginSensorPos, 3);
    EXPECT_EQ(x.xRasterPos, 3);
    EXPECT_EQ(x.xRasterDir, 1);
    EXPECT_EQ(InitBlock_Profile_Get(EMotorParamType::Y_Init).maxFreq, 0);
    const SInitParam_Sensor sensor = GC_Helper::SensorConfig().initParam_Sensor();
    // The two sensors have opposite senses: a clear bit means type 1 for the head sensor but type
    // 2 for the waste-ink sensor. That is why the seeded types 2 and 1 both appear as set bits in
    // 0b1010.
    EXPECT_EQ(sensor.polarity_headMotorSensor_right, InitBlock_Trigger(1));
    EXPECT_EQ(sensor.polarity_wasteInkSensor, InitBlock_Trigger(2));
    EXPECT_EQ(sensor.polarity_mainMotorSensor_left, InitBlock_Trigger(1));
}

TEST_F(InitMachBlock, ABlockWithoutTheMarkerOrTooShortIsRefusedWhole)
{
    const InitBlock_BlockBytes good = InitBlock_Block_Of(InitBlock_Encoded());
    InitBlock_BlockBytes lastMarkerGone = good;
    // The last byte of the block is register 0x4ACF, the fourth marker. The three others are still
    // right, so the check has to look at all four.
    lastMarkerGone[InitMachBlock_Length - 1] = 0;
    const struct
    {
        const char* name;
        // The shortened block ends just before that fourth marker, so its length must be checked
        // before the marker is read.
        InitBlock_BlockBytes block;
    } cases[] = {
        {"never written (zeros)", InitBlock_BlockBytes(InitMachBlock_Length, 0)},
        {"erased", InitBlock_BlockBytes(InitMachBlock_Length, 0xFF)},
        {"three markers of four", lastMarkerGone},
        {"127 bytes", InitBlock_BlockBytes(good.begin(), good.end() - 1)},
    };
    // Taken once before the loop: a refused block may not touch any file, so the same snapshot
    // serves all four cases.
    const auto before = InitBlock_Settings_Files();
    for (const auto& c : cases)
    {
        // Made anew for each case, so an error logged for one block does not count for the next.
        const settingstest::CErrorLogMark errors;
        EXPECT_FALSE(InitMachBlock_Decode(c.block.data(), c.block.size())) << c.name;
        EXPECT_TRUE(errors.Has("failure")) << c.name;
        EXPECT_EQ(InitBlock_Settings_Files(), before) << c.name;
    }
    // The length is the valid one here, so it is the null pointer itself that must be refused
    // before a byte is read.
    EXPECT_FALSE(InitMachBlock_Decode(nullptr, 128));
}

TEST_F(InitMachBlock, ARefusedRecordLeavesTheOthersStored)
{
    InitBlock_BlockBytes block = InitBlock_Block_Of(InitBlock_Encoded());
    InitBlock_Word_Put(block, 0x4A88, 77);     // X rebound
    InitBlock_Word_Put(block, 0x4A8C, 78);     // Y rebound
    // With the byte at zero the right head sensor would decode as type 1. The stored 2 at the end
    // proves that the refused record kept its old content.
    block[0x4AC2 - InitMachBlock_Start] = 0; // sensor types the refused record would take
    wendlecot_test::RecordSet_Refuse("SInitParam_Sensor");
    const settingstest::CErrorLogMark errors;
    // Returns true although one record was refused: the marker and the length decide the result,
    // and a record that cannot be stored shows up in the error log.
    EXPECT_TRUE(InitMachBlock_Decode(block.data(), block.size()));
    EXPECT_TRUE(errors.Has("failure"));
    wendlecot_test::RecordSet_Refuse("");
    UiTestKit::UiMachine::reloadSettings();
    // 77 and 78 differ from the seeded -1234 and 4321, so both axis records were really written
    // while the sensor record was being refused.
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_x().reboundDis_pulse, 77);
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_y().reboundDis_pulse, 78);
    EXPECT_EQ(GC_Helper::AxisParam().AxisCommon_y2().blockValue, -70000);
    EXPECT_EQ(GC_Helper::SensorConfig().initParam_Sensor().polarity_headMotorSensor_right, InitBlock_Trigger(2)) << "not stored";
}
