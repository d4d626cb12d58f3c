// The hot band loops on head-sized bands (2560 lines of 20,000 pixels), each timed beside memcpy of
// the same source bytes in the same iteration. "x_memcpy" is memcpy's time over the operation's
// time: 1 means as fast as copying the band once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "CBandData.h"

namespace
{
constexpr int Lines = 2560;
constexpr int Pixels = 20000;

const CBandData& Band_Get(int bitsPerPixel)
{
    static std::unique_ptr<CBandData> bands[3];
    auto& band = bands[bitsPerPixel];
    if (!band)
    {
        band = std::make_unique<CBandData>();
        band->Create(Pixels, Lines, bitsPerPixel, 16);
        std::mt19937_64 rng(bitsPerPixel);
        for (int i = 0; i + 8 <= band->m_validLen; i += 8)
        {
            const uint64_t v = rng();
            std::memcpy(band->m_buffer + i, &v, 8);
        }
        // Keep the line padding zero, as every band has it.
        CBandData clean;
        band->Extract_XPass(1, 0, clean);
        clean.Mirror_X();
        clean.Mirror_X();
        *band = clean;
    }
    return *band;
}

// Times op and a memcpy of the source band's bytes in every iteration; reports the op's time.
void Band_Measure(benchmark::State& state, int bitsPerPixel, const std::function<void(const CBandData&)>& op)
{
    const CBandData& source = Band_Get(bitsPerPixel);
    const size_t bytes = static_cast<size_t>(source.m_validLen);
    std::vector<uint8_t> copy(bytes, 1);
    double opSeconds = 0, copySeconds = 0;
    using Clock = std::chrono::steady_clock;
    for (auto _ : state)
    {
        const auto t0 = Clock::now();
        op(source);
        const auto t1 = Clock::now();
        std::memcpy(copy.data(), source.m_buffer, bytes);
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        const double op_s = std::chrono::duration<double>(t1 - t0).count();
        opSeconds += op_s;
        copySeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(op_s);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes));
    state.counters["x_memcpy"] = opSeconds > 0 ? copySeconds / opSeconds : 0;
    state.counters["memcpy_ms"] = copySeconds * 1000.0 / static_cast<double>(state.iterations());
}

void BM_RotateClockwise(benchmark::State& state)
{
    CBandData out;
    Band_Measure(state, static_cast<int>(state.range(0)), [&](const CBandData& b) { b.Rotate_Clockwise90_To_1Bit(out); });
}
void BM_RotateAnticlockwise(benchmark::State& state)
{
    CBandData out;
    Band_Measure(state, static_cast<int>(state.range(0)),
                 [&](const CBandData& b) { b.Rotate_Anticlockwise90_To_1Bit(out); });
}
void BM_RotateClockwise_2Bit(benchmark::State& state)
{
    CBandData out;
    Band_Measure(state, 2, [&](const CBandData& b) { b.Rotate_Clockwise90_2Bit_To_2Bit(out); });
}
void BM_RotateAnticlockwise_2Bit(benchmark::State& state)
{
    CBandData out;
    Band_Measure(state, 2, [&](const CBandData& b) { b.Rotate_Anticlockwise90_2Bit_To_2Bit(out); });
}
void BM_RotateClockwise_Threaded(benchmark::State& state)
{
    Band_Measure(state, static_cast<int>(state.range(0)),
                 [&](const CBandData& b) { std::unique_ptr<CBandData>(b.Rotate_Clockwise90_To_1Bit_MultipleThread()); });
}
void BM_RotateAnticlockwise_Threaded(benchmark::State& state)
{
    Band_Measure(state, static_cast<int>(state.range(0)), [&](const CBandData& b) {
        std::unique_ptr<CBandData>(b.Rotate_Anticlockwise90_To_1Bit_MultileThread());
    });
}
void BM_ExtractXPass(benchmark::State& state)
{
    CBandData out;
    const int count = static_cast<int>(state.range(1));
    Band_Measure(state, static_cast<int>(state.range(0)), [&](const CBandData& b) {
        const_cast<CBandData&>(b).Extract_XPass(count, count - 1, out);
    });
}
void BM_Bit1ToBit2(benchmark::State& state)
{
    CBandData out;
    Band_Measure(state, 1, [&](const CBandData& b) { b.Bit1_to_Bit2(EDotSizeMode::_2_Middle, out); });
}
void BM_MirrorX(benchmark::State& state)
{
    CBandData work = Band_Get(static_cast<int>(state.range(0)));
    Band_Measure(state, static_cast<int>(state.range(0)), [&](const CBandData&) { work.Mirror_X(); });
}
void BM_Negative(benchmark::State& state)
{
    CBandData work = Band_Get(static_cast<int>(state.range(0)));
    Band_Measure(state, static_cast<int>(state.range(0)), [&](const CBandData&) { work.ConvertBuffer_Negative(); });
}
} // namespace

BENCHMARK(BM_RotateClockwise)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotateAnticlockwise)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotateClockwise_2Bit)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotateAnticlockwise_2Bit)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotateClockwise_Threaded)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotateAnticlockwise_Threaded)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtractXPass)->Args({1, 2})->Args({1, 4})->Args({2, 2})->Args({2, 4})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bit1ToBit2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MirrorX)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Negative)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
