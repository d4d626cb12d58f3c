// The split of an image into parts and target lines, the print file's header, and the scaling and
// packing of parts against a plain per-pixel statement of the overlap rule.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "CHotImage.h"
#include "CHotLinePacker.h"
#include "CHotSplit.h"
#include "HotTestSupport.h"

using namespace hottest;

// Feeds each row to HotSplit_Compute and checks the whole result: an accepted row must match in
// every number, a refused one must give a reason.
TEST(HotSplit, TheSplitOfTheConverter)
{
    // Rows with a partCount of 0 leave first and last empty, as the loop does not look at them
    // then. The numbers of a refused row are not compared either.
    struct SRow
    {
        const char* name;
        int32_t sourceWidth, keptRows, densityX, densityY, xDpi, yDpi;
        bool accepted;
        int32_t width;
        int64_t t;
        int32_t partHeight, partCount;
        SHotPart first, last;
        int32_t height, bytesPerLine;
    };
    // Both axes scale by dpi / (density * 0.0254), cut to whole numbers: 1000 pixels at 4724 per
    // metre for 720 dpi give 6000.52, so 6000. The lines of a part are cut the same way, from Rows
    // * T / keptRows: with T = 67305 the part of 67100 rows gets 67104 (from 67104.98) and the one
    // of 200 rows gets 200, so the height is 67304 and not T.
    const std::vector<SRow> rows = {
        {"1000 x 500 at 4724 for 720x720", 1000, 500, 4724, 4724, 720, 720, true, 6000, 3000, 500, 1,
         {0, 500, 3000}, {0, 500, 3000}, 3000, 1500},
        {"no kept row: a header only", 1000, 0, 4724, 4724, 720, 720, true, 6000, 0, 0, 0, {}, {}, 0, 1500},
        {"no kept row at a width of 0", 10, 0, 4724, 4724, 0, 720, true, 0, 0, 0, 0, {}, {}, 0, 0},
        {"h lowered by 100 twice, the parts summing below T", 1000, 67300, 4724, 4724, 120, 120, true, 1000, 67305,
         67100, 2, {0, 67100, 67104}, {67100, 200, 200}, 67304, 250},
        {"h that would go below 1 stays 1", 1000, 50, 4724, 4724, 720, 2400000, true, 6000, 1000086, 1, 50,
         {0, 1, 20001}, {49, 1, 20001}, 1000050, 1500},
        {"width 6000", 6000, 10, 28346, 28346, 720, 720, true, 6000, 10, 10, 1, {0, 10, 10}, {0, 10, 10}, 10, 1500},
        {"width 6001 rounds up to 16 bits", 6001, 10, 28346, 28346, 720, 720, true, 6001, 10, 10, 1, {0, 10, 10},
         {0, 10, 10}, 10, 1502},
        {"a density below 1 gives 4724 on both axes", 10, 10, 0, 5, 720, 720, true, 60, 60, 10, 1, {0, 10, 60},
         {0, 10, 60}, 60, 16},
        {"width 2^20", 1048560, 1, 28346, 28346, 720, 720, true, 1048576, 1, 1, 1, {0, 1, 1}, {0, 1, 1}, 1, 262144},
        {"width 0 with rows", 10, 10, 4724, 4724, 0, 720, false, 0, 0, 0, 0, {}, {}, 0, 0},
        {"a huge density narrows to width 0", 1, 10, 2147483647, 4724, 720, 720, false, 0, 0, 0, 0, {}, {}, 0, 0},
        {"width 2^20 + 1", 1048561, 1, 28346, 28346, 720, 720, false, 0, 0, 0, 0, {}, {}, 0, 0},
        {"1 pixel per metre", 1000, 10, 1, 1, 720, 720, false, 0, 0, 0, 0, {}, {}, 0, 0},
        {"a huge resolution", 1000, 10, 4724, 4724, 2147483647, 720, false, 0, 0, 0, 0, {}, {}, 0, 0},
        {"T past 2^24", 1000, 100000, 4724, 4724, 720, 144000, false, 0, 0, 0, 0, {}, {}, 0, 0},
        {"T 0 with rows", 1000, 10, 4724, 2147483647, 720, 720, false, 0, 0, 0, 0, {}, {}, 0, 0},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        SHotSplit split;
        std::string reason;
        // A mismatch ends the test here, remaining rows included, as the checks below read split
        // as a filled result.
        ASSERT_EQ(row.accepted, HotSplit_Compute(row.sourceWidth, row.keptRows, row.densityX, row.densityY, row.xDpi,
                                                 row.yDpi, split, reason));
        if (!row.accepted)
        {
            EXPECT_FALSE(reason.empty());
            continue;
        }
        EXPECT_EQ(row.width, split.Width);
        EXPECT_EQ(row.t, split.T);
        EXPECT_EQ(row.partHeight, split.PartHeight);
        // Stops on a wrong count because Part_Get below takes its index from PartCount.
        ASSERT_EQ(row.partCount, split.PartCount);
        EXPECT_EQ(row.height, split.Height);
        EXPECT_EQ(row.bytesPerLine, split.BytesPerLine);
        // Without parts PartCount - 1 would be -1, so there is no last part to ask for.
        if (row.partCount == 0)
            continue;
        const SHotPart first = split.Part_Get(0), last = split.Part_Get(split.PartCount - 1);
        EXPECT_EQ(row.first.SourceFirst, first.SourceFirst);
        EXPECT_EQ(row.first.Rows, first.Rows);
        EXPECT_EQ(row.first.TargetRows, first.TargetRows);
        EXPECT_EQ(row.last.SourceFirst, last.SourceFirst);
        EXPECT_EQ(row.last.Rows, last.Rows);
        EXPECT_EQ(row.last.TargetRows, last.TargetRows);
        // The first and last part alone would not show a gap or an overlap between them. The sums
        // do: the rows must add up to the kept rows and the lines to Height, which may lie below
        // T, as with 50 parts of 20001 lines, 1000050 against a T of 1000086.
        int64_t rowsSum = 0, heightSum = 0;
        for (int32_t i = 0; i < split.PartCount; ++i)
        {
            rowsSum += split.Part_Get(i).Rows;
            heightSum += split.Part_Get(i).TargetRows;
        }
        EXPECT_EQ(row.keptRows, rowsSum);
        EXPECT_EQ(split.Height, heightSum);
    }
}

TEST(HotSplit, TheHeaderOfThePrintFile)
{
    SHotSplit split;
    std::string reason;
    // The two resolutions differ, so a header with them swapped cannot pass.
    ASSERT_TRUE(HotSplit_Compute(1000, 500, 4724, 4724, 720, 600, split, reason));
    const auto header = HotSplit_Header_Make(split, 720, 600);
    // Twelve 32-bit values in file order, 48 bytes in all. The line size and the height come from
    // the split itself, so they check that the header agrees with it.
    const int32_t expected[12] = {0x5555, 720, 600, split.BytesPerLine, split.Height, 6000, 0, 4, 2, 1, 0, 0};
    for (int i = 0; i < 12; ++i)
    {
        int32_t value = 0;
        // Copies the four bytes because a cast pointer would need an aligned address. Value 3, for
        // example, is read from bytes 12 to 15.
        std::memcpy(&value, header.data() + 4 * i, 4);
        EXPECT_EQ(expected[i], value) << "offset " << 4 * i;
    }
}

TEST(HotSplit, ThePrintFileIsBoundByThePrintableWidthAndTheFreeSpace)
{
    // 1000 x 500 pixels at 120 dpi for 720x720: 6000 pixels (211.67 mm) wide, 3000 lines of 1500 bytes.
    SHotSplit split;
    std::string reason;
    ASSERT_TRUE(HotSplit_Compute(1000, 500, 4724, 4724, 720, 720, split, reason));
    // The 48 bytes of the header and 18000000 of lines, 18000048 in all.
    const int64_t bytes = 48 + int64_t(3000) * 4 * 1500;
    ASSERT_EQ(bytes, HotSplit_FileBytes(split));
    const double width_mm = 6000 * 25.4 / 720;
    struct SRow
    {
        double widthMax_mm;
        int64_t free;
        int64_t reserve;
        bool accepted;
    };
    // A row is accepted when the free space less the reserve is at least the file's bytes and the
    // width is strictly below widthMax_mm. With 0 bytes free the reserve makes the remainder
    // negative, which must count as too little and not wrap to a large number.
    const SRow rows[] = {
        {2000, bytes + HotSplit_FreeReserve_Bytes, HotSplit_FreeReserve_Bytes, true}, // exactly fits
        {2000, bytes + HotSplit_FreeReserve_Bytes - 1, HotSplit_FreeReserve_Bytes, false},
        {2000, bytes - 1, 0, false},
        {2000, 0, HotSplit_FreeReserve_Bytes, false}, // a full disk
        {width_mm + 0.01, bytes, 0, true},
        {width_mm, bytes, 0, false}, // the machine prints what lies below its limit
        {-5, bytes, 0, false},       // the origins and the carriage take all the travel
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::to_string(row.widthMax_mm) + " mm, " + std::to_string(row.free) + " free");
        // The string is shared by all rows, so the reason of an earlier refusal has to go before
        // the check that acceptance leaves it empty.
        reason.clear();
        EXPECT_EQ(row.accepted,
                  HotSplit_Bound_Check(split, 720, SHotBound{row.widthMax_mm, row.free, row.reserve}, reason));
        EXPECT_EQ(row.accepted, reason.empty()) << reason;
    }
}

// Packs a random key plane with CHotLinePacker and compares each target line, byte for byte, with
// the one HotTest_ReferenceLine works out.
TEST(HotLinePacker, PartsMatchTheOverlapRule)
{
    struct SRow
    {
        const char* name;
        int32_t w, rows, width, targetRows;
    };
    const std::vector<SRow> rows = {
        {"identity", 37, 11, 37, 11},
        {"up by 6.0005", 20, 9, 120, 54},
        {"down by 3.7", 74, 37, 20, 10},
        {"one pixel", 1, 1, 1, 1},
        {"one pixel stretched", 1, 1, 7, 5},
        {"one row", 50, 1, 30, 1},
        {"one row stretched", 50, 1, 13, 4},
        {"widening by a fraction", 13, 7, 29, 16},
        {"narrowing across words", 128, 3, 64, 3},
        {"widening across words", 64, 5, 128, 12},
        {"wide columns, thin rows", 17, 30, 64, 7},
        {"no target row", 10, 3, 10, 0},
    };
    // The fixed seed gives the same planes in every run, so a failing row can be repeated.
    std::mt19937 random(61);
    for (const SRow& row : rows)
        for (const int whitePercent : {50, 90, 99})
        {
            SCOPED_TRACE(std::string(row.name) + ", " + std::to_string(whitePercent) + "% white");
            // Two rows above and one below the part, which it must not read.
            const int32_t planeRows = row.rows + 3;
            std::vector<uint8_t> keys(size_t(row.w) * size_t(planeRows));
            // The inked keys run from 0 to 254, so 0xFF comes only from the white share. That
            // share matters when narrowing: from 74 x 37 to 20 x 10 a target pixel overlaps at
            // least 4 x 4 source pixels, so at 50% white at most about one in 65536 stays blank,
            // at 99% about four in five.
            for (auto& key : keys)
                key = int(random() % 100) < whitePercent ? 0xFF : uint8_t(random() % 255);
            CHotLinePacker packer;
            ASSERT_TRUE(packer.Create(keys.data(), row.w, planeRows, row.width));
            // Two bits per pixel in whole 16-bit words: a width of 37 needs 74 bits, so 5 words or
            // 10 bytes.
            ASSERT_EQ(2 * ((row.width + 7) / 8), packer.BytesPerLine());
            const SHotPart part{2, row.rows, row.targetRows};
            // The sink gets a line without its number, so y counts the calls. This also holds the
            // packer to handing out the lines from top to bottom.
            int64_t y = 0;
            ASSERT_TRUE(packer.Part_Pack(part, [&](const uint8_t* line) {
                const auto expected = HotTest_ReferenceLine(keys, row.w, row.width, part, y);
                // EXPECT and not ASSERT, since the bare return inside ASSERT does not compile in a
                // lambda that returns bool.
                EXPECT_EQ(expected, std::vector<uint8_t>(line, line + packer.BytesPerLine())) << "target row " << y;
                ++y;
                return true;
            }));
            // For the row without target lines this shows that the sink was not called although
            // Part_Pack succeeded.
            EXPECT_EQ(row.targetRows, y);
        }
}

TEST(HotLinePacker, PaddingBitsStayZeroAndTheSinkCanStop)
{
    // Key 0x00 inks all 13 pixels: 26 bits of a 32-bit line, so the last byte holds one pixel and
    // six clear bits, 0xC0.
    const std::vector<uint8_t> keys(13 * 2, 0x00);
    CHotLinePacker packer;
    ASSERT_TRUE(packer.Create(keys.data(), 13, 2, 13));
    int lines = 0;
    EXPECT_FALSE(packer.Part_Pack({0, 2, 2}, [&](const uint8_t* line) {
        EXPECT_EQ((std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xC0}), std::vector<uint8_t>(line, line + 4));
        // False on the first call must make Part_Pack fail and keep the second line from being
        // delivered.
        return ++lines < 1;
    }));
    EXPECT_EQ(1, lines);
    // Asks for rows 1 and 2 of a plane that has only rows 0 and 1.
    EXPECT_FALSE(packer.Part_Pack({1, 2, 2}, [](const uint8_t*) { return true; })) << "rows past the key plane";
    EXPECT_FALSE(packer.Create(keys.data(), 13, 2, 0));
}

TEST(HotLinePacker, PureBlueIsBlankRedAndYellowInked)
{
    const auto folder = Scratch_Folder();
    SBmpLayout layout;
    layout.width = 3;
    layout.height = 1;
    layout.pixels = {0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF, 0x00, 0xFF, 0xFF}; // blue, red, yellow, blue first
    CHotImage image;
    ASSERT_TRUE(image.Load(File_Write(folder / "colours.bmp", Bmp_Make(layout)))) << image.Reason();
    EXPECT_FALSE(image.RowBlank(0)) << "blue is not white";
    CHotLinePacker packer;
    // Width and height are kept, so each pair of bits stands for exactly one source pixel.
    ASSERT_TRUE(packer.Create(image.Keys().data(), image.Width(), image.Height(), 3));
    std::vector<uint8_t> packed;
    ASSERT_TRUE(packer.Part_Pack({0, 1, 1}, [&](const uint8_t* line) {
        packed.assign(line, line + packer.BytesPerLine());
        return true;
    }));
    // 0x3C is 00 11 11 00: blue blank, red and yellow inked, then padding. The second byte fills
    // up the 16-bit word.
    EXPECT_EQ((std::vector<uint8_t>{0x3C, 0x00}), packed);
}
