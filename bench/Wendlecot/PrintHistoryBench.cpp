// The print history's cost at its size after years of printing: the save after one more record
// (temporary file, fsync, rename) and the load at start-up, with 100,000 and 1,000,000 records, against
// the same history written and read as one property tree of the whole file (at 100,000 records only:
// at a million the tree needs more memory than a workstation has). Each step runs in a child process
// of its own: "peak" is the child's largest resident size during the step (the records in memory
// included), "added" what the step took above the resident size it started with. The save is the one
// an added record costs (printHistoryRecord_add with save), on a history of that many records.
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "CSerialize_PrintHistory.h"
#include "CommandLine.h"

namespace
{
namespace fs = std::filesystem;

// The history through the settings base's own forms: one tree of the whole file.
class CTreeHistory : public CSerialize_PrintHistory
{
protected:
    bool Document_Read(std::istream& in, std::string& reason) override
    {
        return BoostXmlSerialize_Base::Document_Read(in, reason);
    }
    bool Document_Write(const std::function<bool(const void*, std::size_t)>& sink) const override
    {
        return BoostXmlSerialize_Base::Document_Write(sink);
    }
};

std::vector<SPrintHistoryRecord> Records_Make(int count)
{
    std::vector<SPrintHistoryRecord> records(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        SPrintHistoryRecord& record = records[static_cast<size_t>(i)];
        record.printTime(L"2026-05-17 14:03:27");
        record.jobFullPath(L"/home/operator/Jobs/2026/Customer_" + std::to_wstring(i % 400) + L"/banner_" +
                           std::to_wstring(i) + L"_1440x720_8pass.prt");
        record.passNum(8);
        record.jobCancel(i % 17 == 0);
        record.printedArea_m2(12.5f + float(i % 100) / 7.0f);
        record.printedLength_m(3.125f + float(i % 50) / 3.0f);
        record.copyCount_all(1 + i % 3);
        record.copyCount_complete(1 + i % 3);
    }
    return records;
}

// A figure of /proc/self/status in KiB ("VmRSS:", "VmHWM:").
long Status_KiB(const char* key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::strlen(key)));
    }
    return 0;
}

// Makes the peak resident size start again from the present one, so that a step's peak is its own.
void Peak_Reset()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

struct SStepResult
{
    double seconds = -1;
    long peakKiB = 0;
    long addedKiB = 0;
};

// Runs prepare, then the timed step, in a child; the child's figures come back through a pipe.
SStepResult Step_Run(const std::function<void()>& prepare, const std::function<bool()>& step)
{
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0)
    {
        close(fds[0]);
        prepare();
        SStepResult result;
        Peak_Reset();
        const long before = Status_KiB("VmRSS:");
        const auto start = std::chrono::steady_clock::now();
        const bool ok = step();
        result.seconds = ok ? std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() : -1;
        result.peakKiB = Status_KiB("VmHWM:");
        result.addedKiB = result.peakKiB - before;
        const bool written = write(fds[1], &result, sizeof result) == static_cast<ssize_t>(sizeof result);
        _exit(written ? 0 : 1);
    }
    close(fds[1]);
    SStepResult result;
    if (child < 0 || read(fds[0], &result, sizeof result) != static_cast<ssize_t>(sizeof result))
        result = {};
    close(fds[0]);
    waitpid(child, nullptr, 0);
    return result;
}

template <class THistory>
void Size_Run(const char* form, int count, const fs::path& file)
{
    const std::wstring path = file.wstring();
    // The file of count records, written once outside the measurement.
    {
        THistory history;
        history.printHistory_list_Set(Records_Make(count), false);
        if (!history.Serialize(path))
        {
            std::printf("%-8s %9d  the file could not be written\n", form, count);
            return;
        }
    }
    const double mib = double(fs::file_size(file)) / (1 << 20);
    std::unique_ptr<THistory> history;
    const SStepResult save = Step_Run(
        [&] {
            history = std::make_unique<THistory>();
            history->printHistory_list_Set(Records_Make(count + 1), false);
        },
        [&] { return history->Serialize(path); });
    const SStepResult load = Step_Run([&] { history = std::make_unique<THistory>(); },
                                      [&] { return history->Deserialize(path) && history->printHistory_list().size() > 0; });
    std::printf("%-8s %9d %8.1f MiB   save %7.3f s  peak %6ld MiB  added %6ld MiB   load %7.3f s  peak %6ld MiB  "
                "added %6ld MiB\n",
                form, count, mib, save.seconds, save.peakKiB / 1024, save.addedKiB / 1024, load.seconds,
                load.peakKiB / 1024, load.addedKiB / 1024);
    std::fflush(stdout);
}
} // namespace

int main(int argc, char** argv)
{
    commandline::CCommandLine line({
        .program = "bench_wendlecot",
        .forms = {""},
        .about = "The print history's save after one more record and its load, at 100,000 and 1,000,000 records.",
    });
    if (!line.Read(argc, argv))
        return line.Status();
    const fs::path folder = fs::current_path() / "bench_print_history";
    fs::create_directories(folder);
    const fs::path file = folder / "PrintHistory.xml";
    std::printf("print history: one more record saved, and the whole history loaded (seconds of a single run)\n");
    Size_Run<CSerialize_PrintHistory>("streamed", 100000, file);
    Size_Run<CTreeHistory>("tree", 100000, file);
    Size_Run<CSerialize_PrintHistory>("streamed", 1000000, file);
    fs::remove_all(folder);
    return 0;
}
