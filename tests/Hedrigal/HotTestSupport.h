#pragma once
// Fixtures of the hot-folder tests, made in the tests: BMP files of every header size, depth and row
// order, JPEG files compressed with libjpeg, the writer's pool, a scratch folder and the error log.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "CHotSplit.h"

namespace hottest
{
// ---- BMP ----
struct SBmpLayout
{
    int32_t infoSize = 40;
    int32_t bitCount = 24;
    int32_t width = 5;
    int32_t height = 4; // negative: rows top-down
    int32_t planes = 1;
    uint32_t compression = 0;
    // Bit-field masks red, green, blue: after a 40-byte header, else inside it (52 bytes and more).
    std::array<uint32_t, 3> masks{};
    bool masksWritten = false;
    uint32_t colorsUsed = 0;    // the header's palette count (0: 1 << bitCount entries for 8 bits and less)
    int32_t paletteWritten = -1; // palette entries written; -1: as the header says
    int32_t ppmX = 4724;
    int32_t ppmY = 4724;
    int64_t offset = -1;         // the pixel data offset; -1: where the pixel data starts
    // Rows top first, each ceil(width × bitCount / 8) bytes (unpadded); written bottom-up unless the
    // height is negative, each padded to 4 bytes.
    std::vector<uint8_t> pixels;
    int64_t cut = 0; // bytes left off the end
};
std::vector<uint8_t> Bmp_Make(const SBmpLayout& layout);
// Rows of width pixels of bytesPerPixel bytes: byte b of pixel (x, y) = pixel(x, y, b).
template <class F>
std::vector<uint8_t> Pixels_Make(int width, int height, int bytesPerPixel, F pixel)
{
    std::vector<uint8_t> bytes;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int b = 0; b < bytesPerPixel; ++b)
                bytes.push_back(uint8_t(pixel(x, y, b)));
    return bytes;
}

// ---- JPEG ----
enum class EJpegKind
{
    Rgb,  // 3 components as red, green, blue; stored YCbCr
    Grey, // 1 component
    Cmyk, // 4 components, stored as CMYK
    Ycck, // 4 components given as CMYK, stored as YCCK
};
struct SJpegLayout
{
    EJpegKind kind = EJpegKind::Rgb;
    int width = 32;
    int height = 32;
    bool progressive = false;
    bool jfif = true;
    int densityUnit = 0;
    int xDensity = 1;
    int yDensity = 1;
    bool adobe = true; // the Adobe marker of CMYK and YCCK
    bool exif = false; // an Exif segment (with jfif false: Exif only)
    std::vector<uint8_t> pixels; // rows top first, the components of the kind per pixel
};
std::vector<uint8_t> Jpeg_Make(const SJpegLayout& layout);
// 16 × 16 blocks of one colour each: colour(bx, by) gives the block's components.
std::vector<uint8_t> Blocks_Make(int width, int height, int components,
                                 const std::vector<std::vector<uint8_t>>& blockColours, int blocksPerRow);

// ---- files ----
// A scratch folder below the start folder, named after the running test, emptied first.
std::filesystem::path Scratch_Folder();
std::wstring File_Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes);
std::vector<uint8_t> File_Read(const std::filesystem::path& path);
std::vector<std::string> Entries(const std::filesystem::path& folder);

// Whether the Error channel of the log holds the text (flushes the log by reinstalling its sinks).
bool ErrorLog_Contains(const std::string& text);

// ---- the scaling rule ----
// Target row y of a part of w source columns stretched onto width columns, packed: pixel x is blank
// only when every source pixel it overlaps by a positive area has the key 0xFF.
std::vector<uint8_t> HotTest_ReferenceLine(const std::vector<uint8_t>& keys, int64_t w, int64_t width,
                                           const SHotPart& part, int64_t y);
} // namespace hottest
