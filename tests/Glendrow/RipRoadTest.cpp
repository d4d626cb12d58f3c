// The road of an image through the RIP library: Glendrow::rip hands the job to the stand-in library,
// which loads the built output plug-in where the job names it (beside the Glendrow library) and
// streams the image into it. The print file must be the image's bytes, open with the raster reader,
// and the bus must carry the job's and the plug-in's progress in their order.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "CBandData.h"
#include "CM_Helper.h"
#include "CRipFileGenerator.h"
#include "CRipParser_Base.h"
#include "CRipParser_Factory.h"
#include "CSerialize_NoneImportProperty.h"
#include "ExpandBuffer.h"
#include "FileHelper.h"
#include "FileLimitChild.h"
#include "Glendrow.h"
#include "GlendrowTestSupport.h"
#include "Kelmarsh.h"
#include "RasterTestFile.h"
#include "Stelvar_Command_rip.h"

namespace fs = std::filesystem;
using glendrowtest::Bus_Lines;
using glendrowtest::Log_Mark;
using glendrowtest::Log_Since;
using glendrowtest::Utf8;

namespace
{
constexpr int32_t RoadBytesPerLine = 253;
constexpr int32_t RoadColours = 4;
constexpr int32_t RoadLines = 60;

class GlendrowRoadTest : public glendrowtest::CGlendrowTest
{
protected:
    void SetUp() override
    {
        CGlendrowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(StandIn_Install());
        // The plug-in the job names by default: the built one beside the Glendrow library.
        Stelvar_Command_rip::OutputPlugin_TestSet(L"");
        Kelmarsh::NoneImportProperty().LanguageType_Set(ELanguageType::English);
    }

    // One "rip" carried out through the plug-in, in chunks of the given size.
    void Road(uint64_t chunk, bool endFailed = false, const std::string& answer = "")
    {
        StandIn().Answers_Add({{.kind = SStandInRipAnswer::EKind::Rip, .text = answer, .lengthGiven = 0,
                                .chunkBytes = chunk, .endFailed = endFailed}});
    }

    // A 0x4557524B image made by the raster-file generator, its bytes.
    std::vector<uint8_t> Image_Generated(const fs::path& path, int32_t lines = RoadLines)
    {
        SRipFileHeadInfo_QH_0x4557524B_1 header{};
        header.Magic = 0x4557524B;
        header.Reserved_4 = 1;
        header.Width = RoadBytesPerLine * 4;
        header.Height = lines;
        header.ColorCount = RoadColours;
        header.BitsPerPixel = 2;
        header.XResolution = 720;
        header.YResolution = 600;
        header.BytesPerLine = RoadBytesPerLine;
        header.PassNum = 4;
        CRipFileGenerator generator;
        EXPECT_TRUE(generator.Open(header, FileHelper::wide_path_get(path)));
        std::vector<uint8_t> plane(RoadBytesPerLine);
        for (int line = 0; line < lines; ++line)
            for (int colour = 0; colour < RoadColours; ++colour)
            {
                for (int byte = 0; byte < RoadBytesPerLine; ++byte)
                    plane[size_t(byte)] = rastertest::BodyByte(line, colour, byte);
                EXPECT_TRUE(generator.AddLineData(plane.data(), RoadBytesPerLine));
            }
        EXPECT_TRUE(generator.Close());
        return rastertest::File_Read(path);
    }
    // An image of a 48-byte format by the tests' raster writer, its bytes.
    static std::vector<uint8_t> Image_Written(const fs::path& path, uint32_t magic)
    {
        const std::vector<uint8_t> bytes = rastertest::File_Make({.magic = magic,
                                                                  .width = RoadBytesPerLine * 4,
                                                                  .height = RoadLines,
                                                                  .colorCount = RoadColours,
                                                                  .bitsPerPixel = 2,
                                                                  .bytesPerLine = RoadBytesPerLine});
        rastertest::File_Write(path, bytes);
        return bytes;
    }
};

// The progress values of the recorded bus messages 44, and the other messages as Bus_Lines has them.
struct SRoadBus
{
    std::vector<std::string> lines; // "44 <percent>" exactly, or Bus_Lines' line
    std::vector<float> progress;    // the 44 values between the two starts and the three ends
};

SRoadBus RoadBus_Read()
{
    SRoadBus bus;
    const std::vector<std::string> plain = Bus_Lines();
    const std::vector<SBrannochMessage> messages = CM_Helper::Recorded_Get();
    for (size_t i = 0; i < messages.size() && i < plain.size(); ++i)
    {
        float percent = -1;
        if (messages[i].id == EBrannochId::RipFile_Generating && messages[i].payload.size() == sizeof percent)
            std::memcpy(&percent, messages[i].payload.data(), sizeof percent);
        bus.lines.push_back(percent >= 0 ? "44 " + std::to_string(percent) : plain[i]);
        if (percent >= 0 && i >= 2 && i + 3 < messages.size())
            bus.progress.push_back(percent);
    }
    return bus;
}

// The print file opens with the raster reader, with the image's geometry, and every band of all its
// colours reads back as the image holds it.
void Road_ReadBack(const std::wstring& print, const std::vector<uint8_t>& image, int32_t headerSize)
{
    CRipParser_Base* reader = CRipParser_Factory::RipParser_Create(print);
    ASSERT_NE(reader, nullptr);
    const SRipJobInfo job = reader->JobInfo();
    EXPECT_EQ(job.HeaderInfoSize, headerSize);
    EXPECT_EQ(job.Height, RoadLines);
    EXPECT_EQ(job.ColorCount, RoadColours);
    EXPECT_EQ(job.BytesPerLine, RoadBytesPerLine);
    constexpr int BandLines = 7;
    const size_t lineBytes = size_t(RoadColours) * RoadBytesPerLine;
    ExpandBuffer band;
    for (int first = 0; first < RoadLines; first += BandLines)
    {
        const int lines = std::min(BandLines, RoadLines - first);
        ASSERT_TRUE(reader->AC_BandData_Read_Forward(lines, band)) << "band at line " << first;
        ASSERT_EQ(size_t(band.m_validLen), lines * lineBytes);
        const auto from = image.begin() + headerSize + std::ptrdiff_t(first * lineBytes);
        EXPECT_TRUE(std::equal(band.m_buffer, band.m_buffer + band.m_validLen, from)) << "band at line " << first;
    }
    EXPECT_TRUE(CRipParser_Factory::RipParser_Release(reader));
}
} // namespace

// Every format the plug-in recognises, named and unnamed print files: the file is the image, and the
// bus shows 0 (job), 0 (plug-in), rising steps of at least one point, 100 (plug-in), the print file,
// 100 (job).
TEST_F(GlendrowRoadTest, AnImageComesBackAsItsPrintFile)
{
    struct SCase
    {
        const char* name;
        uint32_t magic;
        bool named;
    };
    const SCase cases[] = {
        {"0x4557524B from the generator, unnamed", 0x4557524B, false},
        {"0x5555, named", 0x5555, true},
        {"0x6D626F71, unnamed", 0x6D626F71, false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const fs::path imagePath = m_images / ("Bild \u56fe " + std::to_string(c.magic) + ".tif");
        const std::vector<uint8_t> image =
            c.magic == 0x4557524B ? Image_Generated(imagePath) : Image_Written(imagePath, c.magic);
        const std::wstring named = FileHelper::wide_path_get(m_images / "Ausgabe" / "druck.prn");
        const std::wstring print = c.named ? named : FileHelper::wide_path_get(imagePath) + L".prn";
        CM_Helper::Recorder_Start();
        Road(1000);
        ASSERT_TRUE(Glendrow::rip(false, FileHelper::wide_path_get(imagePath), c.named ? named : L""));

        EXPECT_EQ(rastertest::File_Read(FileHelper::fs_path(print)), image);
        ASSERT_NO_FATAL_FAILURE(Road_ReadBack(print, image, c.magic == 0x4557524B ? 84 : 48));
        const SRoadBus bus = RoadBus_Read();
        ASSERT_GE(bus.lines.size(), 5u);
        EXPECT_EQ(std::vector<std::string>(bus.lines.begin(), bus.lines.begin() + 2),
                  (std::vector<std::string>{"44 0.000000", "44 0.000000"}));
        EXPECT_EQ(std::vector<std::string>(bus.lines.end() - 3, bus.lines.end()),
                  (std::vector<std::string>{"44 100.000000", "42 " + Utf8(print), "44 100.000000"}));
        EXPECT_GE(bus.progress.size(), 20u) << "about 60 chunks of 1000 bytes";
        float last = 0.0f;
        for (const float step : bus.progress)
        {
            EXPECT_GE(step - last, 1.0f);
            EXPECT_LE(step, 100.0f);
            last = step;
        }
    }
}

// A job that ends without a print file: the library ends the plug-in with false (the file goes), or
// the plug-in cannot start (its folder runs through a file: code 12).
TEST_F(GlendrowRoadTest, AFailedJobLeavesNoPrintFile)
{
    const fs::path imagePath = m_images / "bild.tif";
    Image_Generated(imagePath);
    std::ofstream(m_images / "Sperre") << "a file, not a folder";
    struct SCase
    {
        const char* name;
        bool endFailed;
        std::string answer;
        fs::path print;
        const char* text;
        bool pluginStarted;
    };
    const SCase cases[] = {
        {"ended with false", true, R"({"result":1})", m_images / "abbruch.prn",
         "6 Rip Operation failed : result = 1\nUser Canceled", true},
        {"the plug-in cannot start", false, "", m_images / "Sperre" / "x.prn",
         "6 Rip Operation failed : result = 12\ncreat output file failure.", false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        CM_Helper::Recorder_Start();
        Road(4096, c.endFailed, c.answer);
        ASSERT_TRUE(Glendrow::rip(false, FileHelper::wide_path_get(imagePath), FileHelper::wide_path_get(c.print)));
        EXPECT_FALSE(fs::exists(fs::symlink_status(c.print)));
        const std::vector<std::string> lines = Bus_Lines();
        ASSERT_GE(lines.size(), 3u);
        EXPECT_EQ(lines[lines.size() - 2], c.text);
        EXPECT_EQ(lines.back(), "44 100");
        EXPECT_EQ(lines.size() > 3, c.pluginStarted) << "the plug-in posts only once it has started";
    }
}

// A write the system refuses (a file-size limit, set in a child process): the plug-in fails it, the
// library answers 22 and ends the plug-in with false, the job reports "output failure." and no print
// file is left.
TEST_F(GlendrowRoadTest, ARefusedWriteEndsTheJobWithOutputFailure)
{
    constexpr int64_t Limit = int64_t(512) << 10;
    const fs::path imagePath = m_images / "gross.tif";
    const std::vector<uint8_t> image = Image_Generated(imagePath, 2200); // about 2.1 MiB
    ASSERT_GT(int64_t(image.size()), 4 * Limit);
    const std::wstring print = FileHelper::wide_path_get(imagePath) + L".prn";
    std::string report;
    const bool ended = filelimit::Child_Run(Limit, [&] {
        Road(65536);
        const std::string error = Log_Mark("Error");
        if (!Glendrow::rip(false, FileHelper::wide_path_get(imagePath), L""))
            return std::string("no job");
        const std::vector<std::string> lines = Bus_Lines();
        std::string seen = lines.size() >= 2 ? lines[lines.size() - 2] : "no text";
        seen += fs::exists(FileHelper::fs_path(print)) ? "; a print file" : "; no print file";
        const std::string log = Log_Since(error, "Error");
        seen += log.find("File too large") != std::string::npos ? "; the system's message" : "";
        return seen;
    }, report);
    ASSERT_TRUE(ended) << report;
    EXPECT_EQ(report, "6 Rip Operation failed : result = 22\noutput failure.; no print file; the system's message");
}
