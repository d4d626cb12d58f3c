#pragma once
// The main window's queue of bus payloads waiting for the UI thread: a bounded list (256) of payload
// buffers, each with the sequence number its window message carries beside the pointer. A buffer is
// taken only by the message that names both, so after an overflow clear a refused message cannot
// take a later buffer that happens to reuse an address. The queue owns what it holds: a clear or
// its destruction deletes every buffer still listed.
#include <atomic>
#include <cstdint>

#include "CRyxQueue.h"

class ExpandBuffer;

struct SBusQueueEntry
{
    const ExpandBuffer* buffer = nullptr;
    uint32_t sequence = 0;
    bool operator==(const SBusQueueEntry&) const = default;
};

class MainFrameWnd_BusQueue : public CRyxQueue<SBusQueueEntry>
{
public:
    static constexpr int Limit = 256;
    // The sequence numbers travel in 24 bits of the window message.
    static constexpr uint32_t SequenceMask = 0xFFFFFFu;

    MainFrameWnd_BusQueue();
    ~MainFrameWnd_BusQueue() override;

    // The next sequence number (never 0 after the mask; wraps within the mask).
    uint32_t Sequence_Next();
    // Takes the buffer out when the pair is listed (every entry holding it); null otherwise.
    const ExpandBuffer* Take(const ExpandBuffer* buffer, uint32_t sequence);

protected:
    void value_release(SBusQueueEntry& entry) override;

private:
    std::atomic<uint32_t> m_sequence{0};
};
