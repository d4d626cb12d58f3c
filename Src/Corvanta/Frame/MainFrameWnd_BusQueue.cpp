#include "MainFrameWnd_BusQueue.h"

#include <list>

#include "ExpandBuffer.h"

MainFrameWnd_BusQueue::MainFrameWnd_BusQueue() : CRyxQueue<SBusQueueEntry>(Limit) {}

MainFrameWnd_BusQueue::~MainFrameWnd_BusQueue()
{
    std::list<SBusQueueEntry> held;
    list_take(held);
    for (const SBusQueueEntry& entry : held)
        delete entry.buffer;
}

uint32_t MainFrameWnd_BusQueue::Sequence_Next()
{
    for (;;)
    {
        const uint32_t next = (m_sequence.fetch_add(1) + 1) & SequenceMask;
        if (next != 0)
            return next;
    }
}

const ExpandBuffer* MainFrameWnd_BusQueue::Take(const ExpandBuffer* buffer, uint32_t sequence)
{
    int removed = 0;
    const SBusQueueEntry wanted{.buffer = buffer, .sequence = sequence};
    if (!remove_equal(wanted, removed) || removed == 0)
        return nullptr;
    return buffer;
}

void MainFrameWnd_BusQueue::value_release(SBusQueueEntry& entry)
{
    delete entry.buffer;
    entry.buffer = nullptr;
}
