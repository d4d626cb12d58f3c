// The interleaved board layout of the Lo procedures against a byte-by-byte reference on random bands of
// awkward sizes, and the refusals that write nothing.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "BoardKernels.h"
#include "CBandData.h"
#include "UnitData2BoardData_Base.h"

namespace interleavetest
{
using Item = UnitData2BoardData_Base::SInterleaveBand;

// Reaches the protected helpers without making a generator.
struct Probe : UnitData2BoardData_Base
{
    using UnitData2BoardData_Base::BoardLength_Set;
};

// The layout as the procedure tells it, one band after the other, byte by byte.
void Reference(const std::vector<Item>& items, int64_t b, int F, int64_t frames, bool reverse, std::vector<uint8_t>& out,
               int emptyStart, int emptyEnd)
{
    const int64_t n = b / 2;
    for (const Item& item : items)
    {
        const uint8_t* region = item.band->m_buffer + int64_t(emptyStart) * item.band->BytesPerLine();
        const int64_t length = int64_t(item.band->Height() - emptyStart - emptyEnd) * item.band->BytesPerLine();
        auto put = [&](int64_t frame, int k, uint8_t value) {
            uint8_t& target = out[size_t((frame * F + item.slot) * 2 + k)];
            target = item.orInto ? uint8_t(target | value) : value;
        };
        for (int64_t i = 0; i < n; ++i)
        {
            if (!reverse)
            {
                put(i, 0, region[2 * i]);
                put(i, 1, region[2 * i + 1]);
            }
            else
            {
                put(frames - 1 - i, 0, region[length - 2 * i - 2]);
                put(frames - 1 - i, 1, region[length - 2 * i - 1]);
            }
        }
        if (b % 2 != 0)
        {
            if (!reverse)
                put(n, 0, region[length - 1]);
            else
                put(frames - 1 - n, 1, region[0]);
        }
    }
}

void Fill(uint8_t* p, int64_t n, std::mt19937& random)
{
    for (int64_t i = 0; i < n; ++i)
        p[i] = uint8_t(random());
}

TEST(Interleave, RandomBandsMatchTheByteByByteReference)
{
    std::mt19937 random(20261217);
    for (const bool avx2 : {true, false})
    {
        BoardKernels::Avx2_Allow(avx2);
        for (int round = 0; round < 300; ++round)
        {
            const int F = 1 + int(random() % 37);
            const int bytesPerLine = 1 + int(random() % 9);
            const int emptyStart = int(random() % 3);
            const int emptyEnd = int(random() % 3);
            const int lines = int(random() % 70);
            const int64_t b = int64_t(lines) * bytesPerLine;
            const int64_t n = b / 2;
            const int64_t frames = n + (b % 2) + int64_t(random() % 4);
            const bool reverse = random() % 2 != 0;
            std::vector<std::unique_ptr<CBandData>> bands;
            std::vector<Item> items;
            const int count = 1 + int(random() % 12);
            for (int u = 0; u < count; ++u)
            {
                auto band = std::make_unique<CBandData>();
                // Some bands are taller than the first: forward reads their region's first pairs and last
                // byte, reverse the pairs that end at the region's end and its first byte.
                const int height = emptyStart + lines + emptyEnd + int(random() % 2);
                ASSERT_TRUE(band->Create(bytesPerLine * 8, height, 1, 1));
                Fill(band->m_buffer, band->m_validLen, random);
                // Slots shared by several bands, some ORed: the later band wins or adds.
                items.push_back({band.get(), int(random() % F), random() % 3 == 0});
                bands.push_back(std::move(band));
            }
            CBandData board;
            ASSERT_TRUE(board.buffer_valid_len(int(frames * 2 * F + int64_t(random() % 5)), true, true));
            Fill(board.m_buffer, board.m_validLen, random);
            board.emptyPixel_start(emptyStart);
            board.emptyPixel_end(emptyEnd);
            std::vector<uint8_t> expected(board.m_buffer, board.m_buffer + board.m_validLen);
            Reference(items, b, F, frames, reverse, expected, emptyStart, emptyEnd);
            ASSERT_TRUE(UnitData2BoardData_Base::Interleave_Bands(items, b, F, frames, reverse, board))
                << "round " << round;
            ASSERT_TRUE(std::equal(expected.begin(), expected.end(), board.m_buffer))
                << "round " << round << ": F " << F << ", b " << b << ", frames " << frames << ", reverse "
                << reverse << ", bands " << count << ", avx2 " << avx2;
        }
    }
    BoardKernels::Avx2_Allow(true);
}

TEST(Interleave, RefusalsWriteNothing)
{
    constexpr int F = 4;
    CBandData band;
    ASSERT_TRUE(band.Create(16, 6, 1, 1)); // 2 bytes per line, 12 bytes
    for (int i = 0; i < band.m_validLen; ++i)
        band.m_buffer[i] = uint8_t(i + 1);
    struct SRow
    {
        const char* what;
        int slot;
        int64_t b;
        int64_t frames;
        int emptyStart;
        int emptyEnd;
        int boardBytes;
    };
    const SRow rows[] = {
        {"slot below 0", -1, 8, 4, 0, 0, 32},
        {"slot F", F, 8, 4, 0, 0, 32},
        {"region shorter than b", 1, 11, 6, 1, 0, 48},
        {"region shorter than b at its end", 1, 11, 6, 0, 1, 48},
        {"negative empty pixels at the start", 1, 8, 4, -1, 0, 32},
        {"negative empty pixels at the end", 1, 8, 4, 0, -2, 32},
        {"negative byte count", 1, -2, 4, 0, 0, 32},
        {"too few frames for the bytes", 1, 9, 4, 0, 0, 32},
        {"frames beyond the board band", 1, 8, 4, 0, 0, 31},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        for (const bool reverse : {false, true})
        {
            CBandData board;
            ASSERT_TRUE(board.buffer_valid_len(row.boardBytes, true, true));
            board.emptyPixel_start(row.emptyStart);
            board.emptyPixel_end(row.emptyEnd);
            EXPECT_FALSE(UnitData2BoardData_Base::Interleave_Bands({{&band, 2, false}, {&band, row.slot, false}},
                                                                   row.b, F, row.frames, reverse, board));
            for (int i = 0; i < board.m_validLen; ++i)
                ASSERT_EQ(board.m_buffer[i], 0) << "byte " << i;
        }
    }
}

TEST(Interleave, AGrownBoardLengthIsZeroed)
{
    CBandData board;
    ASSERT_TRUE(board.buffer_valid_len(64, true, false));
    for (int i = 0; i < 64; ++i)
        board.m_buffer[i] = 0xA5;
    // Shrunk and grown again: the bytes past the shorter length held an earlier band's data.
    ASSERT_TRUE(board.buffer_valid_len(20, true, false));
    ASSERT_TRUE(Probe::BoardLength_Set(board, 64));
    for (int i = 0; i < 64; ++i)
        EXPECT_EQ(board.m_buffer[i], i < 20 ? 0xA5 : 0) << "byte " << i;
    EXPECT_FALSE(Probe::BoardLength_Set(board, int64_t(1) << 31));
    EXPECT_FALSE(Probe::BoardLength_Set(board, -1));
}

} // namespace interleavetest
