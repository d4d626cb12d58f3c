// The source-pattern producer: its header, the staircase and vertical lines of every image line against
// a per-pixel reference (on a lowered Height; the whole default file once), its static starters, the
// uncalled generators, and failures that end at the failing state.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "CAutoRipParserPlug.h"
#include "CBandData.h"
#include "CRipFileProducer_Data.h"
#include "CRipParserPlug_Base.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "RipFileProducerTestSupport.h"

struct CRipFileProducer_Data_TestAccess
{
    explicit CRipFileProducer_Data_TestAccess(CRipFileProducer_Data& producer) : p(producer) {}
    void Path_Set(const std::wstring& path) { p.m_path = path; }
    bool Open() { return p.do_RipFile_create(); }
    bool Header() { return p.WriteRip_Header(); }
    bool Close() { return p.do_RipFile_release(true); }
    bool Common() { return p.GenerateSrcBand_Common(); }
    bool Grid() { return p.GenerateSrcBand_Grid(); }
    bool Custom_1() { return p.WriteRip_Content_Custom_1(); }
    const CBandData* SrcBand() const { return p.m_srcBand.get(); }
    int State() const { return p.m_processState; }
    CRipFileProducer_Data& p;
};

// Inside the helpers' namespace: a unity batch shares one scope with the neighbouring test files.
namespace producertest
{
namespace
{
constexpr int g_dataTestHeight = 500;
constexpr int64_t g_dataBytesPerLine = 2126;
constexpr int64_t g_dataImageLine = 4 * g_dataBytesPerLine;

int Data_Width()
{
    return GC_Helper::mm_2_pixel(600.0f, 360);
}

// The pattern at line y of the band (432 lines): the staircase lines 0, 73, ... 365 from x = 0, 283,
// ... 1415, and a vertical line every 1418 pixels.
int Pattern_Pixel(int bandLine, int x)
{
    if (x % 1418 == 0)
        return 3;
    for (int i = 0; i < 6; ++i)
        if (bandLine == 73 * i && x >= 283 * i)
            return 3;
    return 0;
}

// The reference plane of every band line, packed as the file holds it.
std::vector<std::vector<uint8_t>> Pattern_Lines()
{
    std::vector<std::vector<uint8_t>> lines(432, std::vector<uint8_t>(size_t(g_dataBytesPerLine), 0));
    const int width = Data_Width();
    for (int y = 0; y < 432; ++y)
        for (int x = 0; x < width; ++x)
            if (Pattern_Pixel(y, x))
                lines[size_t(y)][size_t(x / 4)] = uint8_t(lines[size_t(y)][size_t(x / 4)] | (0xC0 >> (2 * (x % 4))));
    return lines;
}

// The header's words as the 0x5555 reader takes them; zeros at 24-27 and 36-47.
void Header_Expect(const std::vector<uint8_t>& header, int height)
{
    ASSERT_EQ(header.size(), 48u);
    const struct
    {
        size_t offset;
        int32_t value;
    } fields[] = {{0, 0x5555}, {4, 360},  {8, 3600}, {12, int32_t(g_dataBytesPerLine)}, {16, height},
                  {20, Data_Width()}, {24, 0}, {28, 4}, {32, 2}, {36, 0}, {40, 0}, {44, 0}};
    for (const auto& f : fields)
        EXPECT_EQ(Word_At(header, f.offset), f.value) << "offset " << f.offset;
}

void Opens_Complete(const std::wstring& path, int height)
{
    CAutoRipParserPlug plug;
    ASSERT_TRUE(plug.Open(path));
    EXPECT_EQ(plug.JobInfo().Height, height);
    EXPECT_EQ(plug.JobInfo().Width, Data_Width());
    EXPECT_EQ(plug.JobInfo().BitsPerPixel, 2);
    EXPECT_TRUE(plug.ParserPlug().IsContentComplete());
}

// Every other test writes the file at a lowered Height.
class CRipFileProducer_DataTest : public ::testing::Test
{
protected:
    void SetUp() override { CRipFileProducer_Data::Height_Test_Set(g_dataTestHeight); }
    void TearDown() override { CRipFileProducer_Data::Height_Test_Set(0); }

    // The whole file at the lowered Height, every plane of every line against the reference.
    static void File_Expect(const std::wstring& path)
    {
        const std::vector<uint8_t> file = File_Read(path);
        ASSERT_EQ(int64_t(file.size()), 48 + g_dataTestHeight * g_dataImageLine);
        Header_Expect(std::vector<uint8_t>(file.begin(), file.begin() + 48), g_dataTestHeight);
        const auto pattern = Pattern_Lines();
        for (int y = 0; y < g_dataTestHeight; ++y)
            for (int plane = 0; plane < 4; ++plane)
            {
                const uint8_t* got = file.data() + 48 + y * g_dataImageLine + plane * g_dataBytesPerLine;
                ASSERT_TRUE(std::equal(got, got + g_dataBytesPerLine, pattern[size_t(y % 432)].begin()))
                    << "line " << y << ", plane " << plane;
            }
    }
};
} // namespace

// Once: the whole default file, 482,100,312 bytes, in the test's start folder (a temporary folder),
// deleted afterwards.
TEST(CRipFileProducer_DataFullTest, WritesTheWholeDefaultFile)
{
    ASSERT_EQ(Data_Width(), 8504);
    const std::wstring path = Path_In_Start("full.prn");
    ASSERT_TRUE(Produce<CRipFileProducer_Data>(path));
    ASSERT_EQ(std::filesystem::file_size(FileHelper::fs_path(path)), 482100312u);
    Header_Expect(File_Read_At(path, 0, 48), 56691);

    const auto pattern = Pattern_Lines();
    std::vector<int> samples = {56592, 56690};
    for (int step : {0, 73, 146, 219, 292, 365})
    {
        samples.push_back(step);
        samples.push_back(432 + step);
        samples.push_back(432 * 77 + step);
    }
    for (int y = 1; y < 56691; y += 997)
        samples.push_back(y);
    for (int y : samples)
    {
        const std::vector<uint8_t> line = File_Read_At(path, 48 + y * g_dataImageLine, g_dataImageLine);
        ASSERT_EQ(int64_t(line.size()), g_dataImageLine) << "line " << y;
        for (int plane = 0; plane < 4; ++plane)
            ASSERT_TRUE(std::equal(line.begin() + plane * g_dataBytesPerLine,
                                   line.begin() + (plane + 1) * g_dataBytesPerLine, pattern[size_t(y % 432)].begin()))
                << "line " << y << ", plane " << plane;
    }
    // The last line is band line 98.
    EXPECT_EQ(File_Read_At(path, 48 + 56690 * g_dataImageLine, g_dataImageLine),
              File_Read_At(path, 48 + 98 * g_dataImageLine, g_dataImageLine));
    Opens_Complete(path, 56691);
    std::filesystem::remove(FileHelper::fs_path(path));
}

TEST_F(CRipFileProducer_DataTest, PatternLinesRepeatDownTheImage)
{
    // The reference itself, as the Part states it: the staircase starts and the vertical pitch.
    const int starts[6] = {0, 283, 566, 849, 1132, 1415};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(Pattern_Pixel(73 * i, starts[i]), 3);
        EXPECT_EQ(Pattern_Pixel(73 * i, Data_Width() - 1), 3);
        if (i > 0)
        {
            EXPECT_EQ(Pattern_Pixel(73 * i, starts[i] - 1), 0);
        }
    }
    EXPECT_EQ(Pattern_Pixel(1, 1418 * 5), 3);
    EXPECT_EQ(Pattern_Pixel(1, 1417), 0);

    const std::wstring path = Path_In_Start("pattern.prn");
    ASSERT_TRUE(Produce<CRipFileProducer_Data>(path));
    File_Expect(path);
    Opens_Complete(path, g_dataTestHeight);
}

TEST_F(CRipFileProducer_DataTest, ReplacesAFileAlreadyThere)
{
    const std::wstring path = Path_In_Start("old.prn");
    {
        const std::vector<char> junk(size_t(48 + g_dataTestHeight * g_dataImageLine + 4096), 'x');
        std::ofstream(FileHelper::fs_path(path), std::ios::binary).write(junk.data(), std::streamsize(junk.size()));
    }
    ASSERT_TRUE(Produce<CRipFileProducer_Data>(path));
    File_Expect(path);
}

TEST_F(CRipFileProducer_DataTest, StaticStartersWriteTheirPaths)
{
    // Without the "dump" folder nothing is written, and the call still reports true.
    EXPECT_TRUE(CRipFileProducer_Data::Create_Rip_File());
    EXPECT_FALSE(FileHelper::path_exists(Path_In_Start("dump")));
    std::filesystem::create_directory(FileHelper::fs_path(Path_In_Start("dump")));
    EXPECT_TRUE(CRipFileProducer_Data::Create_Rip_File());
    File_Expect(Path_In_Start("dump/test.prn"));
    EXPECT_TRUE(CRipFileProducer_Data::Usage());
    File_Expect(Path_In_Start("test.prn"));
}

TEST_F(CRipFileProducer_DataTest, FailuresEndAtTheFailingStateWithoutSuccess)
{
    const std::vector<SProducerFailure> cases = {
        {"a missing folder", Path_In_Start("dump/test.prn"), "dump/test.prn: No such file or directory", 2, 2},
        // Where the buffer makes the first write fail is the stream's.
        {"a full disk", L"/dev/full", "/dev/full: No space left on device", 3, 10},
    };
    Failures_Expect(cases, &Produce<CRipFileProducer_Data>);
    EXPECT_FALSE(FileHelper::path_exists(Path_In_Start("dump")));
}

// Present but not called by the thread: one row each.
TEST_F(CRipFileProducer_DataTest, UncalledGenerators)
{
    CRipFileProducer_Data producer;
    CRipFileProducer_Data_TestAccess access(producer);
    const int width = Data_Width();

    ASSERT_TRUE(access.Common());
    const CBandData* band = access.SrcBand();
    ASSERT_NE(band, nullptr);
    EXPECT_EQ(band->Width(), width);
    EXPECT_EQ(band->Height(), 1);
    EXPECT_TRUE(std::all_of(band->m_buffer, band->m_buffer + band->BytesPerLine(), [](uint8_t b) { return b == 0xFF; }));

    ASSERT_TRUE(access.Grid());
    band = access.SrcBand();
    ASSERT_EQ(band->Height(), g_dataTestHeight);
    ASSERT_EQ(band->Width(), width);
    for (int y : {0, g_dataTestHeight / 2, g_dataTestHeight - 1})
    {
        const uint8_t* line = band->m_buffer + int64_t(y) * band->BytesPerLine();
        for (int x = 0; x < width; ++x)
        {
            const int want = (y == g_dataTestHeight / 2 || (x > 0 && x % 283 == 0)) ? 3 : 0;
            ASSERT_EQ(Pixel_Get(line, x, 2), want) << "pixel " << x << " of line " << y;
        }
    }

    // The per-colour writer: planes from slots 2, 1, 3 and 4, lines repeating at slot 1's height.
    const int heights[4] = {7, 9, 7, 8};
    const CBandData* slots[4];
    for (int slot = 1; slot <= 4; ++slot)
    {
        auto source = std::make_unique<CBandData>();
        Band_Random(*source, width, heights[slot - 1], 2, 2, uint32_t(40 + slot));
        slots[slot - 1] = source.get();
        producer.FurtherBand_Test_Set(slot, std::move(source));
    }
    const std::wstring path = Path_In_Start("custom.prn");
    access.Path_Set(path);
    ASSERT_TRUE(access.Open());
    ASSERT_TRUE(access.Header());
    const int state = access.State();
    ASSERT_TRUE(access.Custom_1());
    ASSERT_TRUE(access.Close());
    EXPECT_EQ(access.State(), state);
    const std::vector<uint8_t> file = File_Read(path);
    ASSERT_EQ(int64_t(file.size()), 48 + g_dataTestHeight * g_dataImageLine);
    const int planeSlots[4] = {1, 0, 2, 3};
    for (int y = 0; y < g_dataTestHeight; ++y)
        for (int plane = 0; plane < 4; ++plane)
        {
            const CBandData& source = *slots[planeSlots[plane]];
            const uint8_t* want = source.m_buffer + int64_t(y % 7) * source.BytesPerLine();
            ASSERT_TRUE(std::equal(want, want + g_dataBytesPerLine,
                                   file.begin() + 48 + y * g_dataImageLine + plane * g_dataBytesPerLine))
                << "line " << y << ", plane " << plane;
        }
}

// Bands it would read past are refused before anything is written.
TEST_F(CRipFileProducer_DataTest, PerColourWriterRefusesSlotsItWouldReadPast)
{
    const int width = Data_Width();
    const struct
    {
        const char* name;
        int emptySlot; // 0: none
        int shortSlot; // a slot with fewer lines than slot 1
        int narrowSlot; // a slot with shorter lines than the header's
        const char* message;
    } cases[] = {{"an empty slot", 3, 0, 0, "failure: band slot 3 is empty"},
                 {"fewer lines than slot 1", 0, 4, 0, "failure: band slot 4 holds 5 lines"},
                 {"shorter lines", 0, 0, 2, "failure: band slot 2 holds 8 lines of 2000 bytes"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CRipFileProducer_Data producer;
        CRipFileProducer_Data_TestAccess access(producer);
        for (int slot = 1; slot <= 4; ++slot)
        {
            if (slot == c.emptySlot)
                continue;
            auto source = std::make_unique<CBandData>();
            if (slot == c.narrowSlot)
                Band_Random(*source, 8000, 8, 2, 1, 50);
            else
                Band_Random(*source, width, slot == c.shortSlot ? 5 : 8, 2, 2, uint32_t(50 + slot));
            producer.FurtherBand_Test_Set(slot, std::move(source));
        }
        const std::wstring path = Path_In_Start("refused.prn");
        access.Path_Set(path);
        ASSERT_TRUE(access.Open());
        const std::string mark = Log_Mark();
        EXPECT_FALSE(access.Custom_1());
        EXPECT_NE(Log_After(mark).find(c.message), std::string::npos);
        ASSERT_TRUE(access.Close());
        EXPECT_EQ(std::filesystem::file_size(FileHelper::fs_path(path)), 0u);
    }
}
} // namespace producertest
