#include "BufferKeep.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

namespace
{
constexpr size_t kHugePageBytes = size_t(2) << 20;

// What a mapped block of capacity bytes spans.
size_t Mapped_Bytes(size_t capacity)
{
    return (capacity + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
}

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
std::vector<std::pair<void*, size_t>> Beyond_Locked(SKeep& keep, int64_t bytes)
{
    std::vector<std::pair<void*, size_t>> freed;
    if (keep.bytes <= bytes)
        return freed;
    std::sort(keep.blocks.begin(), keep.blocks.end(),
              [](const auto& a, const auto& b) { return a.second < b.second; });
    while (keep.bytes > bytes && !keep.blocks.empty())
    {
        keep.bytes -= int64_t(keep.blocks.back().second);
        freed.push_back(keep.blocks.back());
        keep.blocks.pop_back();
    }
    keep.seen.store(keep.bytes);
    return freed;
}

void Free_All(const std::vector<std::pair<void*, size_t>>& blocks)
{
    for (const auto& [block, capacity] : blocks)
        BufferKeep::Block_Release(block, capacity);
}
} // namespace

namespace BufferKeep
{
void* Block_Map(size_t bytes)
{
    const size_t whole = Mapped_Bytes(bytes);
    // Mapped with a 2 MB page's room to spare, then trimmed to start and end on 2 MB boundaries.
    void* mapped = mmap(nullptr, whole + kHugePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const uintptr_t at = reinterpret_cast<uintptr_t>(mapped);
    const uintptr_t begin = (at + kHugePageBytes - 1) & ~(kHugePageBytes - 1);
    if (begin > at)
        munmap(mapped, begin - at);
    if (at + kHugePageBytes > begin)
        munmap(reinterpret_cast<void*>(begin + whole), at + kHugePageBytes - begin);
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void*>(begin), whole, MADV_HUGEPAGE);
#endif
    return reinterpret_cast<void*>(begin);
}

void Block_Release(void* block, size_t capacity)
{
    if (block == nullptr)
        return;
    if (capacity >= kMapFrom)
        munmap(block, Mapped_Bytes(capacity));
    else
        std::free(block);
}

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
    std::vector<std::pair<void*, size_t>> freed;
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
    if (keep.bytes + int64_t(capacity) > keep.room.load())
        return false;
    keep.blocks.emplace_back(block, capacity);
    keep.bytes += int64_t(capacity);
    keep.seen.store(keep.bytes);
    return true;
}

// The front of the smallest mapped block larger than bytes needs, the rest left in the keep as a block.
void* Part_Take_Locked(SKeep& keep, size_t bytes, size_t& capacity)
{
    if (bytes < kMapFrom)
        return nullptr;
    const size_t part = Mapped_Bytes(bytes);
    auto best = keep.blocks.end();
    for (auto it = keep.blocks.begin(); it != keep.blocks.end(); ++it)
        if (it->second >= kMapFrom && Mapped_Bytes(it->second) > part &&
            (best == keep.blocks.end() || it->second < best->second))
            best = it;
    if (best == keep.blocks.end())
        return nullptr;
    void* block = best->first;
    const size_t rest = Mapped_Bytes(best->second) - part;
    keep.bytes -= int64_t(best->second);
    if (rest >= kMapFrom)
    {
        *best = {static_cast<uint8_t*>(block) + part, rest};
        keep.bytes += int64_t(rest);
    }
    else
    {
        // Too small to be kept as a mapped block: back to the system.
        munmap(static_cast<uint8_t*>(block) + part, rest);
        *best = keep.blocks.back();
        keep.blocks.pop_back();
    }
    keep.seen.store(keep.bytes);
    capacity = bytes;
    return block;
}

void* Take(size_t bytes, size_t& capacity)
{
    SKeep& keep = Keep();
    if (bytes < kFrom || keep.seen.load() == 0)
        return nullptr;
    std::lock_guard<std::mutex> lock(keep.mutex);
    const size_t most = bytes + bytes / 8;
    auto best = keep.blocks.end();
    for (auto it = keep.blocks.begin(); it != keep.blocks.end(); ++it)
        if (it->second >= bytes && it->second <= most && (best == keep.blocks.end() || it->second < best->second))
            best = it;
    if (best == keep.blocks.end())
        return Part_Take_Locked(keep, bytes, capacity);
    void* block = best->first;
    capacity = best->second;
    keep.bytes -= int64_t(capacity);
    keep.seen.store(keep.bytes);
    *best = keep.blocks.back();
    keep.blocks.pop_back();
    return block;
}
} // namespace BufferKeep
