// The preview stand-in, started, draws the picture of each queued raster file that has none and
// announces it with message 33; what is no print file, is cut short, has a header the rules refuse
// or lies below the hot folder gets none and leaves no Error line; a picture already there is kept.
// Each file leaves the queue once tried, so that a long run's files that get no picture leave room,
// and a file waiting to be tried is queued once.
#include <gtest/gtest.h>

#include <png.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "CM_Helper.h"
#include "CSerialize_HotFolder.h"
#include "CSerialize_PreviewFilePath.h"
#include "EBrannochId.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Pemberlin.h"
#include "RasterTestFile.h"
#include "StringUtils.h"

namespace PreviewDrawTest
{
namespace
{
namespace fs = std::filesystem;

// A generous bound of clock time for the drawing thread on a loaded machine.
constexpr unsigned int PreviewDraw_Wait_ms = 120000;

struct SPicture
{
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgb;
    uint32_t At(int x, int y) const
    {
        const uint8_t* p = rgb.data() + (size_t(y) * size_t(width) + size_t(x)) * 3;
        return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
    }
};

bool Picture_Read(const fs::path& file, SPicture& picture)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.c_str()))
        return false;
    image.format = PNG_FORMAT_RGB;
    picture.width = int(image.width);
    picture.height = int(image.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    const bool read = png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return read;
}

// A raster file of the shape whose pixel (plane, x, y) is ink(plane, x, y) (0 to 3), every padding
// bit of a line set, so that a drawing which counts it shows; `cut` bytes left off the end.
std::vector<uint8_t> Raster_Make(const rastertest::SRasterShape& shape, const std::function<int(int, int, int)>& ink,
                                 int64_t cut = 0)
{
    std::vector<uint8_t> bytes = rastertest::Header_Make(shape);
    const size_t header = bytes.size();
    const int perByte = 8 / shape.bitsPerPixel;
    bytes.resize(header + size_t(shape.bytesPerLine) * size_t(shape.colorCount) * size_t(shape.height), 0xFF);
    for (int y = 0; y < shape.height; ++y)
        for (int plane = 0; plane < shape.colorCount; ++plane)
        {
            uint8_t* line = bytes.data() + header + (size_t(y) * size_t(shape.colorCount) + size_t(plane)) * size_t(shape.bytesPerLine);
            for (int x = 0; x < shape.width; ++x)
            {
                const int shift = 8 - shape.bitsPerPixel * (x % perByte + 1);
                uint8_t& byte = line[x / perByte];
                byte = uint8_t((byte & ~(((1 << shape.bitsPerPixel) - 1) << shift)) | (ink(plane, x, y) << shift));
            }
        }
    bytes.resize(bytes.size() - size_t(cut));
    return bytes;
}

rastertest::SRasterShape Shape(int width, int height, int colours, int bits, int xDpi, int yDpi)
{
    rastertest::SRasterShape shape;
    shape.width = width;
    shape.height = height;
    shape.colorCount = colours;
    shape.bitsPerPixel = bits;
    shape.bytesPerLine = (width * bits + 7) / 8;
    shape.xResolution = xDpi;
    shape.yResolution = yDpi;
    shape.passNum = 1;
    return shape;
}

constexpr uint32_t White = 0xFFFFFF;

// Cyan over the left 1080 columns.
int Ink_LeftCyan(int plane, int x, int)
{
    return plane == 0 && x < 1080 ? 1 : 0;
}

// Cyan over the left half, 3 x 1.2 inches at 720 x 600 dpi (the seeded machine's sample); `cut` bytes
// left off the end.
std::vector<uint8_t> Sample_Make(int64_t cut = 0)
{
    return Raster_Make(Shape(2160, 720, 4, 1, 720, 600), Ink_LeftCyan, cut);
}

// One queued file: what it holds, and what the stand-in must make of it.
struct SDrawCase
{
    const char* name;
    std::string file;
    // None: the file is not there.
    std::function<std::vector<uint8_t>()> bytes;
    // A picture beside the file before it is queued.
    std::string pictureBefore;
    bool drawn;
    int width;
    int height;
    // Picture pixels and the colour each must have.
    std::vector<std::tuple<int, int, uint32_t>> pixels;
    int announced;
    // An Error line that must come exactly once, even with the file queued twice ("": none at all).
    std::string errorLine;
};

class PreviewDraw : public ::testing::Test
{
protected:
    void SetUp() override
    {
        fs::create_directories("Hot");
        fs::create_directories(fs::path("AssemblyData") / "Variable");
        ASSERT_TRUE(GC_Helper::HotFolder().HotFolder_Set(SHotFolder{L"Hot"}, false));
        ASSERT_FALSE(GC_Helper::HotFolder().Folder_FullPath().empty());
        CM_Helper::Recorder_Start();
        ASSERT_TRUE(Pemberlin::Initialize());
    }
    void TearDown() override
    {
        Pemberlin::UnInitialize();
        CM_Helper::Recorder_Stop();
    }

    // The Error lines written after the marker, each with the text that follows its head.
    static std::string Errors_After(const std::string& marker)
    {
        std::istringstream text(rastertest::ErrorLog_After(marker));
        std::string lines;
        for (std::string line; std::getline(text, line);)
            if (line.find("<Error>") != std::string::npos && std::getline(text, line))
                lines += line + "\n";
        return lines;
    }

    static int Announced(const std::wstring& path)
    {
        int count = 0;
        for (const SBrannochMessage& message : CM_Helper::Recorded_Get())
            if (message.id == EBrannochId::RipPreview_Completed && message.Text_Get() == StringUtils::wstring_2_u16string(path))
                ++count;
        return count;
    }

    // The picture beside the file is its registered preview.
    static bool Registered(const std::wstring& path)
    {
        std::wstring registered;
        return GC_Helper::PreviewFilePath().PreviewFilePath_Get(path, registered) && registered == path + L".png";
    }

    static bool Queued(const std::wstring& path)
    {
        const std::vector<std::wstring> queued = Pemberlin::Queued_Get();
        return std::find(queued.begin(), queued.end(), path) != queued.end();
    }
};

TEST_F(PreviewDraw, QueuedRasterFilesGetTheirPictureOrNoneWithoutAWord)
{
    // Black at full dots above, light cyan below; 100 x 300 pixels at 360 x 720 dpi (taller than wide).
    const auto blackOverLightCyan = [](int plane, int, int y) { return (plane == 3 && y < 150) || (plane == 4 && y >= 150) ? 3 : 0; };
    const std::vector<SDrawCase> cases = {
        {"1-bit, four colours, 720 x 600 dpi", "four.prn", [] { return Sample_Make(); },
         "", true, 1024, 410, {{0, 0, 0x00FFFF}, {500, 409, 0x00FFFF}, {530, 200, White}, {1023, 409, White}}, 1, ""},
        {"2-bit, eight colours, 360 x 720 dpi", "eight.prt",
         [&] { return Raster_Make(Shape(100, 300, 8, 2, 360, 720), blackOverLightCyan); }, "", true, 200, 300,
         {{0, 0, 0x000000}, {199, 149, 0x000000}, {0, 150, 0x80FFFF}, {199, 299, 0x80FFFF}}, 1, ""},
        // 2001 small dots of magenta a line, scaled to 1024 columns: a bin that counted the padding
        // would come out darker at the right edge.
        {"2-bit, odd width", "odd.prn", [&] { return Raster_Make(Shape(2001, 3, 4, 2, 720, 720), [](int p, int, int) { return p == 1 ? 1 : 0; }); },
         "", true, 1024, 2, {{0, 0, 0xFFAAFF}, {511, 1, 0xFFAAFF}, {1023, 0, 0xFFAAFF}, {1023, 1, 0xFFAAFF}}, 1, ""},
        {"cut short", "cut.prn", [] { return Sample_Make(100); }, "", false, 0, 0, {}, 0, ""},
        {"a text file named .prn", "text.prn", [] { const std::string t = "no print file, only text\n"; return std::vector<uint8_t>(t.begin(), t.end()); },
         "", false, 0, 0, {}, 0, ""},
        {"a header with an impossible width", "wide.prn",
         [] {
             rastertest::SRasterShape shape = Shape(64, 4, 4, 1, 720, 600);
             shape.width = -64;
             std::vector<uint8_t> bytes = rastertest::Header_Make(shape);
             bytes.resize(bytes.size() + 8 * 4 * 4, 0xFF);
             return bytes;
         },
         "", false, 0, 0, {}, 0, ""},
        {"gone", "gone.prn", {}, "", false, 0, 0, {}, 0, ""},
        {"below the hot folder", "Hot/hot.prn", [] { return Sample_Make(); }, "", false, 0, 0, {}, 0, ""},
        {"a picture beside it already", "rip.prn", [] { return Sample_Make(); },
         "the RIP's own picture", false, 0, 0, {}, 1, ""},
        // A folder where the picture would go: no one, root neither, writes a file over it.
        {"a picture that cannot be written", "blocked.prn", [] { return Raster_Make(Shape(64, 4, 4, 1, 720, 600), Ink_LeftCyan); },
         "", false, 0, 0, {}, 0, "cannot be written"},
    };
    for (const SDrawCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const fs::path file = fs::absolute(c.file);
        const std::wstring path = FileHelper::wide_path_get(file);
        const fs::path picture = FileHelper::fs_path(path + L".png");
        if (c.bytes)
            rastertest::File_Write(file, c.bytes());
        if (!c.pictureBefore.empty())
            std::ofstream(picture, std::ios::binary) << c.pictureBefore;
        if (!c.errorLine.empty())
            fs::create_directories(picture);
        const std::string marker = rastertest::ErrorLog_Mark();
        // Queued twice, as a folder listing does: a file is drawn once, a failure told once.
        ASSERT_TRUE(Pemberlin::PreviewGenerate_Queue(path));
        ASSERT_TRUE(Pemberlin::Drawing_WaitIdle(PreviewDraw_Wait_ms));
        if (c.announced == 0)
        {
            ASSERT_TRUE(Pemberlin::PreviewGenerate_Queue(path));
        }
        ASSERT_TRUE(Pemberlin::Drawing_WaitIdle(PreviewDraw_Wait_ms));
        // Tried, drawn or not, it leaves the queue: what is never drawn does not fill it.
        EXPECT_FALSE(Queued(path));

        const std::string errors = Errors_After(marker);
        if (c.errorLine.empty())
            EXPECT_EQ(errors, "");
        else
            EXPECT_EQ(rastertest::Text_Count(errors, c.errorLine), 1u) << errors;
        EXPECT_EQ(Announced(path), c.announced);
        EXPECT_EQ(Registered(path), c.announced == 1);
        if (!c.pictureBefore.empty())
        {
            EXPECT_EQ(rastertest::File_Read(picture), std::vector<uint8_t>(c.pictureBefore.begin(), c.pictureBefore.end()))
                << "a picture there is used as it is";
        }
        else if (!c.drawn)
        {
            EXPECT_FALSE(fs::is_regular_file(picture));
        }
        if (!c.drawn)
            continue;
        SPicture drawn;
        ASSERT_TRUE(Picture_Read(picture, drawn));
        EXPECT_EQ(drawn.width, c.width);
        EXPECT_EQ(drawn.height, c.height);
        for (const auto& [x, y, colour] : c.pixels)
            EXPECT_EQ(drawn.At(x, y), colour) << "at " << x << ", " << y;
    }
    for (const fs::directory_entry& entry : fs::directory_iterator("Hot"))
        EXPECT_EQ(entry.path().filename(), "hot.prn") << "nothing beside a file of the hot folder";
}

// A long run's hot-folder jobs, each queued, tried and printed and gone, leave nothing queued: past
// the number of files the queue holds, a copy of the sample outside the folder is still drawn and
// announced once, and nothing is refused.
TEST_F(PreviewDraw, HotFolderJobsPastTheQueuesBoundLeaveRoomForAHandAddedCopy)
{
    const std::string marker = rastertest::ErrorLog_Mark();
    const std::vector<uint8_t> small = Raster_Make(Shape(64, 4, 4, 1, 720, 600), Ink_LeftCyan);
    for (int job = 0; job < 4100; ++job)
    {
        const fs::path file = fs::absolute(fs::path("Hot") / ("job " + std::to_string(job) + ".prn"));
        rastertest::File_Write(file, small);
        ASSERT_TRUE(Pemberlin::PreviewGenerate_Queue(FileHelper::wide_path_get(file))) << job;
        ASSERT_TRUE(Pemberlin::Drawing_WaitIdle(PreviewDraw_Wait_ms));
        ASSERT_TRUE(Pemberlin::Queued_Get().empty()) << "job " << job << " stays queued";
        fs::remove(file);
    }

    const fs::path copy = fs::absolute("sample copy.prn");
    rastertest::File_Write(copy, Sample_Make());
    const std::wstring path = FileHelper::wide_path_get(copy);
    ASSERT_TRUE(Pemberlin::PreviewGenerate_Queue(path));
    ASSERT_TRUE(Pemberlin::Drawing_WaitIdle(PreviewDraw_Wait_ms));
    EXPECT_EQ(Announced(path), 1);
    EXPECT_TRUE(Registered(path));
    SPicture drawn;
    ASSERT_TRUE(Picture_Read(FileHelper::fs_path(path + L".png"), drawn));
    EXPECT_EQ(drawn.width, 1024);
    EXPECT_TRUE(Pemberlin::Queued_Get().empty());
    EXPECT_EQ(Errors_After(marker), "") << "no refusal";
    EXPECT_TRUE(fs::is_empty("Hot")) << "nothing drawn below the hot folder";
}

// A folder listing or presses queue a waiting file again: it waits once, and is drawn and announced once.
TEST_F(PreviewDraw, APathQueuedTwiceWhileItWaitsIsDrawnAndAnnouncedOnce)
{
    // Released, the library only queues: both queueings meet the file waiting.
    ASSERT_TRUE(Pemberlin::UnInitialize());
    const fs::path file = fs::absolute("twice.prn");
    rastertest::File_Write(file, Sample_Make());
    const std::wstring path = FileHelper::wide_path_get(file);
    ASSERT_TRUE(Pemberlin::PreviewGenerate_Queue(path));
    ASSERT_TRUE(Pemberlin::PreviewGenerate_Queue(path));
    EXPECT_EQ(Pemberlin::Queued_Get(), std::vector<std::wstring>{path});

    ASSERT_TRUE(Pemberlin::Initialize());
    ASSERT_TRUE(Pemberlin::Drawing_WaitIdle(PreviewDraw_Wait_ms));
    EXPECT_EQ(Announced(path), 1);
    EXPECT_TRUE(Registered(path));
    EXPECT_TRUE(fs::is_regular_file(FileHelper::fs_path(path + L".png")));
    EXPECT_TRUE(Pemberlin::Queued_Get().empty());
}

// A file tried and not drawn is tried again at its next queueing: a copy cut short then written whole
// is drawn, and a picture its RIP wrote beside a file since is taken as it is.
TEST_F(PreviewDraw, AFileNotDrawnIsTriedAgainAtItsNextQueueing)
{
    const fs::path cut = fs::absolute("growing.prn");
    const fs::path text = fs::absolute("later.prn");
    rastertest::File_Write(cut, Sample_Make(100));
    std::ofstream(text) << "no print file yet\n";
    const std::wstring cutPath = FileHelper::wide_path_get(cut);
    const std::wstring textPath = FileHelper::wide_path_get(text);
    for (const std::wstring& path : {cutPath, textPath})
        ASSERT_TRUE(Pemberlin::PreviewGenerate_Queue(path));
    ASSERT_TRUE(Pemberlin::Drawing_WaitIdle(PreviewDraw_Wait_ms));
    EXPECT_TRUE(Pemberlin::Queued_Get().empty());
    EXPECT_EQ(Announced(cutPath) + Announced(textPath), 0);

    rastertest::File_Write(cut, Sample_Make());
    const std::string ripPicture = "the RIP's picture, written later";
    std::ofstream(FileHelper::fs_path(textPath + L".png"), std::ios::binary) << ripPicture;
    for (const std::wstring& path : {cutPath, textPath})
        ASSERT_TRUE(Pemberlin::PreviewGenerate_Queue(path));
    ASSERT_TRUE(Pemberlin::Drawing_WaitIdle(PreviewDraw_Wait_ms));
    for (const std::wstring& path : {cutPath, textPath})
    {
        EXPECT_EQ(Announced(path), 1);
        EXPECT_TRUE(Registered(path));
    }
    SPicture drawn;
    EXPECT_TRUE(Picture_Read(FileHelper::fs_path(cutPath + L".png"), drawn));
    EXPECT_EQ(rastertest::File_Read(FileHelper::fs_path(textPath + L".png")),
              std::vector<uint8_t>(ripPicture.begin(), ripPicture.end()));
    EXPECT_TRUE(Pemberlin::Queued_Get().empty());
}

// The picture keeps the job's physical aspect within 1024 pixels, and a job smaller than that keeps
// the pixels of its finer resolution.
TEST(PreviewPictureSize, KeepsThePhysicalAspectWithinTheBound)
{
    struct SSize
    {
        int width, height, xDpi, yDpi, pictureWidth, pictureHeight;
    };
    for (const SSize& s : std::vector<SSize>{{43200, 14400, 720, 600, 1024, 410},
                                              {14400, 43200, 600, 720, 410, 1024},
                                              {100, 300, 360, 720, 200, 300},
                                              {3, 1, 0, 0, 3, 1},
                                              {1, 1000000, 720, 720, 1, 1024},
                                              {2000000000, 2, 720, 720, 1024, 1}})
    {
        int width = 0;
        int height = 0;
        ASSERT_TRUE(Pemberlin::PictureSize_Get(s.width, s.height, s.xDpi, s.yDpi, width, height));
        EXPECT_EQ(width, s.pictureWidth) << s.width << " x " << s.height;
        EXPECT_EQ(height, s.pictureHeight) << s.width << " x " << s.height;
    }
    int width = 0;
    int height = 0;
    EXPECT_FALSE(Pemberlin::PictureSize_Get(10, 0, 720, 720, width, height));
}
} // namespace
} // namespace PreviewDrawTest
