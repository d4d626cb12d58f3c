// The preview stand-in's drawing of a job's picture (warm cache): the 311 MB job (43200 x 14400
// pixels, four colours at 1 bit, 720 x 600 dpi) and the seeded sample's size (2160 x 720), each beside
// plain reads of the same file's bytes in pieces of a mebibyte in the same run, with the peak resident
// memory a drawing adds (VmHWM from the resident size before it). The files are written, line after
// line, into a temporary folder, which is removed at the end.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FileHelper.h"
#include "Pemberlin.h"

namespace
{
namespace fs = std::filesystem;

struct SBenchJob
{
    int32_t width;
    int32_t height;
};
constexpr SBenchJob PreviewBench_Jobs[] = {{43200, 14400}, {2160, 720}};
constexpr int32_t PreviewBench_Colours = 4;

class CBenchFolder
{
public:
    CBenchFolder()
    {
        std::string pattern = (fs::temp_directory_path() / "bench_pemberlin.XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            m_path = pattern;
    }
    ~CBenchFolder()
    {
        std::error_code error;
        if (!m_path.empty())
            fs::remove_all(m_path, error);
    }
    const fs::path& Path() const { return m_path; }

private:
    fs::path m_path;
};

CBenchFolder& BenchFolder()
{
    static CBenchFolder folder;
    return folder;
}

// Colour bars of each ink, a chequer of all four below them: the job written line after line.
fs::path Job_File(const SBenchJob& job)
{
    const fs::path path = BenchFolder().Path() / ("job_" + std::to_string(job.width) + "x" + std::to_string(job.height) + ".prn");
    if (fs::exists(path))
        return path;
    const int32_t bytesPerLine = (job.width + 7) / 8;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    uint8_t header[84] = {};
    const int32_t fields[] = {0x4557524B, 1, job.width, job.height, PreviewBench_Colours, 1, 720, 600, 0, bytesPerLine, 1, 1};
    std::memcpy(header, fields, sizeof fields);
    out.write(reinterpret_cast<const char*>(header), sizeof header);
    std::vector<char> line(size_t(bytesPerLine) * PreviewBench_Colours);
    for (int32_t y = 0; y < job.height; ++y)
    {
        for (int32_t plane = 0; plane < PreviewBench_Colours; ++plane)
        {
            char* bytes = line.data() + size_t(plane) * size_t(bytesPerLine);
            const bool bars = y < job.height / 2;
            for (int32_t b = 0; b < bytesPerLine; ++b)
                bytes[b] = char(bars ? (b * PreviewBench_Colours / bytesPerLine == plane ? 0xFF : 0x00) : ((y & 1) ? 0xAA : 0x55));
        }
        out.write(line.data(), std::streamsize(line.size()));
    }
    return path;
}

long Status_KiB(const char* key)
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::strlen(key)));
    return 0;
}

// The peak resident size starts again from the present one.
void Peak_Reset()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Bytes_Read(const fs::path& path)
{
    const auto start = std::chrono::steady_clock::now();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::vector<char> piece(size_t(1) << 20);
    int64_t sum = 0;
    for (ssize_t n; fd >= 0 && (n = ::read(fd, piece.data(), piece.size())) > 0;)
        sum += piece[size_t(n) - 1];
    if (fd >= 0)
        ::close(fd);
    benchmark::DoNotOptimize(sum);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_PreviewDraw(benchmark::State& state)
{
    const SBenchJob job = PreviewBench_Jobs[state.range(0)];
    const fs::path file = Job_File(job);
    const std::wstring path = FileHelper::wide_path_get(file);
    const std::wstring picture = path + L".png";
    Bytes_Read(file); // the page cache warm
    double drawSeconds = 0;
    double readSeconds = 0;
    long peakKiB = 0;
    for (auto _ : state)
    {
        state.PauseTiming();
        const long before = Status_KiB("VmRSS:");
        Peak_Reset();
        state.ResumeTiming();
        const auto start = std::chrono::steady_clock::now();
        if (Pemberlin::Picture_Draw(path, picture) != Pemberlin::EPicture::Drawn)
        {
            state.SkipWithError("the picture was not drawn");
            return;
        }
        drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.PauseTiming();
        peakKiB = std::max(peakKiB, Status_KiB("VmHWM:") - before);
        readSeconds += Bytes_Read(file);
        state.ResumeTiming();
    }
    const double runs = double(state.iterations());
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(fs::file_size(file)));
    state.counters["file_MB"] = double(fs::file_size(file)) / 1e6;
    state.counters["draw_s"] = drawSeconds / runs;
    state.counters["read_s"] = readSeconds / runs;
    state.counters["ratio_to_read"] = drawSeconds / readSeconds;
    state.counters["peak_added_MiB"] = double(peakKiB) / 1024.0;
}
BENCHMARK(BM_PreviewDraw)->Arg(0)->Arg(1)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

BENCHMARK_MAIN();
