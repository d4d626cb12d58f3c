#include "Pemberlin.h"

#include <atomic>
#include <deque>
#include <filesystem>
#include <mutex>
#include <vector>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_PreviewFilePath.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "StringUtils.h"

namespace
{
// Bounds memory when no generator drains the queue.
constexpr size_t MaxQueued = 4096;

std::mutex g_lock;
std::deque<std::wstring> g_queue;
bool g_refused = false;
std::atomic<int> g_pemberlinInitializeCount{0};
std::atomic<int> g_pemberlinUnInitializeCount{0};
bool g_started = false;

// The preview the RIP writes beside its file.
std::wstring Pemberlin_ImageOf(const std::wstring& ripPath)
{
    return ripPath + L".png";
}

bool Pemberlin_HasImage(const std::wstring& ripPath)
{
    std::error_code error;
    return std::filesystem::is_regular_file(FileHelper::fs_path(Pemberlin_ImageOf(ripPath)), error);
}

// Under the lock: takes, in queue order, the files whose image lies beside them (none unless started).
std::vector<std::wstring> Pemberlin_Finished_Take()
{
    std::vector<std::wstring> finished;
    if (!g_started)
        return finished;
    for (auto it = g_queue.begin(); it != g_queue.end();)
    {
        if (Pemberlin_HasImage(*it))
        {
            finished.push_back(std::move(*it));
            it = g_queue.erase(it);
        }
        else
            ++it;
    }
    return finished;
}

// Outside the lock, since the bus runs its receivers on this thread: registers and announces each.
void Pemberlin_Finished_Announce(const std::vector<std::wstring>& finished)
{
    for (const std::wstring& ripPath : finished)
    {
        const std::wstring image = Pemberlin_ImageOf(ripPath);
        CSerialize_PreviewFilePath& previews = GC_Helper::PreviewFilePath();
        std::wstring registered;
        // The list is saved only when it changes (a folder listing queues the same files again).
        if ((!previews.PreviewFilePath_Get(ripPath, registered) || registered != image) &&
            !previews.PreviewFilePath_Add(ripPath, image, true))
        {
            KLOG(Error) << "failure: the preview of " << FileHelper::fs_path(ripPath).string() << " is not registered";
            continue;
        }
        const std::u16string text = StringUtils::wstring_2_u16string(ripPath);
        if (!CM_Helper::post_message(EBrannochId::RipPreview_Completed, text.data(),
                                     static_cast<int>(text.size() * sizeof(char16_t))))
            KLOG(Error) << "failure: the finished preview of " << FileHelper::fs_path(ripPath).string()
                        << " is not announced";
    }
}
} // namespace

bool Pemberlin::Initialize()
{
    ++g_pemberlinInitializeCount;
    std::vector<std::wstring> finished;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        g_started = true;
        finished = Pemberlin_Finished_Take();
    }
    Pemberlin_Finished_Announce(finished);
    return true;
}

bool Pemberlin::UnInitialize()
{
    ++g_pemberlinUnInitializeCount;
    std::lock_guard<std::mutex> lock(g_lock);
    g_started = false;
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
    std::vector<std::wstring> finished;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        if (ripPath.empty() || g_refused || g_queue.size() >= MaxQueued)
        {
            KLOG(Error) << "failure: preview queue refuses the file (" << g_queue.size() << " queued)";
            return false;
        }
        g_queue.push_back(ripPath);
        finished = Pemberlin_Finished_Take();
    }
    Pemberlin_Finished_Announce(finished);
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
