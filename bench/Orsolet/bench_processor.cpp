// The RIP-file data processor on its own: a scripted colour group (installed through the processor's
// factory hook) queues records of 8 MiB of board data into its pool of two, as fast as they come back;
// the processor moves each into its own pool of two; a consumer on the print process's side takes each
// and gives it back. On the pipeline harness's machine with a one-group job, no cache:
//   (a) the consumer gives each record back at once: the processor alone, bytes per second beside
//       memcpy of the same bytes in the same run (two sources into two kept destinations). The
//       processor hands the board bytes over with the record (no byte is copied), so the figure is far
//       above memcpy; what counts is that it is not below half of it;
//   (b) the consumer copies each record into a record of its own first, as the print process does: the
//       road from the colour group to the print process, one copy per record, beside memcpy;
//   (c) peak RSS (VmHWM) of a fresh process that streams 1,000 and one that streams 10,000 records of
//       1 MiB with the copying consumer: equal within 10% when nothing grows with the records.
// Every run in its own process and start folder (settings and logs are written there); (a) and (b) time
// the records after the eighth up to the last (the set-up, the buffers' first fill and the group's end
// left out) and give the best of three rounds.
//
// Usage: bench_processor [--records n] (the 8 MiB records of (a) and (b), default 512).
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
#include "BandInfo_Base.h"
#include "BenchChild.h"
#include "CPrintParamGlobal.h"
#include "CRipFile_Data_Normal.h"
#include "CRyxPtrQueueBuffer.h"
#include "CustomThreadBase.h"
#include "IRipFile_Data_ColorGroup.h"
#include "PipelineMachine.h"
#include "Tessaline.h"

namespace fs = std::filesystem;

namespace
{
// Queues `count` records of `bytes` bytes, each buffer sized once and reused as it comes back.
class CBenchGroup final : public CustomThreadBase, public IRipFile_Data_ColorGroup
{
public:
    CBenchGroup(int count, int bytes) : m_count(count), m_bytes(bytes) {}
    ~CBenchGroup() override
    {
        CustomThreadBase::Stop();
        Wait_Exit(0xFFFFFFFFu);
    }
    bool Create(const std::wstring& key) override
    {
        std::vector<BandInfo_Base*> records{new BandInfo_Base(), new BandInfo_Base()};
        return Tessaline::PrintParam().ColorGroup_Prepare(key) && m_pool.Create(records, "BenchGroup", 0) &&
               Start("BenchGroup");
    }
    bool I_Wait_Exit(unsigned ms) override { return Wait_Exit(ms); }
    void I_Stop() override { Stop(); }
    CRyxPtrQueueBuffer<BandInfo_Base>* I_OutputProcessor_Get() override { return &m_pool; }
    bool OneLoop() override
    {
        if (m_next >= m_count)
        {
            m_pool.complete_flag_set();
            return false;
        }
        BandInfo_Base* record = nullptr;
        if (!m_pool.empty_pop(record, 100))
            return true;
        record->type(EBandInfoType::PrintData);
        // The first rounds give the buffers their size (the bytes are written once, then kept).
        ExpandBuffer& buffer = record->expandBuffer_Ref();
        if (buffer.buffer_capacity_get() < m_bytes)
        {
            buffer.buffer_valid_len(m_bytes, true, false);
            std::memset(buffer.m_buffer, m_next & 0xFF, size_t(m_bytes));
        }
        buffer.m_validLen = m_bytes;
        record->Buffer_Valid_Len(m_bytes);
        m_pool.full_push(record, 100);
        ++m_next;
        return true;
    }

private:
    int m_count;
    int m_bytes;
    int m_next = 0;
    CRyxPtrQueueBuffer<BandInfo_Base> m_pool;
};

bool Processor_Job_Ready()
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
        !Tessaline::PrintParam().Print_Prepare())
    {
        std::fprintf(stderr, "job preparation: %s\n", error.c_str());
        return false;
    }
    return true;
}

// Records before the timing starts: the buffers get their size in the first rounds, and the set-up of
// the job, the processor and the colour group does not count.
constexpr int kProcessor_WarmUp = 8;

// One job of `count` records of `bytes` through the processor; seconds from the warm-up's last record
// to the last record, or -1 on failure.
double Processor_Stream(int count, int bytes, bool copy)
{
    CRipFile_Data_Base::ColorGroup_Factory_Set(
        [count, bytes](EPrinterStyle) -> IRipFile_Data_ColorGroup* { return new CBenchGroup(count, bytes); });
    CRipFile_Data_Normal processor;
    BandInfo_Base own;
    int taken = 0;
    std::chrono::steady_clock::time_point start, end;
    if (!processor.Create())
        return -1.0;
    CRyxPtrQueueBuffer<BandInfo_Base>* pool = processor.OutputProcessor_Get();
    for (;;)
    {
        BandInfo_Base* record = nullptr;
        if (pool->full_pop(record, 100))
        {
            if (copy)
                own.clone_from(*record);
            if (record->type() == EBandInfoType::PrintData)
            {
                // The group's end (its last look for a late record, the end moves) does not count.
                ++taken;
                if (taken == kProcessor_WarmUp)
                    start = std::chrono::steady_clock::now();
                if (taken == count)
                    end = std::chrono::steady_clock::now();
            }
            pool->empty_push(record, 100);
            continue;
        }
        if (!pool->full_wait_pop(0) && (pool->complete_flag_get() || processor.Wait_Exit(0)))
            break;
    }
    const double seconds = std::chrono::duration<double>(end - start).count();
    processor.Wait_Exit(0xFFFFFFFFu);
    CRipFile_Data_Base::ColorGroup_Factory_Set(nullptr);
    return taken == count && pool->complete_flag_get() ? seconds : -1.0;
}

double Memcpy_Seconds(int count, int bytes)
{
    std::vector<std::vector<uint8_t>> from(2, std::vector<uint8_t>(size_t(bytes), 1));
    std::vector<std::vector<uint8_t>> to(2, std::vector<uint8_t>(size_t(bytes), 0));
    for (int i = 0; i < 2; ++i)
        std::memcpy(to[size_t(i)].data(), from[size_t(i)].data(), size_t(bytes));
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i)
        std::memcpy(to[size_t(i % 2)].data(), from[size_t((i / 2) % 2)].data(), size_t(bytes));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

int Processor_Child(const std::string& mode, int count)
{
    if (!Processor_Job_Ready())
        return 1;
    if (mode == "--rss")
    {
        if (Processor_Stream(count, 1 << 20, true) < 0)
            return 1;
        std::printf("%lld\n", static_cast<long long>(benchchild::PeakRss_KiB()));
        return 0;
    }
    const bool copy = mode == "--copy";
    const int bytes = 8 << 20;
    double best = 1e30, bestMemcpy = 1e30;
    for (int round = 0; round < 3; ++round)
    {
        const double seconds = Processor_Stream(count, bytes, copy);
        if (seconds < 0)
            return 1;
        best = std::min(best, seconds);
        bestMemcpy = std::min(bestMemcpy, Memcpy_Seconds(count - kProcessor_WarmUp, bytes));
    }
    const int timed = count - kProcessor_WarmUp; // records after the one that starts the clock
    const double gigabytes = double(timed) * bytes / 1e9;
    std::printf("%s %d records of 8 MiB: %.2f GB/s (%.0f records/s), memcpy %.2f GB/s: %.2fx memcpy\n",
                copy ? "(b) processor and a copying consumer," : "(a) processor alone,", count, gigabytes / best,
                timed / best, gigabytes / bestMemcpy, bestMemcpy / best);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // A run of its own process, started by the one below.
    if (argc == 3 && (std::string(argv[1]) == "--alone" || std::string(argv[1]) == "--copy" ||
                      std::string(argv[1]) == "--rss"))
        return Processor_Child(argv[1], std::atoi(argv[2]));
    commandline::CCommandLine line({
        .program = "bench_processor",
        .forms = {"[--records n]"},
        .options = {{"records", "n",
                     "the 8 MiB records of (a) and (b), " + std::to_string(2 * kProcessor_WarmUp) + " or more (default 512)"}},
        .about = "The RIP-file data processor on its own, every run in its own process.",
    });
    if (!line.Read(argc, argv))
        return line.Status();
    int records = 512;
    if (!line.Integer("records", 2 * kProcessor_WarmUp, 1000000, records))
        return line.Refuse("--records takes " + std::to_string(2 * kProcessor_WarmUp) + " or more");
    int failures = 0;
    std::string out;
    for (const char* mode : {"--alone", "--copy"})
    {
        failures += !benchchild::Child_Run(argv[0], mode, records, out);
        std::fputs(out.c_str(), stdout);
    }
    std::string small, large;
    failures += !benchchild::Child_Run(argv[0], "--rss", 1000, small);
    failures += !benchchild::Child_Run(argv[0], "--rss", 10000, large);
    const long long a = std::atoll(small.c_str()), b = std::atoll(large.c_str());
    std::printf("(c) peak RSS: %lld KiB for 1,000 records, %lld KiB for 10,000 (%+.1f%%)\n", a, b,
                a > 0 ? 100.0 * double(b - a) / double(a) : 0.0);
    std::fflush(stdout);
    return failures == 0 ? 0 : 1;
}
