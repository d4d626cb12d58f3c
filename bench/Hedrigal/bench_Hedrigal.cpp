// The hot-folder converter's hot paths, each timed beside memcpy of the same output bytes in the same
// iteration ("x_memcpy" is memcpy's time over the operation's: 1 means as fast as copying the output
// once):
//   scaling and packing one part of a 2000 x 1000 key plane up by 6, at its size and down by 4, the
//   lines copied into one output buffer as the converter copies them into its pool buffers;
//   the writer thread's gathered writes of 100-line buffers (1500 bytes a line, each line four times)
//   into a file in the temporary folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <random>
#include <vector>

#include "CHotLinePacker.h"
#include "CRyxPtrQueueBuffer.h"
#include "CTiberonClock.h"
#include "ExpandBuffer.h"
#include "FileHelper.h"
#include "Server_ExternalRipDelivery.h"

namespace
{
constexpr int KeyWidth = 2000;
constexpr int KeyRows = 1000;

// White paper with inked rectangles of every size and some speckle: what a scanned drawing holds.
const std::vector<uint8_t>& Keys_Get()
{
    static const std::vector<uint8_t> keys = [] {
        std::vector<uint8_t> plane(size_t(KeyWidth) * KeyRows, 0xFF);
        std::mt19937 random(25);
        for (int n = 0; n < 400; ++n)
        {
            const int x = int(random() % KeyWidth), y = int(random() % KeyRows);
            const int w = 1 + int(random() % 200), h = 1 + int(random() % 100);
            for (int r = y; r < std::min(KeyRows, y + h); ++r)
                std::memset(plane.data() + size_t(r) * KeyWidth + x, int(random() % 200), size_t(std::min(w, KeyWidth - x)));
        }
        for (int n = 0; n < 20000; ++n)
            plane[random() % plane.size()] = uint8_t(random() % 255);
        return plane;
    }();
    return keys;
}

using Clock = std::chrono::steady_clock;

void Measure(benchmark::State& state, size_t outputBytes, const std::function<void(uint8_t* out)>& op)
{
    std::vector<uint8_t> output(outputBytes, 1), copy(outputBytes, 2);
    double opSeconds = 0, copySeconds = 0;
    for (auto _ : state)
    {
        const auto t0 = Clock::now();
        op(output.data());
        const auto t1 = Clock::now();
        std::memcpy(copy.data(), output.data(), outputBytes);
        benchmark::ClobberMemory();
        const auto t2 = Clock::now();
        const double op_s = std::chrono::duration<double>(t1 - t0).count();
        opSeconds += op_s;
        copySeconds += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(op_s);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(outputBytes));
    state.counters["x_memcpy"] = opSeconds > 0 ? copySeconds / opSeconds : 0;
    state.counters["memcpy_ms"] = copySeconds * 1000.0 / double(state.iterations());
}

void BM_PartPack(benchmark::State& state)
{
    const int32_t width = int32_t(state.range(0)), targetRows = int32_t(state.range(1));
    CHotLinePacker packer;
    if (!packer.Create(Keys_Get().data(), KeyWidth, KeyRows, width))
    {
        state.SkipWithError("packer");
        return;
    }
    const size_t lineBytes = size_t(packer.BytesPerLine());
    Measure(state, lineBytes * size_t(targetRows), [&](uint8_t* out) {
        uint8_t* at = out;
        packer.Part_Pack({0, KeyRows, targetRows}, [&](const uint8_t* line) {
            std::memcpy(at, line, lineBytes);
            at += lineBytes;
            return true;
        });
    });
}

// One print file a run of `buffers` buffers of 100 lines; the clock runs 100 times faster, so that the
// thread's polls between buffers and files (10 and 100 ms) do not stand for the writes.
void BM_WriterGatheredWrites(benchmark::State& state)
{
    constexpr int BytesPerLine = 1500, Lines = 100;
    const int buffers = int(state.range(0));
    CTiberonClock::SpeedFactor_Set(100.0);
    const auto folder = std::filesystem::temp_directory_path() / "bench_hedrigal";
    std::filesystem::create_directories(folder);
    const auto path = folder / "bench.prn";
    CRyxPtrQueueBuffer<ExpandBuffer> pool;
    {
        std::vector<ExpandBuffer*> elements;
        for (int i = 0; i < 10; ++i)
            elements.push_back(new ExpandBuffer());
        pool.Create(elements, "ExternalRip_Output", 0);
    }
    std::vector<uint8_t> lines(size_t(BytesPerLine) * Lines);
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i] = uint8_t(i * 7);
    int32_t header[12] = {0x5555, 720, 720, BytesPerLine, Lines * buffers, 4 * BytesPerLine, 0, 4, 2, 1, 0, 0};
    {
        Server_ExternalRipDelivery writer;
        writer.Create(&pool, true);
        const size_t fileBytes = 48 + size_t(4) * lines.size() * size_t(buffers);
        Measure(state, fileBytes, [&](uint8_t* out) {
            std::filesystem::remove(path);
            if (!writer.StartSingal_Set(FileHelper::wide_path_get(path), true))
                return;
            for (int b = -1; b < buffers; ++b)
            {
                ExpandBuffer* buffer = nullptr;
                while (!pool.empty_pop(buffer, 1000))
                {
                }
                if (b < 0)
                    buffer->buffer(header, 48);
                else
                    buffer->buffer(lines.data(), int(lines.size()));
                while (!pool.full_push(buffer, 1000))
                {
                }
            }
            writer.SourceComplete_Set();
            while (!writer.Done_Get())
                CTiberonClock::Sleep_ms(1);
            out[0] = 0; // the baseline copies as many bytes as went to the file
        });
    }
    std::filesystem::remove_all(folder);
    CTiberonClock::SpeedFactor_Set(1.0);
}
} // namespace

// Up by 6 (2000 -> 12000 columns, 1000 -> 6000 rows), at its size, down by 4.
BENCHMARK(BM_PartPack)->Args({12000, 6000})->Args({2000, 1000})->Args({500, 250})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriterGatheredWrites)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
