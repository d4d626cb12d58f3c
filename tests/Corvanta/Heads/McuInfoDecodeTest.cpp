// The arithmetic of the head MCU information pages, without a control: temperature and voltage
// readings, the six-head mode's values, the colour rule, the write buffers, the thermistor readings
// written, the version texts and the blocks of the head tables.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "DLM_Helper.h"
#include "McuInfo_Decode.h"

namespace D = McuInfo_Decode;

TEST(McuInfoDecode, TemperaturesAndVoltagesOfTheReadings)
{
    const struct
    {
        unsigned char low, high;
        bool oldProtocol;
        float degrees;
    } rows[] = {
        {0x2C, 0x01, false, 30.0f},     // 300 tenths
        {0x00, 0xF5, false, -281.5f},   // (62720 - 65535) / 10, kept as the MCU's readers take it
        {0x00, 0xF0, true, -409.5f},    // the old protocol's threshold: 240 already negative
        {0x00, 0xF0, false, 6144.0f},   // the new protocol's: 240 still positive
        {0xFF, 0xFF, false, 0.0f},      // 65535 - 65535
        {0x00, 0x00, true, 0.0f},
    };
    for (const auto& row : rows)
        EXPECT_FLOAT_EQ(D::Temperature_Decode(row.low, row.high, row.oldProtocol), row.degrees)
            << int(row.low) << " " << int(row.high) << " old " << row.oldProtocol;
    EXPECT_FLOAT_EQ(D::Voltage_Decode(0x00, 0x04), static_cast<float>(1024 * 3.3 / 30 / 1024));
    EXPECT_FLOAT_EQ(D::Voltage_Decode(0x34, 0x12), static_cast<float>(0x1234 * 0.11 / 1024));
    EXPECT_EQ(D::Number_Text(D::Temperature_Decode(0x00, 0xF5, false), 2), L"-281.50");
}

TEST(McuInfoDecode, SixHeadModeValuesAreSignedAndColdOnesReadZero)
{
    const struct
    {
        int tenths;
        float degrees;
        uint32_t colour;
    } rows[] = {
        {551, 55.1f, D::Colour_Red}, {550, 55.0f, D::Colour_Green}, {0, 0.0f, D::Colour_White},
        {-1, -0.1f, D::Colour_Red},  {-399, -39.9f, D::Colour_Red}, {-400, 0.0f, D::Colour_White},
        {-401, 0.0f, D::Colour_White},
    };
    for (const auto& row : rows)
    {
        const auto raw = static_cast<uint16_t>(static_cast<int16_t>(row.tenths));
        const float value = D::Temperature6H1600_Decode(static_cast<unsigned char>(raw & 0xFF), static_cast<unsigned char>(raw >> 8));
        EXPECT_FLOAT_EQ(value, row.degrees) << row.tenths;
        EXPECT_EQ(D::Temperature_Colour(value), row.colour) << row.tenths;
    }
    EXPECT_EQ(D::Number_Text(D::Temperature6H1600_Decode(0x70, 0xFE), 3), L"0.000"); // -400 tenths
    EXPECT_EQ(D::Temperature_Colour(24.5f), D::Colour_Green);
    EXPECT_EQ(D::Temperature_Colour(60.0f), D::Colour_Red);
}

// Two bytes a head: the low byte and a 1 for any of bits 8-15 (a negative offset too), as the
// start-up's temperature writes send them.
TEST(McuInfoDecode, WriteBuffersOfTenthsAndReadings)
{
    const struct
    {
        float setting;
        int tenths;
        unsigned char low, flag;
    } rows[] = {
        {40.0f, 400, 0x90, 0x01}, {20.5f, 205, 0xCD, 0x00}, {60.0f, 600, 0x58, 0x01}, {51.2f, 512, 0x00, 0x01},
        {-1.5f, -15, 0xF1, 0x01}, {0.09f, 0, 0x00, 0x00},   {25.55f, 255, 0xFF, 0x00},
    };
    for (const auto& row : rows)
    {
        const int tenths = D::Tenths_Get(row.setting);
        EXPECT_EQ(tenths, row.tenths) << row.setting;
        const D::WriteBuffer buffer = D::Buffer_Make({0, tenths});
        EXPECT_EQ(buffer[2], row.low) << row.setting;
        EXPECT_EQ(buffer[3], row.flag) << row.setting;
    }
    EXPECT_EQ(D::Tenths_Get(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(D::Tenths_Get(1e9f), 32767);
    // Sixteen heads fill the buffer; a seventeenth is dropped.
    const D::WriteBuffer full = D::Buffer_Make(std::vector<int>(17, 0x101));
    for (size_t i = 0; i < full.size(); ++i)
        EXPECT_EQ(full[i], 1) << i;

    // Ricoh: 40.9 is looked up as 40 degrees; a temperature the table lacks is sent as 333.
    EXPECT_EQ(D::ThermistorReading_Get(40.9f), DLM_Helper::THM_JET_TmpToRes(40));
    EXPECT_GT(DLM_Helper::THM_JET_TmpToRes(40), 0);
    EXPECT_EQ(D::ThermistorReading_Get(200.0f), 333);
    EXPECT_EQ(D::ThermistorReading_Get(-41.0f), 333);
}

TEST(McuInfoDecode, VersionTexts)
{
    D::Frame reply{};
    for (size_t i = 0; i < reply.size(); ++i)
        reply[i] = static_cast<unsigned char>(0xA0 + i);
    EXPECT_EQ(D::Version_Text(reply, 6, 2, true), L"A6  A7  ");
    EXPECT_EQ(D::Version_Text(reply, 6, 8, false), L"A6 A7 A8 A9 AA AB AC AD ");
    EXPECT_EQ(D::Version_Text(reply, 0, 16, false).size(), 48u);
    EXPECT_EQ(D::Version_Text(reply, 14, 9, false), L"AE AF "); // nothing past the frame
}

// Every head gets its block: odd counts too, the last block shorter.
TEST(McuInfoDecode, TableBlocksHoldEveryHead)
{
    using Blocks = std::vector<std::pair<int, int>>;
    EXPECT_EQ(D::Blocks_Get(0), Blocks{});
    EXPECT_EQ(D::Blocks_Get(4), (Blocks{{0, 4}}));
    EXPECT_EQ(D::Blocks_Get(8), (Blocks{{0, 8}}));
    EXPECT_EQ(D::Blocks_Get(9), (Blocks{{0, 5}, {5, 9}}));
    EXPECT_EQ(D::Blocks_Get(16), (Blocks{{0, 8}, {8, 16}}));
    EXPECT_EQ(D::Blocks_Get(4, 8), (Blocks{{0, 4}}));
    EXPECT_EQ(D::Blocks_Get(12, 8), (Blocks{{0, 8}, {8, 12}}));
    EXPECT_EQ(D::Blocks_Get(16, 8), (Blocks{{0, 8}, {8, 16}}));
}
