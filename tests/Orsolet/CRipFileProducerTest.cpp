// The digit-text producer: its helpers against per-pixel references, and the file it writes against
// the renderer's own output, the header table and the raster readers; failures end at the failing
// state, with the success flag clear.
#include <algorithm>
#include <climits>
#include <filesystem>
#include <vector>

#include "CAutoRipParserPlug.h"
#include "CBandData.h"
#include "CRipFileProducer.h"
#include "CRipParserPlug_Base.h"
#include "FileHelper.h"
#include "RipFileProducerTestSupport.h"

// Checks the digit-text producer from its parts up to the whole file. The access struct forwards
// to the producer's static helpers, whose results on generated bands are compared with the source
// bands pixel by pixel or byte by byte. The file test renders the eight digit texts itself,
// derives the expected sizes, header words and text pixels from them, and then opens the same file
// through the raster plug. Where a helper must refuse its input, only the log text after a mark
// taken just before the call is searched.
struct CRipFileProducer_TestAccess
{
    static bool int_2_str(int number, int count, std::wstring& text)
    {
        return CRipFileProducer::int_2_str(number, count, text);
    }
    static bool Horizontal(const CBandData& a, const CBandData& b, CBandData& out)
    {
        return CRipFileProducer::bandData_combine_horizontal(a, b, out);
    }
    static bool Vertical(const CBandData& a, const CBandData& b, const CBandData& c, const CBandData& d, CBandData& out)
    {
        return CRipFileProducer::bandData_combine_vertical(a, b, c, d, out);
    }
};

// Inside the helpers' namespace: a unity batch shares one scope with the neighbouring test files.
namespace producertest
{
TEST(CRipFileProducerTest, IntToStrRepeatsTheDecimalText)
{
    const struct
    {
        int number;
        int count;
        // The sign is repeated with the digits, a count of 0 gives an empty text, and INT_MIN is
        // the value whose magnitude does not fit an int.
        const wchar_t* text;
    } cases[] = {{1, 10, L"1111111111"}, {12, 3, L"121212"}, {5, 0, L""},           {-45, 2, L"-45-45"},
                 {0, 1, L"0"},           {INT_MIN, 1, L"-2147483648"},             {INT_MAX, 1, L"2147483647"}};
    for (const auto& c : cases)
    {
        // The old content has to be replaced: a helper that only appended would fail every row,
        // the one with count 0 included.
        std::wstring text = L"left over";
        EXPECT_TRUE(CRipFileProducer_TestAccess::int_2_str(c.number, c.count, text));
        EXPECT_EQ(text, c.text) << c.number << " x " << c.count;
    }
}

// Output pixel x is pixel x / 2 of the first band when x is even and of the second when x is odd:
// pixel 5 is pixel 2 of the second band.
TEST(CRipFileProducerTest, ColumnInterleaveAlternatesPixels)
{
    const struct
    {
        // The rows vary which band is narrower or shorter, the depth and the alignments. The
        // first, 5x9 with 7x6, must give 10x6.
        int width1, height1, width2, height2, bits, align1, align2;
    } cases[] = {{5, 9, 7, 6, 1, 2, 2}, {7, 4, 5, 4, 1, 1, 4}, {13, 3, 13, 8, 2, 2, 1}, {33, 5, 40, 5, 2, 4, 2}};
    // Advanced for each band, so the two sources of a case never share a seed; with equal bands,
    // swapped sources would pass unnoticed.
    uint32_t seed = 1;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.width1 << "x" << c.height1 << " and " << c.width2 << "x" << c.height2
                                        << " at " << c.bits << " bits");
        CBandData a, b, out;
        Band_Random(a, c.width1, c.height1, c.bits, c.align1, seed++);
        Band_Random(b, c.width2, c.height2, c.bits, c.align2, seed++);
        ASSERT_TRUE(CRipFileProducer_TestAccess::Horizontal(a, b, out));
        // The narrower band sets how many pixels are taken from both; the rest of the wider one is
        // dropped.
        const int half = std::min(c.width1, c.width2);
        ASSERT_EQ(out.Width(), 2 * half);
        ASSERT_EQ(out.Height(), std::min(c.height1, c.height2));
        EXPECT_EQ(out.BitsPerPixel(), c.bits);
        // The first band's alignment decides: in the second case the output has 1, not the other
        // band's 4.
        EXPECT_EQ(out.AlignBytesPerLine(), c.align1);
        for (int y = 0; y < out.Height(); ++y)
        {
            // Each band is stepped by its own bytes per line, since widths and alignments differ
            // between the two sources and the output.
            const uint8_t* lineA = a.m_buffer + int64_t(y) * a.BytesPerLine();
            const uint8_t* lineB = b.m_buffer + int64_t(y) * b.BytesPerLine();
            const uint8_t* lineOut = out.m_buffer + int64_t(y) * out.BytesPerLine();
            for (int x = 0; x < out.Width(); ++x)
                ASSERT_EQ(Pixel_Get(lineOut, x, c.bits), Pixel_Get(x % 2 ? lineB : lineA, x / 2, c.bits))
                    << "pixel " << x << " of line " << y;
            // The padding stays clear.
            for (int64_t bit = int64_t(out.Width()) * c.bits; bit < int64_t(out.BytesPerLine()) * 8; ++bit)
                ASSERT_EQ((lineOut[bit / 8] >> (7 - bit % 8)) & 1, 0) << "padding bit " << bit << " of line " << y;
        }
    }

    // Same size and alignment, so the depth is the only reason left to refuse the pair.
    CBandData oneBit, twoBit, out;
    Band_Random(oneBit, 8, 4, 1, 2, 7);
    Band_Random(twoBit, 8, 4, 2, 2, 8);
    const std::string mark = Log_Mark();
    EXPECT_FALSE(CRipFileProducer_TestAccess::Horizontal(oneBit, twoBit, out));
    EXPECT_NE(Log_After(mark).find("failure: bits per pixel 1 and 2"), std::string::npos);
}

TEST(CRipFileProducerTest, LineInterleaveTakesOneLineOfEachBandInTurn)
{
    // The shortest band is the third and the narrowest the second, so taking the size from the
    // first band alone would fail. 19 lines from each of four bands make 76.
    const int heights[4] = {20, 20, 19, 20};
    const int widths[4] = {30, 25, 33, 28};
    CBandData bands[4], out;
    for (int k = 0; k < 4; ++k)
        Band_Random(bands[k], widths[k], heights[k], 1, 2, uint32_t(20 + k));
    ASSERT_TRUE(CRipFileProducer_TestAccess::Vertical(bands[0], bands[1], bands[2], bands[3], out));
    ASSERT_EQ(out.Height(), 76);
    ASSERT_EQ(out.Width(), 25);
    // 25 pixels of 1 bit need 4 bytes when lines are aligned to 2.
    ASSERT_EQ(out.BytesPerLine(), 4);
    for (int y = 0; y < out.Height(); ++y)
    {
        const CBandData& source = bands[y % 4];
        const uint8_t* from = source.m_buffer + int64_t(y / 4) * source.BytesPerLine();
        const uint8_t* to = out.m_buffer + int64_t(y) * out.BytesPerLine();
        // Byte for byte: the output's bytes per line of the source line, bits past the width included.
        for (int b = 0; b < out.BytesPerLine(); ++b)
            ASSERT_EQ(to[b], from[b]) << "byte " << b << " of line " << y;
    }
}

// A band of another depth, or with shorter lines than the output's, would be read past its lines (past
// its buffer on its last line): refused, and clean under the address sanitizer.
TEST(CRipFileProducerTest, LineInterleaveRefusesBandsItWouldReadPast)
{
    const struct
    {
        const char* name;
        int firstBits;
        int firstAlign;
        int otherAlign;
        // Part of the expected log text. In the second case 9 pixels take 8 bytes per line in the
        // first band but 2 in the others, so copying the output's 8 bytes would run past their
        // lines.
        const char* message;
    } cases[] = {{"2-bit first band, 1-bit others", 2, 2, 2, "failure: bits per pixel 2 and 1"},
                 {"first band aligned to 8 bytes, others to 1", 1, 8, 1, "bytes per line, the output 8"}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CBandData first, others[3], out;
        Band_Random(first, 9, 3, c.firstBits, c.firstAlign, 31);
        for (int k = 0; k < 3; ++k)
            Band_Random(others[k], 9, 3, 1, c.otherAlign, uint32_t(32 + k));
        const std::string mark = Log_Mark();
        EXPECT_FALSE(CRipFileProducer_TestAccess::Vertical(first, others[0], others[1], others[2], out));
        EXPECT_NE(Log_After(mark).find(c.message), std::string::npos);
    }
}

TEST(CRipFileProducerTest, WritesTheInterleavedTextsInEveryPlaneLayout)
{
    const std::wstring path = Path_In_Start("text.prn");
    ASSERT_TRUE(Produce<CRipFileProducer>(path));
    const std::vector<uint8_t> file = File_Read(path);
    std::vector<uint8_t> text;
    ASSERT_TRUE(KrweSections_Check(file, text));

    // The renderer's own output of the eight digit texts, with the producer's parameters.
    CBandData renderings[8];
    // Starting at INT_MAX lets the first rendering set both values; after the loop they hold the
    // smallest width and height of the eight.
    int width = INT_MAX, height = INT_MAX;
    for (int n = 1; n <= 8; ++n)
    {
        // Ten times the digit n: n = 3 renders 3333333333 and is stored at index 2.
        ASSERT_TRUE(Text_Render(std::wstring(10, wchar_t(L'0' + n)), 24, renderings[n - 1]));
        width = std::min(width, renderings[n - 1].Width());
        height = std::min(height, renderings[n - 1].Height());
    }
    // Two texts alternate along a line and four such pairs alternate down the lines, hence twice
    // the width and four times the height.
    const int bandWidth = 2 * width;
    const int bandHeight = 4 * height;
    const int bytesPerLine = Word_At(file, 36);

    // The expected bytes per line round the 1-bit width up to 16 bits: a width of 100 gives 115 /
    // 16 * 2 = 14. The height counts five sections, each as high as the text band.
    const struct
    {
        size_t offset;
        int32_t value;
    } fields[] = {{0, 0x4557524B}, {4, 1},     {8, bandWidth},   {12, 5 * bandHeight}, {16, 4},
                  {20, 1},         {24, 720},  {28, 1200},       {36, (bandWidth + 15) / 16 * 2}, {44, 2}};
    for (const auto& f : fields)
        EXPECT_EQ(Word_At(file, f.offset), f.value) << "offset " << f.offset;
    for (size_t offset : {32, 33, 34, 35, 40, 41, 42, 43})
        EXPECT_EQ(file[offset], 0) << "offset " << offset;
    for (size_t offset = 48; offset < 84; ++offset)
        EXPECT_EQ(file[offset], 0) << "offset " << offset;
    // Each of the 5 * bandHeight lines is stored once for each of the four planes, after the 84
    // header bytes.
    ASSERT_EQ(file.size(), 84 + size_t(5) * bandHeight * 4 * bytesPerLine);

    // Pixel (x, y) of the text band is pixel (x div 2, y div 4) of text 2 (y mod 4) + (x mod 2) + 1.
    for (int y = 0; y < bandHeight; ++y)
        for (int x = 0; x < bandWidth; ++x)
        {
            const CBandData& source = renderings[2 * (y % 4) + (x % 2)];
            ASSERT_EQ(Pixel_Get(text.data() + int64_t(y) * bytesPerLine, x, 1),
                      Pixel_Get(source.m_buffer + int64_t(y / 4) * source.BytesPerLine(), x / 2, 1))
                << "pixel " << x << " of line " << y;
        }

    CAutoRipParserPlug plug;
    ASSERT_TRUE(plug.Open(path));
    EXPECT_EQ(plug.JobInfo().Width, bandWidth);
    EXPECT_EQ(plug.JobInfo().Height, 5 * bandHeight);
    EXPECT_EQ(plug.JobInfo().ColorCount, 4);
    EXPECT_EQ(plug.JobInfo().BitsPerPixel, 1);
    EXPECT_TRUE(plug.ParserPlug().IsContentComplete());
}

TEST(CRipFileProducerTest, UsageWritesDumpTestPrnInTheStartFolder)
{
    // Without the folder nothing is written, and Usage still reports true.
    EXPECT_TRUE(CRipFileProducer::Usage());
    // Usage must not create the folder itself. This holds only if the start folder had no dump
    // before the test.
    EXPECT_FALSE(FileHelper::path_exists(Path_In_Start("dump")));
    std::filesystem::create_directory(FileHelper::fs_path(Path_In_Start("dump")));
    // The result is true with or without the folder, so only the file check below shows that
    // something was written.
    EXPECT_TRUE(CRipFileProducer::Usage());
    std::vector<uint8_t> text;
    EXPECT_TRUE(KrweSections_Check(File_Read(Path_In_Start("dump/test.prn")), text));
}

TEST(CRipFileProducerTest, FailuresEndAtTheFailingStateWithoutSuccess)
{
    // The last two numbers are equal where the point of failure is fixed and differ where it
    // depends on buffering.
    const std::vector<SProducerFailure> cases = {
        {"a missing folder", Path_In_Start("missing/text.prn"), "err = 2 ", 2, 2},
        // Refused for root as for anyone; where the buffer makes the first write fail is the C library's.
        {"a full disk", L"/dev/full", "/dev/full: No space left on device", 4, 10},
    };
    Failures_Expect(cases, &Produce<CRipFileProducer>);
    // A failed run must not leave the missing folder behind.
    EXPECT_FALSE(FileHelper::path_exists(Path_In_Start("missing")));
}
} // namespace producertest
