// The packet path's copies, each timed beside memcpy of the same bytes in the same iteration:
// packing a channel's band into print packets (PrintDataPrepare::Create), cutting a band into its
// channels, and a whole band end to end through the channel thread to the count-only emulated board.
// "x_memcpy" is memcpy's time over the operation's time: 1 means as fast as copying the band once.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "CEmuPrinter.h"
#include "CSerialize_NetworkCommon.h"
#include "CTiberonClock.h"
#include "DDL_Helper.h"
#include "Data_2_Channel_All.h"
#include "Data_2_Channel_One.h"
#include "GC_Helper.h"
#include "PrintDataPrepare.h"

namespace
{
using Clock = std::chrono::steady_clock;

// One random band per size, shared by the benchmarks (the biggest is 256 MB).
const std::vector<unsigned char>& Band_Get(size_t bytes)
{
    static std::vector<std::unique_ptr<std::vector<unsigned char>>> bands;
    for (const auto& band : bands)
        if (band->size() == bytes)
            return *band;
    auto band = std::make_unique<std::vector<unsigned char>>(bytes);
    std::mt19937_64 rng(bytes);
    for (size_t i = 0; i + 8 <= bytes; i += 8)
    {
        const uint64_t v = rng();
        std::memcpy(band->data() + i, &v, 8);
    }
    bands.push_back(std::move(band));
    return *bands.back();
}

// Times op and a memcpy of the band in every iteration; reports the op's time. One untimed run first
// sizes and touches the reused buffers, as the band before does in a job.
void Measure(benchmark::State& state, const std::vector<unsigned char>& band, const std::function<bool()>& op)
{
    std::vector<unsigned char> copy(band.size(), 1);
    if (!op())
    {
        state.SkipWithError("operation failed");
        return;
    }
    double opSeconds = 0, copySeconds = 0;
    for (auto _ : state)
    {
        const auto t0 = Clock::now();
        if (!op())
        {
            state.SkipWithError("operation failed");
            return;
        }
        const auto t1 = Clock::now();
        std::memcpy(copy.data(), band.data(), band.size());
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        const double op_s = std::chrono::duration<double>(t1 - t0).count();
        opSeconds += op_s;
        copySeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(op_s);
    }
    const double n = static_cast<double>(state.iterations());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(band.size()));
    state.counters["x_memcpy"] = opSeconds > 0 ? copySeconds / opSeconds : 0;
    state.counters["memcpy_ms"] = copySeconds * 1000.0 / n;
    state.counters["op_ms"] = opSeconds * 1000.0 / n;
}

size_t Band_Bytes(int64_t megabytes, int fire)
{
    const size_t bytes = static_cast<size_t>(megabytes) << 20;
    return bytes / fire * fire; // whole fires
}

// Packing one channel's band into print packets (the packet buffer is reused, as in the pool).
void BM_PrintDataPrepare_Create(benchmark::State& state)
{
    const int fire = static_cast<int>(state.range(0));
    const auto& band = Band_Get(Band_Bytes(state.range(1), fire));
    PrintDataPrepare prepare;
    Measure(state, band, [&] {
        return prepare.Create({0, band.data(), static_cast<int32_t>(band.size()), fire});
    });
    state.counters["packet"] = prepare.eachPacketSize();
}

// Cutting a band of 13,312-byte lines into channels of widths 1, 1 and 2 (every byte copied once).
void BM_ChannelCut(benchmark::State& state)
{
    constexpr int Line = 13312;
    const auto& band = Band_Get(Band_Bytes(state.range(0), Line));
    Data_2_Channel_One channels[3];
    const int offsets[] = {0, 1, 2}, widths[] = {1, 1, 2};
    Measure(state, band, [&] {
        for (int c = 0; c < 3; ++c)
            if (!channels[c].Create({0, band.data(), static_cast<int32_t>(band.size()), Line, Line, 4, offsets[c], widths[c]}))
                return false;
        return true;
    });
}

// The board side: the emulated printer of this process in count-only mode, at real-time speed.
void Board_Open(uint8_t channels)
{
    static bool opened = false;
    CTiberonClock::SpeedFactor_Set(1.0);
    std::vector<SMacChannel> list;
    for (uint8_t c = 0; c < channels; ++c)
        list.push_back({static_cast<EMacAddress>(c + 1), "emu"});
    GC_Helper::NetworkCommon().MacChannel_list_Set(list, false);
    SEmuPersonality personality;
    personality.Controller = EEmuController::PacketLink;
    personality.PacketChannels = channels;
    CEmuPrinter::Instance().Reset(personality);
    CEmuPrinter::Instance().PrintFrames_CountOnly_Set(true);
    if (!opened)
    {
        DDL_Helper::Backend_Select(EStrathenBackendKind::Emulator);
        opened = DDL_Helper::Initialize();
    }
}

// A whole band through Data_2_Channel_All (cut, pack, handshake, sets, frame-count reads, hand-back)
// to the count-only board; the fixed part shows on small bands.
void BM_BandEndToEnd(benchmark::State& state)
{
    const uint8_t channelCount = static_cast<uint8_t>(state.range(1));
    constexpr int Line = 13312;
    const auto& band = Band_Get(static_cast<size_t>(state.range(0)) / Line * Line);
    Board_Open(channelCount);
    SParam_Data_2_Channel_All param;
    param.dataWidth = 4;
    param.vecDataWidth_Channel = channelCount == 1 ? std::vector<int32_t>{4} : std::vector<int32_t>{1, 1, 2};
    Data_2_Channel_All sender(param);
    if (!sender.Thread_Start())
    {
        state.SkipWithError("threads did not start");
        return;
    }
    int index = 0;
    Measure(state, band, [&] {
        if (!sender.PacketSet_Send({index++, band.data(), static_cast<int32_t>(band.size()), Line, Line}))
            return false;
        while (!sender.PacketSet_Send_WaitCompleted(100))
        {
        }
        return true;
    });
    sender.Thread_StopAndWaitExit();
}
} // namespace

BENCHMARK(BM_PrintDataPrepare_Create)
    ->ArgsProduct({{1024, 1472, 1473, 3328}, {8, 64, 256}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);
BENCHMARK(BM_ChannelCut)->Arg(8)->Arg(64)->Arg(256)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(BM_BandEndToEnd)
    ->ArgsProduct({{64 << 10, 1 << 20, 8 << 20, 64 << 20}, {1, 3}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5);

BENCHMARK_MAIN();
