// The head-to-unit stage: the overlap masks on every line length, the dealing of head lines to unit
// bands with their margins, heads shorter than their units, the pools and the stream end.
#include <gtest/gtest.h>

#include "Head2Unit.h"
#include "OverlapMask.h"
#include "StageBandSupport.h"

using namespace stagetest;

namespace
{
// The standard fixes the output of mt19937, so a seed gives the same bytes on every platform and a
// failure can be repeated. The low 8 bits of each number are kept.
std::vector<uint8_t> Bytes_Random(size_t count, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(count);
    for (uint8_t& byte : bytes)
        byte = static_cast<uint8_t>(random());
    return bytes;
}

// The expected value is worked out byte by byte from an untouched copy. In an 18-byte line with an
// 8-byte mask, bytes 16 and 17 take mask bytes 0 and 1. With a 16-byte mask and a 7-byte line,
// mask bytes 7 to 15 go unused and the next line starts at the next mask row.
TEST(Head2UnitMask, EachByteTakesMaskByteAtItsPlaceModuloTheMaskLine)
{
    struct SCase
    {
        int64_t bytesPerLine, maskBytes;
    };
    // Lines of 8n + 2, 4 and 6 bytes against the 8-byte overlap masks, and masks of other widths.
    for (const SCase c : {SCase{18, 8}, SCase{4, 8}, SCase{6, 8}, SCase{24, 8}, SCase{26, 3}, SCase{16, 5},
                          SCase{7, 16}, SCase{9, 1}, SCase{40, 12}})
    {
        SCOPED_TRACE("line " + std::to_string(c.bytesPerLine) + " mask " + std::to_string(c.maskBytes));
        // More than one line is needed to show that each line starts again at byte 0 of its own
        // mask row, instead of carrying on where the last line stopped.
        const int64_t lines = 5;
        std::vector<uint8_t> band = Bytes_Random(static_cast<size_t>(lines * c.bytesPerLine), 7);
        const std::vector<uint8_t> before = band;
        const std::vector<uint8_t> mask = Bytes_Random(static_cast<size_t>(lines * c.maskBytes), 11);
        ASSERT_TRUE(Head2Unit::MaskSrc_2_Dst(band.data(), c.bytesPerLine, lines, mask.data(), c.maskBytes));
        for (int64_t r = 0; r < lines; ++r)
            for (int64_t b = 0; b < c.bytesPerLine; ++b)
                ASSERT_EQ(band[r * c.bytesPerLine + b],
                          before[r * c.bytesPerLine + b] & mask[r * c.maskBytes + b % c.maskBytes])
                    << "line " << r << " byte " << b;
    }
}

TEST(Head2UnitMask, MaskLineWithoutBytesFailsAndLeavesTheBand)
{
    settingstest::CErrorLogMark mark;
    std::vector<uint8_t> band(16, 0xA5);
    // An all-zero mask would clear whatever it touched, so an unchanged band proves that nothing
    // was applied.
    const uint8_t mask[8] = {};
    EXPECT_FALSE(Head2Unit::MaskSrc_2_Dst(band.data(), 16, 1, mask, 0));
    EXPECT_EQ(band, std::vector<uint8_t>(16, 0xA5));
    EXPECT_TRUE(mark.Has("failure")) << mark.Text();
}

// Feeds head bands to a stage and collects its unit bands. The tests describe the stage by its
// parameters and leave the input pool to Run.
class Head2UnitTest : public StageTest
{
protected:
    struct SRun
    {
        bool created = false;
        SDrained out;
        int inputEmpty = 0; // head bands back in the input's empty list after the run
        // Head bands the stage never took; all of them when Create failed.
        int inputFull = 0;
    };
    // Runs one stage from creation to exit and returns copies of its output, which stay valid
    // after the stage and its pools are gone. The shape's input is ignored and replaced by the
    // pool built here.
    SRun Run(std::vector<std::unique_ptr<CBandData>> heads, const Head2Unit::SInParam& shape, bool complete = true)
    {
        // Counted before the move below empties the vector.
        const int count = static_cast<int>(heads.size());
        auto input = Pool_Filled(std::move(heads), Location(3, 1), complete);
        // Declared after the input pool and so destroyed before it, as the stage holds a plain
        // pointer to that pool.
        Head2Unit stage;
        Head2Unit::SInParam param = shape;
        param.input = input.get();
        SRun run;
        run.created = stage.Create(param);
        if (run.created)
        {
            // The outputs must be drained while the stage runs: their pools are small, and a stage
            // with no free unit band waits instead of finishing.
            run.out = Drain(stage.OutputProcessor_Get(), stage);
            EXPECT_TRUE(stage.StopAndWaitExit(5000));
            // Checked once the thread has ended, when no head band can still be in the stage's
            // hands.
            EXPECT_EQ(input->empty_element_count(), count);
        }
        run.inputFull = input->full_element_count();
        return run;
    }
};

// The unit line d of each case's units comes from head line source[unit][d], or stays blank (-1).
TEST_F(Head2UnitTest, HeadLinesAreDealtToUnitsBetweenTheirMargins)
{
    struct SCase
    {
        const char* name;
        // Direction 1 puts the back margin at the start of the unit, direction 2 the front margin.
        int units, height, marginFront, marginBack, yDirection, headLines;
        std::vector<std::vector<int>> source;
    };
    const std::vector<SCase> cases = {
        {"back margin first", 2, 10, 1, 2, 1, 20,
         {{-1, -1, 0, 2, 4, 6, 8, 10, 12, -1}, {-1, -1, 1, 3, 5, 7, 9, 11, 13, -1}}},
        {"front margin first", 2, 10, 1, 2, 2, 20,
         {{-1, 0, 2, 4, 6, 8, 10, 12, -1, -1}, {-1, 1, 3, 5, 7, 9, 11, 13, -1, -1}}},
        // A head with abandoned nozzles holds fewer lines than its units.
        {"short head", 2, 10, 1, 2, 1, 9, {{-1, -1, 0, 2, 4, 6, 8, -1, -1, -1}, {-1, -1, 1, 3, 5, 7, -1, -1, -1, -1}}},
        {"margins cover the unit", 1, 4, 3, 3, 1, 8, {{-1, -1, -1, -1}}},
        // Settings that place lines before the band: those are left out.
        {"negative front margin", 1, 4, -2, 0, 2, 8, {{2, 3, 4, 5}}},
        {"three units", 3, 3, 0, 0, 1, 9, {{0, 3, 6}, {1, 4, 7}, {2, 5, 8}}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        // 5 pixels of 2 bits: a 2-byte line of 10 bits.
        auto head = Band_Random(5, c.headLines, 2, 2, 5);
        // These values differ from one another, so a property that is lost or copied into the
        // wrong place shows in the checks below.
        head->Property_1().YOffset = 77;
        head->Property_1().yPassIndex = 1;
        head->Property_1().xPassIndex = 3;
        head->Index_Set(9);
        // Taken before the head band moves into the pool; the expected lines are read from it.
        const auto reference = Band_Copy(*head);
        Head2Unit::SInParam param;
        param.yDirection = c.yDirection;
        // The id is kept apart from the index (100 + u against u), so swapping the two would fail.
        for (int u = 0; u < c.units; ++u)
            param.unitItems.push_back({u, 100 + u, c.height, c.marginFront, c.marginBack});
        std::vector<std::unique_ptr<CBandData>> heads;
        heads.push_back(std::move(head));
        const SRun dealt = Run(std::move(heads), param);
        ASSERT_TRUE(dealt.out.complete);
        ASSERT_EQ(dealt.out.bands.size(), static_cast<size_t>(c.units));
        for (int u = 0; u < c.units; ++u)
        {
            // One head band gives exactly one band to each unit, even a unit that the margins
            // leave blank.
            ASSERT_EQ(dealt.out.bands[static_cast<size_t>(u)].size(), 1u);
            const CBandData& unit = *dealt.out.bands[static_cast<size_t>(u)][0];
            // The unit keeps its full height even when the head is too short to fill it. This
            // stops the test on a mismatch, since the loop below reads lines up to that height.
            ASSERT_EQ(unit.Height(), c.height);
            ASSERT_EQ(unit.Width(), 5);
            EXPECT_EQ(unit.BitsPerPixel(), 2);
            EXPECT_EQ(unit.UnitIndex(), u);
            EXPECT_EQ(unit.UnitId(), 100 + u);
            EXPECT_EQ(unit.YOffset(), 77);
            EXPECT_EQ(unit.Property_1().yPassIndex, 1);
            EXPECT_EQ(unit.Property_1().xPassIndex, 3);
            EXPECT_EQ(unit.Index(), 9);
            // Lines without a source must be zero throughout, so old contents of a reused unit
            // band would be caught as well as wrongly dealt lines.
            for (int d = 0; d < c.height; ++d)
            {
                const int from = c.source[static_cast<size_t>(u)][static_cast<size_t>(d)];
                if (from < 0)
                    EXPECT_TRUE(Line_IsZero(unit, d)) << "unit " << u << " line " << d;
                else
                    EXPECT_EQ(Line_Get(unit, d), Line_Get(*reference, from)) << "unit " << u << " line " << d;
            }
        }
    }
}

// Head line r after both masks, by bytes: head-end mask row r over the first headRows lines, tail-end
// mask row r - (height - tailRows) over the last tailRows lines, each as far as the band and the mask go.
std::vector<uint8_t> MaskedLine(const CBandData& head, int r, const Head2Unit::SInParam& param)
{
    // Starts from the unmasked line and clears bits for each mask in turn. A line within reach of
    // both masks gets both, and a null mask leaves its end alone.
    std::vector<uint8_t> line = Line_Get(head, r);
    const int height = head.Height();
    if (const OverlapMask* mask = param.overlapMask_head)
        if (r < param.headOverlap.overlapNozzles_Head && r < mask->Rows())
            for (size_t b = 0; b < line.size(); ++b)
                line[b] &= mask->Mask_head()[r * 8 + b % 8];
    if (const OverlapMask* mask = param.overlapMask_tail)
    {
        const int row = r - (height - param.headOverlap.overlapNozzles_Tail);
        if (row >= 0 && row < mask->Rows())
            for (size_t b = 0; b < line.size(); ++b)
                line[b] &= mask->Mask_tail()[row * 8 + b % 8];
    }
    return line;
}

// Compares the stage with MaskedLine, a plain byte-wise version of the same rule, for lines that
// are not whole multiples of the 8-byte mask row and for overlaps larger than the head.
TEST_F(Head2UnitTest, OverlapMasksCoverTheHeadEndsOnAnyLineLength)
{
    struct SCase
    {
        const char* name;
        int width, bitsPerPixel; // bytes per line at a 2-byte alignment
        int lines, headRows, tailRows;
        bool headMask, tailMask;
        int maskRows_head, maskRows_tail;
    };
    // The overlap rows and the mask's own rows are set separately: with 0 tail rows and a 4-row
    // mask, no line may be masked at the tail.
    const std::vector<SCase> cases = {
        {"8n + 2 bytes", 72, 2, 12, 3, 4, true, true, 3, 4},
        {"4 bytes, tail rows 0", 16, 2, 12, 5, 0, true, true, 5, 4},
        {"6 bytes, head rows 0", 48, 1, 12, 0, 3, true, true, 4, 3},
        {"more overlap rows than lines", 72, 2, 6, 8, 9, true, true, 8, 9},
        {"no masks", 16, 2, 8, 3, 3, false, false, 1, 1},
        {"8-byte lines", 64, 1, 10, 4, 4, true, true, 4, 4},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        auto headMask = OverlapMask::Create({c.maskRows_head, 0, 0, 0, 0.0f, c.bitsPerPixel, 50});
        auto tailMask = OverlapMask::Create({c.maskRows_tail, 0, 0, 0, 0.0f, c.bitsPerPixel, 30});
        ASSERT_TRUE(headMask && tailMask);
        Head2Unit::SInParam param;
        param.headOverlap.overlapNozzles_Head = c.headRows;
        param.headOverlap.overlapNozzles_Tail = c.tailRows;
        // Both masks are created in every case; a null pointer here is what tells the stage to
        // leave an end unmasked.
        param.overlapMask_head = c.headMask ? headMask.get() : nullptr;
        param.overlapMask_tail = c.tailMask ? tailMask.get() : nullptr;
        // Every case has an even number of lines, so two units without margins hold the whole head
        // and each masked line can be checked.
        param.unitItems = {{0, 1, c.lines / 2, 0, 0}, {1, 2, c.lines / 2, 0, 0}};
        auto head = Band_Random(c.width, c.lines, c.bitsPerPixel, 2, 21);
        const auto reference = Band_Copy(*head);
        std::vector<std::unique_ptr<CBandData>> heads;
        heads.push_back(std::move(head));
        const SRun run = Run(std::move(heads), param);
        ASSERT_TRUE(run.out.complete);
        for (int u = 0; u < 2; ++u)
        {
            const CBandData& unit = *run.out.bands[static_cast<size_t>(u)].at(0);
            // Two units without margins take alternate lines: line j of unit u is head line u + 2
            // * j.
            for (int j = 0; j < unit.Height(); ++j)
                EXPECT_EQ(Line_Get(unit, j), MaskedLine(*reference, u + 2 * j, param)) << "unit " << u << " line " << j;
        }
    }
}

TEST_F(Head2UnitTest, PoolsCarryTheHeadLocationWithTheUnitPlaceAndEndWithTheStream)
{
    // Empty but already complete, so the stage meets the end of the stream without ever getting a
    // band.
    auto input = Pool_Filled({}, Location(3, 1), true);
    Head2Unit stage;
    Head2Unit::SInParam param;
    param.input = input.get();
    param.unitItems = {{0, 10, 4, 0, 0}, {1, 11, 4, 0, 0}, {2, 12, 4, 0, 0}};
    ASSERT_TRUE(stage.Create(param));
    const auto& pools = stage.OutputProcessor_Get();
    ASSERT_EQ(pools.size(), 3u);
    for (size_t i = 0; i < pools.size(); ++i)
    {
        EXPECT_EQ(pools[i]->DataLocation().colorIndex, 3);
        EXPECT_EQ(pools[i]->DataLocation().headIndex, 1);
        // The unit's place in the pool's location is its position among the unit items (0, 1, 2),
        // not its id (10, 11, 12).
        EXPECT_EQ(pools[i]->DataLocation().unitIndex, static_cast<int>(i));
        EXPECT_EQ(pools[i]->capacity(), Head2Unit::kOutputPoolBands);
    }
    // No band at all: the outputs are marked complete and the thread ends.
    const SDrained out = Drain(pools, stage);
    EXPECT_TRUE(out.complete);
    EXPECT_TRUE(stage.Wait_Exit(5000));
}

TEST_F(Head2UnitTest, ManyHeadBandsAllComeBackOnce)
{
    Head2Unit::SInParam param;
    param.unitItems = {{0, 1, 3, 0, 0}, {1, 2, 3, 0, 0}};
    std::vector<std::unique_ptr<CBandData>> heads;
    // Nine bands are more than an output pool holds, so the stage can finish only by reusing the
    // unit bands that Drain gives back.
    for (int b = 0; b < 9; ++b)
    {
        heads.push_back(Band_Random(13, 6, 1, 2, 100 + b));
        heads.back()->Index_Set(b);
    }
    const SRun run = Run(std::move(heads), param);
    ASSERT_TRUE(run.out.complete);
    // Each pool must hold indices 0 to 8 in order: none lost, repeated or overtaken.
    for (const auto& pool : run.out.bands)
    {
        ASSERT_EQ(pool.size(), 9u);
        for (int b = 0; b < 9; ++b)
            EXPECT_EQ(pool[static_cast<size_t>(b)]->Index(), b);
    }
    // Run has checked that all nine came back to the empty list; this checks that none still waits
    // in the full one.
    EXPECT_EQ(run.inputFull, 0);
}

TEST_F(Head2UnitTest, CreateRefusesNoInputOrNoUnit)
{
    settingstest::CErrorLogMark mark;
    auto input = Pool_Filled({}, Location(0, 0), true);
    // A separate stage for each refusal, so the second cannot fail merely because of what the
    // first left behind.
    Head2Unit noUnits;
    Head2Unit::SInParam param;
    param.input = input.get();
    EXPECT_FALSE(noUnits.Create(param));
    Head2Unit noInput;
    param.input = nullptr;
    param.unitItems = {{0, 1, 4, 0, 0}};
    EXPECT_FALSE(noInput.Create(param));
    // Each refused Create logs exactly one failure.
    EXPECT_EQ(mark.Count("failure"), 2u) << mark.Text();
}
} // namespace

namespace
{
// Destroys a stage that is blocked on a full output pool. Its destructor has to end the wait and
// return the head band in hand, or the input pool would stay one band short.
TEST_F(Head2UnitTest, DeletedWhileItWaitsForItsConsumerGivesTheHeadBandBack)
{
    std::vector<std::unique_ptr<CBandData>> heads;
    for (int b = 0; b < 4; ++b)
        heads.push_back(Band_Random(8, 4, 1, 2, b));
    // Not marked complete, so the stage cannot end by itself through the end of the stream.
    auto input = Pool_Filled(std::move(heads), Location(0, 0), false);
    {
        // The inner block destroys the stage while the input pool is still alive to be counted.
        Head2Unit stage;
        Head2Unit::SInParam param;
        param.input = input.get();
        // With a single unit each head band makes one unit band, so the number of head bands given
        // back equals the number of filled output bands.
        param.unitItems = {{0, 1, 4, 0, 0}};
        ASSERT_TRUE(stage.Create(param));
        // Unit bands fill the pool; the next head band is then held while the stage waits.
        constexpr int kFilled = Head2Unit::kOutputPoolBands;
        // Waits for the exact blocked state. If the pool held 2 bands, 2 head bands would be back,
        // 1 held and 1 still waiting. Deleting the stage earlier would not test the wait.
        ASSERT_TRUE(Eventually(
            [&] { return input->full_element_count() == 4 - kFilled - 1 && input->empty_element_count() == kFilled; }));
    }
    // One more than before the stage was destroyed: the held band has come back. The next check
    // shows that the stage took no further band on its way out.
    EXPECT_EQ(input->empty_element_count(), Head2Unit::kOutputPoolBands + 1);
    EXPECT_EQ(input->full_element_count(), 4 - Head2Unit::kOutputPoolBands - 1);
}
} // namespace
