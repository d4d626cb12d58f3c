/*
 * Holds released malloc blocks in one process-wide list and hands them out again by size. Put and
 * Take move a block's ownership into and out of the list under one mutex and adjust the byte total
 * in the same step. The limit and a copy of that total are atomics, so Room_Set, Room and Bytes
 * take no lock.
 */
#include "BufferKeep.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace
{
struct SKeep
{
    std::mutex mutex;
    std::vector<std::pair<void*, size_t>> blocks; // block, capacity
    int64_t bytes = 0;
    std::atomic<int64_t> room{0};
    std::atomic<int64_t> seen{0}; // bytes, read without the lock
};

// Never destroyed: a buffer of a static object may go after the keep would have.
SKeep& Keep()
{
    static SKeep* keep = new SKeep();
    return *keep;
}

// Takes the blocks beyond bytes out of the keep (the largest first) for the caller to free.
std::vector<void*> Beyond_Locked(SKeep& keep, int64_t bytes)
{
    std::vector<void*> freed;
    if (keep.bytes <= bytes)
        return freed;
    // Needs keep.mutex held. Ascending order puts the largest block at the back, where pop_back is
    // cheap: with 1, 2 and 4 MB kept and a limit of 3 MB, only the 4 MB block goes.
    std::sort(keep.blocks.begin(), keep.blocks.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    while (keep.bytes > bytes && !keep.blocks.empty())
    {
        keep.bytes -= int64_t(keep.blocks.back().second);
        freed.push_back(keep.blocks.back().first);
        keep.blocks.pop_back();
    }
    keep.seen.store(keep.bytes);
    return freed;
}

void Free_All(const std::vector<void*>& blocks)
{
    for (void* block : blocks)
        std::free(block);
}
} // namespace

namespace BufferKeep
{
void Room_Set(int64_t bytes)
{
    Keep().room.store(std::max<int64_t>(bytes, 0));
}

int64_t Room()
{
    return Keep().room.load();
}

int64_t Bytes()
{
    return Keep().seen.load();
}

int Blocks()
{
    SKeep& keep = Keep();
    std::lock_guard<std::mutex> lock(keep.mutex);
    return int(keep.blocks.size());
}

void Release_To(int64_t bytes)
{
    SKeep& keep = Keep();
    std::vector<void*> freed;
    {
        std::lock_guard<std::mutex> lock(keep.mutex);
        freed = Beyond_Locked(keep, std::max<int64_t>(bytes, 0));
    }
    // Outside the lock: giving a band's pages back takes a while.
    Free_All(freed);
}

bool Put(void* block, size_t capacity)
{
    if (block == nullptr || capacity < kFrom)
        return false;
    SKeep& keep = Keep();
    std::lock_guard<std::mutex> lock(keep.mutex);
    // A block that would exceed the room is refused; nothing kept is evicted for it.
    if (keep.bytes + int64_t(capacity) > keep.room.load())
        return false;
    keep.blocks.emplace_back(block, capacity);
    keep.bytes += int64_t(capacity);
    keep.seen.store(keep.bytes);
    return true;
}

void* Take(size_t bytes, size_t& capacity)
{
    SKeep& keep = Keep();
    // Spares the lock when nothing can fit; a block put at this very moment may be missed, which
    // costs only a fresh allocation.
    if (bytes < kFrom || keep.seen.load() == 0)
        return nullptr;
    std::lock_guard<std::mutex> lock(keep.mutex);
    // For 1048576 bytes, blocks up to 1179648 qualify.
    const size_t most = bytes + bytes / 8;
    auto best = keep.blocks.end();
    for (auto it = keep.blocks.begin(); it != keep.blocks.end(); ++it)
        if (it->second >= bytes && it->second <= most && (best == keep.blocks.end() || it->second < best->second))
            best = it;
    if (best == keep.blocks.end())
        return nullptr;
    void* block = best->first;
    capacity = best->second;
    keep.bytes -= int64_t(capacity);
    keep.seen.store(keep.bytes);
    *best = keep.blocks.back();
    // The last entry now fills the taken one's place, so the list keeps no order and Beyond_Locked
    // must sort each time.
    keep.blocks.pop_back();
    return block;
}
} // namespace BufferKeep
