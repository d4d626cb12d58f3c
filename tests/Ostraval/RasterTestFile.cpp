#include "RasterTestFile.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "FileHelper.h"
#include "LogAfter.h"

namespace rastertest
{
namespace
{
void Put32(std::vector<uint8_t>& b, size_t offset, uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[offset + i] = uint8_t(v >> (8 * i));
}
void Put16(std::vector<uint8_t>& b, size_t offset, uint16_t v)
{
    b[offset] = uint8_t(v);
    b[offset + 1] = uint8_t(v >> 8);
}
} // namespace

int HeaderSize(uint32_t magic)
{
    switch (magic)
    {
    case 0x4557524B:
    case 0x41564F51:
        return 84;
    case 0x0004531B:
        return 90;
    default:
        return 48;
    }
}

std::vector<uint8_t> Header_Make(const SRasterShape& s)
{
    std::vector<uint8_t> h(HeaderSize(s.magic), 0);
    Put32(h, 0, s.magic);
    switch (s.magic)
    {
    case 0x4557524B:
    case 0x41564F51:
        Put32(h, 4, 1);
        Put32(h, 8, s.width);
        Put32(h, 12, s.height);
        Put32(h, 16, s.colorCount);
        Put32(h, 20, s.bitsPerPixel);
        Put32(h, 24, s.xResolution);
        Put32(h, 28, s.yResolution);
        Put32(h, 36, s.bytesPerLine);
        Put32(h, 40, s.printDirection);
        Put32(h, 44, s.passNum);
        h[53] = s.headerByte53;
        break;
    case 0x0004531B:
        Put32(h, 4, 9); // the reader replaces these by 4 colours and 2 bits
        Put32(h, 8, 7);
        Put16(h, 12, uint16_t(s.xResolution));
        Put16(h, 14, uint16_t(s.yResolution));
        Put32(h, 16, s.bytesPerLine);
        Put32(h, 20, s.width);
        Put32(h, 24, s.height);
        break;
    default:
        Put32(h, 4, s.xResolution);
        Put32(h, 8, s.yResolution);
        Put32(h, 12, s.bytesPerLine);
        Put32(h, 16, s.height);
        Put32(h, 20, s.width);
        Put32(h, 28, s.colorCount);
        if (s.magic == 0x18022502)
            Put32(h, 40, s.bitsPerPixel);
        else
            Put32(h, 32, s.bitsPerPixel);
        if (s.magic == 0x6D626F71)
            Put32(h, 36, s.passNum);
        break;
    }
    return h;
}

std::vector<uint8_t> File_Make(const SRasterShape& s, int64_t cut)
{
    std::vector<uint8_t> bytes = Header_Make(s);
    const int planes = s.magic == 0x0004531B ? 4 : s.colorCount;
    // Sized once and filled through a pointer: test code is unoptimised, and a file of a few
    // thousand pixels a line took seconds byte by byte. The bytes are BodyByte's.
    const size_t header = bytes.size();
    const size_t lineBytes = size_t(std::max(0, s.bytesPerLine));
    bytes.resize(header + size_t(std::max(0, s.height)) * size_t(std::max(0, planes)) * lineBytes);
    uint8_t* out = bytes.data() + header;
    for (int y = 0; y < s.height; ++y)
        for (int c = 0; c < planes; ++c)
        {
            const uint8_t first = uint8_t(BodyByte(y, c, 0) + s.seed);
            for (size_t b = 0; b < lineBytes; ++b)
                *out++ = uint8_t(first + b * 3);
        }
    bytes.resize(bytes.size() - size_t(std::min<int64_t>(cut, int64_t(bytes.size()))));
    return bytes;
}

void File_Write(const std::filesystem::path& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

std::vector<uint8_t> File_Read(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::wstring Raster_Write(const std::string& name, const SRasterShape& shape, int64_t cut)
{
    const auto path = std::filesystem::absolute(name);
    File_Write(path, File_Make(shape, cut));
    return FileHelper::wide_path_get(path);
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

std::string ErrorLog_Mark()
{
    static int serial = 0;
    const std::string marker = "raster-test-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << marker;
    return marker;
}

std::string ErrorLog_After(const std::string& marker)
{
    return testlog::Log_After(marker, "Error");
}

size_t Text_Count(const std::string& text, const std::string& needle)
{
    size_t n = 0;
    for (size_t at = text.find(needle); at != std::string::npos; at = text.find(needle, at + needle.size()))
        ++n;
    return n;
}
} // namespace rastertest
