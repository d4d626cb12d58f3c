#pragma once
// The main window's queue of bus payloads waiting for the UI thread: a bounded list (256) of payload
// buffers, each with the sequence number its window message carries beside the pointer and the
// message's id. A buffer is taken only by the message that names both, so after an overflow clear a
// refused message cannot take a later buffer that happens to reuse an address. The queue owns what it
// holds: a clear or its destruction deletes every buffer still listed.
//
// Only the latest step text (message 1000) is of use, so a new one takes the place of one still
// waiting, and step texts alone never fill the queue. The messages whose buffers a clear or a newer
// step text let go are noted, so that their arrival is told apart from a stale message.
#include <atomic>
#include <cstdint>
#include <map>
#include <mutex>
#include <unordered_map>

#include "CRyxQueue.h"
#include "EBrannochId.h"

class ExpandBuffer;

struct SBusQueueEntry
{
    const ExpandBuffer* buffer = nullptr;
    uint32_t sequence = 0;
    int32_t id = 0;
    // The pair the window message names.
    bool operator==(const SBusQueueEntry& other) const { return buffer == other.buffer && sequence == other.sequence; }
};

enum class EBusQueueDropped : uint8_t
{
    None,      // not let go by the queue: a stale or foreign message
    Cleared,   // its buffer went in an overflow clear
    Replaced,  // a newer step text took its place
};

// What an overflow clear let go: how many buffers, and how many of each message id.
struct SBusQueueCleared
{
    int count = 0;
    std::map<int32_t, int> ids;
};

class MainFrameWnd_BusQueue : public CRyxQueue<SBusQueueEntry>
{
public:
    static constexpr int Limit = 256;
    // The sequence numbers travel in 24 bits of the window message.
    static constexpr uint32_t SequenceMask = 0xFFFFFFu;
    static constexpr int32_t StepText_Id = static_cast<int32_t>(EBrannochId::Step_Info);

    MainFrameWnd_BusQueue();
    ~MainFrameWnd_BusQueue() override;

    // The next sequence number (never 0 after the mask; wraps within the mask).
    uint32_t Sequence_Next();
    // Takes the buffer out when the pair is listed (every entry holding it); null otherwise.
    const ExpandBuffer* Take(const ExpandBuffer* buffer, uint32_t sequence);
    // A step text: takes the place of the step text still waiting, whose buffer is deleted and whose
    // message is noted as replaced; true when one was waiting (the entry is then listed, not pushed).
    bool StepText_Replace(const SBusQueueEntry& entry);
    // The overflow clear: every buffer goes, each message noted as cleared; tells what went.
    SBusQueueCleared Overflow_Clear();
    // Whether the queue let go the buffer of the message with this sequence number; the note is taken.
    EBusQueueDropped Dropped_Take(uint32_t sequence);

protected:
    void value_release(SBusQueueEntry& entry) override;

private:
    std::atomic<uint32_t> m_sequence{0};
    // Taken under the list's lock too (list first), so a message never arrives before its note.
    std::mutex m_droppedMutex;
    std::unordered_map<uint32_t, EBusQueueDropped> m_dropped;
};
