/*
 * Checks how a band is thinned to every count-th pixel or line, and how 1-bit pixels are widened
 * to 2 bits. Literal bytes pin down the bit order, and random bands are compared with a per-pixel
 * result, with the AVX2 loops on and off. Refusals must leave the output as it was. Whole buffers
 * are compared, so set bits in the output padding fail a test too.
 */
#include <gtest/gtest.h>

#include <memory>

#include "BandReference.h"
#include "CBandData.h"

using namespace BandReference;

namespace
{
TEST(BandPass, XPassWorkedExamples)
{
    // Pass index of count keeps the pixels index, index + count and so on, packed together. From
    // 0xAA 0x55 the even pixels are 11110000, hence 0xF0. At 2 bits, 0x1B 0xE4 holds 0 1 2 3 3 2 1
    // 0, and its even pixels 0 2 3 1 pack to 0x2D.
    struct
    {
        const char* name;
        int width, bpp, align;
        std::vector<uint8_t> line;
        int count, index;
        int outWidth;
        std::vector<uint8_t> out;
    } const cases[] = {
        {"1-bit half, even", 16, 1, 1, {0xAA, 0x55}, 2, 0, 8, {0xF0}},
        {"1-bit half, odd", 16, 1, 1, {0xAA, 0x55}, 2, 1, 8, {0x0F}},
        {"2-bit half, even", 8, 2, 1, {0x1B, 0xE4}, 2, 0, 4, {0x2D}},
        {"2-bit half, odd", 8, 2, 1, {0x1B, 0xE4}, 2, 1, 4, {0x78}},
        {"1-bit quarter", 32, 1, 1, {0x80, 0x80, 0x80, 0x80}, 4, 0, 8, {0xAA}},
        {"2-bit quarter 0", 16, 2, 1, {0xC0, 0x40, 0x80, 0x00}, 4, 0, 4, {0xD8}},
        {"2-bit quarter 3", 16, 2, 1, {0x03, 0x02, 0x01, 0x03}, 4, 3, 4, {0xE7}},
        // Source pixels 0, 4 and 8; the missing fourth source byte reads as zero. Pixel 8 lies past
        // the output width of 2, in padding that stays zero.
        {"2-bit quarter, short line", 10, 2, 1, {0x80, 0x00, 0x40}, 4, 0, 2, {0x80}},
        // Width 9: pixel 8 would land in output padding; the padding stays zero.
        {"1-bit half, odd width", 9, 1, 1, {0x00, 0x80}, 2, 0, 4, {0x00}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CBandData src;
        src.Create(c.width, 1, c.bpp, c.align);
        std::copy(c.line.begin(), c.line.end(), src.m_buffer);
        CBandData out;
        ASSERT_TRUE(src.Extract_XPass(c.count, c.index, out));
        // The width is divided without a remainder: 10 pixels in quarters give 2, and 9 in halves
        // give 4.
        EXPECT_EQ(out.Width(), c.outWidth);
        EXPECT_EQ(Bytes_Get(out), c.out);
    }
}

TEST(BandPass, XPassCountOneCopiesTheBand)
{
    const CBandData src = Random_Make(37, 4, 2, 4, 3);
    CBandData copy = src;
    CBandData out;
    // With one pass the index is not looked at: 5 would be out of range for any check against the
    // count.
    ASSERT_TRUE(copy.Extract_XPass(1, 5, out));
    EXPECT_EQ(Bytes_Get(out), Bytes_Get(src));
    EXPECT_EQ(out.Width(), 37);
}

TEST(BandPass, XPassRefusesOtherCountsIndicesAndDepths)
{
    // The accepted counts above 1 are 2 and 4, for 1 and 2 bits per pixel. The index must lie from
    // 0 to count - 1, so an index equal to the count is refused, as are a count of zero and a
    // depth of 8 bits.
    struct
    {
        int bpp, count, index;
    } const cases[] = {{1, 3, 0}, {2, 3, 0}, {1, 2, 2}, {2, 4, 4}, {1, 2, -1}, {8, 2, 0}, {1, 0, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.bpp << " bits, pass " << c.index << " of " << c.count);
        CBandData src;
        src.Create(16, 2, c.bpp, 1);
        CBandData out;
        // The output gets its own geometry and index first, so a refusal that had already
        // recreated it or copied attributes would be noticed.
        out.Create(3, 3, 1, 1);
        out.Index_Set(77);
        EXPECT_FALSE(src.Extract_XPass(c.count, c.index, out));
        EXPECT_EQ(out.Width(), 3); // untouched
        EXPECT_EQ(out.Index(), 77);
    }
}

TEST(BandPass, EmptyMarkSkipsOnlyTheTwoBitHalves)
{
    CBandData src;
    src.Create(16, 1, 2, 1);
    // Every pixel is set although the band is marked empty, so the result shows whether the bytes
    // were read or the mark was believed.
    std::fill(src.m_buffer, src.m_buffer + src.m_validLen, 0xFF);
    src.empty(true);
    CBandData out;
    ASSERT_TRUE(src.Extract_XPass(2, 0, out));
    EXPECT_TRUE(out.IsContentEmpty_Check());
    EXPECT_TRUE(out.empty());
    // The quarter passes ignore the mark and read the bytes: 16 pixels give 4, all set, in one
    // byte.
    ASSERT_TRUE(src.Extract_XPass(4, 1, out));
    EXPECT_EQ(Bytes_Get(out), (std::vector<uint8_t>{0xFF}));
}

TEST(BandPass, XPassMatchesThePerPixelReferenceWithZeroPadding)
{
    for (bool avx2 : g_avx2Modes)
    {
        SCOPED_TRACE(avx2 ? "AVX2" : "without AVX2");
        const CAvx2Scope simd(avx2);
        // Width 1 makes an output of width 0 for both counts, which must still succeed.
        const std::tuple<int, int, int, int> sizes[] = {{1, 2, 1, 1},   {7, 3, 1, 1},   {5, 2, 2, 1},   {9, 4, 1, 16},
                                                        {63, 3, 1, 1},  {65, 5, 2, 4},  {100, 3, 1, 8}, {333, 4, 2, 16},
                                                        {1001, 2, 1, 1}, {257, 3, 2, 1}, {130, 2, 2, 3}};
        // Starts again for each mode, so both builds of the loops get the same random bands.
        uint32_t seed = 1;
        for (const auto& [w, h, bpp, align] : sizes)
            for (int count : {2, 4})
                for (int index = 0; index < count; ++index)
                {
                    SCOPED_TRACE(testing::Message() << w << " x " << h << " x " << bpp << " align " << align << ", pass "
                                                    << index << " of " << count);
                    CBandData src = Random_Make(w, h, bpp, align, seed++);
                    CBandData expected;
                    expected.Create(w / count, h, bpp, align);
                    // The highest source pixel read is index + count * (w / count - 1), which
                    // stays below w because index is below count.
                    for (int y = 0; y < h; ++y)
                        for (int k = 0; k < w / count; ++k)
                            Pixel_Set(expected, y, k, Pixel_Get(src, y, index + count * k));
                    CBandData out;
                    ASSERT_TRUE(src.Extract_XPass(count, index, out));
                    EXPECT_EQ(Bytes_Get(out), Bytes_Get(expected));
                    EXPECT_EQ(out.Index(), src.Index());
                }
    }
}

TEST(BandPass, YPass)
{
    // Each line is one byte holding its own number plus 10, so the output shows directly which
    // lines were taken.
    CBandData src = Lines_Make(8, 5, 1, 1, {10, 11, 12, 13, 14});
    CBandData out;
    ASSERT_TRUE(src.Extract_YPass(2, 1, out));
    EXPECT_EQ(out.Height(), 2);
    EXPECT_EQ(Bytes_Get(out), (std::vector<uint8_t>{11, 13}));
    ASSERT_TRUE(src.Extract_YPass(1, 0, out));
    EXPECT_EQ(Bytes_Get(out), Bytes_Get(src));
    ASSERT_TRUE(src.Extract_YPass(3, 2, out));
    EXPECT_EQ(Bytes_Get(out), (std::vector<uint8_t>{12}));
}

TEST(BandPass, YPassRefusesCountsAndIndicesOutsideTheBand)
{
    CBandData src = Lines_Make(8, 5, 1, 1, {10, 11, 12, 13, 14});
    // Line passes follow the same index rule but take other counts too, such as 3 above.
    const std::pair<int, int> cases[] = {{0, 0}, {-1, 0}, {2, 2}, {2, -1}, {4, 7}};
    for (const auto& [count, index] : cases)
    {
        CBandData out;
        EXPECT_FALSE(src.Extract_YPass(count, index, out)) << index << " of " << count;
        EXPECT_EQ(out.Height(), 0);
    }
}

TEST(BandPass, Bit1ToBit2WorkedExamples)
{
    // A set pixel becomes the value of the dot size mode and a clear one stays 0. The pixels 1010
    // with the middle size, 2, become 10 00 10 00, which is 0x88.
    CBandData a = Lines_Make(4, 1, 1, 1, {0xA0});
    CBandData out;
    ASSERT_TRUE(a.Bit1_to_Bit2(EDotSizeMode::_2_Middle, out));
    EXPECT_EQ(out.BitsPerPixel(), 2);
    EXPECT_EQ(Bytes_Get(out), (std::vector<uint8_t>{0x88}));

    CBandData b = Lines_Make(8, 1, 1, 1, {0xFF});
    // This form returns a new band that the caller owns, hence the unique_ptr.
    std::unique_ptr<CBandData> big(b.Bit1_to_Bit2(EDotSizeMode::_3_Big));
    ASSERT_TRUE(big);
    EXPECT_EQ(Bytes_Get(*big), (std::vector<uint8_t>{0xFF, 0xFF}));

    CBandData twoBit = Lines_Make(4, 1, 2, 1, {0xFF});
    EXPECT_FALSE(twoBit.Bit1_to_Bit2(EDotSizeMode::_1_Small, out));
    EXPECT_EQ(twoBit.Bit1_to_Bit2(EDotSizeMode::_1_Small), nullptr);
    EXPECT_FALSE(b.Bit1_to_Bit2(EDotSizeMode::None, out));

    // With the empty mark the set pixels are not converted, yet the output still gets its 2-bit
    // geometry, filled with zeros.
    b.empty(true);
    ASSERT_TRUE(b.Bit1_to_Bit2(EDotSizeMode::_3_Big, out));
    EXPECT_EQ(out.BitsPerPixel(), 2);
    EXPECT_TRUE(out.IsContentEmpty_Check());
}

TEST(BandPass, Bit1ToBit2MatchesTheNibbleTables)
{
    for (bool avx2 : g_avx2Modes)
    {
        SCOPED_TRACE(avx2 ? "AVX2" : "without AVX2");
        const CAvx2Scope simd(avx2);
        const std::tuple<int, int, int> sizes[] = {{1, 2, 1},  {7, 3, 1},   {9, 2, 16},  {31, 3, 1},
                                                   {64, 2, 4}, {100, 3, 3}, {1001, 2, 1}, {257, 2, 8}};
        uint32_t seed = 50;
        for (const auto& [w, h, align] : sizes)
            for (int mode = 1; mode <= 3; ++mode)
            {
                SCOPED_TRACE(testing::Message() << w << " x " << h << " align " << align << " mode " << mode);
                const CBandData src = Random_Make(w, h, 1, align, seed++);
                CBandData expected;
                // The line length is worked out anew for 2 bits and is not always double: 100
                // pixels with align 3 take 15 bytes at 1 bit and 27 at 2.
                expected.Create(w, h, 2, align);
                for (int y = 0; y < h; ++y)
                    for (int x = 0; x < w; ++x)
                        Pixel_Set(expected, y, x, Pixel_Get(src, y, x) ? mode : 0);
                CBandData out;
                ASSERT_TRUE(src.Bit1_to_Bit2(static_cast<EDotSizeMode>(mode), out));
                EXPECT_EQ(Bytes_Get(out), Bytes_Get(expected));
            }
    }
}
} // namespace
