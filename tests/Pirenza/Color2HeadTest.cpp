// The colour-to-head stage on pools fed by the test: the cut into head bands, the repair of abandoned
// nozzles by each merge pattern, duplicate copies, the extension of short bands, parameters that would
// make the loops divide by zero or never advance, and the stream end.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "Color2Head.h"
#include "StageBandSupport.h"

using namespace stagetest;

namespace
{
constexpr int kWidth = 20; // 1 bit: 3 bytes of data in a 4-byte line (2-byte alignment)

// Line y holds marker(y) in every data byte; line padding stays zero.
std::unique_ptr<CBandData> Band_Marked(int height, int yOffset, uint8_t (*marker)(int))
{
    auto band = std::make_unique<CBandData>();
    EXPECT_TRUE(band->Create(kWidth, height, 1, 2));
    for (int y = 0; y < height; ++y)
        for (int b = 0; b < 3; ++b)
            band->m_buffer[y * band->BytesPerLine() + b] = marker(y);
    band->YOffset(yOffset);
    band->Index_Set(900);
    band->UnitId(77);
    return band;
}

uint8_t Marker_Line(int y)
{
    return static_cast<uint8_t>(y + 1);
}
uint8_t Marker_Bit(int y)
{
    return static_cast<uint8_t>(1u << (y % 8));
}
uint8_t Marker_None(int)
{
    return 0;
}

// The data byte of a line (all three are equal in these bands).
uint8_t Line_Byte(const CBandData& band, int y)
{
    return band.m_buffer[y * band.BytesPerLine()];
}

Color2Head::SInParam Shape(std::vector<std::pair<int, int>> heads, std::vector<int> tailRows = {})
{
    Color2Head::SInParam param;
    param.heads = heads;
    for (size_t i = 0; i < heads.size(); ++i)
    {
        SHeadOverlap overlap;
        overlap.headIndex = heads[i].first;
        overlap.overlapNozzles_Tail = i < tailRows.size() ? tailRows[i] : 0;
        overlap.overlapNozzles_Head = i > 0 && i - 1 < tailRows.size() ? tailRows[i - 1] : 0;
        param.headOverlaps.push_back(overlap);
    }
    param.passHeight = 0;
    return param;
}

class Color2HeadTest : public StageTest
{
protected:
    struct SRun
    {
        bool created = false;
        SDrained out;
    };
    SRun Run(std::vector<std::unique_ptr<CBandData>> bands, const Color2Head::SInParam& shape)
    {
        const int count = static_cast<int>(bands.size());
        auto input = Pool_Filled(std::move(bands), Location(2), true);
        Color2Head stage;
        Color2Head::SInParam param = shape;
        param.input = input.get();
        SRun run;
        run.created = stage.Create(param);
        if (!run.created)
            return run;
        std::vector<CBandDataQueueBuffer*> pools;
        EXPECT_TRUE(stage.OutputProcessor_Get(pools));
        run.out = Drain(pools, stage);
        EXPECT_TRUE(stage.StopAndWaitExit(5000));
        // Every colour band went back exactly once.
        EXPECT_EQ(input->empty_element_count(), count);
        EXPECT_FALSE(input->full_wait_pop(0));
        return run;
    }
};
} // namespace

// Head i takes `rows` lines from (sum of rows - tailRows before it); the shared lines go to both
// neighbours, a head past the band's end is blank, lines below the last head go to none.
TEST_F(Color2HeadTest, CutsTheBandIntoHeadsWithTheirSharedLines)
{
    std::vector<std::unique_ptr<CBandData>> bands;
    bands.push_back(Band_Marked(14, 40, Marker_Line));
    bands.push_back(Band_Marked(30, 80, Marker_Line));
    // Heads 0, 1, 2 print 6, 6 and 5 lines; head 0 shares 2 lines with head 1, head 1 one with head 2.
    const SRun run = Run(std::move(bands), Shape({{0, 6}, {1, 6}, {2, 5}}, {2, 1, 0}));
    ASSERT_TRUE(run.created);
    ASSERT_TRUE(run.out.complete);
    ASSERT_EQ(run.out.bands.size(), 3u);
    const int starts[] = {0, 4, 9};
    const int rows[] = {6, 6, 5};
    for (int h = 0; h < 3; ++h)
    {
        SCOPED_TRACE("head " + std::to_string(h));
        ASSERT_EQ(run.out.bands[size_t(h)].size(), 2u);
        for (int b = 0; b < 2; ++b)
        {
            const CBandData& out = *run.out.bands[size_t(h)][size_t(b)];
            const int height = b == 0 ? 14 : 30;
            EXPECT_EQ(out.Height(), rows[h]);
            EXPECT_EQ(out.Width(), kWidth);
            EXPECT_EQ(out.HeadIndex(), h);
            EXPECT_EQ(out.Index(), b);
            EXPECT_EQ(out.YOffset(), b == 0 ? 40 : 80);
            EXPECT_EQ(out.UnitId(), 77);
            for (int y = 0; y < rows[h]; ++y)
            {
                const int source = starts[h] + y;
                EXPECT_EQ(Line_Byte(out, y), source < height ? Marker_Line(source) : 0) << "line " << y;
                EXPECT_EQ(out.m_buffer[y * out.BytesPerLine() + 3], 0); // padding
            }
        }
    }
}

// The rows of a head past a short band's end are blank although its pooled band held a full band's
// lines before.
TEST_F(Color2HeadTest, HeadPastAShortBandIsBlankAfterAFullBand)
{
    std::vector<std::unique_ptr<CBandData>> bands;
    bands.push_back(Band_Marked(30, 40, Marker_Line));
    bands.push_back(Band_Marked(8, 80, Marker_Line));
    bands.push_back(Band_Marked(30, 120, Marker_Line));
    const SRun run = Run(std::move(bands), Shape({{0, 6}, {1, 6}}));
    ASSERT_TRUE(run.created);
    ASSERT_TRUE(run.out.complete);
    ASSERT_EQ(run.out.bands.size(), 2u);
    for (int h = 0; h < 2; ++h)
    {
        SCOPED_TRACE("head " + std::to_string(h));
        ASSERT_EQ(run.out.bands[size_t(h)].size(), 3u);
        for (int b = 0; b < 3; ++b)
            for (int y = 0; y < 6; ++y)
            {
                const int source = h * 6 + y;
                EXPECT_EQ(Line_Byte(*run.out.bands[size_t(h)][size_t(b)], y),
                          b == 1 && source >= 8 ? 0 : Marker_Line(source))
                    << "band " << b << ", line " << y;
            }
    }
}

TEST_F(Color2HeadTest, HeadPoolsCarryColourAndHeadAndStayInHeadOrder)
{
    auto input = Pool_Filled({}, Location(5), false);
    Color2Head stage;
    Color2Head::SInParam param = Shape({{0, 4}, {1, 4}, {2, 4}});
    param.input = input.get();
    ASSERT_TRUE(stage.Create(param));
    std::vector<CBandDataQueueBuffer*> pools{nullptr};
    ASSERT_TRUE(stage.OutputProcessor_Get(pools));
    ASSERT_EQ(pools.size(), 3u);
    for (int h = 0; h < 3; ++h)
    {
        EXPECT_EQ(pools[size_t(h)]->DataLocation().colorIndex, 5);
        EXPECT_EQ(pools[size_t(h)]->DataLocation().headIndex, h);
        EXPECT_EQ(pools[size_t(h)]->DataLocation().unitIndex, -1);
        EXPECT_EQ(pools[size_t(h)]->capacity(), Color2Head::kOutputPoolBands);
    }
    EXPECT_TRUE(stage.StopAndWaitExit(5000));
}

// Lines saved from band 1 (rows of abandoned nozzles) merge into band 2 after the move of
// d = (YOffset2 - YOffset1) / yPassCount lines (below 1: 0), by the pattern of the repair mode.
TEST_F(Color2HeadTest, RepairMergesSavedRowsByPattern)
{
    struct SCase
    {
        const char* what;
        int repairMode;
        std::vector<int> nozzles; // abandoned nozzles of the one unit
        int yPassCount;
        int yOffset2;
        int height2;
        std::map<int, int> merged; // band-2 line -> band-1 line ORed into it
    };
    const SCase cases[] = {
        {"no repair", 0, {2}, 1, 2, 8, {}},
        {"pattern 1", 1, {2}, 1, 2, 8, {{0, 2}}},
        {"pattern 2 at line 0", 2, {2}, 1, 2, 8, {{0, 2}}},
        {"pattern 3", 3, {2}, 1, 2, 8, {{0, 2}, {1, 2}}},
        {"pattern 4 at line 0", 4, {2}, 1, 2, 8, {{0, 2}, {1, 2}}},
        {"pattern 4 inside", 4, {5}, 1, 2, 8, {{2, 5}, {3, 5}, {4, 5}}},
        {"pattern 3 at the last line", 3, {7}, 1, 0, 8, {{7, 7}}},
        {"two rows", 1, {1, 6}, 1, 1, 8, {{0, 1}, {5, 6}}},
        {"target before the band", 1, {2}, 1, 3, 8, {}},
        {"moved less than one band line", 1, {2}, 4, 3, 8, {{2, 2}}},
        {"moved backwards", 1, {4}, 1, -3, 8, {{4, 4}}},
        {"target past a shorter band", 1, {6}, 1, 0, 4, {}},
        {"unknown pattern", 7, {2}, 1, 2, 8, {}},
        {"nozzles outside the pass height", 1, {-1, 8, 1000000000}, 1, 0, 8, {}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::unique_ptr<CBandData>> bands;
        bands.push_back(Band_Marked(8, 0, Marker_Bit));
        bands.push_back(Band_Marked(c.height2, c.yOffset2, Marker_None));
        Color2Head::SInParam param = Shape({{0, 8}});
        param.passHeight = 8;
        param.repairMode = c.repairMode;
        param.yPassCount = c.yPassCount;
        param.abandonNozzles = {{c.nozzles}};
        const SRun run = Run(std::move(bands), param);
        ASSERT_TRUE(run.created);
        ASSERT_TRUE(run.out.complete);
        ASSERT_EQ(run.out.bands[0].size(), 2u);
        const CBandData& first = *run.out.bands[0][0];
        for (int y = 0; y < 8; ++y)
            EXPECT_EQ(Line_Byte(first, y), Marker_Bit(y)) << "the first band is not changed, line " << y;
        const CBandData& second = *run.out.bands[0][1];
        for (int y = 0; y < 8; ++y)
        {
            const auto it = c.merged.find(y);
            EXPECT_EQ(Line_Byte(second, y), it == c.merged.end() ? 0 : Marker_Bit(it->second)) << "line " << y;
        }
    }
}

// Lines merged into an abandoned row are saved again: the data travels on until it lands on a line that
// prints.
TEST_F(Color2HeadTest, MergedLinesAreSavedAgainForTheNextBand)
{
    std::vector<std::unique_ptr<CBandData>> bands;
    bands.push_back(Band_Marked(8, 0, Marker_Bit));
    bands.push_back(Band_Marked(8, 0, Marker_None));
    bands.push_back(Band_Marked(8, 0, Marker_None));
    Color2Head::SInParam param = Shape({{0, 8}});
    param.passHeight = 8;
    param.repairMode = 1;
    param.abandonNozzles = {{{3}}};
    const SRun run = Run(std::move(bands), param);
    ASSERT_TRUE(run.created);
    ASSERT_EQ(run.out.bands[0].size(), 3u);
    EXPECT_EQ(Line_Byte(*run.out.bands[0][1], 3), Marker_Bit(3));
    EXPECT_EQ(Line_Byte(*run.out.bands[0][2], 3), Marker_Bit(3));
}

// Rows of the colour band: nozzle n of unit j of head i is n x units + j + the lines of the heads before
// (rows - tailRows).
TEST_F(Color2HeadTest, AbandonedRowsInterleaveUnitsAndFollowTheHeads)
{
    auto input = Pool_Filled({}, Location(0), true);
    Color2Head stage;
    Color2Head::SInParam param = Shape({{0, 10}, {1, 10}}, {3, 0});
    param.input = input.get();
    param.passHeight = 16;
    param.repairMode = 1;
    param.abandonNozzles = {{{0, 4}, {2}}, {{1}, {0, 3}}};
    ASSERT_TRUE(stage.Create(param));
    // Head 0 (two units): 0, 8 and 5. Head 1 starts 7 lines on: 9 (unit 0), 8 and 14 (unit 1).
    EXPECT_EQ(stage.AbandonRows(), (std::vector<int>{0, 8, 5, 9, 8, 14}));
    EXPECT_TRUE(stage.StopAndWaitExit(5000));
}

// Copy k of N is shifted by |distance| x (N - k - 1) lines and its YOffset lowered by that x yPassCount; a
// shift of the band's height or more cuts the band unshifted. Step mode 2 extends a short band.
TEST_F(Color2HeadTest, DuplicatesAndExtensionShiftTheBand)
{
    struct SCase
    {
        const char* what;
        int count, distance, stepMode, passHeight, height, yPassCount;
        std::vector<int> shifts; // per copy: blank lines in front
    };
    const SCase cases[] = {
        {"three copies", 3, 10, 0, 0, 100, 2, {20, 10, 0}},
        {"negative distance", 3, -10, 0, 0, 100, 2, {20, 10, 0}},
        {"count 0 gives one copy", 0, 10, 0, 0, 100, 2, {0}},
        {"shift past the height", 3, 60, 0, 0, 100, 1, {0, 60, 0}},
        {"step mode 2, short band", 1, 0, 2, 120, 100, 3, {20}},
        {"step mode 2, full band", 1, 0, 2, 100, 100, 3, {0}},
        {"other step mode", 1, 0, 1, 120, 100, 3, {0}},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::vector<std::unique_ptr<CBandData>> bands;
        bands.push_back(Band_Marked(c.height, 1000, Marker_Line));
        Color2Head::SInParam param = Shape({{0, 200}});
        param.duplicate = {c.count, c.distance};
        param.stepMode = c.stepMode;
        param.passHeight = c.passHeight;
        param.yPassCount = c.yPassCount;
        const SRun run = Run(std::move(bands), param);
        ASSERT_TRUE(run.created);
        ASSERT_EQ(run.out.bands[0].size(), c.shifts.size());
        for (size_t k = 0; k < c.shifts.size(); ++k)
        {
            const CBandData& out = *run.out.bands[0][k];
            const int shift = c.shifts[k];
            EXPECT_EQ(out.Index(), int(k));
            EXPECT_EQ(out.YOffset(), 1000 - shift * c.yPassCount) << "copy " << k;
            for (int y = 0; y < 200; ++y)
            {
                const int source = y - shift;
                const bool data = source >= 0 && source < c.height;
                ASSERT_EQ(Line_Byte(out, y), data ? Marker_Line(source) : 0) << "copy " << k << " line " << y;
            }
        }
    }
}

TEST_F(Color2HeadTest, ColourWithoutHeadsTakesAndReturnsEveryBand)
{
    std::vector<std::unique_ptr<CBandData>> bands;
    for (int b = 0; b < 3; ++b)
        bands.push_back(Band_Marked(4, b, Marker_Line));
    const int count = static_cast<int>(bands.size());
    auto input = Pool_Filled(std::move(bands), Location(1), true);
    Color2Head stage;
    Color2Head::SInParam param;
    param.input = input.get();
    ASSERT_TRUE(stage.Create(param));
    ASSERT_TRUE(stage.Wait_Exit(60000));
    EXPECT_EQ(input->empty_element_count(), count);
    std::vector<CBandDataQueueBuffer*> pools{nullptr};
    EXPECT_TRUE(stage.OutputProcessor_Get(pools));
    EXPECT_TRUE(pools.empty());
}

// Parameters the loops divide or step by: no thread starts, "failure" is logged.
TEST_F(Color2HeadTest, CreateRefusesParametersTheLoopsCannotUse)
{
    struct SCase
    {
        const char* what;
        Color2Head::SInParam param;
    };
    auto base = [] {
        Color2Head::SInParam param = Shape({{0, 10}, {1, 10}}, {3, 0});
        param.passHeight = 20;
        return param;
    };
    std::vector<SCase> cases;
    cases.push_back({"yPassCount 0", base()});
    cases.back().param.yPassCount = 0;
    cases.push_back({"rows equal to tailRows", Shape({{0, 3}, {1, 10}}, {3, 0})});
    cases.push_back({"rows below tailRows", Shape({{0, 3}, {1, 10}}, {5, 0})});
    cases.push_back({"head without rows", Shape({{0, 0}})});
    cases.push_back({"overlap list of another length", base()});
    cases.back().param.headOverlaps.pop_back();
    cases.push_back({"nozzle list of another length", base()});
    cases.back().param.abandonNozzles = {{{1}}};
    cases.push_back({"no input", base()});
    for (SCase& c : cases)
    {
        SCOPED_TRACE(c.what);
        auto input = Pool_Filled({}, Location(0), true);
        if (std::string(c.what) != "no input")
            c.param.input = input.get();
        settingstest::CErrorLogMark mark;
        Color2Head stage;
        EXPECT_FALSE(stage.Create(c.param));
        EXPECT_FALSE(stage.joinable());
        EXPECT_TRUE(mark.Has("failure")) << mark.Text();
    }
}

// A single head that prints the whole band takes the colour band's bytes instead of a copy: every head
// band reads as the copy would (a short band's rows past its end blank, also after a full band), each
// colour band goes back once with its bytes when the head band is free again, and what the pools
// counted on the road's budget goes back with them.
TEST_F(Color2HeadTest, ASingleHeadLendsTheColourBandAndGivesItBackWithItsBytes)
{
    const int64_t usedBefore = CBandBudget::Road().Used_Bytes();
    {
        std::vector<std::unique_ptr<CBandData>> bands;
        const int heights[] = {6, 3, 3, 6};
        for (int b = 0; b < 4; ++b)
            bands.push_back(Band_Marked(heights[b], 10 * b, Marker_Line));
        // Band 1 is short in bytes that held a full band (as a pooled band does): its stale rows past
        // the end must not reach the head. Band 2 has no room for the head's rows and is copied.
        bands[1] = Band_Marked(6, 10, Marker_Line);
        ASSERT_TRUE(bands[1]->Create_Uncleared(kWidth, 3, 1, 2));
        auto input = Pool_Filled(std::move(bands), Location(2), true);
        {
            Color2Head stage;
            Color2Head::SInParam param = Shape({{5, 6}});
            param.input = input.get();
            ASSERT_TRUE(stage.Create(param));
            std::vector<CBandDataQueueBuffer*> pools;
            ASSERT_TRUE(stage.OutputProcessor_Get(pools));
            const SDrained out = Drain(pools, stage);
            ASSERT_TRUE(out.complete);
            ASSERT_EQ(out.bands[0].size(), 4u);
            for (int b = 0; b < 4; ++b)
            {
                SCOPED_TRACE("band " + std::to_string(b));
                const CBandData& head = *out.bands[0][size_t(b)];
                EXPECT_EQ(head.Height(), 6);
                EXPECT_EQ(head.HeadIndex(), 5);
                EXPECT_EQ(head.Index(), b);
                EXPECT_EQ(head.YOffset(), 10 * b);
                for (int y = 0; y < 6; ++y)
                {
                    EXPECT_EQ(Line_Byte(head, y), y < heights[b] ? Marker_Line(y) : 0) << "line " << y;
                    EXPECT_EQ(head.m_buffer[y * head.BytesPerLine() + 3], 0); // padding
                }
            }
            EXPECT_TRUE(stage.StopAndWaitExit(5000));
            // The head band gave the last band's bytes back and kept none of its own beside them.
            CBandData* headBand = nullptr;
            ASSERT_TRUE(pools[0]->empty_pop(headBand, 0));
            EXPECT_EQ(headBand->buffer_capacity_get(), 0);
            pools[0]->empty_push(headBand, 0);
        }
        ASSERT_EQ(input->empty_element_count(), 4);
        for (int b = 0; b < 4; ++b)
        {
            CBandData* band = nullptr;
            ASSERT_TRUE(input->empty_pop(band, 0));
            EXPECT_GE(band->buffer_capacity_get(), 3 * band->BytesPerLine())
                << "a colour band came back without its bytes";
            delete band;
        }
    }
    EXPECT_EQ(CBandBudget::Road().Used_Bytes(), usedBefore);
}

// A head pool that its consumer never empties holds the stage in state 7; deleting it then ends it and
// gives the colour band back.
TEST_F(Color2HeadTest, DeletedWhileWaitingForAFreeHeadBand)
{
    std::vector<std::unique_ptr<CBandData>> bands;
    for (int b = 0; b < 4; ++b)
        bands.push_back(Band_Marked(4, b, Marker_Line));
    auto input = Pool_Filled(std::move(bands), Location(1), true);
    {
        Color2Head stage;
        Color2Head::SInParam param = Shape({{0, 4}});
        param.input = input.get();
        ASSERT_TRUE(stage.Create(param));
        std::vector<CBandDataQueueBuffer*> pools;
        ASSERT_TRUE(stage.OutputProcessor_Get(pools));
        const int64_t deadline = CTiberonClock::Now_ms() + 60000;
        while (pools[0]->full_element_count() < Color2Head::kOutputPoolBands && CTiberonClock::Now_ms() < deadline)
            CTiberonClock::Sleep_ms(5);
        EXPECT_EQ(pools[0]->full_element_count(), Color2Head::kOutputPoolBands);
    }
    EXPECT_EQ(input->empty_element_count() + input->full_element_count(), 4);
}
