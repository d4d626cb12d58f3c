// The placement rules of every style on the worked examples, and the lines each style refuses
// because they would read or write outside its table, the unit line or the board line. Board lines
// and unit lines are heap buffers of their exact size, so AddressSanitizer sees any stray access.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CPrintUnitDataMap_8.h"
#include "MapTestHelpers.h"

using namespace maptest;

namespace mapstylestest
{
using Bytes = std::vector<uint8_t>;
const EDotSizeMode Small = EDotSizeMode::_1_Small;
const EDotSizeMode Middle = EDotSizeMode::_2_Middle;
const EDotSizeMode Big = EDotSizeMode::_3_Big;

Bytes Pattern(const CPrintUnitDataMap_Base& map, int unit, int value)
{
    const unsigned char* p = map.ByteMapData_Buffer(unit, value);
    return p ? Bytes(p, p + map.MapDataSizeOfByte()) : Bytes();
}

// Maps a unit line into board, a zeroed line of boardBytes unless given.
bool Map(const CPrintUnitDataMap_Base& map, int mapId, int unitDir, const Bytes& line, int bitCount, Bytes& board,
         void* scratch = nullptr)
{
    return map.MapData_Line(SSrcBandDataParam(mapId, unitDir, bitCount, scratch), line.data(), board.data(),
                            static_cast<int>(board.size()));
}

// Board bytes that are not zero, as index -> value.
std::vector<std::pair<int, int>> NonZero(const Bytes& board)
{
    std::vector<std::pair<int, int>> out;
    for (size_t i = 0; i < board.size(); ++i)
        if (board[i])
            out.emplace_back(static_cast<int>(i), board[i]);
    return out;
}
using NZ = std::vector<std::pair<int, int>>;

TEST(FrameSlotStyles, PatternsOfTheWorkedExamples)
{
    SMap five1({7, 16, 1, 0});
    EXPECT_EQ(Pattern(*five1.map, 3, 0x81), (Bytes{0x10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x10, 0}));
    SMap five2({7, 16, 2, 2}, 2);
    EXPECT_EQ(Pattern(*five2.map, 1, 0xC6), (Bytes{0x30, 0, 0, 0, 0x10, 0, 0x20, 0}));
    // A pixel value 2 of unit 1 lands as bits 10 in positions 2 and 3 of its frame.
    EXPECT_EQ(Pattern(*five2.map, 1, 0x80), (Bytes{0x20, 0, 0, 0, 0, 0, 0, 0}));
    SMap one({1, 16});
    EXPECT_EQ(Pattern(*one.map, 3, 0x81), (Bytes{0x08, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x08, 0}));
    const std::pair<EDotSizeMode, int> modes[] = {{Small, 0x10}, {Middle, 0x20}, {Big, 0x30}};
    for (const auto& [mode, first] : modes)
    {
        SMap two({7, 16, 2, 2}, 1, mode);
        const Bytes p = Pattern(*two.map, 1, 0x80);
        ASSERT_EQ(p.size(), 16u);
        EXPECT_EQ(p[0], first);
        EXPECT_EQ(NonZero(p).size(), 1u);
    }
    // Big dots: every set pixel becomes 11 in the unit's slot (unit 7: positions 14 and 15).
    SMap big({7, 16, 2, 2}, 1, Big);
    EXPECT_EQ(NonZero(Pattern(*big.map, 7, 0xFF)),
              (NZ{{1, 3}, {3, 3}, {5, 3}, {7, 3}, {9, 3}, {11, 3}, {13, 3}, {15, 3}}));
}

TEST(FrameSlotStyles, TwoUnitsShareFrames)
{
    SMap m({7, 16, 1, 0});
    Bytes board(BoardBytes(*m.map, 8), 0);
    ASSERT_EQ(board.size(), 16u);
    EXPECT_TRUE(Map(*m.map, 3, 2, {0x81}, 8, board));
    EXPECT_TRUE(Map(*m.map, 4, 2, {0x81}, 8, board));
    EXPECT_EQ(NonZero(board), (NZ{{0, 0x18}, {14, 0x18}}));
}

TEST(FrameSlotStyles, EvenAndOddPixelsInTwoHalves)
{
    SMap m({10, 16});
    Bytes board(BoardBytes(*m.map, 8), 0);
    ASSERT_EQ(board.size(), 16u);
    EXPECT_TRUE(Map(*m.map, 0, 2, {0xFF}, 8, board));
    // Positions 0 and 1 of both frames (bytes 0 and 4) in each half (bytes 0 and 8).
    EXPECT_EQ(NonZero(board), (NZ{{0, 0xC0}, {4, 0xC0}, {8, 0xC0}, {12, 0xC0}}));

    // A partial last byte is masked in both halves: pixels 8 and 9 give the even half pixel 8 and the
    // odd half pixel 9, each at the first position of the clipped pattern.
    Bytes board12(BoardBytes(*m.map, 12), 0);
    ASSERT_EQ(board12.size(), 24u);
    EXPECT_TRUE(Map(*m.map, 1, 2, {0x00, 0xC0}, 12, board12));
    EXPECT_EQ(NonZero(board12), (NZ{{8, 0x20}, {20, 0x20}}));
    Bytes oddOnly(24, 0);
    EXPECT_TRUE(Map(*m.map, 0, 2, {0x00, 0x40}, 12, oddOnly));
    EXPECT_EQ(NonZero(oddOnly), (NZ{{20, 0x80}}));
}

TEST(FrameSlotStyles, BaseLineOfZeroAndTwelveBits)
{
    SMap m({7, 16, 1, 0});
    Bytes board(20, 0);
    EXPECT_TRUE(Map(*m.map, 0, 2, {0xFF, 0xFF}, 0, board));
    EXPECT_EQ(NonZero(board), NZ{});
    // 12 bits: one whole byte, then at most min(16, 20 - 16) bytes of the second byte's pattern.
    EXPECT_TRUE(Map(*m.map, 0, 2, {0x00, 0xFF}, 12, board));
    EXPECT_EQ(NonZero(board), (NZ{{16, 0x80}, {18, 0x80}}));
}

TEST(FrameSlotStyles, TableSizes)
{
    EXPECT_EQ(SMap({1, 16})->AllMapData_Length(), 64 * 1024);
    EXPECT_EQ(SMap({7, 16, 1, 0})->AllMapData_Length(), 64 * 1024);
    EXPECT_EQ(SMap({7, 16, 2, 2}, 2)->AllMapData_Length(), 16 * 1024);
    EXPECT_EQ(SMap({7, 16, 2, 2}, 1, Big)->AllMapData_Length(), 32 * 1024);
    EXPECT_EQ(SMap({10, 16})->AllMapData_Length(), 2 * 1024);
    EXPECT_EQ(SCounts::SizeOfIndex(*SMap({10, 16}).map), 16 * 8);
}

TEST(FrameSlotStyles, EvenOddIndexConversions)
{
    EXPECT_EQ(CPrintUnitDataMap_8::ByteValue_2_Index_Bit0246(0xAA), 15);
    EXPECT_EQ(CPrintUnitDataMap_8::ByteValue_2_Index_Bit0246(0x20), 4);
    EXPECT_EQ(CPrintUnitDataMap_8::ByteValue_2_Index_Bit1357(0x41), 9);
    EXPECT_EQ(CPrintUnitDataMap_8::ByteValue_2_Index_Bit0246(0xC0), -1);
    EXPECT_EQ(CPrintUnitDataMap_8::ByteValue_2_Index_Bit1357(0xC0), -1);
    for (int x = 0; x < 16; ++x)
    {
        EXPECT_EQ(CPrintUnitDataMap_8::ByteValue_2_Index_Bit0246(CPrintUnitDataMap_8::Index_2_ByteValue(x)), x);
        EXPECT_EQ(CPrintUnitDataMap_8::ByteValue_2_Index_Bit1357(CPrintUnitDataMap_8::Index_2_ByteValue(x + 16)), x);
    }
    EXPECT_EQ(CPrintUnitDataMap_8::Index_2_ByteValue(32), -1);
}

// 400 pixels with one set pixel per segment s, at frame s.
Bytes OnePixelPerSegment()
{
    Bytes line(50, 0);
    for (int s = 0; s < 4; ++s)
    {
        const int pixel = 100 * s + s;
        line[pixel / 8] |= static_cast<uint8_t>(0x80 >> (pixel % 8));
    }
    return line;
}

TEST(SegmentedStyles, FrameSlotsOfMapId9ForBothDirections)
{
    SMap m({3, 64});
    ASSERT_EQ(BoardBytes(*m.map, 400), 800);
    Bytes board(800, 0);
    EXPECT_TRUE(Map(*m.map, 9, 2, OnePixelPerSegment(), 400, board));
    // Slots 33, 41, 49, 57 (bit 1 of frame bytes 4 to 7) in frames 0 to 3.
    EXPECT_EQ(NonZero(board), (NZ{{4, 0x40}, {8 + 5, 0x40}, {16 + 6, 0x40}, {24 + 7, 0x40}}));
    Bytes reversed(800, 0);
    EXPECT_TRUE(Map(*m.map, 9, 1, OnePixelPerSegment(), 400, reversed));
    EXPECT_EQ(NonZero(reversed), (NZ{{7, 0x40}, {8 + 6, 0x40}, {16 + 5, 0x40}, {24 + 4, 0x40}}));
}

TEST(SegmentedStyles, SegmentStartingInsideAByte)
{
    SMap m({3, 64});
    Bytes line(50, 0);
    line[12] = 0x3C; // pixels 98, 99 (segment 0) and 100, 101 (segment 1)
    Bytes board(800, 0);
    EXPECT_TRUE(Map(*m.map, 0, 2, line, 400, board));
    // Segment 1 (slot 8) takes frames 0 and 1 from the second half of byte 12's pattern; segment 0
    // (slot 0) frames 98 and 99.
    EXPECT_EQ(NonZero(board), (NZ{{1, 0x80}, {9, 0x80}, {98 * 8, 0x80}, {99 * 8, 0x80}}));
}

TEST(SegmentedStyles, ByteColumnsOfFourSegments)
{
    SMap m({4, 16});
    ASSERT_EQ(BoardBytes(*m.map, 400), 208);
    std::unique_ptr<void, std::function<void(void*)>> scratch(m->CustomParam_Create(),
                                                               [&](void* p) { m->CustomParam_Release(p); });
    Bytes line(50);
    for (int i = 0; i < 50; ++i)
        line[i] = static_cast<uint8_t>(i + 1);
    Bytes board(208, 0);
    EXPECT_TRUE(Map(*m.map, 1, 2, line, 400, board, scratch.get()));
    // Segment 2 goes to column 6: board bytes 6, 22, ... 198 hold source bytes 25 to 37.
    for (int r = 0; r < 13; ++r)
        EXPECT_EQ(board[6 + 16 * r], 26 + r) << r;
    // The 13th byte of segment 3 holds its last four pixels high and zeros low (source byte 49 = 0x32).
    EXPECT_EQ(board[7 + 16 * 12], 0x20);
    // Segment 1 (pixels 100 …) from the middle of byte 12: 0x0D 0x0E -> 0xD0.
    EXPECT_EQ(board[5], 0xD0);
    // Columns of other units stay zero.
    for (int i = 0; i < 208; ++i)
    {
        if (i % 16 < 4 || i % 16 > 7)
        {
            EXPECT_EQ(board[i], 0) << i;
        }
    }
}

TEST(SegmentedStyles, ByteColumnsOfTwoSegments)
{
    SMap m({5, 16});
    ASSERT_EQ(BoardBytes(*m.map, 400), 400);
    Bytes line(50);
    for (int i = 0; i < 50; ++i)
        line[i] = static_cast<uint8_t>(i + 1);
    Bytes board(400, 0);
    EXPECT_TRUE(Map(*m.map, 0, 2, line, 400, board));
    for (int r = 0; r < 25; ++r)
    {
        EXPECT_EQ(board[16 * r], r + 1);
        EXPECT_EQ(board[16 * r + 1], r + 26);
    }
    EXPECT_EQ(NonZero(board).size(), 50u);
}

TEST(SegmentedStyles, BoardWidths)
{
    EXPECT_EQ(SMap({3, 64})->SrcPixelCount_2_BoardBitCount(400), 100 * 64);
    EXPECT_EQ(SMap({3, 64})->SrcPixelCount_2_BoardBitCount(402), 100 * 64);
    EXPECT_EQ(SMap({4, 16})->SrcPixelCount_2_BoardBitCount(123), 104 * 16);
    EXPECT_EQ(SMap({5, 16})->SrcPixelCount_2_BoardBitCount(7), 200 * 16);
}

TEST(ByteColumnStyles, StyleSixStoresOneByteColumn)
{
    SMap m({8, 4, 1, 0});
    ASSERT_EQ(m->SrcPixelCount_2_BoardBitCount(20), 96);
    Bytes board(12, 0xEE);
    EXPECT_TRUE(Map(*m.map, 2, 2, {0x11, 0x22, 0x30}, 20, board));
    EXPECT_EQ(board, (Bytes{0xEE, 0xEE, 0x11, 0xEE, 0xEE, 0xEE, 0x22, 0xEE, 0xEE, 0xEE, 0x30, 0xEE}));
}

TEST(ByteColumnStyles, StyleSevenWidensToDotSizes)
{
    SMap small({8, 4, 2, 2}, 1, Small);
    ASSERT_EQ(BoardBytes(*small.map, 12), 12); // ceil(24 / 8) rows of 4 bytes
    Bytes board(16, 0xEE);                      // and one more row, which stays untouched
    EXPECT_TRUE(Map(*small.map, 1, 2, {0xC0, 0xF0}, 12, board));
    // Rows 0 and 1 hold E[0xC0] = 50 00; row 2 only the first byte of E[0xF0] = 55; row 3 untouched.
    EXPECT_EQ(board[1], 0x50);
    EXPECT_EQ(board[5], 0x00);
    EXPECT_EQ(board[9], 0x55);
    EXPECT_EQ(board[13], 0xEE);
    SMap big({8, 4, 2, 2}, 1, Big);
    Bytes board2(8, 0);
    EXPECT_TRUE(Map(*big.map, 0, 2, {0xC0}, 8, board2));
    EXPECT_EQ(board2, (Bytes{0xF0, 0, 0, 0, 0x00, 0, 0, 0}));
    EXPECT_EQ(big->SrcPixelCount_2_BoardBitCount(12), 3 * 4 * 8);
}

TEST(LoStyles, BlocksAndInterleaves)
{
    const Bytes line{1, 2, 3, 4};
    SMap lo1({11, 8});
    Bytes b1(64, 0);
    EXPECT_TRUE(Map(*lo1.map, 2, 2, line, 32, b1));
    EXPECT_EQ(NonZero(b1), (NZ{{8, 1}, {9, 2}, {10, 3}, {11, 4}}));

    SMap lo3({13, 8});
    Bytes b3(32, 0);
    EXPECT_TRUE(Map(*lo3.map, 1, 2, line, 32, b3));
    EXPECT_EQ(NonZero(b3), (NZ{{8, 1}, {9, 2}, {12, 3}, {13, 4}}));
    EXPECT_TRUE(Map(*lo3.map, 5, 2, {5, 6, 7, 8}, 32, b3));
    EXPECT_EQ(NonZero(b3), (NZ{{8, 1}, {9, 2}, {10, 5}, {11, 6}, {12, 3}, {13, 4}, {14, 7}, {15, 8}}));

    SMap lo4({14, 8});
    Bytes b4(16, 0);
    EXPECT_TRUE(Map(*lo4.map, 1, 2, {0x11, 0x12}, 16, b4));
    EXPECT_TRUE(Map(*lo4.map, 3, 2, {0x31, 0x32}, 16, b4));
    EXPECT_TRUE(Map(*lo4.map, 0, 2, {0x01, 0x02}, 16, b4));
    EXPECT_EQ(NonZero(b4), (NZ{{0, 0x01}, {4, 0x02}, {8, 0x11}, {9, 0x31}, {12, 0x12}, {13, 0x32}}));

    SMap lo2({12, 8});
    EXPECT_EQ(lo2->SrcPixelCount_2_BoardBitCount(1), 128);
    EXPECT_EQ(lo2->SrcPixelCount_2_BoardBitCount(5000), 128);
    EXPECT_EQ(lo1->SrcPixelCount_2_BoardBitCount(32), 8 * 32 * 8);
}

// Lines each style refuses. The board line and the unit line are exact-sized heap buffers; a refused
// line leaves the board as it was.
struct SLineRefusal
{
    std::string name;
    SWords words;
    int bitsPerPixel;
    int mapId;
    int bitCount;
    int lineBytes;
    int boardBytes;
    bool scratch = false;
};

TEST(Mends, LinesOutsideTheSlotsOrTheBoardLineAreRefused)
{
    const SLineRefusal rows[] = {
        // table styles: slots 0 to m_unitCount - 1, whole bytes within the board length
        {"style 5, map id 16 of 16 slots", {7, 16, 1, 0}, 1, 16, 8, 1, 16},
        {"style 5, map id -1", {7, 16, 1, 0}, 1, -1, 8, 1, 16},
        {"style 5, map id far past the table", {7, 16, 1, 0}, 1, 1 << 24, 8, 1, 16},
        {"style 5, line longer than the board", {7, 16, 1, 0}, 1, 0, 16, 2, 16},
        {"style 5, negative bit count", {7, 16, 1, 0}, 1, 0, -8, 1, 16},
        {"style 5, 2-bit, map id 8 of 8", {7, 16, 2, 2}, 2, 8, 8, 1, 8},
        {"style 1, map id 16", {1, 16}, 1, 16, 8, 1, 16},
        {"style 2, map id 8 of 8", {7, 16, 2, 2}, 1, 8, 8, 1, 16},
        {"style 8, map id 16", {10, 16}, 1, 16, 8, 1, 16},
        {"style 8, line longer than half the board", {10, 16}, 1, 0, 16, 2, 16},
        // segmented styles: every slot or column below W, 400 pixels read, board length
        {"style 03, slot 24 past W 16", {3, 16}, 1, 0, 400, 50, 200},
        {"style 03, map id 16 with W 64 (slots 64 …)", {3, 64}, 1, 16, 400, 50, 800},
        {"style 03, short line", {3, 64}, 1, 0, 399, 50, 800},
        {"style 03, short board", {3, 64}, 1, 0, 400, 50, 799},
        {"style 03_01, column 4m + 3 past W", {4, 16}, 1, 4, 400, 50, 208, true},
        {"style 03_01, short line", {4, 16}, 1, 0, 392, 49, 208, true},
        {"style 03_01, short board", {4, 16}, 1, 3, 400, 50, 207, true},
        {"style 03_01, no scratch", {4, 16}, 1, 0, 400, 50, 208, false},
        {"style 03_02, column 2m + 1 past W", {5, 16}, 1, 8, 400, 50, 400},
        {"style 03_02, short line", {5, 16}, 1, 0, 200, 25, 400},
        {"style 03_02, short board", {5, 16}, 1, 7, 400, 50, 399},
        {"style 03_02, map id -1", {5, 16}, 1, -1, 400, 50, 400},
        // byte-column styles: column below W, rows within the board length
        {"style 6, column 4 of W 4", {8, 4, 1, 0}, 1, 4, 24, 3, 12},
        {"style 6, rows past the board", {8, 4, 1, 0}, 1, 3, 32, 4, 15},
        {"style 6, negative bit count", {8, 4, 1, 0}, 1, 0, -1, 1, 12},
        {"style 7, column -1", {8, 4, 2, 2}, 1, -1, 8, 1, 8},
        {"style 7, rows past the board", {8, 4, 2, 2}, 1, 3, 16, 2, 15},
        // Lo styles: the block within the board length
        {"Lo1, map id 8 of 8", {11, 8}, 1, 8, 32, 4, 64},
        {"Lo1, block past the board", {11, 8}, 1, 7, 32, 4, 31},
        {"Lo2, 16 x W bits hold 2-byte lines only", {12, 8}, 1, 7, 24, 3, 16},
        {"Lo3, block past the board", {13, 8}, 1, 7, 32, 4, 31},
        {"Lo3, map id 8 of 8", {13, 8}, 1, 8, 32, 4, 64},
        {"Lo4, block past the board", {14, 8}, 1, 7, 16, 2, 15},
        {"Lo4, map id -2", {14, 8}, 1, -2, 16, 2, 64},
    };
    for (const SLineRefusal& row : rows)
    {
        SCOPED_TRACE(row.name);
        SMap m(row.words, row.bitsPerPixel);
        ASSERT_NE(m.map, nullptr);
        void* scratch = row.scratch ? m->CustomParam_Create() : nullptr;
        auto line = std::make_unique<uint8_t[]>(row.lineBytes);
        std::memset(line.get(), 0xFF, row.lineBytes);
        auto board = std::make_unique<uint8_t[]>(row.boardBytes);
        std::memset(board.get(), 0x5A, row.boardBytes);
        EXPECT_FALSE(m->MapData_Line(SSrcBandDataParam(row.mapId, 2, row.bitCount, scratch), line.get(), board.get(),
                                     row.boardBytes));
        for (int i = 0; i < row.boardBytes; ++i)
            ASSERT_EQ(board[i], 0x5A) << i;
        m->CustomParam_Release(scratch);
    }
}

// The last slot that fits, into an exact-sized board line: accepted, and nothing lands outside.
TEST(Mends, LastSlotsThatFitAreMapped)
{
    const SLineRefusal rows[] = {
        {"style 5", {7, 16, 1, 0}, 1, 15, 12, 2, 20},
        {"style 2", {7, 16, 2, 2}, 1, 7, 8, 1, 16},
        {"style 8", {10, 16}, 1, 15, 12, 2, 24},
        {"style 03", {3, 64}, 1, 15, 400, 50, 800},
        {"style 03_01", {4, 16}, 1, 3, 400, 50, 208, true},
        {"style 03_02", {5, 16}, 1, 7, 400, 50, 400},
        {"style 6", {8, 4, 1, 0}, 1, 3, 20, 3, 12},
        {"style 7", {8, 4, 2, 2}, 1, 3, 12, 2, 12},
        {"Lo1", {11, 8}, 1, 7, 32, 4, 32},
        {"Lo2", {12, 8}, 1, 7, 16, 2, 16},
        {"Lo3", {13, 8}, 1, 7, 32, 4, 32},
        {"Lo4", {14, 8}, 1, 7, 16, 2, 16},
    };
    for (const SLineRefusal& row : rows)
    {
        SCOPED_TRACE(row.name);
        SMap m(row.words, row.bitsPerPixel);
        ASSERT_NE(m.map, nullptr);
        void* scratch = row.scratch ? m->CustomParam_Create() : nullptr;
        auto line = std::make_unique<uint8_t[]>(row.lineBytes);
        std::memset(line.get(), 0xFF, row.lineBytes);
        auto board = std::make_unique<uint8_t[]>(row.boardBytes);
        std::memset(board.get(), 0, row.boardBytes);
        EXPECT_TRUE(m->MapData_Line(SSrcBandDataParam(row.mapId, 2, row.bitCount, scratch), line.get(), board.get(),
                                    row.boardBytes));
        int set = 0;
        for (int i = 0; i < row.boardBytes; ++i)
            set += board[i] != 0;
        EXPECT_GT(set, 0);
        m->CustomParam_Release(scratch);
    }
}

TEST(Mends, PatternLookupsOutsideTheTableGiveNull)
{
    SMap five({7, 16, 1, 0});
    EXPECT_EQ(five->ByteMapData_Buffer(16, 1), nullptr);
    EXPECT_EQ(five->ByteMapData_Buffer(-1, 1), nullptr);
    EXPECT_EQ(five->ByteMapData_Buffer(0, 256), nullptr);
    EXPECT_EQ(five->ByteMapData_Buffer(0, -1), nullptr);
    EXPECT_NE(five->ByteMapData_Buffer(15, 255), nullptr);
    SMap eight({10, 16});
    EXPECT_EQ(eight->ByteMapData_Buffer(0, 0xC0), nullptr); // pixels of both parities
    EXPECT_EQ(eight->ByteMapData_Buffer(16, 0x80), nullptr);
    EXPECT_EQ(eight->ByteMapData_Buffer(-1, 0x80), nullptr);
    ASSERT_NE(eight->ByteMapData_Buffer(15, 0x55), nullptr);
    EXPECT_EQ(eight->ByteMapData_Buffer(15, 0x55), eight->ByteMapData_Buffer(15, 0xAA));
    SMap lo({11, 8});
    EXPECT_EQ(lo->ByteMapData_Buffer(0, 0), nullptr); // no table
}

} // namespace mapstylestest
