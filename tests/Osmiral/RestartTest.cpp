// What survives a killed process: a child adds and removes jobs (outside the hot folder), marks them
// printed and records their history and area, announcing each call on a pipe before and after it; the
// test kills it with SIGKILL at seeded random moments and loads the job list, the history and the area
// statistic afresh each time. Every file must read, none be kept aside as unreadable, every finished
// call be there and nothing beyond the call in flight.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "Belcaster.h"
#include "CSerialize_PrintAreaStatistic.h"
#include "CSerialize_PrintHistory.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "PrintElementManager.h"
#include "PrintElement_Job.h"
#include "QueueTestSupport.h"
#include "RasterTestFile.h"
#include "Serialize_JobInformation.h"
#include "SettingsTestSupport.h"

namespace fs = std::filesystem;

namespace
{
const char* const RestartChild_FdVar = "OSMIRAL_RESTART_CHILD_FD";
const char* const RestartChild_RoundVar = "OSMIRAL_RESTART_CHILD_ROUND";
// A child left alone stops by itself after this many jobs.
constexpr int RestartChild_MaxJobs = 2000;
// Jobs kept listed: older ones are removed.
constexpr size_t RestartChild_ListedJobs = 3;

std::string Restart_JobPath(int round, int job)
{
    return (fs::absolute("jobs") / ("r" + std::to_string(round) + "_" + std::to_string(job) + ".prn")).string();
}

void Restart_Say(int fd, const std::string& line)
{
    const std::string text = line + "\n";
    if (::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()))
        ::_exit(4);
}

// The child's whole life in the re-executed test binary: never returns.
[[noreturn]] void RestartChild_Run(int fd, int round)
{
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (!Belcaster::Initialize())
        ::_exit(3);
    PrintElementManager list;
    osmiraltest::CQueueProbe queue;
    rastertest::SRasterShape shape;
    shape.width = 72;
    shape.bytesPerLine = 18;
    shape.height = 6;
    Restart_Say(fd, "ready");
    for (int k = 0; k < RestartChild_MaxJobs; ++k)
    {
        const std::string path = Restart_JobPath(round, k);
        rastertest::File_Write(path, rastertest::File_Make(shape));
        std::shared_ptr<PrintElement_Base> element;
        Restart_Say(fd, "B add " + path);
        if (!list.PrintElement_Add(FileHelper::wide_path_get(path), element))
            ::_exit(5);
        Restart_Say(fd, "E add " + path);

        auto* job = dynamic_cast<PrintElement_Job*>(element.get());
        if (job == nullptr)
            ::_exit(6);
        Restart_Say(fd, "B printed " + path);
        job->JobInformation_Get()->IsPrinted_Set(true);
        if (!Belcaster::Serialize_JobInformation().Serialize())
            ::_exit(7);
        Restart_Say(fd, "E printed " + path);

        job->print_progress(100.0f, false);
        queue.Input_Set(element);
        Restart_Say(fd, "B history " + path);
        if (!queue.UpdatePrintHistoryRelativeInfo())
            ::_exit(8);
        Restart_Say(fd, "E history " + path);
        queue.Input_Set(nullptr);

        if (list.PrintElement_list().size() > RestartChild_ListedJobs)
        {
            const auto first = list.PrintElement_list().front();
            const std::string firstPath = FileHelper::fs_path(
                dynamic_cast<PrintElement_Job&>(*first).JobInformation_Get()->JobFileFullPath()).string();
            Restart_Say(fd, "B remove " + firstPath);
            if (!list.PrintElement_Remove(first))
                ::_exit(9);
            Restart_Say(fd, "E remove " + firstPath);
        }
    }
    ::_exit(0);
}

// The re-executed binary becomes the child when the test asked for one: before the first test, once
// main runs, so that every library's statics are made whether it is linked in or loaded.
class CRestartChildEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        const char* fd = std::getenv(RestartChild_FdVar);
        const char* round = std::getenv(RestartChild_RoundVar);
        if (fd != nullptr && round != nullptr)
            RestartChild_Run(std::atoi(fd), std::atoi(round));
    }
};
[[maybe_unused]] ::testing::Environment* const g_restartChild =
    ::testing::AddGlobalTestEnvironment(new CRestartChildEnvironment);

// What the files must hold: the changes of the finished calls.
struct SRestartModel
{
    std::vector<std::string> listed;
    std::vector<std::string> printed;
    std::vector<std::string> history;
    int areas = 0; // statistic additions

    void Apply(const std::string& op, const std::string& path)
    {
        if (op == "add")
            listed.push_back(path);
        else if (op == "printed")
            printed.push_back(path);
        else if (op == "history")
        {
            history.push_back(path);
            ++areas;
        }
        else if (op == "remove")
            std::erase(listed, path);
    }
    bool IsPrinted(const std::string& path) const
    {
        return std::find(printed.begin(), printed.end(), path) != printed.end();
    }
};

struct SRestartRun
{
    std::vector<std::string> lines;
    int status = 0;
};

// Starts the child, waits for its "ready" and then for the given number of further lines (whatever the
// machine's speed, every round gets that far), lets it run for delay, kills it and collects its lines.
SRestartRun Restart_Round(int round, size_t linesBeforeKill, std::chrono::milliseconds delay)
{
    int fds[2];
    EXPECT_EQ(::pipe(fds), 0);
    // Everything the child needs is made before the fork: between fork and exec only plain calls.
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry)
        environment.emplace_back(*entry);
    environment.push_back(std::string(RestartChild_FdVar) + "=" + std::to_string(fds[1]));
    environment.push_back(std::string(RestartChild_RoundVar) + "=" + std::to_string(round));
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    char name[] = "restart_child";
    char* const argv[] = {name, nullptr};
    const pid_t child = ::fork();
    if (child == 0)
    {
        ::close(fds[0]);
        const int null = ::open("/dev/null", O_WRONLY);
        ::dup2(null, 1);
        ::dup2(null, 2);
        ::execve("/proc/self/exe", argv, envp.data());
        ::_exit(2);
    }
    ::close(fds[1]);
    SRestartRun run;
    std::mutex mutex;
    std::condition_variable readyCv;
    bool ready = false;
    bool ended = false;
    std::thread reader([&] {
        std::string pending;
        char buffer[4096];
        for (;;)
        {
            const ssize_t n = ::read(fds[0], buffer, sizeof buffer);
            if (n <= 0)
                break;
            pending.append(buffer, size_t(n));
            for (size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n'))
            {
                const std::lock_guard lock(mutex);
                run.lines.push_back(pending.substr(0, end));
                pending.erase(0, end + 1);
                if (run.lines.back() == "ready")
                    ready = true;
                readyCv.notify_all();
            }
        }
        const std::lock_guard lock(mutex);
        ended = true;
        readyCv.notify_all();
    });
    {
        std::unique_lock lock(mutex);
        EXPECT_TRUE(readyCv.wait_for(lock, std::chrono::seconds(60), [&] { return ready || ended; })) << "no ready";
        EXPECT_TRUE(readyCv.wait_for(lock, std::chrono::seconds(60),
                                     [&] { return run.lines.size() > linesBeforeKill || ended; }))
            << "the child reported " << run.lines.size() << " lines";
    }
    // The kill lands at a random moment of the call that line began or of the ones after it.
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    ::waitpid(child, &run.status, 0);
    reader.join();
    ::close(fds[0]);
    return run;
}
} // namespace

TEST(Restart, KilledProcessLosesNothingItReportedAndHoldsNothingBeyond)
{
    settingstest::SettingsFolder_Reset();
    fs::create_directories("jobs");
    GC_Helper::Store_Reload();
    const unsigned seed = 53;
    std::mt19937 random(seed);
    // Each round the child gets through a few calls (two lines each) and is killed a little later.
    std::uniform_int_distribution<size_t> lines(4, 16);
    std::uniform_int_distribution<int> delay_ms(0, 30);
    // The area of one job (72 x 6 pixels at 720 x 600 dpi), as the element computes it.
    const double jobArea = double(2.54f / 1000.0f) * double(0.254f / 1000.0f);
    SRestartModel model;
    int finishedCalls = 0;
    for (int round = 0; round < 20; ++round)
    {
        SCOPED_TRACE("round " + std::to_string(round) + " of seed " + std::to_string(seed));
        const SRestartRun run = Restart_Round(round, lines(random), std::chrono::milliseconds(delay_ms(random)));
        ASSERT_TRUE(WIFSIGNALED(run.status) && WTERMSIG(run.status) == SIGKILL)
            << "the child ended by itself: " << run.status;
        ASSERT_FALSE(run.lines.empty());
        ASSERT_EQ(run.lines.front(), "ready");

        // The finished calls, and the one in flight (begun, not ended).
        std::string flightOp;
        std::string flightPath;
        for (size_t i = 1; i < run.lines.size(); ++i)
        {
            // "<B|E> <call> <path>"; the path is the rest of the line.
            const std::string& line = run.lines[i];
            const size_t opEnd = line.find(' ', 2);
            ASSERT_NE(opEnd, std::string::npos) << line;
            const std::string mark = line.substr(0, 1);
            const std::string op = line.substr(2, opEnd - 2);
            const std::string path = line.substr(opEnd + 1);
            if (mark == "B")
            {
                flightOp = op;
                flightPath = path;
            }
            else
            {
                ASSERT_EQ(mark, "E") << run.lines[i];
                ASSERT_EQ(op, flightOp);
                model.Apply(op, path);
                flightOp.clear();
                ++finishedCalls;
            }
        }

        // A fresh load of every file.
        Serialize_JobInformation jobs;
        ASSERT_TRUE(jobs.Deserialize());
        CSerialize_PrintHistory history;
        ASSERT_TRUE(history.Deserialize());
        CSerialize_PrintAreaStatistic areas;
        ASSERT_TRUE(areas.Deserialize());
        for (const auto& entry : fs::directory_iterator(settingstest::SettingsFolder()))
        {
            EXPECT_NE(entry.path().extension(), ".unreadable") << entry.path();
        }

        std::vector<std::string> listed;
        for (int i = 0; i < jobs.JobInformation_count(); ++i)
        {
            std::shared_ptr<JobInformation> record;
            ASSERT_TRUE(jobs.Index_2_JobInformation(i, record));
            const std::string path = FileHelper::fs_path(record->JobFileFullPath()).string();
            listed.push_back(path);
            const bool printedInFlight = flightOp == "printed" && flightPath == path;
            if (!printedInFlight)
            {
                EXPECT_EQ(record->IsPrinted_Get(), model.IsPrinted(path)) << path;
            }
        }
        std::vector<std::string> historyPaths;
        for (const SPrintHistoryRecord& record : history.printHistory_list())
            historyPaths.push_back(FileHelper::fs_path(record.jobFullPath()).string());
        int areaCount = 0;
        for (const SPrintAreaParam& record : areas.PrintAreaParam_list())
            areaCount += int(std::llround((record.area1_m2 + record.area2_m2) / jobArea));

        // The call in flight may have made its change or not; adopt what the files hold.
        SRestartModel after = model;
        if (!flightOp.empty())
            after.Apply(flightOp, flightPath);
        if (listed != model.listed)
        {
            ASSERT_EQ(listed, after.listed) << "the job list holds more than the reported calls";
            model.listed = after.listed;
        }
        const bool historyInFlight = historyPaths != model.history;
        if (historyInFlight)
        {
            ASSERT_EQ(historyPaths, after.history) << "the history holds more than the reported calls";
            model.history = after.history;
        }
        if (areaCount != model.areas)
        {
            ASSERT_EQ(areaCount, after.areas) << "the statistic holds more than the reported calls";
            model.areas = after.areas;
        }
        else
        {
            EXPECT_FALSE(historyInFlight) << "the statistic is added before the history record";
        }
        if (flightOp == "printed")
        {
            for (int i = 0; i < jobs.JobInformation_count(); ++i)
            {
                std::shared_ptr<JobInformation> record;
                if (jobs.Index_2_JobInformation(i, record) && record->IsPrinted_Get() &&
                    FileHelper::fs_path(record->JobFileFullPath()).string() == flightPath)
                    model.printed.push_back(flightPath);
            }
        }
    }
    EXPECT_GE(finishedCalls, 20 * 2) << "every round got through its calls";
}
