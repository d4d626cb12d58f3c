#pragma once
// The holding queue for the main-window tests, counting the cancels of all jobs (the queue thread
// would act on them; the holding queue keeps what it holds). Installed as the facade's queue and as
// the second window's own.
#include <atomic>
#include <memory>

#include "Osmiral_Global.h"
#include "Tolvar_MainWindow.h"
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
    std::atomic<int> cancelAll{0};
};

inline std::unique_ptr<PrintQueueManager_Base> CountingQueue_Make(int32_t)
{
    return std::make_unique<CCountingQueue>();
}

inline void CountingQueue_Install()
{
    Osmiral_Global::QueueThread_Create() = &CountingQueue_Make;
    Tolvar_MainWindow::QueueMaker_Set(&CountingQueue_Make);
}

inline void CountingQueue_Remove()
{
    Tolvar_MainWindow::QueueMaker_Set(nullptr);
    Osmiral_Global::QueueThread_Create_Reset();
}

inline int CancelAll_Count(PrintQueueManager_Base* queue)
{
    auto* counting = dynamic_cast<CCountingQueue*>(queue);
    return counting != nullptr ? counting->cancelAll.load() : -1;
}
} // namespace mainwindowtest
