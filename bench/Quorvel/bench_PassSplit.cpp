// The pass split streaming bands of BandHeight lines of 20,000 and 20,008 pixels (lines of 4n and
// 4n + 2 bytes at 1 bit) through its threads: the layout alone, the Y pass alone and the whole split,
// each timed beside memcpy of the same bytes in the same iteration. "x_memcpy" is memcpy's time over
// the stage's time: the layout and the whole split against the input bytes, the Y pass against the
// bytes it writes (P per input byte).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "CBandDataQueueBuffer.h"
#include "CMaskData_Base.h"
#include "CPrintParamGlobal.h"
#include "CTiberonClock.h"
#include "ColorPassSplit.h"
#include "PassLayout.h"
#include "SMaskParam.h"
#include "Tessaline.h"
#include "YPassProcess.h"

namespace
{
constexpr int kBandsPerIteration = 4;
constexpr int kBandLines = 256; // BandHeight = kBandLines * N

std::unique_ptr<CMaskData_Base> Mask_Make(int m, int n, int p, int bits)
{
    SMaskParam request;
    request.nozzleCount = kBandLines * p;
    request.passNum = p;
    request.xResPass = m;
    request.yResPass = n;
    request.bitsPerPixel = bits;
    return CMaskData_Base::Create(request);
}

// A pool of count bands of random bytes (line padding clear), all in the empty list.
std::unique_ptr<CBandDataQueueBuffer> Input_Make(int count, int pixels, int lines, int bits, std::vector<CBandData*>& bands)
{
    std::mt19937_64 random(pixels + bits);
    for (int b = 0; b < count; ++b)
    {
        auto* band = new CBandData();
        band->Create(pixels, lines, bits, 2);
        const int used = (pixels * bits + 7) / 8;
        for (int i = 0; i < lines; ++i)
            for (int x = 0; x < used; ++x)
                band->m_buffer[static_cast<int64_t>(i) * band->BytesPerLine() + x] = static_cast<uint8_t>(random());
        bands.push_back(band);
    }
    auto pool = std::make_unique<CBandDataQueueBuffer>();
    pool->Create(bands, "BenchInput", count);
    SDataLocation location;
    location.colorIndex = 0;
    pool->DataLocation(location);
    return pool;
}

// Pushes kBandsPerIteration input bands per iteration (their bytes stay as made: the stages never
// write their input) and returns every output band that comes, beside a memcpy of copyBytes.
void Stream_Measure(benchmark::State& state, CBandDataQueueBuffer& input, CBandDataQueueBuffer& output,
                    const CBandData& sample, int64_t copyBytes)
{
    std::vector<uint8_t> source(static_cast<size_t>(copyBytes), 3), target(static_cast<size_t>(copyBytes));
    double opSeconds = 0, copySeconds = 0;
    using Clock = std::chrono::steady_clock;
    auto drain = [&output] {
        CBandData* band = nullptr;
        while (output.full_pop(band, 0))
            output.empty_push(band, 100);
    };
    for (auto _ : state)
    {
        const auto t0 = Clock::now();
        for (int pushed = 0; pushed < kBandsPerIteration;)
        {
            CBandData* band = nullptr;
            if (input.empty_pop(band, 1))
            {
                input.full_push(band, 100);
                ++pushed;
            }
            drain();
        }
        const auto t1 = Clock::now();
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        opSeconds += std::chrono::duration<double>(t1 - t0).count();
        copySeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kBandsPerIteration *
                            sample.BytesPerLine() * sample.Height());
    state.counters["x_memcpy"] = opSeconds > 0 ? copySeconds / opSeconds : 0;
}

// Args: M, bits per pixel, pixels.
void BM_Layout(benchmark::State& state)
{
    const int m = static_cast<int>(state.range(0)), bits = static_cast<int>(state.range(1));
    const int pixels = static_cast<int>(state.range(2));
    auto mask = Mask_Make(m, 2, 4, bits);
    std::vector<CBandData*> bands;
    auto input = Input_Make(3, pixels, mask->BandHeight(), bits, bands);
    std::vector<std::vector<int>> table(static_cast<size_t>(m), std::vector<int>{0, 1});
    PassLayout layout;
    if (!layout.Create({1 << 30, mask.get(), input.get(), table}))
    {
        state.SkipWithError("layout not created");
        return;
    }
    const int64_t bytes = static_cast<int64_t>(kBandsPerIteration) * bands[0]->BytesPerLine() * bands[0]->Height();
    Stream_Measure(state, *input, *layout.OutputProcessor_Get(), *bands[0], bytes);
    layout.StopAndWaitExit(CTiberonClock::Infinite);
}

// Args: N, P, pixels (1 bit, M = 1).
void BM_YPass(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0)), p = static_cast<int>(state.range(1));
    const int pixels = static_cast<int>(state.range(2));
    auto mask = Mask_Make(1, n, p, 1);
    std::vector<CBandData*> bands;
    auto input = Input_Make(p + 2, pixels, mask->BandHeight(), 1, bands);
    YPassProcess pass;
    if (!pass.Create({input.get(), mask.get(), 1 << 30, 0, 0, {}}))
    {
        state.SkipWithError("Y pass not created");
        return;
    }
    const int64_t bytes =
        static_cast<int64_t>(kBandsPerIteration) * p * bands[0]->BytesPerLine() * bands[0]->Height();
    Stream_Measure(state, *input, *pass.OutputProcessor_Get(), *bands[0], bytes);
    pass.StopAndWaitExit(CTiberonClock::Infinite);
}

// Args: pixels (M = N = 2, P = 4, 1 bit).
void BM_WholeSplit(benchmark::State& state)
{
    const int pixels = static_cast<int>(state.range(0));
    auto mask = Mask_Make(2, 2, 4, 1);
    std::vector<CBandData*> bands;
    auto input = Input_Make(2, pixels, mask->BandHeight(), 1, bands);
    ColorPassSplit split;
    if (!split.Create({mask.get(), input.get(), 1 << 30, 0, 0}))
    {
        state.SkipWithError("split not created");
        return;
    }
    const int64_t bytes = static_cast<int64_t>(kBandsPerIteration) * bands[0]->BytesPerLine() * bands[0]->Height();
    Stream_Measure(state, *input, *split.OutputProcessor_Get(), *bands[0], bytes);
    split.Stop();
    split.WaitExit(CTiberonClock::Infinite);
}

void Layout_Args(benchmark::internal::Benchmark* b)
{
    for (int m = 1; m <= 4; ++m)
        for (int bits : {1, 2})
            for (int pixels : {20000, 20008})
                b->Args({m, bits, pixels});
}
void YPass_Args(benchmark::internal::Benchmark* b)
{
    for (int n : {2, 4})
        for (int p : {2, 4})
            for (int pixels : {20000, 20008})
                b->Args({n, p, pixels});
}

// The Y pass waits for the job-start empty line count of the job parameters.
struct SJobParameters
{
    SJobParameters()
    {
        Tessaline::Initialize();
        Tessaline::PrintParam().job_start_empty_line_count(0);
    }
} g_jobParameters;
} // namespace

BENCHMARK(BM_Layout)->Apply(Layout_Args)->ArgNames({"M", "bits", "pixels"})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YPass)->Apply(YPass_Args)->ArgNames({"N", "P", "pixels"})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeSplit)->Arg(20000)->Arg(20008)->ArgName("pixels")->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
