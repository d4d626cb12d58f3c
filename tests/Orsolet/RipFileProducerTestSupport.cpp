/*
 * Gives producer tests the means to judge a run from its logs and its output file. A test takes a
 * log mark, runs a producer to its end, then searches the text logged behind the mark for messages
 * and the last state reached. Output is read back as raw bytes, whose header words and packed
 * pixels are decoded here independently of the producers. Readers report failure through an empty
 * vector or -1 instead of throwing, so a bad file ends as a failed expectation.
 */
#include "RipFileProducerTestSupport.h"

#include <cstring>
#include <fstream>
#include <random>

#include "BLW_Helper.h"
#include "CBandData.h"
#include "CCustomBoostLog.h"
#include "CSorbanel.h"
#include "CTiberonClock.h"
#include "CustomThreadBase.h"
#include "FileHelper.h"

namespace producertest
{
std::string Log_Mark()
{
    // The counter makes each marker unique within the process, and the closing semicolon keeps
    // mark 1 from matching inside mark 10.
    static int serial = 0;
    const std::string marker = "producer-mark-" + std::to_string(++serial) + ";";
    KLOG(Error) << marker;
    KLOG(Info) << marker;
    return marker;
}

int ProcessState_Last(const std::string& log)
{
    const std::string key = "m_processState = ";
    const size_t at = log.rfind(key);
    if (at == std::string::npos)
        return -1;
    try
    {
        // stoi stops at the first character after the digits, so the rest of the log does no harm;
        // no digits or an out-of-range number throws and becomes -1.
        return std::stoi(log.substr(at + key.size()));
    }
    catch (const std::exception&)
    {
        return -1;
    }
}

std::wstring Path_In_Start(const std::filesystem::path& relative)
{
    // An absolute argument would replace the start folder, as operator/ does for paths.
    return FileHelper::wide_path_get(FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / relative);
}

std::vector<uint8_t> File_Read(const std::wstring& path)
{
    // One read of the whole file: test code is unoptimised, and these files reach tens of megabytes.
    std::error_code error;
    // The error_code overload keeps a missing file from throwing; it reads as empty, just like a
    // file of no bytes.
    const auto size = std::filesystem::file_size(FileHelper::fs_path(path), error);
    if (error)
        return {};
    return File_Read_At(path, 0, int64_t(size));
}

std::vector<uint8_t> File_Read_At(const std::wstring& path, int64_t offset, int64_t count)
{
    std::ifstream in(FileHelper::fs_path(path), std::ios::binary);
    // count must not be negative: the cast would turn it into a huge allocation.
    std::vector<uint8_t> bytes(static_cast<size_t>(count));
    in.seekg(offset);
    in.read(reinterpret_cast<char*>(bytes.data()), count);
    if (!in || in.gcount() != count)
        bytes.clear();
    return bytes;
}

int32_t Word_At(const std::vector<uint8_t>& bytes, size_t offset)
{
    if (offset + 4 > bytes.size())
        return -1;
    // Little-endian: 4B 52 57 45 gives 0x4557524B. The casts come before the shifts because a byte
    // of 0x80 or more shifted by 24 would overflow int. Bytes FF FF FF FF also give -1, the same
    // as a read past the end.
    return int32_t(uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 | uint32_t(bytes[offset + 2]) << 16 |
                   uint32_t(bytes[offset + 3]) << 24);
}

int Pixel_Get(const uint8_t* line, int64_t x, int bitsPerPixel)
{
    int value = 0;
    for (int b = 0; b < bitsPerPixel; ++b)
    {
        // Pixel 5 at 2 bits covers bits 10 and 11: byte 1, shifted right by 5 and then 4.
        const int64_t bit = x * bitsPerPixel + b;
        value = (value << 1) | ((line[bit / 8] >> (7 - bit % 8)) & 1);
    }
    return value;
}

void Band_Random(CBandData& band, int width, int height, int bitsPerPixel, int alignBytes, uint32_t seed)
{
    band.Create(width, height, bitsPerPixel, alignBytes);
    std::mt19937 rng(seed);
    for (int y = 0; y < height; ++y)
    {
        uint8_t* line = band.m_buffer + int64_t(y) * band.BytesPerLine();
        // Bits are only ever set, so the pattern depends on the seed alone if Create leaves the
        // buffer zeroed. The loop ends at the last pixel bit and never touches the padding.
        for (int64_t bit = 0; bit < int64_t(width) * bitsPerPixel; ++bit)
            if (rng() & 1)
                line[bit / 8] = uint8_t(line[bit / 8] | (0x80 >> (bit % 8)));
    }
}

testing::AssertionResult KrweSections_Check(const std::vector<uint8_t>& file, std::vector<uint8_t>& textLines)
{
    if (file.size() < 84 || Word_At(file, 0) != 0x4557524B)
        return testing::AssertionFailure() << "no KRWE header in " << file.size() << " bytes";
    const int64_t height = Word_At(file, 12);
    const int64_t bytesPerLine = Word_At(file, 36);
    if (height <= 0 || height % 5 != 0 || bytesPerLine <= 0)
        return testing::AssertionFailure() << "Height " << height << ", BytesPerLine " << bytesPerLine;
    // The exact size keeps every later access in bounds. Height 10 with 4 bytes per line needs 84
    // + 160 = 244 bytes and gives 2 text lines.
    if (int64_t(file.size()) != 84 + height * 4 * bytesPerLine)
        return testing::AssertionFailure() << "file of " << file.size() << " bytes, the header says "
                                           << 84 + height * 4 * bytesPerLine;
    const int64_t lines = height / 5;
    const uint8_t* body = file.data() + 84;
    // Plane 0 of the first section is the text; gather it line by line.
    textLines.resize(size_t(lines * bytesPerLine));
    // The four planes of a line lie next to each other, hence the step of 4 lines.
    for (int64_t i = 0; i < lines; ++i)
        std::memcpy(textLines.data() + i * bytesPerLine, body + i * 4 * bytesPerLine, size_t(bytesPerLine));
    const std::vector<uint8_t> zeros(size_t(bytesPerLine), 0);
    for (int64_t section = 0; section < 5; ++section)
        for (int64_t i = 0; i < lines; ++i)
            for (int64_t plane = 0; plane < 4; ++plane)
            {
                const uint8_t* got = body + ((section * lines + i) * 4 + plane) * bytesPerLine;
                const uint8_t* want = (section == 4 || section == plane) ? textLines.data() + i * bytesPerLine
                                                                         : zeros.data();
                if (std::memcmp(got, want, size_t(bytesPerLine)) != 0)
                    return testing::AssertionFailure() << "section " << section << ", line " << i << ", plane " << plane;
            }
    // An all-zero body would pass every comparison above, so blank text has to be refused
    // separately.
    if (std::memcmp(textLines.data(), std::vector<uint8_t>(textLines.size(), 0).data(), textLines.size()) == 0)
        return testing::AssertionFailure() << "the text band is blank";
    return testing::AssertionSuccess();
}

std::vector<uint8_t> Band_Lines(const CBandData& band)
{
    return std::vector<uint8_t>(band.m_buffer, band.m_buffer + int64_t(band.Height()) * band.BytesPerLine());
}

bool Text_Render(const std::wstring& text, int pixelSize, CBandData& band)
{
    SText2BandParam param;
    param.text = text;
    param.fontFamily = L"宋体";
    param.pixelSize = pixelSize;
    param.rotation = 0;
    param.lineAlignBits = 16;
    param.mirrorHorizontally = true;
    param.mirrorVertically = true;
    param.keepPolarity = false;
    return CSorbanel::Text_2_Band(param, band);
}

bool Producer_Finish(CustomThreadBase& producer)
{
    // A failed wait is recorded without leaving the function, so the flag is still returned.
    EXPECT_TRUE(producer.Wait_Exit(CTiberonClock::Infinite));
    return producer.CustomSuccess_Get();
}

void Failures_Expect(const std::vector<SProducerFailure>& cases, bool (*produce)(const std::wstring& path))
{
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Taken anew for each case, so a message or state of an earlier case cannot satisfy this
        // one.
        const std::string mark = Log_Mark();
        EXPECT_FALSE(produce(c.path));
        const std::string log = Log_After(mark);
        EXPECT_NE(log.find(c.message), std::string::npos) << log;
        const int state = ProcessState_Last(log);
        // A log without a state line gives -1, which fails here whenever firstState is 0 or more.
        EXPECT_GE(state, c.firstState);
        EXPECT_LE(state, c.lastState);
    }
}
} // namespace producertest
