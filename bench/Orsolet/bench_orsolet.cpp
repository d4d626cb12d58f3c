// The default style's colour-group thread on its own, fed through its test seam from a pool of three
// board bands that a producer refills at once, its output of two records drained at once (as the
// data processor drains it), on the pipeline harness's machine with a prepared colour group:
//   (a) 8 MiB board bands: bytes per second through the thread, beside memcpy of the same bytes from
//       the same three sources into two kept destinations in the same run (the thread copies each band
//       once, into a record whose buffer keeps its capacity); the shares of the run spent in the band
//       step (with its own copy rate), waiting for a board band and waiting for a free output record
//       (a state's time runs from entering it to entering the next): record waits near 0 mean the
//       output pool's two records do not stall the thread;
//   (b) one-line bands of 2 bytes: the fixed cost per record;
//   (c) peak RSS (VmHWM) of a fresh process that streams 1,000 and one that streams 10,000 bands of
//       256 KiB: equal within 10% when nothing grows with the bands.
// Every run in its own process and start folder (settings and logs are written there).
//
// Usage: bench_orsolet [--bands n] (the 8 MiB bands of (a), default 256). (a) and (b) give the best of
// three rounds.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "CommandLine.h"
#include "CBandData.h"
#include "CPrintParamGlobal.h"
#include "BenchChild.h"
#include "CRyxPtrQueueBuffer.h"
#include "CTiberonClock.h"
#include "PipelineMachine.h"
#include "RipFile_Data_ColorGroup_Ve1.h"
#include "Tessaline.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace
{
using benchchild::Child_Run;
using benchchild::PeakRss_KiB;
constexpr int kPoolBands = 3;

class CBenchThread final : public RipFile_Data_ColorGroup_Ve1
{
public:
    bool Seam_Start(CRyxPtrQueueBuffer<CBandData>* pool) { return Start_OnBoardBands(pool); }
};

// The harness machine and a small job with colour group 0 prepared, in the current folder.
bool Job_Ready()
{
    pipeline::SMachine machine;
    machine.colours = 1;
    machine.nozzlesPerUnit = 8;
    std::string error;
    fs::create_directories(fs::current_path() / "AssemblyData" / "Variable");
    const std::wstring path = (fs::current_path() / "job.prt").wstring();
    const pipeline::SRaster raster = pipeline::Raster_Make(machine, 16, 64);
    if (!pipeline::Machine_Write(machine, error) || !Tessaline::Initialize() ||
        !pipeline::Raster_Write(raster, path, error) || !pipeline::Job_Load(path, error) ||
        !Tessaline::PrintParam().Print_Prepare() || !Tessaline::PrintParam().PrintWay_Prepare() ||
        !Tessaline::PrintParam().ColorGroup_Prepare(pipeline::GroupKey(0)))
    {
        std::fprintf(stderr, "job preparation: %s\n", error.c_str());
        return false;
    }
    return true;
}

struct SStream
{
    double seconds = 0;
    int64_t bytes = 0;
    int64_t records = 0;
    double recordWait_s = 0;
    // Time in the band step (the copy of the held band into its record, and the queuing).
    double process_s = 0;
    // Time waiting for the next board band.
    double bandWait_s = 0;
    bool ok = false;
};

// Streams `bands` board bands of lines x bytesPerLine through the thread.
SStream Stream(int bands, int lines, int bytesPerLine, bool timeWaits)
{
    SStream result;
    CRyxPtrQueueBuffer<CBandData> pool;
    std::vector<CBandData*> elements;
    for (int i = 0; i < kPoolBands; ++i)
    {
        auto* band = new CBandData();
        band->Create(bytesPerLine * 8, lines, 1, 1);
        std::memset(band->m_buffer, 0x5A + i, size_t(band->m_validLen));
        elements.push_back(band);
    }
    pool.Create(elements, "BenchBoardBands", 0);

    CBenchThread thread;
    // Time per state of the band loop (Ve1's): 14 and 15 wait for a board band, 16 and 18 for a free
    // record, 17 is the band step. A state's time runs from entering it to entering the next.
    Clock::time_point entered{};
    int current = 0;
    double byState[22] = {};
    if (timeWaits)
        thread.StateHook_Set([&](int state) {
            const Clock::time_point now = Clock::now();
            if (current > 0 && current < 22)
                byState[current] += std::chrono::duration<double>(now - entered).count();
            current = state;
            entered = now;
        });

    const Clock::time_point t0 = Clock::now();
    std::thread producer([&] {
        for (int i = 0; i < bands; ++i)
        {
            CBandData* band = nullptr;
            while (!pool.empty_pop(band, 100))
                ;
            band->YOffset(0);
            pool.full_push(band, CTiberonClock::Infinite);
        }
        pool.complete_flag_set();
    });
    if (!thread.Seam_Start(&pool))
    {
        producer.join();
        return result;
    }
    CRyxPtrQueueBuffer<BandInfo_Base>* output = thread.I_OutputProcessor_Get();
    // The run ends with the last record taken (finding the end costs the drain one more wait).
    Clock::time_point last = t0;
    for (;;)
    {
        BandInfo_Base* record = nullptr;
        if (output->full_pop(record, 100))
        {
            last = Clock::now();
            if (record->type() == EBandInfoType::PrintData)
                result.bytes += record->expandBuffer().m_validLen;
            ++result.records;
            output->empty_push(record, CTiberonClock::Infinite);
            continue;
        }
        if (output->complete_flag_get() && !output->full_wait_pop(0))
        {
            result.ok = true;
            break;
        }
        if (thread.I_Wait_Exit(0) && !output->full_wait_pop(0))
            break;
    }
    result.seconds = std::chrono::duration<double>(last - t0).count();
    producer.join();
    thread.I_Wait_Exit(CTiberonClock::Infinite);
    result.recordWait_s = byState[16] + byState[18];
    result.process_s = byState[17];
    result.bandWait_s = byState[14] + byState[15];
    return result;
}

// memcpy of the same bytes: the three sources in turn into two kept destinations.
double Memcpy_Seconds(int bands, int64_t bandBytes)
{
    std::vector<std::vector<uint8_t>> sources(kPoolBands, std::vector<uint8_t>(size_t(bandBytes), 0x5A));
    std::vector<std::vector<uint8_t>> targets(2, std::vector<uint8_t>(size_t(bandBytes)));
    const Clock::time_point t0 = Clock::now();
    for (int i = 0; i < bands; ++i)
    {
        std::memcpy(targets[size_t(i % 2)].data(), sources[size_t(i % kPoolBands)].data(), size_t(bandBytes));
        asm volatile("" ::: "memory");
    }
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

int Child_Main(const std::string& mode, int bands)
{
    if (!Job_Ready())
        return 1;
    if (mode == "--throughput")
    {
        constexpr int lines = 1024, bytesPerLine = 8192; // 8 MiB
        const int64_t bandBytes = int64_t(lines) * bytesPerLine;
        Stream(8, lines, bytesPerLine, false); // warm-up
        // The best of three rounds of each, taken in turn: a loaded machine slows single rounds of either.
        SStream s;
        double copy = 0;
        for (int round = 0; round < 3; ++round)
        {
            const SStream r = Stream(bands, lines, bytesPerLine, true);
            if (round == 0 || (r.ok && r.seconds < s.seconds))
                s = r;
            const double c = Memcpy_Seconds(bands, bandBytes);
            copy = round == 0 ? c : std::min(copy, c);
        }
        const double gbps = double(s.bytes) / s.seconds / 1e9, copyGbps = double(bands) * bandBytes / copy / 1e9;
        std::printf("(a) %d bands of 8 MiB: %.2f GB/s through the thread, memcpy %.2f GB/s: %.2fx memcpy; the run's "
                    "time: %.0f%% band steps (%.2f GB/s), %.1f%% waits for a board band, %.1f%% for a free record%s\n",
                    bands, gbps, copyGbps, gbps / copyGbps, 100.0 * s.process_s / s.seconds,
                    double(s.bytes) / s.process_s / 1e9, 100.0 * s.bandWait_s / s.seconds,
                    100.0 * s.recordWait_s / s.seconds, s.ok && s.bytes == int64_t(bands) * bandBytes ? "" : " (INCOMPLETE)");
        return s.ok ? 0 : 1;
    }
    if (mode == "--fixed")
    {
        Stream(1000, 1, 2, false);
        SStream s;
        for (int round = 0; round < 3; ++round)
        {
            const SStream r = Stream(bands, 1, 2, false);
            if (round == 0 || (r.ok && r.seconds < s.seconds))
                s = r;
        }
        std::printf("(b) %d one-line bands: %.2f us per record (%.0f records/s)%s\n", bands,
                    1e6 * s.seconds / double(s.records), double(s.records) / s.seconds, s.ok ? "" : " (INCOMPLETE)");
        return s.ok ? 0 : 1;
    }
    if (mode == "--rss")
    {
        const SStream s = Stream(bands, 32, 8192, false); // 256 KiB
        std::printf("%lld\n", static_cast<long long>(PeakRss_KiB()));
        return s.ok ? 0 : 1;
    }
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    // A run of its own process, started by the one below.
    if (argc == 3 && (std::string(argv[1]) == "--throughput" || std::string(argv[1]) == "--fixed" ||
                      std::string(argv[1]) == "--rss"))
        return Child_Main(argv[1], std::atoi(argv[2]));
    commandline::CCommandLine line({
        .program = "bench_orsolet",
        .forms = {"[--bands n]"},
        .options = {{"bands", "n", "the 8 MiB bands of (a), 8 or more (default 256)"}},
        .about = "The default style's colour-group thread on its own, every run in its own process.",
    });
    if (!line.Read(argc, argv))
        return line.Status();
    int bands = 256;
    if (!line.Integer("bands", 8, 1000000, bands))
        return line.Refuse("--bands takes 8 or more");
    int failures = 0;
    std::string out;
    failures += !Child_Run(argv[0], "--throughput", bands, out);
    std::fputs(out.c_str(), stdout);
    failures += !Child_Run(argv[0], "--fixed", 100000, out);
    std::fputs(out.c_str(), stdout);
    std::string small, large;
    failures += !Child_Run(argv[0], "--rss", 1000, small);
    failures += !Child_Run(argv[0], "--rss", 10000, large);
    const long long a = std::atoll(small.c_str()), b = std::atoll(large.c_str());
    std::printf("(c) peak RSS: %lld KiB for 1,000 bands, %lld KiB for 10,000 (%+.1f%%)\n", a, b,
                a > 0 ? 100.0 * double(b - a) / double(a) : 0.0);
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}
