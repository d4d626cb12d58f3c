#include "FirstBandParts.h"

#include <sched.h>

#include <algorithm>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

#include "CCustomBoostLog.h"

namespace
{
bool Piece_Run(const std::function<bool(int)>& piece, int part)
{
    try
    {
        return piece(part);
    }
    catch (const std::exception& e)
    {
        KLOG(Error) << "failure: part " << part << " of a band: " << e.what();
    }
    catch (...)
    {
        KLOG(Error) << "failure: part " << part << " of a band";
    }
    return false;
}
} // namespace

namespace FirstBandParts
{
int Cores()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0)
        return std::max(CPU_COUNT(&set), 1);
    return std::max(int(std::thread::hardware_concurrency()), 1);
}

int PerThread(int stageThreads)
{
    return std::clamp(Cores() / std::max(stageThreads, 1), 1, kMost);
}

bool Run(int parts, const std::function<bool(int part)>& piece)
{
    if (parts < 1)
        return true;
    std::vector<char> done(size_t(parts), 0);
    std::vector<std::thread> threads;
    std::vector<int> inline_parts;
    threads.reserve(size_t(parts - 1));
    for (int p = 0; p + 1 < parts; ++p)
    {
        try
        {
            threads.emplace_back([&, p] { done[size_t(p)] = Piece_Run(piece, p); });
        }
        catch (const std::system_error&)
        {
            inline_parts.push_back(p); // no thread to spare: run here once the others have started
        }
    }
    for (const int p : inline_parts)
        done[size_t(p)] = Piece_Run(piece, p);
    done[size_t(parts - 1)] = Piece_Run(piece, parts - 1);
    for (std::thread& thread : threads)
        thread.join();
    return std::all_of(done.begin(), done.end(), [](char d) { return d != 0; });
}
} // namespace FirstBandParts
