// A band made in parts: every part runs once, at once with the others where the workers are free, the
// last on the caller; parts beyond the workers and several callers at once still all run; a part that
// fails or throws fails the whole; the parts per thread follow the cores the process may use.
#include <gtest/gtest.h>

#include <sched.h>

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "FirstBandParts.h"

namespace
{
int FirstBandParts_WorkersRunning()
{
    int count = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error))
    {
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        count += name == "FirstBandParts" ? 1 : 0;
    }
    return count;
}

TEST(FirstBandParts, EveryPartRunsOnceAtOnceWithTheOthersAndTheLastOnTheCaller)
{
    // As many as the workers and the caller can run at once.
    const int kParts = std::min(4, FirstBandParts::Cores());
    ASSERT_GE(kParts, 2) << "the test machine has one core";
    std::mutex mutex;
    std::condition_variable all_in;
    int in = 0;
    std::vector<int> runs(size_t(kParts), 0);
    std::vector<std::thread::id> ids(runs.size());
    // Each part waits until every part has started: they only all return if they run at once.
    const bool ok = FirstBandParts::Run(kParts, [&](int part) {
        std::unique_lock<std::mutex> lock(mutex);
        ++runs[size_t(part)];
        ids[size_t(part)] = std::this_thread::get_id();
        ++in;
        all_in.notify_all();
        all_in.wait(lock, [&] { return in == kParts; });
        return true;
    });
    EXPECT_TRUE(ok);
    EXPECT_EQ(runs, std::vector<int>(size_t(kParts), 1));
    EXPECT_EQ(ids.back(), std::this_thread::get_id());
    EXPECT_EQ(std::set<std::thread::id>(ids.begin(), ids.end()).size(), size_t(kParts));
}

TEST(FirstBandParts, MorePartsThanWorkersAndSeveralCallersAtOnceAllRunOnce)
{
    constexpr int kCallers = 4;
    const int parts = FirstBandParts::Cores() + 3;
    std::vector<std::vector<std::atomic<int>>> runs(kCallers);
    for (auto& r : runs)
        r = std::vector<std::atomic<int>>(size_t(parts));
    std::vector<char> ok(kCallers, 0);
    std::vector<std::thread> callers;
    for (int c = 0; c < kCallers; ++c)
        callers.emplace_back([&, c] {
            ok[size_t(c)] = FirstBandParts::Run(parts, [&, c](int part) {
                ++runs[size_t(c)][size_t(part)];
                return true;
            });
        });
    for (std::thread& caller : callers)
        caller.join();
    for (int c = 0; c < kCallers; ++c)
    {
        EXPECT_TRUE(ok[size_t(c)]);
        for (int p = 0; p < parts; ++p)
            EXPECT_EQ(runs[size_t(c)][size_t(p)].load(), 1) << "caller " << c << " part " << p;
    }
}

TEST(FirstBandParts, APartThatFailsOrThrowsFailsTheWholeAndTheOthersStillRun)
{
    struct SCase
    {
        int parts;
        int bad;
        bool throws;
    };
    for (const SCase c : {SCase{3, 0, false}, SCase{3, 2, false}, SCase{3, 1, true}, SCase{1, 0, true}})
    {
        std::atomic<int> runs{0};
        const bool ok = FirstBandParts::Run(c.parts, [&](int part) {
            ++runs;
            if (part == c.bad && c.throws)
                throw std::runtime_error("a part's fault");
            return part != c.bad;
        });
        EXPECT_FALSE(ok) << c.parts << " parts, part " << c.bad;
        EXPECT_EQ(runs.load(), c.parts);
    }
    EXPECT_TRUE(FirstBandParts::Run(0, [](int) { return false; }));
}

TEST(FirstBandParts, PartsPerThreadShareTheCoresTheProcessMayUse)
{
    cpu_set_t before;
    ASSERT_EQ(sched_getaffinity(0, sizeof(before), &before), 0);
    const int cores = CPU_COUNT(&before);
    EXPECT_EQ(FirstBandParts::Cores(), cores);
    EXPECT_EQ(FirstBandParts::PerThread(0), std::min(cores, FirstBandParts::kMost));
    EXPECT_EQ(FirstBandParts::PerThread(cores + 1), 1);
    // Two cores of the ones allowed: one stage thread gets two parts, two threads one each.
    if (cores >= 2)
    {
        cpu_set_t two;
        CPU_ZERO(&two);
        for (int cpu = 0, n = 0; cpu < CPU_SETSIZE && n < 2; ++cpu)
            if (CPU_ISSET(cpu, &before))
            {
                CPU_SET(cpu, &two);
                ++n;
            }
        ASSERT_EQ(sched_setaffinity(0, sizeof(two), &two), 0);
        EXPECT_EQ(FirstBandParts::Cores(), 2);
        EXPECT_EQ(FirstBandParts::PerThread(1), 2);
        EXPECT_EQ(FirstBandParts::PerThread(2), 1);
        ASSERT_EQ(sched_setaffinity(0, sizeof(before), &before), 0);
    }
}
// The workers end and are joined by Workers_Stop, also while callers make bands in parts (each Run still
// runs every piece once: the ones no worker took on its caller), and the next Run starts them again.
TEST(FirstBandParts, StopJoinsTheWorkersEvenWhileCallersRunAndTheNextRunStartsThemAgain)
{
    FirstBandParts::Workers_Start();
    ASSERT_GT(FirstBandParts_WorkersRunning(), 0);
    FirstBandParts::Workers_Stop();
    EXPECT_EQ(FirstBandParts_WorkersRunning(), 0);

    constexpr int kCallers = 3;
    constexpr int kRuns = 200;
    const int parts = FirstBandParts::Cores() + 1;
    std::atomic<int> bad{0};
    std::atomic<int> callersDone{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < kCallers; ++c)
        callers.emplace_back([&] {
            for (int r = 0; r < kRuns; ++r)
            {
                std::vector<std::atomic<int>> runs(static_cast<size_t>(parts));
                const bool ok = FirstBandParts::Run(parts, [&](int part) {
                    ++runs[size_t(part)];
                    return true;
                });
                for (const auto& n : runs)
                    bad += ok && n.load() == 1 ? 0 : 1;
            }
            ++callersDone;
        });
    while (callersDone.load() < kCallers)
        FirstBandParts::Workers_Stop();
    for (std::thread& caller : callers)
        caller.join();
    EXPECT_EQ(bad.load(), 0);

    FirstBandParts::Workers_Stop();
    EXPECT_EQ(FirstBandParts_WorkersRunning(), 0);
    EXPECT_TRUE(FirstBandParts::Run(2, [](int) { return true; }));
    EXPECT_GT(FirstBandParts_WorkersRunning(), 0);
    FirstBandParts::Workers_Stop();
}
} // namespace
