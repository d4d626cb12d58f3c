#include "Pemberlin.h"

#include <atomic>
#include <deque>
#include <mutex>

#include "CCustomBoostLog.h"

namespace
{
// Bounds memory when no generator drains the queue.
constexpr size_t MaxQueued = 4096;

std::mutex g_lock;
std::deque<std::wstring> g_queue;
bool g_refused = false;
std::atomic<int> g_pemberlinInitializeCount{0};
std::atomic<int> g_pemberlinUnInitializeCount{0};
} // namespace

bool Pemberlin::Initialize()
{
    ++g_pemberlinInitializeCount;
    return true;
}

bool Pemberlin::UnInitialize()
{
    ++g_pemberlinUnInitializeCount;
    return true;
}

int Pemberlin::InitializeCount_Get()
{
    return g_pemberlinInitializeCount.load();
}

int Pemberlin::UnInitializeCount_Get()
{
    return g_pemberlinUnInitializeCount.load();
}

bool Pemberlin::PreviewGenerate_Queue(const std::wstring& ripPath)
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(g_lock);
    if (ripPath.empty() || g_refused || g_queue.size() >= MaxQueued)
    {
        KLOG(Error) << "failure: preview queue refuses the file (" << g_queue.size() << " queued)";
        return false;
    }
    g_queue.push_back(ripPath);
    return true;
}

bool Pemberlin::PreviewGenerate_Queue_RemoveAll()
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_queue.clear();
    return true;
}

bool Pemberlin::PreviewQueue_Take(std::wstring& ripPath)
{
    std::lock_guard<std::mutex> lock(g_lock);
    if (g_queue.empty())
        return false;
    ripPath = std::move(g_queue.front());
    g_queue.pop_front();
    return true;
}

std::vector<std::wstring> Pemberlin::Queued_Get()
{
    std::lock_guard<std::mutex> lock(g_lock);
    return {g_queue.begin(), g_queue.end()};
}

void Pemberlin::Queue_Clear()
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_queue.clear();
}

void Pemberlin::QueueRefused_Set(bool refused)
{
    std::lock_guard<std::mutex> lock(g_lock);
    g_refused = refused;
}
