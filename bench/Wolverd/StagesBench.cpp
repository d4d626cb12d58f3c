// The per-stage work of the source band chain on lines of 45,000 pixels, each timed beside memcpy of
// the same bytes in the same iteration ("x_memcpy" = memcpy's time over the stage's time):
//  - placement: the file reader putting the region of file rows into a source band (4 planes), the
//    region starting on a byte or on an odd pixel, 1 and 2 bits; against the band's bytes;
//  - plane copy and And/Or/Not over 2 and 4 planes: a colour reader's generation from a 4-plane
//    source band; against the bytes the operation reads;
//  - the Y-shift processor's thread streaming bands of the band height: steady (shift 0, one block
//    copy per band) and re-cutting (shift 5, every output band from two inputs); against its input.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "CBandDataQueueBuffer.h"
#include "CPrintParamGlobal.h"
#include "CTiberonClock.h"
#include "ColorDataReader_Base.h"
#include "SourceBandReader.h"
#include "YShiftProcessor.h"

namespace
{
using Clock = std::chrono::steady_clock;
constexpr int kPixels = 45000;
constexpr int kRows = 256;   // image rows per source band
constexpr int kPlanes = 4;
constexpr int kAlign = 2;

// Times op and a memcpy of copyBytes in every iteration.
template <class TOp>
void Measure(benchmark::State& state, int64_t copyBytes, TOp op)
{
    std::vector<uint8_t> source(static_cast<size_t>(copyBytes), 3), target(static_cast<size_t>(copyBytes));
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
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * copyBytes);
    state.counters["x_memcpy"] = opSeconds > 0 ? copySeconds / opSeconds : 0;
}

void Random_Fill(uint8_t* bytes, int64_t n, unsigned seed)
{
    std::mt19937_64 random(seed);
    for (int64_t i = 0; i < n; ++i)
        bytes[i] = static_cast<uint8_t>(random());
}

// A source band of kRows rows of kPlanes planes, random pixels, padding clear.
std::unique_ptr<CBandData> Source_Make(int bits)
{
    auto band = std::make_unique<CBandData>();
    band->Create(kPixels, kRows * kPlanes, bits, kAlign);
    Random_Fill(band->m_buffer, int64_t(band->BytesPerLine()) * band->Height(), 28);
    band->ConvertBuffer_Negative(); // random pixels; inverting them clears the padding
    return band;
}

// Args: bits per pixel, first pixel of the region (0: on a byte; 3: an odd pixel).
void BM_Placement(benchmark::State& state)
{
    const int bits = static_cast<int>(state.range(0)), start = static_cast<int>(state.range(1));
    const int filePixels = kPixels + 8;
    const int64_t fileBytesPerLine = (int64_t(filePixels) * bits + 7) / 8;
    std::vector<uint8_t> rows(static_cast<size_t>(fileBytesPerLine * kRows * kPlanes));
    Random_Fill(rows.data(), int64_t(rows.size()), 7);
    SCopyRegionConfig_Pixel layout;
    layout.copyCount_X = 1;
    layout.copyCount_Y = 1;
    layout.regionStart_X = start;
    layout.regionWidth = kPixels;
    layout.regionHeight = kRows;
    CBandData band;
    band.Create(kPixels, kRows * kPlanes, bits, kAlign);
    Measure(state, int64_t(band.BytesPerLine()) * band.Height(), [&] {
        if (!SourceBandReader::AC_Assign_2_BandData(rows.data(), fileBytesPerLine, int64_t(kRows) * kPlanes, layout,
                                                    kPlanes, 0, band))
            state.SkipWithError("placement failed");
    });
}

// Args: operation (0 plane copy, 2 Or, 3 And, 4 Not), planes combined.
void BM_Generate(benchmark::State& state)
{
    const auto op = static_cast<ECustomColorOperation>(state.range(0));
    const int planes = static_cast<int>(state.range(1));
    const auto source = Source_Make(2);
    CBandData dst;
    dst.Create(kPixels, kRows, 2, kAlign);
    ColorDataReader_Base::SInParam param;
    param.srcColorCount = kPlanes;
    param.customOperation = op;
    for (int p = 0; p < planes; ++p)
        param.srcColorIndex_list.push_back(kPlanes - 1 - p);
    const int64_t bytes = int64_t(dst.BytesPerLine()) * dst.Height() * planes;
    Measure(state, bytes, [&] {
        const bool ok = op == ECustomColorOperation::None
                            ? ColorDataReader_Base::GenerateBandData_Rip(*source, 1, kPlanes, dst)
                            : ColorDataReader_Base::Custom_GenerateBandData(param, *source, dst);
        if (!ok)
            state.SkipWithError("generation failed");
    });
}

// Args: shift (0 steady, 5 re-cutting), bits per pixel. Input bands of the band height.
void BM_YShift(benchmark::State& state)
{
    constexpr int kBandHeight = 256;
    constexpr int kBandsPerIteration = 4;
    const int shift = static_cast<int>(state.range(0)), bits = static_cast<int>(state.range(1));
    std::vector<CBandData*> bands;
    for (int b = 0; b < 3; ++b)
    {
        auto* band = new CBandData();
        band->Create(kPixels, kBandHeight, bits, kAlign);
        Random_Fill(band->m_buffer, int64_t(band->BytesPerLine()) * band->Height(), b);
        bands.push_back(band);
    }
    const int64_t bandBytes = int64_t(bands[0]->BytesPerLine()) * kBandHeight;
    CBandDataQueueBuffer input;
    input.Create(bands, "BenchInput", 0);
    SDataLocation location;
    location.colorIndex = 0;
    input.DataLocation(location);
    YShiftProcessor processor;
    if (!processor.Create({nullptr, &input, shift, shift, kBandHeight, kPixels, bits, kAlign, 0, 0}))
    {
        state.SkipWithError("Y-shift processor not created");
        return;
    }
    CBandDataQueueBuffer& output = *processor.OutputProcessor_Get();
    const auto drain = [&output] {
        CBandData* band = nullptr;
        while (output.full_pop(band, 0))
            output.empty_push(band, 100);
    };
    Measure(state, bandBytes * kBandsPerIteration, [&] {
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
    });
    processor.StopAndWaitExit(CTiberonClock::Infinite);
}
} // namespace

BENCHMARK(BM_Placement)
    ->ArgsProduct({{1, 2}, {0, 3}})
    ->ArgNames({"bits", "start"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Generate)
    ->Args({0, 1})
    ->ArgsProduct({{2, 3, 4}, {2, 4}})
    ->ArgNames({"op", "planes"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_YShift)->ArgsProduct({{0, 5}, {1, 2}})->ArgNames({"shift", "bits"})->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
