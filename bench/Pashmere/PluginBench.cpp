// The RIP output plug-in on the road of every RIPped job: 1 GiB in chunks of 64 KiB and of 1 MiB
// through its callback table into a file on a memory file system (/dev/shm; the page cache of the
// start folder where there is none), beside memcpy of the same chunks and a plain write of them to the
// same kind of file in the same run. Goal: the plug-in's ratio to memcpy at least 0.9 times the plain
// write's. The same stream through Glendrow::rip and the stand-in RIP library, with the fixed cost of a
// job. The peak anonymous memory of a 10 MiB and a 1 GiB stream, each in a fresh process, must agree
// within 10%: the plug-in copies only the header.
#include <benchmark/benchmark.h>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <linux/magic.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BLW_Helper.h"
#include "CSerialize_BasicConfig.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "Glendrow.h"
#include "Pashmere.h"
#include "SStelvarRipParam.h"
#include "StandInRipControl.h"
#include "Stelvar_Command_rip.h"

namespace fs = std::filesystem;

namespace
{
constexpr int64_t StreamBytes = int64_t(1) << 30;
// The stream's header: 65536 bytes a line, 4 colours, 4096 lines: 84 bytes beyond 1 GiB.
constexpr int32_t BenchBytesPerLine = 65536;
constexpr int32_t BenchColours = 4;
constexpr int32_t BenchLines = 4096;
constexpr int Rounds = 3;

using Clock = std::chrono::steady_clock;

double Seconds_Since(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The folder of the files: a memory file system when there is one.
fs::path Bench_Folder()
{
    struct statfs info{};
    if (::statfs("/dev/shm", &info) == 0 && info.f_type == TMPFS_MAGIC && ::access("/dev/shm", W_OK) == 0)
        return "/dev/shm";
    return fs::current_path();
}

fs::path Bench_File(const char* name)
{
    return Bench_Folder() / (std::string(name) + "_" + std::to_string(::getpid()) + ".prn");
}

// One chunk of the stream; the first carries the 0x4557524B header.
std::vector<uint8_t> Chunk_Make(size_t bytes, bool header)
{
    std::vector<uint8_t> chunk(bytes);
    for (size_t i = 0; i < bytes; ++i)
        chunk[i] = uint8_t(i * 7 + 3);
    if (header)
    {
        const int32_t fields[] = {0x4557524B, 1, BenchBytesPerLine * 4, BenchLines, BenchColours, 2, 720, 600, 0,
                                  BenchBytesPerLine};
        std::memcpy(chunk.data(), fields, sizeof fields);
    }
    return chunk;
}

const OutputPluginTable* Plugin_Table()
{
    static const OutputPluginTable* table = [] {
        void* module = ::dlopen(PASHMERE_MODULE, RTLD_NOW | RTLD_LOCAL);
        auto* get = module ? reinterpret_cast<OutputPluginGet_Function*>(::dlsym(module, OutputPluginExport_Get)) : nullptr;
        return get ? get() : nullptr;
    }();
    return table;
}

// The stream through the table; seconds, negative on a failure.
double Plugin_Seconds(const fs::path& path, const std::vector<uint8_t>& first, const std::vector<uint8_t>& chunk,
                      int64_t bytes = StreamBytes)
{
    const OutputPluginTable* table = Plugin_Table();
    const auto start = Clock::now();
    void* handle = nullptr;
    if (!table || table->pluginStart(path.c_str(), &handle) != OutputPluginReturnCode::Success)
        return -1;
    bool written = true;
    for (int64_t at = 0; at < bytes && written; at += int64_t(chunk.size()))
        written = table->pluginWrite(handle, (at == 0 ? first : chunk).data(), chunk.size()) ==
                  OutputPluginReturnCode::Success;
    table->pluginEnd(handle, written);
    return written ? Seconds_Since(start) : -1;
}

double Write_Seconds(const fs::path& path, const std::vector<uint8_t>& first, const std::vector<uint8_t>& chunk)
{
    const auto start = Clock::now();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    bool written = true;
    for (int64_t at = 0; at < StreamBytes && written; at += int64_t(chunk.size()))
        written = ::write(fd, (at == 0 ? first : chunk).data(), chunk.size()) == ssize_t(chunk.size());
    written = ::close(fd) == 0 && written;
    return written ? Seconds_Since(start) : -1;
}

// memcpy of the same chunks into a span larger than the caches.
double Memcpy_Seconds(const std::vector<uint8_t>& chunk)
{
    static std::vector<uint8_t> span(size_t(64) << 20, 1);
    const auto start = Clock::now();
    size_t at = 0;
    for (int64_t done = 0; done < StreamBytes; done += int64_t(chunk.size()))
    {
        std::memcpy(span.data() + at, chunk.data(), chunk.size());
        at = (at + chunk.size()) % span.size();
    }
    benchmark::DoNotOptimize(span.data());
    return Seconds_Since(start);
}

void Counters_Set(benchmark::State& state, double seconds, double writeSeconds, double memcpySeconds)
{
    state.counters["GB/s"] = double(StreamBytes) / seconds / 1e9;
    state.counters["write GB/s"] = double(StreamBytes) / writeSeconds / 1e9;
    state.counters["memcpy GB/s"] = double(StreamBytes) / memcpySeconds / 1e9;
    state.counters["ratio to memcpy"] = memcpySeconds / seconds;
    state.counters["write ratio to memcpy"] = memcpySeconds / writeSeconds;
    // The goal: at least 0.9.
    state.counters["ratio to write's"] = writeSeconds / seconds;
}

// The plug-in, the plain write and memcpy in turn, the best of each.
void BM_PluginStream(benchmark::State& state)
{
    const size_t chunkBytes = size_t(state.range(0));
    const std::vector<uint8_t> first = Chunk_Make(chunkBytes, true), chunk = Chunk_Make(chunkBytes, false);
    const fs::path pluginFile = Bench_File("bench_pashmere_plugin"), writeFile = Bench_File("bench_pashmere_write");
    double best = 1e9, bestWrite = 1e9, bestMemcpy = 1e9;
    for (auto _ : state)
    {
        for (int round = 0; round < Rounds; ++round)
        {
            const double writeSeconds = Write_Seconds(writeFile, first, chunk);
            fs::remove(writeFile);
            const double seconds = Plugin_Seconds(pluginFile, first, chunk);
            fs::remove(pluginFile);
            if (seconds < 0 || writeSeconds < 0)
            {
                state.SkipWithError("a write failed (is Pashmere.so built?)");
                return;
            }
            best = std::min(best, seconds);
            bestWrite = std::min(bestWrite, writeSeconds);
            bestMemcpy = std::min(bestMemcpy, Memcpy_Seconds(chunk));
        }
        state.SetIterationTime(best);
    }
    Counters_Set(state, best, bestWrite, bestMemcpy);
    state.SetLabel(Bench_Folder().string());
}

// Glendrow::rip with the stand-in library, which streams a generated raster into the plug-in beside
// Glendrow: settings and the driver folder below the start folder, as in the tests.
class CBenchRipRoad
{
public:
    bool Prepare()
    {
        const fs::path start = FileHelper::fs_path(BLW_Helper::StartFolder_Get());
        fs::remove_all(start / "AssemblyData" / "Variable");
        fs::create_directories(start / "AssemblyData" / "Variable");
        GC_Helper::Store_Reload();
        const fs::path driver = start / "BenchRipDriver";
        fs::create_directories(driver);
        SStelvarRipParam::driver_file_folder_path_Set(FileHelper::wide_path_get(driver));
        SStelvarRipParam param = GC_Helper::BasicConfig().stelvarRipParam();
        param.driver_file_name(L"Bench.prs");
        GC_Helper::BasicConfig().stelvarRipParam(param, false);
        std::ofstream(driver / "Bench.prs") << "driver";
        fs::copy_file(STANDIN_RIP_FULL, driver / "stvrip.so", fs::copy_options::overwrite_existing);
        m_library = ::dlopen((driver / "stvrip.so").c_str(), RTLD_NOW | RTLD_LOCAL);
        auto* control = m_library ? reinterpret_cast<StandInRip_ControlFunction*>(::dlsym(m_library, StandInRip_ControlName))
                                  : nullptr;
        m_control = control ? control() : nullptr;
        m_image = start / "bench.tif";
        std::ofstream(m_image) << "image";
        return m_control != nullptr;
    }
    ~CBenchRipRoad()
    {
        Glendrow::UnInitialize();
        if (m_library)
            ::dlclose(m_library);
    }
    // One job of the generated raster; seconds, negative when no print file came.
    double Job_Seconds(uint64_t chunkBytes, int32_t lines, const fs::path& print)
    {
        m_control->Reset();
        m_control->Answers_Add({{.kind = SStandInRipAnswer::EKind::Rip,
                                 .text = "",
                                 .lengthGiven = 0,
                                 .chunkBytes = chunkBytes,
                                 .endFailed = false,
                                 .generatedBytesPerLine = BenchBytesPerLine,
                                 .generatedColours = BenchColours,
                                 .generatedLines = lines}});
        const auto start = Clock::now();
        Glendrow::rip(false, FileHelper::wide_path_get(m_image), FileHelper::wide_path_get(print));
        const double seconds = Seconds_Since(start);
        std::error_code error;
        const bool made = fs::exists(print, error);
        fs::remove(print, error);
        return made ? seconds : -1;
    }

private:
    void* m_library = nullptr;
    IStandInRipControl* m_control = nullptr;
    fs::path m_image;
};

void BM_RipRoad(benchmark::State& state)
{
    const uint64_t chunkBytes = uint64_t(state.range(0));
    CBenchRipRoad road;
    if (!road.Prepare())
    {
        state.SkipWithError("the stand-in RIP library did not load");
        return;
    }
    const fs::path print = Bench_File("bench_pashmere_road");
    double best = 1e9, fixed = 1e9;
    for (auto _ : state)
    {
        for (int round = 0; round < Rounds; ++round)
        {
            // A job of one line: the cost of a job whatever its size.
            const double small = road.Job_Seconds(chunkBytes, 1, print);
            const double seconds = road.Job_Seconds(chunkBytes, BenchLines, print);
            if (small < 0 || seconds < 0)
            {
                state.SkipWithError("a job made no print file");
                return;
            }
            fixed = std::min(fixed, small);
            best = std::min(best, seconds);
        }
        state.SetIterationTime(best);
    }
    const std::vector<uint8_t> chunk = Chunk_Make(size_t(chunkBytes), false);
    const double memcpySeconds = Memcpy_Seconds(chunk);
    state.counters["GB/s"] = double(StreamBytes) / best / 1e9;
    state.counters["ratio to memcpy"] = memcpySeconds / best;
    state.counters["job ms"] = fixed * 1e3;
}

// A fresh process streams `bytes` through the table in chunks of 64 KiB, sampling its anonymous
// memory (RssAnon) after every MiB; it prints the largest sample and its peak resident size, in KiB.
int64_t Status_KiB(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    const std::string prefix = std::string(key) + ":";
    while (std::getline(status, line))
        if (line.rfind(prefix, 0) == 0)
            return std::stoll(line.substr(prefix.size()));
    return -1;
}

int Memory_Child(int64_t bytes)
{
    const OutputPluginTable* table = Plugin_Table();
    const std::vector<uint8_t> first = Chunk_Make(65536, true), chunk = Chunk_Make(65536, false);
    const fs::path path = Bench_File("bench_pashmere_memory");
    void* handle = nullptr;
    if (!table || table->pluginStart(path.c_str(), &handle) != OutputPluginReturnCode::Success)
        return 1;
    int64_t peak = Status_KiB("RssAnon");
    for (int64_t at = 0; at < bytes; at += int64_t(chunk.size()))
    {
        if (table->pluginWrite(handle, (at == 0 ? first : chunk).data(), chunk.size()) != OutputPluginReturnCode::Success)
            return 1;
        if (at % (int64_t(1) << 20) == 0)
            peak = std::max(peak, Status_KiB("RssAnon"));
    }
    table->pluginEnd(handle, true);
    peak = std::max(peak, Status_KiB("RssAnon"));
    std::printf("%lld %lld\n", static_cast<long long>(peak), static_cast<long long>(Status_KiB("VmHWM")));
    fs::remove(path);
    return 0;
}

bool Memory_Run(int64_t bytes, int64_t& peakAnon, int64_t& peakResident)
{
    const std::string command = fs::read_symlink("/proc/self/exe").string() + " --memory-child " + std::to_string(bytes);
    FILE* child = ::popen(command.c_str(), "r");
    if (!child)
        return false;
    long long anon = -1, resident = -1;
    const bool read = std::fscanf(child, "%lld %lld", &anon, &resident) == 2;
    peakAnon = anon;
    peakResident = resident;
    return ::pclose(child) == 0 && read;
}

void BM_PeakAnonymousMemory(benchmark::State& state)
{
    int64_t smallAnon = 0, smallResident = 0, largeAnon = 0, largeResident = 0;
    for (auto _ : state)
    {
        if (!Memory_Run(int64_t(10) << 20, smallAnon, smallResident) || !Memory_Run(StreamBytes, largeAnon, largeResident))
        {
            state.SkipWithError("a memory child failed");
            return;
        }
    }
    state.counters["10 MiB anon KiB"] = double(smallAnon);
    state.counters["1 GiB anon KiB"] = double(largeAnon);
    // The goal: within 10%.
    state.counters["anon 1 GiB / 10 MiB"] = double(largeAnon) / double(smallAnon);
    state.counters["10 MiB peak RSS KiB"] = double(smallResident);
    state.counters["1 GiB peak RSS KiB"] = double(largeResident);
}
} // namespace

BENCHMARK(BM_PluginStream)->Arg(64 << 10)->Arg(1 << 20)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RipRoad)->Arg(64 << 10)->Arg(1 << 20)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PeakAnonymousMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--memory-child")
        return Memory_Child(std::stoll(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
