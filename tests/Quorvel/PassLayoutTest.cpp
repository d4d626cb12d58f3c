// The layout thread on explicit masks: where each line's X passes land, the output band heights, the
// refused inputs and pass counts.
#include <gtest/gtest.h>

#include <functional>

#include "PassLayout.h"
#include "QuorvelTestSupport.h"

using namespace quorveltest;

namespace
{
CMaskData_Base::SValues Values(int m, int n, int bandHeight, int base, std::vector<int> offsetX,
                               std::vector<int> offsetY, int bits = 1)
{
    CMaskData_Base::SValues v;
    v.xResPass = m;
    v.yResPass = n;
    v.maskBitsPerPixel = bits;
    v.bandHeight = bandHeight;
    v.windowHeight = bandHeight;
    v.maskBytesPerLine = 4;
    v.passOffset_Base = base;
    v.passOffset_X = std::move(offsetX);
    v.passOffset_Y = std::move(offsetY);
    return v;
}

std::vector<std::vector<int>> Identity(int m, int n)
{
    std::vector<int> list;
    for (int j = 0; j < n; ++j)
        list.push_back(j);
    return std::vector<std::vector<int>>(static_cast<size_t>(m), list);
}

struct SRun
{
    bool created = false;
    SDrained out;
};

SRun Layout_Run(const CMaskData_Base::SValues& values, std::vector<std::unique_ptr<CBandData>> bands,
                std::vector<std::vector<int>> table)
{
    CMaskData_Base mask(values);
    auto input = Pool_Filled(std::move(bands), 3, true);
    PassLayout layout;
    SRun run;
    run.created = layout.Create({100000, &mask, input.get(), std::move(table)});
    if (run.created)
        run.out = Drain(*layout.OutputProcessor_Get(), layout, 60000, layout.Ring_Get());
    return run;
}

std::vector<uint8_t> Bytes(size_t n, uint8_t value)
{
    return std::vector<uint8_t>(n, value);
}

// Every output line, in order over all output bands.
std::vector<std::vector<uint8_t>> AllLines(const SDrained& out)
{
    std::vector<std::vector<uint8_t>> lines;
    for (const auto& band : out.bands)
        for (int i = 0; i < band->Height(); ++i)
            lines.push_back(Line_Get(*band, i));
    return lines;
}

TEST(PassLayoutTest, OnePassWithoutOffsetsGivesTheInputBack)
{
    const std::vector<std::vector<uint8_t>> lines = {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}};
    const SRun run = Layout_Run(Values(1, 1, 2, 0, {0}, {0}),
                                BandList(Band_Make(32, 1, 4, {lines[0], lines[1]}), Band_Make(32, 1, 4, {lines[2], lines[3]})),
                                Identity(1, 1));
    ASSERT_TRUE(run.created);
    EXPECT_TRUE(run.out.complete);
    ASSERT_EQ(run.out.bands.size(), 2u);
    EXPECT_EQ(AllLines(run.out), lines);
    EXPECT_EQ(run.out.bands[0]->Index(), 0);
    EXPECT_EQ(run.out.bands[1]->Index(), 1);
    EXPECT_EQ(run.out.bands[1]->ColorIndex(), 3);
}

// One full input line, the rest blank: the X passes land at their own rows. Lines of 6 bytes (2-byte
// alignment) show that the last 2 bytes of a 4n + 2-byte line are laid out too.
TEST(PassLayoutTest, XPassesLandAtTheirRowsOverEveryByteOfTheLine)
{
    struct SCase
    {
        const char* name;
        int m;
        int bits;
        std::vector<int> offsetX;
        int base;
        std::vector<std::vector<uint8_t>> rows; // wanted first rows, each repeated over the 6 bytes
    };
    const std::vector<SCase> cases = {
        {"two passes apart", 2, 1, {0, 1}, 1, {{0x55}, {0xAA}}},
        {"two passes merged", 2, 1, {0, 0}, 0, {{0xFF}}},
        {"two passes of 2 bits apart", 2, 2, {0, 1}, 1, {{0x33}, {0xCC}}},
        {"three passes merged", 3, 1, {0, 0, 0}, 0, {{0xFF}}},
        {"three passes, pass 0 alone", 3, 1, {0, 1, 1}, 1, {{0x6D, 0xB6, 0xDB}, {0x92, 0x49, 0x24}}},
        {"four passes apart", 4, 1, {0, 1, 2, 3}, 3, {{0x11}, {0x22}, {0x44}, {0x88}}},
        {"four passes of 2 bits apart", 4, 2, {0, 1, 2, 3}, 3, {{0x03}, {0x0C}, {0x30}, {0xC0}}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        const int width = 48 / c.bits; // 6 bytes, aligned to 2 bytes
        const SRun run = Layout_Run(Values(c.m, 1, 4, c.base, c.offsetX, {0}, c.bits),
                                    BandList(Band_Make(width, c.bits, 2, {Bytes(6, 0xFF), Bytes(6, 0), Bytes(6, 0), Bytes(6, 0)})),
                                    Identity(c.m, 1));
        ASSERT_TRUE(run.created);
        ASSERT_TRUE(run.out.complete);
        const auto lines = AllLines(run.out);
        ASSERT_EQ(lines.size(), 4u + static_cast<size_t>(c.base));
        EXPECT_EQ(lines[0].size(), 6u);
        for (size_t r = 0; r < lines.size(); ++r)
        {
            std::vector<uint8_t> want(6, 0);
            if (r < c.rows.size())
                for (size_t b = 0; b < 6; ++b)
                    want[b] = c.rows[r][b % c.rows[r].size()];
            EXPECT_EQ(lines[r], want) << "row " << r;
        }
    }
}

// Y phases with a mini-step table: with N = 2 and M = 1 the line of phase y goes to row
// group + h + offset[h], h = inverse[y].
TEST(PassLayoutTest, LinePhasesFollowTheInverseMiniStepTable)
{
    // offset[h] = Base - PassOffset_Y[h] = 2 - 2h: h = 0 -> +2, h = 1 -> +0.
    const SRun run = Layout_Run(Values(1, 2, 2, 2, {0}, {0, 2}),
                                BandList(Band_Make(32, 1, 4, {{1, 1, 1, 1}, {2, 2, 2, 2}})), {{1, 0}});
    ASSERT_TRUE(run.created);
    ASSERT_TRUE(run.out.complete);
    const auto lines = AllLines(run.out);
    ASSERT_EQ(lines.size(), 4u);
    // Line 0 (y 0, h 1) -> row 0 + 1 + 0; line 1 (y 1, h 0) -> row 0 + 0 + 2.
    EXPECT_EQ(lines[0], Bytes(4, 0));
    EXPECT_EQ(lines[1], Bytes(4, 1));
    EXPECT_EQ(lines[2], Bytes(4, 2));
    EXPECT_EQ(lines[3], Bytes(4, 0));
}

TEST(PassLayoutTest, OutputLinesAreInputLinesPlusTheLargestOffsetAndBlankBandsCount)
{
    std::vector<std::unique_ptr<CBandData>> bands;
    for (int b = 0; b < 3; ++b)
        bands.push_back(Band_Make(32, 1, 4, std::vector<std::vector<uint8_t>>(100, Bytes(4, b == 1 ? 0 : 0x0F))));
    const SRun run = Layout_Run(Values(2, 1, 100, 40, {0, 40}, {0}), std::move(bands), Identity(2, 1));
    ASSERT_TRUE(run.created);
    ASSERT_TRUE(run.out.complete);
    std::vector<int> heights;
    for (const auto& band : run.out.bands)
        heights.push_back(band->Height());
    EXPECT_EQ(heights, (std::vector<int>{100, 100, 100, 40}));
    // The blank middle band wrote nothing: pass 1 (0x05) of a line lands at its own row, pass 0 (0x0A)
    // 40 rows lower.
    const auto lines = AllLines(run.out);
    ASSERT_EQ(lines.size(), 340u);
    EXPECT_EQ(lines[0], Bytes(4, 0x05));
    EXPECT_EQ(lines[40], Bytes(4, 0x0F));
    EXPECT_EQ(lines[139], Bytes(4, 0x0A));
    for (int r : {140, 170, 199})
        EXPECT_EQ(lines[static_cast<size_t>(r)], Bytes(4, 0)) << r;
    EXPECT_EQ(lines[200], Bytes(4, 0x05));
    EXPECT_EQ(lines[240], Bytes(4, 0x0F));
    EXPECT_EQ(lines[339], Bytes(4, 0x0A));
}

// Failing steps end the thread without the complete mark and log why.
TEST(PassLayoutTest, BadPassCountsAndMismatchedBandsFailTheirStep)
{
    struct SCase
    {
        const char* name;
        CMaskData_Base::SValues values;
        std::vector<std::vector<int>> table;
        std::function<std::vector<std::unique_ptr<CBandData>>()> bands;
        const char* logged;
    };
    auto blankThenFull = [] {
        return BandList(Band_Make(32, 1, 4, {Bytes(4, 0)}), Band_Make(32, 1, 4, {Bytes(4, 0xFF)}));
    };
    const std::vector<SCase> cases = {
        {"five X passes", Values(5, 1, 4, 0, {0, 0, 0, 0, 0}, {0}), Identity(5, 1), blankThenFull, "XResPass = 5"},
        {"no X pass", Values(0, 1, 4, 0, {}, {0}), {}, blankThenFull, "m_processState = 1"},
        {"band taller than BandHeight", Values(1, 1, 2, 0, {0}, {0}), Identity(1, 1),
         [] { return BandList(Band_Make(32, 1, 4, {Bytes(4, 1), Bytes(4, 1), Bytes(4, 1)})); }, "m_processState = 5"},
        {"bits per pixel other than the mask's", Values(1, 1, 2, 0, {0}, {0}, 2), Identity(1, 1),
         [] { return BandList(Band_Make(32, 1, 4, {Bytes(4, 1)})); }, "m_processState = 5"},
        {"width other than the first band's", Values(1, 1, 2, 0, {0}, {0}), Identity(1, 1),
         [] { return BandList(Band_Make(32, 1, 4, {Bytes(4, 1)}), Band_Make(64, 1, 4, {Bytes(8, 1)})); },
         "m_processState = 5"},
        {"alignment other than the first band's", Values(1, 1, 2, 0, {0}, {0}), Identity(1, 1),
         [] { return BandList(Band_Make(48, 1, 2, {Bytes(6, 1)}), Band_Make(48, 1, 4, {Bytes(8, 1)})); },
         "m_processState = 5"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        settingstest::CErrorLogMark mark;
        const SRun run = Layout_Run(c.values, c.bands(), c.table);
        ASSERT_TRUE(run.created);
        EXPECT_FALSE(run.out.complete);
        EXPECT_TRUE(mark.Has(c.logged)) << mark.Text();
        EXPECT_TRUE(mark.Has("failure"));
    }
    // The five-pass case fails only at the band that is not blank: the blank one went out first.
    const SRun five = Layout_Run(cases[0].values, blankThenFull(), cases[0].table);
    ASSERT_EQ(five.out.bands.size(), 1u);
    EXPECT_EQ(five.out.bands[0]->Height(), 1);
}
} // namespace

// The output bands are views of the ring: a band held by its reader keeps its lines while the layout
// has more input, and the layout lays the next band only once the band is back, over the ring's wrap.
TEST(PassLayoutTest, AHeldBandKeepsItsLinesUntilItIsGivenBack)
{
    // Window = band = 4 lines and a base of 2: a ring of 6 rows, so the second band wraps it.
    CMaskData_Base mask(Values(1, 1, 4, 2, {0}, {0}));
    std::vector<std::unique_ptr<CBandData>> bands;
    std::vector<std::vector<uint8_t>> lines;
    for (int b = 0; b < 3; ++b)
    {
        std::vector<std::vector<uint8_t>> band;
        for (int i = 0; i < 4; ++i)
            band.push_back(Bytes(4, static_cast<uint8_t>(0x10 * (b + 1) + i)));
        lines.insert(lines.end(), band.begin(), band.end());
        bands.push_back(Band_Make(32, 1, 4, band));
    }
    auto input = Pool_Filled(std::move(bands), 0, true);
    PassLayout layout;
    ASSERT_TRUE(layout.Create({100000, &mask, input.get(), Identity(1, 1)}));
    CBandDataQueueBuffer& output = *layout.OutputProcessor_Get();
    CBandData* held = nullptr;
    ASSERT_TRUE(output.full_pop(held, 60000));
    EXPECT_EQ(held->buffer_capacity_get(), 0);
    const auto first = Band_Copy(*held, layout.Ring_Get());
    // A layout that did not wait would lay the second input band over the held rows and give it back.
    for (int waited = 0; waited < 300 && input->empty_element_count() < 2; waited += 10)
        CTiberonClock::Sleep_ms(10);
    EXPECT_EQ(input->empty_element_count(), 1);
    const auto again = Band_Copy(*held, layout.Ring_Get());
    ASSERT_EQ(again->Height(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Line_Get(*again, i), Line_Get(*first, i)) << "line " << i;
    ASSERT_TRUE(output.empty_push(held, 100));
    SDrained rest = Drain(output, layout, 60000, layout.Ring_Get());
    EXPECT_TRUE(rest.complete);
    rest.bands.insert(rest.bands.begin(), std::make_unique<CBandData>(*first));
    // Every line 2 rows lower, the blank rows above the first.
    std::vector<std::vector<uint8_t>> want = {Bytes(4, 0), Bytes(4, 0)};
    want.insert(want.end(), lines.begin(), lines.end());
    EXPECT_EQ(AllLines(rest), want);
}

// The Y pass holds a short last band until the input's end reaches it: the layout marks its output
// complete while its reader holds every band of the pool.
TEST(PassLayoutTest, TheEndOfTheInputGoesOutWhileTheReaderHoldsEveryBand)
{
    CMaskData_Base mask(Values(1, 1, 4, 0, {0}, {0}));
    auto input = Pool_Filled(BandList(Band_Make(32, 1, 4, std::vector<std::vector<uint8_t>>(4, Bytes(4, 1))),
                                      Band_Make(32, 1, 4, std::vector<std::vector<uint8_t>>(2, Bytes(4, 2)))),
                             0, true);
    PassLayout layout;
    ASSERT_TRUE(layout.Create({100000, &mask, input.get(), Identity(1, 1)}));
    CBandDataQueueBuffer& output = *layout.OutputProcessor_Get();
    CBandData* band = nullptr;
    ASSERT_TRUE(output.full_pop(band, 60000));
    EXPECT_EQ(band->Height(), 4);
    ASSERT_TRUE(output.empty_push(band, 100));
    ASSERT_TRUE(output.full_pop(band, 60000));
    for (int waited = 0; waited < 30000 && !output.complete_flag_get(); waited += 10)
        CTiberonClock::Sleep_ms(10);
    EXPECT_TRUE(output.complete_flag_get());
    const auto last = Band_Copy(*band, layout.Ring_Get());
    ASSERT_EQ(last->Height(), 2);
    EXPECT_EQ(Line_Get(*last, 1), Bytes(4, 2));
    ASSERT_TRUE(output.empty_push(band, 100));
}

// A stop while the layout waits for its reader to give a band back ends it at once; the input band it
// holds goes back to its pool.
TEST(PassLayoutTest, AStopWhileTheReaderHoldsEveryBandEndsTheLayout)
{
    CMaskData_Base mask(Values(1, 1, 4, 0, {0}, {0}));
    auto input = Pool_Filled(BandList(Band_Make(32, 1, 4, std::vector<std::vector<uint8_t>>(4, Bytes(4, 1))),
                                      Band_Make(32, 1, 4, std::vector<std::vector<uint8_t>>(4, Bytes(4, 2)))),
                             0, true);
    PassLayout layout;
    ASSERT_TRUE(layout.Create({100000, &mask, input.get(), Identity(1, 1)}));
    CBandDataQueueBuffer& output = *layout.OutputProcessor_Get();
    CBandData* held = nullptr;
    ASSERT_TRUE(output.full_pop(held, 60000));
    for (int waited = 0; waited < 30000 && input->full_element_count() > 0; waited += 10)
        CTiberonClock::Sleep_ms(10);
    EXPECT_EQ(input->full_element_count(), 0);
    layout.Stop();
    EXPECT_TRUE(layout.Wait_Exit(5000));
    EXPECT_EQ(input->empty_element_count(), 2);
    EXPECT_FALSE(output.complete_flag_get());
    ASSERT_TRUE(output.empty_push(held, 100));
}
