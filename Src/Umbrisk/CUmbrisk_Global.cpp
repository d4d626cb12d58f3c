#include "CUmbrisk_Global.h"

#include "CAutoClean_Procedure.h"
#include "CCustomBoostLog.h"
#include "CHeadProtect_Ve1.h"
#include "CMultipleOperation.h"
#include "CTiberonClock.h"
#include "CutPaper_Manual.h"
#include "LoadInk.h"
#include "WhiteInk_Loop.h"
#include "WhiteInk_Stir.h"

namespace
{
// Stops a thread object without limit and deletes it.
template <class T> void Thread_Delete(T*& object)
{
    if (object == nullptr)
        return;
    object->StopAndWaitExit(CTiberonClock::Infinite);
    delete object;
    object = nullptr;
}
} // namespace

std::atomic<CUmbrisk_Global*> CUmbrisk_Global::s_instance{nullptr};
std::mutex CUmbrisk_Global::s_createMutex;
bool CUmbrisk_Global::s_released = false;

CUmbrisk_Global::CUmbrisk_Global() : m_autoClean(new CAutoClean_Procedure())
{
}

CUmbrisk_Global::~CUmbrisk_Global()
{
    // Stopped and deleted in this order: the background run, then the thread objects still held.
    Thread_Delete(m_cleanProcessor);
    Thread_Delete(m_whiteInkStir);
    Thread_Delete(m_whiteInkLoop);
    Thread_Delete(m_cutPaper);
    Thread_Delete(m_headProtect);
    // An ink loading still held at release is stopped like loadInk_release does, without a bound: its
    // outputs must not stay on after the library is gone.
    if (m_loadInk != nullptr)
    {
        m_loadInk->loadInk_stop();
        Thread_Delete(m_loadInk);
    }
    delete m_autoClean;
}

CUmbrisk_Global* CUmbrisk_Global::instance_get()
{
    return s_instance.load();
}

CUmbrisk_Global* CUmbrisk_Global::instance_ensure()
{
    if (CUmbrisk_Global* global = s_instance.load())
        return global;
    std::lock_guard<std::mutex> hold(s_createMutex);
    if (s_instance.load() != nullptr)
        return s_instance.load();
    if (s_released)
    {
        // A call after the release (a late callback, a server command still in flight) gets an object
        // without threads: started now they would run on over the layers released after this one.
        KLOG_SCOPE();
        KLOG(Error) << "failure: the maintenance library was released; its threads are not started again";
        auto* dormant = new CUmbrisk_Global();
        dormant->m_dormant = true;
        s_instance.store(dormant);
        return dormant;
    }
    instance_create_locked();
    return s_instance.load();
}

bool CUmbrisk_Global::instance_create()
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> hold(s_createMutex);
    s_released = false;
    return instance_create_locked();
}

bool CUmbrisk_Global::instance_create_locked()
{
    CUmbrisk_Global* global = s_instance.load();
    if (global != nullptr && !global->m_dormant)
        return true;
    if (global == nullptr)
    {
        global = new CUmbrisk_Global();
        // Published before the threads start: a thread that calls the API meanwhile uses this object.
        s_instance.store(global);
    }
    if (!global->Threads_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    global->m_dormant = false;
    std::lock_guard<std::recursive_mutex> lock(global->m_mutex);
    global->m_initialized = true;
    return true;
}

bool CUmbrisk_Global::Threads_Create()
{
    KLOG_SCOPE();
    if (!HeadProtect_Get().Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!WhiteInkStir_Get().Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!WhiteInkLoop_Get().Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!CutPaper_Get().Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CUmbrisk_Global::instance_release()
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> hold(s_createMutex);
    CUmbrisk_Global* global = s_instance.load();
    s_released = true;
    if (global == nullptr || !global->initialized_get())
        return true;
    if (global->m_cleanProcessor != nullptr && !global->m_cleanProcessor->Wait_Exit(0))
        global->m_cleanProcessor->Abort();
    if (global->m_headProtect != nullptr)
    {
        global->m_headProtect->PowerOff();
        Thread_Delete(global->m_headProtect);
    }
    global->WhiteInkStir_Get().PowerOff();
    global->WhiteInkLoop_Get().PowerOff();
    global->CutPaper_Get().PowerOff();
    // Unpublished before it goes, so that no caller finds a deleted object.
    s_instance.store(nullptr);
    delete global;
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
    if (m_headProtect == nullptr)
        m_headProtect = new CHeadProtect_Ve1();
    return *m_headProtect;
}

WhiteInk_Stir& CUmbrisk_Global::WhiteInkStir_Get()
{
    if (m_whiteInkStir == nullptr)
        m_whiteInkStir = new WhiteInk_Stir();
    return *m_whiteInkStir;
}

WhiteInk_Loop& CUmbrisk_Global::WhiteInkLoop_Get()
{
    if (m_whiteInkLoop == nullptr)
        m_whiteInkLoop = new WhiteInk_Loop();
    return *m_whiteInkLoop;
}

CutPaper_Manual& CUmbrisk_Global::CutPaper_Get()
{
    if (m_cutPaper == nullptr)
        m_cutPaper = new CutPaper_Manual();
    return *m_cutPaper;
}

CAutoClean_Procedure& CUmbrisk_Global::AutoClean_Get()
{
    return *m_autoClean;
}

bool CUmbrisk_Global::loadInk_create(const LoadInk::SInParam& param)
{
    KLOG_SCOPE();
    if (m_loadInk != nullptr)
    {
        KLOG(Error) << "instance already exist.";
        return false;
    }
    m_loadInk = new LoadInk();
    if (m_loadInk->Create(param))
        return true;
    delete m_loadInk;
    m_loadInk = nullptr;
    return false;
}

bool CUmbrisk_Global::loadInk_release()
{
    KLOG_SCOPE();
    if (m_loadInk == nullptr)
        return true;
    // The procedure switches its outputs off by name on its way out (also when stopped before they
    // went on), so a finished wait means they are off.
    m_loadInk->loadInk_stop();
    if (!m_loadInk->Wait_Exit(10000))
    {
        KLOG(Error) << "failure";
        return false;
    }
    delete m_loadInk;
    m_loadInk = nullptr;
    return true;
}
