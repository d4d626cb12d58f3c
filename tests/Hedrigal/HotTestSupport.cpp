/*
 * Builds BMP and JPEG files in memory, puts them on disk for a test and works out the packed lines
 * a test expects. A test fills a layout, Bmp_Make or Jpeg_Make turns it into bytes, and File_Write
 * stores them, usually below Scratch_Folder, and returns the wide path to load.
 * HotTest_ReferenceLine stands apart from this path: it works on a key plane alone, in plain
 * integer arithmetic. Scratch_Folder needs a running test, and ErrorLog_Contains takes the log's
 * sinks down and installs them again.
 */
#include "HotTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

#include <jpeglib.h>

#include "BLW_Helper.h"
#include "FileHelper.h"

namespace hottest
{
namespace
{
// Writes little-endian, the low byte first, into bytes that must already exist; out is not grown.
void Put16(std::vector<uint8_t>& out, size_t at, uint32_t v)
{
    out[at] = uint8_t(v);
    out[at + 1] = uint8_t(v >> 8);
}

// As Put16 for four bytes. A negative number cast to uint32_t keeps its two's complement form: a
// height of -4 is stored as FC FF FF FF.
void Put32(std::vector<uint8_t>& out, size_t at, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        out[at + size_t(i)] = uint8_t(v >> (8 * i));
}
} // namespace

// Writes what the layout says without checking that it makes sense, so a test can also build files
// whose header contradicts their content.
std::vector<uint8_t> Bmp_Make(const SBmpLayout& layout)
{
    // The 14-byte file header and the info header. At least 4 bytes are kept for the latter, so
    // that its size field at 14 fits even when infoSize is 0.
    std::vector<uint8_t> out(14 + size_t(std::max(layout.infoSize, 4)), 0);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out, 14, uint32_t(layout.infoSize));
    // The 12-byte header has 16-bit sizes and no further fields. A size from 13 to 39 matches
    // neither branch and leaves everything after the size field zero.
    if (layout.infoSize == 12)
    {
        Put16(out, 18, uint32_t(layout.width));
        Put16(out, 20, uint32_t(layout.height));
        Put16(out, 22, uint32_t(layout.planes));
        Put16(out, 24, uint32_t(layout.bitCount));
    }
    else if (layout.infoSize >= 40)
    {
        Put32(out, 18, uint32_t(layout.width));
        Put32(out, 22, uint32_t(layout.height));
        Put16(out, 26, uint32_t(layout.planes));
        Put16(out, 28, uint32_t(layout.bitCount));
        Put32(out, 30, layout.compression);
        Put32(out, 38, uint32_t(layout.ppmX));
        Put32(out, 42, uint32_t(layout.ppmY));
        Put32(out, 46, layout.colorsUsed);
    }
    // The masks go to bytes 54 to 65. A 40-byte header ends at 54 and gets 12 bytes added;
    // otherwise infoSize must be at least 52 for them to fit.
    if (layout.masksWritten)
    {
        if (layout.infoSize == 40)
            out.resize(out.size() + 12, 0);
        for (int i = 0; i < 3; ++i)
            Put32(out, 14 + 40 + size_t(4 * i), layout.masks[size_t(i)]);
    }
    int64_t entries = layout.paletteWritten;
    // With 8 bits and colorsUsed 0 this gives 256 entries, with 24 bits none.
    if (entries < 0)
        entries = layout.bitCount <= 8 ? (layout.colorsUsed ? layout.colorsUsed : (1 << layout.bitCount)) : 0;
    const int entryBytes = layout.infoSize == 12 ? 3 : 4;
    for (int64_t e = 0; e < entries; ++e)
        for (int b = 0; b < entryBytes; ++b)
            out.push_back(uint8_t(e * 7 + b)); // a palette nobody reads: the key is the index
    // A given offset past the palette leaves a gap of zeros. A smaller one changes only the header
    // field, as the pixels are still appended at the end.
    const int64_t offset = layout.offset >= 0 ? layout.offset : int64_t(out.size());
    Put32(out, 10, uint32_t(offset));
    out.resize(size_t(std::max<int64_t>(offset, int64_t(out.size()))), 0);

    // Widened before the sign changes, since the lowest int32_t has no positive counterpart.
    const int64_t rows = layout.height < 0 ? -int64_t(layout.height) : layout.height;
    const int64_t dataBytes = (int64_t(layout.width) * layout.bitCount + 7) / 8;
    // Rounds up to 4 bytes: 5 pixels of 24 bits are 15 data bytes in a row of 16.
    const int64_t rowBytes = (int64_t(layout.width) * layout.bitCount + 31) / 32 * 4;
    // The test for dataBytes guards the division when the width is 0.
    const int64_t given = dataBytes > 0 ? int64_t(layout.pixels.size()) / dataBytes : 0;
    // Bounded by the rows given as well, so a header that claims a huge height does not make a
    // huge file.
    for (int64_t fileRow = 0; fileRow < std::min(rows, given); ++fileRow)
    {
        const int64_t row = layout.height < 0 ? fileRow : rows - 1 - fileRow;
        // Rows the pixels do not hold (fewer given than the header says) are written as zeros.
        if (row < given)
            out.insert(out.end(), layout.pixels.data() + row * dataBytes, layout.pixels.data() + (row + 1) * dataBytes);
        else
            out.resize(out.size() + size_t(dataBytes), 0);
        out.resize(out.size() + size_t(rowBytes - dataBytes), 0xA5); // padding nobody reads
    }
    // The size is entered before the cut, so a shortened file still claims its full length. A cut
    // longer than the file leaves it empty.
    Put32(out, 2, uint32_t(out.size()));
    out.resize(out.size() - size_t(std::min<int64_t>(layout.cut, int64_t(out.size()))));
    return out;
}

// The order of the libjpeg calls matters: the input format before the defaults, the colour space
// before the marker flags, extra markers between the start and the first scanline. The standard
// error manager ends the process on an error, so there is no failure path here.
std::vector<uint8_t> Jpeg_Make(const SJpegLayout& layout)
{
    jpeg_compress_struct c = {};
    jpeg_error_mgr err = {};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    // A null buffer makes jpeg_mem_dest allocate one, which then belongs to the caller.
    unsigned char* mem = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &mem, &size);
    c.image_width = JDIMENSION(layout.width);
    c.image_height = JDIMENSION(layout.height);
    switch (layout.kind)
    {
    case EJpegKind::Rgb:
        c.input_components = 3;
        c.in_color_space = JCS_RGB;
        break;
    case EJpegKind::Grey:
        c.input_components = 1;
        c.in_color_space = JCS_GRAYSCALE;
        break;
    case EJpegKind::Cmyk:
    case EJpegKind::Ycck:
        c.input_components = 4;
        c.in_color_space = JCS_CMYK;
        break;
    }
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 100, TRUE);
    if (layout.kind == EJpegKind::Cmyk)
        jpeg_set_colorspace(&c, JCS_CMYK);
    if (layout.kind == EJpegKind::Ycck)
        jpeg_set_colorspace(&c, JCS_YCCK);
    // Set only now because jpeg_set_defaults and jpeg_set_colorspace overwrite both marker flags.
    if (layout.kind == EJpegKind::Cmyk || layout.kind == EJpegKind::Ycck)
        c.write_Adobe_marker = layout.adobe ? TRUE : FALSE;
    c.write_JFIF_header = layout.jfif ? TRUE : FALSE;
    c.density_unit = UINT8(layout.densityUnit);
    c.X_density = UINT16(layout.xDensity);
    c.Y_density = UINT16(layout.yDensity);
    // Builds its scan script from the components and colour space, so these must be final.
    if (layout.progressive)
        jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    if (layout.exif)
    {
        // "Exif\0\0" and a little-endian TIFF header without entries.
        static const unsigned char exif[] = {'E', 'x', 'i', 'f', 0, 0, 'I', 'I', 42, 0, 8, 0, 0, 0, 0, 0};
        jpeg_write_marker(&c, JPEG_APP0 + 1, exif, sizeof exif);
    }
    const size_t stride = size_t(layout.width) * size_t(c.input_components);
    // jpeg_write_scanlines advances next_scanline. The pixels must hold height rows of stride
    // bytes.
    while (c.next_scanline < c.image_height)
    {
        JSAMPROW row = const_cast<JSAMPROW>(layout.pixels.data() + c.next_scanline * stride);
        jpeg_write_scanlines(&c, &row, 1);
    }
    jpeg_finish_compress(&c);
    // mem and size are final only after jpeg_finish_compress, and the copy must be made before the
    // free.
    std::vector<uint8_t> out(mem, mem + size);
    jpeg_destroy_compress(&c);
    std::free(mem);
    return out;
}

std::vector<uint8_t> Blocks_Make(int width, int height, int components,
                                 const std::vector<std::vector<uint8_t>>& blockColours, int blocksPerRow)
{
    return Pixels_Make(width, height, components, [&](int x, int y, int b) {
        // Pixel (20, 35) with 3 blocks per row takes colour 2 * 3 + 1 = 7.
        return blockColours[size_t((y / 16) * blocksPerRow + x / 16)][size_t(b)];
    });
}

std::filesystem::path Scratch_Folder()
{
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string("scratch_") + info->test_suite_name() + "_" + info->name();
    // Parameterized tests have a slash in their names, which would make a nested folder.
    std::replace(name.begin(), name.end(), '/', '_');
    const auto path = std::filesystem::absolute(name);
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    return path;
}

std::wstring File_Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // The stream closes on return, so the file is complete when the caller gets the path.
    return FileHelper::wide_path_get(path);
}

std::vector<uint8_t> File_Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators skip no whitespace; a file that cannot be opened gives an empty
    // vector.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> Entries(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified, so sorting lets tests compare whole lists.
    std::sort(names.begin(), names.end());
    return names;
}

bool ErrorLog_Contains(const std::string& text)
{
    // Removing the sinks flushes and closes the files; the next record reopens them.
    BLW_Helper::UnInitialize();
    std::string all;
    std::error_code error;
    const auto folder = FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Log" / "Error";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
    {
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        all += content.str();
    }
    BLW_Helper::Initialize();
    return all.find(text) != std::string::npos;
}

std::vector<uint8_t> HotTest_ReferenceLine(const std::vector<uint8_t>& keys, int64_t w, int64_t width,
                                           const SHotPart& part, int64_t y)
{
    const int64_t r = part.Rows, p = part.TargetRows;
    // Compares both spans in units of 1 / (sourceCount * targetCount), so nothing is rounded. For
    // 3 sources on 2 targets, target 0 spans 0 to 3 and source 1 spans 2 to 4, an overlap; source
    // 2 starts at 4 and has none. The strict signs leave out spans that merely touch.
    const auto overlaps = [](int64_t i, int64_t x, int64_t sourceCount, int64_t targetCount) {
        return i * targetCount < (x + 1) * sourceCount && (i + 1) * targetCount > x * sourceCount;
    };
    std::vector<uint8_t> line(size_t(2 * ((width + 7) / 8)), 0);
    for (int64_t x = 0; x < width; ++x)
    {
        bool inked = false;
        // Every source pixel that overlaps: from the first column and row whose end passes the start.
        for (int64_t i = x * w / width; i < w && overlaps(i, x, w, width) && !inked; ++i)
            for (int64_t j = y * r / p; j < r && overlaps(j, y, r, p) && !inked; ++j)
                inked = keys[size_t((part.SourceFirst + j) * w + i)] != 0xFF;
        // Four pixels per byte, the first in the top bits: pixel 5 sets 0x30 in byte 1.
        if (inked)
            line[size_t(x / 4)] = uint8_t(line[size_t(x / 4)] | (0xC0 >> (2 * (x % 4))));
    }
    return line;
}
} // namespace hottest
