/*
 * Checks the quarter turns of a band, single-threaded and split over threads. Small turns are
 * worked out as literal bytes, and larger ones are compared with the per-pixel reference, with the
 * AVX2 loops on and off. The threaded turns are measured against the single-threaded ones, which
 * the reference has already covered. The last tests replace the worker parts of the thread
 * coordinator to see that a failure reaches its result.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>

#include "BandReference.h"
#include "CBandData.h"
#include "../TiberonTemplates/FastClock.h"
#include "CTiberonClock.h"
#include "Rotate_Thread_Base.h"

using namespace BandReference;

namespace bandrotatetest
{
struct SExample
{
    const char* name;
    int width, height, bitsPerPixel, align;
    // An initializer_list does not own its bytes, so an entry is valid only while the braced list
    // it was built from lives. Here the table is built in place and used in the same test.
    std::initializer_list<uint8_t> lines;
    bool clockwise;
    int outWidth, outHeight, outBytesPerLine;
    std::vector<uint8_t> outFirstBytes; // first byte of every output line
};

TEST(BandRotate, WorkedExamples)
{
    const SExample examples[] = {
        {"1-bit clockwise", 3, 2, 1, 1, {0xC0, 0x20}, true, 2, 3, 1, {0x40, 0x40, 0x80}},
        {"1-bit anticlockwise", 3, 2, 1, 1, {0xC0, 0x20}, false, 2, 3, 1, {0x40, 0x80, 0x80}},
        {"2-bit clockwise", 2, 1, 2, 1, {0x60}, true, 1, 2, 1, {0x40, 0x80}},
        {"2-bit anticlockwise", 2, 1, 2, 1, {0x60}, false, 1, 2, 1, {0x80, 0x40}},
    };
    for (const auto& e : examples)
    {
        SCOPED_TRACE(e.name);
        CBandData src = Lines_Make(e.width, e.height, e.bitsPerPixel, e.align, e.lines);
        CBandData out;
        ASSERT_TRUE(e.clockwise ? src.Rotate_Clockwise90(out) : src.Rotate_Anticlockwise90(out));
        EXPECT_EQ(out.Width(), e.outWidth);
        EXPECT_EQ(out.Height(), e.outHeight);
        EXPECT_EQ(out.BytesPerLine(), e.outBytesPerLine);
        EXPECT_EQ(out.BitsPerPixel(), e.bitsPerPixel);
        // No output here is wider than one byte, so the first byte of a line holds all its pixels.
        for (int y = 0; y < out.Height(); ++y)
            EXPECT_EQ(out.m_buffer[y * out.BytesPerLine()], e.outFirstBytes[y]) << "line " << y;
    }
}

TEST(BandRotate, UsageBandTurnsToOneBit)
{
    // The empty list leaves the band zero. With align 16 the second line starts at byte 16.
    CBandData band = Lines_Make(2, 2, 2, 16, {});
    band.m_buffer[0] = 0xF0;
    band.m_buffer[16] = 0x30;
    std::unique_ptr<CBandData> out(band.Rotate_Clockwise90_To_1Bit());
    ASSERT_TRUE(out);
    EXPECT_EQ(out->Width(), 2);
    EXPECT_EQ(out->Height(), 4);
    EXPECT_EQ(out->BytesPerLine(), 16);
    // Each of the 4 bits in a source line becomes an output line. The source bits are 1111 above
    // 0011, and the lower line lands on the left, so the first two output lines are 01 and the
    // last two 11.
    const uint8_t expected[] = {0x40, 0x40, 0xC0, 0xC0};
    for (int y = 0; y < 4; ++y)
        EXPECT_EQ(out->m_buffer[y * 16], expected[y]);
    EXPECT_TRUE(CBandData::Usage());
}

TEST(BandRotate, DispatchersRefuseOtherDepthsAndKinds)
{
    CBandData band;
    // A depth of 4 bits has no turn, so the forms with an output return false and those that
    // return a band give null.
    band.Create(4, 4, 4, 1);
    CBandData out;
    EXPECT_FALSE(band.Rotate_Clockwise90(out));
    EXPECT_FALSE(band.Rotate_Anticlockwise90(out));
    EXPECT_EQ(band.Rotate_Clockwise90(), nullptr);
    EXPECT_EQ(band.Rotate_Anticlockwise90(), nullptr);
    EXPECT_FALSE(band.Rotate_Anticlockwise90(3, out));
    EXPECT_FALSE(band.Rotate_Anticlockwise90(0, out));

    // Turns called directly on a depth they do not take refuse instead of overrunning the output.
    CBandData one = Random_Make(40, 24, 1, 1, 1);
    CBandData two = Random_Make(40, 24, 2, 1, 2);
    EXPECT_FALSE(one.Rotate_Clockwise90_2Bit_To_2Bit(out));
    EXPECT_FALSE(one.Rotate_Anticlockwise90_2Bit_To_2Bit(out));
    EXPECT_EQ(one.Rotate_Clockwise90_2Bit_To_2Bit(), nullptr);
    // A turn to 2 bits pairs the bits of two 1-bit lines, so a source that already has 2 bits is
    // refused.
    EXPECT_FALSE(two.Rotate_Anticlockwise90(2, out));
}

// Awkward sizes: fewer than 8 bits per line, lines not a multiple of 8 bits, heights around the
// 16-line groups and the 512-line tiles, and byte columns around the 64-byte tiles.
const std::tuple<int, int, int, int> g_sizes[] = {
    {1, 1, 1, 1},   {3, 2, 1, 1},    {7, 5, 1, 1},    {5, 3, 2, 1},     {9, 17, 1, 1},  {13, 15, 2, 4},
    {16, 16, 1, 1}, {33, 31, 2, 16}, {100, 7, 1, 16}, {129, 33, 1, 3},  {61, 40, 2, 1}, {530, 9, 1, 1},
    {8, 530, 1, 2}, {257, 513, 2, 1}, {600, 70, 1, 8}, {70, 1030, 2, 16},
};

TEST(BandRotate, EveryTurnMatchesThePerPixelReference)
{
    for (bool avx2 : g_avx2Modes)
    {
        SCOPED_TRACE(avx2 ? "AVX2" : "without AVX2");
        const CAvx2Scope simd(avx2);
        // Restarting the seed gives both modes the same bands, so a failure in only one of them
        // points to its loops.
        uint32_t seed = 1;
        for (const auto& [w, h, bpp, align] : g_sizes)
        {
            SCOPED_TRACE(testing::Message() << w << " x " << h << " x " << bpp << " align " << align);
            const CBandData src = Random_Make(w, h, bpp, align, seed++);
            // Shared by all turns of this size, so each one also has to replace the geometry and
            // bytes left by the turn before.
            CBandData out;
            ASSERT_TRUE(src.Rotate_Clockwise90_To_1Bit(out));
            EXPECT_EQ(Bytes_Get(out), Bytes_Get(Rotate(src, ETurn::Clockwise_To_1Bit)));
            ASSERT_TRUE(src.Rotate_Anticlockwise90_To_1Bit(out));
            EXPECT_EQ(Bytes_Get(out), Bytes_Get(Rotate(src, ETurn::Anticlockwise_To_1Bit)));
            if (bpp == 2)
            {
                ASSERT_TRUE(src.Rotate_Clockwise90_2Bit_To_2Bit(out));
                EXPECT_EQ(Bytes_Get(out), Bytes_Get(Rotate(src, ETurn::Clockwise_2Bit)));
                ASSERT_TRUE(src.Rotate_Anticlockwise90_2Bit_To_2Bit(out));
                EXPECT_EQ(Bytes_Get(out), Bytes_Get(Rotate(src, ETurn::Anticlockwise_2Bit)));
            }
            else
            {
                // Pairs of lines become pixels, so an odd last line is dropped. The 1 x 1 band
                // therefore gives an output of width 0, and the turn must still succeed.
                ASSERT_TRUE(src.Rotate_Anticlockwise90(2, out));
                const CBandData expected = Rotate(src, ETurn::Anticlockwise_1Bit_To_2Bit);
                EXPECT_EQ(out.Width(), expected.Width());
                EXPECT_EQ(out.BitsPerPixel(), 2);
                EXPECT_EQ(Bytes_Get(out), Bytes_Get(expected));
            }
            // The attributes have to follow the pixels. Index depends on the seed, and the other
            // two are the fixed values given to every random band.
            EXPECT_EQ(out.Index(), src.Index());
            EXPECT_EQ(out.ColorIndex(), 3);
            EXPECT_TRUE(out.multi_use());
        }
    }
}

// 2-bit bands wider than one column tile and taller than one row tile, with partial last bytes and
// partial 64-line groups, rotated into one reused output band as the pipeline's pools do: every byte
// must come out as the per-pixel reference has it, whatever the band held before.
TEST(BandRotate, TwoBitTurnsAcrossTilesIntoAReusedBand)
{
    const std::tuple<int, int, int> sizes[] = {{1030, 300, 1}, {517, 777, 4}, {2050, 131, 16}, {4, 1100, 1}};
    for (bool avx2 : g_avx2Modes)
    {
        SCOPED_TRACE(avx2 ? "AVX2" : "without AVX2");
        const CAvx2Scope simd(avx2);
        uint32_t seed = 300;
        // Kept outside the loop over the sizes, so the band shrinks and grows between turns, and
        // bytes left from a larger picture would show up in the comparison.
        CBandData out;
        for (const auto& [w, h, align] : sizes)
        {
            SCOPED_TRACE(testing::Message() << w << " x " << h << " align " << align);
            const CBandData src = Random_Make(w, h, 2, align, seed++);
            ASSERT_TRUE(src.Rotate_Clockwise90_2Bit_To_2Bit(out));
            EXPECT_EQ(Bytes_Get(out), Bytes_Get(Rotate(src, ETurn::Clockwise_2Bit)));
            ASSERT_TRUE(src.Rotate_Anticlockwise90_2Bit_To_2Bit(out));
            EXPECT_EQ(Bytes_Get(out), Bytes_Get(Rotate(src, ETurn::Anticlockwise_2Bit)));
            ASSERT_TRUE(src.Rotate_Clockwise90_To_1Bit(out));
            EXPECT_EQ(Bytes_Get(out), Bytes_Get(Rotate(src, ETurn::Clockwise_To_1Bit)));
        }
    }
}

TEST(BandRotate, ClockwiseThenAnticlockwiseGivesTheBandBack)
{
    uint32_t seed = 100;
    for (const auto& [w, h, bpp, align] : g_sizes)
    {
        SCOPED_TRACE(testing::Message() << w << " x " << h << " x " << bpp);
        const CBandData src = Random_Make(w, h, bpp, align, seed++);
        CBandData turned, back;
        ASSERT_TRUE(src.Rotate_Clockwise90(turned));
        // Clockwise moves pixel (x, y) to line x, column H - 1 - y, and the turn back puts that on
        // line y, column x again. Nothing is lost, because both calls keep the depth. The align is
        // kept as well, so even the padded bytes must match.
        ASSERT_TRUE(turned.Rotate_Anticlockwise90(back));
        if (bpp == 1)
        {
            EXPECT_EQ(back.Property().Width, w);
            EXPECT_EQ(Bytes_Get(back), Bytes_Get(src));
        }
        else
        {
            // 2-bit bands keep their depth through the dispatchers.
            EXPECT_EQ(back.BitsPerPixel(), 2);
            EXPECT_EQ(Bytes_Get(back), Bytes_Get(src));
        }
    }
}

TEST(BandRotate, ThreadedEqualsSingleThreadedByteForByte)
{
    // Declared before the bands and threads of the test, so it is destroyed after them.
    const CTestClockSpeedUp fastClock;
    uint32_t seed = 200;
    for (const auto& [w, h, bpp, align] : g_sizes)
    {
        SCOPED_TRACE(testing::Message() << w << " x " << h << " x " << bpp);
        const CBandData src = Random_Make(w, h, bpp, align, seed++);
        CBandData single;
        ASSERT_TRUE(src.Rotate_Clockwise90_To_1Bit(single));
        // The threaded form returns a new band, or null on failure, so the pointer is checked
        // before it is used.
        std::unique_ptr<CBandData> threaded(src.Rotate_Clockwise90_To_1Bit_MultipleThread());
        ASSERT_TRUE(threaded);
        EXPECT_EQ(Bytes_Get(*threaded), Bytes_Get(single));
        EXPECT_EQ(threaded->Width(), single.Width());

        ASSERT_TRUE(src.Rotate_Anticlockwise90_To_1Bit(single));
        // The reset also deletes the band of the clockwise turn.
        threaded.reset(src.Rotate_Anticlockwise90_To_1Bit_MultileThread());
        ASSERT_TRUE(threaded);
        EXPECT_EQ(Bytes_Get(*threaded), Bytes_Get(single));
    }
}

TEST(BandRotate, ThreadedRotationOfAnEmptyBandGivesAnEmptyBand)
{
    CBandData empty;
    std::unique_ptr<CBandData> out(empty.Rotate_Clockwise90_To_1Bit_MultipleThread());
    // Null means failure, so a band without pixels has to come back as a real band with no bytes.
    ASSERT_TRUE(out);
    EXPECT_EQ(out->m_validLen, 0);
}

// Parts that fail, and a coordinator that cannot make parts: the coordinator must report the
// failure (the threaded rotation then hands back null, not a half-written band).
class CFailingPart : public Rotate_Thread_Part_Base
{
public:
    // The thread must be finished before this destructor ends. After that the override of
    // RunDataRotate is gone, and a thread still running would call into a part that is half
    // destroyed.
    ~CFailingPart() override { StopAndWaitExit(CTiberonClock::Infinite); }

protected:
    bool RunDataRotate() override { return false; }
};

class CCoordinator_FailingParts : public CRotate_Clockwise90_To_1Bit
{
public:
    explicit CCoordinator_FailingParts(bool noParts) : m_noParts(noParts) {}
    // Waits here for the same reason as the part does: NewSubThread is overridden in this class
    // and must not be called once its members are gone.
    ~CCoordinator_FailingParts() override { StopAndWaitExit(CTiberonClock::Infinite); }

protected:
    // Null plays the case where no part can be made, and the other choice gives parts that start
    // but report failure.
    Rotate_Thread_Part_Base* NewSubThread() override { return m_noParts ? nullptr : new CFailingPart(); }
    // Set in the constructor and not written again, so it needs no lock whichever thread calls
    // NewSubThread.
    bool m_noParts;
};

TEST(BandRotateThreads, CoordinatorReportsFailedOrMissingParts)
{
    const CTestClockSpeedUp fastClock;
    const CBandData src = Random_Make(200, 20, 1, 1, 7);
    for (bool noParts : {false, true})
    {
        SCOPED_TRACE(noParts ? "no parts" : "failing parts");
        CBandData out;
        // An ordinary turn first gives the output its turned geometry, since the coordinator is
        // handed a band to fill.
        ASSERT_TRUE(src.Rotate_Clockwise90_To_1Bit(out));
        CCoordinator_FailingParts coordinator(noParts);
        // Starting succeeds even when the parts are going to fail. The failure shows only in the
        // result, which is read after the coordinator has ended.
        ASSERT_TRUE(coordinator.Create(src, out, 6));
        ASSERT_TRUE(coordinator.Wait_Exit(CTiberonClock::Infinite));
        EXPECT_FALSE(coordinator.Result_Get());
    }
}

TEST(BandRotateThreads, CoordinatorRefusesNoWorkersAndSucceedsWithParts)
{
    const CBandData src = Random_Make(100, 9, 2, 1, 8);
    CBandData out;
    ASSERT_TRUE(src.Rotate_Clockwise90_To_1Bit(out));
    CRotate_Clockwise90_To_1Bit refused;
    // With no workers nobody could do the turn, so this is refused at the start and not through
    // the result.
    EXPECT_FALSE(refused.Create(src, out, 0));

    CBandData target;
    ASSERT_TRUE(src.Rotate_Clockwise90_To_1Bit(target));
    // Sizing the target by a real turn also filled it with the right answer. Clearing it makes
    // sure that the bytes compared below were written by the threads.
    std::fill(target.m_buffer, target.m_buffer + target.m_validLen, 0);
    CRotate_Clockwise90_To_1Bit coordinator;
    ASSERT_TRUE(coordinator.Create(src, target, 6));
    // The wait has to come before the result and the bytes are read, because the parts may still
    // be writing until then.
    ASSERT_TRUE(coordinator.Wait_Exit(CTiberonClock::Infinite));
    EXPECT_TRUE(coordinator.Result_Get());
    EXPECT_EQ(Bytes_Get(target), Bytes_Get(out));
}

} // namespace bandrotatetest
