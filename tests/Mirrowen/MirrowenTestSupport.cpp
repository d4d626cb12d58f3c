/*
 * Plays a scripted print in place of the real procedure, and swallows the band records of prints
 * that have no board. A scripted print runs on one worker thread: Print_Begin starts Run, the
 * control calls set flags under m_mutex, and Run reads those flags when m_cv wakes it. Waiters use
 * the same condition variable to see m_running fall. The quiet senders each run a loop that moves
 * records from the pool's full side back to its empty side, steered by a hold flag and a progress
 * list that all of them share.
 */
#include "MirrowenTestSupport.h"

#include <atomic>
#include <mutex>
#include <vector>

#include "BandInfo_Base.h"
#include "CM_Helper.h"
#include "CRyxPtrQueueBuffer.h"
#include "CTiberonClock.h"
#include "CustomThreadBase.h"
#include "ISendPrintCmd.h"
#include "Mirrowen.h"
#include "Print_Process_Base.h"

namespace mirrowentest
{
CScriptedPrint::CScriptedPrint(EScriptForm form, int bands, uint32_t band_ms)
    : m_form(form), m_bands(bands), m_band_ms(band_ms)
{
    // Comes last because calls can arrive from other threads as soon as the object is installed.
    Mirrowen::PrintStandIn_Test_Set(this);
}

CScriptedPrint::~CScriptedPrint()
{
    // Waits in flight return at once, then the removal waits for them to leave this object.
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_closing = true;
        // Run watches m_abort and not m_closing, so without this the join below would never return
        // for a form that runs until aborted.
        m_abort = true;
        m_cv.notify_all();
    }
    Mirrowen::PrintStandIn_Test_Set(nullptr);
    if (m_thread.joinable())
        m_thread.join();
}

bool CScriptedPrint::Print_Begin(EPrintType type, void*)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Counted and typed before the refusal, so Begins and LastType cover refused begins too.
    ++m_begins;
    m_type = type;
    if (m_form == EScriptForm::RefusedBegin || m_closing)
        return false;
    // A print never ended is replaced, as the procedure does: it ends first.
    if (m_thread.joinable())
    {
        m_abort = true;
        m_cv.notify_all();
        // Run needs the mutex to finish, so joining with it held would deadlock. The flags are
        // reset only after the join, or the old thread could miss its abort.
        lock.unlock();
        m_thread.join();
        lock.lock();
    }
    m_running = true;
    m_ended = false;
    m_abort = false;
    m_paused = false;
    m_thread = std::thread([this] { Run(); });
    return true;
}

void CScriptedPrint::Run()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_form == EScriptForm::Bands)
    {
        // With 3 bands of 50 ms this posts message 11 at about 50, 100 and 150 ms on the clock,
        // then 14. An abort skips the bands left but not the 14; zero bands post just the 14.
        for (int band = 0; band < m_bands && !m_abort; ++band)
        {
            // A pause holds the next band; the band time runs on the clock.
            CTiberonClock::Wait_ms(m_cv, lock, m_band_ms, [this] { return m_abort; });
            // Tested after the band time, so a pause during a band lets its time run out and holds
            // back its message until the resume.
            CTiberonClock::Wait_ms(m_cv, lock, CTiberonClock::Infinite, [this] { return m_abort || !m_paused; });
            if (m_abort)
                break;
            // Posted without the lock, so a control call made meanwhile is not blocked; an abort
            // that arrives here is seen by the loop condition.
            lock.unlock();
            CM_Helper::post_message(EBrannochId::Band_Complete, nullptr, 0);
            lock.lock();
        }
    }
    else
    {
        CTiberonClock::Wait_ms(m_cv, lock, CTiberonClock::Infinite, [this] { return m_abort; });
    }
    // The end message goes out before m_running falls, so a caller released by the end of the
    // print finds 14 already posted.
    lock.unlock();
    CM_Helper::post_message(EBrannochId::PrintProcess_End, nullptr, 0);
    lock.lock();
    m_running = false;
    m_ended = true;
    m_cv.notify_all();
}

bool CScriptedPrint::Print_Pause()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_pauses;
    if (m_form == EScriptForm::RefusedControl || !m_running)
        return false;
    m_paused = true;
    return true;
}

bool CScriptedPrint::Print_Resume()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    ++m_resumes;
    if (m_form == EScriptForm::RefusedControl || !m_running)
        return false;
    m_paused = false;
    m_cv.notify_all();
    return true;
}

bool CScriptedPrint::Print_Abort()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_form == EScriptForm::RefusedControl)
        return false;
    // With no print running the abort succeeds but leaves no mark, and a later Print_Begin starts
    // unaborted.
    if (m_running)
    {
        m_abort = true;
        m_cv.notify_all();
    }
    return true;
}

bool CScriptedPrint::Print_IsAbort_Get()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Also true when no print runs: before the first begin, and after a print that ended by
    // itself.
    return !m_running || m_abort;
}

bool CScriptedPrint::Print_WaitExit(uint32_t ms)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return CTiberonClock::Wait_ms(m_cv, lock, ms, [this] { return !m_running || m_closing; });
}

bool CScriptedPrint::Print_End()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // Requests no abort: a print still running after 1000 ms on the clock gives false and runs on,
    // and the call can be repeated. With no print begun it returns true at once.
    if (!CTiberonClock::Wait_ms(m_cv, lock, 1000, [this] { return !m_running || m_closing; }))
        return false;
    if (m_closing)
        return true; // the destructor joins
    lock.unlock();
    if (m_thread.joinable())
        m_thread.join();
    return true;
}

void CScriptedPrint::Finish()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    // Skips the form check of Print_Abort, since Run waits for m_abort in RefusedControl as well.
    m_abort = true;
    m_cv.notify_all();
}

int CScriptedPrint::Begins() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_begins;
}

int CScriptedPrint::Pauses() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_pauses;
}

int CScriptedPrint::Resumes() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_resumes;
}

EPrintType CScriptedPrint::LastType() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_type;
}

bool CScriptedPrint::Paused() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_paused;
}

// ---- quiet sender ----

namespace
{
std::atomic<bool> g_senderHold{false};
std::mutex g_senderTakenMutex;
// Guarded by g_senderTakenMutex. Senders running at the same time append to the one list, so their
// records interleave.
std::vector<float> g_senderTaken;

class CQuietSender : public ISendPrintCmd
{
public:
    CQuietSender() : m_thread(*this) {}
    ~CQuietSender() override { m_thread.StopAndWaitExit(CTiberonClock::Infinite); }

    bool I_Create(const SInParam& param) override
    {
        if (param.bandInfoQueue == nullptr)
            return false;
        // Set before the thread starts, because Loop uses it without a check. The pool is borrowed
        // and must outlive the thread.
        m_pool = param.bandInfoQueue;
        return m_thread.Start("CQuietSender");
    }
    bool I_Wait_Exit(unsigned int ms) override { return m_thread.Wait_Exit(ms); }
    bool I_Print_Abort() override
    {
        m_aborted = true;
        return true;
    }
    bool I_Print_Pause() override { return true; }
    bool I_Print_Resume() override { return true; }
    bool I_joinable() override { return m_thread.joinable(); }

private:
    class CThread : public CustomThreadBase
    {
    public:
        explicit CThread(CQuietSender& owner) : m_owner(owner) {}
        ~CThread() override { StopAndWaitExit(CTiberonClock::Infinite); }
        bool OneLoop() override { return m_owner.Loop(); }

    private:
        CQuietSender& m_owner;
    };

    bool Loop()
    {
        // Tested before the hold, so an aborted sender ends even while held; records still queued
        // are left in the pool.
        if (m_aborted)
            return false;
        if (g_senderHold)
        {
            m_thread.WaitStop(5);
            return true;
        }
        BandInfo_Base* record = nullptr;
        // An empty pop ends the loop only if the pool is complete and still has nothing full. The
        // flag is read first, so a record queued between the timed-out pop and the flag is taken
        // on the next pass.
        if (!m_pool->full_pop(record, 10))
            return !(m_pool->complete_flag_get() && !m_pool->full_wait_pop(0));
        {
            const std::lock_guard<std::mutex> lock(g_senderTakenMutex);
            // Copied before the record goes back, since the producer may refill it from then on.
            g_senderTaken.push_back(record->bandData_Property_1().print_progress);
        }
        m_pool->empty_push(record, 100);
        return true;
    }

    CRyxPtrQueueBuffer<BandInfo_Base>* m_pool = nullptr;
    std::atomic<bool> m_aborted{false};
    // Declared last so that it is destroyed first, while the members its loop uses still exist.
    CThread m_thread;
};
} // namespace

void TestSender_Install()
{
    {
        const std::lock_guard<std::mutex> lock(g_senderTakenMutex);
        g_senderTaken.clear();
    }
    Print_Process_Base::SendPrintCmd_Factory_Set([](EPrinterStyle) -> ISendPrintCmd* { return new CQuietSender(); });
}

void TestSender_Hold(bool hold)
{
    g_senderHold = hold;
}

void TestSender_Remove()
{
    // Releases held senders so they can drain their pools. The progress list is kept and can be
    // read until the next install clears it.
    g_senderHold = false;
    Print_Process_Base::SendPrintCmd_Factory_Set({});
}
} // namespace mirrowentest

namespace mirrowentest
{
std::vector<float> TestSender_Progress()
{
    const std::lock_guard<std::mutex> lock(g_senderTakenMutex);
    // Returns a copy made under the lock, so it can be read while senders are still appending.
    return g_senderTaken;
}
} // namespace mirrowentest
