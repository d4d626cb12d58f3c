// The byte loops and the pass masks against per-pixel rules, with the AVX2 loops on and off.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "PassKernels.h"
#include "PassSplitRules.h"

namespace
{
// Checks the two byte loops against a plain per-byte formula, once with AVX2 allowed and once
// without, as the test parameter says. The pass patterns are checked apart from that switch,
// against listed bytes and against the pixel rule bit by bit.
class PassKernelsTest : public ::testing::TestWithParam<bool>
{
protected:
    void SetUp() override { PassKernels::Avx2_Allow(GetParam()); }
    // The switch outlasts the fixture object, so it is turned on again for whatever test runs
    // next.
    void TearDown() override { PassKernels::Avx2_Allow(true); }
};

TEST_P(PassKernelsTest, OrAndAndMatchTheByteRuleAtAwkwardLengths)
{
    std::mt19937 random(7);
    // An AVX2 register holds 32 bytes, so 31, 32 and 33 fall just below, on and just above one
    // full step; 0 must write nothing.
    for (int64_t length : {0, 1, 2, 7, 8, 9, 31, 32, 33, 63, 66, 130, 2502})
    {
        // The three extra bytes leave one before the run and two after it. At length 33 the run
        // covers bytes 1 to 33, and bytes 0, 34 and 35 must keep their old values.
        std::vector<uint8_t> source(static_cast<size_t>(length) + 3), mask(source.size()), target(source.size());
        for (size_t b = 0; b < source.size(); ++b)
        {
            source[b] = static_cast<uint8_t>(random());
            mask[b] = static_cast<uint8_t>(random());
            target[b] = static_cast<uint8_t>(random());
        }
        // Run at an odd start so neither loop sees aligned pointers.
        std::vector<uint8_t> orTarget = target, andTarget = target;
        PassKernels::OrAnd(orTarget.data() + 1, source.data() + 1, mask.data() + 1, length);
        PassKernels::And(andTarget.data() + 1, source.data() + 1, mask.data() + 1, length);
        for (size_t b = 0; b < source.size(); ++b)
        {
            const bool inside = b >= 1 && b < static_cast<size_t>(length) + 1;
            // OrAnd keeps the bits already in the target, while And replaces them. Target 0x0F,
            // source 0x3C and mask 0xF0 give 0x3F here and 0x30 below.
            const uint8_t orWant = inside ? static_cast<uint8_t>(target[b] | (source[b] & mask[b])) : target[b];
            const uint8_t andWant = inside ? static_cast<uint8_t>(source[b] & mask[b]) : target[b];
            ASSERT_EQ(orTarget[b], orWant) << "length " << length << " byte " << b;
            ASSERT_EQ(andTarget[b], andWant) << "length " << length << " byte " << b;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Avx2, PassKernelsTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? std::string("On") : std::string("Off"); });

// Pixel p of a line belongs to X pass p mod M; the patterns are the known byte values.
TEST(PassPatternTest, PatternsFollowThePixelPhaseAndTheKnownBytes)
{
    struct SCase
    {
        int m, bits;
        std::vector<std::vector<uint8_t>> passes;
    };
    // For M 1, 2 and 4 the pattern repeats within one byte. For M 3 it takes three bytes, as 8
    // bits do not hold a whole number of 3-pixel groups.
    const std::vector<SCase> cases = {
        {1, 1, {{0xFF}}},
        {2, 1, {{0xAA}, {0x55}}},
        {2, 2, {{0xCC}, {0x33}}},
        {4, 1, {{0x88}, {0x44}, {0x22}, {0x11}}},
        {4, 2, {{0xC0}, {0x30}, {0x0C}, {0x03}}},
        {3, 1, {{0x92, 0x49, 0x24}, {0x49, 0x24, 0x92}, {0x24, 0x92, 0x49}}},
        {3, 2, {{0xC3, 0x0C, 0x30}, {0x30, 0xC3, 0x0C}, {0x0C, 0x30, 0xC3}}},
    };
    for (const SCase& c : cases)
    {
        std::vector<uint8_t> together(c.passes[0].size(), 0);
        for (int k = 0; k < c.m; ++k)
        {
            const std::vector<uint8_t> pattern = PassSplitRules::PassPattern_Get(c.m, c.bits, k);
            EXPECT_EQ(pattern, c.passes[static_cast<size_t>(k)]) << "M " << c.m << " bits " << c.bits << " pass " << k;
            // Per pixel: every bit of pixel p is set exactly when p mod M = k.
            for (size_t bit = 0; bit < pattern.size() * 8; ++bit)
            {
                // Pixel 0 sits in the highest bits of byte 0. With M 4 and 2 bits, pass 1 is 0x30:
                // bits 2 and 3 are set, and both belong to pixel 1.
                const bool set = (pattern[bit / 8] >> (7 - bit % 8)) & 1;
                EXPECT_EQ(set, static_cast<int>(bit / c.bits) % c.m == k);
            }
            for (size_t b = 0; b < pattern.size(); ++b)
                together[b] |= pattern[b];
        }
        // The passes together must cover every pixel, as in 0xC0 | 0x30 | 0x0C | 0x03 = 0xFF.
        EXPECT_EQ(together, std::vector<uint8_t>(together.size(), 0xFF));
    }
    // An unsupported pass count or pixel depth is answered with an empty pattern.
    EXPECT_TRUE(PassSplitRules::PassPattern_Get(5, 1, 0).empty());
    EXPECT_TRUE(PassSplitRules::PassPattern_Get(2, 3, 0).empty());
    EXPECT_TRUE(PassSplitRules::PassPattern_Get(0, 1, 0).empty());
}
} // namespace
