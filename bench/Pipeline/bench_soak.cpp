// A print shop's day in a few minutes: the Qt front end as lumbrel_host runs it (its start-up, its main
// window offscreen, the print-data server, the queue thread, the hot folder) on the emulated printer
// of a start folder seeded as scripts/run seeds run/, at the emulator's real clock, fed one job after
// another: the sample job over TCP to the print-data server as nc -N sends it (the whole job, its side closed,
// then waiting for the server to close), a copy of it into the hot folder as cp -p makes one (written
// bit by bit under its name, its time the source's), every twelfth job a large one (the sample twenty
// times over, by either road in turn) and now and then a connection cut half way through its data.
// It tells how many jobs were sent, printed (their history records), lost (0 expected), and the
// longest time the printer stood printing without a band: from the printer status's changes (as the
// product announced them, on its own thread) to the passes the emulated head board recorded.
// And the memory of the program as the jobs go: the resident memory (VmRSS) after the first ten jobs
// and at the end, its growth per job by least squares over the jobs after the first ten, and the
// allocator's "heap in use" and the bytes it holds as bench_dayrun tells them.
//
// The memory needs the real clock: at a raised one the jobs' threads overlap otherwise and the growth
// hardly shows. Measured over 40 jobs (the default run), kB a job after the first ten:
//                                                   RSS          heap in use
//   as the program was                              +212         +16
//   malloc_trim(0) after each print only            +149         +19
//   two allocator arenas only                       +33, +737    +17  (the second run kept a large
//                                                                      job's 15 MB)
//   two arenas and malloc_trim(0) after each print  +4, +17      -15, -12 (a third run, beside a
//                                                                      large build: +59, +77)
// Each print starts and ends some sixty threads, and the allocator gives each new thread an arena of its
// own, up to eight per core; what a print's threads free at its end stays resident there, and the next
// print's threads spread over the arenas again. Handing the free memory back alone leaves most of it
// (live data scattered over sixty arenas keeps their pages); two arenas end the spreading (the longest
// time printing without a band stayed 1.0 to 1.2 s in every run), and the hand-back after each print
// keeps a large job's buffers from staying resident until a job as large comes again. So the stack
// caps the arenas at its start and the print procedure hands the memory back when a print has been
// released.
//
// Usage: bench_soak [--jobs n] [--clock f] [--every ms]   (defaults 40 jobs, about three minutes, at the
//        real clock; a job every 3000 ms of clock time: about what a sample job takes to print; 0 sends
//        them all at once; --jobs 300 for a day's slope)
// Exit 0 when no job was lost or printed twice, each cut job was recorded as cancelled, the printer
// stood Ready with nothing waiting at the end, and the memory grew by less than the bounds below.
#include <QApplication>
#include <QMetaObject>

#include <arpa/inet.h>
#include <malloc.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "BenchMemory.h"
#include "CEmuPrinter.h"
#include "CM_Helper.h"
#include "COnlinePortMonitor_Ve1.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_PrintHistory.h"
#include "CTiberonClock.h"
#include "CommandLine.h"
#include "CyAPI.h"
#include "DDL_Helper.h"
#include "EBrannochId.h"
#include "EFallowmere.h"
#include "EPrintElementStatus.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "LumbrelHost.h"
#include "Marrowby.h"
#include "Osmiral.h"
#include "PS_Helper.h"
#include "PipelineMachine.h"
#include "PipelineSeed.h"
#include "PrintElementManager.h"
#include "PrintElement_Base.h"
#include "Ravenholt.h"
#include "SPrintHistoryRecord.h"
#include "Server_ExternalCommunicate.h"
#include "Server_ExternalCommunicate_Usb.h"
#include "StringUtils.h"

namespace fs = std::filesystem;

namespace
{
constexpr const char* kInner = "BENCH_SOAK_START_FOLDER";
constexpr const char* kHotPrefix = "soak_";
// The large job: the sample this many times over.
constexpr int kLargeTimes = 20;
// Real time the program may take to come up Ready, and a run without a band, a record or an
// announcement after which the bench stops waiting (the work between bands is not sped up).
constexpr auto kStart = std::chrono::seconds(120);
constexpr auto kStall = std::chrono::seconds(60);
// The memory is told from the end of this many jobs on (the first ones fill what every job reuses).
constexpr int kMemoryAfter = 10;
// Bounds on the growth per job after those (kB): of the resident memory, and apart from it of what the
// allocator has handed out and not had back, so that memory handed back cannot hide a real leak.
// The main program (Corvanta) under the same mix (nc -N to its print-data server every 3 s, cp -p into
// its hot folder, the large jobs and the cuts), 40 jobs at the real clock, its RSS sampled from outside:
// +214 kB a job as it was (63.8 MB after ten jobs, 71.2 MB at the end); with the arenas capped and the
// memory handed back it went down instead, from 54.6 MB after eleven jobs to 43.0 MB at the end (0 kB a
// job by the measure above).
constexpr long kRssGrowthBound_kB = 100;
constexpr long kInUseGrowthBound_kB = 100;

using benchmemory::Heap_Get;
using benchmemory::Rss_kB;
using benchmemory::SHeap;

// The memory between two jobs' ends: the lowest figures seen while the history had `jobs` records
// since the run began. What stays resident from one job to the next, not the buffers of the job that
// prints meanwhile (a large one holds megabytes while it runs).
struct SMemorySample
{
    int jobs = 0;
    long rss_kB = 0;
    SHeap heap;

    void Lower(long rss, const SHeap& now)
    {
        rss_kB = std::min(rss_kB, rss);
        heap.inUse_kB = std::min(heap.inUse_kB, now.inUse_kB);
        heap.held_kB = std::min(heap.held_kB, now.held_kB);
    }
};

// The least-squares slope of y over the samples' job counts, from the samples with at least `from` jobs.
double Slope_PerJob(const std::vector<SMemorySample>& samples, int from, long (*y)(const SMemorySample&))
{
    double n = 0, sx = 0, sy = 0, sxx = 0, sxy = 0;
    for (const SMemorySample& s : samples)
        if (s.jobs >= from)
        {
            n += 1, sx += s.jobs, sy += double(y(s)), sxx += double(s.jobs) * s.jobs, sxy += double(s.jobs) * double(y(s));
        }
    const double d = n * sxx - sx * sx;
    return n < 2 || d <= 0 ? 0.0 : (n * sxy - sx * sy) / d;
}

struct SOptions
{
    int jobs = 40;
    double clock = 1.0;
    int every_ms = 3000;
};

commandline::SUsage Usage_Of()
{
    return {
        .program = "bench_soak",
        .forms = {"[--jobs n] [--clock f] [--every ms]"},
        .options = {{"jobs", "n", "jobs to send (default 40; 300 for a day's slope)"},
                    {"clock", "f", "the clock factor, 1 to 1000 (default 1, the real clock)"},
                    {"every", "ms", "clock time between two jobs (default 3000; 0 sends them all at once)"}},
        .about = "A print shop's day on the Qt front end as its host runs it, on the emulated printer, in a start\n"
                 "folder seeded as scripts/run seeds run/ below a temporary folder of its own.",
    };
}

// The options of the line the reader took; false when a value is not one the bench takes.
bool Options_Take(const commandline::CCommandLine& line, SOptions& options)
{
    return line.Integer("jobs", 1, 1000000, options.jobs) && line.Number("clock", 1, 1000, options.clock) &&
           line.Integer("every", 0, 1000000000, options.every_ms);
}

enum class EKind
{
    Network,
    Hot,
    Cut,
    LargeNetwork,
    LargeHot,
};

// The mix of the day: a network job every time, a hot-folder copy every third, a large job every
// twelfth (by either road in turn), a cut every sixteenth.
EKind Kind_Of(int i)
{
    if (i % 12 == 11)
        return (i / 12) % 2 == 0 ? EKind::LargeNetwork : EKind::LargeHot;
    if (i % 16 == 7)
        return EKind::Cut;
    return i % 3 == 2 ? EKind::Hot : EKind::Network;
}

bool Kind_IsNetwork(EKind kind)
{
    return kind == EKind::Network || kind == EKind::Cut || kind == EKind::LargeNetwork;
}

// What the bus told: the printer status's changes with the clock time they were announced at, and the
// files the print-data server announced (message 41, repeated for its current job), in order.
struct SSeen
{
    std::mutex mutex;
    std::vector<std::pair<int64_t, EFallowmere>> statuses;
    std::vector<std::wstring> announced;
    std::set<std::wstring> announcedSet;

    static bool OnMessage(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
    {
        auto* self = static_cast<SSeen*>(context);
        if (id == EBrannochId::Fallowmere_Changed && data != nullptr && length == sizeof(EFallowmere))
        {
            EFallowmere status{};
            std::memcpy(&status, data, sizeof status);
            const std::lock_guard lock(self->mutex);
            self->statuses.emplace_back(CTiberonClock::Now_ms(), status);
        }
        if (id == EBrannochId::HotFolderFile_Received && data != nullptr)
        {
            const std::wstring path = StringUtils::u16string_2_wstring(
                std::u16string(reinterpret_cast<const char16_t*>(data), length / sizeof(char16_t)));
            const std::lock_guard lock(self->mutex);
            // The server never takes a name an earlier job of the run had.
            if (self->announcedSet.insert(path).second)
                self->announced.push_back(path);
        }
        return true;
    }
};

// One network client as nc -N: connected at once (so the server takes clients in the order of the
// mix), then on its own thread the bytes sent, its side closed and the server's close awaited; a cut
// one closes half way through. Gives up when the bench stops.
class CSender
{
public:
    CSender(int port, const std::vector<uint8_t>& bytes, bool cut, const std::atomic<bool>& stop)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(uint16_t(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (m_fd < 0 || ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
            return;
        m_connected = true;
        m_thread = std::thread([this, &bytes, cut, &stop] { m_sent = Run(bytes, cut ? bytes.size() / 2 : bytes.size(), cut, stop); });
    }
    ~CSender()
    {
        if (m_thread.joinable())
            m_thread.join();
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CSender(const CSender&) = delete;
    CSender& operator=(const CSender&) = delete;
    bool Connected() const { return m_connected; }
    // A whole job sent and the server's close seen, or a cut one's half sent; after Join.
    bool Sent() const { return m_sent; }
    void Join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    bool Wait(short events, const std::atomic<bool>& stop) const
    {
        pollfd p{m_fd, events, 0};
        while (!stop)
        {
            const int n = ::poll(&p, 1, 100);
            if (n > 0)
                return true;
            if (n < 0 && errno != EINTR)
                return false;
        }
        return false;
    }
    bool Run(const std::vector<uint8_t>& bytes, size_t n, bool cut, const std::atomic<bool>& stop)
    {
        size_t at = 0;
        while (at < n)
        {
            if (!Wait(POLLOUT, stop))
                return false;
            const ssize_t k = ::send(m_fd, bytes.data() + at, n - at, MSG_NOSIGNAL | MSG_DONTWAIT);
            if (k < 0 && (errno == EAGAIN || errno == EINTR))
                continue;
            if (k <= 0)
                return false;
            at += size_t(k);
        }
        // Cut: the client goes as a killed one does.
        if (cut)
        {
            ::close(m_fd);
            m_fd = -1;
            return true;
        }
        if (::shutdown(m_fd, SHUT_WR) != 0)
            return false;
        // The server closes once it has read the job.
        char sink[256];
        while (Wait(POLLIN, stop))
            if (::recv(m_fd, sink, sizeof sink, MSG_DONTWAIT) == 0)
                return true;
        return false;
    }

    int m_fd = -1;
    bool m_connected = false;
    std::atomic<bool> m_sent{false};
    std::thread m_thread;
};

// A copy as cp -p makes it: written bit by bit under its name, then given the time of a source made a
// while ago.
bool Hot_Copy(const fs::path& file, const std::vector<uint8_t>& bytes)
{
    FILE* out = std::fopen(file.c_str(), "wb");
    if (out == nullptr)
        return false;
    bool written = true;
    for (size_t at = 0; at < bytes.size() && written; at += 1u << 16)
        written = std::fwrite(bytes.data() + at, 1, std::min<size_t>(1u << 16, bytes.size() - at), out) ==
                  std::min<size_t>(1u << 16, bytes.size() - at);
    written = std::fclose(out) == 0 && written;
    std::error_code error;
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::minutes(10), error);
    return written && !error;
}

struct SJob
{
    EKind kind = EKind::Network;
    std::wstring file;  // the hot-folder copy's, or the file the server announced for the client
    int printed = 0;    // history records of the file, printed and cancelled
    int cancelled = 0;
};

// The longest stretch of clock time, within the printer's Printing spans, without a pass armed on the
// head board; a span still open counts to `end`.
int64_t LongestGap(const std::vector<std::pair<int64_t, EFallowmere>>& statuses, std::vector<int64_t> bands,
                   int64_t end, int& spans)
{
    std::sort(bands.begin(), bands.end());
    int64_t longest = 0;
    spans = 0;
    for (size_t i = 0; i < statuses.size(); ++i)
    {
        if (statuses[i].second != EFallowmere::Printing)
            continue;
        const int64_t from = statuses[i].first;
        const int64_t to = i + 1 < statuses.size() ? statuses[i + 1].first : end;
        ++spans;
        int64_t last = from;
        for (auto it = std::lower_bound(bands.begin(), bands.end(), from); it != bands.end() && *it <= to; ++it)
        {
            longest = std::max(longest, *it - last);
            last = *it;
        }
        longest = std::max(longest, to - last);
    }
    return longest;
}

// What runs beside the program's event loop: the mix sent, the printer watched until everything
// sent has its record and the printer stands Ready, the figures printed, the program ended as a
// service stop ends it. Gives the exit status.
int Drive(const SOptions& options, SSeen& seen, const std::vector<uint8_t>& sample, const std::vector<uint8_t>& large)
{
    const auto started = std::chrono::steady_clock::now();
    // Ready comes after the stack's start, which makes the server.
    COnlinePortMonitor_Ve1* server = nullptr;
    while (std::chrono::steady_clock::now() - started < kStart &&
           (PS_Helper::Fallowmere_Get() != EFallowmere::Ready ||
            (server = dynamic_cast<COnlinePortMonitor_Ve1*>(Ravenholt_Global::OnlinePortMonitor())) == nullptr ||
            server->BoundPort_Get() == 0))
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (server == nullptr || server->BoundPort_Get() == 0 || PS_Helper::Fallowmere_Get() != EFallowmere::Ready)
    {
        std::cerr << "bench_soak: the program did not come up Ready with its print-data server listening\n";
        return 4;
    }
    const int port = server->BoundPort_Get();
    const fs::path hot = FileHelper::fs_path(GC_Helper::DPConfig().HotFolderPath());
    std::error_code made;
    fs::create_directories(hot, made);
    // From here on the emulated printer keeps its records; the watcher below takes the passes' times from
    // them and drops the rest as they come, so that they do not count in the program's memory.
    CEmuPrinter::Instance().Records_Keep_Set(true);
    const size_t historyFrom = GC_Helper::PrintHistory().printHistory_list().size();
    const int64_t runFrom = CTiberonClock::Now_ms();

    // Beside the program's own threads, a watcher: the memory sampled while the jobs end (a job's
    // record is written after its print process has been released), and the time each pass was armed
    // on the head board, the records dropped each time.
    std::vector<SMemorySample> samples;
    std::vector<int64_t> bands;
    std::atomic<size_t> bandCount{0};
    std::atomic<bool> watching{true};
    const auto passes_Take = [&] {
        for (const SEmuPassRecord& pass : CEmuPrinter::Instance().HeadPasses_Get())
            // The pass under way stays in the records after a drop.
            if (pass.ArmedMs >= runFrom && (bands.empty() || pass.ArmedMs > bands.back()))
                bands.push_back(pass.ArmedMs);
        CEmuPrinter::Instance().Flatbed_Records_Clear();
        CEmuPrinter::Instance().WireRecords_Clear();
        bandCount = bands.size();
    };
    const auto memory_Take = [&] {
        const int n = int(GC_Helper::PrintHistory().printHistory_list().size() - historyFrom);
        const long rss = Rss_kB();
        const SHeap heap = Heap_Get();
        if (samples.empty() || samples.back().jobs != n)
            samples.push_back({n, rss, heap});
        else
            samples.back().Lower(rss, heap);
    };
    std::thread watcher([&] {
        while (watching)
        {
            passes_Take();
            memory_Take();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });

    std::atomic<bool> stop{false};
    std::vector<SJob> jobs;
    std::vector<std::unique_ptr<CSender>> senders;
    int refused = 0;
    for (int i = 0; i < options.jobs; ++i)
    {
        SJob job;
        job.kind = Kind_Of(i);
        const std::vector<uint8_t>& bytes = job.kind == EKind::LargeNetwork || job.kind == EKind::LargeHot ? large : sample;
        if (Kind_IsNetwork(job.kind))
        {
            senders.push_back(std::make_unique<CSender>(port, bytes, job.kind == EKind::Cut, stop));
            refused += !senders.back()->Connected();
        }
        else
        {
            const fs::path file = hot / (kHotPrefix + std::to_string(i) + ".prn");
            job.file = file.wstring();
            refused += !Hot_Copy(file, bytes);
        }
        jobs.push_back(job);
        CTiberonClock::Sleep_ms(uint32_t(options.every_ms));
    }

    // Until every job has its record and the printer stands Ready with nothing waiting, or nothing has
    // moved for too long.
    const size_t networkJobs = size_t(std::count_if(jobs.begin(), jobs.end(), [](const SJob& j) { return Kind_IsNetwork(j.kind); }));
    bool settled = false;
    size_t lastRecords = 0, lastAnnounced = 0, lastPasses = 0;
    auto lastMove = std::chrono::steady_clock::now();
    while (!settled && std::chrono::steady_clock::now() - lastMove < kStall)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        const size_t records = GC_Helper::PrintHistory().printHistory_list().size() - historyFrom;
        const size_t passes = bandCount;
        size_t announced = 0;
        {
            const std::lock_guard lock(seen.mutex);
            announced = seen.announced.size();
        }
        if (records != lastRecords || announced != lastAnnounced || passes != lastPasses)
            lastMove = std::chrono::steady_clock::now();
        lastRecords = records, lastAnnounced = announced, lastPasses = passes;
        if (records < jobs.size() || announced < networkJobs || PS_Helper::Fallowmere_Get() != EFallowmere::Ready ||
            PS_Helper::Fallowmere_IsPrinting() || server->ProcessState_Get() != 4 || server->IsRunningOfClient())
            continue;
        // The job list belongs to the window's thread; asked there, and not waited for beyond a while
        // (a program that has ended answers no more).
        const auto idle = std::make_shared<std::atomic<int>>(-1);
        QMetaObject::invokeMethod(qApp, [idle] {
            const auto& list = Osmiral::PrintElementManager_get().PrintElement_list();
            *idle = std::all_of(list.begin(), list.end(),
                                [](const auto& element) { return element->Status_Get() == EPrintElementStatus::Idle; });
        });
        for (int i = 0; i < 200 && *idle < 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        settled = *idle == 1;
    }
    const int64_t runTo = CTiberonClock::Now_ms();
    watching = false;
    watcher.join();
    passes_Take();
    // The end: everything printed, the printer idle.
    memory_Take();
    stop = true;
    int unanswered = 0;
    for (const auto& sender : senders)
    {
        sender->Join();
        unanswered += !sender->Sent();
    }
    senders.clear();

    // Each network job is the file announced in its turn (the server takes one client at a time, in
    // the order they connected); each job's records are those of its file.
    std::vector<std::wstring> announced;
    std::vector<std::pair<int64_t, EFallowmere>> statuses;
    {
        const std::lock_guard lock(seen.mutex);
        announced = seen.announced;
        statuses = seen.statuses;
    }
    size_t next = 0;
    for (SJob& job : jobs)
        if (Kind_IsNetwork(job.kind) && next < announced.size())
            job.file = announced[next++];
    const auto history = GC_Helper::PrintHistory().printHistory_list();
    std::map<fs::path, std::pair<int, int>> byFile;
    for (size_t i = historyFrom; i < history.size(); ++i)
    {
        auto& [printed, cancelled] = byFile[fs::path(history[i].jobFullPath())];
        (history[i].jobCancel() ? cancelled : printed) += 1;
    }
    int sent = 0, printed = 0, lost = 0, twice = 0, cuts = 0, cutsRecorded = 0, cancelled = 0;
    for (SJob& job : jobs)
    {
        if (!job.file.empty())
            std::tie(job.printed, job.cancelled) = byFile[fs::path(job.file)];
        if (job.kind == EKind::Cut)
        {
            ++cuts;
            cutsRecorded += job.printed == 0 && job.cancelled == 1;
            continue;
        }
        ++sent;
        printed += job.printed > 0;
        cancelled += job.cancelled;
        lost += job.printed == 0;
        twice += job.printed > 1;
    }
    int spans = 0;
    const int64_t gap = LongestGap(statuses, bands, runTo, spans);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    std::printf("%d jobs in %.1f s (clock %.0fx, one every %d ms of clock time): %zu network (%d of them large), "
                "%zu hot-folder copies (%d large), %d connections cut\n",
                options.jobs, seconds, options.clock, options.every_ms, networkJobs - size_t(cuts),
                int(std::count_if(jobs.begin(), jobs.end(), [](const SJob& j) { return j.kind == EKind::LargeNetwork; })),
                jobs.size() - networkJobs,
                int(std::count_if(jobs.begin(), jobs.end(), [](const SJob& j) { return j.kind == EKind::LargeHot; })), cuts);
    std::printf("sent %d, printed %d, lost %d, printed twice %d, cancelled %d; cut %d, recorded as cancelled %d; "
                "senders not ended as nc ends %d; not delivered by the bench %d\n",
                sent, printed, lost, twice, cancelled, cuts, cutsRecorded, unanswered, refused);
    std::printf("longest time printing without a band: %.1f s of clock time (%.2f s real), over %d printing spans "
                "and %zu bands; %s\n",
                double(gap) / 1000.0, double(gap) / 1000.0 / options.clock, spans, bands.size(),
                settled ? "the printer Ready with nothing waiting at the end"
                        : "NOT settled: nothing moved for a minute");
    // What stays resident: each job's RSS lowered to the least seen from then to the end, so that a job
    // that prints through a whole sample (a large one holds megabytes while it runs) is not taken for
    // memory kept.
    for (size_t i = samples.size(); i-- > 1;)
        samples[i - 1].rss_kB = std::min(samples[i - 1].rss_kB, samples[i].rss_kB);
    // The memory after the first jobs and at the end, and the growth per job in between.
    const auto first = std::find_if(samples.begin(), samples.end(), [](const SMemorySample& s) { return s.jobs >= kMemoryAfter; });
    const SMemorySample after = first != samples.end() ? *first : samples.back();
    const SMemorySample& last = samples.back();
    const double rssSlope = Slope_PerJob(samples, kMemoryAfter, [](const SMemorySample& s) { return s.rss_kB; });
    const bool measured = last.jobs > after.jobs + 1 && after.jobs >= kMemoryAfter;
    // As bench_dayrun tells it: from the first jobs to the end (what the program keeps grows by steps,
    // a list's room doubling, which a line through a short run's samples would take for a slope).
    const double inUseGrowth = measured ? double(last.heap.inUse_kB - after.heap.inUse_kB) / (last.jobs - after.jobs) : 0.0;
    std::printf("RSS after %d jobs: %ld kB; after %d: %ld kB; growth per job after the first %d (least squares over "
                "%zu samples): %.1f kB (bound %ld kB)\n",
                after.jobs, after.rss_kB, last.jobs, last.rss_kB, kMemoryAfter,
                size_t(std::count_if(samples.begin(), samples.end(), [](const SMemorySample& s) { return s.jobs >= kMemoryAfter; })),
                rssSlope, kRssGrowthBound_kB);
    std::printf("heap in use after %d jobs: %ld kB; after %d: %ld kB; growth per job: %.1f kB (bound %ld kB); "
                "held by the allocator after %d jobs: %ld kB; after %d: %ld kB\n",
                after.jobs, after.heap.inUse_kB, last.jobs, last.heap.inUse_kB, inUseGrowth, kInUseGrowthBound_kB,
                after.jobs, after.heap.held_kB, last.jobs, last.heap.held_kB);
    const bool flat = measured && rssSlope < double(kRssGrowthBound_kB) && inUseGrowth < double(kInUseGrowthBound_kB);
    if (!measured)
        std::printf("too few jobs to tell a growth: more than %d are needed\n", kMemoryAfter + 1);
    for (const SJob& job : jobs)
        if ((job.kind == EKind::Cut ? job.printed != 0 || job.cancelled != 1 : job.printed != 1))
            std::printf("  job %d (%s): %s printed %d, cancelled %d\n", int(&job - jobs.data()),
                        Kind_IsNetwork(job.kind) ? "network" : "hot folder", StringUtils::wstring_2_string(job.file).c_str(),
                        job.printed, job.cancelled);
    std::fflush(stdout);
    if (lost != 0 || twice != 0 || cutsRecorded != cuts || refused != 0 || !settled)
        return 6;
    return flat ? 0 : 7;
}

bool File_Bytes(const fs::path& path, std::vector<uint8_t>& bytes, std::string& error)
{
    std::error_code code;
    bytes.resize(size_t(fs::file_size(path, code)));
    FILE* in = code ? nullptr : std::fopen(path.c_str(), "rb");
    const bool read = in != nullptr && std::fread(bytes.data(), 1, bytes.size(), in) == bytes.size();
    if (in != nullptr)
        std::fclose(in);
    if (!read)
        error = path.string() + " cannot be read";
    return read;
}

// The large job: the sample's lines this many times over.
bool Large_Write(const fs::path& sample, const fs::path& path, std::string& error)
{
    pipeline::SRaster raster;
    if (!pipeline::Raster_Read(sample.wstring(), raster, error))
        return false;
    for (auto& plane : raster.planes)
    {
        const std::vector<uint8_t> once = plane;
        for (int i = 1; i < kLargeTimes; ++i)
            plane.insert(plane.end(), once.begin(), once.end());
    }
    raster.height *= kLargeTimes;
    return pipeline::Raster_Write(raster, path.wstring(), error);
}

int Run(int argc, char** argv, const SOptions& options)
{
    // A runtime folder of the run's own (the program's lock against a second instance lies there), and
    // nothing here needs a screen.
    const fs::path runtime = fs::current_path() / "xdg";
    std::error_code made;
    fs::create_directories(runtime, made);
    fs::permissions(runtime, fs::perms::owner_all, made);
    ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("PRINTER_EMULATOR", "1", 1);
    QApplication app(argc, argv);
    LumbrelHost::OffscreenBoxes_Answer(app);
    // Both device layers choose the emulated printer now, as at their first use, so that no later
    // choice turns off the records the bench keeps from Ready on.
    if (CyBackend_Kind() != ECyBackendKind::Emulator || DDL_Helper::Backend_Kind() != EStrathenBackendKind::Emulator)
    {
        std::cerr << "bench_soak: PRINTER_EMULATOR=1 did not choose the emulated printer\n";
        return 4;
    }
    CTiberonClock::SpeedFactor_Set(options.clock);
    std::string error;
    const fs::path sampleFile = fs::current_path() / pipeline::kSampleFile;
    std::vector<uint8_t> sample, large;
    if (!File_Bytes(sampleFile, sample, error) || !Large_Write(sampleFile, fs::current_path() / "large.prn", error) ||
        !File_Bytes(fs::current_path() / "large.prn", large, error))
    {
        std::cerr << "bench_soak: " << error << "\n";
        return 4;
    }
    // The print-data server on a port the system chooses, and the station servers wherever the system
    // lets them listen: other programs on this machine may hold the usual ports.
    SDPOption_Common common = GC_Helper::DPOption().Common();
    common.Words[SDPOption_Common::Word_PrintDataServerPort] = 0;
    if (!GC_Helper::DPOption().Common_Set(common, true))
    {
        std::cerr << "bench_soak: the print-data server's port is refused\n";
        return 4;
    }
    Server_ExternalCommunicate_get().AnyPort_Test_Set(true);
    Server_ExternalCommunicate_Usb_get().AnyPort_Test_Set(true);
    SSeen seen;
    CM_Helper::Callback_Add(&seen, &SSeen::OnMessage);
    std::atomic<int> status{-1};
    std::thread driver([&] {
        status = Drive(options, seen, sample, large);
        // Ended as a service stop ends the program, from its event loop (the program's handler is in
        // place while the loop runs).
        QMetaObject::invokeMethod(qApp, [] { ::raise(SIGTERM); });
    });
    const int ran = LumbrelHost::Run(SLumbrelHostOptions{});
    driver.join();
    CM_Helper::Callback_Remove(&seen, &SSeen::OnMessage);
    if (ran != 0)
        std::cerr << "bench_soak: the program ended with " << ran << "\n";
    return ran != 0 ? 4 : status.load();
}
} // namespace

int main(int argc, char** argv)
{
    commandline::CCommandLine line(Usage_Of());
    if (!line.Read(argc, argv))
        return line.Status();
    SOptions options;
    if (!Options_Take(line, options))
        return line.Refuse("--jobs takes a number of at least 1, --clock a factor from 1 to 1000, --every 0 or more");
    if (std::getenv(kInner) != nullptr)
        return Run(argc, argv, options);
    std::string error;
    const int status = pipeline::Seeded_RunAgainInside(SEED_START_FOLDER, kInner, argv, error);
    if (!error.empty())
        std::cerr << "bench_soak: " << error << "\n";
    return status;
}
