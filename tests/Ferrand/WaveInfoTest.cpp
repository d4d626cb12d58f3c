// The waveform description: information files and wave data files written by the tests into the
// machine-data folder of a head board named per test, then parsed, read and drawn into board images.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../Ulvane/UlvaneFixture.h"
#include "WaveInfo.h"

namespace
{
namespace fs = std::filesystem;
using ulvanetest::ErrorLog_FailureAfter;
using ulvanetest::ErrorLog_Mark;

// One point of a wave data file: level, length, third value.
struct SPoint
{
    // The level reached at the end of this point's stretch; the samples before it lie on a
    // straight line from the previous point's level.
    uint16_t Level;
    // Number of samples in the stretch. A wave's first point has length 0 in the usual case: it
    // gives the start level and draws nothing.
    uint16_t Length;
    uint16_t Third = 0;
};

// The plain form of a wave data file: 16 wave heads, then the points of the present waves in order.
std::vector<uint8_t> WaveData_Make(const std::vector<std::vector<SPoint>>& waves)
{
    // The 16 heads take 4 bytes each, hence 64. A caller may pass at most 16 waves, or the loop
    // below would write past the heads, and at most 255 points per wave, because the count is a
    // single byte.
    std::vector<uint8_t> out(64, 0);
    for (size_t j = 0; j < waves.size(); ++j)
    {
        out[4 * j + 0] = static_cast<uint8_t>(0xA0 + j);  // travels with the wave
        out[4 * j + 1] = static_cast<uint8_t>(waves[j].size());
    }
    for (const auto& wave : waves)
        for (const SPoint& p : wave)
            for (uint16_t v : {p.Level, p.Length, p.Third})
            {
                // Each value is stored low byte first, so a point takes 6 bytes.
                out.push_back(static_cast<uint8_t>(v));
                out.push_back(static_cast<uint8_t>(v >> 8));
            }
    return out;
}

// The worked example's wave: 25, 50, 75, 100, 100, 100, 50, 0.
const std::vector<SPoint> ExampleWave = {{0, 0}, {100, 4}, {100, 2}, {0, 2}};

// Gives each test a folder of its own, named after the test, and the means to fill it. A test
// writes its files with File_Write, obtains an object bound to that folder from Info_Make and then
// lets it read. Tests therefore do not see each other's files.
class WaveInfoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Parameterised tests have a slash in their name, which would otherwise open a subfolder.
        for (char& c : m_name)
            c = (c == '/') ? '_' : c;
        // Files of an earlier run must go first: a leftover scrambled file would be preferred to
        // the plain one a test writes. The name has to be set by now, as Folder() is built from
        // it.
        fs::remove_all(Folder());
        fs::create_directories(Folder());
    }

    fs::path Folder() const
    {
        return fs::path(BLW_Helper::StartFolder_Get()) / "AssemblyData" / "Variable" / m_name / "Machine Data";
    }
    void File_Write(const std::string& file, const std::string& text) const
    {
        // The temporary stream is closed at the end of the statement, so the text is on disk
        // before the test goes on. Binary mode keeps the line ends as given.
        std::ofstream(Folder() / file, std::ios::binary) << text;
    }
    void File_Write(const std::string& file, const std::vector<uint8_t>& bytes) const
    {
        std::ofstream out(Folder() / file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // Makes the variant under test, WaveInfo unless another is named, and sets the board name, on
    // which its file paths depend.
    template <class T = WaveInfo>
    std::unique_ptr<T> Info_Make() const
    {
        auto info = std::make_unique<T>();
        info->HeadBoardName_Set(m_name);
        return info;
    }

    std::string m_name;
};

// An information file with one head-type record whose dot mode 0 holds the given keys.
std::string WaveFile_Make(int headTypeId, const std::string& dotModeKeys, const std::string& extra = "")
{
    // The extra text follows on a line of its own, so it can add keys to the dot mode's section or
    // open a new section.
    return "[GENERAL_PARAMS]\nnHeadTypeNums=1\n"
           "[PRINT_WAVE_PARAM_0]\nnHeadTypeID=" + std::to_string(headTypeId) +
           "\nnPrintDotModeNum=1\nszHeadName=Head A\n"
           "[PRINT_WAVE_PARAM_0_DOT_MODE_0]\n" + dotModeKeys + "\n" + extra;
}

// The two numbers enter the names differently. The plain kind ignores both, the divided kind uses
// the first, and the third kind uses both for the wave data file but just the first for the
// information file. The flag selects the form with a U.
TEST_F(WaveInfoTest, FileNamesOfTheThreeKinds)
{
    WaveInfo plain;
    WaveInfo_Divide divide;
    WaveInfo_Divide_G5i g5i;
    EXPECT_EQ(plain.WaveFileName(3, false), "WaveForHead.wv");
    EXPECT_EQ(plain.WaveFileName(3, true), "WaveForHeadU.wv");
    EXPECT_EQ(plain.BinFileName(3, 4, false), "WVData.bin");
    EXPECT_EQ(plain.BinFileName(3, 4, true), "WVDataU.bin");
    EXPECT_EQ(divide.WaveFileName(3, false), "WaveForHead3.wv");
    EXPECT_EQ(divide.WaveFileName(3, true), "WaveForHeadU3.wv");
    EXPECT_EQ(divide.BinFileName(3, 4, false), "WVData3.bin");
    EXPECT_EQ(divide.BinFileName(3, 4, true), "WVDataU3.bin");
    EXPECT_EQ(g5i.WaveFileName(3, true), "WaveForHeadU3.wv");
    EXPECT_EQ(g5i.BinFileName(3, 4, false), "WVData_3_4.bin");
    EXPECT_EQ(g5i.BinFileName(3, 4, true), "WVDataU_3_4.bin");

    // Destroyed through the base: the variants add nothing to release.
    std::unique_ptr<WaveInfo> owned = std::make_unique<WaveInfo_Divide_G5i>();
    // The call goes through a base pointer, so the variant's name proves that the lookup is
    // virtual.
    EXPECT_EQ(owned->BinFileName(1, 2, false), "WVData_1_2.bin");
}

TEST_F(WaveInfoTest, GbNameBecomesTheFolder)
{
    // "喷头" in GB2312; the folder on disk carries it in UTF-8.
    const std::string gbName = "\xC5\xE7\xCD\xB7";
    WaveInfo info;
    info.HeadBoardName_Set(gbName);
    // The u8 literal makes the path from UTF-8 whatever the system's code page is; the plain GB
    // bytes would name another folder or none.
    const fs::path expected = fs::path(BLW_Helper::StartFolder_Get()) / "AssemblyData" / "Variable" /
                              fs::path(u8"\u55B7\u5934") / "Machine Data" / "WaveForHead.wv";
    EXPECT_EQ(info.WaveFilePath(0, false), expected);

    // The fixture made a folder for the test's name, not for this board name, so it has to be
    // created here.
    fs::create_directories(expected.parent_path());
    std::ofstream(expected) << WaveFile_Make(96, "byWaveNum=3");
    // Comparing paths as text is not enough: this shows that the file can really be opened through
    // the converted name.
    ASSERT_TRUE(info.ReadWaveFileInfo(1));
    ASSERT_EQ(info.HeadTypeTables_Get().size(), 1u);
    EXPECT_EQ(info.HeadTypeTables_Get()[0].Records[0].nodes[0].byWaveNum, 3);
}

// Follows one information file through the parser: the counts say which numbered sections are
// read, and each field is then cut to its own width. Numbers may be decimal, negative or
// hexadecimal with 0x.
TEST_F(WaveInfoTest, ParsesRecordsNodesAndGen5Values)
{
    // The first section and its key are written in the other letter case on purpose, since names
    // are matched without regard to case. The text also has sections beyond both counts, which
    // must be left unread.
    File_Write("WaveForHead.wv",
               "[general_params]\nNHEADTYPENUMS=2\n"
               "[GENERAL_GEN5_PARAMS]\nGEN5_WAVE_NUM=2\n"
               "[PRINT_WAVE_PARAM_0]\nnHeadTypeID=96\nnPrintDotModeNum=2\nszHeadName=I3200\n"
               "[PRINT_WAVE_PARAM_0_DOT_MODE_0]\n"
               "byWaveNum=0x122\nbyWaveChmask=7\nwWaveLevel=0x1F4\ndwWaveSel_0=0x87654321\ndwWaveSel_1=-1\n"
               "dwWaveConfBits=12ab\nbyWaveNumBA=0x23\nbyWaveChmaskBA=1\nwWaveLevelA=70000\nwWaveLevelB=2\n"
               "dwWaveSelBA=0x11\ndwWaveConfBitsBA=3\ndwWaveConfBitsA=4\ndwWaveConfBitsB=5\nszWaveName=small dot\n"
               "[PRINT_WAVE_PARAM_0_DOT_MODE_1]\nbyWaveNum=0x40\n"
               "[PRINT_WAVE_PARAM_0_DOT_MODE_2]\nbyWaveNum=9\n"
               "[PRINT_WAVE_PARAM_1]\nnHeadTypeID=112\nnPrintDotModeNum=0\n"
               "[PRINT_GEN5_WAVE_PARAM_0]\nBYTE_DOT_1=0x11\nBYTE_DOT_2=0x22\nBYTE_DOT_8=0x188\n"
               "[PRINT_GEN5_WAVE_PARAM_1]\nBYTE_DOT_3=5\n"
               "[PRINT_GEN5_WAVE_PARAM_2]\nBYTE_DOT_1=9\n");
    auto info = Info_Make();
    ASSERT_TRUE(info->ReadWaveFileInfo(1));
    // One table per head read; the two head types are records inside it.
    ASSERT_EQ(info->HeadTypeTables_Get().size(), 1u);
    const auto& records = info->HeadTypeTables_Get()[0].Records;
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].nHeadTypeID, 96);
    EXPECT_EQ(records[0].nPrintDotModeNum, 2);
    EXPECT_STREQ(records[0].szHeadName, "I3200");
    const __PRINT_WAVE_PARAM_NODE& node = records[0].nodes[0];
    // 0x122 does not fit into a byte: the upper part is dropped, not the whole value.
    EXPECT_EQ(node.byWaveNum, 0x22);             // kept to 8 bits
    EXPECT_EQ(node.byWaveChmask, 7);
    EXPECT_EQ(node.wWaveLevel, 500);             // hexadecimal
    EXPECT_EQ(node.dwWaveSel_0, 0x87654321u);    // all 32 bits
    // -1 becomes all ones in an unsigned 32-bit field.
    EXPECT_EQ(node.dwWaveSel_1, 0xFFFFFFFFu);
    EXPECT_EQ(node.dwWaveConfBits, 0u);          // letters after the digits
    EXPECT_EQ(node.byWaveNumBA, 0x23);
    EXPECT_EQ(node.byWaveChmaskBA, 1);
    // 70000 - 65536 = 4464 is what 16 bits keep.
    EXPECT_EQ(node.wWaveLevelA, 70000 & 0xFFFF);
    EXPECT_EQ(node.wWaveLevelB, 2);
    EXPECT_EQ(node.dwWaveSelBA, 0x11u);
    EXPECT_EQ(node.dwWaveConfBitsBA, 3u);
    EXPECT_EQ(node.dwWaveConfBitsA, 4u);
    EXPECT_EQ(node.dwWaveConfBitsB, 5u);
    EXPECT_STREQ(node.szWaveName, "small dot");
    // A dot-mode section without wWaveLevel, and one beyond nPrintDotModeNum that is not read.
    EXPECT_EQ(records[0].nodes[1].byWaveNum, 0x40);
    EXPECT_EQ(records[0].nodes[1].wWaveLevel, 0);
    EXPECT_EQ(records[0].nodes[2].byWaveNum, 0);
    // A record with no dot modes and no name is still valid and keeps its place in the list.
    EXPECT_EQ(records[1].nHeadTypeID, 112);
    EXPECT_STREQ(records[1].szHeadName, "");

    ASSERT_EQ(info->Gen5Tables_Get().size(), 1u);
    const auto& gen5 = info->Gen5Tables_Get()[0];
    EXPECT_EQ(gen5[0], 0x8800000000002211ull);  // BYTE_DOT_1 lowest, BYTE_DOT_8 highest, each kept to 8 bits
    // BYTE_DOT_3 is the third byte from below, so its 5 is shifted left by 16 bits; the bytes not
    // given stay 0.
    EXPECT_EQ(gen5[1], 0x050000ull);
    EXPECT_EQ(gen5[2], 0u);                       // beyond GEN5_WAVE_NUM
}

TEST_F(WaveInfoTest, ScrambledFileWinsAndItsNumbersAreUnmasked)
{
    // XOR is its own inverse: applying the same mask while reading gives the value back. The
    // result is written as a decimal number, like an ordinary entry.
    const auto masked = [](uint32_t value, uint32_t mask) { return std::to_string(value ^ mask); };
    // Byte, level and 32-bit fields each have their own mask. The head type number and the name go
    // in unmasked and must come out as written.
    File_Write("WaveForHeadU.wv",
               "[GENERAL_PARAMS_H]\nnHeadTypeNums_H=10\n" +
                   WaveFile_Make(96,
                                 "byWaveNum=" + masked(0x22, WaveFileScramble::ByteMask) +
                                     "\nwWaveLevelB=" + masked(300, WaveFileScramble::LevelMask) +
                                     "\ndwWaveSel_0=" + masked(0x3210, WaveFileScramble::WordMask) +
                                     "\ndwWaveConfBitsB=" + masked(7, WaveFileScramble::WordMask) +
                                     "\nszWaveName=kept as written"));
    // The plain file has another head type, 4096, so the result shows which of the two files was
    // used.
    File_Write("WaveForHead.wv", WaveFile_Make(4096, "byWaveNum=1"));
    auto info = Info_Make();
    info->ReadWaveFileInfo(1);
    ASSERT_EQ(info->HeadTypeTables_Get().size(), 1u);
    const __PRINT_WAVE_PARAM& record = info->HeadTypeTables_Get()[0].Records[0];
    EXPECT_EQ(record.nHeadTypeID, 96);  // the plain file was not read
    const __PRINT_WAVE_PARAM_NODE& node = record.nodes[0];
    EXPECT_EQ(node.byWaveNum, 0x22);
    EXPECT_EQ(node.wWaveLevelB, 300);
    EXPECT_EQ(node.dwWaveSel_0, 0x3210u);
    EXPECT_EQ(node.dwWaveConfBitsB, 7u);
    // Absent fields read as 0 and are unmasked like the others.
    EXPECT_EQ(node.byWaveChmask, WaveFileScramble::ByteMask);
    EXPECT_EQ(node.dwWaveSel_1, WaveFileScramble::WordMask);
    EXPECT_STREQ(node.szWaveName, "kept as written");
}

TEST_F(WaveInfoTest, HeadsOfTheUndividedAndDividedKinds)
{
    File_Write("WaveForHead.wv", WaveFile_Make(96, "byWaveNum=5"));
    auto plain = Info_Make();
    plain->ReadWaveFileInfo(3);
    // An undivided board has a single file, yet callers index the tables by head, so its content
    // is repeated for each of the three heads.
    ASSERT_EQ(plain->HeadTypeTables_Get().size(), 3u);  // the one file, once per head
    for (const auto& table : plain->HeadTypeTables_Get())
        EXPECT_EQ(table.Records[0].nodes[0].byWaveNum, 5);
    // The GEN5 tables keep pace with the head tables even though this file has no GEN5 section.
    EXPECT_EQ(plain->Gen5Tables_Get().size(), 3u);

    // Head 1 has no file (and head 2 a folder where its file should be): later heads move up.
    File_Write("WaveForHead0.wv", WaveFile_Make(96, "byWaveNum=10"));
    // A folder with the expected name makes the path exist without being readable as a file; it is
    // skipped like a missing one.
    fs::create_directories(Folder() / "WaveForHead2.wv");
    File_Write("WaveForHead3.wv", WaveFile_Make(96, "byWaveNum=13"));
    auto divided = Info_Make<WaveInfo_Divide>();
    EXPECT_TRUE(divided->ReadWaveFileInfo(4));
    // Two of the four heads remain and the call still returns true. The table index is therefore
    // not the head number: entry 1 comes from head 3.
    ASSERT_EQ(divided->HeadTypeTables_Get().size(), 2u);
    EXPECT_EQ(divided->HeadTypeTables_Get()[0].Records[0].nodes[0].byWaveNum, 10);
    EXPECT_EQ(divided->HeadTypeTables_Get()[1].Records[0].nodes[0].byWaveNum, 13);
}

TEST_F(WaveInfoTest, NamesAreCutTo259Characters)
{
    // 300 characters exceed both name fields, which keep 259 and the closing zero.
    const std::string longName(300, 'x');
    File_Write("WaveForHead.wv",
               "[GENERAL_PARAMS]\nnHeadTypeNums=1\n[PRINT_WAVE_PARAM_0]\nnPrintDotModeNum=1\nszHeadName=" + longName +
                   "\n[PRINT_WAVE_PARAM_0_DOT_MODE_0]\nszWaveName=" + longName + "\n");
    auto info = Info_Make();
    info->ReadWaveFileInfo(1);
    ASSERT_EQ(info->HeadTypeTables_Get().size(), 1u);
    const __PRINT_WAVE_PARAM& record = info->HeadTypeTables_Get()[0].Records[0];
    // Comparing whole strings also shows that the cut name is terminated.
    EXPECT_EQ(std::string(record.szHeadName), std::string(259, 'x'));
    EXPECT_EQ(std::string(record.nodes[0].szWaveName), std::string(259, 'x'));
}

// Counts the format does not allow refuse the whole file: no entry, one "failure".
TEST_F(WaveInfoTest, CountsOutsideTheLimitsRefuseTheFile)
{
    // Accepted decides three things at once: whether a head table and a GEN5 table are added, and
    // whether a failure is logged.
    struct SCase
    {
        const char* Name;
        std::string Text;
        bool Accepted;
    };
    const std::string record = "[PRINT_WAVE_PARAM_0]\nnHeadTypeID=96\n";
    // For dot modes and GEN5 values, 16 is the last accepted count and 17 the first refused one.
    // The huge head-type count has to be turned down before memory is reserved or sections are
    // looked up for it.
    const SCase cases[] = {
        {"negative nHeadTypeNums", "[GENERAL_PARAMS]\nnHeadTypeNums=-1\n", false},
        {"nHeadTypeNums beyond any head-type list", "[GENERAL_PARAMS]\nnHeadTypeNums=2000000000\n", false},
        {"17 dot modes", "[GENERAL_PARAMS]\nnHeadTypeNums=1\n" + record + "nPrintDotModeNum=17\n", false},
        {"16 dot modes", "[GENERAL_PARAMS]\nnHeadTypeNums=1\n" + record + "nPrintDotModeNum=16\n", true},
        {"17 GEN5 values", "[GENERAL_GEN5_PARAMS]\nGEN5_WAVE_NUM=17\n", false},
        {"16 GEN5 values", "[GENERAL_GEN5_PARAMS]\nGEN5_WAVE_NUM=16\n", true},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        File_Write("WaveForHead.wv", c.Text);
        auto info = Info_Make();
        // Remembers the place in the error log, so failures logged by earlier cases do not count
        // for this one.
        const std::string mark = ErrorLog_Mark();
        // The return value is true for a refused file too; a caller has to look at the number of
        // tables.
        EXPECT_TRUE(info->ReadWaveFileInfo(1));
        EXPECT_EQ(info->HeadTypeTables_Get().size(), c.Accepted ? 1u : 0u);
        EXPECT_EQ(info->Gen5Tables_Get().size(), c.Accepted ? 1u : 0u);
        EXPECT_EQ(ErrorLog_FailureAfter(mark), !c.Accepted);
    }
}

// Reads two waves and checks each stage: the parameters as stored in the file, the image built
// from them and the table that describes the image. Levels are limited to 2048 when they are
// drawn, not when they are read.
TEST_F(WaveInfoTest, WorkedExampleAndClippedLevels)
{
    // Wave 1 runs from level 3000 (drawn as 2048) down to 10 over 3 samples.
    File_Write("WVData.bin", WaveData_Make({ExampleWave, {{3000, 0}, {10, 3}}}));
    auto info = Info_Make();
    ASSERT_TRUE(info->ReadBinFileInfo(0, 0, 0, nullptr));
    const auto& params = info->WaveParams_Get();
    EXPECT_EQ(params.WaveNum, 2);
    EXPECT_STREQ(params.Waves[1].Name, "Wave2");
    EXPECT_EQ(params.Waves[1].DescriptorOffset, 4);
    // Wave 1's points follow the 64 bytes of heads and the four 6-byte points of wave 0, at 64 +
    // 24 = 88.
    EXPECT_EQ(params.Waves[1].PointOffset, 64 + 6 * 4);
    EXPECT_EQ(params.Waves[1].Head[0], 0xA1);
    EXPECT_EQ(params.Waves[1].Levels[0], 3000);  // kept unclipped in the parameters

    // Filled with 0xEE so that any byte BuildWaveTable leaves unwritten shows up in the checks
    // below.
    std::vector<uint8_t> image(WaveInfo::ImageSize, 0xEE);
    info->BuildWaveTable(image.data());
    // Each wave has its first and last word number here. The image's own head takes 64 bytes, that
    // is 32 words, so wave 0 with 8 samples occupies words 32 to 39 (0x20 to 0x27) and wave 1
    // words 40 to 42.
    const std::vector<uint8_t> head = {0x20, 0x00, 0x27, 0x00, 0x28, 0x00, 0x2A, 0x00};
    EXPECT_EQ(std::vector<uint8_t>(image.begin(), image.begin() + 8), head);
    const std::vector<uint8_t> wave0 = {0x19, 0, 0x32, 0, 0x4B, 0, 0x64, 0, 0x64, 0, 0x64, 0, 0x32, 0, 0, 0};
    EXPECT_EQ(std::vector<uint8_t>(image.begin() + 64, image.begin() + 80), wave0);
    // The step from 2048 to 10 over 3 samples is -679.33: 1368.67 and 689.33 lose their fractions,
    // and the last sample hits 10 exactly.
    const std::vector<uint8_t> wave1 = {1368 & 0xFF, 1368 >> 8, 689 & 0xFF, 689 >> 8, 10, 0};
    EXPECT_EQ(std::vector<uint8_t>(image.begin() + 80, image.begin() + 86), wave1);
    // Counts nonzero bytes outside the two stretches checked above: the unused wave heads (8 to
    // 63) and all that follows wave 1 (from 86). Bytes inside those stretches count as 0.
    size_t nonZero = 0;
    for (size_t i = 0; i < image.size(); ++i)
        nonZero += (i >= 8 && i < 64) || i >= 86 ? (image[i] != 0) : 0;
    EXPECT_EQ(nonZero, 0u);

    const auto& table = info->WaveTable_Get();
    EXPECT_EQ(table.WaveNum, 2);
    EXPECT_EQ(table.Waves[1].FirstWord, 40);
    EXPECT_EQ(table.Waves[1].LastWord, 42);
    // Byte offset and word number describe the same place: 40 * 2 = 80.
    EXPECT_EQ(table.Waves[1].DataOffset, 80);
}

// Heads without points are a valid file with no waves: the read succeeds, and the image is
// overwritten with zeros instead of being left as it was.
TEST_F(WaveInfoTest, EmptyWaveDataGivesAnImageOfZeros)
{
    File_Write("WVData.bin", std::vector<uint8_t>(64, 0));
    auto info = Info_Make();
    ASSERT_TRUE(info->ReadBinFileInfo(0, 0, 0, nullptr));
    EXPECT_EQ(info->WaveParams_Get().WaveNum, 0);
    std::vector<uint8_t> image(WaveInfo::ImageSize, 0xEE);
    info->BuildWaveTable(image.data());
    EXPECT_EQ(image, std::vector<uint8_t>(WaveInfo::ImageSize, 0));
}

// The offset is added just to the points that lie at a listed wave's first level, so its resting
// level moves while its peaks stay.
TEST_F(WaveInfoTest, ListedWavesAreShiftedAndTheBaseRemembered)
{
    const std::vector<SPoint> wave2 = {{40, 0}, {40, 2}, {80, 2}, {40, 2}};
    File_Write("WVData5.bin", WaveData_Make({ExampleWave, {{7, 0}, {7, 1}}, wave2}));
    auto info = Info_Make<WaveInfo_Divide>();
    // Lists waves 0 and 2; -1 marks an unused place.
    const int32_t list[16] = {0, 2, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    ASSERT_TRUE(info->ReadBinFileInfo(5, 1, 10, list));
    const auto& waves = info->WaveParams_Get().Waves;
    // Levels 0, 100, 100, 0 with an offset of 10: both zeros become 10, and the 100s are not
    // touched.
    EXPECT_EQ(std::vector<uint16_t>(waves[0].Levels, waves[0].Levels + 4), (std::vector<uint16_t>{10, 100, 100, 10}));
    // Wave 1 is not in the list and keeps its levels.
    EXPECT_EQ(std::vector<uint16_t>(waves[1].Levels, waves[1].Levels + 2), (std::vector<uint16_t>{7, 7}));
    EXPECT_EQ(std::vector<uint16_t>(waves[2].Levels, waves[2].Levels + 4), (std::vector<uint16_t>{50, 50, 80, 50}));
    EXPECT_EQ(info->BaseLevel_Get(5), 40);  // wave 2's first level before the shift
    EXPECT_EQ(info->BaseLevel_Get(0), 0);

    // A negative offset wraps in 16 bits; base-level numbers outside the table are not stored.
    File_Write("WVData32.bin", WaveData_Make({{{5, 0}}, {{3, 0}, {9, 2}}}));
    const int32_t one[16] = {1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    ASSERT_TRUE(info->ReadBinFileInfo(32, 0, -4, one));
    // 3 - 4 = -1, which is 0xFFFF in 16 bits.
    EXPECT_EQ(info->WaveParams_Get().Waves[1].Levels[0], 0xFFFF);
    EXPECT_EQ(info->BaseLevel_Get(32), 0);
    // The second read used number 32 and must not disturb what was remembered for number 5.
    EXPECT_EQ(info->BaseLevel_Get(5), 40);
}

// A scrambled file has a fixed size: one byte in front, 2048 masked bytes and one byte behind,
// 2050 in all. The size, together with the name, decides whether the content is unmasked.
TEST_F(WaveInfoTest, ScrambledWaveData)
{
    const std::vector<uint8_t> plain = WaveData_Make({ExampleWave});
    // The first and last byte keep this filler. They are outside the masked part, and the reader
    // has to leave them out.
    std::vector<uint8_t> scrambled(WaveInfo::DataFileSize, 0x33);
    // All 2048 bytes are masked, padding included, so that the bytes after the points turn into
    // zeros when read.
    for (size_t i = 0; i < 2048; ++i)
        scrambled[i + 1] = (i < plain.size() ? plain[i] : 0) ^ WaveFileScramble::DataByte;
    File_Write("WVDataU.bin", scrambled);
    File_Write("WVData.bin", std::vector<uint8_t>(64, 0));  // never read while the scrambled form exists
    auto info = Info_Make();
    ASSERT_TRUE(info->ReadBinFileInfo(0, 0, 0, nullptr));
    EXPECT_EQ(info->WaveParams_Get().WaveNum, 1);
    EXPECT_EQ(info->WaveParams_Get().Waves[0].Levels[1], 100);

    // A scrambled-form file of another size is read as it stands.
    File_Write("WVDataU.bin", plain);
    // At 64 + 24 = 88 bytes the file is not of the scrambled size; unmasking it would destroy the
    // heads and points.
    ASSERT_TRUE(info->ReadBinFileInfo(0, 0, 0, nullptr));
    EXPECT_EQ(info->WaveParams_Get().Waves[0].Lengths[1], 4);
}

// A file that does not exist is an ordinary answer, false with nothing logged, unlike a file that
// exists but cannot be used.
TEST_F(WaveInfoTest, MissingWaveDataIsFalseWithoutRecord)
{
    auto info = Info_Make();
    const std::string mark = ErrorLog_Mark();
    EXPECT_FALSE(info->ReadBinFileInfo(0, 0, 0, nullptr));
    EXPECT_FALSE(ErrorLog_FailureAfter(mark));
}

// Wave data that the reader cannot take whole: "failure", false and no waves left behind.
TEST_F(WaveInfoTest, WaveDataBreakingTheFormatIsRefused)
{
    std::vector<SPoint> longWave = {{0, 0}, {10, 1000}, {20, 25}};       // 1025 samples
    std::vector<SPoint> fullWave = {{0, 0}, {10, 1000}, {20, 24}};       // 1024 samples
    std::vector<uint8_t> oversize = WaveData_Make({ExampleWave});
    oversize.resize(WaveInfo::DataFileSize + 1, 0);
    // Takes one byte from the 88, so the last point's third value is half missing.
    std::vector<uint8_t> truncated = WaveData_Make({ExampleWave});
    truncated.resize(truncated.size() - 1);
    struct SCase
    {
        const char* Name;
        // Writes the case's file when the case runs, not when the list is built, since all cases
        // use the same file name.
        std::function<void()> Write;
        bool Accepted;
    };
    const SCase cases[] = {
        {"2051 bytes", [&] { File_Write("WVData.bin", oversize); }, false},
        {"last point cut short", [&] { File_Write("WVData.bin", truncated); }, false},
        {"1025 samples in one wave", [&] { File_Write("WVData.bin", WaveData_Make({longWave})); }, false},
        {"1024 samples in one wave", [&] { File_Write("WVData.bin", WaveData_Make({fullWave})); }, true},
        // Eight full waves fill the image to its last word but 32; a ninth does not fit.
        {"image past 16384 bytes",
         [&] { File_Write("WVData.bin", WaveData_Make(std::vector<std::vector<SPoint>>(8, fullWave))); }, false},
        {"image up to 16384 bytes",
         [&] {
             // The image has 8192 words, 32 of them for its head, so 8160 are left for samples.
             // Eight waves of 1024 need 8192 and are too many; seven take 7168, and the last one
             // with 992 samples fills the rest exactly.
             auto waves = std::vector<std::vector<SPoint>>(7, fullWave);
             waves.push_back({{0, 0}, {10, 1024 - 32}});
             File_Write("WVData.bin", WaveData_Make(waves));
         },
         true},
        {"a folder in place of the file",
         [&] {
             // A folder cannot be created while a file of that name is in the way.
             fs::remove(Folder() / "WVData.bin");
             fs::create_directories(Folder() / "WVData.bin");
         },
         false},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.Name);
        // remove_all copes with whatever the previous case left, a file, a folder or nothing.
        fs::remove_all(Folder() / "WVData.bin");
        c.Write();
        auto info = Info_Make();
        const std::string mark = ErrorLog_Mark();
        EXPECT_EQ(info->ReadBinFileInfo(0, 0, 0, nullptr), c.Accepted);
        EXPECT_EQ(ErrorLog_FailureAfter(mark), !c.Accepted);
        if (!c.Accepted)
        {
            // Waves read before the fault was found must not remain, or a later image would be
            // drawn from half a file.
            EXPECT_EQ(info->WaveParams_Get().WaveNum, 0);
        }
        std::vector<uint8_t> image(WaveInfo::ImageSize, 0);
        // Also called after a refused read: with no waves left it must still cope and draw
        // nothing.
        info->BuildWaveTable(image.data());
        // Without this condition WaveNum - 1 would be -1 for a refused file and index before the
        // first wave.
        if (c.Accepted)
        {
            const auto& table = info->WaveTable_Get();
            const auto& last = table.Waves[table.WaveNum - 1];
            // The last word's upper byte must still lie inside the image. The fullest accepted
            // case ends at word 8191, whose upper byte is 16383, the very last one.
            EXPECT_LE(2 * size_t(last.LastWord) + 1, WaveInfo::ImageSize - 1);
        }
    }
}
} // namespace
