/*
 * Checks CBitOperator::BitCopy, which copies a run of bits between two byte buffers at independent
 * bit offsets, against a slow model that moves one bit at a time. One helper builds both buffers
 * and the expected bytes for a case, and the random and the hand-picked tests feed it their cases.
 * The last test passes arguments that must be refused and looks for any change in the target.
 */
#include "CBitOperator.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace
{
bool Bit_Get(const uint8_t* bytes, int64_t bit)
{
    // Bits count from the top of each byte: bit 10 lies in byte 1 and is shifted down by 7 - 2 =
    // 5.
    return (bytes[bit / 8] >> (7 - bit % 8)) & 1;
}

void Bit_Set(uint8_t* bytes, int64_t bit, bool value)
{
    const uint8_t mask = static_cast<uint8_t>(0x80u >> (bit % 8));
    bytes[bit / 8] = static_cast<uint8_t>(value ? bytes[bit / 8] | mask : bytes[bit / 8] & ~mask);
}

// Buffers of exactly the bytes the copy may touch, so the sanitizer sees any access beyond them.
struct SCopyCase
{
    int64_t sourceBit;
    int64_t targetBit;
    int64_t bitCount;
    int64_t targetBytes;
};

void Copy_CheckAgainstReference(const SCopyCase& c, std::mt19937_64& random)
{
    // Rounded up to whole bytes: 1 bit at bit 7 needs (7 + 1 + 7) / 8 = 1 byte, 2 bits there need
    // 2.
    const int64_t sourceBytes = (c.sourceBit + c.bitCount + 7) / 8;
    auto source = std::make_unique<uint8_t[]>(sourceBytes > 0 ? sourceBytes : 1);
    auto target = std::make_unique<uint8_t[]>(c.targetBytes > 0 ? c.targetBytes : 1);
    std::vector<uint8_t> expected(c.targetBytes);
    for (int64_t i = 0; i < sourceBytes; ++i)
        source[i] = static_cast<uint8_t>(random());
    // Both start from the same random bytes, so a copy that disturbs bits around its range fails
    // as well.
    for (int64_t i = 0; i < c.targetBytes; ++i)
        target[i] = expected[i] = static_cast<uint8_t>(random());
    for (int64_t i = 0; i < c.bitCount; ++i)
        Bit_Set(expected.data(), c.targetBit + i, Bit_Get(source.get(), c.sourceBit + i));

    ASSERT_TRUE(CBitOperator::BitCopy(source.get(), c.sourceBit, target.get(), c.targetBit, c.bitCount,
                                      c.targetBytes))
        << c.sourceBit << " " << c.targetBit << " " << c.bitCount << " " << c.targetBytes;
    ASSERT_EQ(std::vector<uint8_t>(target.get(), target.get() + c.targetBytes), expected)
        << "source bit " << c.sourceBit << ", target bit " << c.targetBit << ", " << c.bitCount << " bits";
}
} // namespace

TEST(TiberonBitCopy, MatchesABitByBitReferenceAtRandomOffsets)
{
    std::mt19937_64 random(20240601);
    for (int round = 0; round < 3000; ++round)
    {
        SCopyCase c{};
        // Offsets up to 69 reach past the first 64-bit word, and source and target are shifted
        // independently.
        c.sourceBit = static_cast<int64_t>(random() % 70);
        c.targetBit = static_cast<int64_t>(random() % 70);
        c.bitCount = static_cast<int64_t>(random() % (round % 10 == 0 ? 2000 : 200));
        const int64_t minBytes = (c.targetBit + c.bitCount + 7) / 8;
        c.targetBytes = minBytes + static_cast<int64_t>(random() % 3); // often exactly at the boundary
        Copy_CheckAgainstReference(c, random);
    }
}

TEST(TiberonBitCopy, EdgesOfWordsAndBytes)
{
    std::mt19937_64 random(7);
    const SCopyCase cases[] = {
        {0, 0, 0, 0},     {0, 0, 1, 1},     {7, 7, 1, 1},     {0, 7, 1, 1},    {3, 5, 3, 1},
        {0, 0, 64, 8},    {1, 0, 64, 8},    {0, 1, 63, 8},    {9, 3, 61, 8},   {8, 8, 128, 17},
        {5, 0, 65, 9},    {63, 1, 127, 16}, {4, 4, 4, 1},     {0, 3, 200, 26}, {7, 0, 8, 1},
        // Whole bytes, 16 to 32 of them (a line of the pre-map): the short copy without a call.
        {0, 0, 128, 16},  {8, 16, 136, 19}, {16, 0, 256, 32}, {0, 8, 200, 26}, {24, 272, 128, 50},
    };
    for (const SCopyCase& c : cases)
        Copy_CheckAgainstReference(c, random);
}

TEST(TiberonBitCopy, RefusesRangesOutsideTheTargetAndTouchesNothing)
{
    // All ones, so a single copied bit would show in the zeroed target.
    uint8_t source[16] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    // A range must end within targetBytes * 8 bits: 9 bits from bit 120 end at 129, past 128. With
    // INT64_MAX, unchecked sums or products of these values can overflow.
    const SCopyCase refused[] = {
        {0, 0, 9, 1},          {0, 1, 8, 1},         {-1, 0, 1, 1},         {0, -1, 1, 1},
        {0, 0, -1, 1},         {0, 0, 1, -1},        {0, INT64_MAX, 1, 16}, {0, 0, INT64_MAX, 16},
        {0, 0, 8, INT64_MAX},  {0, 120, 9, 16},      {0, 8, 128, 16},       {0, 0, 136, 16},
    };
    for (const SCopyCase& c : refused)
    {
        uint8_t target[16] = {};
        EXPECT_FALSE(CBitOperator::BitCopy(source, c.sourceBit, target, c.targetBit, c.bitCount, c.targetBytes))
            << c.sourceBit << " " << c.targetBit << " " << c.bitCount << " " << c.targetBytes;
        EXPECT_EQ(std::vector<uint8_t>(target, target + 16), std::vector<uint8_t>(16, 0));
    }
    uint8_t target[1] = {};
    // A null pointer is refused as soon as one bit is to be copied; with a count of 0 both may be
    // null.
    EXPECT_FALSE(CBitOperator::BitCopy(nullptr, 0, target, 0, 1, 1));
    EXPECT_FALSE(CBitOperator::BitCopy(source, 0, nullptr, 0, 1, 1));
    EXPECT_TRUE(CBitOperator::BitCopy(nullptr, 0, nullptr, 0, 0, 0)) << "nothing to copy";
}
