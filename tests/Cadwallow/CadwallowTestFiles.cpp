/*
 * Builds the files the update tests work on: a patterned raw image is written to the working
 * folder and then turned into an update file by the library's own converter. The board type also
 * seeds the pattern, so a test can rebuild the expected image from type and size alone.
 */
#include "CadwallowTestFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "UF_Helper.h"

namespace cadwallowtest
{
// A file that cannot be opened gives an empty vector, not an error.
std::vector<uint8_t> Bytes_Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Bytes_Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> RawImage_Make(std::size_t n, uint8_t seed)
{
    std::vector<uint8_t> bytes(n);
    // The i >> 8 term keeps the pattern from repeating every 256 bytes: with seed 3, byte 0 is 3
    // and byte 256 is 4.
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<uint8_t>(i * 7 + (i >> 8) + seed);
    return bytes;
}

std::wstring UpdateFile_Write(const std::string& name, uint8_t boardType, std::size_t imageBytes)
{
    const std::filesystem::path raw = std::filesystem::current_path() / (name + ".rbf");
    const std::filesystem::path file = std::filesystem::current_path() / name;
    Bytes_Write(raw, RawImage_Make(imageBytes, boardType));
    SFirmwareFileHeader header;
    header.boardType = boardType;
    // EXPECT is used because gtest's ASSERT macros need a function returning void.
    EXPECT_TRUE(UF_Helper::RawFirmwareFile2UpdateFile(header, raw.wstring(), file.wstring().c_str())) << name;
    return file.wstring();
}
} // namespace cadwallowtest
