// A day's run in a few minutes: the main program's print stack (the procedures facade and the print
// queue thread of the seeded machine's style, the print process, the Lo sender, the device layer) on
// the emulated printer as a program run with PRINTER_EMULATOR=1 finds it, printing the seeded sample
// job (a start folder seeded as scripts/run seeds run/) many times in a row at a raised clock. It
// tells the resident memory (VmRSS) after the first prints and after the last, and the growth per
// print in between, which stays under 100 kB when nothing keeps a record of every print; beside it what
// the allocator has handed out and not had back (the RSS also holds free memory the allocator keeps).
//
// Usage: bench_dayrun [--prints n] [--after n] [--clock f] [--records 1]   (defaults 200, 10, 100; --records 1
//        lets the emulator keep its records of the wire and the machine, as it does under a test)
// Exit 0 when every print ended and the growth per print after --after prints is under 100 kB.
#include <malloc.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "BenchMemory.h"
#include "CEmuPrinter.h"
#include "CommandLine.h"
#include "EBrannochId.h"
#include "PipelineDecoder.h"
#include "PipelineMachine.h"
#include "PipelinePrinter.h"
#include "PipelineQueue.h"
#include "PipelineSeed.h"
#include "Tessaline.h"

namespace fs = std::filesystem;
using namespace pipeline;

namespace
{
constexpr const char* kInner = "BENCH_DAYRUN_START_FOLDER";
constexpr long kGrowthBound_kB = 100;

struct SOptions
{
    int prints = 200;
    int after = 10;
    double clock = 100.0;
    bool records = false;  // the emulator keeps its records, as under a test (the figure before they were off)
};

commandline::SUsage Usage_Of()
{
    return {
        .program = "bench_dayrun",
        .forms = {"[--prints n] [--after n] [--clock f] [--records 1]"},
        .options = {{"prints", "n", "prints in a row, at least 2 (default 200)"},
                    {"after", "n", "prints after which the growth is told, fewer than --prints (default 10)"},
                    {"clock", "f", "the clock factor, 1 to 1000 (default 100)"},
                    {"records", "0|1", "1: the emulator keeps its records of the wire and the machine"}},
        .about = "The seeded sample job printed many times on the emulated printer as a program finds it, in a start\n"
                 "folder seeded as scripts/run seeds run/ below a temporary folder of its own.",
    };
}

// The options of the line the reader took; false when a value is not one the bench takes.
bool Options_Take(const commandline::CCommandLine& line, SOptions& options)
{
    int records = 0;
    const bool taken = line.Integer("prints", 2, 100000000, options.prints) &&
                       line.Integer("after", 1, 100000000, options.after) && line.Number("clock", 1, 1000, options.clock) &&
                       line.Integer("records", 0, 1, records);
    options.records = records == 1;
    return taken && options.after < options.prints;
}

using benchmemory::Rss_kB;

// What the allocator has handed out and not had back, in kB.
long Heap_kB()
{
    return benchmemory::Heap_Get().inUse_kB;
}

int Run(const SOptions& options)
{
    std::string error;
    const fs::path sample = fs::current_path() / kSampleFile;
    SRaster raster;
    if (!Raster_Read(sample.wstring(), raster, error) || !Tessaline::Initialize())
    {
        std::cerr << "bench_dayrun: the seeded sample: " << error << "\n";
        return 4;
    }
    const SMachine machine = Seed_Machine();
    CEmulatedPrinter printer;
    if (!printer.Start_UsbAsProgram(SDecodeShape::Of(machine, raster.width, raster.height).FireBytes(), options.clock,
                                    error))
    {
        std::cerr << "bench_dayrun: " << error << "\n";
        Tessaline::UnInitialize();
        return 4;
    }
    if (options.records)
        CEmuPrinter::Instance().Records_Keep_Set(true);
    std::atomic<int> printed{0};
    std::atomic<long> rssAfter{-1};
    std::atomic<long> rssLast{-1};
    std::atomic<long> heapAfter{-1};
    std::atomic<long> heapLast{-1};
    const auto started = std::chrono::steady_clock::now();
    SQueueOptions queue;
    queue.times = options.prints;
    queue.bound_ms = 24u * 3600u * 1000u;
    queue.onPrintEnd = [&] {
        const int n = ++printed;
        if (n == options.after)
        {
            rssAfter = Rss_kB();
            heapAfter = Heap_kB();
        }
        if (n == options.prints)
        {
            rssLast = Rss_kB();
            heapLast = Heap_kB();
        }
        if (n % 20 == 0)
            std::cerr << "\r" << n << " of " << options.prints << " prints" << std::flush;
    };
    const SQueueResult result = Queue_Print(sample.wstring(), queue);
    std::cerr << "\n";
    printer.Stop();
    Tessaline::UnInitialize();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (!result.initialized || result.refused || printed < options.prints)
    {
        std::cerr << "bench_dayrun: " << printed << " of " << options.prints << " prints ended"
                  << (result.reason.empty() ? std::string() : " (" + result.reason + ")") << "\n"
                  << result.print.errorLog;
        return 5;
    }
    const long growth = (rssLast - rssAfter) / (options.prints - options.after);
    std::printf("%d prints of the seeded sample in %.1f s (clock %.0fx), %zu bus messages\n", options.prints, seconds,
                options.clock, result.print.messages.size());
    std::printf("RSS after %d prints: %ld kB; after %d: %ld kB; growth per print after the first %d: %ld kB "
                "(bound %ld kB)\n",
                options.after, long(rssAfter), options.prints, long(rssLast), options.after, growth, kGrowthBound_kB);
    std::printf("heap in use after %d prints: %ld kB; after %d: %ld kB; growth per print: %ld kB\n", options.after,
                long(heapAfter), options.prints, long(heapLast), (heapLast - heapAfter) / (options.prints - options.after));
    return growth < kGrowthBound_kB ? 0 : 6;
}
} // namespace

int main(int argc, char** argv)
{
    commandline::CCommandLine line(Usage_Of());
    if (!line.Read(argc, argv))
        return line.Status();
    SOptions options;
    if (!Options_Take(line, options))
        return line.Refuse("--prints takes 2 or more, --after 1 or more and fewer than --prints, --clock a factor "
                           "from 1 to 1000, --records 0 or 1");
    if (std::getenv(kInner) != nullptr)
        return Run(options);
    std::string error;
    const int status = Seeded_RunAgainInside(SEED_START_FOLDER, kInner, argv, error);
    if (!error.empty())
        std::cerr << "bench_dayrun: " << error << "\n";
    return status;
}
