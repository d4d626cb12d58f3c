// The machine-initialisation list in the main board's flash, read back from the emulated board: the
// register records, the closing records, the checksum and the lists that do not fit.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "Communication_Usb.h"
#include "DravikUsbFixture.h"

namespace draviktest
{
namespace
{
constexpr uint32_t ImageAddress = 0x1B1000;
constexpr uint32_t ImageSize = 4096;

// CRC-16/MODBUS written out bit by bit, independent of the device layer's.
uint16_t Modbus_Crc(const std::vector<uint8_t>& bytes, size_t count)
{
    uint16_t crc = 0xFFFF;
    for (size_t i = 0; i < count; ++i)
    {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) != 0 ? static_cast<uint16_t>((crc >> 1) ^ 0xA001) : static_cast<uint16_t>(crc >> 1);
    }
    return crc;
}

SAddrInfo Entry(uint16_t start, uint32_t value, int32_t count)
{
    SAddrInfo entry{};
    entry.wAddr = start;
    entry.dwValue = value;
    entry.nLen = count;
    return entry;
}

std::vector<uint8_t> Closing_Records()
{
    return {0x30, 0x4E, 0x00, 0x55, 0x30, 0x4E, 0x00, 0x55, 0x31, 0x4E, 0x00, 0x00,
            0x31, 0x4E, 0x00, 0x00, 0x31, 0x4E, 0x00, 0x00};
}

// The image's frame: records, closing records, zeros, the checksum high byte first, zeros.
void Image_Check(const std::vector<uint8_t>& image, const std::vector<uint8_t>& records)
{
    ASSERT_EQ(image.size(), ImageSize);
    std::vector<uint8_t> expected = records;
    const std::vector<uint8_t> closing = Closing_Records();
    expected.insert(expected.end(), closing.begin(), closing.end());
    expected.resize(ImageSize, 0);
    const uint16_t crc = Modbus_Crc(expected, 4090);
    expected[4090] = static_cast<uint8_t>(crc >> 8);
    expected[4091] = static_cast<uint8_t>(crc & 0xFF);
    EXPECT_EQ(image, expected);
}

TEST(FlashChecksum, TheDeviceLayerComputesModbusCrc16)
{
    std::vector<uint8_t> check = {'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    EXPECT_EQ(DLM_Helper::CRC(check.data(), 9), 0x4B37);
    EXPECT_EQ(DLM_Helper::CRC(check.data(), 0), 0xFFFF);
    std::vector<uint8_t> zeros(4090, 0);
    zeros[17] = 0x30;
    EXPECT_EQ(DLM_Helper::CRC(zeros.data(), 4090), Modbus_Crc(zeros, 4090));
}

class FlashImageTest : public UsbStackTest
{
protected:
    static std::vector<uint8_t> Flash() { return Emu().Flash_Get(ImageAddress, ImageSize); }
};

TEST_F(FlashImageTest, AnEmptyListWritesOnlyTheClosingRecordsAndTheChecksum)
{
    Emu().Flash_Set(ImageAddress, std::vector<uint8_t>(ImageSize, 0x77));
    ASSERT_TRUE(DCC_Helper::InitMach_FlashWrite({}));
    Image_Check(Flash(), {});
}

TEST_F(FlashImageTest, EachRegisterByteIsOneRecordLowByteFirst)
{
    ASSERT_TRUE(DCC_Helper::InitMach_FlashWrite(
        {Entry(0x4ACC, 0x1F40, 2), Entry(0x40FF, 0xAABBCCDD, 4), Entry(0x4000, 0x55, 0), Entry(0x4001, 0x66, -3),
         Entry(0xFFFF, 0x0201, 2)}));
    Image_Check(Flash(), {0x10, 0x4A, 0xCC, 0x40, 0x10, 0x4A, 0xCD, 0x1F,  // 0x4ACC = 0x1F40, two bytes
                          0x10, 0x40, 0xFF, 0xDD, 0x10, 0x41, 0x00, 0xCC,  // the address carries over
                          0x10, 0x41, 0x01, 0xBB, 0x10, 0x41, 0x02, 0xAA,
                          0x10, 0xFF, 0xFF, 0x01, 0x10, 0x00, 0x00, 0x02}); // and wraps at 16 bits
}

TEST_F(FlashImageTest, TheLargestListThatFitsEndsBeforeTheChecksum)
{
    std::vector<SAddrInfo> list(254, Entry(0x4100, 0x04030201, 4));
    list.push_back(Entry(0x4200, 0x0A, 1));
    ASSERT_TRUE(DCC_Helper::InitMach_FlashWrite(list));  // 1017 register bytes
    const std::vector<uint8_t> image = Flash();
    std::vector<uint8_t> records;
    for (int e = 0; e < 254; ++e)
        for (uint8_t j = 0; j < 4; ++j)
            records.insert(records.end(), {0x10, 0x41, j, static_cast<uint8_t>(j + 1)});
    records.insert(records.end(), {0x10, 0x42, 0x00, 0x0A});
    Image_Check(image, records);
}

TEST_F(FlashImageTest, AListThatDoesNotFitIsRefusedAndNothingIsWritten)
{
    const struct
    {
        const char* Name;
        std::vector<SAddrInfo> List;
    } cases[] = {
        {"1018 register bytes", std::vector<SAddrInfo>(1018, Entry(0x4100, 1, 1))},
        {"an entry of five bytes", {Entry(0x4100, 1, 1), Entry(0x4200, 1, 5)}},
        {"a huge count", {Entry(0x4100, 1, 0x7FFFFFFF)}},
    };
    const uint32_t commands = Emu().Flash_CommandCount();
    Emu().Flash_Set(ImageAddress, std::vector<uint8_t>(ImageSize, 0x77));
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.Name);
        const std::string mark = Log_Mark();
        EXPECT_FALSE(DCC_Helper::InitMach_FlashWrite(c.List));
        EXPECT_NE(Log_After(mark).find(",InitMach_FlashWrite,"), std::string::npos);
    }
    EXPECT_EQ(Emu().Flash_CommandCount(), commands);
    EXPECT_EQ(Flash(), std::vector<uint8_t>(ImageSize, 0x77));
}

TEST_F(FlashImageTest, AFailedWriteIsReported)
{
    DLM_Helper::SetUsbLinkStatus(false);
    EXPECT_FALSE(DCC_Helper::InitMach_FlashWrite({Entry(0x4ACC, 0x1F40, 2)}));
    DLM_Helper::SetUsbLinkStatus(true);
}
} // namespace
} // namespace draviktest
