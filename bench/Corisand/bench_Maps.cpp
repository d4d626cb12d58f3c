// One board band of 2048 lines mapped from all the slots of a style on one thread (unit lines of 1280
// pixels, 400 for the segmented styles), timed beside memcpy of the board band's bytes in the same
// iteration. "x_memcpy" is memcpy's time over the mapping's time; "board_GBps" the board bytes the
// mapping fills per second. The board band is zeroed before each mapping, outside the timing (the
// stage's board bands come zero-filled from their Create).
// The pre-map: six source bands of 128 pixels x 2048 lines regrouped, beside memcpy of its output.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "CBandData.h"
#include "CPrintUnitDataMap_Base.h"
#include "CPrintUnitMap_Factory.h"
#include "CSerialize_DPOption.h"
#include "GC_Helper.h"
#include "PreMap_7610_to_5113_Ve1.h"

namespace
{
constexpr int Lines = 2048;
using Clock = std::chrono::steady_clock;

struct SStyle
{
    int kind, W, granularity, supportBits, bitsPerPixel;
    EDotSizeMode mode;
    int pixels;
    std::vector<int> mapIds;
    int boardBytes = 0; // 0: from SrcPixelCount_2_BoardBitCount
};

std::vector<int> Range(int n)
{
    std::vector<int> ids(n);
    for (int i = 0; i < n; ++i)
        ids[i] = i;
    return ids;
}

CPrintUnitDataMap_Base* Map_Create(const SStyle& s)
{
    SDPOption_Common common = GC_Helper::DPOption().Common();
    common.Words[CPrintUnitMap_Factory::Word_DataWidth] = s.W;
    common.Words[CPrintUnitMap_Factory::Word_Granularity] = s.granularity;
    common.Words[CPrintUnitMap_Factory::Word_SupportBits] = s.supportBits;
    common.Words[CPrintUnitMap_Factory::Word_ProcedureKind] = s.kind;
    GC_Helper::DPOption().Common_Set(common, false);
    CPrintUnitDataMap_Base* map = nullptr;
    if (!CPrintUnitMap_Factory::DataMap_create(s.bitsPerPixel, s.mode, map))
        std::abort();
    return map;
}

void Measure(benchmark::State& state, const SStyle& style)
{
    CPrintUnitDataMap_Base* map = Map_Create(style);
    const int bitCount = style.pixels * style.bitsPerPixel;
    const int lineBytes = (bitCount + 7) / 8;
    const int bits = map->SrcPixelCount_2_BoardBitCount(style.pixels);
    const int boardLine = style.boardBytes ? style.boardBytes : (bits + 7) / 8;
    const size_t units = style.mapIds.size();
    std::vector<uint8_t> unitData(units * Lines * static_cast<size_t>(lineBytes));
    std::mt19937_64 rng(5);
    for (auto& b : unitData)
        b = static_cast<uint8_t>(rng());
    const size_t boardSize = static_cast<size_t>(boardLine) * Lines;
    std::vector<uint8_t> board(boardSize), copy(boardSize, 1);
    void* scratch = map->CustomParam_Create();
    double opSeconds = 0, copySeconds = 0;
    for (auto _ : state)
    {
        std::memset(board.data(), 0, boardSize);
        const auto t0 = Clock::now();
        for (int l = 0; l < Lines; ++l)
            for (size_t u = 0; u < units; ++u)
                if (!map->MapData_Line(SSrcBandDataParam(style.mapIds[u], 2, bitCount, scratch),
                                       unitData.data() + (u * Lines + l) * lineBytes,
                                       board.data() + static_cast<size_t>(l) * boardLine, boardLine))
                    std::abort();
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        std::memcpy(copy.data(), board.data(), boardSize);
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        const double op = std::chrono::duration<double>(t1 - t0).count();
        opSeconds += op;
        copySeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(op);
    }
    map->CustomParam_Release(scratch);
    CPrintUnitMap_Factory::DataMap_release(map);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(boardSize));
    state.counters["x_memcpy"] = opSeconds > 0 ? copySeconds / opSeconds : 0;
    state.counters["board_GBps"] =
        opSeconds > 0 ? static_cast<double>(boardSize) * static_cast<double>(state.iterations()) / opSeconds / 1e9 : 0;
}

std::vector<int> Ids_03(int W)
{
    std::vector<int> ids;
    for (int m = 0; m < W; ++m)
        if (m % 8 + 32 * (m / 8) + 24 < W)
            ids.push_back(m);
    return ids;
}

const auto Big = EDotSizeMode::_3_Big;

void BM_Style1_W16(benchmark::State& s) { Measure(s, {1, 16, 0, 0, 1, Big, 1280, Range(16)}); }
void BM_Style5_1Bit_W16(benchmark::State& s) { Measure(s, {7, 16, 1, 0, 1, Big, 1280, Range(16)}); }
void BM_Style5_2Bit_W16(benchmark::State& s) { Measure(s, {7, 16, 2, 2, 2, Big, 1280, Range(8)}); }
void BM_Style5_1Bit_W32(benchmark::State& s) { Measure(s, {7, 32, 1, 0, 1, Big, 1280, Range(32)}); }
void BM_Style2_W16(benchmark::State& s) { Measure(s, {7, 16, 2, 2, 1, Big, 1280, Range(8)}); }
void BM_Style8_W16(benchmark::State& s) { Measure(s, {10, 16, 0, 0, 1, Big, 1280, Range(16)}); }
void BM_Style03_W64(benchmark::State& s) { Measure(s, {3, 64, 0, 0, 1, Big, 400, Ids_03(64)}); }
void BM_Style03_01_W16(benchmark::State& s) { Measure(s, {4, 16, 0, 0, 1, Big, 400, Range(4)}); }
void BM_Style03_02_W16(benchmark::State& s) { Measure(s, {5, 16, 0, 0, 1, Big, 400, Range(8)}); }
void BM_Style6_W16(benchmark::State& s) { Measure(s, {8, 16, 1, 0, 1, Big, 1280, Range(16)}); }
void BM_Style7_W16(benchmark::State& s) { Measure(s, {8, 16, 2, 2, 1, Big, 1280, Range(16)}); }
void BM_Lo1_W16(benchmark::State& s) { Measure(s, {11, 16, 0, 0, 1, Big, 1280, Range(16)}); }
// Lo2's own board line (16 x W bits) holds 2-byte unit lines only; here the line holds the 16 blocks.
void BM_Lo2_W16(benchmark::State& s) { Measure(s, {12, 16, 0, 0, 1, Big, 1280, Range(16), 16 * 160}); }
void BM_Lo3_W16(benchmark::State& s) { Measure(s, {13, 16, 0, 0, 1, Big, 1280, Range(16)}); }
void BM_Lo4_W16(benchmark::State& s) { Measure(s, {14, 16, 0, 0, 1, Big, 1280, Range(16)}); }
// Lo1, Lo3 and Lo4 boards are 8 x n x W bits, eight times what the units fill; these time the same
// mapping beside memcpy of only the bytes the units fill.
void BM_Lo1_W16_FilledBytes(benchmark::State& s) { Measure(s, {11, 16, 0, 0, 1, Big, 1280, Range(16), 16 * 160}); }
void BM_Lo3_W16_FilledBytes(benchmark::State& s) { Measure(s, {13, 16, 0, 0, 1, Big, 1280, Range(16), 16 * 160}); }
void BM_Lo4_W16_FilledBytes(benchmark::State& s) { Measure(s, {14, 16, 0, 0, 1, Big, 1280, Range(16), 16 * 160}); }

void BM_PreMap(benchmark::State& state)
{
    const int bits = static_cast<int>(state.range(0));
    std::vector<std::unique_ptr<CBandData>> sources;
    std::vector<CBandData*> list;
    std::mt19937_64 rng(9);
    for (int u = 0; u < 6; ++u)
    {
        auto band = std::make_unique<CBandData>();
        band->Create(128, Lines, bits, 2);
        band->UnitId(u);
        band->UnitDir_Set(EUnitDirection::Backward);
        for (int i = 0; i < band->m_validLen; ++i)
            band->m_buffer[i] = static_cast<uint8_t>(rng());
        list.push_back(band.get());
        sources.push_back(std::move(band));
    }
    PreMap_7610_to_5113_Ve1 pre;
    if (!pre.Process(list))
        std::abort();
    size_t bytes = 0;
    for (CBandData* out : pre.Output_vecBand())
        bytes += static_cast<size_t>(out->m_validLen);
    std::vector<uint8_t> copy(bytes, 1);
    double opSeconds = 0, copySeconds = 0;
    for (auto _ : state)
    {
        const auto t0 = Clock::now();
        if (!pre.Process(list))
            std::abort();
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        size_t at = 0;
        for (CBandData* out : pre.Output_vecBand())
        {
            std::memcpy(copy.data() + at, out->m_buffer, static_cast<size_t>(out->m_validLen));
            at += static_cast<size_t>(out->m_validLen);
        }
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        const double op = std::chrono::duration<double>(t1 - t0).count();
        opSeconds += op;
        copySeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(op);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["x_memcpy"] = opSeconds > 0 ? copySeconds / opSeconds : 0;
}
} // namespace

BENCHMARK(BM_Style1_W16)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Style5_1Bit_W16)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Style5_2Bit_W16)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Style5_1Bit_W32)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Style2_W16)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Style8_W16)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Style03_W64)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Style03_01_W16)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Style03_02_W16)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Style6_W16)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Style7_W16)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lo1_W16)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lo2_W16)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lo3_W16)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lo4_W16)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lo1_W16_FilledBytes)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lo3_W16_FilledBytes)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Lo4_W16_FilledBytes)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PreMap)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
