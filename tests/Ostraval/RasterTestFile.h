#pragma once
// Writes tiny raster files for the tests. Header fields are put at their byte offsets directly (not
// through the readers' header records), so a layout fault in those records shows. Every body byte
// encodes its line, plane and byte: BodyByte(line, plane, byte).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace rastertest
{
struct SRasterShape
{
    uint32_t magic = 0x4557524B;
    int32_t width = 40;
    int32_t height = 5;
    int32_t colorCount = 4;
    int32_t bitsPerPixel = 2;
    int32_t bytesPerLine = 10;
    int32_t xResolution = 720;
    int32_t yResolution = 600;
    int32_t passNum = 4;
    int32_t printDirection = 0;
    uint8_t headerByte53 = 0x5A;
    uint8_t seed = 0; // added to every body byte, to tell two jobs apart
};

inline uint8_t BodyByte(int64_t line, int64_t plane, int64_t byte)
{
    return uint8_t(line * 37 + plane * 11 + byte * 3 + 1);
}

// Header length of a magic: 84, 48 or 90.
int HeaderSize(uint32_t magic);
std::vector<uint8_t> Header_Make(const SRasterShape& shape);
// Header and body; `cut` bytes are left off the end.
std::vector<uint8_t> File_Make(const SRasterShape& shape, int64_t cut = 0);
void File_Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> File_Read(const std::filesystem::path& path);
// The shape written to a file of that name (UTF-8, below the working folder, whose folders must exist);
// returns its wide path.
std::wstring Raster_Write(const std::string& name, const SRasterShape& shape, int64_t cut = 0);

// Whether the Error channel of the log holds the text (flushes the log by reinstalling its sinks).
bool ErrorLog_Contains(const std::string& text);
// Writes a unique marker line into the Error channel and returns it; ErrorLog_After reads what
// follows it (the channel keeps a bounded number of files, so sizes do not mark a place).
std::string ErrorLog_Mark();
std::string ErrorLog_After(const std::string& marker);
// How often `needle` occurs in `text`.
size_t Text_Count(const std::string& text, const std::string& needle);
} // namespace rastertest
