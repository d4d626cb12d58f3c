// Reading a multi-GiB raster file per colour and for all colours (warm cache), beside memcpy of the
// same bytes in the same run. The file (~2.3 GiB) is made once in /tmp and deleted at the end.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "CBandData.h"
#include "CRipParser_Base.h"
#include "CRipParser_Factory.h"

namespace
{
constexpr int32_t Width = 32768;   // 2 bits: 8192 bytes a line
constexpr int32_t BytesPerLine = 8192;
constexpr int32_t Colours = 8;
constexpr int32_t Height = 36032; // 36032 x 8 x 8192 = 2.36e9 bytes, a multiple of 64 lines
// One colour's band is 512 x 8192 bytes = 4 MiB; Height holds 70 such bands and a rest of 192
// lines.
constexpr int BandLines = 512;

// Writes the raster on construction and removes it on destruction, so the file lives as long as
// the object. Lines are interleaved by colour: colour p of line y starts at byte 84 + (y x 8 + p)
// x 8192.
struct SBenchFile
{
    std::filesystem::path path;
    SBenchFile()
    {
        path = std::filesystem::temp_directory_path() / ("bench_ostraval_" + std::to_string(getpid()) + ".prt");
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        uint8_t header[84] = {};
        const int32_t fields[] = {0x4557524B, 1, Width, Height, Colours, 2, 720, 600, 0, BytesPerLine, 1, 1};
        // The twelve fields fill 48 of the 84 bytes; the rest stay zero.
        std::memcpy(header, fields, sizeof fields);
        out.write(reinterpret_cast<const char*>(header), sizeof header);
        std::vector<char> line(size_t(BytesPerLine) * Colours);
        for (int32_t y = 0; y < Height; ++y)
        {
            std::memset(line.data(), y & 0xFF, line.size());
            out.write(line.data(), std::streamsize(line.size()));
        }
    }
    ~SBenchFile()
    {
        // The overload with an error code does not throw, which matters in a destructor.
        std::error_code error;
        std::filesystem::remove(path, error);
    }
};

SBenchFile& BenchFile()
{
    // Built on the first call and destroyed at normal program exit, so every benchmark shares one
    // file.
    static SBenchFile file;
    return file;
}

// Lets unique_ptr hand the reader back to the factory that made it instead of calling delete.
struct ReaderRelease
{
    void operator()(CRipParser_Base* reader) const { CRipParser_Factory::RipParser_Release(reader); }
};

// Warm the page cache once so every run reads from memory.
std::unique_ptr<CRipParser_Base, ReaderRelease> Reader_Open()
{
    std::unique_ptr<CRipParser_Base, ReaderRelease> reader(CRipParser_Factory::RipParser_Create(BenchFile().path.wstring()));
    return reader;
}

// `bytes` is the amount of one iteration, while both times are sums over all iterations. A ratio
// above 1 means the reader took longer than memcpy.
void Counters_Set(benchmark::State& state, int64_t bytes, double memcpySeconds, double readSeconds)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes);
    state.counters["memcpy_s"] = memcpySeconds / double(state.iterations());
    state.counters["read_s"] = readSeconds / double(state.iterations());
    state.counters["ratio_to_memcpy"] = readSeconds / memcpySeconds;
}

// memcpy of the same bytes from a plain mapping of the same file: `runBytes` at a time, every
// `stride` bytes, into a band-sized target.
const uint8_t* Mapping_Get()
{
    static const uint8_t* mapping = [] {
        const int fd = open(BenchFile().path.c_str(), O_RDONLY);
        const size_t size = std::filesystem::file_size(BenchFile().path);
        void* data = mmap(nullptr, size, PROT_READ, MAP_SHARED, fd, 0);
        close(fd);
        // The mapping outlives the closed descriptor and is kept until the process ends.
        return data == MAP_FAILED ? nullptr : static_cast<const uint8_t*>(data);
    }();
    return mapping;
}

// Copies `runs` pieces and returns the seconds. `runBytes` must not exceed `targetBytes`, as the
// wrap below only goes back to the start. For colour 7 the source begins at 84 + 57344 and moves
// on 65536 bytes a line.
double Memcpy_Seconds(int64_t offset, int64_t runs, size_t runBytes, int64_t stride, size_t targetBytes)
{
    const uint8_t* source = Mapping_Get() + 84 + offset;
    // Mapped source and zero-filled target are both ready before the clock starts, so their set-up
    // is not timed.
    std::vector<uint8_t> target(targetBytes);
    size_t at = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int64_t i = 0; i < runs; ++i)
    {
        // Reuses the target like a band buffer: with 8192-byte runs and a 4 MiB target it wraps
        // after 512 lines.
        if (at + runBytes > targetBytes)
            at = 0;
        std::memcpy(target.data() + at, source + i * stride, runBytes);
        at += runBytes;
        // Keeps the compiler from dropping copies whose result nobody reads.
        benchmark::DoNotOptimize(target.data());
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_ReadPerColour(benchmark::State& state)
{
    auto reader = Reader_Open();
    if (!reader)
    {
        state.SkipWithError("no reader");
        return;
    }
    const int plane = int(state.range(0));
    const int64_t bytes = int64_t(Height) * BytesPerLine;
    double readSeconds = 0, memcpySeconds = 0;
    CBandData band;
    for (auto _ : state)
    {
        // The loop body holds both the read and the memcpy, so each is timed by its own clock.
        const auto start = std::chrono::steady_clock::now();
        reader->CurLineIndex(0);
        for (int rest = Height; rest > 0;)
        {
            // The last band is shorter: 192 lines after 70 full ones.
            const int lines = rest < BandLines ? rest : BandLines;
            if (!reader->BandData_Read_Forward(plane, lines, band))
            {
                state.SkipWithError("read failed");
                return;
            }
            rest -= lines;
        }
        readSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        memcpySeconds += Memcpy_Seconds(int64_t(plane) * BytesPerLine, Height, BytesPerLine,
                                        int64_t(Colours) * BytesPerLine, size_t(BandLines) * BytesPerLine);
    }
    Counters_Set(state, bytes, memcpySeconds, readSeconds);
}
// Measures the first and the last colour of the interleaved lines.
BENCHMARK(BM_ReadPerColour)->Arg(0)->Arg(7)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

void BM_ReadAllColours(benchmark::State& state)
{
    auto reader = Reader_Open();
    if (!reader)
    {
        state.SkipWithError("no reader");
        return;
    }
    const int64_t bytes = int64_t(Height) * BytesPerLine * Colours;
    // 64 lines of all 8 colours are 4 MiB, as much as one band of the single-colour run.
    const int lines = 64;
    double readSeconds = 0, memcpySeconds = 0;
    CBandData band;
    for (auto _ : state)
    {
        const auto start = std::chrono::steady_clock::now();
        reader->CurLineIndex(0);
        for (int rest = Height; rest > 0; rest -= lines)
        {
            if (!reader->AC_BandData_Read_Forward(rest < lines ? rest : lines, band))
            {
                state.SkipWithError("read failed");
                return;
            }
        }
        readSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // Height / lines is 563 with no remainder; a Height that is not a multiple of 64 would
        // make memcpy cover fewer bytes than the reader.
        memcpySeconds += Memcpy_Seconds(0, Height / lines, size_t(lines) * Colours * BytesPerLine,
                                        int64_t(lines) * Colours * BytesPerLine, size_t(lines) * Colours * BytesPerLine);
    }
    Counters_Set(state, bytes, memcpySeconds, readSeconds);
}
BENCHMARK(BM_ReadAllColours)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

// Touch every page once before the first benchmark, so all of them run on a warm cache.
void Cache_Warm()
{
    std::ifstream in(BenchFile().path, std::ios::binary);
    std::vector<char> chunk(1 << 24);
    // The last, partial chunk fails the read but still has a count above zero; the next read then
    // gets nothing and ends the loop.
    while (in.read(chunk.data(), std::streamsize(chunk.size())) || in.gcount() > 0)
    {
    }
}
} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    // Has to come before the benchmarks: its call of BenchFile also writes the raster.
    Cache_Warm();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
