#include "Pemberlin.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_HotFolder.h"
#include "CSerialize_PreviewFilePath.h"
#include "CTiberonClock.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "PemberlinPicture.h"
#include "StringUtils.h"

namespace
{
// Bounds memory while files wait faster than they are drawn, or before the start.
constexpr size_t MaxQueued = 4096;

struct SPemberlinEntry
{
    std::wstring path;
    // The drawing thread is trying it: it leaves the queue once tried (drawn or not), so at most one
    // entry is tried at a time.
    bool tried = false;
};

std::mutex g_lock;
std::deque<SPemberlinEntry> g_queue;
bool g_refused = false;
// The drawing thread: woken by a queueing, ended by the release.
std::condition_variable g_drawWake;
std::condition_variable g_drawIdle;
std::thread g_drawer;
bool g_drawStop = false;
bool g_drawBusy = false;
// Files whose picture could not be written: told once, not drawn again.
std::set<std::wstring> g_unwritable;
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

// Under the lock: takes, in queue order, the files (all, or only that one) whose image lies beside
// them, each path once though it was queued again while tried (none unless started).
std::vector<std::wstring> Pemberlin_Finished_Take(const std::wstring* only = nullptr)
{
    std::vector<std::wstring> finished;
    if (!g_started)
        return finished;
    std::set<std::wstring> taken;
    for (auto it = g_queue.begin(); it != g_queue.end();)
    {
        if ((only == nullptr || it->path == *only) && Pemberlin_HasImage(it->path))
        {
            if (taken.insert(it->path).second)
                finished.push_back(std::move(it->path));
            it = g_queue.erase(it);
        }
        else
            ++it;
    }
    return finished;
}

// The hot folder's files are printed and removed, or deleted as no print file: a picture beside one
// would be left behind.
bool Pemberlin_BelowHotFolder(const std::wstring& ripPath)
{
    const std::wstring hotFolder = GC_Helper::HotFolder().Folder_FullPath();
    if (hotFolder.empty())
        return false;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(FileHelper::fs_path(hotFolder), error);
    if (error)
        return false;
    const std::filesystem::path file = std::filesystem::weakly_canonical(FileHelper::fs_path(ripPath), error);
    if (error)
        return false;
    const std::filesystem::path relative = file.lexically_relative(folder);
    return !relative.empty() && *relative.begin() != ".." && *relative.begin() != ".";
}

// Outside the lock: the picture of the file drawn beside it, unless one is there or it may not have one.
Pemberlin::EPicture Pemberlin_Picture_Make(const std::wstring& ripPath)
{
    if (Pemberlin_HasImage(ripPath))
        return Pemberlin::EPicture::Drawn;
    if (Pemberlin_BelowHotFolder(ripPath))
        return Pemberlin::EPicture::NoPrintFile;
    return PemberlinPicture::Draw(ripPath, Pemberlin_ImageOf(ripPath), [] {
        std::lock_guard<std::mutex> lock(g_lock);
        return g_drawStop;
    });
}

void Pemberlin_Finished_Announce(const std::vector<std::wstring>& finished);

// Under the lock: the first queued file the drawing thread has not taken.
std::deque<SPemberlinEntry>::iterator Pemberlin_Untried_Find()
{
    return std::find_if(g_queue.begin(), g_queue.end(), [](const SPemberlinEntry& entry) { return !entry.tried; });
}

// Under the lock: the file the drawing thread is trying (gone when the queue was emptied meanwhile).
std::deque<SPemberlinEntry>::iterator Pemberlin_Tried_Find()
{
    return std::find_if(g_queue.begin(), g_queue.end(), [](const SPemberlinEntry& entry) { return entry.tried; });
}

// Under the lock: whether the file waits to be tried.
bool Pemberlin_Waiting(const std::wstring& ripPath)
{
    return std::any_of(g_queue.begin(), g_queue.end(),
                       [&](const SPemberlinEntry& entry) { return !entry.tried && entry.path == ripPath; });
}

// Under the lock: the files that wait to be tried, which the bound counts.
size_t Pemberlin_Waiting_Count()
{
    return size_t(std::count_if(g_queue.begin(), g_queue.end(), [](const SPemberlinEntry& entry) { return !entry.tried; }));
}

void Pemberlin_Drawer_Run()
{
    std::unique_lock<std::mutex> lock(g_lock);
    for (;;)
    {
        g_drawBusy = false;
        g_drawIdle.notify_all();
        CTiberonClock::Wait_ms(g_drawWake, lock, CTiberonClock::Infinite,
                               [] { return g_drawStop || Pemberlin_Untried_Find() != g_queue.end(); });
        if (g_drawStop)
            break;
        g_drawBusy = true;
        auto entry = Pemberlin_Untried_Find();
        entry->tried = true;
        const std::wstring ripPath = entry->path;
        const bool unwritable = g_unwritable.count(ripPath) != 0;
        lock.unlock();
        const Pemberlin::EPicture picture = unwritable ? Pemberlin::EPicture::NotWritten : Pemberlin_Picture_Make(ripPath);
        lock.lock();
        if (picture == Pemberlin::EPicture::NotWritten)
            g_unwritable.insert(ripPath);
        const auto tried = Pemberlin_Tried_Find();
        if (g_drawStop)
        {
            // Released meanwhile: the file waits again, for the next start (once, though it was
            // queued again while tried).
            if (tried != g_queue.end())
            {
                if (Pemberlin_Waiting(ripPath))
                    g_queue.erase(tried);
                else
                    tried->tried = false;
            }
            break;
        }
        // Drawn (or its picture came meanwhile): taken with its picture. Otherwise it leaves the queue
        // without one, so that what is never drawn does not fill it; a later queueing tries it again.
        std::vector<std::wstring> finished = Pemberlin_Finished_Take(&ripPath);
        if (const auto left = Pemberlin_Tried_Find(); left != g_queue.end())
            g_queue.erase(left);
        lock.unlock();
        Pemberlin_Finished_Announce(finished);
        lock.lock();
    }
    g_drawBusy = false;
    g_drawIdle.notify_all();
}

// Under the lock.
void Pemberlin_Drawer_Start()
{
    if (g_drawer.joinable())
        return;
    g_drawStop = false;
    g_drawer = std::thread(&Pemberlin_Drawer_Run);
}

void Pemberlin_Drawer_Stop()
{
    std::thread drawer;
    {
        std::lock_guard<std::mutex> lock(g_lock);
        g_drawStop = true;
        drawer = std::move(g_drawer);
    }
    g_drawWake.notify_all();
    if (drawer.joinable())
    {
        if (drawer.get_id() == std::this_thread::get_id())
            drawer.detach();
        else
            drawer.join();
    }
}

// A process that ends without the release still ends the thread first.
struct SPemberlinDrawerEnd
{
    ~SPemberlinDrawerEnd() { Pemberlin_Drawer_Stop(); }
} g_pemberlinDrawerEnd;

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
        Pemberlin_Drawer_Start();
    }
    g_drawWake.notify_all();
    Pemberlin_Finished_Announce(finished);
    return true;
}

bool Pemberlin::UnInitialize()
{
    ++g_pemberlinUnInitializeCount;
    {
        // Both at once, so that the drawing thread never meets a release it would not see as one.
        std::lock_guard<std::mutex> lock(g_lock);
        g_started = false;
        g_drawStop = true;
    }
    Pemberlin_Drawer_Stop();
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
        const size_t waiting = Pemberlin_Waiting_Count();
        const bool queued = Pemberlin_Waiting(ripPath);
        if (ripPath.empty() || g_refused || (!queued && waiting >= MaxQueued))
        {
            KLOG(Error) << "failure: preview queue refuses the file (" << waiting << " queued)";
            return false;
        }
        // A folder listing or repeated presses queue the same files again: a waiting file waits once.
        if (!queued)
            g_queue.push_back(SPemberlinEntry{ripPath});
        finished = Pemberlin_Finished_Take();
    }
    g_drawWake.notify_all();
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
    ripPath = std::move(g_queue.front().path);
    g_queue.pop_front();
    return true;
}

std::vector<std::wstring> Pemberlin::Queued_Get()
{
    std::lock_guard<std::mutex> lock(g_lock);
    std::vector<std::wstring> paths;
    for (const SPemberlinEntry& entry : g_queue)
        paths.push_back(entry.path);
    return paths;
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

bool Pemberlin::Drawing_WaitIdle(unsigned int ms)
{
    std::unique_lock<std::mutex> lock(g_lock);
    return CTiberonClock::Wait_ms(g_drawIdle, lock, ms, [] {
        return !g_drawer.joinable() || g_drawStop || (!g_drawBusy && Pemberlin_Untried_Find() == g_queue.end());
    });
}
