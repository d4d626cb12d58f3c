/*
 * Test images are built in memory and dropped with a chosen age, and the converter is run over
 * them with its clock sped up and its bus messages recorded. The expected raster is derived from
 * the same image by decoding and splitting it and rendering each line, and the print file is then
 * compared with it, first as raw bytes and then through the raster readers. The speed factor and
 * the recorder are static state, so TearDown must end the converter before it resets them.
 */
#include "HotConverterSupport.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <random>
#include <thread>

#include "CHotImage.h"
#include "CHotSplit.h"
#include "CM_Helper.h"
#include "CRipParser_Base.h"
#include "CRipParser_Factory.h"
#include "CTiberonClock.h"
#include "FileHelper.h"
#include "Server_ExternalRip.h"
#include "StringUtils.h"

namespace hottest
{
namespace fs = std::filesystem;

void Mtime_Set(const fs::path& path, double secondsAgo)
{
    // The file clock's epoch is the system clock's here; the converter compares with the system clock.
    const auto when = std::chrono::system_clock::now() -
                      std::chrono::duration_cast<std::chrono::system_clock::duration>(
                          std::chrono::duration<double>(secondsAgo));
    fs::last_write_time(path, std::chrono::file_clock::from_sys(when));
}

void Image_Drop(const fs::path& path, const std::vector<uint8_t>& bytes, double secondsAgo)
{
    File_Write(path, bytes);
    // This has to follow the write, which itself stamps the file with the current time. A
    // converter already watching the folder can see the fresh time in between.
    Mtime_Set(path, secondsAgo);
}

std::vector<uint8_t> Bmp24_Make(int width, int height, int32_t ppm,
                                const std::function<std::array<uint8_t, 3>(int x, int y)>& colour)
{
    SBmpLayout layout;
    layout.width = width;
    layout.height = height;
    layout.ppmX = ppm;
    layout.ppmY = ppm;
    // The whole colour is asked for again for each byte, so colour must give the same answer
    // whenever it is asked about the same pixel.
    layout.pixels = Pixels_Make(width, height, 3, [&](int x, int y, int b) { return colour(x, y)[size_t(b)]; });
    return Bmp_Make(layout);
}

// Marks are first collected in a map, 0 for paper, 1 for black and 2 for the dots, then turned
// into colours. Equal arguments give equal images, since mt19937's sequence is fixed by the
// standard. Width and height must be positive, or the remainders divide by zero.
std::vector<uint8_t> Bmp24_Drawing(int width, int height, int32_t ppm, unsigned seed)
{
    std::vector<uint8_t> ink(size_t(width) * size_t(height), 0);
    std::mt19937 random(seed);
    for (int n = 0; n < 6; ++n)
    {
        const int x0 = int(random() % unsigned(width)), y0 = int(random() % unsigned(height));
        // A width of 90 gives 1 to 30 columns; a width of 2 gives 2 / 3 = 0, which max lifts to 1
        // so that the remainder has a divisor.
        const int w = 1 + int(random() % unsigned(std::max(1, width / 3)));
        const int h = 1 + int(random() % unsigned(std::max(1, height / 3)));
        for (int y = y0; y < std::min(height, y0 + h); ++y)
            for (int x = x0; x < std::min(width, x0 + w); ++x)
                ink[size_t(y) * size_t(width) + size_t(x)] = 1;
    }
    for (int n = 0; n < width * height / 50 + 1; ++n)
        ink[random() % ink.size()] = 2;
    // Set after the dots so that none can overwrite it. With ink in the last row, RowsKept covers
    // the full height.
    ink[size_t(height - 1) * size_t(width) + seed % unsigned(width)] = 1; // the bottom row keeps ink
    return Bmp24_Make(width, height, ppm, [&](int x, int y) -> std::array<uint8_t, 3> {
        switch (ink[size_t(y) * size_t(width) + size_t(x)])
        {
        case 1:
            return {0, 0, 0};
        case 2:
            return {0x80, 0x40, 0xFF}; // red-ish: only the first byte counts
        default:
            return {0xFF, 0xFF, 0xFF};
        }
    });
}

// The reference is touched only once decoding and splitting have succeeded, so a failure leaves it
// as it was. The parts' target rows must add up to split.Height, because PrintFile_Compare indexes
// the lines by that height.
bool Reference_Make(const fs::path& image, int32_t xDpi, int32_t yDpi, SPrintReference& reference, std::string& why)
{
    const std::wstring path = FileHelper::wide_path_get(image);
    CHotImage decoded;
    if (!decoded.Load(path))
    {
        why = decoded.Reason();
        return false;
    }
    SHotDensity density;
    CHotImage::PelsPerMeter_Get(path, density);
    SHotSplit split;
    // The split gets the rows kept, not the image's height, so blank rows at the end add no lines.
    if (!HotSplit_Compute(decoded.Width(), decoded.RowsKept(), density.cx, density.cy, xDpi, yDpi, split, why))
        return false;
    reference.width = split.Width;
    reference.height = split.Height;
    reference.bytesPerLine = split.BytesPerLine;
    reference.lines.clear();
    reference.lines.reserve(size_t(split.Height) * size_t(split.BytesPerLine));
    for (int32_t i = 0; i < split.PartCount; ++i)
    {
        const SHotPart part = split.Part_Get(i);
        for (int32_t y = 0; y < part.TargetRows; ++y)
        {
            const auto line = HotTest_ReferenceLine(decoded.Keys(), decoded.Width(), split.Width, part, y);
            reference.lines.insert(reference.lines.end(), line.begin(), line.end());
        }
    }
    return true;
}

std::string PrintFile_Compare(const fs::path& printFile, const SPrintReference& reference, int32_t xDpi,
                              int32_t yDpi)
{
    const std::string name = printFile.filename().string() + ": ";
    std::ifstream in(printFile, std::ios::binary);
    int32_t fields[12] = {};
    if (!in.read(reinterpret_cast<char*>(fields), sizeof fields))
        return name + "no 48-byte header";
    // Words in file order. The message gives byte offsets, so a wrong width, word 5, is reported
    // at 20.
    const int32_t expected[12] = {0x5555, xDpi, yDpi, reference.bytesPerLine, reference.height, reference.width,
                                  0,      4,    2,    1,                      0,                0};
    for (int i = 0; i < 12; ++i)
        if (fields[i] != expected[i])
            return name + "header word at " + std::to_string(4 * i) + " is " + std::to_string(fields[i]) + ", not " +
                   std::to_string(expected[i]);
    const uint64_t size = fs::file_size(printFile);
    // A line is stored as four planes: 100 lines of 20 bytes give 48 + 100 * 4 * 20 = 8048 bytes.
    const uint64_t expectedSize = 48 + uint64_t(reference.height) * 4 * uint64_t(reference.bytesPerLine);
    if (size != expectedSize)
        return name + std::to_string(size) + " bytes, not " + std::to_string(expectedSize);

    CRipParser_Base* reader = CRipParser_Factory::RipParser_Create(FileHelper::wide_path_get(printFile));
    if (!reader)
        return name + "the raster readers do not take it";
    // From here on a mismatch is only noted, never returned at once, so that the reader is
    // released at the end.
    std::string difference;
    const SRipJobInfo& job = reader->JobInfo();
    if (reader->RipFileHeadType() != ERipFileHeadType_0x00005555 || job.Width != reference.width ||
        job.Height != reference.height || job.BytesPerLine != reference.bytesPerLine || job.ColorCount != 4 ||
        job.BitsPerPixel != 2 || job.XResolution != xDpi || job.YResolution != yDpi || !reader->IsContentComplete())
        difference = name + "the readers see another job";
    const size_t lineBytes = size_t(reference.bytesPerLine);
    std::vector<uint8_t> planes(size_t(reference.height) * 4 * lineBytes);
    if (difference.empty() && reference.height > 0 &&
        !reader->AC_Lines_Read(reference.height, true, planes.data(), int64_t(planes.size()), int64_t(lineBytes), 0,
                               int64_t(lineBytes)))
        difference = name + "the lines cannot be read";
    for (int32_t line = 0; difference.empty() && line < reference.height; ++line)
        for (int plane = 0; plane < 4 && difference.empty(); ++plane)
        {
            const uint8_t* got = planes.data() + (size_t(line) * 4 + size_t(plane)) * lineBytes;
            const uint8_t* want = reference.lines.data() + size_t(line) * lineBytes;
            for (size_t b = 0; b < lineBytes && difference.empty(); ++b)
                if (got[b] != want[b])
                    difference = name + "line " + std::to_string(line) + ", plane " + std::to_string(plane) +
                                 ", byte " + std::to_string(b) + ": " + std::to_string(got[b]) + " instead of " +
                                 std::to_string(want[b]);
        }
    CRipParser_Factory::RipParser_Release(reader);
    return difference;
}

CHotLock::CHotLock(const fs::path& path)
{
    // Without O_CREAT a missing file leaves the lock not held. O_CLOEXEC matters because a started
    // program inheriting the descriptor would keep the lock after Release. The flock below blocks
    // until another holder lets go.
    m_fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    if (m_fd >= 0 && ::flock(m_fd, LOCK_EX) != 0)
        Release();
}

CHotLock::~CHotLock()
{
    Release();
}

void CHotLock::Release()
{
    if (m_fd >= 0)
        ::close(m_fd);
    // Makes a second call, such as the destructor's after an explicit Release, do nothing.
    m_fd = -1;
}

bool Until(const std::function<bool()>& done)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(HotTest_Patience_ms);
    while (!done())
    {
        if (std::chrono::steady_clock::now() > end)
            return done();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void CHotConverterTest::SetUp()
{
    CTiberonClock::SpeedFactor_Set(20.0);
    scratch = Scratch_Folder();
    hot = scratch / "hot";
    fs::create_directories(hot);
    CM_Helper::Recorder_Start();
}

void CHotConverterTest::TearDown()
{
    EXPECT_TRUE(Converter_End());
    CM_Helper::Recorder_Stop();
    CTiberonClock::SpeedFactor_Set(1.0);
}

bool CHotConverterTest::Converter_Start(const std::wstring& prnDpi)
{
    // The converter is kept even when Create fails, so Converter_End still stops it. Call
    // Converter_End before starting another, since the assignment deletes the old one without
    // stopping it.
    converter = std::make_unique<Server_ExternalRip>();
    return converter->Create(FileHelper::wide_path_get(hot), prnDpi, true);
}

bool CHotConverterTest::Converter_End()
{
    if (!converter)
        return true;
    converter->Stop();
    const bool ended =
        converter->Wait_Exit(uint32_t(double(HotTest_Patience_ms) * CTiberonClock::SpeedFactor_Get()));
    if (ended)
        converter.reset();
    return ended;
}

std::vector<fs::path> CHotConverterTest::Announced()
{
    std::vector<fs::path> paths;
    for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
    {
        if (message.id != EBrannochId::HotFolderFile_Received)
            continue;
        const std::u16string text = message.Text_Get();
        EXPECT_EQ(message.payload.size(), 2 * text.size()) << "two bytes a UTF-16 character";
        EXPECT_TRUE(text.empty() || text.back() != u'\0') << "no terminator";
        paths.push_back(FileHelper::fs_path(StringUtils::u16string_2_wstring(text)));
    }
    return paths;
}

// After a timeout the list is shorter than count, so the caller must check its size; it can also
// be longer.
std::vector<fs::path> CHotConverterTest::Announced_Wait(size_t count)
{
    Until([&] { return Announced().size() >= count; });
    return Announced();
}

std::vector<std::string> CHotConverterTest::Entries_Of(const std::string& sub) const
{
    return Entries(sub.empty() ? hot : hot / sub);
}
} // namespace hottest
