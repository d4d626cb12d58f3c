// The board kernels, each beside memcpy of the same bytes in the same iteration ("x_memcpy" is
// memcpy's time over the kernel's; bytes/s count the bytes written).
//   merge:      OR of one unit band into another (1280 nozzles x 20,000 lines, 1 bit: 3.2 MB);
//   interleave: 8 such unit bands into frames of 8 16-bit slots (a 25.6 MB board band), Lo2 style
//               (an odd region written from the end into the last frames) and Lo3 style (from the
//               first frame); argument 1 with AVX2 where the processor has it, 0 without.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

#include "BoardKernels.h"
#include "MapKernels.h"

namespace
{
constexpr int64_t kUnitBytes = 1280 / 8 * 20000;
constexpr int64_t kSlots = 8;

using Clock = std::chrono::steady_clock;

std::vector<uint8_t> Random_Bytes(int64_t n, unsigned seed)
{
    std::mt19937_64 random(seed);
    std::vector<uint8_t> v(static_cast<size_t>(n));
    for (int64_t i = 0; i + 8 <= n; i += 8)
    {
        const uint64_t w = random();
        std::memcpy(v.data() + i, &w, 8);
    }
    return v;
}

template <class Op> void Measure(benchmark::State& state, int64_t bytes, Op op)
{
    std::vector<uint8_t> source(static_cast<size_t>(bytes), 3), target(static_cast<size_t>(bytes));
    double opSeconds = 0, copySeconds = 0;
    for (auto _ : state)
    {
        const auto t0 = Clock::now();
        op();
        benchmark::ClobberMemory();
        const auto t1 = Clock::now();
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        opSeconds += std::chrono::duration<double>(t1 - t0).count();
        copySeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
    state.counters["x_memcpy"] = opSeconds > 0 ? copySeconds / opSeconds : 0;
}

void BM_Merge(benchmark::State& state)
{
    MapKernels::Avx2_Allow(state.range(0) != 0);
    const auto src = Random_Bytes(kUnitBytes, 1);
    auto dst = Random_Bytes(kUnitBytes, 2);
    Measure(state, kUnitBytes, [&] { MapKernels::Bytes_Or(src.data(), dst.data(), kUnitBytes); });
    MapKernels::Avx2_Allow(true);
}

void Interleave(benchmark::State& state, bool fromEnd)
{
    BoardKernels::Avx2_Allow(state.range(0) != 0);
    // Lo2: the region is odd (one byte short of whole pairs), its pairs end in the last frame.
    const int64_t region = fromEnd ? kUnitBytes - 1 : kUnitBytes;
    const int64_t pairs = region / 2;
    const int64_t frames = fromEnd ? (region + 1) / 2 : pairs;
    std::vector<std::vector<uint8_t>> units;
    std::vector<BoardKernels::SSlotLane> lanes;
    for (int64_t s = 0; s < kSlots; ++s)
        units.push_back(Random_Bytes(kUnitBytes, static_cast<unsigned>(s + 10)));
    for (int64_t s = 0; s < kSlots; ++s)
        lanes.push_back({units[s].data() + (region & 1), s, frames - pairs, pairs, false});
    std::vector<uint8_t> board(static_cast<size_t>(frames * 2 * kSlots));
    Measure(state, static_cast<int64_t>(board.size()),
            [&] { BoardKernels::Frames_Interleave(board.data(), kSlots, frames, lanes.data(), kSlots); });
    BoardKernels::Avx2_Allow(true);
}

void BM_Interleave_Lo2(benchmark::State& state)
{
    Interleave(state, true);
}

void BM_Interleave_Lo3(benchmark::State& state)
{
    Interleave(state, false);
}
} // namespace

BENCHMARK(BM_Merge)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Interleave_Lo2)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Interleave_Lo3)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
