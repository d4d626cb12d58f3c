#pragma once
// The maintenance library's one process-wide object: the four long-running threads (idle head
// protection, white-ink stirring and circulation, manual paper cut), the automatic-cleaning state, the
// cleaning run last started in the background, the held ink-loading procedure and the clean percent.
//
// instance_create makes it and starts the threads; the API creates it on first use when the start-up
// library skipped that (tool mode). Creation is serialised by a lock of its own, so two threads asking
// at once get one object; threads started by the creation that use the API meanwhile find the object
// already published. instance_release powers the threads off, stops everything and deletes the object;
// it must not be called from one of the threads it waits for. After a release the API gets an object
// without threads until instance_create starts them again.
#include <atomic>
#include <memory>
#include <mutex>

#include "LoadInk.h"

class CHeadProtect_Ve1;
class WhiteInk_Stir;
class WhiteInk_Loop;
class CutPaper_Manual;
class CAutoClean_Procedure;
class CMultipleOperation;

class CUmbrisk_Global
{
public:
    CUmbrisk_Global(const CUmbrisk_Global&) = delete;
    CUmbrisk_Global& operator=(const CUmbrisk_Global&) = delete;

    // True when the object exists with its threads (also when an earlier creation failed half-way:
    // nothing is retried); an object the API made after a release gets its threads here.
    static bool instance_create();
    // True always; nothing happens without an object or for one that was never fully initialised.
    static bool instance_release();
    // The object, or null before the first creation and after release.
    static CUmbrisk_Global* instance_get();
    // The object, created (threads started) when it does not exist yet, without threads ("failure")
    // after a release; null only when the allocation itself failed.
    static CUmbrisk_Global* instance_ensure();

    bool initialized_get();
    float clean_percent_get();
    bool clean_percent_set(float percent);

    // Replaces the background run: the old one is stopped (at most 1000 ms) and deleted. False, with
    // the old one kept and the new one not taken, when the old one does not stop in time.
    bool CleanProcessor_Set(CMultipleOperation* run);
    // Posts the abort command to the background run if its thread has not ended. Always true.
    bool CleanProcessor_Abort();
    // The background run (null when none); the object keeps it.
    CMultipleOperation* CleanProcessor_Get() { return m_cleanProcessor; }

    // The lazily constructed thread objects (constructed, not started, when missing).
    CHeadProtect_Ve1& HeadProtect_Get();
    WhiteInk_Stir& WhiteInkStir_Get();
    WhiteInk_Loop& WhiteInkLoop_Get();
    CutPaper_Manual& CutPaper_Get();
    CAutoClean_Procedure& AutoClean_Get();

    // The held ink-loading procedure (null when none).
    LoadInk* loadInk_get() { return m_loadInk; }
    // Creates and starts the ink-loading procedure and holds it; false with "instance already exist."
    // while one is held, or when its Create refuses (nothing held then).
    bool loadInk_create(const LoadInk::SInParam& param);
    // Stops a held ink loading: its stop event, at most 10 s for its end, its outputs off, delete.
    // True with nothing held; false (still held) when it did not end in time.
    bool loadInk_release();

private:
    CUmbrisk_Global();
    ~CUmbrisk_Global();

    bool Threads_Create();
    // instance_create under the creation lock.
    static bool instance_create_locked();

    static std::atomic<CUmbrisk_Global*> s_instance;
    static std::mutex s_createMutex;
    // Set by instance_release, cleared by instance_create; guarded by the creation lock.
    static bool s_released;

    CHeadProtect_Ve1* m_headProtect = nullptr;
    WhiteInk_Stir* m_whiteInkStir = nullptr;
    WhiteInk_Loop* m_whiteInkLoop = nullptr;
    CutPaper_Manual* m_cutPaper = nullptr;
    CAutoClean_Procedure* m_autoClean = nullptr; // held for the whole life of the object
    std::recursive_mutex m_mutex;
    bool m_initialized = false;
    // Made by the API after a release: no threads until instance_create (guarded by the creation lock).
    bool m_dormant = false;
    float m_cleanPercent = 0.0f;
    CMultipleOperation* m_cleanProcessor = nullptr;
    LoadInk* m_loadInk = nullptr;
};
