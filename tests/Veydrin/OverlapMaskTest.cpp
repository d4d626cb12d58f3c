/*
 * Checks the pair of bit masks that shares the overlapping nozzle rows of two heads, and the
 * storage that keeps one such pair per distinct request. Create turns an SInParam into a head mask
 * and a tail mask of 8 bytes per row, which must be exact complements so that a dot is neither
 * lost nor doubled. Rows abandoned by one head go whole to the other, and the rows between are
 * divided by inkPercent. The storage is then asked from several threads at once and must answer
 * equal requests with the same pointer.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstring>
#include <thread>
#include <vector>

#include "OverlapMask.h"

namespace
{
OverlapMask::SInParam Request(int rows, int first, int second, int bits, int percent)
{
    OverlapMask::SInParam p;
    p.overlapNozzles = rows;
    p.abandonNozzles_First = first;
    p.abandonNozzles_Second = second;
    p.bitsPerPixel = bits;
    p.inkPercent = percent;
    return p;
}

int Ones(const uint8_t* row)
{
    int n = 0;
    for (int i = 0; i < OverlapMask::kBytesPerLine; ++i)
        n += std::popcount(row[i]);
    return n;
}
} // namespace

TEST(OverlapMask, RowsAreComplementaryAndSharedByPercent)
{
    struct Row
    {
        OverlapMask::SInParam param;
        int headBitsPerSharedRow; // set bits of the first head in a row neither head abandons
    };
    // A row has 64 bits, so 25 percent at 1 bit per pixel is 16 bits. The share is rounded in
    // whole pixels: at 2 bits a row has 32 pixels, and 30 percent becomes 10 pixels, or 20 bits.
    const Row rows[] = {
        {Request(10, 0, 0, 1, 50), 32},
        {Request(10, 2, 3, 1, 25), 16},
        {Request(6, 0, 0, 2, 30), 20},  // 32 pixels of 2 bits: 9.6 rounds to 10 pixels
        {Request(4, 1, 1, 1, 0), 0},
        {Request(4, 0, 0, 1, 100), 64},
        {Request(3, 3, 0, 1, 50), 0},   // every row abandoned by the first head
    };
    for (const Row& row : rows)
    {
        const auto mask = OverlapMask::Create(row.param);
        ASSERT_TRUE(mask);
        EXPECT_EQ(mask->BytesPerLine(), 8);
        const int n = row.param.overlapNozzles;
        for (int r = 0; r < n; ++r)
        {
            const uint8_t* head = mask->Mask_head() + r * 8;
            const uint8_t* tail = mask->Mask_tail() + r * 8;
            for (int i = 0; i < 8; ++i)
            {
                EXPECT_EQ(head[i] & tail[i], 0) << "row " << r;
                EXPECT_EQ(head[i] | tail[i], 0xFF) << "row " << r;
                if (row.param.bitsPerPixel == 2) // a 2-bit pixel goes whole to one head
                    for (int p = 0; p < 4; ++p)
                    {
                        // A value of 1 or 2 would mean that the two heads each print part of one
                        // pixel's dot size.
                        const int bits = (head[i] >> (6 - 2 * p)) & 3;
                        EXPECT_TRUE(bits == 0 || bits == 3);
                    }
            }
            // The first head's abandoned rows lie at the start, the second's at the end. With 10
            // rows, 2 and 3 abandoned, the first head has 0 bits in rows 0 and 1, its share in
            // rows 2 to 6, and 64 bits in rows 7 to 9.
            const bool toSecond = r < row.param.abandonNozzles_First;
            const bool toFirst = r >= n - row.param.abandonNozzles_Second;
            const int expected = toSecond ? 0 : toFirst ? 64 : row.headBitsPerSharedRow;
            EXPECT_EQ(Ones(head), expected) << "row " << r;
        }
    }
}

TEST(OverlapMask, PatternMovesFromRowToRow)
{
    const auto mask = OverlapMask::Create(Request(2, 0, 0, 1, 50));
    ASSERT_TRUE(mask);
    // Both rows have 32 bits set at 50 percent, so a difference can only come from where the bits
    // lie.
    EXPECT_NE(std::memcmp(mask->Mask_head(), mask->Mask_head() + 8, 8), 0);
}

TEST(OverlapMask, AbandonedNozzlesAndRefusals)
{
    struct Row
    {
        OverlapMask::SInParam param;
        bool validAbandon;
        bool made;
    };
    // The abandoned rows may use up the whole overlap (4 + 6 = 10) but not exceed it. The abandon
    // check does not cover the other fields, so a request can pass it and still be refused by
    // Create.
    const Row rows[] = {
        {Request(10, 4, 6, 1, 50), true, true},
        {Request(10, 5, 6, 1, 50), false, false},
        {Request(10, -1, 0, 1, 50), false, false},
        {Request(10, 0, -1, 1, 50), false, false},
        {Request(0, 0, 0, 1, 50), true, false},
        {Request(65536, 0, 0, 1, 50), true, true},
        {Request(65537, 0, 0, 1, 50), true, false}, // more rows than any head has nozzles
        {Request(10, 0, 0, 3, 50), true, false},
        {Request(10, 0, 0, 1, 101), true, false},
        {Request(10, 0, 0, 1, -1), true, false},
        {Request(10, 0x7FFFFFFF, 0x7FFFFFFF, 1, 50), false, false}, // the sum must not wrap
    };
    for (const Row& row : rows)
    {
        EXPECT_EQ(OverlapMask::is_valid_abandon_nozzles(row.param), row.validAbandon);
        EXPECT_EQ(bool(OverlapMask::Create(row.param)), row.made);
    }
}

TEST(OverlapMaskStorage, OneMaskPerDistinctRequestAcrossThreads)
{
    OverlapMaskStorage storage;
    const OverlapMask* refused = nullptr;
    EXPECT_FALSE(storage.OverlapMask_Create(Request(4, 5, 0, 1, 50), refused));
    EXPECT_EQ(refused, nullptr);

    constexpr int kThreads = 8;
    std::vector<const OverlapMask*> a(kThreads), b(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            // Each thread writes its own slots, so the vectors need no lock; t is captured by
            // value because the loop goes on changing it.
            EXPECT_TRUE(storage.OverlapMask_Create(Request(8, 1, 1, 1, 40), a[t]));
            EXPECT_TRUE(storage.OverlapMask_Create(Request(8, 1, 1, 1, 60), b[t]));
        });
    for (auto& thread : threads)
        thread.join();
    for (int t = 0; t < kThreads; ++t)
    {
        EXPECT_EQ(a[t], a[0]);
        EXPECT_EQ(b[t], b[0]);
    }
    EXPECT_NE(a[0], b[0]);
    // The refused request at the top has left no entry behind.
    EXPECT_EQ(storage.MaskCount(), 2);
    EXPECT_EQ(a[0]->InParam().inkPercent, 40);
}
