#include "CustomThreadBase.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

#include <exception>
#include <pthread.h>
#include <system_error>

namespace
{
std::atomic<int> g_runningCount{0};
// The stop flag of the procedure whose Prepare or loops run on this thread; null elsewhere.
thread_local const std::atomic<bool>* t_loopStop = nullptr;

// pthread names hold at most 15 bytes; cut there, never inside a UTF-8 sequence.
std::string ThreadName_Cut(const std::string& name)
{
    constexpr size_t limit = 15;
    if (name.size() <= limit)
        return name;
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.substr(0, end);
}

// Runs one step of the thread body; an escaping exception is logged and counts as failure.
template <class Step>
bool Step_Run(const std::string& threadName, const char* stepName, Step step)
{
    try
    {
        return step();
    }
    catch (const std::exception& e)
    {
        KLOG(Error) << "failure: thread " << threadName << " " << stepName << " threw: " << e.what();
    }
    catch (...)
    {
        KLOG(Error) << "failure: thread " << threadName << " " << stepName << " threw an unknown exception";
    }
    return false;
}
} // namespace

CustomThreadBase::CustomThreadBase() = default;

CustomThreadBase::~CustomThreadBase()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_thread.joinable())
            return;
        if (m_thread.get_id() == std::this_thread::get_id())
        {
            // A thread cannot join itself; detaching is the only way not to terminate the process.
            KLOG(Error) << "failure: thread " << m_name << " destroyed by itself; detached";
            m_thread.detach();
            return;
        }
        if (!m_ended)
            KLOG(Error) << "failure: thread " << m_name << " still running at destruction; stopping it";
        m_stop = true;
        m_cv.notify_all();
    }
    // Joined without the lock: the body still needs it on its way out.
    m_thread.join();
}

bool CustomThreadBase::Start(const std::string& name)
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_thread.joinable())
    {
        KLOG(Error) << "failure: thread " << name << " start: already started and not joined";
        return false;
    }
    m_name = name;
    m_stop = false;
    m_paused = false;
    m_pauseRequest = false;
    m_ended = false;
    m_prepareDone = false;
    m_prepareResult = false;
    m_running = true;
    ++g_runningCount;
    try
    {
        m_thread = std::thread(&CustomThreadBase::ThreadMain, this);
    }
    catch (const std::system_error& e)
    {
        --g_runningCount;
        m_running = false;
        m_ended = true;
        KLOG(Error) << "failure: thread " << name << " cannot start: " << e.what();
        return false;
    }
    return true;
}

void CustomThreadBase::ThreadMain()
{
    pthread_setname_np(pthread_self(), ThreadName_Cut(m_name).c_str());
    KLOG(Info) << "thread " << m_name << " started";

    t_loopStop = &m_stop;
    const bool prepared = Step_Run(m_name, "Prepare", [this] { return Prepare(); });
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_prepareResult = prepared;
        m_prepareDone = true;
    }
    m_cv.notify_all();

    if (prepared)
    {
        while (!m_stop)
        {
            if (m_pauseRequest)
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_paused = true;
                m_cv.notify_all();
                CTiberonClock::Wait_ms(m_cv, lock, CTiberonClock::Infinite,
                                       [this] { return !m_pauseRequest || m_stop; });
                m_paused = false;
                continue;
            }
            if (!Step_Run(m_name, "OneLoop", [this] { return OneLoop(); }))
                break;
        }
    }

    // Finally's board work (a last write, a state left clean) runs to its end.
    t_loopStop = nullptr;
    Step_Run(m_name, "Finally", [this] {
        Finally();
        return true;
    });
    KLOG(Info) << "thread " << m_name << " ended";
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
        m_ended = true;
        --g_runningCount;
    }
    m_cv.notify_all();
}

bool CustomThreadBase::Wait_PrepareComplete(uint32_t ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // A thread that never started will not prepare; no point waiting for it.
    if (!m_thread.joinable())
        return m_prepareDone;
    return CTiberonClock::Wait_ms(m_cv, lock, ms, [this] { return m_prepareDone.load(); });
}

bool CustomThreadBase::Wait_Paused(uint32_t ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return CTiberonClock::Wait_ms(m_cv, lock, ms, [this] { return m_paused || !m_running; });
}

bool CustomThreadBase::Wait_Exit(uint32_t ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (!m_thread.joinable())
        return true; // never started, or already joined
    if (m_thread.get_id() == std::this_thread::get_id())
    {
        KLOG(Error) << "failure: thread " << m_name << " waits for its own exit";
        return false;
    }
    if (!CTiberonClock::Wait_ms(m_cv, lock, ms, [this] { return m_ended.load() || !m_thread.joinable(); }))
        return false;
    // The body has left every use of the mutex once m_ended is set, so joining under it is safe; of
    // several waiters only the first joins, the others find it joined.
    if (m_thread.joinable())
        m_thread.join();
    return true;
}

void CustomThreadBase::Stop()
{
    m_stop = true;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cv.notify_all();
}

void CustomThreadBase::Pause()
{
    m_pauseRequest = true;
}

void CustomThreadBase::Resume()
{
    m_pauseRequest = false;
    std::lock_guard<std::mutex> lock(m_mutex);
    m_cv.notify_all();
}

bool CustomThreadBase::WaitStop(uint32_t ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return CTiberonClock::Wait_ms(m_cv, lock, ms, [this] { return m_stop.load(); });
}

bool CustomThreadBase::StopAndWaitExit(uint32_t ms)
{
    Stop();
    return Wait_Exit(ms);
}

bool CustomThreadBase::CurrentLoop_StopAsked()
{
    return t_loopStop != nullptr && t_loopStop->load();
}

int CustomThreadBase::RunningCount()
{
    return g_runningCount.load();
}

bool CustomThreadBase::joinable() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_thread.joinable();
}

void CustomThreadBaseHelper::ThreadProc(std::shared_ptr<CustomThreadBase> procedure)
{
    if (procedure)
        procedure->Wait_Exit(CTiberonClock::Infinite);
}

bool CustomThreadBaseHelper::Run(std::shared_ptr<CustomThreadBase> procedure, bool detach)
{
    std::thread runner(&CustomThreadBaseHelper::ThreadProc, procedure);
    procedure.reset();
    if (detach)
        runner.detach();
    else
        runner.join();
    return true;
}
