// The static API: band-split runs and test raster generation.
#include <gtest/gtest.h>

#include <filesystem>

#include "CParserRipFile_Processor.h"
#include "CRipParser_Base.h"
#include "CTiberonClock.h"
#include "CustomConditionVariable.h"
#include "Ostraval.h"
#include "RasterTestFile.h"

using namespace rastertest;
namespace fs = std::filesystem;

namespace
{
// The debug images go to the start folder's "Dump", which the band writer does not create.
void Dump_Empty()
{
    fs::remove_all("Dump");
    fs::create_directory("Dump");
}

int BandImages_Count()
{
    int count = 0;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("Dump", error))
        count += entry.path().filename().string().rfind("Band", 0) == 0 ? 1 : 0;
    return count;
}

class BandSplitTest : public ::testing::Test
{
protected:
    void SetUp() override { Dump_Empty(); }
    void TearDown() override
    {
        CTiberonClock::SpeedFactor_Set(1);
        m_release.Set();
        EXPECT_TRUE(Ostraval::ParserRipFile_WaitExit(CTiberonClock::Infinite));
        EXPECT_TRUE(Ostraval::ParserRipFile_Stop());
        CParserRipFile_Processor::BandWritten_Hook_Set(nullptr);
    }

    // Holds a run's thread in its first band, after its image is written, until m_release is set.
    void FirstBand_Hold()
    {
        CParserRipFile_Processor::BandWritten_Hook_Set([this](int32_t) {
            m_inBand.Set();
            m_release.WaitOne(CTiberonClock::Infinite);
        });
    }

    CustomConditionVariable_Manual m_inBand, m_release;
};
} // namespace

TEST_F(BandSplitTest, OneImagePerBandThenTheRunStops)
{
    SRasterShape shape;
    shape.height = 7;
    const std::wstring path = Raster_Write("split.prt", shape);
    const struct
    {
        int bandHeight, images;
    } cases[] = {{3, 3}, {7, 1}, {20, 1}, {1, 7}};
    for (const auto& c : cases)
    {
        Dump_Empty();
        ASSERT_TRUE(Ostraval::ParserRipFile_Start(path.c_str(), 2, c.bandHeight));
        ASSERT_TRUE(Ostraval::ParserRipFile_WaitExit(20000));
        EXPECT_EQ(BandImages_Count(), c.images) << c.bandHeight;
        ASSERT_TRUE(Ostraval::ParserRipFile_Stop());
    }
}

TEST_F(BandSplitTest, ArgumentsAndStates)
{
    EXPECT_TRUE(Ostraval::ParserRipFile_Stop());
    EXPECT_TRUE(Ostraval::ParserRipFile_WaitExit(0));
    EXPECT_FALSE(Ostraval::ParserRipFile_IsRunning());

    SRasterShape shape;
    const std::wstring path = Raster_Write("s.prt", shape);
    EXPECT_FALSE(Ostraval::ParserRipFile_Start(path.c_str(), -1, 2));
    EXPECT_FALSE(Ostraval::ParserRipFile_Start(path.c_str(), 0, 0));
    EXPECT_FALSE(Ostraval::ParserRipFile_Start(L"missing.prt", 0, 1));
    EXPECT_FALSE(Ostraval::ParserRipFile_IsRunning());

    // A folder passes the start; its thread finds no reader.
    fs::create_directory("folder.prt");
    ASSERT_TRUE(Ostraval::ParserRipFile_Start(fs::absolute("folder.prt").wstring().c_str(), 0, 1));
    ASSERT_TRUE(Ostraval::ParserRipFile_WaitExit(20000));
    EXPECT_EQ(BandImages_Count(), 0);
    ASSERT_TRUE(Ostraval::ParserRipFile_Stop());

    // An incomplete file and a plane the file does not have end the run without images.
    for (auto [cut, plane] : {std::pair{1, 0}, std::pair{0, 4}})
    {
        const std::wstring bad = Raster_Write("bad.prt", shape, cut);
        ASSERT_TRUE(Ostraval::ParserRipFile_Start(bad.c_str(), plane, 1));
        ASSERT_TRUE(Ostraval::ParserRipFile_WaitExit(20000));
        EXPECT_EQ(BandImages_Count(), 0);
        ASSERT_TRUE(Ostraval::ParserRipFile_Stop());
        EXPECT_FALSE(Ostraval::ParserRipFile_IsRunning());
    }
}

TEST_F(BandSplitTest, AProcessorWhoseThreadRunsOnIsKept)
{
    SRasterShape shape;
    shape.height = 30;
    const std::wstring path = Raster_Write("long.prt", shape);
    FirstBand_Hold();
    ASSERT_TRUE(Ostraval::ParserRipFile_Start(path.c_str(), 0, 1));
    ASSERT_TRUE(m_inBand.WaitOne(CTiberonClock::Infinite));
    // The 1000 ms stop wait runs out while the band is held: the processor must stay held, and no
    // second run may start beside it.
    CTiberonClock::SpeedFactor_Set(1e6);
    EXPECT_FALSE(Ostraval::ParserRipFile_Stop());
    EXPECT_TRUE(Ostraval::ParserRipFile_IsRunning());
    EXPECT_FALSE(Ostraval::ParserRipFile_Start(path.c_str(), 0, 1));
    CTiberonClock::SpeedFactor_Set(1);
    m_release.Set();
    // The stop asked for above ends the run after the band in hand.
    ASSERT_TRUE(Ostraval::ParserRipFile_WaitExit(CTiberonClock::Infinite));
    EXPECT_TRUE(Ostraval::ParserRipFile_Stop());
    EXPECT_FALSE(Ostraval::ParserRipFile_IsRunning());
    EXPECT_EQ(BandImages_Count(), 1);
}

TEST(OstravalApi, ReaderShortcuts)
{
    SRasterShape shape;
    shape.magic = 0x41564F51;
    shape.printDirection = 0;
    const std::wstring path = Raster_Write("q.prt", shape);
    SRipJobInfo job;
    ASSERT_TRUE(Ostraval::JobInfo_Get_ByPath(path.c_str(), job));
    EXPECT_EQ(job.PrintDirection, 0);
    EXPECT_FALSE(Ostraval::JobInfo_Get_ByPath(L"none.prt", job));
    CRipParser_Base* reader = Ostraval::Open(path.c_str());
    ASSERT_NE(reader, nullptr);
    EXPECT_TRUE(Ostraval::Close(reader));
    EXPECT_EQ(reader, nullptr);
}

namespace
{
// Pixel `x` of a packed line.
int Pixel(const uint8_t* line, int x, int bits)
{
    const int bit = x * bits;
    return (line[bit / 8] >> (8 - bits - bit % 8)) & ((1 << bits) - 1);
}
} // namespace

TEST(TestRaster, AddLineMarksColumn177)
{
    const struct
    {
        int width, bits, bytesPerLine, aligned;
    } cases[] = {{200, 2, 50, 64}, {136, 1, 17, 32}, {256, 2, 64, 64}, {100, 2, 25, 32}};
    for (const auto& c : cases)
    {
        SRasterShape shape;
        shape.magic = 0x4557524B;
        shape.width = c.width;
        shape.bitsPerPixel = c.bits;
        shape.bytesPerLine = c.bytesPerLine;
        shape.colorCount = 3;
        shape.height = 4;
        shape.passNum = 6;
        const std::wstring source = Raster_Write("src.prt", shape);
        ASSERT_TRUE(Ostraval::Test_Rip_Add_Line(source, fs::absolute("line.prt").wstring()));
        const std::vector<uint8_t> out = File_Read("line.prt");
        ASSERT_EQ(out.size(), size_t(48 + 4 * 3 * c.aligned));

        SRasterShape expected = shape;
        expected.magic = 0x6D626F71;
        expected.bytesPerLine = c.aligned;
        expected.width = c.aligned * 8 / c.bits;
        EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 48), Header_Make(expected));

        const bool marked = c.width > 177;
        for (int y = 0; y < 4; ++y)
            for (int p = 0; p < 3; ++p)
            {
                const uint8_t* line = out.data() + 48 + (y * 3 + p) * c.aligned;
                for (int x = 0; x < c.aligned * 8 / c.bits; ++x)
                {
                    const int bit = x * c.bits;
                    // The source pixel; zero in the padding behind the source line.
                    const uint8_t sourceByte = bit / 8 < c.bytesPerLine ? BodyByte(y, p, bit / 8) : 0;
                    int want = (sourceByte >> (8 - c.bits - bit % 8)) & ((1 << c.bits) - 1);
                    if (x == 177 && marked)
                        want = (1 << c.bits) - 1;
                    ASSERT_EQ(Pixel(line, x, c.bits), want) << c.width << " line " << y << " plane " << p << " x " << x;
                }
            }
    }
}

TEST(TestRaster, AddMirrorDoublesEachLine)
{
    SRasterShape shape;
    shape.magic = 0x5555;
    shape.width = 38; // 76 bits in 10 bytes: the padding bits become part of the picture
    shape.bitsPerPixel = 2;
    shape.bytesPerLine = 10;
    shape.colorCount = 2;
    shape.height = 3;
    ASSERT_TRUE(Ostraval::Test_Rip_Add_Mirror(Raster_Write("m.prt", shape), fs::absolute("mirror.prt").wstring()));
    const std::vector<uint8_t> out = File_Read("mirror.prt");
    ASSERT_EQ(out.size(), size_t(48 + 3 * 2 * 2 * 10));
    SRasterShape expected = shape;
    expected.magic = 0x6D626F71;
    expected.bytesPerLine = 20;
    expected.width = 10 * 16 / 2;
    expected.passNum = 1;
    EXPECT_EQ(std::vector<uint8_t>(out.begin(), out.begin() + 48), Header_Make(expected));
    for (int y = 0; y < 3; ++y)
        for (int p = 0; p < 2; ++p)
        {
            const uint8_t* line = out.data() + 48 + (y * 2 + p) * 20;
            for (int x = 0; x < 40; ++x)
            {
                const uint8_t b = BodyByte(y, p, x / 4);
                const int source = (b >> (6 - 2 * (x % 4))) & 3;
                ASSERT_EQ(Pixel(line, x, 2), source);
                ASSERT_EQ(Pixel(line, 79 - x, 2), source) << "mirror of pixel " << x;
            }
        }
    // The result is a file of the system's own 0x6D626F71 format, with the source's pass number.
    SRipJobInfo job;
    ASSERT_TRUE(Ostraval::JobInfo_Get_ByPath(fs::absolute("mirror.prt").wstring().c_str(), job));
    EXPECT_EQ(job.Width, 80);
    EXPECT_EQ(job.BytesPerLine, 20);
}

TEST(TestRaster, GenerateAndFailures)
{
    File_Write("old.prt", {1, 2, 3});
    EXPECT_TRUE(Ostraval::Test_Rip_Generate(fs::absolute("old.prt").wstring()));
    EXPECT_EQ(fs::file_size("old.prt"), 0u);
    EXPECT_FALSE(Ostraval::Test_Rip_Generate(fs::absolute("no/such/folder.prt").wstring()));
    EXPECT_FALSE(Ostraval::Test_Rip_Add_Line(L"none.prt", fs::absolute("x.prt").wstring()));
    EXPECT_FALSE(Ostraval::Test_Rip_Add_Mirror(L"none.prt", fs::absolute("y.prt").wstring()));
    // A source cut short fails on the line it cannot read; what was written stays.
    SRasterShape shape;
    ASSERT_FALSE(Ostraval::Test_Rip_Add_Mirror(Raster_Write("cut.prt", shape, 15), fs::absolute("z.prt").wstring()));
    EXPECT_EQ(fs::file_size("z.prt"), size_t(48 + 4 * 4 * 2 * 10));
}
