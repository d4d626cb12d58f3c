// The ink table: reading "DataCfg.ini" (defaults, hexadecimal values, limits), saving it in place,
// the record operations, wave data files and both waveform image forms.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BLW_Helper.h"
#include "CInkCfgMagr.h"

namespace
{
namespace fs = std::filesystem;

class InkCfgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_name = "InkBoard_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name());
        m_folder = fs::path(BLW_Helper::StartFolder_Get()) / "AssemblyData" / "Variable" / m_name / "ToshbaCfg";
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        m_table.SetHeadBoardName(m_name);
    }
    void Ini_Write(const std::string& text) const { std::ofstream(m_folder / "DataCfg.ini", std::ios::binary) << text; }
    std::string Ini_Read() const
    {
        std::ifstream in(m_folder / "DataCfg.ini", std::ios::binary);
        std::ostringstream content;
        content << in.rdbuf();
        return content.str();
    }

    std::string m_name;
    fs::path m_folder;
    CInkCfgMagr m_table;
};

bool Record_IsZero(const _InkCfg_& record)
{
    const _InkCfg_ zero{};
    return std::memcmp(&record, &zero, sizeof(record)) == 0;
}

TEST_F(InkCfgTest, MissingSectionsAndBadValuesReadAsDefaults)
{
    Ini_Write("[nInkType]\nCounts = 2\n[Ink0]\nnBaseTemp = 0x1E\nnRows = 12abc\nWaveSel[3] = 0x1FF\n"
              "bWhite[31] = 7\ndbVTCompant = 2.5\ndbXConstant = 1.5x\nnCols = " +
              std::string(70, '1') + "\nstrFileName = wave_a.bin\n");
    ASSERT_TRUE(m_table.ReadCfg());
    ASSERT_EQ(m_table.GetInkTypeCount(), 2);
    const _InkCfg_ first = m_table.GetInkInfo(0);
    EXPECT_EQ(first.nBaseTemp, 30);  // hexadecimal after "0x"
    EXPECT_EQ(first.nRows, 0);       // characters left over: the default
    EXPECT_EQ(first.nCols, 0);       // 64 characters or more: the default
    EXPECT_EQ(first.WaveSel[3], 0xFF);
    EXPECT_TRUE(first.bWhite[31]);
    EXPECT_DOUBLE_EQ(first.dbVTCompant, 2.5);
    EXPECT_DOUBLE_EQ(first.dbXConstant, 1.009);
    EXPECT_STREQ(first.strFileName, "wave_a.bin");

    const _InkCfg_ second = m_table.GetInkInfo(1);
    EXPECT_EQ(second.nBaseTemp, 20);
    EXPECT_EQ(second.nBaseTempW, 20);
    for (double constant : {second.dbXConstant, second.dbXOffsetConstant, second.dbVTCompant, second.dbXConstantW,
                            second.dbXOffsetConstantW, second.dbVTCompantW})
        EXPECT_DOUBLE_EQ(constant, 1.009);
    EXPECT_EQ(second.WaveSel[0], 0);
    EXPECT_FALSE(second.bWhite[0]);
    EXPECT_EQ(second.strFileName[0], '\0');
    EXPECT_EQ(second.nWCols, 0);
}

TEST_F(InkCfgTest, CountOutsideItsRangeLeavesTheTableAsItWas)
{
    _InkCfg_ kept{};
    kept.nRows = 77;
    m_table.AddInkInfo(kept);
    for (const char* counts : {"1025", "-1"})
    {
        Ini_Write(std::string("[nInkType]\nCounts = ") + counts + "\n");
        EXPECT_FALSE(m_table.ReadCfg()) << counts;
        ASSERT_EQ(m_table.GetInkTypeCount(), 1) << counts;
        EXPECT_EQ(m_table.GetInkInfo(0).nRows, 77);
    }
    Ini_Write("[nInkType]\nCounts = 1024\n");
    EXPECT_TRUE(m_table.ReadCfg());
    EXPECT_EQ(m_table.GetInkTypeCount(), 1024);
    fs::remove(m_folder / "DataCfg.ini");
    EXPECT_FALSE(m_table.ReadCfg());
    EXPECT_EQ(m_table.GetInkTypeCount(), 1024);
}

TEST_F(InkCfgTest, RecordOperationsRefuseIndicesOutsideTheTable)
{
    _InkCfg_ a{};
    std::strcpy(a.strFileName, "Wave.bin");
    a.nRows = 1;
    _InkCfg_ b{};
    std::strcpy(b.strFileName, "wave.bin");
    b.nRows = 2;
    m_table.AddInkInfo(a);
    m_table.AddInkInfo(b);
    EXPECT_TRUE(Record_IsZero(m_table.GetInkInfo(-1)));
    EXPECT_TRUE(Record_IsZero(m_table.GetInkInfo(2)));
    EXPECT_EQ(m_table.GetInkInfoFromName(L"wave.bin").nRows, 2);  // case counts
    EXPECT_EQ(m_table.GetInkInfoFromName(L"Wave.bin").nRows, 1);
    EXPECT_TRUE(Record_IsZero(m_table.GetInkInfoFromName(L"WAVE.BIN")));
    EXPECT_TRUE(Record_IsZero(m_table.GetInkInfoFromName(L"Wave")));

    _InkCfg_ c{};
    c.nRows = 3;
    m_table.SetAt(2, c);
    m_table.SetAt(-1, c);
    m_table.DeleteAt(2);
    m_table.DeleteAt(-1);
    ASSERT_EQ(m_table.GetInkTypeCount(), 2);
    EXPECT_EQ(m_table.GetInkInfo(1).nRows, 2);
    m_table.SetAt(1, c);
    EXPECT_EQ(m_table.GetInkInfo(1).nRows, 3);
    m_table.DeleteAt(0);
    ASSERT_EQ(m_table.GetInkTypeCount(), 1);
    EXPECT_EQ(m_table.GetInkInfo(0).nRows, 3);
}

TEST_F(InkCfgTest, SaveUpdatesTheFileInPlaceAndNeverCreatesIt)
{
    _InkCfg_ ink{};
    ink.nBaseTemp = -5;
    ink.nBaseTempW = 31;
    ink.dbXConstant = 1.25;
    ink.dbVTCompantW = 0.5;
    ink.WaveSel[0] = 6;
    ink.WaveSel[31] = 255;
    ink.bWhite[1] = true;
    std::strcpy(ink.strFileName, "ink_k.bin");
    std::strcpy(ink.strWFileName, "ink_w.bin");
    ink.nRows = 240;
    ink.nCols = 2;
    ink.nWCols = 9;
    m_table.AddInkInfo(ink);

    EXPECT_FALSE(m_table.SaveCfg());
    EXPECT_FALSE(fs::exists(m_folder / "DataCfg.ini"));

    Ini_Write("; kept comment\n[Ink0]\nnCols = 1\nextra = kept\n[nInkType]\nCounts = 5\n");
    ASSERT_TRUE(m_table.SaveCfg());
    const std::string text = Ini_Read();
    EXPECT_NE(text.find("; kept comment"), std::string::npos);
    EXPECT_NE(text.find("extra = kept"), std::string::npos);
    EXPECT_NE(text.find("Counts = 1\n"), std::string::npos);
    EXPECT_NE(text.find("nBaseTemp = -5\n"), std::string::npos);
    EXPECT_NE(text.find("dbXConstant = 1.250000\n"), std::string::npos);
    EXPECT_NE(text.find("bWhite[1] = 1\n"), std::string::npos);
    EXPECT_NE(text.find("WaveSel[31] = 255\n"), std::string::npos);
    // An existing key keeps its place (before the new ones); new keys follow in the save order.
    const std::vector<std::string> order = {"nCols = 2",     "extra = kept",          "nBaseTemp = ",
                                            "dbXConstant = ", "dbXOffsetConstant = ", "dbVTCompant = ",
                                            "nBaseTempW = ",  "dbXConstantW = ",      "dbXOffsetConstantW = ",
                                            "dbVTCompantW = ", "WaveSel[0] = ",       "bWhite[0] = ",
                                            "WaveSel[1] = ",  "bWhite[31] = ",        "strFileName = ",
                                            "strWFileName = ", "nRows = ",            "nWRows = ",
                                            "nWCols = "};
    size_t at = 0;
    for (const auto& key : order)
    {
        const size_t found = text.find(key, at);
        ASSERT_NE(found, std::string::npos) << key << " after offset " << at;
        at = found;
    }
    for (const auto& entry : fs::directory_iterator(m_folder))
        EXPECT_EQ(entry.path().filename(), "DataCfg.ini");  // no temporary file left behind

    CInkCfgMagr reread;
    reread.SetHeadBoardName(m_name);
    ASSERT_TRUE(reread.ReadCfg());
    ASSERT_EQ(reread.GetInkTypeCount(), 1);
    const _InkCfg_ back = reread.GetInkInfo(0);
    EXPECT_EQ(back.nBaseTemp, -5);
    EXPECT_EQ(back.nBaseTempW, 31);
    EXPECT_DOUBLE_EQ(back.dbXConstant, 1.25);
    EXPECT_DOUBLE_EQ(back.dbVTCompantW, 0.5);
    EXPECT_EQ(std::memcmp(back.WaveSel, ink.WaveSel, 32), 0);
    EXPECT_EQ(std::memcmp(back.bWhite, ink.bWhite, 32), 0);
    EXPECT_STREQ(back.strFileName, "ink_k.bin");
    EXPECT_STREQ(back.strWFileName, "ink_w.bin");
    EXPECT_EQ(back.nRows, 240);
    EXPECT_EQ(back.nCols, 2);
    EXPECT_EQ(back.nWCols, 9);
}

TEST_F(InkCfgTest, LargeConstantsAreSavedWholeAndReadBackAsTheirDefault)
{
    // "%f" of 1e300 is 308 characters: the save must not overrun a fixed buffer, and a value that long
    // reads back as its default.
    _InkCfg_ ink{};
    ink.dbXConstant = 1e300;
    ink.dbVTCompantW = -1e60;
    ink.dbXOffsetConstant = 2.5;
    m_table.AddInkInfo(ink);
    Ini_Write("[nInkType]\nCounts = 0\n");
    ASSERT_TRUE(m_table.SaveCfg());
    const std::string text = Ini_Read();
    char expected[400];
    std::snprintf(expected, sizeof(expected), "dbXConstant = %f\n", 1e300);
    EXPECT_NE(text.find(expected), std::string::npos);
    std::snprintf(expected, sizeof(expected), "dbVTCompantW = %f\n", -1e60);
    EXPECT_NE(text.find(expected), std::string::npos);

    CInkCfgMagr reread;
    reread.SetHeadBoardName(m_name);
    ASSERT_TRUE(reread.ReadCfg());
    ASSERT_EQ(reread.GetInkTypeCount(), 1);
    EXPECT_DOUBLE_EQ(reread.GetInkInfo(0).dbXConstant, 1.009);
    EXPECT_DOUBLE_EQ(reread.GetInkInfo(0).dbVTCompantW, 1.009);
    EXPECT_DOUBLE_EQ(reread.GetInkInfo(0).dbXOffsetConstant, 2.5);
}

TEST_F(InkCfgTest, WaveDataFiles)
{
    std::vector<unsigned char> data(300);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<unsigned char>(i + 1);
    ASSERT_TRUE(m_table.SaveWaveData(L"w.bin", data.data(), 300));
    EXPECT_FALSE(m_table.SaveWaveData(L"w2.bin", nullptr, 3));
    std::vector<unsigned char> buffer(480, 0xEE);
    ASSERT_TRUE(m_table.ReadWaveData(L"w.bin", buffer.data(), 480));
    EXPECT_TRUE(std::equal(data.begin(), data.end(), buffer.begin()));
    for (size_t i = 300; i < 480; ++i)
        ASSERT_EQ(buffer[i], 0) << i;
    EXPECT_FALSE(m_table.ReadWaveData(L"absent.bin", buffer.data(), 480));
    EXPECT_FALSE(m_table.ReadWaveData(L"w.bin", nullptr, 480));
    // No file name names the folder, which is no file, even for nothing to read.
    EXPECT_FALSE(m_table.ReadWaveData(L"", buffer.data(), 0));
    fs::create_directories(m_folder / "sub.bin");
    EXPECT_FALSE(m_table.ReadWaveData(L"sub.bin", buffer.data(), 0));
}

// The bit of channel k in row r of an image half starting at half.
bool Image_Bit(const std::vector<unsigned char>& image, size_t half, size_t row, int channel)
{
    return ((image[half + 2 * row + static_cast<size_t>(channel / 8)] >> (7 - channel % 8)) & 1) != 0;
}

TEST_F(InkCfgTest, SelectedFormTakesBlocksPerChannelWithVariantsByParity)
{
    std::vector<unsigned char> wave(480, 0);
    // block 1 of the first half: common byte 0, group-one variants at 13 / 15, group-two variants at 36 / 38
    wave[0] = 0x80;
    wave[13] = 0xFF;
    wave[36] = 0xFF;
    // block 2 of the second (white) half
    wave[240 + 40 + 20] = 0xFF;
    unsigned char sel[16] = {1, 1, 2, 0, 7};
    bool white[16] = {false, false, true};
    std::vector<unsigned char> image(2304, 0xAA);
    ASSERT_TRUE(m_table.ExchangDataFromSeletedIndex(sel, white, wave.data(), nullptr, image.data(), true, 0, 0, 16,
                                                    false));
    const size_t a = 0;
    const size_t b = 1152;
    // byte 0 = 0x80: rows 0 and 8 of the first 16 rows carry the bit
    for (size_t row = 0; row < 16; ++row)
        EXPECT_EQ(Image_Bit(image, a, row, 0), row == 0 || row == 8) << row;
    // slot byte 13 holds group one's variant: first for channel 0 in A, second in B; the opposite for channel 1
    for (size_t row = 13 * 16; row < 14 * 16; ++row)
    {
        EXPECT_TRUE(Image_Bit(image, a, row, 0));
        EXPECT_FALSE(Image_Bit(image, b, row, 0));
        EXPECT_FALSE(Image_Bit(image, a, row, 1));
        EXPECT_TRUE(Image_Bit(image, b, row, 1));
    }
    // slot byte 34 holds group two's variant
    EXPECT_TRUE(Image_Bit(image, a, 34 * 16, 0));
    EXPECT_TRUE(Image_Bit(image, b, 34 * 16, 1));
    // channel 2 reads the white half: block byte 20 is slot byte 18 (20 - 17 + 15) in both tables
    EXPECT_TRUE(Image_Bit(image, a, 18 * 16 + 5, 2));
    EXPECT_TRUE(Image_Bit(image, b, 18 * 16 + 5, 2));
    // selections 0 and 7 give nothing, as do the unused channels
    for (size_t row = 0; row < 576; ++row)
        for (int channel = 3; channel < 16; ++channel)
            ASSERT_FALSE(Image_Bit(image, a, row, channel) || Image_Bit(image, b, row, channel)) << row << " " << channel;

    std::vector<unsigned char> swapped(2304, 0);
    ASSERT_TRUE(m_table.ExchangDataFromSeletedIndex(sel, white, wave.data(), nullptr, swapped.data(), true, 0, 0, 16,
                                                    true));
    EXPECT_TRUE(std::equal(image.begin(), image.begin() + 1152, swapped.begin() + 1152));
    EXPECT_TRUE(std::equal(image.begin() + 1152, image.end(), swapped.begin()));
}

TEST_F(InkCfgTest, RowFormTakesColumnPairsAndRefusesReadsPastTheWaveData)
{
    constexpr int rows = 2;
    constexpr int cols = 6;
    std::vector<unsigned char> wave(rows * cols, 0);
    wave[4] = 0x80;  // column pair 1, P's first data byte
    wave[7] = 0x01;  // column pair 1, Q's second data byte
    unsigned char sel[16] = {1, 0, 2};
    std::vector<unsigned char> image((rows + 1) * 64, 0xAA);
    ASSERT_TRUE(m_table.ExchangDataFromSeletedIndex(sel, nullptr, wave.data(), nullptr, image.data(), false, rows, cols,
                                                    16, false));
    const size_t l = rows + 1;
    // P = 8, 0x80, 0: byte 0 (0x08) lights rows 4 and 12, byte 1 (0x80) rows 16 and 24
    for (size_t row = 0; row < 16 * l; ++row)
        EXPECT_EQ(Image_Bit(image, 0, row, 0), row == 4 || row == 12 || row == 16 || row == 24) << row;
    // channel 2 (pair 2) has a P head byte of 8 too, and no data
    EXPECT_TRUE(Image_Bit(image, 0, 4, 2));
    EXPECT_FALSE(Image_Bit(image, 0, 16, 2));
    // Q = 0, 0, 0x01 starting at 32 L: byte 2, bit 0 lights rows 39 and 47
    const size_t q = 32 * l;
    for (size_t row = 0; row < 16 * l; ++row)
        EXPECT_EQ(Image_Bit(image, q, row, 0), row == 39 || row == 47) << row;

    // Pair 3 (= cols / 2) would read up to (cols + 2) * rows - 1: refused, the image untouched.
    unsigned char past[16] = {3};
    std::vector<unsigned char> untouched(image.size(), 0x55);
    EXPECT_FALSE(m_table.ExchangDataFromSeletedIndex(past, nullptr, wave.data(), nullptr, untouched.data(), false, rows,
                                                     cols, 16, false));
    EXPECT_EQ(untouched, std::vector<unsigned char>(image.size(), 0x55));
}

TEST_F(InkCfgTest, ChannelCountsAndBuffersOutsideTheLimitsAreRefused)
{
    std::vector<unsigned char> wave(480, 0x11);
    unsigned char sel[16] = {1, 1, 1, 1};
    bool white[16] = {};
    std::vector<unsigned char> image(2304, 0x55);
    struct Case
    {
        bool selected;
        int count;
    };
    for (const Case& c : {Case{true, 0}, Case{true, 17}, Case{true, -1}, Case{false, 15}, Case{false, 17}})
    {
        EXPECT_FALSE(m_table.ExchangDataFromSeletedIndex(sel, white, wave.data(), nullptr, image.data(), c.selected, 4,
                                                         4, c.count, false))
            << c.selected << " " << c.count;
    }
    EXPECT_FALSE(m_table.ExchangDataFromSeletedIndex(sel, white, nullptr, nullptr, image.data(), true, 0, 0, 16, false));
    EXPECT_FALSE(m_table.ExchangDataFromSeletedIndex(sel, white, wave.data(), nullptr, nullptr, true, 0, 0, 16, false));
    EXPECT_FALSE(m_table.ExchangDataFromSeletedIndex(sel, white, wave.data(), nullptr, image.data(), false, -1, 4, 16, false));
    EXPECT_EQ(image, std::vector<unsigned char>(2304, 0x55));
    EXPECT_TRUE(m_table.ExchangDataFromSeletedIndex(sel, white, wave.data(), nullptr, image.data(), true, 0, 0, 1, false));
}

TEST(InkWaveSizes, FixedAndRecordSizesAreCheckedIn64Bits)
{
    _InkCfg_ ink{};
    SInkWaveSizes sizes;
    ASSERT_TRUE(CInkCfgMagr::WaveSizes_Get(ink, true, sizes));
    EXPECT_EQ(sizes.FirstFile, 480u);
    EXPECT_EQ(sizes.SecondFile, 0u);
    EXPECT_EQ(sizes.Image, 2304u);
    ink.nRows = 100;
    ink.nCols = 12;
    ink.nWRows = 3;
    ink.nWCols = 5;
    ASSERT_TRUE(CInkCfgMagr::WaveSizes_Get(ink, false, sizes));
    EXPECT_EQ(sizes.FirstFile, 1200u);
    EXPECT_EQ(sizes.SecondFile, 15u);
    EXPECT_EQ(sizes.Image, 101u * 64u);
    ink.nCols = -1;
    EXPECT_FALSE(CInkCfgMagr::WaveSizes_Get(ink, false, sizes));
    ink.nCols = 0x7FFFFFFF;
    ink.nRows = 0x7FFFFFFF;  // 32-bit products would wrap
    EXPECT_FALSE(CInkCfgMagr::WaveSizes_Get(ink, false, sizes));
}
} // namespace
