// The hot-folder converter's hot paths, each timed beside memcpy of the same output bytes in the same
// iteration ("x_memcpy" is memcpy's time over the operation's: 1 means as fast as copying the output
// once):
//   scaling and packing one part of a 2000 x 1000 key plane up by 6, at its size and down by 4, the
//   lines copied into one output buffer as the converter copies them into its pool buffers;
//   the writer thread's gathered writes of 100-line buffers (1500 bytes a line, each line four times)
//   into a file in the temporary folder;
//   the whole road: a 1500 x 1000 24-bit bitmap at 120 dpi dropped into the converter's folder until
//   message 41 names its 720 dpi print file (9000 x 6000 pixels, 54 MB), with the most memory the
//   conversion held (the key plane and the ten pool buffers) as "peak_MB".
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <functional>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "CHotLinePacker.h"
#include "CM_Helper.h"
#include "CRyxPtrQueueBuffer.h"
#include "CTiberonClock.h"
#include "ExpandBuffer.h"
#include "FileHelper.h"
#include "Server_ExternalRip.h"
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

// A 24-bit bitmap, bottom row first, of a drawing: white with inked rectangles and speckle.
std::vector<uint8_t> Road_Bitmap(int width, int height, int32_t ppm)
{
    const int64_t rowBytes = (int64_t(width) * 3 + 3) / 4 * 4;
    const int64_t size = 54 + rowBytes * height;
    std::vector<uint8_t> file(size_t(size), 0xFF);
    const auto put32 = [&](size_t at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            file[at + size_t(i)] = uint8_t(v >> (8 * i));
    };
    file[0] = 'B';
    file[1] = 'M';
    put32(2, uint32_t(size));
    put32(6, 0);
    put32(10, 54);
    put32(14, 40);
    put32(18, uint32_t(width));
    put32(22, uint32_t(height));
    put32(26, 1 | (24u << 16)); // one plane, 24 bits
    put32(30, 0);
    put32(34, uint32_t(rowBytes * height));
    put32(38, uint32_t(ppm));
    put32(42, uint32_t(ppm));
    put32(46, 0);
    put32(50, 0);
    std::mt19937 random(25);
    const auto ink = [&](int x, int y, uint8_t value) {
        std::memset(file.data() + 54 + (height - 1 - y) * rowBytes + x * 3, value, 3);
    };
    for (int n = 0; n < 300; ++n)
    {
        const int x = int(random() % unsigned(width)), y = int(random() % unsigned(height));
        const int w = 1 + int(random() % 300u), h = 1 + int(random() % 150u);
        const uint8_t value = uint8_t(random() % 200);
        for (int r = y; r < std::min(height, y + h); ++r)
            for (int c = x; c < std::min(width, x + w); ++c)
                ink(c, r, value);
    }
    for (int n = 0; n < 20000; ++n)
        ink(int(random() % unsigned(width)), int(random() % unsigned(height)), uint8_t(random() % 255));
    return file;
}

// Message 41 as it comes, on the converter's thread.
struct SRoadAnnounced
{
    std::mutex mutex;
    std::condition_variable came;
    int count = 0;

    static bool On(void* context, EBrannochId id, const unsigned char*, unsigned int)
    {
        if (id != EBrannochId::HotFolderFile_Received)
            return true;
        auto* self = static_cast<SRoadAnnounced*>(context);
        {
            std::lock_guard<std::mutex> lock(self->mutex);
            ++self->count;
        }
        self->came.notify_all();
        return true;
    }
};

// The clock runs 100 times faster, so that the converter's scan every 20 ms and the writer's polls
// do not stand for the conversion.
void BM_WholeRoad(benchmark::State& state)
{
    constexpr int Width = 1500, Height = 1000;
    constexpr size_t PrintFileBytes = 48 + size_t(6000) * 4 * 2250;
    CTiberonClock::SpeedFactor_Set(100.0);
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / "bench_hedrigal_road";
    fs::remove_all(root);
    const fs::path hot = root / "hot";
    fs::create_directories(hot);
    const std::vector<uint8_t> bitmap = Road_Bitmap(Width, Height, 4724);
    SRoadAnnounced announced;
    CM_Helper::Callback_Add(&announced, &SRoadAnnounced::On);
    {
        Server_ExternalRip converter;
        if (!converter.Create(FileHelper::wide_path_get(hot), L"720x720", true))
        {
            state.SkipWithError("the converter cannot be created");
            CM_Helper::Callback_Remove(&announced, &SRoadAnnounced::On);
            return;
        }
        // As Measure, with the file's preparation and removal outside the timed part.
        std::vector<uint8_t> printed(PrintFileBytes, 1), copy(PrintFileBytes, 2);
        double roadSeconds = 0, copySeconds = 0;
        const fs::path staged = root / "road.bmp", printFile = hot / "Prns" / "road.prn";
        for (auto _ : state)
        {
            // Written beside the folder, aged past the settling time, then renamed in at once.
            {
                std::FILE* file = std::fopen(staged.c_str(), "wb");
                std::fwrite(bitmap.data(), 1, bitmap.size(), file);
                std::fclose(file);
            }
            fs::last_write_time(staged, fs::last_write_time(staged) - std::chrono::seconds(10));
            std::unique_lock<std::mutex> lock(announced.mutex);
            const int before = announced.count;
            const auto t0 = Clock::now();
            fs::rename(staged, hot / "road.bmp");
            const bool came =
                announced.came.wait_for(lock, std::chrono::seconds(60), [&] { return announced.count > before; });
            const auto t1 = Clock::now();
            lock.unlock();
            std::memcpy(copy.data(), printed.data(), PrintFileBytes);
            benchmark::ClobberMemory();
            const auto t2 = Clock::now();
            std::error_code error;
            if (!came || fs::file_size(printFile, error) != PrintFileBytes)
            {
                state.SkipWithError("no print file of 54,000,048 bytes announced within 60 s");
                break;
            }
            fs::remove(printFile, error);
            const double road_s = std::chrono::duration<double>(t1 - t0).count();
            roadSeconds += road_s;
            copySeconds += std::chrono::duration<double>(t2 - t1).count();
            state.SetIterationTime(road_s);
        }
        state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(PrintFileBytes));
        state.counters["x_memcpy"] = roadSeconds > 0 ? copySeconds / roadSeconds : 0;
        state.counters["memcpy_ms"] = copySeconds * 1000.0 / double(std::max<int64_t>(1, int64_t(state.iterations())));
        state.counters["peak_MB"] = double(converter.MemoryPeak_Get()) / 1e6;
    }
    CM_Helper::Callback_Remove(&announced, &SRoadAnnounced::On);
    fs::remove_all(root);
    CTiberonClock::SpeedFactor_Set(1.0);
}
} // namespace

// Up by 6 (2000 -> 12000 columns, 1000 -> 6000 rows), at its size, down by 4.
BENCHMARK(BM_PartPack)->Args({12000, 6000})->Args({2000, 1000})->Args({500, 250})->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriterGatheredWrites)->Arg(100)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeRoad)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
