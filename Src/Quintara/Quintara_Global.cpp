/*
 * Keeps one job timer for the whole process behind a pointer guarded by a mutex. Every timer
 * operation goes through Timer_Do, which takes the instance lock first and the timer's own lock
 * second, then runs a small lambda on the timer. The instance lock is held for the whole
 * operation, so instance_release cannot delete the timer while it is in use.
 */
#include "Quintara_Global.h"

#include "BLW_Helper.h"
#include "CCustomBoostLog.h"
#include "CSerialize_PrinterProperty.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "StaticHelper.h"
#include "StringUtils.h"

namespace
{
// Guards the library-wide pointer: the front ends may read the timer while the stack starts or stops.
std::mutex g_instanceMutex;
Quintara_Global* g_instance = nullptr;
} // namespace

bool Quintara_Global::instance_create()
{
    KLOG_SCOPE();
    Quintara_Global* created = nullptr;
    {
        std::lock_guard<std::mutex> lock(g_instanceMutex);
        if (g_instance)
            return true;
        // The timer starts with the instance.
        created = new Quintara_Global();
        g_instance = created;
    }
    // Runs with the lock released, so timer calls from other threads do not wait for the version
    // lookup and the log. A failure leaves the instance published, so a second call returns true
    // without trying the version line again.
    if (!created->initialize())
    {
        KLOG(Error) << "failure: initialize";
        return false;
    }
    return true;
}

void Quintara_Global::instance_release()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    delete g_instance;
    g_instance = nullptr;
}

bool Quintara_Global::instance_exists()
{
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    return g_instance != nullptr;
}

bool Quintara_Global::initialize()
{
    KLOG_SCOPE();
    std::wstring versionTime;
    if (!StaticHelper::Software_Version_Time(versionTime))
    {
        KLOG(Error) << "failure: Software_Version_Time";
        return false;
    }
    const std::wstring line = L"Ver : " + versionTime + L" - " + Fendrake::HeadBoardName().HBName_Current() + L"(" +
                              GC_Helper::PrinterProperty().PrinterType_Current() + L")" + L" " +
                              BLW_Helper::StartFolder_Get();
    KLOG(Info) << StringUtils::wstring_2_string(line, CCharSetName::GBK);
    return true;
}

// op runs with both locks held. They are plain mutexes, so an op that called a JobTimer function
// or an instance function would block itself.
template <class Op>
bool Quintara_Global::Timer_Do(const char* caller, Op op)
{
    std::lock_guard<std::mutex> instanceLock(g_instanceMutex);
    if (!g_instance)
    {
        KLOG(Info) << caller << ": no job timer, the job-sending library is not initialised";
        return false;
    }
    std::lock_guard<std::mutex> timerLock(g_instance->m_jobTimerMutex);
    op(g_instance->m_jobTimer);
    return true;
}

bool Quintara_Global::JobTimer_Restart()
{
    KLOG_SCOPE();
    return Timer_Do("JobTimer_Restart", [](CTiberonTimer& timer) { timer.start(); });
}

bool Quintara_Global::JobTimer_Stop()
{
    KLOG_SCOPE();
    return Timer_Do("JobTimer_Stop", [](CTiberonTimer& timer) { timer.stop(); });
}

bool Quintara_Global::JobTimer_Resume()
{
    KLOG_SCOPE();
    return Timer_Do("JobTimer_Resume", [](CTiberonTimer& timer) { timer.resume(); });
}

bool Quintara_Global::JobTimer_Elapsed_ns(int64_t& ns)
{
    KLOG_SCOPE();
    // Without an instance ns keeps the caller's value, so the result has to be checked before ns
    // is used.
    if (Timer_Do("JobTimer_Elapsed_ns", [&ns](CTiberonTimer& timer) { ns = timer.elapsed_ns(); }))
        return true;
    KLOG(Error) << "failure: no job timer";
    return false;
}

bool Quintara_Global::JobTimer_Test_Set(int64_t ns)
{
    KLOG_SCOPE();
    return Timer_Do("JobTimer_Test_Set", [ns](CTiberonTimer& timer) { timer.elapsed_Test_Set(ns); });
}
