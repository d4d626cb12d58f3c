// The colour-to-unit stages on head-sized bands (4 heads x 2 units x 1280 nozzles, 20,000 pixels,
// 2 bits, 2 X passes), each streaming its own input through its thread, timed beside memcpy of the same
// input bytes in the same iteration. "x_memcpy" is memcpy's time over the stage's time; bytes/s count
// the stage's input bytes.
//   colour band: 10240 lines x 20,000 pixels (X-pass extraction, colour to head)
//   head band:   2560 lines (head to unit)
//   unit band:   1280 lines (both X-pass split layouts, the unit X-pass)
//   pass band:   1280 lines x 10,000 pixels (both unit rotations)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "CBandDataQueueBuffer.h"
#include "CMaskData_Base.h"
#include "CTiberonClock.h"
#include "Color2Head.h"
#include "Head2Unit.h"
#include "URotate_Hardware.h"
#include "URotate_Software.h"
#include "UXPass_Normal.h"
#include "XPassProcess.h"
#include "XPass_Normal_ByPixel.h"
#include "XPass_Normal_ByUnit.h"

namespace
{
// Times single stages in isolation: each benchmark makes an input pool, connects one stage to it,
// lets Stream_Measure circulate the bands and then stops the stage's thread. The stages get the
// input and the mask as plain pointers, so both are declared before the stage and outlive it.
// Stream_Measure is the common driver; it feeds the input pool and hands output bands back, and
// knows nothing of the stage behind them. Heights follow from the constants: 4 x 2 x 1280 = 10240
// lines for a colour, 2 x 1280 = 2560 for a head and 1280 for a unit.
constexpr int kPixels = 20000;
constexpr int kBits = 2;
constexpr int kNozzles = 1280;
constexpr int kUnitsPerHead = 2;
constexpr int kHeads = 4;
constexpr int kXPasses = 2;
constexpr int kInputBands = 2;
constexpr int kBandsPerIteration = 2;

// One zero X offset per pass; the vector's length has to match xResPass.
std::unique_ptr<CMaskData_Base> Mask_Make()
{
    CMaskData_Base::SValues v;
    v.xResPass = kXPasses;
    v.passOffset_X = std::vector<int>(kXPasses, 0);
    return std::make_unique<CMaskData_Base>(v);
}

// A pool of kInputBands bands of random bytes (line padding clear), in the empty list.
std::unique_ptr<CBandDataQueueBuffer> Input_Make(int pixels, int lines, SDataLocation location)
{
    // The seed follows from the shape, so stages with equal input shapes get equal bytes: both
    // 20,000 x 1280 cases start from 21280.
    std::mt19937_64 random(pixels + lines);
    std::vector<CBandData*> bands;
    for (int b = 0; b < kInputBands; ++b)
    {
        auto* band = new CBandData();
        band->Create(pixels, lines, kBits, 2);
        const int used = (pixels * kBits + 7) / 8;
        for (int i = 0; i < lines; ++i)
            for (int x = 0; x < used; x += 8)
            {
                const uint64_t word = random();
                // The min shortens the last copy of a line. With 10,000 pixels a line uses 2500
                // bytes, so the copy at x = 2496 takes 4 bytes instead of 8.
                std::memcpy(band->m_buffer + int64_t(i) * band->BytesPerLine() + x, &word, std::min(8, used - x));
            }
        // Set once per band, before the pool exists; the same bands then circulate with these
        // directions.
        band->ScanDir_X(EScanDirection_X::Left2Right);
        band->UnitDir_Set(EUnitDirection::Forward);
        bands.push_back(band);
    }
    auto pool = std::make_unique<CBandDataQueueBuffer>();
    pool->Create(bands, "BenchInput", kInputBands);
    pool->DataLocation(location);
    return pool;
}

// Expects a band in the empty list, so call it before streaming starts. The size includes any line
// padding, and the band is put back so that the pool stays complete.
int64_t BandBytes(CBandDataQueueBuffer& pool)
{
    CBandData* band = nullptr;
    pool.empty_pop(band, 0);
    const int64_t bytes = int64_t(band->BytesPerLine()) * band->Height();
    pool.empty_push(band, 0);
    return bytes;
}

// Pushes kBandsPerIteration input bands per iteration (the stages do not change their input here) and
// gives every output band back as it comes, beside a memcpy of the pushed bytes.
void Stream_Measure(benchmark::State& state, CBandDataQueueBuffer& input,
                    const std::vector<CBandDataQueueBuffer*>& outputs)
{
    const int64_t bandBytes = BandBytes(input);
    const int64_t copyBytes = kBandsPerIteration * bandBytes;
    std::vector<uint8_t> source(static_cast<size_t>(copyBytes), 3), target(static_cast<size_t>(copyBytes));
    double opSeconds = 0, copySeconds = 0;
    using Clock = std::chrono::steady_clock;
    // Empties the full list of each output. It runs after every attempt to push, even a failed
    // one, because a stage that gets no output bands back could stall and never release its input.
    auto drain = [&outputs] {
        for (CBandDataQueueBuffer* output : outputs)
        {
            CBandData* band = nullptr;
            while (output->full_pop(band, 0))
                output->empty_push(band, 100);
        }
    };
    for (auto _ : state)
    {
        const auto t0 = Clock::now();
        // Counts successful pushes only. The pool has as many bands as one iteration pushes, so
        // from the second iteration on a push needs a band the stage has given back, and the loop
        // settles to the stage's pace.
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
        // A compiler barrier for the copied bytes, since nothing reads target afterwards.
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        opSeconds += std::chrono::duration<double>(t1 - t0).count();
        copySeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * copyBytes);
    // Above 1 the stage is faster than memcpy: 5 ms of copying against 20 ms in the stage gives
    // 0.25. The memcpy is kept out of opSeconds but lies inside the benchmark loop, so it does
    // count in the reported time and bytes/s.
    state.counters["x_memcpy"] = opSeconds > 0 ? copySeconds / opSeconds : 0;
}

void BM_XPassProcess(benchmark::State& state)
{
    const auto mask = Mask_Make();
    // The location is filled in as far as the band is already split: {0, -1, -1} for a colour, {0,
    // 0, -1} for a head and {0, 0, 0} for a unit.
    auto input = Input_Make(kPixels, kHeads * kUnitsPerHead * kNozzles, {0, -1, -1});
    XPassProcess stage;
    XPassProcess::SInParam param;
    param.input = input.get();
    param.mask = mask.get();
    // One inner list per X pass, each with the single step 0, so two passes give {{0}, {0}}.
    param.miniSteps = std::vector<std::vector<int>>(kXPasses, std::vector<int>{0});
    if (!stage.Create(param))
        return state.SkipWithError("not created");
    Stream_Measure(state, *input, {stage.OutputProcessor_Get()});
    // Ends the stage's thread while the input pool and the mask it was given still exist.
    stage.StopAndWaitExit(CTiberonClock::Infinite);
}

void BM_Color2Head(benchmark::State& state)
{
    auto input = Input_Make(kPixels, kHeads * kUnitsPerHead * kNozzles, {0, -1, -1});
    Color2Head stage;
    Color2Head::SInParam param;
    param.input = input.get();
    param.passHeight = kHeads * kUnitsPerHead * kNozzles;
    for (int h = 0; h < kHeads; ++h)
    {
        // Each head takes 2 x 1280 = 2560 lines, and the four together make up passHeight, the
        // full 10240 lines of the input.
        param.heads.push_back({h, kUnitsPerHead * kNozzles});
        SHeadOverlap overlap;
        overlap.headIndex = h;
        param.headOverlaps.push_back(overlap);
        // One empty list per unit, so no nozzle is listed as abandoned.
        param.abandonNozzles.push_back(std::vector<std::vector<int>>(kUnitsPerHead));
    }
    if (!stage.Create(param))
        return state.SkipWithError("not created");
    std::vector<CBandDataQueueBuffer*> outputs;
    stage.OutputProcessor_Get(outputs);
    Stream_Measure(state, *input, outputs);
    stage.StopAndWaitExit(CTiberonClock::Infinite);
}

void BM_Head2Unit(benchmark::State& state)
{
    auto input = Input_Make(kPixels, kUnitsPerHead * kNozzles, {0, 0, -1});
    Head2Unit stage;
    Head2Unit::SInParam param;
    param.input = input.get();
    // The two units of 1280 nozzles add up to the 2560 lines of the head band.
    for (int u = 0; u < kUnitsPerHead; ++u)
        param.unitItems.push_back({u, u, kNozzles, 0, 0});
    if (!stage.Create(param))
        return state.SkipWithError("not created");
    Stream_Measure(state, *input, stage.OutputProcessor_Get());
    stage.StopAndWaitExit(CTiberonClock::Infinite);
}

// Serves both split layouts, which take the same XPass_Base parameters, so they are compared on
// identical input.
template <class Stage>
void BM_XPassSplit(benchmark::State& state)
{
    const auto mask = Mask_Make();
    auto input = Input_Make(kPixels, kNozzles, {0, 0, 0});
    Stage stage;
    XPass_Base::SInParam param;
    param.input = input.get();
    param.maskData = mask.get();
    param.bitsPerPixel = kBits;
    param.passMiniStep = std::vector<std::vector<int>>(kXPasses, std::vector<int>{0});
    if (!stage.Create(param))
        return state.SkipWithError("not created");
    Stream_Measure(state, *input, {stage.OutputProcessor_Get()});
    stage.StopAndWaitExit(CTiberonClock::Infinite);
}

void BM_UXPass(benchmark::State& state)
{
    const auto mask = Mask_Make();
    auto input = Input_Make(kPixels, kNozzles, {0, 0, 0});
    UXPass_Normal stage;
    UXPass_Base::SInParam param;
    param.input = input.get();
    param.maskData = mask.get();
    param.unitDir = 1;
    param.xScanMode = EScanMode_X::Bidirection;
    // Agrees with the scan direction Input_Make puts on the bands.
    param.xFirstScanDirection = EScanDirection_X::Left2Right;
    param.bitsPerPixel = kBits;
    param.passMiniStep = std::vector<std::vector<int>>(kXPasses, std::vector<int>{0});
    if (!stage.Create(param))
        return state.SkipWithError("not created");
    Stream_Measure(state, *input, {stage.OutputProcessor_Get()});
    stage.StopAndWaitExit(CTiberonClock::Infinite);
}

// Works for any stage with its own SInParam that needs nothing but an input and has one output
// pool.
template <class Stage>
void BM_URotate(benchmark::State& state)
{
    // A pass band holds one X pass of the line: 20,000 / 2 = 10,000 pixels.
    auto input = Input_Make(kPixels / kXPasses, kNozzles, {0, 0, 0});
    Stage stage;
    typename Stage::SInParam param;
    param.input = input.get();
    if (!stage.Create(param))
        return state.SkipWithError("not created");
    Stream_Measure(state, *input, {stage.OutputProcessor_Get()});
    stage.StopAndWaitExit(CTiberonClock::Infinite);
}
} // namespace

// Wall-clock time is the measure for these runs because the stages work on their own threads while
// the benchmark thread mostly waits for bands.
BENCHMARK(BM_XPassProcess)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Color2Head)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Head2Unit)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_XPassSplit, XPass_Normal_ByPixel)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_XPassSplit, XPass_Normal_ByUnit)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UXPass)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_URotate, URotate_Hardware)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_TEMPLATE(BM_URotate, URotate_Software)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
