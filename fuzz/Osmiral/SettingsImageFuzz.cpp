// Arbitrary bytes as the board settings image, served to the reader's core as main-board register
// values (from 0x80001000 on, four bytes each) and as both flash copies (the first half of the bytes at
// offset 0, the second half at 409600): no crash, no access outside a buffer, no read outside the
// image's pages, and a payload handed back only when its length is allowed and its CRC matches. The
// first 128 bytes are also the machine-initialisation block read from the main board, decoded into a
// throw-away settings store (the start folder, which scripts/fuzz makes a temporary folder): refused
// exactly when its four marker bytes are missing, and otherwise stored as it stands. The bytes are
// also an export file through the writer: compressed, encoded in both forms, read back equal.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include <zlib.h>

#include "BoostXmlSerialize_Base.h"
#include "ConfigFileInOut.h"
#include "CSerialize_AxisParam.h"
#include "ExpandBuffer.h"
#include "GC_Helper.h"
#include "InitMachBlock.h"
#include "SettingsImage_Reader.h"
#include "SettingsImage_Writer.h"

namespace
{
void SettingsImageFuzz_Check(bool ok, const char* what)
{
    if (!ok)
    {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

void SettingsImageFuzz_Payload(const ExpandBuffer& payload, uint32_t length, uint32_t maximum, uint32_t storedCrc)
{
    SettingsImageFuzz_Check(length >= 1 && length <= maximum, "a payload of a refused length");
    SettingsImageFuzz_Check(payload.m_validLen == static_cast<int>(length), "the payload's length");
    const uLong crc = crc32(crc32(0L, Z_NULL, 0), payload.m_buffer, static_cast<uInt>(length));
    SettingsImageFuzz_Check(crc == storedCrc, "a payload whose CRC does not match");
}
void SettingsImageFuzz_InitMachBlock(const uint8_t* data, size_t size)
{
    if (size < static_cast<size_t>(InitMachBlock_Length))
    {
        SettingsImageFuzz_Check(!InitMachBlock_Decode(data, size), "a short block accepted");
        return;
    }
    const uint8_t* marker = data + (0x4ACC - InitMachBlock_Start);
    const bool marked = marker[0] == 0xBC && marker[1] == 0xBC && marker[2] == 0xBC && marker[3] == 0xBC;
    const int32_t before = GC_Helper::AxisParam().AxisCommon_y2().blockValue;
    const bool decoded = InitMachBlock_Decode(data, InitMachBlock_Length);
    SettingsImageFuzz_Check(decoded == marked, "a block decoded without its marker, or refused with it");
    int32_t y2 = 0;
    std::memcpy(&y2, data + (0x4A90 - InitMachBlock_Start), 4);
    SettingsImageFuzz_Check(GC_Helper::AxisParam().AxisCommon_y2().blockValue == (decoded ? y2 : before),
                            "the Y2 value of the block");
}
// The writer's images of the bytes as an export file, replayed into a board and read back.
void SettingsImageFuzz_RoundTrip(const uint8_t* data, size_t size)
{
    ExpandBuffer file;
    SettingsImageFuzz_Check(size == 0 || file.buffer(data, static_cast<int>(size)), "the export file's buffer");
    ExpandBuffer stream;
    SettingsImageFuzz_Check(SettingsImage_Writer::Compress_Buffer_2_Buffer(file, stream), "compression");
    const std::vector<uint8_t> compressed(stream.m_buffer, stream.m_buffer + stream.m_validLen);
    ExpandBuffer inflated;
    SettingsImageFuzz_Check(ConfigFileInOut::Decompress_Buffer_2_Buffer(stream, inflated) &&
                                static_cast<size_t>(inflated.m_validLen) == size &&
                                (size == 0 || std::memcmp(inflated.m_buffer, data, size) == 0),
                            "the stream does not inflate to the file");
    const auto same = [&compressed](const ExpandBuffer& back) {
        return back.m_validLen == static_cast<int>(compressed.size()) &&
               std::memcmp(back.m_buffer, compressed.data(), compressed.size()) == 0;
    };
    std::vector<SettingsImage_Writer::SRegisterWrite> registers;
    const bool registerFits = compressed.size() <= SettingsImage_Reader::Register_MaxLength;
    SettingsImageFuzz_Check(SettingsImage_Writer::Register_Encode(stream, registers) == registerFits,
                            "the register cap");
    if (registerFits)
    {
        std::map<uint32_t, uint32_t> board;
        for (const auto& w : registers)
            board[w.reg] = w.value;
        ExpandBuffer back;
        uint32_t length = 0;
        const auto result = SettingsImage_Reader::Register_Read(
            [&board](uint32_t reg, uint32_t& value) {
                const auto it = board.find(reg);
                return it != board.end() && (value = it->second, true);
            },
            [](float) { return true; }, back, length);
        SettingsImageFuzz_Check(result == SettingsImage_Reader::EResult::Ok && same(back), "the register round trip");
    }
    std::vector<SettingsImage_Writer::SFlashWrite> pages;
    SettingsImageFuzz_Check(SettingsImage_Writer::Flash_Encode(stream, pages), "the flash form");
    std::map<uint32_t, std::vector<uint8_t>> flash;
    for (const auto& w : pages)
    {
        SettingsImageFuzz_Check(w.address % SettingsImage_Reader::Flash_Page == 0 &&
                                    w.bytes.size() <= SettingsImage_Reader::Flash_Page,
                                "a flash write off its page");
        std::vector<uint8_t> page(SettingsImage_Reader::Flash_Page, 0xFF);
        std::memcpy(page.data(), w.bytes.data(), w.bytes.size());
        flash[w.address] = page;
    }
    for (const uint32_t base : {SettingsImage_Reader::Flash_Copy1, SettingsImage_Reader::Flash_Copy2})
    {
        ExpandBuffer back;
        uint32_t length = 0;
        const auto result = SettingsImage_Reader::Flash_Read(
            base,
            [&flash](uint32_t address, uint8_t* destination, int n) {
                const auto it = flash.find(address);
                if (it == flash.end())
                    return false;
                std::memcpy(destination, it->second.data(), static_cast<size_t>(n));
                return true;
            },
            [](float) { return true; }, back, length);
        SettingsImageFuzz_Check(result == SettingsImage_Reader::EResult::Ok && same(back), "the flash round trip");
    }
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    std::filesystem::create_directories(std::filesystem::path(BoostXmlHelper::StartFolder_Get()) / "AssemblyData" / "Variable");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SettingsImageFuzz_InitMachBlock(data, size);
    SettingsImageFuzz_RoundTrip(data, size);
    // Registers: word i from bytes 4i to 4i + 3; a register beyond the bytes does not answer.
    const auto word = [data, size](size_t i, uint32_t& value) {
        if (4 * i + 4 > size)
            return false;
        std::memcpy(&value, data + 4 * i, 4);
        return true;
    };
    {
        ExpandBuffer payload;
        uint32_t length = 0;
        const auto read = [&word](uint32_t reg, uint32_t& value) {
            SettingsImageFuzz_Check(reg >= SettingsImage_Reader::Register_Length &&
                                        reg <= SettingsImage_Reader::Register_Length + 1 +
                                                   SettingsImage_Reader::Register_MaxLength / 4,
                                    "a register outside the image");
            return word(reg - SettingsImage_Reader::Register_Length, value);
        };
        const auto result =
            SettingsImage_Reader::Register_Read(read, [](float percent) { return percent >= 0 && percent <= 100; },
                                                payload, length);
        if (result == SettingsImage_Reader::EResult::Ok)
        {
            uint32_t crc = 0;
            SettingsImageFuzz_Check(word(1 + (length + 3) / 4, crc), "the CRC register");
            SettingsImageFuzz_Payload(payload, length, SettingsImage_Reader::Register_MaxLength, crc);
        }
    }
    // Flash: the two halves as the two copies, erased (0xFF) beyond their bytes.
    const size_t half = size / 2;
    const struct
    {
        uint32_t base;
        const uint8_t* bytes;
        size_t count;
    } copies[] = {{SettingsImage_Reader::Flash_Copy1, data, half},
                  {SettingsImage_Reader::Flash_Copy2, data + half, size - half}};
    for (const auto& copy : copies)
    {
        const auto flashByte = [&copy](uint32_t offset) { return offset < copy.count ? copy.bytes[offset] : 0xFF; };
        const auto read = [&copy, &flashByte](uint32_t address, uint8_t* destination, int length) {
            SettingsImageFuzz_Check(length >= 1 && length <= static_cast<int>(SettingsImage_Reader::Flash_Page),
                                    "a flash read longer than a page");
            SettingsImageFuzz_Check(address >= copy.base && (address - copy.base) % SettingsImage_Reader::Flash_Page == 0 &&
                                        address - copy.base < SettingsImage_Reader::Flash_Copy2,
                                    "a flash read outside the copy's pages");
            for (int i = 0; i < length; ++i)
                destination[i] = flashByte(address - copy.base + static_cast<uint32_t>(i));
            return true;
        };
        ExpandBuffer payload;
        uint32_t length = 0;
        const auto result = SettingsImage_Reader::Flash_Read(
            copy.base, read, [](float percent) { return percent >= 0 && percent <= 100; }, payload, length);
        if (result == SettingsImage_Reader::EResult::Ok)
        {
            // The stored CRC stands at logical offset 4 + L, laid out at the stride of 4092.
            const uint32_t at = 4 + length;
            const auto logical = [&flashByte](uint32_t offset) {
                const uint32_t page = offset / SettingsImage_Reader::Flash_Stride;
                return flashByte(page * SettingsImage_Reader::Flash_Page + offset % SettingsImage_Reader::Flash_Stride);
            };
            const uint32_t crc = static_cast<uint32_t>(logical(at)) | (static_cast<uint32_t>(logical(at + 1)) << 8) |
                                 (static_cast<uint32_t>(logical(at + 2)) << 16) |
                                 (static_cast<uint32_t>(logical(at + 3)) << 24);
            SettingsImageFuzz_Payload(payload, length, SettingsImage_Reader::Flash_MaxLength, crc);
        }
    }
    return 0;
}
