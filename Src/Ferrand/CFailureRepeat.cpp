#include "CFailureRepeat.h"

#include <atomic>
#include <mutex>
#include <string>
#include <unordered_map>

#include "CCustomBoostLog.h"

namespace
{
std::mutex g_failureRepeatMutex;
std::unordered_map<std::string, uint64_t> g_failureRepeatRuns;
// Places with a run: a success elsewhere takes no lock while there is none.
std::atomic<size_t> g_failureRepeatCount{0};

bool FailureRepeat_Logged(uint64_t n)
{
    while (n % 10 == 0)
        n /= 10;
    return n == 1;
}

std::string FailureRepeat_Key(const char* place, int line)
{
    return std::string(place) + ":" + std::to_string(line);
}
} // namespace

uint64_t CFailureRepeat::Failed(const char* place, int line)
{
    std::lock_guard<std::mutex> lock(g_failureRepeatMutex);
    const uint64_t n = ++g_failureRepeatRuns[FailureRepeat_Key(place, line)];
    g_failureRepeatCount = g_failureRepeatRuns.size();
    return FailureRepeat_Logged(n) ? n : 0;
}

void CFailureRepeat::Failure_Log(const char* place, int line, const char* text)
{
    if (const uint64_t n = Failed(place, line); n == 1)
        KLOG(Error) << "failure: " << text;
    else if (n > 1)
        KLOG(Error) << "failure: " << text << " (" << n << " times in a row)";
}

void CFailureRepeat::Succeeded(const char* place, int line)
{
    if (g_failureRepeatCount.load() == 0)
        return;
    std::lock_guard<std::mutex> lock(g_failureRepeatMutex);
    g_failureRepeatRuns.erase(FailureRepeat_Key(place, line));
    g_failureRepeatCount = g_failureRepeatRuns.size();
}

void CFailureRepeat::Runs_Clear()
{
    std::lock_guard<std::mutex> lock(g_failureRepeatMutex);
    g_failureRepeatRuns.clear();
    g_failureRepeatCount = 0;
}
