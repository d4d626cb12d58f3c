#pragma once
// The memory figures the day-run and soak benchmarks tell, read the same way in both.
#include <malloc.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace benchmemory
{
// The process's resident memory in kB (VmRSS), -1 when it cannot be read.
inline long Rss_kB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// The allocator's figures in kB: what it has handed out and not had back ("heap in use", every arena
// and the large blocks it maps) and what it holds from the system for that (its arenas' size and the
// large blocks; a part of the arenas may have been handed back unmapped).
struct SHeap
{
    long inUse_kB = 0;
    long held_kB = 0;
};

inline SHeap Heap_Get()
{
    const struct mallinfo2 m = mallinfo2();
    return {long((m.uordblks + m.hblkhd) / 1024), long((m.arena + m.hblkhd) / 1024)};
}
} // namespace benchmemory
