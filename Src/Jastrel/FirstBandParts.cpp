#include "FirstBandParts.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "BufferFaultIn.h"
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

// One Run's pieces: what is left of them and how they ended.
struct SRun
{
    const std::function<bool(int)>* piece = nullptr;
    std::vector<char> done;
    int left = 0; // pieces not yet ended (under the workers' lock)
    std::condition_variable ended;
};

struct STask
{
    SRun* run;
    int part;
};

class CWorkers
{
public:
    void Start()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Not again while a stop joins them: the callers then run every piece themselves.
        if (!m_threads.empty() || m_stopping)
            return;
        const int workers = std::max(FirstBandParts::Cores() - 1, 1);
        for (int i = 0; i < workers; ++i)
        {
            try
            {
                m_threads.emplace_back(&CWorkers::Loop, this);
                // Named here, so that every worker shows its name once Start has returned. Named apart
                // from the stage that started it: its time is the stages' whose parts it runs.
                pthread_setname_np(m_threads.back().native_handle(), "FirstBandParts");
            }
            catch (const std::system_error&)
            {
                break; // the callers run what no worker takes
            }
        }
    }

    void Stop()
    {
        const std::lock_guard<std::mutex> stopLock(m_stopMutex);
        std::vector<std::thread> threads;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stopping = true;
            threads.swap(m_threads);
        }
        m_work.notify_all();
        // A worker ends the piece it has taken first; the pieces still queued are their callers' to run.
        for (std::thread& thread : threads)
            thread.join();
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stopping = false;
    }

    bool Run(int parts, const std::function<bool(int)>& piece)
    {
        Start();
        SRun run;
        run.piece = &piece;
        run.done.assign(size_t(parts), 0);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            run.left = parts;
            for (int p = 0; p + 1 < parts; ++p)
                m_tasks.push_back(STask{&run, p});
        }
        for (int p = 0; p + 1 < parts; ++p)
            m_work.notify_one();
        Task_Run(STask{&run, parts - 1});
        // The pieces no worker has taken yet are this caller's to run.
        for (;;)
        {
            STask task{nullptr, 0};
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                const auto it = std::find_if(m_tasks.begin(), m_tasks.end(), [&](const STask& t) { return t.run == &run; });
                if (it == m_tasks.end())
                    break;
                task = *it;
                m_tasks.erase(it);
            }
            Task_Run(task);
        }
        std::unique_lock<std::mutex> lock(m_mutex);
        run.ended.wait(lock, [&] { return run.left == 0; });
        return std::all_of(run.done.begin(), run.done.end(), [](char d) { return d != 0; });
    }

private:
    void Task_Run(const STask& task)
    {
        const bool ok = Piece_Run(*task.run->piece, task.part);
        std::lock_guard<std::mutex> lock(m_mutex);
        task.run->done[size_t(task.part)] = ok;
        if (--task.run->left == 0)
            task.run->ended.notify_all();
    }

    void Loop()
    {
        // The thread's heap is mapped now, while no band's memory is being faulted in (kept through a
        // volatile, so that the compiler does not drop the allocation).
        void* volatile heap = std::malloc(64);
        std::free(heap);
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;)
        {
            m_work.wait(lock, [&] { return m_stopping || !m_tasks.empty(); });
            if (m_stopping)
                return;
            const STask task = m_tasks.front();
            m_tasks.pop_front();
            lock.unlock();
            Task_Run(task);
            lock.lock();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_work;
    std::deque<STask> m_tasks;
    std::vector<std::thread> m_threads;
    bool m_stopping = false;
    std::mutex m_stopMutex; // one stop at a time
};

// Never destroyed (a worker may still run at the process's exit when the stack was not released); the
// stack's release ends and joins its workers.
CWorkers& Workers()
{
    static CWorkers* workers = new CWorkers();
    return *workers;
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

int Parts_Get(int set, int stageThreads)
{
    return set > 0 ? std::min(set, kMost) : PerThread(stageThreads);
}

void Workers_Start()
{
    Workers().Start();
}

void Workers_Stop()
{
    Workers().Stop();
}

bool Run(int parts, const std::function<bool(int part)>& piece)
{
    if (parts < 1)
        return true;
    if (parts == 1)
        return Piece_Run(piece, 0);
    return Workers().Run(parts, piece);
}

void Buffer_FaultIn(ExpandBuffer& buffer, int parts)
{
    Run(parts, [&buffer, parts](int part) {
        Buffer_FaultIn_Part(buffer, part, parts);
        return true;
    });
}
} // namespace FirstBandParts
