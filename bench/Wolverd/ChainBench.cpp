// The dispatcher and the whole source band chain of one colour group, each timed beside memcpy of the
// same bytes in the same iteration ("x_memcpy" = memcpy's time over the run's time):
//  - dispatch: source bands of 45,000-pixel lines (2 bits, 4 planes, 128 rows) handed to 4 and 8
//    colour queues, each drained by its own thread; against the bytes of the bands; "bands_per_s"
//    shows that a dispatch waits for nothing but its consumers;
//  - chain: a raster file of 45,000-pixel lines (2 bits, 4 and 8 planes) in the page cache through the
//    file reader, the dispatcher, one plane reader and one Y-shift processor per plane, every output
//    drained at once; against the raster bytes read. "peak_MiB" is the most memory the process held
//    above its start while the chain ran; the job of ten copies in Y reads ten times the rows. Each
//    run builds a new chain, so it includes the first touch of every stage's bands and the end of
//    the stream (each stage notices its input's complete flag within its 100 ms pool wait).
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <thread>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

#include "CBandDataQueueBuffer.h"
#include "CPrintParamGlobal.h"
#include "CTiberonClock.h"
#include "ColorDataReader_Base.h"
#include "RipFileFormats.h"
#include "SourceBandDispatcher.h"
#include "SourceBandReader.h"
#include "Tessaline.h"
#include "YShiftProcessor.h"

namespace
{
using Clock = std::chrono::steady_clock;
constexpr int kPixels = 45000;
constexpr int kBits = 2;
constexpr int kRows = 128; // image rows per source band = the Y-shift band height
constexpr int kAlign = 2;
constexpr int kFileRows = 8192;

double Memcpy_Seconds(int64_t bytes)
{
    static std::vector<uint8_t> source, target;
    if (static_cast<int64_t>(source.size()) < bytes)
    {
        source.assign(static_cast<size_t>(bytes), 3);
        target.assign(static_cast<size_t>(bytes), 0);
    }
    const auto t0 = Clock::now();
    std::memcpy(target.data(), source.data(), static_cast<size_t>(bytes));
    benchmark::ClobberMemory();
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// Resident bytes of the process now.
int64_t Resident_Bytes()
{
    std::ifstream statm("/proc/self/statm");
    int64_t size = 0, resident = 0;
    statm >> size >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

// Samples the resident size every 2 ms while it lives; Peak() is the highest seen.
class CPeakSampler
{
public:
    CPeakSampler() : m_thread([this] {
        while (!m_stop)
        {
            m_peak = std::max<int64_t>(m_peak, Resident_Bytes());
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    })
    {
    }
    ~CPeakSampler()
    {
        m_stop = true;
        m_thread.join();
    }
    int64_t Peak() const { return m_peak; }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<int64_t> m_peak{0};
    std::thread m_thread;
};

struct SParamHolder
{
    SParamHolder() { Tessaline::Initialize(); }
    ~SParamHolder() { Tessaline::UnInitialize(); }
};

void BM_Dispatch(benchmark::State& state)
{
    static SParamHolder params;
    const int queues = static_cast<int>(state.range(0));
    constexpr int kPlanes = 4;
    constexpr int kBandsPerIteration = 16;
    auto input = std::make_unique<CBandDataQueueBuffer>();
    std::vector<CBandData*> bands;
    std::mt19937_64 random(7);
    for (int b = 0; b < 2; ++b)
    {
        auto* band = new CBandData();
        band->Create(kPixels, kRows * kPlanes, kBits, kAlign);
        for (int64_t i = 0; i < band->m_validLen; ++i)
            band->m_buffer[i] = static_cast<uint8_t>(random());
        bands.push_back(band);
    }
    input->Create(bands, "SourceBandReader", 0);
    const int64_t bandBytes = bands[0]->m_validLen;

    SourceBandDispatcher dispatcher;
    if (!dispatcher.Create({input.get(), queues, kRows, kPlanes, false}))
    {
        state.SkipWithError("dispatcher not created");
        return;
    }
    std::atomic<bool> stop{false};
    std::vector<std::atomic<int64_t>> received(static_cast<size_t>(queues));
    std::vector<std::thread> readers;
    for (int q = 0; q < queues; ++q)
        readers.emplace_back([&, q] {
            SourceBandQueue* queue = dispatcher.OutputProcessor_Get(q);
            while (!stop)
            {
                std::shared_ptr<CBandData>* share = nullptr;
                if (queue->pop(share, 20))
                {
                    delete share;
                    ++received[static_cast<size_t>(q)];
                }
            }
        });
    // One band through every queue first: threads started, first bytes touched.
    int64_t fed = 0;
    const auto feed = [&](int count) {
        for (int b = 0; b < count; ++b, ++fed)
        {
            CBandData* band = nullptr;
            while (!input->empty_pop(band, 100))
                ;
            while (!input->full_push(band, 100))
                ;
        }
        for (auto& count : received)
            while (count.load() < fed)
                std::this_thread::yield();
    };
    feed(4);
    const int64_t warm = fed;
    Memcpy_Seconds(bandBytes * kBandsPerIteration);
    double runSeconds = 0, copySeconds = 0;
    for (auto _ : state)
    {
        const auto t0 = Clock::now();
        feed(kBandsPerIteration);
        runSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        copySeconds += Memcpy_Seconds(bandBytes * kBandsPerIteration);
    }
    stop = true;
    for (auto& reader : readers)
        reader.join();
    dispatcher.Stop();
    dispatcher.Wait_Exit(CTiberonClock::Infinite);
    state.SetBytesProcessed((fed - warm) * bandBytes);
    state.counters["x_memcpy"] = runSeconds > 0 ? copySeconds / runSeconds : 0;
    state.counters["bands_per_s"] = runSeconds > 0 ? static_cast<double>(fed - warm) / runSeconds : 0;
}
BENCHMARK(BM_Dispatch)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime();

// A raster file of the plane count in the working folder (written once, then read from the page cache).
std::filesystem::path RasterFile(int planes)
{
    const std::filesystem::path path = std::filesystem::current_path() / ("bench_chain_" + std::to_string(planes) + ".prt");
    const int bytesPerLine = (kPixels * kBits + 7) / 8;
    const int64_t size = RipHeaderSize_84 + int64_t(bytesPerLine) * planes * kFileRows;
    std::error_code error;
    if (std::filesystem::file_size(path, error) == static_cast<uintmax_t>(size))
        return path;
    SRipFileHeadInfo_QH_0x4557524B_1 header{};
    header.Magic = ERipFileHeadType_QH;
    header.Reserved_4 = 1;
    header.Width = kPixels;
    header.Height = kFileRows;
    header.ColorCount = planes;
    header.BitsPerPixel = kBits;
    header.XResolution = 720;
    header.YResolution = 600;
    header.BytesPerLine = bytesPerLine;
    header.PassNum = 4;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(&header), sizeof header);
    std::mt19937_64 random(planes);
    std::vector<uint8_t> row(static_cast<size_t>(bytesPerLine) * planes);
    for (int r = 0; r < kFileRows; ++r)
    {
        for (auto& byte : row)
            byte = static_cast<uint8_t>(random());
        out.write(reinterpret_cast<const char*>(row.data()), static_cast<std::streamsize>(row.size()));
    }
    out.close();
    // Written back before it is read, so that no run competes with the write-back.
    const int fd = ::open(path.c_str(), O_RDONLY);
    if (fd >= 0)
    {
        ::fsync(fd);
        ::close(fd);
    }
    return path;
}

// The chain of one colour group, wired as the stage builder does, each plane a colour.
struct SChain
{
    std::unique_ptr<SourceBandReader> reader;
    std::unique_ptr<SourceBandDispatcher> dispatcher;
    std::vector<std::unique_ptr<ColorDataReader_Base>> colours;
    std::vector<std::unique_ptr<YShiftProcessor>> shifts;

    ~SChain()
    {
        // Consumers first, as the builder does.
        shifts.clear();
        colours.clear();
        dispatcher.reset();
        reader.reset();
    }

    bool Create(const std::filesystem::path& file, int planes, int copies)
    {
        reader = std::make_unique<SourceBandReader>();
        SourceBandReader::SInParam source;
        source.jobFilePath = file.wstring();
        source.bandLineCount = kRows;
        source.copyRegion = {1, copies, 0, 0, 0, 0, kPixels, kFileRows};
        if (!reader->Create(source))
            return false;
        dispatcher = std::make_unique<SourceBandDispatcher>();
        if (!dispatcher->Create({reader->OutputProcessor_Get(), planes, kRows, planes, false}))
            return false;
        for (int i = 0; i < planes; ++i)
        {
            ColorDataReader_Base::SInParam param;
            param.inputQueue = dispatcher->OutputProcessor_Get(i);
            param.colorIndex = i;
            param.srcColorIndex = i;
            param.srcColorCount = planes;
            auto colour = std::make_unique<CColorDataReader_Rip>();
            if (!colour->Create(param))
                return false;
            YShiftProcessor::SInParam shift;
            shift.inputProcessor = colour->OutputProcessor();
            shift.shift = i;
            shift.maxShift = planes;
            shift.bandHeight = kRows;
            shift.width = kPixels;
            shift.bitsPerPixel = kBits;
            shift.alignBytesPerLine = kAlign;
            auto processor = std::make_unique<YShiftProcessor>();
            if (!processor->Create(shift))
                return false;
            colours.push_back(std::move(colour));
            shifts.push_back(std::move(processor));
        }
        return true;
    }

    // Drains every output at once; true when each was marked complete.
    bool Drain()
    {
        std::atomic<int> complete{0};
        std::vector<std::thread> drains;
        for (auto& shift : shifts)
            drains.emplace_back([&complete, processor = shift.get()] {
                CBandDataQueueBuffer& pool = *processor->OutputProcessor_Get();
                for (;;)
                {
                    CBandData* band = nullptr;
                    if (pool.full_pop(band, 20))
                    {
                        pool.empty_push(band, 100);
                        continue;
                    }
                    if (pool.complete_flag_get() && !pool.full_wait_pop(0))
                    {
                        ++complete;
                        return;
                    }
                    if (processor->Wait_Exit(0) && !pool.full_wait_pop(0))
                        return;
                }
            });
        for (auto& drain : drains)
            drain.join();
        return complete.load() == static_cast<int>(shifts.size());
    }
};

void BM_Chain(benchmark::State& state)
{
    static SParamHolder params;
    const int planes = static_cast<int>(state.range(0));
    const int copies = static_cast<int>(state.range(1));
    // Both files first: the write-back of a new file does not fall into a run.
    RasterFile(4);
    RasterFile(8);
    const std::filesystem::path file = RasterFile(planes);
    const int64_t bytes = int64_t((kPixels * kBits + 7) / 8) * planes * kFileRows * copies;
    const int64_t copyBytes = std::min<int64_t>(bytes, int64_t(1) << 28);
    Memcpy_Seconds(copyBytes);
    // Into the page cache.
    {
        std::ifstream in(file, std::ios::binary);
        std::vector<char> chunk(1 << 20);
        while (in.read(chunk.data(), static_cast<std::streamsize>(chunk.size())))
            ;
    }
    double runSeconds = 0, copySeconds = 0;
    int64_t peak = 0;
    for (auto _ : state)
    {
        const int64_t base = Resident_Bytes();
        CPeakSampler sampler;
        const auto t0 = Clock::now();
        {
            SChain chain;
            if (!chain.Create(file, planes, copies) || !chain.Drain())
            {
                state.SkipWithError("the chain did not complete");
                return;
            }
        }
        runSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
        peak = std::max(peak, sampler.Peak() - base);
        // memcpy of at most 256 MiB, scaled to the run's bytes.
        copySeconds += Memcpy_Seconds(copyBytes) * (static_cast<double>(bytes) / static_cast<double>(copyBytes));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * bytes);
    state.counters["x_memcpy"] = runSeconds > 0 ? copySeconds / runSeconds : 0;
    state.counters["peak_MiB"] = static_cast<double>(peak) / (1 << 20);
}
BENCHMARK(BM_Chain)
    ->Args({4, 1})
    ->Args({8, 1})
    ->Args({4, 10})
    ->Args({8, 10})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(3);
} // namespace

BENCHMARK_MAIN();
