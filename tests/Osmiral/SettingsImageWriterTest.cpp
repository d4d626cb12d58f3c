// The board settings image writer, transport-free: its register and flash lists checked word by word,
// against the independent test encoder, and read back through the reader from a map of the board.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "ConfigFileInOut.h"
#include "ExpandBuffer.h"
#include "SettingsImageEncoderSupport.h"
#include "SettingsImage_Reader.h"
#include "SettingsImage_Writer.h"

namespace
{
using Writer = SettingsImage_Writer;
using Reader = SettingsImage_Reader;

ExpandBuffer WriterTest_Bytes(uint32_t length, uint32_t seed = 7)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(length);
    for (uint8_t& b : bytes)
        b = static_cast<uint8_t>(random());
    ExpandBuffer buffer;
    EXPECT_TRUE(buffer.buffer(bytes.data(), static_cast<int>(bytes.size())));
    return buffer;
}

std::vector<uint8_t> WriterTest_Vector(const ExpandBuffer& buffer)
{
    return {buffer.m_buffer, buffer.m_buffer + buffer.m_validLen};
}

// The register writes replayed into a register map, then read back through the reader.
Reader::EResult WriterTest_RegisterRoundTrip(const std::vector<Writer::SRegisterWrite>& writes, ExpandBuffer& back)
{
    std::map<uint32_t, uint32_t> board;
    for (const auto& w : writes)
        board[w.reg] = w.value;
    uint32_t length = 0;
    return Reader::Register_Read(
        [&board](uint32_t reg, uint32_t& value) {
            const auto it = board.find(reg);
            if (it == board.end())
                return false;
            value = it->second;
            return true;
        },
        [](float) { return true; }, back, length);
}

// The flash writes laid into an erased flash; a later write at the same address must not differ.
std::vector<uint8_t> WriterTest_Flash(const std::vector<Writer::SFlashWrite>& writes)
{
    std::vector<uint8_t> flash(2 * Reader::Flash_Copy2, 0xFF);
    for (const auto& w : writes)
    {
        EXPECT_LE(w.address + w.bytes.size(), flash.size());
        std::memcpy(flash.data() + w.address, w.bytes.data(), w.bytes.size());
    }
    return flash;
}

Reader::EResult WriterTest_FlashRead(const std::vector<uint8_t>& flash, uint32_t base, ExpandBuffer& back)
{
    uint32_t length = 0;
    return Reader::Flash_Read(
        base,
        [&flash](uint32_t address, uint8_t* destination, int n) {
            std::memcpy(destination, flash.data() + address, static_cast<size_t>(n));
            return true;
        },
        [](float) { return true; }, back, length);
}
} // namespace

TEST(SettingsImageWriter, RegisterFormOfFiveBytes)
{
    const uint8_t bytes[5] = {0x11, 0x22, 0x33, 0x44, 0x55};
    ExpandBuffer payload;
    ASSERT_TRUE(payload.buffer(bytes, 5));
    std::vector<Writer::SRegisterWrite> writes;
    ASSERT_TRUE(Writer::Register_Encode(payload, writes));
    ASSERT_EQ(writes.size(), 4u);
    const uint32_t crc = Reader::Crc32_Get(bytes, 5);
    const struct
    {
        uint32_t reg, value;
        float percent;
    } expected[] = {{0x80001000, 5, -1.0f}, {0x80001001, 0x44332211, 80.0f}, {0x80001002, 0x55, 100.0f},
                    {0x80001003, crc, -1.0f}};
    for (size_t i = 0; i < writes.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(writes[i].reg, expected[i].reg);
        EXPECT_EQ(writes[i].value, expected[i].value);
        EXPECT_FLOAT_EQ(writes[i].percent, expected[i].percent);
    }
}

TEST(SettingsImageWriter, CapsAreWrittenAndReadBackButRefusedAboveThem)
{
    std::vector<Writer::SRegisterWrite> registers;
    const ExpandBuffer atRegisterCap = WriterTest_Bytes(Reader::Register_MaxLength);
    ASSERT_TRUE(Writer::Register_Encode(atRegisterCap, registers));
    EXPECT_EQ(registers.back().reg, 0x80002E01u);
    EXPECT_EQ(registers.back().value, imagetest::Crc32(WriterTest_Vector(atRegisterCap)));
    ExpandBuffer back;
    EXPECT_EQ(WriterTest_RegisterRoundTrip(registers, back), Reader::EResult::Ok);
    EXPECT_EQ(WriterTest_Vector(back), WriterTest_Vector(atRegisterCap));

    std::vector<Writer::SFlashWrite> pages;
    const ExpandBuffer atFlashCap = WriterTest_Bytes(Reader::Flash_MaxLength);
    ASSERT_TRUE(Writer::Flash_Encode(atFlashCap, pages));
    const std::vector<uint8_t> flash = WriterTest_Flash(pages);
    for (const uint32_t base : {Reader::Flash_Copy1, Reader::Flash_Copy2})
    {
        ExpandBuffer copy;
        EXPECT_EQ(WriterTest_FlashRead(flash, base, copy), Reader::EResult::Ok);
        EXPECT_EQ(WriterTest_Vector(copy), WriterTest_Vector(atFlashCap));
    }

    // Above the caps, and the empty image: nothing listed.
    registers.assign(1, {});
    EXPECT_FALSE(Writer::Register_Encode(WriterTest_Bytes(Reader::Register_MaxLength + 1), registers));
    EXPECT_TRUE(registers.empty());
    pages.assign(1, {});
    EXPECT_FALSE(Writer::Flash_Encode(WriterTest_Bytes(Reader::Flash_MaxLength + 1), pages));
    EXPECT_TRUE(pages.empty());
    const ExpandBuffer empty;
    EXPECT_FALSE(Writer::Register_Encode(empty, registers));
    EXPECT_FALSE(Writer::Flash_Encode(empty, pages));
}

TEST(SettingsImageWriter, FlashImageOfTwoPagesOverlapsByFourBytes)
{
    // L + 12 = 4100 image bytes.
    const ExpandBuffer payload = WriterTest_Bytes(4088);
    std::vector<Writer::SFlashWrite> writes;
    ASSERT_TRUE(Writer::Flash_Encode(payload, writes));
    ASSERT_EQ(writes.size(), 4u);
    const std::vector<uint8_t> image = imagetest::FlashImage(WriterTest_Vector(payload));
    const struct
    {
        uint32_t address;
        bool backup;
        size_t from, count;
    } expected[] = {{0, false, 0, 4096}, {409600, true, 0, 4096}, {4096, false, 4092, 8}, {413696, true, 4092, 8}};
    // The test encoder's flash bytes are laid out by page; page 1's bytes stand at 4096 there.
    const std::vector<uint8_t> logical = [&payload] {
        std::vector<uint8_t> bytes(4100);
        const uint32_t crc = Reader::Crc32_Get(payload.m_buffer, 4088);
        const uint32_t words[] = {4088, crc, crc};
        std::memcpy(bytes.data(), &words[0], 4);
        std::memcpy(bytes.data() + 4, payload.m_buffer, 4088);
        std::memcpy(bytes.data() + 4092, &words[1], 4);
        std::memcpy(bytes.data() + 4096, &words[2], 4);
        return bytes;
    }();
    for (size_t i = 0; i < writes.size(); ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(writes[i].address, expected[i].address);
        EXPECT_EQ(writes[i].backup, expected[i].backup);
        EXPECT_EQ(writes[i].bytes, std::vector<uint8_t>(logical.begin() + static_cast<long>(expected[i].from),
                                                        logical.begin() + static_cast<long>(expected[i].from + expected[i].count)));
    }
    EXPECT_FLOAT_EQ(writes[1].percent, 4096.0f * 100.0f / 4100.0f);
    EXPECT_FLOAT_EQ(writes[3].percent, 100.0f);
    const std::vector<uint8_t> flash = WriterTest_Flash(writes);
    EXPECT_EQ(std::vector<uint8_t>(flash.begin(), flash.begin() + static_cast<long>(image.size())), image);
}

TEST(SettingsImageWriter, SameImagesAsTheTestEncoderForOneExportFile)
{
    // An export-like file: repetitive text across several 4096-byte blocks.
    std::string file;
    for (int i = 0; i < 3000; ++i)
        file += "<Setting id=\"" + std::to_string(i) + "\" value=\"" + std::to_string(i * 37 % 1001) + "\"/>\n";
    ExpandBuffer source;
    ASSERT_TRUE(source.buffer(file.data(), static_cast<int>(file.size())));
    ExpandBuffer compressed;
    ASSERT_TRUE(Writer::Compress_Buffer_2_Buffer(source, compressed));
    const std::vector<uint8_t> stream = imagetest::Deflate(file);
    ASSERT_EQ(WriterTest_Vector(compressed), stream);
    ASSERT_LE(stream.size(), Reader::Register_MaxLength);

    std::vector<Writer::SRegisterWrite> registers;
    ASSERT_TRUE(Writer::Register_Encode(compressed, registers));
    std::vector<uint32_t> values;
    for (const auto& w : registers)
        values.push_back(w.value);
    EXPECT_EQ(values, imagetest::RegisterImage(stream));

    std::vector<Writer::SFlashWrite> pages;
    ASSERT_TRUE(Writer::Flash_Encode(compressed, pages));
    const std::vector<uint8_t> flash = WriterTest_Flash(pages);
    const std::vector<uint8_t> image = imagetest::FlashImage(stream);
    for (const uint32_t base : {Reader::Flash_Copy1, Reader::Flash_Copy2})
        EXPECT_EQ(std::vector<uint8_t>(flash.begin() + base, flash.begin() + base + static_cast<long>(image.size())), image);

    ExpandBuffer inflated;
    ASSERT_TRUE(ConfigFileInOut::Decompress_Buffer_2_Buffer(compressed, inflated));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(inflated.m_buffer), static_cast<size_t>(inflated.m_validLen)), file);
}

TEST(SettingsImageWriter, CompressesAnEmptyFileToAValidStream)
{
    const ExpandBuffer empty;
    ExpandBuffer compressed;
    ASSERT_TRUE(Writer::Compress_Buffer_2_Buffer(empty, compressed));
    EXPECT_EQ(WriterTest_Vector(compressed), imagetest::Deflate(std::string()));
}
