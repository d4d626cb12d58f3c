#include "UF_Helper.h"

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CTiberonClock.h"

namespace
{
std::atomic<int> g_cadwallowInitializeCount{0};
std::atomic<int> g_cadwallowUnInitializeCount{0};

constexpr int Update_StepCount = 10;

// The one update of the process: its thread and what the tests set.
class CUpdateRunner
{
public:
    static CUpdateRunner& Instance_Get()
    {
        // The bus is made first, so that it outlives this object at the end of the process.
        static const bool bus = CM_Helper::Initialize();
        (void)bus;
        static CUpdateRunner runner;
        return runner;
    }

    ~CUpdateRunner() { Stop_Join(); }

    bool Start(const UpdateFWProcedure::SInParam& param)
    {
        KLOG_SCOPE();
        std::unique_lock<std::mutex> lock(m_mutex);
        if (m_running)
        {
            KLOG(Error) << "failure: an update is running";
            return false;
        }
        if (m_failNextStart)
        {
            m_failNextStart = false;
            KLOG(Error) << "failure: start refused by the test hook";
            return false;
        }
        EBoardType type = BoardType_None;
        if (!FirmwareFileConverter::UpdateFile2BoardType(param.filePath, type) || type != param.boardType)
        {
            KLOG(Error) << "failure: the file is no update file of board type " << param.boardType;
            return false;
        }
        // The thread of an update that has ended is joined here; it touches nothing after its last lock.
        if (m_thread.joinable())
            m_thread.join();
        m_started.push_back(param);
        m_running = true;
        m_stop = false;
        m_heldNow = false;
        const bool unfinished = m_unfinishedNext;
        m_unfinishedNext = false;
        m_thread = std::thread([this, unfinished] { Run(unfinished); });
        return true;
    }

    bool WaitExit(unsigned int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (ms == 0)
            return !m_running;
        return CTiberonClock::Wait_ms(m_cv, lock, ms, [this] { return !m_running; });
    }

    void Stop_Join()
    {
        {
            const std::lock_guard<std::mutex> hold(m_mutex);
            m_stop = true;
        }
        m_cv.notify_all();
        if (m_thread.joinable() && m_thread.get_id() != std::this_thread::get_id())
            m_thread.join();
    }

    std::vector<UpdateFWProcedure::SInParam> Started_Get()
    {
        const std::lock_guard<std::mutex> hold(m_mutex);
        return m_started;
    }

    void Hold_Set(bool held)
    {
        {
            const std::lock_guard<std::mutex> hold(m_mutex);
            m_hold = held;
        }
        m_cv.notify_all();
    }

    bool Hold_WaitReached(unsigned int ms)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        return CTiberonClock::Wait_ms(m_cv, lock, ms, [this] { return m_heldNow; });
    }

    void FailNextStart()
    {
        const std::lock_guard<std::mutex> hold(m_mutex);
        m_failNextStart = true;
    }

    void UnfinishedNext()
    {
        const std::lock_guard<std::mutex> hold(m_mutex);
        m_unfinishedNext = true;
    }

private:
    CUpdateRunner() = default;

    void Run(bool unfinished)
    {
        KLOG_SCOPE();
        try
        {
            for (int step = 1; step <= Update_StepCount; ++step)
            {
                if (step == Update_StepCount)
                {
                    std::unique_lock<std::mutex> lock(m_mutex);
                    m_heldNow = m_hold;
                    m_cv.notify_all();
                    m_cv.wait(lock, [this] { return !m_hold || m_stop; });
                    m_heldNow = false;
                    if (m_stop || unfinished)
                        break;
                }
                else
                {
                    const std::lock_guard<std::mutex> lock(m_mutex);
                    if (m_stop)
                        break;
                }
                const float progress = 100.0f * float(step) / float(Update_StepCount);
                CM_Helper::post_message(EBrannochId::Progress_Value, &progress, sizeof(progress));
            }
        }
        catch (const std::exception& error)
        {
            KLOG(Error) << "failure: update thread: " << error.what();
        }
        const std::lock_guard<std::mutex> lock(m_mutex);
        m_running = false;
        m_cv.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_cv;
    std::thread m_thread;
    bool m_running = false;
    bool m_stop = false;
    bool m_hold = false;
    bool m_heldNow = false;
    bool m_failNextStart = false;
    bool m_unfinishedNext = false;
    std::vector<UpdateFWProcedure::SInParam> m_started;
};
} // namespace

bool UF_Helper::Initialize()
{
    ++g_cadwallowInitializeCount;
    return true;
}

bool UF_Helper::UnInitialize()
{
    CUpdateRunner::Instance_Get().Stop_Join();
    ++g_cadwallowUnInitializeCount;
    return true;
}

bool UF_Helper::Cadwallow_Start(const UpdateFWProcedure::SInParam& param)
{
    return CUpdateRunner::Instance_Get().Start(param);
}

bool UF_Helper::Cadwallow_WaitExit(unsigned int ms)
{
    return CUpdateRunner::Instance_Get().WaitExit(ms);
}

bool UF_Helper::RawFirmwareFile2UpdateFile(const SFirmwareFileHeader& header, const std::wstring& source,
                                           const wchar_t* destination)
{
    KLOG_SCOPE();
    if (destination == nullptr)
    {
        KLOG(Error) << "failure: no destination path";
        return false;
    }
    return FirmwareFileConverter::RawFile2UpdateFile(header, source, destination);
}

int UF_Helper::InitializeCount_Get()
{
    return g_cadwallowInitializeCount.load();
}

int UF_Helper::UnInitializeCount_Get()
{
    return g_cadwallowUnInitializeCount.load();
}

std::vector<UpdateFWProcedure::SInParam> UF_Helper::Started_Test_Get()
{
    return CUpdateRunner::Instance_Get().Started_Get();
}

void UF_Helper::Hold_Test_Set(bool hold)
{
    CUpdateRunner::Instance_Get().Hold_Set(hold);
}

bool UF_Helper::Hold_Test_WaitReached(unsigned int ms)
{
    return CUpdateRunner::Instance_Get().Hold_WaitReached(ms);
}

void UF_Helper::NextStart_Test_Fail()
{
    CUpdateRunner::Instance_Get().FailNextStart();
}

void UF_Helper::NextUpdate_Test_Unfinished()
{
    CUpdateRunner::Instance_Get().UnfinishedNext();
}
