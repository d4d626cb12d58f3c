/*
 * Runs a queue thread that only waits in short steps, leaving its elements queued, and swaps its
 * maker into the facade's creation hook.
 */
#include "UiMachineQueue.h"

#include "CTiberonClock.h"
#include "Osmiral.h"
#include "Osmiral_Global.h"

namespace pagetest
{
CHoldingQueue::~CHoldingQueue()
{
    // Waited for here because the thread calls OneLoop, whose override is gone once this
    // destructor ends.
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool CHoldingQueue::OneLoop()
{
    if (complete_flag_get())
        return false;
    WaitStop(20);
    return true;
}

namespace
{
std::unique_ptr<PrintQueueManager_Base> HoldingQueue_Make(int32_t)
{
    return std::make_unique<CHoldingQueue>();
}
} // namespace

void HoldingQueue_Install()
{
    Osmiral_Global::QueueThread_Create() = &HoldingQueue_Make;
}

void HoldingQueue_Remove()
{
    Osmiral_Global::QueueThread_Create_Reset();
}

CHoldingQueue& HoldingQueue()
{
    return dynamic_cast<CHoldingQueue&>(Osmiral::PrintQueueManager_get());
}
} // namespace pagetest
