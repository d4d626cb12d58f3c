// BitCopy over band-sized lines against memcpy of the same bytes, measured in the same run.
#include "CBitOperator.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <random>
#include <vector>

namespace
{
constexpr int64_t LinePixels = 20000;
constexpr int LinesPerBand = 128;

// Arguments: bits per pixel, source bit offset, target bit offset.
void BM_BitCopyBandLines(benchmark::State& state)
{
    const int64_t bitsPerPixel = state.range(0);
    const int64_t sourceBit = state.range(1);
    const int64_t targetBit = state.range(2);
    const int64_t lineBits = LinePixels * bitsPerPixel;
    // At 2 bits a line is 40,000 bits; from offset 7 it ends at bit 40,007, which needs 5,001
    // bytes, just what 5,000 + 1 gives. Offsets above 7 would overrun.
    const int64_t lineBytes = (lineBits + 7) / 8 + 1; // room for the offsets
    std::vector<uint8_t> source(static_cast<size_t>(lineBytes * LinesPerBand));
    std::vector<uint8_t> target(source.size());
    // The fixed seed gives every run the same source bits.
    std::mt19937 random(1);
    for (auto& byte : source)
        byte = static_cast<uint8_t>(random());

    using Clock = std::chrono::steady_clock;
    Clock::duration bitCopyTime{};
    Clock::duration memcpyTime{};
    // Both depths fill whole bytes (2,500 or 5,000 a line), so memcpy moves as much as BitCopy.
    const size_t copiedBytes = static_cast<size_t>(lineBits / 8);
    for (auto _ : state)
    {
        const auto start = Clock::now();
        for (int line = 0; line < LinesPerBand; ++line)
            CBitOperator::BitCopy(source.data() + line * lineBytes, sourceBit, target.data() + line * lineBytes,
                                  targetBit, lineBits, lineBytes);
        // Makes the compiler treat the target as read, so the copies are finished before the clock
        // is.
        benchmark::ClobberMemory();
        const auto middle = Clock::now();
        // Runs after BitCopy on the same buffers, so memcpy finds them already touched.
        for (int line = 0; line < LinesPerBand; ++line)
            std::memcpy(target.data() + line * lineBytes, source.data() + line * lineBytes, copiedBytes);
        benchmark::ClobberMemory();
        const auto end = Clock::now();
        bitCopyTime += middle - start;
        memcpyTime += end - middle;
        // Only BitCopy's share is reported as the iteration's time, which takes effect through
        // UseManualTime below.
        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
    }
    benchmark::DoNotOptimize(target.data());
    state.SetBytesProcessed(state.iterations() * LinesPerBand * static_cast<int64_t>(copiedBytes));
    // Above 1 means BitCopy is slower: 2 is twice memcpy's time. The guard avoids dividing by
    // zero.
    state.counters["ratio_to_memcpy"] =
        static_cast<double>(bitCopyTime.count()) / static_cast<double>(memcpyTime.count() > 0 ? memcpyTime.count() : 1);
    state.counters["memcpy_ns_per_band"] =
        benchmark::Counter(static_cast<double>(std::chrono::nanoseconds(memcpyTime).count()) /
                           static_cast<double>(state.iterations()));
}
} // namespace

// Offsets are in bits, not pixels, so 7 and 1 at 2 bits per pixel split pixels across bytes. The
// 0, 0 cases are byte-aligned; the others need shifting.
BENCHMARK(BM_BitCopyBandLines)
    ->ArgNames({"bpp", "srcBit", "dstBit"})
    ->Args({1, 0, 0})
    ->Args({1, 3, 0})
    ->Args({1, 0, 5})
    ->Args({1, 3, 5})
    ->Args({2, 0, 0})
    ->Args({2, 2, 6})
    ->Args({2, 7, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
