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

bool MainFrameWnd_BusQueue::StepText_Replace(const SBusQueueEntry& entry)
{
    const ExpandBuffer* old = nullptr;
    list_edit([&](std::list<SBusQueueEntry>& list) {
        for (SBusQueueEntry& waiting : list)
            if (waiting.id == StepText_Id)
            {
                old = waiting.buffer;
                {
                    std::lock_guard<std::mutex> lock(m_droppedMutex);
                    m_dropped[waiting.sequence] = EBusQueueDropped::Replaced;
                }
                waiting = entry;
                return;
            }
    });
    delete old;
    return old != nullptr;
}

SBusQueueCleared MainFrameWnd_BusQueue::Overflow_Clear()
{
    std::list<SBusQueueEntry> held;
    list_edit([&](std::list<SBusQueueEntry>& list) {
        std::lock_guard<std::mutex> lock(m_droppedMutex);
        for (const SBusQueueEntry& entry : list)
            m_dropped[entry.sequence] = EBusQueueDropped::Cleared;
        held.swap(list);
    });
    SBusQueueCleared cleared;
    for (const SBusQueueEntry& entry : held)
    {
        ++cleared.count;
        ++cleared.ids[entry.id];
        delete entry.buffer;
    }
    return cleared;
}

EBusQueueDropped MainFrameWnd_BusQueue::Dropped_Take(uint32_t sequence)
{
    std::lock_guard<std::mutex> lock(m_droppedMutex);
    const auto it = m_dropped.find(sequence);
    if (it == m_dropped.end())
        return EBusQueueDropped::None;
    const EBusQueueDropped why = it->second;
    m_dropped.erase(it);
    return why;
}

void MainFrameWnd_BusQueue::value_release(SBusQueueEntry& entry)
{
    delete entry.buffer;
    entry.buffer = nullptr;
}
