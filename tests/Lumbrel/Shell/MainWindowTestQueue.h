#pragma once
// The holding queue for the main-window tests, counting the cancels of all jobs (the queue thread
// would act on them; the holding queue keeps what it holds). Installed as the facade's queue, which
// both windows work with.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Osmiral_Global.h"
#include "UiMachineQueue.h"

namespace mainwindowtest
{
class CCountingQueue : public pagetest::CHoldingQueue
{
public:
    bool CancelAllJob() override
    {
        ++cancelAll;
        return pagetest::CHoldingQueue::CancelAllJob();
    }
    // The element as the thread's current one, as while it prints (empty: none).
    void Running_Set(const std::shared_ptr<PrintElement_Base>& element) { Input_Set(element); }
    std::atomic<int> cancelAll{0};
};

inline std::unique_ptr<PrintQueueManager_Base> CountingQueue_Make(int32_t)
{
    return std::make_unique<CCountingQueue>();
}

inline void CountingQueue_Install()
{
    Osmiral_Global::QueueThread_Create() = &CountingQueue_Make;
}

inline void CountingQueue_Remove()
{
    Osmiral_Global::QueueThread_Create_Reset();
}

// Threads of the process named as the queue thread is started ("PrintQueueManager", cut to the
// platform's 15 bytes).
inline int QueueThreads_Count()
{
    int count = 0;
    std::error_code error;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task", error))
    {
        std::string name;
        std::getline(std::ifstream(task.path() / "comm"), name);
        count += name == "PrintQueueManag" ? 1 : 0;
    }
    return count;
}

inline int CancelAll_Count(PrintQueueManager_Base* queue)
{
    auto* counting = dynamic_cast<CCountingQueue*>(queue);
    return counting != nullptr ? counting->cancelAll.load() : -1;
}
} // namespace mainwindowtest
