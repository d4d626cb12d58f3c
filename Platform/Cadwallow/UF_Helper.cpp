#include "UF_Helper.h"

#include <atomic>
#include <mutex>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSingleRunThread.h"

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

    bool Start(const UpdateFWProcedure::SInParam& param)
    {
        KLOG_SCOPE();
        bool unfinished = false;
        {
            const std::lock_guard<std::mutex> hold(m_mutex);
            if (m_failNextStart)
            {
                m_failNextStart = false;
                KLOG(Error) << "failure: start refused by the test hook";
                return false;
            }
            unfinished = m_unfinishedNext;
        }
        EBoardType type = BoardType_None;
        if (!FirmwareFileConverter::UpdateFile2BoardType(param.filePath, type) || type != param.boardType)
        {
            KLOG(Error) << "failure: the file is no update file of board type " << param.boardType;
            return false;
        }
        if (!m_run.Start([unfinished](CSingleRunThread& run) { Run(run, unfinished); }))
        {
            KLOG(Error) << "failure: an update is running";
            return false;
        }
        const std::lock_guard<std::mutex> hold(m_mutex);
        m_unfinishedNext = false;
        m_started.push_back(param);
        return true;
    }

    CSingleRunThread& Run_Get() { return m_run; }

    std::vector<UpdateFWProcedure::SInParam> Started_Get()
    {
        const std::lock_guard<std::mutex> hold(m_mutex);
        return m_started;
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

    // The steps of an update; the last waits at the test hold.
    static void Run(CSingleRunThread& run, bool unfinished)
    {
        KLOG_SCOPE();
        try
        {
            for (int step = 1; step <= Update_StepCount; ++step)
            {
                const bool last = step == Update_StepCount;
                if (last ? !run.Hold_Pass() || unfinished : run.Stopping())
                    break;
                const float progress = 100.0f * float(step) / float(Update_StepCount);
                CM_Helper::post_message(EBrannochId::Progress_Value, &progress, sizeof(progress));
            }
        }
        catch (const std::exception& error)
        {
            KLOG(Error) << "failure: update thread: " << error.what();
        }
    }

    std::mutex m_mutex;
    bool m_failNextStart = false;
    bool m_unfinishedNext = false;
    std::vector<UpdateFWProcedure::SInParam> m_started;
    // Last: its thread is joined before the members it may touch go.
    CSingleRunThread m_run;
};
} // namespace

bool UF_Helper::Initialize()
{
    ++g_cadwallowInitializeCount;
    return true;
}

bool UF_Helper::UnInitialize()
{
    CUpdateRunner::Instance_Get().Run_Get().Stop_Join();
    ++g_cadwallowUnInitializeCount;
    return true;
}

bool UF_Helper::Cadwallow_Start(const UpdateFWProcedure::SInParam& param)
{
    return CUpdateRunner::Instance_Get().Start(param);
}

bool UF_Helper::Cadwallow_WaitExit(unsigned int ms)
{
    return CUpdateRunner::Instance_Get().Run_Get().WaitExit(ms);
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
    CUpdateRunner::Instance_Get().Run_Get().Hold_Set(hold);
}

bool UF_Helper::Hold_Test_WaitReached(unsigned int ms)
{
    return CUpdateRunner::Instance_Get().Run_Get().Hold_WaitReached(ms);
}

void UF_Helper::NextStart_Test_Fail()
{
    CUpdateRunner::Instance_Get().FailNextStart();
}

void UF_Helper::NextUpdate_Test_Unfinished()
{
    CUpdateRunner::Instance_Get().UnfinishedNext();
}
