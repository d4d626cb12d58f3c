// The hot band loops on head-sized bands (2560 lines of 20,000 pixels), each timed beside memcpy of
// the same source bytes in the same iteration. "x_memcpy" is memcpy's time over the operation's
// time: 1 means as fast as copying the band once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "CBandData.h"
#include "CTiberonClock.h"
#include "Rotate_Thread_Base.h"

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
// The allocating threaded forms above get a fresh output band (6.4 MB for a 1-bit head band, its
// pages faulted in on first touch) and start their threads on every call. The pipeline takes output
// bands from pools: these run the same coordinator and parts into one reused band, so what is left
// beside the work is the output's zeroing and the threads' start and join.
template <class TCoordinator>
void Threaded_IntoPooledBand(const CBandData& source, CBandData& out)
{
    out.Create(source.Height(), source.Width() * source.BitsPerPixel(), 1, source.AlignBytesPerLine());
    out.Property_1(source.Property_1());
    TCoordinator coordinator;
    if (!coordinator.Create(source, out, 6) || !coordinator.Wait_Exit(CTiberonClock::Infinite) ||
        !coordinator.Result_Get())
        std::abort();
}
void BM_RotateClockwise_Threaded_PooledOutput(benchmark::State& state)
{
    CBandData out;
    Band_Measure(state, static_cast<int>(state.range(0)),
                 [&](const CBandData& b) { Threaded_IntoPooledBand<CRotate_Clockwise90_To_1Bit>(b, out); });
}
void BM_RotateAnticlockwise_Threaded_PooledOutput(benchmark::State& state)
{
    CBandData out;
    Band_Measure(state, static_cast<int>(state.range(0)),
                 [&](const CBandData& b) { Threaded_IntoPooledBand<CRotate_Anticlockwise90_To_1Bit>(b, out); });
}
// The fixed cost of one threaded rotation: a band of six byte columns gives six parts with almost
// nothing to rotate, so the time is the threads' start, hand-over and join.
void BM_RotateThreaded_FixedCost(benchmark::State& state)
{
    CBandData source, out;
    source.Create(48, 64, 1, 16);
    for (auto _ : state)
        Threaded_IntoPooledBand<CRotate_Clockwise90_To_1Bit>(source, out);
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
BENCHMARK(BM_RotateClockwise_Threaded_PooledOutput)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotateAnticlockwise_Threaded_PooledOutput)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RotateThreaded_FixedCost)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ExtractXPass)->Args({1, 2})->Args({1, 4})->Args({2, 2})->Args({2, 4})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bit1ToBit2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MirrorX)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Negative)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
