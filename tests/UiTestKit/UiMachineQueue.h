#pragma once
// Queued patterns without a board: CHoldingQueue is a queue thread of the procedures facade that keeps
// what is queued (nothing is printed), its waiting elements taken in order by Next.
// HoldingQueue_Install puts its maker in place of the style table (before Osmiral::Initialize),
// HoldingQueue_Remove puts the table back. Shared by the page procedures' tests and the page tests.
#include <memory>

#include "PrintQueueManager_Base.h"

namespace pagetest
{
class CHoldingQueue : public PrintQueueManager_Base
{
public:
    ~CHoldingQueue() override;
    // The next waiting element (single ones first, then the job-element queue's); empty when none.
    std::shared_ptr<PrintElement_Base> Next() { return PrintElement_Pop(); }

protected:
    bool OneLoop() override;
};
void HoldingQueue_Install();
void HoldingQueue_Remove();
// The singleton's queue thread as the holding queue.
CHoldingQueue& HoldingQueue();
} // namespace pagetest
