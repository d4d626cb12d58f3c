// Line generation of board bands, each figure beside memcpy of the board band's bytes in the same
// iteration ("x_memcpy" is memcpy's time over the generation's; bytes/s count board bytes).
//   large: 8 unit bands of 1280 nozzles x 20,000 X positions, 1 bit, data procedure kind 7 by unit
//          (frames of 8 slots), a board band of 25.6 MB, on 1, 2, 4 and 8 line threads;
//   tiny:  the same 8 units on bands of 4 lines: the fixed cost of one board band, also given as a
//          share of the large band's time on the same threads ("pct_of_large").
// The board band is not cleared between iterations: the mapping ORs, and its speed does not depend on
// what the band held.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "CBandData.h"
#include "CPrintUnitDataMap_Base.h"
#include "CPrintUnitMap_Factory.h"
#include "CSerialize_DPOption.h"
#include "GC_Helper.h"
#include "Unit2Board.h"

namespace
{
constexpr int kUnits = 8;
constexpr int kNozzles = 1280;
constexpr int kLargeLines = 20000;
constexpr int kTinyLines = 4;

struct SMapHolder
{
    CPrintUnitDataMap_Base* map = nullptr;
    SMapHolder()
    {
        SDPOption_Common common = GC_Helper::DPOption().Common();
        common.Words[CPrintUnitMap_Factory::Word_DataWidth] = kUnits;
        common.Words[CPrintUnitMap_Factory::Word_Granularity] = 1;
        common.Words[CPrintUnitMap_Factory::Word_ProcedureKind] = 7;
        GC_Helper::DPOption().Common_Set(common, false);
        CPrintUnitMap_Factory::DataMap_create(1, EDotSizeMode::_3_Big, map);
    }
    ~SMapHolder() { CPrintUnitMap_Factory::DataMap_release(map); }
};

struct SBandSet
{
    std::vector<std::unique_ptr<CBandData>> units;
    std::vector<CBandData*> list;
    CBandData board;
    SBandSet(const CPrintUnitDataMap_Base& map, int lines)
    {
        std::mt19937_64 random(lines);
        for (int m = 0; m < kUnits; ++m)
        {
            auto band = std::make_unique<CBandData>();
            band->Create(kNozzles, lines, 1, 1);
            for (int i = 0; i + 8 <= band->m_validLen; i += 8)
            {
                const uint64_t word = random();
                std::memcpy(band->m_buffer + i, &word, 8);
            }
            band->UnitId(m);
            band->MapId(m);
            band->UnitDir_Set(EUnitDirection::Forward);
            list.push_back(band.get());
            units.push_back(std::move(band));
        }
        board.Create(map.SrcPixelCount_2_BoardBitCount(kNozzles), lines, 1, 1);
    }
};

using Clock = std::chrono::steady_clock;

// Seconds of one generation of the set, averaged over a few runs.
double Generation_Time(Unit2Board& generation, SBandSet& set, int runs)
{
    const auto t0 = Clock::now();
    for (int r = 0; r < runs; ++r)
        generation.GenerateBandData(set.list, set.board);
    return std::chrono::duration<double>(Clock::now() - t0).count() / runs;
}

void Measure(benchmark::State& state, Unit2Board& generation, SBandSet& set, int bandsPerIteration)
{
    const int64_t bytes = set.board.m_validLen;
    std::vector<uint8_t> source(static_cast<size_t>(bytes), 3), target(static_cast<size_t>(bytes));
    double opSeconds = 0, copySeconds = 0;
    for (auto _ : state)
    {
        const auto t0 = Clock::now();
        for (int b = 0; b < bandsPerIteration; ++b)
            if (!generation.GenerateBandData(set.list, set.board))
                return state.SkipWithError("generation failed");
        const auto t1 = Clock::now();
        for (int b = 0; b < bandsPerIteration; ++b)
        {
            std::memcpy(target.data(), source.data(), source.size());
            benchmark::ClobberMemory();
        }
        const auto t2 = Clock::now();
        opSeconds += std::chrono::duration<double>(t1 - t0).count();
        copySeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bandsPerIteration * bytes);
    state.counters["x_memcpy"] = opSeconds > 0 ? copySeconds / opSeconds : 0;
    state.counters["us_per_band"] =
        state.iterations() > 0 ? 1e6 * opSeconds / (double(state.iterations()) * bandsPerIteration) : 0;
}

void BM_LineGeneration_Large(benchmark::State& state)
{
    SMapHolder map;
    if (!map.map)
        return state.SkipWithError("no data map");
    SBandSet set(*map.map, kLargeLines);
    Unit2Board generation;
    if (!generation.Create(static_cast<int>(state.range(0)), *map.map))
        return state.SkipWithError("not created");
    Measure(state, generation, set, 1);
}

void BM_LineGeneration_Tiny(benchmark::State& state)
{
    SMapHolder map;
    if (!map.map)
        return state.SkipWithError("no data map");
    Unit2Board generation;
    if (!generation.Create(static_cast<int>(state.range(0)), *map.map))
        return state.SkipWithError("not created");
    SBandSet large(*map.map, kLargeLines);
    const double largeSeconds = Generation_Time(generation, large, 3);
    SBandSet set(*map.map, kTinyLines);
    Measure(state, generation, set, 100);
    state.counters["pct_of_large"] =
        largeSeconds > 0 ? 100.0 * state.counters["us_per_band"].value / (1e6 * largeSeconds) : 0;
}
} // namespace

BENCHMARK(BM_LineGeneration_Large)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineGeneration_Tiny)->Arg(1)->Arg(8)->UseRealTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
