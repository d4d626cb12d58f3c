#include "CUmbrisk_Global.h"

#include "CCustomBoostLog.h"
#include "CMultipleOperation.h"
#include "CTiberonClock.h"

std::atomic<CUmbrisk_Global*> CUmbrisk_Global::s_instance{nullptr};
std::mutex CUmbrisk_Global::s_createMutex;

CUmbrisk_Global::CUmbrisk_Global() = default;

CUmbrisk_Global::~CUmbrisk_Global()
{
    // Stopped and deleted in this order: the background run, then the thread objects still held.
    if (m_cleanProcessor != nullptr)
    {
        m_cleanProcessor->StopAndWaitExit(CTiberonClock::Infinite);
        delete m_cleanProcessor;
        m_cleanProcessor = nullptr;
    }
}

CUmbrisk_Global* CUmbrisk_Global::instance_get()
{
    return s_instance.load();
}

CUmbrisk_Global* CUmbrisk_Global::instance_ensure()
{
    if (s_instance.load() == nullptr)
        instance_create();
    return s_instance.load();
}

bool CUmbrisk_Global::instance_create()
{
    KLOG_SCOPE();
    if (s_instance.load() != nullptr)
        return true;
    std::lock_guard<std::mutex> hold(s_createMutex);
    if (s_instance.load() != nullptr)
        return true;
    auto* global = new CUmbrisk_Global();
    // Published before the threads start: a thread that calls the API meanwhile uses this object.
    s_instance.store(global);
    if (!global->Threads_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    std::lock_guard<std::recursive_mutex> lock(global->m_mutex);
    global->m_initialized = true;
    return true;
}

bool CUmbrisk_Global::Threads_Create()
{
    KLOG_SCOPE();
    // The head-protection, white-ink and paper-cut threads come with their classes.
    return true;
}

bool CUmbrisk_Global::instance_release()
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> hold(s_createMutex);
    CUmbrisk_Global* global = s_instance.load();
    if (global == nullptr || !global->initialized_get())
        return true;
    global->CleanProcessor_Abort();
    delete global;
    s_instance.store(nullptr);
    return true;
}

bool CUmbrisk_Global::initialized_get()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_initialized;
}

float CUmbrisk_Global::clean_percent_get()
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    return m_cleanPercent;
}

bool CUmbrisk_Global::clean_percent_set(float percent)
{
    std::lock_guard<std::recursive_mutex> lock(m_mutex);
    m_cleanPercent = percent;
    return true;
}

bool CUmbrisk_Global::CleanProcessor_Set(CMultipleOperation* run)
{
    KLOG_SCOPE();
    if (m_cleanProcessor != nullptr)
    {
        if (m_cleanProcessor->joinable() && !m_cleanProcessor->StopAndWaitExit(1000))
        {
            KLOG(Error) << "failure";
            return false;
        }
        delete m_cleanProcessor;
    }
    m_cleanProcessor = run;
    return true;
}

bool CUmbrisk_Global::CleanProcessor_Abort()
{
    if (m_cleanProcessor != nullptr && !m_cleanProcessor->Wait_Exit(0))
        m_cleanProcessor->Abort();
    return true;
}

CHeadProtect_Ve1& CUmbrisk_Global::HeadProtect_Get()
{
    return *m_headProtect;
}

WhiteInk_Stir& CUmbrisk_Global::WhiteInkStir_Get()
{
    return *m_whiteInkStir;
}

WhiteInk_Loop& CUmbrisk_Global::WhiteInkLoop_Get()
{
    return *m_whiteInkLoop;
}

CutPaper_Manual& CUmbrisk_Global::CutPaper_Get()
{
    return *m_cutPaper;
}

CAutoClean_Procedure& CUmbrisk_Global::AutoClean_Get()
{
    return *m_autoClean;
}

bool CUmbrisk_Global::loadInk_hold(LoadInk* loadInk)
{
    KLOG_SCOPE();
    if (m_loadInk != nullptr)
    {
        KLOG(Error) << "instance already exist.";
        return false;
    }
    m_loadInk = loadInk;
    return true;
}

bool CUmbrisk_Global::loadInk_release()
{
    KLOG_SCOPE();
    return m_loadInk == nullptr;
}
