// The print road measured on the harness machine (4 colours, 8 units of 1280 nozzles, 600 x 1200 dpi,
// 1.6 m wide), each job in a fresh process on at most 8 CPUs, the raster file in the page cache:
//   (a) raster file to board bands into a null consumer (the colour groups' chains only, kind 7 by unit);
//   (b) on through the RIP-job print process of the data procedure kind (the RIP-file data processor and
//       the colour-group thread of the style, the print process) and the sender into the emulated
//       printer, its clock fast enough (100x unless --clock) that motion and settle waits do not count
//       (a move of 5 ms clock time is 50 us):
//       Ve01, kind 7 by unit: the packet face, its frames counted only;
//       Lo01, kind 11: the USB face, its data sink counting only and the print-data ring read at once.
// Per job: raster bytes in per second (and memcpy of the same bytes in the same process), time to the
// first board band (a) or to the first printed band (b) and that time over the median interval between
// the bands that follow (how cold the road's start is; on (b) the first board band's time beside it), CPU seconds per thread name (sampled from
// /proc/self/task while it runs, so ended threads count), peak anonymous memory (RssAnon sampled every 2 ms) with VmHWM beside it (which holds
// the mapped file's pages too), and what the heap still holds once the job is over. A job of a few bands
// and one many times larger (the same file with copies in Y) show whether memory grows with the job.
//
// Each job's third line tells where the first band's time went: the set-up before the road starts (job
// header, mask, print parameters), the page faults and the CPU seconds per thread name until that band
// (and how much of it the kernel took, faulting fresh memory in, mostly); the fourth, per pool of the road,
// when it first made a band, first gave one on, and when all pools of its name had given one, with the
// bytes its bands held at the first band, the band memory kept from an earlier job at the start and what
// the job left kept for the next. The heap at the end counts that kept memory as in use.
//
// Each job's second line gives, per thread name, the threads of that name, their CPU seconds, their share
// of the process's CPU and how busy they were (CPU seconds over threads x run time). A stage whose threads
// are busy nearly the whole run bounds the road; among stages that are not, the largest share is what
// more cores would have to carry. The stage's own benchmark in bench/ gives its ceiling alone.
//
// Usage: bench_pipeline [--width-mm w] [--bands n] [--repeat n] [--only a|b] [--style Ve01|Lo01] [--bits 1|2]
//        [--mask 1|2] [--clock f] [--budget n] [--twice 1]   (defaults 1600, 3, 100, 100; --style, --bits and --mask
//        pick those runs only; --twice 1 runs each job a second time in the same process and reports it beside)
// The large job is `--repeat` copies of the small one, the job whose memory must stay within 10% of the
// small one's; a smaller --repeat shortens a run where the road is slow (a loaded machine).
#include <malloc.h>
#include <sched.h>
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
#include <functional>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "CBandData.h"
// The road's budget, where the build has one (the same program measures a build from before it).
#if __has_include("CBandBudget.h")
#include "CBandBudget.h"
#define BENCH_ROAD_BUDGET 1
#endif
#include "CEmuPrinter.h"
#include "CommandLine.h"
#include "Fendrake.h"
#include "CPrintParamGlobal.h"
#include "CRipFileGenerator.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "PipelineDriver.h"
#include "PipelineMachine.h"
#include "PipelinePrinter.h"
#include "RipFileFormats.h"
#include "Tessaline.h"

namespace fs = std::filesystem;
using namespace pipeline;

namespace
{
struct SConfig
{
    char road = 'a';
    EPrinterStyle style = EPrinterStyle::Ve01; // of road (b)
    int bits = 1;
    int xPasses = 1; // mask X x 2
    int repeat = 1;  // copies in Y
    int bands = 3;
    double widthMm = 1600.0;
    // The emulated printer's clock runs this much faster than real time. The senders' reply time-outs
    // shrink with it (2 s of clock time is 20 ms at 100x): on a loaded machine a lower factor keeps them.
    double clockFactor = 100.0;
    int budgetBands = 0; // the road's budget in source bands (data-processing word 11), 0 the default
    // The same job run again in the same process, as a workstation prints job after job: its first
    // band meets the memory the first job left (kept within the budget) instead of fresh pages.
    bool twice = false;
};

SMachine Machine_Of(const SConfig& c)
{
    SMachine m;
    m.colours = 4;
    m.nozzlesPerUnit = 1280;
    m.xResolution = 600;
    m.yResolution = 1200;
    m.fireResolution = 600 / c.xPasses;
    m.unitResolution = 300; // heads of 600 dpi: two Y passes
    m.bitsPerPixel = c.bits;
    m.kind = 7;
    m.xPassVariant = 1;
    m.lineThreads = 8;
    m.style = EPrinterStyle::Ve01;
#ifdef BENCH_ROAD_BUDGET
    m.roadBudgetBands = c.budgetBands;
#endif
    // The flatbed road prints the same machine and job: only the style and its data procedure kind
    // change. Its USB face is told the bytes of a fire so that the head board's jet-out total grows by
    // what each band holds, as the sender checks after every pass.
    if (c.road == 'b' && c.style == EPrinterStyle::Lo01)
    {
        m.style = EPrinterStyle::Lo01;
        m.kind = 11;
    }
    return Print_Machine(m);
}

const char* Style_Name(EPrinterStyle style)
{
    return style == EPrinterStyle::Lo01 ? "Lo01" : "Ve01";
}

int Width_Of(const SConfig& c)
{
    return int(c.widthMm / 25.4 * 600.0);
}

// A few bands: the window of one pass (2 units x 1280 nozzles x 2 Y passes) times the count.
int Height_Of(const SConfig& c)
{
    return 2 * 1280 * 2 * c.bands;
}

// Written line by line (no raster held in memory), random bytes at about half ink.
bool File_Write(const SConfig& c, const fs::path& path)
{
    SRipFileHeadInfo_QH_0x4557524B_1 header{};
    header.Magic = ERipFileHeadType_QH;
    header.Reserved_4 = 1;
    header.Width = Width_Of(c);
    header.Height = Height_Of(c);
    header.ColorCount = 4;
    header.BitsPerPixel = c.bits;
    header.XResolution = 600;
    header.YResolution = 1200;
    header.BytesPerLine = (header.Width * c.bits + 7) / 8;
    header.PassNum = 1;
    CRipFileGenerator generator;
    if (!generator.Open(header, path.wstring()))
        return false;
    std::mt19937_64 random(7);
    std::vector<uint8_t> line(size_t(header.BytesPerLine));
    for (int row = 0; row < header.Height * 4; ++row)
    {
        for (size_t i = 0; i + 8 <= line.size(); i += 8)
        {
            const uint64_t value = random();
            std::memcpy(line.data() + i, &value, 8);
        }
        const int padBits = header.BytesPerLine * 8 - header.Width * c.bits;
        if (padBits > 0)
            line.back() = uint8_t(line.back() & (0xFF << padBits));
        if (!generator.AddLineData(line.data(), int(line.size())))
            return false;
    }
    return generator.Close();
}

int64_t Status_kB(const char* key)
{
    std::ifstream in("/proc/self/status");
    std::string line;
    const size_t length = std::strlen(key);
    while (std::getline(in, line))
        if (line.compare(0, length, key) == 0)
            return std::atoll(line.c_str() + length + 1);
    return -1;
}

// The machine's 1-minute load average: other work on it bends every figure.
std::string LoadAverage()
{
    std::ifstream in("/proc/loadavg");
    std::string value;
    in >> value;
    return value;
}

// Samples RssAnon every 2 ms and the threads' CPU times every 20 ms; `tick` runs every 20 ms too.
class CSampler
{
public:
    void Start(std::function<void()> tick = nullptr)
    {
        // What the threads had used before the job does not count.
        Tasks_Read();
        m_baseline = m_tasks;
        m_faultsAtStart = MinorFaults();
        m_anonAtStart = Status_kB("RssAnon:");
        m_thread = std::thread([this, onTick = std::move(tick)] {
            int tick = 0;
            while (!m_stop.load())
            {
                const int64_t anon = Status_kB("RssAnon:");
                if (anon > m_peakAnon.load())
                {
                    m_peakAnon = anon;
#ifdef BENCH_ROAD_BUDGET
                    m_usedAtPeak = CBandBudget::Road().Used_Bytes();
#endif
                }
#ifdef BENCH_ROAD_BUDGET
                m_budgetLimit = std::max(m_budgetLimit.load(), CBandBudget::Road().Limit_Bytes());
#endif
                if (tick++ % 10 == 0)
                {
                    Tasks_Read();
                    if (onTick)
                        onTick();
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
            Tasks_Read();
        });
    }
    void Stop()
    {
        m_stop = true;
        m_thread.join();
    }
    // The threads' CPU times and the page faults now, for what the road spent until its first band.
    void Mark()
    {
        Tasks_Read();
        std::lock_guard<std::mutex> lock(m_tasksMutex);
        m_atMark = m_tasks;
        m_faultsAtMark = MinorFaults() - m_faultsAtStart;
    }
    int64_t FaultsAtMark() const { return m_faultsAtMark; }
    int64_t PeakAnon_kB() const { return m_peakAnon.load(); }
    int64_t AnonAtStart_kB() const { return m_anonAtStart; }
    // The road's band bytes on the budget when RssAnon peaked.
    int64_t UsedAtPeak_Bytes() const { return m_usedAtPeak.load(); }
    int64_t BudgetLimit_Bytes() const { return m_budgetLimit.load(); }
    // CPU seconds and threads per thread name.
    std::map<std::string, std::pair<double, int>> Cpu() const { return Cpu_Of(m_tasks); }
    std::map<std::string, std::pair<double, int>> CpuAtMark() const
    {
        std::lock_guard<std::mutex> lock(m_tasksMutex);
        return Cpu_Of(m_atMark);
    }
    // Kernel CPU seconds of all threads until the mark.
    double KernelAtMark() const
    {
        std::lock_guard<std::mutex> lock(m_tasksMutex);
        double kernel = 0.0;
        for (const auto& [tid, entry] : m_atMark)
        {
            const auto before = m_baseline.find(tid);
            kernel += entry.kernel - (before == m_baseline.end() ? 0.0 : before->second.kernel);
        }
        return kernel;
    }

private:
    struct STask
    {
        std::string name;
        double seconds = 0.0; // CPU
        double kernel = 0.0;  // of which in the kernel (page faults mostly)
    };
    using Tasks = std::map<std::string, STask>;
    static int64_t MinorFaults()
    {
        struct rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return usage.ru_minflt;
    }
    std::map<std::string, std::pair<double, int>> Cpu_Of(const Tasks& tasks) const
    {
        std::map<std::string, std::pair<double, int>> byName;
        for (const auto& [tid, entry] : tasks)
        {
            const auto before = m_baseline.find(tid);
            auto& [seconds, threads] = byName[entry.name];
            seconds += entry.seconds - (before == m_baseline.end() ? 0.0 : before->second.seconds);
            ++threads;
        }
        return byName;
    }
    void Tasks_Read()
    {
        static const double ticks = double(sysconf(_SC_CLK_TCK));
        std::error_code error;
        for (const auto& task : fs::directory_iterator("/proc/self/task", error))
        {
            std::ifstream in(task.path() / "stat");
            std::string text;
            std::getline(in, text);
            const size_t open = text.find('('), close = text.rfind(')');
            if (open == std::string::npos || close == std::string::npos)
                continue;
            const std::string name = text.substr(open + 1, close - open - 1);
            std::istringstream rest(text.substr(close + 2));
            std::string field;
            std::vector<std::string> fields;
            while (rest >> field)
                fields.push_back(field);
            if (fields.size() < 13)
                continue;
            // utime and stime are fields 14 and 15 of the line, 12 and 13 after the name.
            const double kernel = std::atof(fields[12].c_str()) / ticks;
            const double seconds = std::atof(fields[11].c_str()) / ticks + kernel;
            std::lock_guard<std::mutex> lock(m_tasksMutex);
            m_tasks[task.path().filename().string()] = {name, seconds, kernel};
        }
    }
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int64_t> m_peakAnon{0};
    std::atomic<int64_t> m_budgetLimit{0};
    std::atomic<int64_t> m_usedAtPeak{0};
    int64_t m_anonAtStart = 0;
    mutable std::mutex m_tasksMutex; // the sampler and the first band's thread both read the tasks
    Tasks m_tasks;
    Tasks m_baseline;
    Tasks m_atMark;
    int64_t m_faultsAtStart = 0;
    int64_t m_faultsAtMark = 0;
};

// CPU seconds per thread name, largest first, those of at least 1% of the total; returns the total.
double Cpu_Print(const std::map<std::string, std::pair<double, int>>& byName, double seconds, bool busy)
{
    std::vector<std::tuple<double, std::string, int>> cpu;
    for (const auto& [name, entry] : byName)
        cpu.push_back({entry.first, name, entry.second});
    std::sort(cpu.rbegin(), cpu.rend());
    double total = 0.0;
    for (const auto& entry : cpu)
        total += std::get<0>(entry);
    for (const auto& [secondsOf, name, threads] : cpu)
        if (secondsOf >= 0.01 * total)
        {
            std::printf(" %s x%d %.2f (%.0f%%", name.c_str(), threads, secondsOf, 100.0 * secondsOf / total);
            if (busy)
                std::printf(", busy %.0f%%", 100.0 * secondsOf / (threads * seconds));
            std::printf(");");
        }
    return total;
}

// The median of the intervals between consecutive band times; 0 with fewer than two bands.
double MedianInterval_ns(const std::vector<int64_t>& times)
{
    std::vector<int64_t> gaps;
    for (size_t i = 1; i < times.size(); ++i)
        gaps.push_back(times[i] - times[i - 1]);
    if (gaps.empty())
        return 0.0;
    std::nth_element(gaps.begin(), gaps.begin() + gaps.size() / 2, gaps.end());
    return double(gaps[gaps.size() / 2]);
}

double Memcpy_GBps(int64_t bytes)
{
    const size_t chunk = size_t(64) << 20;
    std::vector<uint8_t> from(chunk, 1), to(chunk, 0);
    std::memcpy(to.data(), from.data(), chunk); // touched once before timing
    const auto start = std::chrono::steady_clock::now();
    for (int64_t done = 0; done < bytes; done += int64_t(chunk))
        std::memcpy(to.data(), from.data(), size_t(std::min<int64_t>(int64_t(chunk), bytes - done)));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return double(bytes) / seconds / 1e9;
}

// One job in this process; prints its line (again: the second job of the process, told as such).
int Job_Run(const SConfig& c, const fs::path& file, bool again = false)
{
    const SMachine machine = Machine_Of(c);
#ifdef BENCH_ROAD_BUDGET
    CBandBudget::Road().PeakBreakdown_Set(true);
#endif
    std::string error;
    fs::create_directories(fs::current_path() / "AssemblyData" / "Variable");
    if (!Machine_Write(machine, error) || !Tessaline::Initialize())
    {
        std::fprintf(stderr, "machine: %s\n", error.c_str());
        return 1;
    }
    std::shared_ptr<JobInformation> job = Job_Load(file.wstring(), error);
    if (!job)
    {
        std::fprintf(stderr, "job: %s\n", error.c_str());
        return 1;
    }
    SCopyConfig copy = job->CopyConfig();
    copy.yCopyCount = c.repeat;
    copy.yCopySpace_mm = 0.0f;
    job->CopyConfig(copy);
    const int64_t rasterBytes = int64_t(fs::file_size(file) - 84) * c.repeat;
    const std::string road = c.road == 'a' ? "(a)" : std::string("(b) ") + Style_Name(c.style);
    // A workstation has read its common settings at the machine's start; the harness reads them on first
    // use, which would fall inside the colour readers' creation, on the first band's path.
    (void)Fendrake::CommonBasic().CommonData();
    const std::string loadStart = LoadAverage();
#ifdef BENCH_ROAD_BUDGET
    const int64_t keptAtStart = CBandBudget::Road().Kept_Bytes();
    CBandBudget::Road().Trace_Start();
    std::vector<std::pair<std::string, CBandBudget::STraceEntry>> firstTrace;
#endif
    CSampler sampler;
    // The USB face records every register transfer of the sender (some 500 a pass) for the tests; they are
    // the harness's memory, not the print's, and go as the job runs so the peak is the print's alone.
    sampler.Start(c.road == 'b' && c.style == EPrinterStyle::Lo01 ? [] { CEmuPrinter::Instance().WireRecords_Clear(); }
                                                                  : std::function<void()>());
    const auto start = std::chrono::steady_clock::now();
    int64_t firstBand_ns = -1;
    // Board bands (a) or printed bands (b), from the start.
    std::mutex bandMutex;
    std::vector<int64_t> bandTimes;
    const auto band_Seen = [&] {
        const int64_t now =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
        bool first = false;
        {
            std::lock_guard<std::mutex> lock(bandMutex);
            first = bandTimes.empty();
            bandTimes.push_back(now);
        }
        if (first)
        {
            sampler.Mark();
#ifdef BENCH_ROAD_BUDGET
            firstTrace = CBandBudget::Road().Trace();
#endif
        }
    };
    // Until the road starts: the job's print parameters (road (a)) or the printer's start and the print
    // process's set-up (road (b), up to the sender's first band, so not told apart).
    int64_t setUp_ns = -1;
    const auto setUp_End = [&] {
        setUp_ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
    };
    int64_t printerUp_ns = -1; // road (b): the emulated printer's start, before the job's
    bool ok = false;
    if (c.road == 'a')
    {
        ok = Tessaline::PrintParam().Print_Prepare() && Tessaline::PrintParam().PrintWay_Prepare();
        setUp_End();
        ok = ok &&
             BoardBands_Run(
                 [&](int, const CBandData&) {
                     if (firstBand_ns < 0)
                         firstBand_ns = std::chrono::duration_cast<std::chrono::nanoseconds>(
                                            std::chrono::steady_clock::now() - start)
                                            .count();
                     band_Seen();
                 },
                 error);
    }
    else
    {
        CEmulatedPrinter printer;
        const bool started =
            c.style == EPrinterStyle::Lo01
                ? printer.Start_Usb(SDecodeShape::Of(machine, 0, 0).FireBytes(), c.clockFactor, true, error)
                : printer.Start(1, c.clockFactor, true, error);
        if (started)
        {
            printerUp_ns =
                std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
#ifdef BENCH_ROAD_BUDGET
            // The first bands from the job's start, as the first printed band: a workstation's printer
            // and device stack are up before a job comes.
            CBandBudget::Road().Trace_Start();
#endif
            // The bound is clock time: an hour of real time.
            const SPrintResult result = Print_Run(
                [&](EBrannochId id, const unsigned char*, unsigned) {
                    if (id == EBrannochId::Band_Complete)
                        band_Seen();
                },
                uint32_t(3600000 * c.clockFactor));
            ok = result.Complete();
            firstBand_ns = result.firstBandPrinted_ns;
            if (!ok)
            {
                // The log's end holds the failure; its start only the set-up's complaints.
                error = std::string(result.ended ? "ended" : "did not end") + ", messages:";
                for (int id : result.messages)
                    error += " " + std::to_string(id);
                for (const std::string& protocolError : result.protocolErrors)
                    error += "\nprotocol error: " + protocolError;
                const size_t tail = std::min<size_t>(result.errorLog.size(), 4000);
                error += "\nerror log end:\n" + result.errorLog.substr(result.errorLog.size() - tail);
            }
        }
        printer.Stop();
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    sampler.Stop();
    const double interval_ns = MedianInterval_ns(bandTimes);
    const size_t bandCount = bandTimes.size();
    // Once the job is over: what the heap still holds in use and from the system. Use that grows with the
    // job is kept data; holding alone is the allocator's.
    const struct mallinfo2 heap = mallinfo2();
    Tessaline::UnInitialize();
    if (!ok)
    {
        std::fprintf(stderr, "road %s failed: %s\n", road.c_str(), error.c_str());
        return 1;
    }
    // Road (b) prints after its first board band: that band's time too, against the same interval.
    std::string boardBand;
#ifdef BENCH_ROAD_BUDGET
    for (const auto& [name, entry] : firstTrace)
        if (c.road == 'b' && name == "UnitData2BoardData_Base" && entry.given_ms >= 0 && interval_ns > 0)
        {
            char text[96];
            std::snprintf(text, sizeof(text), ", first board band %.0f ms (%.2f x)", entry.given_ms,
                          entry.given_ms * 1e6 / interval_ns);
            boardBand = text;
        }
#endif
    if (again)
        std::printf("  the same job again in the same process: ");
    std::printf("%s %d bit, mask %d x 2, %d copies: %.2f GB raster in %.2f s = %.3f GB/s (memcpy %.1f GB/s); first "
                "%s %.0f ms (%.2f x the median band interval of %.0f ms over %zu bands)%s; peak RssAnon %.0f MiB, VmHWM %.0f MiB; heap at the end %.0f MiB in use, %.0f MiB "
                "held\n",
                road.c_str(), c.bits, c.xPasses, c.repeat, rasterBytes / 1e9, seconds, rasterBytes / 1e9 / seconds,
                Memcpy_GBps(rasterBytes), c.road == 'a' ? "board band" : "band printed", firstBand_ns / 1e6,
                interval_ns > 0 ? double(firstBand_ns) / interval_ns : 0.0, interval_ns / 1e6, bandCount,
                boardBand.c_str(),
                sampler.PeakAnon_kB() / 1024.0,
                Status_kB("VmHWM:") / 1024.0, double(heap.uordblks + heap.hblkhd) / (1 << 20),
                double(heap.arena + heap.hblkhd) / (1 << 20));
#ifdef BENCH_ROAD_BUDGET
    // The bands the road's pools and clones held at most, against the job's budget.
    // Where the peak RssAnon stood: before the job, the road's bands on the budget at that moment, and
    // the rest (stacks, tables, scratch memory outside the budget); then who held the road's most bands.
    std::printf("    road budget: bands held at most %.0f MiB, budget %.0f MiB; RssAnon %.0f MiB before the job, "
                "at its peak %.0f MiB of bands on the budget and %.0f MiB besides\n",
                double(CBandBudget::Road().Peak_Bytes()) / (1 << 20), double(sampler.BudgetLimit_Bytes()) / (1 << 20),
                sampler.AnonAtStart_kB() / 1024.0, double(sampler.UsedAtPeak_Bytes()) / (1 << 20),
                (sampler.PeakAnon_kB() - sampler.AnonAtStart_kB()) / 1024.0 -
                    double(sampler.UsedAtPeak_Bytes()) / (1 << 20));
    std::printf("    at the most bands held (MiB):");
    for (const auto& [holder, bytes] : CBandBudget::Road().Peak_Holders())
        std::printf(" %s %.1f;", holder.c_str(), double(bytes) / (1 << 20));
    std::printf("\n");
#endif
    // Names are cut to 15 characters by the kernel; threads below 1% of the CPU are left out.
    std::printf("    CPU s by thread (load average %s at the start, %s at the end):", loadStart.c_str(),
                LoadAverage().c_str());
    const double total = Cpu_Print(sampler.Cpu(), seconds, true);
    std::printf(" total %.1f s = %.1f cores\n", total, total / seconds);
    std::printf("    until the first band (%.0f ms):", firstBand_ns / 1e6);
    if (setUp_ns >= 0)
        std::printf(" set-up %.0f ms before the road starts;", setUp_ns / 1e6);
    if (printerUp_ns >= 0)
        std::printf(" the printer up %.0f ms before the job's start;", printerUp_ns / 1e6);
    std::printf(" %lld page faults; CPU s by thread:", static_cast<long long>(sampler.FaultsAtMark()));
    const double firstTotal = Cpu_Print(sampler.CpuAtMark(), firstBand_ns / 1e9, false);
    std::printf(" total %.2f s, %.2f s of it in the kernel\n", firstTotal, sampler.KernelAtMark());
#ifdef BENCH_ROAD_BUDGET
    // Per pool: when it first made a band and first gave one on, and its bands' bytes at the first band.
    std::printf("    first bands (ms from the start; MiB made by the first band), %.0f MiB kept from before:",
                double(keptAtStart) / (1 << 20));
    for (const auto& [name, entry] : firstTrace)
        std::printf(" %s made %.0f gave %.0f, all %d %.0f (%.0f);", name.c_str(), entry.made_ms, entry.given_ms,
                    entry.pools, entry.allGiven_ms, double(entry.madeBytes) / (1 << 20));
    std::printf(" kept after the job %.0f MiB\n", double(CBandBudget::Road().Kept_Bytes()) / (1 << 20));
#endif
    std::fflush(stdout);
    return 0;
}

// A fresh process per job, inside its own start folder, on at most 8 CPUs.
int Child_Run(const char* self, const SConfig& c, const fs::path& file)
{
    char pattern[] = "/tmp/bench_pipeline.XXXXXX";
    if (mkdtemp(pattern) == nullptr)
        return 1;
    const pid_t child = fork();
    if (child == 0)
    {
        cpu_set_t set;
        CPU_ZERO(&set);
        if (sched_getaffinity(0, sizeof(set), &set) == 0 && CPU_COUNT(&set) > 8)
        {
            cpu_set_t eight;
            CPU_ZERO(&eight);
            for (int cpu = 0, taken = 0; cpu < CPU_SETSIZE && taken < 8; ++cpu)
                if (CPU_ISSET(cpu, &set))
                {
                    CPU_SET(cpu, &eight);
                    ++taken;
                }
            sched_setaffinity(0, sizeof(eight), &eight);
        }
        if (chdir(pattern) != 0)
            _exit(1);
        const std::string road(1, c.road), bits = std::to_string(c.bits), passes = std::to_string(c.xPasses),
                          repeat = std::to_string(c.repeat), clock = std::to_string(c.clockFactor),
                          budget = std::to_string(c.budgetBands), twice = c.twice ? "1" : "0";
        execl(self, self, "--job", road.c_str(), Style_Name(c.style), bits.c_str(), passes.c_str(), repeat.c_str(),
              clock.c_str(), budget.c_str(), twice.c_str(), file.c_str(), nullptr);
        _exit(1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    std::error_code error;
    fs::remove_all(pattern, error);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc == 11 && std::string(argv[1]) == "--job")
    {
        SConfig c;
        c.road = argv[2][0];
        c.style = std::string(argv[3]) == "Lo01" ? EPrinterStyle::Lo01 : EPrinterStyle::Ve01;
        c.bits = std::atoi(argv[4]);
        c.xPasses = std::atoi(argv[5]);
        c.repeat = std::atoi(argv[6]);
        c.clockFactor = std::atof(argv[7]);
        c.budgetBands = std::atoi(argv[8]);
        c.twice = std::atoi(argv[9]) != 0;
        const int failed = Job_Run(c, argv[10]);
        return failed != 0 || !c.twice ? failed : Job_Run(c, argv[10], true);
    }
    commandline::CCommandLine line({
        .program = "bench_pipeline",
        .forms = {"[--width-mm w] [--bands n] [--repeat n] [--only a|b] [--style Ve01|Lo01] [--bits 1|2] [--mask 1|2] "
                  "[--clock f] [--budget n] [--twice 1]"},
        .options = {{"width-mm", "w", "the job's width in mm (default 1600)"},
                    {"bands", "n", "bands of the small job (default 3)"},
                    {"repeat", "n", "copies of the small job in the large one (default 100)"},
                    {"only", "a|b", "road (a) or road (b) only"},
                    {"style", "Ve01|Lo01", "road (b) through that sender only"},
                    {"bits", "1|2", "files of that depth only"},
                    {"mask", "1|2", "that mask only"},
                    {"clock", "f", "the emulator's clock factor, 1 to 1000 (default 100)"},
                    {"budget", "n", "the road's budget in source bands (default 0: the road's own)"},
                    {"twice", "0|1", "1: each job a second time in the same process"}},
        .about = "The print road measured on the harness machine, each job in a fresh process.",
    });
    if (!line.Read(argc, argv))
        return line.Status();
    SConfig base;
    int repeat = 100;
    int onlyBits = 0, onlyMask = 0, twice = 0;
    const std::string only = line.Value("only"), style = line.Value("style");
    if (!line.Number("width-mm", 10, 100000, base.widthMm) || !line.Integer("bands", 1, 1000000, base.bands) ||
        !line.Integer("repeat", 1, 1000000, repeat) || (line.Has("only") && only != "a" && only != "b") ||
        (line.Has("style") && style != "Ve01" && style != "Lo01") || !line.Integer("bits", 1, 2, onlyBits) ||
        !line.Integer("mask", 1, 2, onlyMask) || !line.Number("clock", 1, 1000, base.clockFactor) ||
        !line.Integer("budget", 0, 1000000, base.budgetBands) || !line.Integer("twice", 0, 1, twice))
        return line.Refuse("a value out of its range (see the options)");
    base.twice = twice == 1;
    char folder[] = "/tmp/bench_pipeline_files.XXXXXX";
    if (mkdtemp(folder) == nullptr)
        return 1;
    int failures = 0;
    std::printf("job: 4 colours, 600 x 1200 dpi, %.0f mm (%d px) x %d rows, 8 units of 1280 nozzles\n", base.widthMm,
                Width_Of(base), Height_Of(base));
    // Road (a) once, road (b) per sender.
    const std::pair<char, EPrinterStyle> roads[] = {
        {'a', EPrinterStyle::Ve01}, {'b', EPrinterStyle::Ve01}, {'b', EPrinterStyle::Lo01}};
    for (int bits : {1, 2})
    {
        if (onlyBits != 0 && bits != onlyBits)
            continue;
        SConfig c = base;
        c.bits = bits;
        const fs::path file = fs::path(folder) / ("job_" + std::to_string(bits) + ".prt");
        if (!File_Write(c, file))
        {
            std::fprintf(stderr, "the raster file cannot be written\n");
            return 1;
        }
        // Into the page cache.
        {
            std::ifstream in(file, std::ios::binary);
            std::vector<char> buffer(size_t(1) << 20);
            while (in.read(buffer.data(), std::streamsize(buffer.size())) || in.gcount() > 0)
            {
            }
        }
        for (const auto& [road, roadStyle] : roads)
        {
            if ((!only.empty() && only[0] != road) || (road == 'b' && !style.empty() && style != Style_Name(roadStyle)))
                continue;
            for (int passes : {1, 2})
                for (int copies : {1, repeat})
                {
                    if (onlyMask != 0 && passes != onlyMask)
                        continue;
                    c.road = road;
                    c.style = roadStyle;
                    c.xPasses = passes;
                    c.repeat = copies;
                    failures += Child_Run("/proc/self/exe", c, file) != 0;
                }
        }
        fs::remove(file);
    }
    std::error_code error;
    fs::remove_all(folder, error);
    return failures == 0 ? 0 : 1;
}
