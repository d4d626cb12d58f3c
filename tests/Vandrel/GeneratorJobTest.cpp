// The job generator of the colour-to-board chain, fed by producer threads through real pools: one row
// per behaviour of its band sets (complete and empty input, white band sets, merged units, padding,
// empty-pixel counts, varnish, the pre-map) and the refusals that stop it without completing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "CBandBudget.h"
#include "CBandDataQueueBuffer.h"
#include "GeneratorTestSupport.h"
#include "PreMap_7610_to_5113_Ve1.h"
#include "Unit2Board_Normal_Job.h"

using namespace generatortest;

namespace
{
using Stream = std::vector<std::unique_ptr<CBandData>>;

struct SJobRun
{
    std::vector<std::unique_ptr<SProducer>> producers;
    std::unique_ptr<Unit2Board_Normal_Job> generator;
    SDrained out;
    std::string log;
    bool allBack = true;
};

// A generator of one board band: every board band after the first is the one given back before.
class OneBoardBandJob : public Unit2Board_Normal_Job
{
public:
    OneBoardBandJob() : Unit2Board_Normal_Job(EDotSizeMode::_3_Big) {}
    ~OneBoardBandJob() override { Thread_End(); }
    int OutputBufferCount_Get() override { return 1; }
};

// Streams into producers (each started before the generator unless `gated` holds them), the generator
// run to its end and drained.
// `configure` sees the generator before it is created. oldByte >= 0: a generator of one board band,
// which is given back full of that byte each time (the next board band holds old bytes).
void Job_Run(SJobRun& run, std::vector<Stream> streams, UnitData2BoardData_Job::SInParam param,
         const std::function<void(SJobRun&)>& start = nullptr,
         const std::function<void(Unit2Board_Normal_Job&)>& configure = nullptr, int oldByte = -1)
{
    for (Stream& stream : streams)
    {
        auto producer = std::make_unique<SProducer>(2);
        producer->bands = std::move(stream);
        param.inputProcessor_list.push_back(producer->pool.get());
        run.producers.push_back(std::move(producer));
    }
    if (start)
        start(run);
    else
        for (auto& producer : run.producers)
            producer->Start();
    const std::string mark = Log_Mark();
    if (oldByte >= 0)
        run.generator = std::make_unique<OneBoardBandJob>();
    else
        run.generator = std::make_unique<Unit2Board_Normal_Job>(EDotSizeMode::_3_Big);
    if (configure)
        configure(*run.generator);
    ASSERT_TRUE(run.generator->Create(param));
    run.out = Drain(*run.generator, 60000, oldByte);
    EXPECT_TRUE(run.generator->Wait_Exit(30000));
    for (auto& producer : run.producers)
    {
        // A stopped generator leaves its producer waiting for room: let it go.
        producer->pool->complete_flag_set();
        producer->Join();
        run.allBack = run.allBack && producer->AllBack();
    }
    run.log = Log_After(mark);
}

// Band set s of `units`: one random band per unit.
std::vector<Stream> Streams_Make(const std::vector<int>& units, int sets, int width, int height, unsigned seed = 1)
{
    std::vector<Stream> streams(units.size());
    for (size_t u = 0; u < units.size(); ++u)
        for (int s = 0; s < sets; ++s)
        {
            streams[u].push_back(Unit_Make(width, height, units[u], seed + unsigned(100 * s + u)));
            streams[u].back()->Index_Set(s);
        }
    return streams;
}

std::vector<const CBandData*> Set_Of(const std::vector<Stream>& streams, int s)
{
    std::vector<const CBandData*> out;
    for (const Stream& stream : streams)
        out.push_back(stream[size_t(s)].get());
    return out;
}

TEST_F(GeneratorTest, JobInputEndsAndBandSets)
{
    struct SRow
    {
        const char* what;
        std::vector<int> units;
        int sets;
        bool gated; // the second stream delivers only once the first stream's band has been taken
    };
    const SRow rows[] = {
        {"no streams", {}, 0, false},
        {"streams complete and empty", {0, 1}, 0, false},
        {"three band sets of three units", {0, 5, 2}, 3, false},
        {"one unit of two streams waits for the other", {4, 1}, 3, true},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::vector<Stream> streams = Streams_Make(row.units, row.sets, 21, 13);
        std::vector<Stream> expected;
        for (const Stream& s : streams)
        {
            expected.emplace_back();
            for (const auto& band : s)
                expected.back().push_back(Copy(*band));
        }
        SJobRun run;
        Job_Run(run, std::move(streams), {}, [&](SJobRun& r) {
            if (!row.gated)
            {
                for (auto& p : r.producers)
                    p->Start();
                return;
            }
            SProducer* first = r.producers[0].get();
            // The first stream runs ahead; the second gives band i only once band i of the first is in
            // the band set and the next waits in its pool: the generator must keep what it has and ask
            // the second stream alone.
            first->Start();
            r.producers[1]->Start([first](size_t i) {
                EXPECT_TRUE(Eventually([&] { return first->pushed - first->pool->full_element_count() > int(i); }));
                // Long enough for the generator to ask this pool in vain a few times; the result
                // does not depend on it.
                CTiberonClock::Sleep_ms(300);
            });
        });
        EXPECT_TRUE(run.out.complete);
        ASSERT_EQ(int(run.out.bands.size()), row.sets);
        for (int s = 0; s < row.sets; ++s)
        {
            const auto board = Board_Expected(Set_Of(expected, s), 13);
            EXPECT_TRUE(Bytes_Equal(*run.out.bands[size_t(s)], *board)) << "set " << s;
            EXPECT_EQ(run.out.bands[size_t(s)]->Index(), s);
            EXPECT_EQ(run.out.bands[size_t(s)]->Width(), board->Width());
        }
        EXPECT_TRUE(run.allBack);
    }
}
} // namespace

namespace
{
struct SSetRow
{
    const char* what;
    std::vector<int> units;
    UnitData2BoardData_Job::SInParam param;
    // Changes band u of set s before it is produced.
    std::function<void(int s, size_t u, CBandData& band)> edit;
    // The band sets that become board bands, and for each the bands it maps.
    std::function<std::vector<std::vector<std::unique_ptr<CBandData>>>(const std::vector<Stream>&)> expectedSets;
    std::function<void(const CBandData& board, int index)> check;
};

std::vector<std::unique_ptr<CBandData>> Copies(const std::vector<const CBandData*>& bands)
{
    std::vector<std::unique_ptr<CBandData>> out;
    for (const CBandData* band : bands)
        out.push_back(Copy(*band));
    return out;
}

auto EverySet(int sets)
{
    return [sets](const std::vector<Stream>& streams) {
        std::vector<std::vector<std::unique_ptr<CBandData>>> out;
        for (int s = 0; s < sets; ++s)
            out.push_back(Copies(Set_Of(streams, s)));
        return out;
    };
}

UnitData2BoardData_Job::SInParam Param(bool jumpX, bool jumpY, std::set<int> varnish = {})
{
    UnitData2BoardData_Job::SInParam param;
    param.jumpWhite_X = jumpX;
    param.jumpWhite_Y = jumpY;
    param.varnishUnitId_list = std::move(varnish);
    return param;
}

void Clear(CBandData& band)
{
    std::fill(band.m_buffer, band.m_buffer + band.m_validLen, uint8_t(0));
}

TEST_F(GeneratorTest, JobBandSetsBecomeBoardBands)
{
    constexpr int kSets = 3;
    constexpr int kHeight = 11;
    const auto noEdit = [](int, size_t, CBandData&) {};
    const SSetRow rows[] = {
        {"white band set skipped with jump-white Y", {2, 6}, Param(false, true),
         [](int s, size_t, CBandData& band) { band.empty(s == 1); },
         [](const std::vector<Stream>& streams) {
             std::vector<std::vector<std::unique_ptr<CBandData>>> out;
             out.push_back(Copies(Set_Of(streams, 0)));
             out.push_back(Copies(Set_Of(streams, 2)));
             return out;
         },
         nullptr},
        {"white band set mapped without jump-white Y", {2, 6}, Param(true, false),
         [](int s, size_t, CBandData& band) { band.empty(s == 1); }, EverySet(kSets), nullptr},
        {"two bands of one unit: the later holds the OR of both", {3, 1, 3}, Param(false, false), noEdit,
         [](const std::vector<Stream>& streams) {
             std::vector<std::vector<std::unique_ptr<CBandData>>> out;
             for (int s = 0; s < kSets; ++s)
             {
                 auto merged = Copy(*streams[2][size_t(s)]);
                 for (int i = 0; i < merged->m_validLen; ++i)
                     merged->m_buffer[i] |= streams[0][size_t(s)]->m_buffer[i];
                 out.push_back(Copies({merged.get(), streams[1][size_t(s)].get()}));
             }
             return out;
         },
         nullptr},
        {"jump-white X: the smallest empty-pixel counts", {0, 7}, Param(true, false),
         [](int, size_t u, CBandData& band) {
             band.emptyPixel_start(u == 0 ? 4 : 2);
             band.emptyPixel_end(u == 0 ? 1 : 6);
         },
         EverySet(kSets),
         [](const CBandData& board, int) {
             EXPECT_EQ(board.emptyPixel_start(), 2);
             EXPECT_EQ(board.emptyPixel_end(), 1);
         }},
        {"no jump-white X: empty-pixel counts 0", {0, 7}, Param(false, false),
         [](int, size_t, CBandData& band) {
             band.emptyPixel_start(4);
             band.emptyPixel_end(3);
         },
         EverySet(kSets),
         [](const CBandData& board, int) {
             EXPECT_EQ(board.emptyPixel_start(), 0);
             EXPECT_EQ(board.emptyPixel_end(), 0);
         }},
        {"varnish by attribute: inked band marked empty is blank", {0, 5}, Param(true, false, {5}),
         [](int, size_t u, CBandData& band) { band.empty(u == 1); }, EverySet(kSets),
         [](const CBandData& board, int) { EXPECT_FALSE(board.exist_varnish_data()); }},
        {"varnish by attribute: blank band not marked empty has varnish", {0, 5}, Param(false, true, {5}),
         [](int, size_t u, CBandData& band) {
             if (u == 1)
                 Clear(band);
         },
         EverySet(kSets), [](const CBandData& board, int) { EXPECT_TRUE(board.exist_varnish_data()); }},
        {"varnish by content: blank band has none", {0, 5}, Param(false, false, {5}),
         [](int, size_t u, CBandData& band) {
             if (u == 1)
                 Clear(band);
         },
         EverySet(kSets), [](const CBandData& board, int) { EXPECT_FALSE(board.exist_varnish_data()); }},
        {"varnish by content: inked band marked empty has varnish", {0, 5}, Param(false, false, {5}),
         [](int, size_t u, CBandData& band) { band.empty(u == 1); }, EverySet(kSets),
         [](const CBandData& board, int) { EXPECT_TRUE(board.exist_varnish_data()); }},
        {"attributes of the first input band", {4, 2}, Param(false, false),
         [](int s, size_t u, CBandData& band) {
             band.XOffset(u == 0 ? 100 + s : -1);
             band.ScanDir_X(s % 2 ? EScanDirection_X::Right2Left : EScanDirection_X::Left2Right);
         },
         EverySet(kSets),
         [](const CBandData& board, int index) {
             EXPECT_EQ(board.XOffset(), 100 + index);
             EXPECT_EQ(board.ScanDir_X(), index % 2 ? EScanDirection_X::Right2Left : EScanDirection_X::Left2Right);
             EXPECT_EQ(board.UnitId(), 4);
         }},
    };
    for (const SSetRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        std::vector<Stream> streams = Streams_Make(row.units, kSets, 19, kHeight, 7);
        for (int s = 0; s < kSets; ++s)
            for (size_t u = 0; u < streams.size(); ++u)
                row.edit(s, u, *streams[u][size_t(s)]);
        const auto expectedSets = row.expectedSets(streams);
        SJobRun run;
        Job_Run(run, std::move(streams), row.param);
        EXPECT_TRUE(run.out.complete);
        EXPECT_TRUE(run.allBack);
        ASSERT_EQ(run.out.bands.size(), expectedSets.size());
        for (size_t b = 0; b < expectedSets.size(); ++b)
        {
            std::vector<const CBandData*> set;
            for (const auto& band : expectedSets[b])
                set.push_back(band.get());
            EXPECT_TRUE(Bytes_Equal(*run.out.bands[b], *Board_Expected(set, kHeight))) << "board " << b;
            EXPECT_EQ(run.out.bands[b]->Index(), int(b));
            if (row.check)
                row.check(*run.out.bands[b], int(b));
        }
    }
}
} // namespace

namespace
{
TEST_F(GeneratorTest, JobBoardGeometry)
{
    constexpr int kSets = 2;
    struct SRow
    {
        const char* what;
        maptest::SWords words;
        int height;
        int preMap;
        std::vector<int> units;
        int zeroWidthUnit; // -1: none
        int boardHeight;
        int width = 37;
    };
    // Kind 5 maps 400-pixel units into two byte columns each.
    const maptest::SWords kind5{5, 16, 1, 0};
    const SRow rows[] = {
        {"kind 5, odd height: one more line, blank", kind5, 9, 0, {1, 6}, -1, 10, 400},
        {"kind 5, even height", kind5, 8, 0, {1, 6}, -1, 8, 400},
        {"kind 7, odd height", kByUnit, 9, 0, {1, 6}, -1, 9},
        {"pre-map: its bands are mapped", kByUnit, 6, 1, {0, 1, 2, 3, 4, 5}, -1, 6},
        {"a band of width 0 maps nothing", kByUnit, 7, 0, {3, 5}, 5, 7},
    };
    // Each row also on one board band given back full of old bytes: the second board band is that
    // band, and only what the set maps into it may show.
    for (const int oldByte : {-1, 0xA5})
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(std::string(row.what) + (oldByte >= 0 ? ", on a board band of old bytes" : ""));
        maptest::Words_Set(row.words);
        MapIds_Set({{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}}, row.preMap);
        std::vector<Stream> streams = Streams_Make(row.units, kSets, row.width, row.height, 3);
        for (size_t u = 0; u < row.units.size(); ++u)
            if (row.units[u] == row.zeroWidthUnit)
            {
                for (auto& band : streams[u])
                    ASSERT_TRUE(band->Create(0, row.height, 1, 1));
            }
        std::vector<std::unique_ptr<CBandData>> expected;
        PreMap_7610_to_5113_Ve1 preMap;
        for (int s = 0; s < kSets; ++s)
        {
            auto set = Set_Of(streams, s);
            if (row.preMap == 1)
            {
                auto copies = Copies(set);
                std::vector<CBandData*> plain;
                for (auto& c : copies)
                    plain.push_back(c.get());
                ASSERT_TRUE(preMap.Process(plain));
                set.assign(preMap.Output_vecBand().begin(), preMap.Output_vecBand().end());
            }
            expected.push_back(Board_Expected(set, row.boardHeight, row.words));
        }
        SJobRun run;
        Job_Run(run, std::move(streams), {}, nullptr, nullptr, oldByte);
        EXPECT_TRUE(run.out.complete);
        EXPECT_TRUE(run.allBack);
        ASSERT_EQ(int(run.out.bands.size()), kSets);
        for (int s = 0; s < kSets; ++s)
        {
            const CBandData& board = *run.out.bands[size_t(s)];
            EXPECT_EQ(board.Height(), row.boardHeight);
            EXPECT_TRUE(Bytes_Equal(board, *expected[size_t(s)])) << "board " << s;
            if (row.boardHeight > row.height)
            {
                EXPECT_TRUE(AllZero(board.m_buffer + int64_t(row.height) * board.BytesPerLine(), board.BytesPerLine()));
            }
        }
        // The first board band is warmed ahead at its size (padding included): a warm of another size
        // would leave a band with room it never uses, or one made twice.
        auto* pool = dynamic_cast<CBandDataQueueBuffer*>(run.generator->OutputProcessor_Get());
        ASSERT_NE(pool, nullptr);
        EXPECT_EQ(pool->Budget_Bytes(), int64_t(pool->element_count()) * run.out.bands.front()->m_validLen);
    }
}

// The bands of a set are taken from whichever pool gives one, and those of the run's first set are
// mapped as they come, into a board band the generator holds until the set is whole: with the first
// pool's band held back, the others are taken and the board band is out of the pool's free list before
// that band comes. Every board band equals its whole set's mapping, also where what came first does not
// fit the set (a band of another height than the set's first, two bands of one unit): the set is then
// mapped whole on a board band made anew.
TEST_F(GeneratorTest, JobMapsTheBandsOfASetAsTheyComeAndGivesTheWholeSetsBoardBand)
{
    struct SRow
    {
        const char* what;
        std::vector<int> units;
        std::vector<int> heights;
        size_t late; // the pool whose first band comes after the others were taken
    };
    const SRow rows[] = {
        {"the first pool's band comes last", {0, 1, 2}, {7, 7, 7}, 0},
        {"the last pool's band comes last", {4, 2, 6}, {7, 7, 7}, 2},
        {"what came first is taller than the set's first", {0, 1}, {5, 7}, 0},
        {"two bands of one unit", {3, 1, 3}, {7, 7, 7}, 0},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        constexpr int kSets = 2;
        std::vector<Stream> streams(row.units.size());
        for (size_t u = 0; u < row.units.size(); ++u)
            for (int s = 0; s < kSets; ++s)
                streams[u].push_back(Unit_Make(19, row.heights[u], row.units[u], unsigned(3 + u + 10 * s)));
        // Each set as the whole-set mapping sees it: the later band of a unit holds the OR of both.
        std::vector<std::unique_ptr<CBandData>> expected;
        for (int s = 0; s < kSets; ++s)
        {
            auto copies = Copies(Set_Of(streams, s));
            std::vector<const CBandData*> set;
            for (size_t u = 0; u < copies.size(); ++u)
            {
                const auto later = std::find_if(copies.begin() + long(u) + 1, copies.end(), [&](const auto& band) {
                    return band->UnitId() == copies[u]->UnitId();
                });
                if (later == copies.end())
                {
                    set.push_back(copies[u].get());
                    continue;
                }
                for (int i = 0; i < copies[u]->m_validLen; ++i)
                    (*later)->m_buffer[i] |= copies[u]->m_buffer[i];
            }
            expected.push_back(Board_Expected(set, row.heights.front()));
        }
        std::atomic<bool> release{false};
        std::vector<std::unique_ptr<SProducer>> producers;
        UnitData2BoardData_Job::SInParam param;
        for (size_t u = 0; u < streams.size(); ++u)
        {
            producers.push_back(std::make_unique<SProducer>(2));
            producers.back()->bands = std::move(streams[u]);
            param.inputProcessor_list.push_back(producers.back()->pool.get());
            if (u == row.late)
                producers.back()->Start([&](size_t i) {
                    if (i == 0)
                    {
                        EXPECT_TRUE(Eventually([&] { return release.load(); }));
                    }
                });
            else
                producers.back()->Start();
        }
        auto generator = std::make_unique<Unit2Board_Normal_Job>(EDotSizeMode::_3_Big);
        ASSERT_TRUE(generator->Create(param));
        auto* output = generator->OutputProcessor_Get();
        for (size_t u = 0; u < producers.size(); ++u)
        {
            if (u == row.late)
                continue;
            SProducer& producer = *producers[u];
            // Taken: more bands pushed than wait in the full list (read in that order, never too many).
            EXPECT_TRUE(Eventually([&] { return producer.pushed - producer.pool->full_element_count() >= 1; }))
                << "pool " << u << " is not taken before the held-back band comes";
        }
        EXPECT_TRUE(Eventually([&] { return output->element_count() == 1 && output->empty_element_count() == 0; }))
            << "the board band is not taken before the set is whole";
        EXPECT_EQ(output->full_element_count(), 0) << "a board band before the set is whole";
        release = true;
        const SDrained out = Drain(*generator);
        EXPECT_TRUE(out.complete);
        ASSERT_EQ(int(out.bands.size()), kSets);
        for (int s = 0; s < kSets; ++s)
        {
            EXPECT_EQ(out.bands[size_t(s)]->Height(), row.heights.front());
            EXPECT_TRUE(Bytes_Equal(*out.bands[size_t(s)], *expected[size_t(s)])) << "board " << s;
        }
        EXPECT_TRUE(generator->Wait_Exit(30000));
        generator.reset();
        for (auto& producer : producers)
        {
            producer->pool->complete_flag_set();
            producer->Join();
            EXPECT_TRUE(producer->AllBack());
        }
    }
}

// The bands of the run's first set that come while its first bands are mapped join that mapping: with
// one pool's band given first and the others held until the line generation has dealt its first range,
// the first board band's lines are dealt once from line 0 (the late bands mapped apart beside the ranges
// taken before they came), not once more for the late bands; the second set is mapped whole. Every
// board band equals its whole set's mapping.
TEST_F(GeneratorTest, TheBandsThatComeWhileTheFirstSetsFirstAreMappedJoinThatMapping)
{
    constexpr int kSets = 2;
    constexpr int kHeight = 9;
    const std::vector<int> units = {2, 0, 5, 1};
    std::vector<Stream> streams(units.size());
    for (size_t u = 0; u < units.size(); ++u)
        for (int s = 0; s < kSets; ++s)
            streams[u].push_back(Unit_Make(23, kHeight, units[u], unsigned(7 + u + 10 * s)));
    std::vector<std::unique_ptr<CBandData>> expected;
    for (int s = 0; s < kSets; ++s)
    {
        auto copies = Copies(Set_Of(streams, s));
        std::vector<const CBandData*> set;
        for (const auto& band : copies)
            set.push_back(band.get());
        expected.push_back(Board_Expected(set, kHeight));
    }
    std::atomic<bool> release{false};
    // Sweeps: ranges from line 0 that map all bands listed; the first one dealt lets the late bands come
    // and waits until they are in their pools.
    int sweeps = 0;
    SJobRun run;
    Job_Run(
        run, std::move(streams), {},
        [&](SJobRun& r) {
            r.producers[0]->Start();
            for (size_t u = 1; u < r.producers.size(); ++u)
                r.producers[u]->Start([&](size_t i) {
                    if (i == 0)
                    {
                        EXPECT_TRUE(Eventually([&] { return release.load(); }));
                    }
                });
        },
        [&](Unit2Board_Normal_Job& generator) {
            generator.LineDealHook_Set([&](int lineStart, int, int unitFirst, int unitEnd) {
                if (lineStart != 0 || unitFirst != 0 || unitEnd != -1)
                    return;
                if (++sweeps == 1)
                {
                    release = true;
                    for (size_t u = 1; u < run.producers.size(); ++u)
                    {
                        EXPECT_TRUE(Eventually([&] { return run.producers[u]->pushed >= 1; })) << "pool " << u;
                    }
                }
            });
        });
    EXPECT_TRUE(run.out.complete);
    ASSERT_EQ(int(run.out.bands.size()), kSets);
    for (int s = 0; s < kSets; ++s)
        EXPECT_TRUE(Bytes_Equal(*run.out.bands[size_t(s)], *expected[size_t(s)])) << "board " << s;
    EXPECT_EQ(sweeps, kSets) << "the late bands of the first set were mapped in a sweep of their own";
    EXPECT_TRUE(run.allBack);
}

// Band sets that stop the generator: the output pool is not marked complete, the state is logged, and
// every input band still goes back to its pool.
TEST_F(GeneratorTest, JobRefusals)
{
    struct SRow
    {
        const char* what;
        std::vector<int> units;
        std::vector<int> widths;
        std::vector<int> heights;
        const char* logged;
        const char* named; // the failure line naming the unit and its sizes
    };
    const SRow rows[] = {
        {"bands of one unit differ in size", {3, 1, 3}, {24, 24, 32}, {6, 6, 6}, "m_processState = 7",
         "failure: bands of unit 3 differ"},
        {"bands of one unit differ in height", {3, 3}, {24, 24}, {6, 5}, "m_processState = 7",
         "failure: bands of unit 3 differ"},
        {"a mappable band shorter than the first", {0, 1}, {24, 24}, {6, 4}, "m_processState = 10",
         "failure: unit 1 band of 4 lines"},
        {"first mappable band taller than the board band", {6, 0}, {24, 24}, {4, 6}, "m_processState = 10",
         "failure: board band of 4 lines for 6 lines of unit 0"},
    };
    for (const SRow& row : rows)
    {
        SCOPED_TRACE(row.what);
        // Unit 6 has no map id: it gives the board band its height but is not mapped.
        MapIds_Set({{0, 0}, {1, 1}, {3, 3}});
        std::vector<Stream> streams(row.units.size());
        for (size_t u = 0; u < row.units.size(); ++u)
            for (int s = 0; s < 2; ++s)
                streams[u].push_back(Unit_Make(row.widths[u], row.heights[u], row.units[u], unsigned(u + 9 * s)));
        SJobRun run;
        Job_Run(run, std::move(streams), {});
        EXPECT_FALSE(run.out.complete);
        EXPECT_TRUE(run.out.bands.empty());
        EXPECT_NE(run.log.find(row.logged), std::string::npos) << run.log;
        EXPECT_NE(run.log.find(row.named), std::string::npos) << run.log;
        EXPECT_TRUE(run.allBack);
        // Every band its pool made (at most its 3) is back there.
        const auto* pool = run.generator->OutputProcessor_Get();
        EXPECT_LE(pool->element_count(), 3);
        EXPECT_EQ(pool->empty_element_count(), pool->element_count());
    }
}
} // namespace

namespace
{
TEST_F(GeneratorTest, JobWithoutADataMapEndsBeforeItsLoop)
{
    maptest::Words_Set({0, kUnits, 1, 0}); // no procedure kind, no map
    SJobRun run;
    Job_Run(run, Streams_Make({0, 1}, 2, 16, 4), {});
    EXPECT_FALSE(run.out.complete);
    EXPECT_TRUE(run.out.bands.empty());
    EXPECT_NE(run.log.find("failure: no data map"), std::string::npos);
    EXPECT_TRUE(run.allBack);
}

// The owner stops and deletes a generator that waits for a stream: it ends at once, and the band it
// holds of the other stream goes back to its pool.
TEST_F(GeneratorTest, JobStoppedByItsOwnerGivesItsBandsBack)
{
    std::vector<Stream> streams = Streams_Make({2, 3}, 3, 16, 5);
    std::atomic<bool> release{false};
    SJobRun run;
    UnitData2BoardData_Job::SInParam param;
    for (Stream& stream : streams)
    {
        auto producer = std::make_unique<SProducer>(2);
        producer->bands = std::move(stream);
        param.inputProcessor_list.push_back(producer->pool.get());
        run.producers.push_back(std::move(producer));
    }
    run.producers[0]->Start();
    // The second stream delivers its first band, then waits for the test.
    run.producers[1]->Start([&](size_t i) {
        if (i > 0)
        {
            EXPECT_TRUE(Eventually([&] { return release.load(); }));
        }
    });
    auto generator = std::make_unique<Unit2Board_Normal_Job>(EDotSizeMode::_3_Big);
    ASSERT_TRUE(generator->Create(param));
    auto* output = generator->OutputProcessor_Get();
    CBandData* board = nullptr;
    ASSERT_TRUE(Eventually([&] { return output->full_pop(board, 0); }));
    EXPECT_EQ(board->Index(), 0);
    ASSERT_TRUE(output->empty_push(board, 0));
    // Band 1 of the first stream is held while the second stream is asked in vain.
    SProducer& first = *run.producers[0];
    ASSERT_TRUE(Eventually([&] { return first.pushed - first.pool->full_element_count() - 1 >= 1; }));
    generator.reset();
    release = true;
    for (auto& producer : run.producers)
    {
        producer->pool->complete_flag_set();
        producer->Join();
        EXPECT_TRUE(producer->AllBack());
    }
}

// On a budget with no room beyond the two board bands its consumer may hold, the generator makes no third
// one: it waits for one to come back and goes on with it, and its owner's stop ends that wait at once.
TEST_F(GeneratorTest, JobAtTheBudgetWaitsForABoardBandBackAndAStopEndsTheWait)
{
    for (const bool released : {true, false})
    {
        SCOPED_TRACE(released ? "a board band comes back" : "the owner stops it");
        // One byte a source band: nothing beyond a pool's need fits.
        ASSERT_TRUE(CBandBudget::Road().Job_Begin(1, CBandBudget::kLeast_SourceBands));
        std::vector<Stream> streams = Streams_Make({2, 3}, 4, 16, 5);
        std::vector<std::unique_ptr<SProducer>> producers;
        UnitData2BoardData_Job::SInParam param;
        for (Stream& stream : streams)
        {
            producers.push_back(std::make_unique<SProducer>(2));
            producers.back()->bands = std::move(stream);
            param.inputProcessor_list.push_back(producers.back()->pool.get());
            producers.back()->Start();
        }
        auto generator = std::make_unique<Unit2Board_Normal_Job>(EDotSizeMode::_3_Big);
        ASSERT_TRUE(generator->Create(param));
        auto* output = generator->OutputProcessor_Get();
        std::vector<CBandData*> held(2, nullptr);
        for (CBandData*& band : held)
            ASSERT_TRUE(Eventually([&] { return output->full_pop(band, 0); }));
        CBandData* third = nullptr;
        EXPECT_FALSE(output->full_pop(third, 500)) << "no third board band past the budget";
        EXPECT_EQ(output->element_count(), 2);
        if (released)
        {
            ASSERT_TRUE(output->empty_push(held[0], 0));
            ASSERT_TRUE(Eventually([&] { return output->full_pop(third, 0); }));
            EXPECT_EQ(third->Index(), 2);
            held[0] = third;
        }
        else
        {
            generator->Stop();
            EXPECT_TRUE(generator->Wait_Exit(5000)) << "the stop ends the wait at the budget";
        }
        for (CBandData* band : held)
            ASSERT_TRUE(output->empty_push(band, 0));
        generator.reset();
        for (auto& producer : producers)
        {
            producer->pool->complete_flag_set();
            producer->Join();
        }
        CBandBudget::Road().Job_End();
    }
}
} // namespace
