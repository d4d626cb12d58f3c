#pragma once
// The base of the print queue thread ("PrintQueueManager"): its two inputs (the element queue of single
// prints, at most 256 waiting, and the job-element queue of looped prints), the element it works on,
// the two cancel events, the stop flag and the notifications to the front ends. The front ends call the
// public operations from their UI threads; the derived thread of the printer style runs its state
// machine in OneLoop and uses the protected operations and the print steps (history and area
// statistic, end-of-job notice, parking, medium feed), which run on the queue thread only.
//
// The current element is guarded by a small lock: the queue thread replaces it while a UI thread's
// cancel compares against it. Signals fire outside that lock, on the thread that changes the state.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <vector>

#include "CRyxQueue.h"
#include "CustomConditionVariable.h"
#include "CustomThreadBase.h"
#include "EPreStepMode.h"
#include "EPrintType.h"
#include "Notify_PrintQueueManager.h"
#include "PrintElement_Queue.h"

class PrintElement_Base;
class PrintElement_Job;

class PrintQueueManager_Base : public CustomThreadBase
{
public:
    // The capacity of the element queue.
    static constexpr int ElementQueue_Capacity = 256;

    // Tag of the inert form: a placeholder queue that is never started (tool mode), which refuses to
    // take anything.
    struct SInert
    {
    };

    PrintQueueManager_Base();
    explicit PrintQueueManager_Base(SInert);
    // Stops and joins a thread still running; derived threads stop theirs at the top of their own
    // destructors.
    ~PrintQueueManager_Base() override;

    // Does nothing; true.
    bool Create();
    Notify_PrintQueueManager& Notify_Get() { return m_notify; }

    // Marks the element queued, fires its DataChanged and appends it; false with "failure" for an
    // empty pointer or a full queue (the element then stays queued but is not waiting).
    bool PrintElement_Add(const std::shared_ptr<PrintElement_Base>& element);
    // Queues a new pattern element; refused ("failure") unless the printer is Ready and no single
    // element waits (the job-element queue is not looked at).
    bool PrintPattern(EPrintType type);
    // Loads the job-element queue; refused ("failure") while it still holds elements.
    bool JobQueue_Add(const std::vector<std::shared_ptr<PrintElement_Base>>& list, int loopCount);
    PrintElement_Queue& JobElement_Queue_Get() { return m_jobElementQueue; }
    // Whether a single element waits within ms (0 polls), or else the job-element queue holds any.
    bool PrintElement_Exist(unsigned ms);
    // The current element: aborts its print and sets the cancel-current event. Another element: takes
    // it out of the element queue (every entry of it) and sets it idle; false when nothing waits.
    // The print-data server's held job, waiting or not: taken out and let go (WaitingJob_Release).
    bool CancelJob(const std::shared_ptr<PrintElement_Base>& element);
    // Whether the element, not the current one, is the job the print-data server announced and still
    // holds its client for: its file holds only the header, and its data can come only from that
    // connection.
    bool ServerJob_IsHeld(const std::shared_ptr<PrintElement_Base>& element) const;
    // Whether the element is a job whose file lies in the hot folder.
    static bool HotFolderJob_Is(const std::shared_ptr<PrintElement_Base>& element);
    // A waiting job taken out of the queue before it printed: set idle, it leaves the list through the
    // completion notification. A held job of the print-data server (ServerJob_IsHeld) with its file
    // (Remove_DeleteFile), which lets its sender go; a hot-folder job with its file kept
    // (Remove_KeepFile), since left listed the folder's search would pass its file over for ever.
    void WaitingJob_Release(const std::shared_ptr<PrintElement_Base>& element, EJobTaskRemove remove);
    // Sets the cancel-all event, then aborts the print. Derived threads call this first and then have
    // their thread drop what remains queued.
    virtual bool CancelAllJob();
    // Tells the thread to end once it is idle; an idle wait (IdleWait) ends at once on it.
    void complete_flag_set();
    bool complete_flag_get() const;
    // Wakes an idle wait too.
    void Stop() override;
    // Test seam: runs on the queue thread as it enters an idle wait (where: the state's name), before
    // the wait looks at the complete flag, and as Input_Apply enters its wait for an element (where:
    // "Input_Apply"); null: none. It may be set while the thread runs.
    using IdleWait_Hook = std::function<void(PrintQueueManager_Base& queue, const char* where)>;
    static void IdleWait_Test_Set(IdleWait_Hook hook);
    // Test seam: runs on the cancelling thread inside a cancel of all, once its mark is taken and its
    // event set, before the print's abort and the removal's post; null: none.
    using CancelAllMarked_Hook = std::function<void(PrintQueueManager_Base& queue)>;
    static void CancelAllMarked_Test_Set(CancelAllMarked_Hook hook);

    bool IsInert() const { return m_inert; }
    // The element the thread works on (empty when idle).
    std::shared_ptr<PrintElement_Base> CurElement_Get() const;

protected:
    // An entry of the element queue: the element and the number of its queueing. Entries and loads
    // of the job-element queue are numbered in one count, so that a cancel of all can tell what
    // waited when it came (CancelAll_Mark_Get).
    struct SQueued
    {
        std::shared_ptr<PrintElement_Base> element;
        uint64_t number = 0;
    };
    // The element queue: a bounded list of numbered entries with the queue's events.
    class CElementQueue : public CRyxQueue<SQueued>
    {
    public:
        using CRyxQueue<SQueued>::CRyxQueue;
        // Takes out the entries that pred holds for, in their order; false when nothing waits.
        template <class Pred>
        bool take_if(Pred&& pred, std::vector<SQueued>& taken)
        {
            bool waited = false;
            list_edit([&](std::list<SQueued>& list) {
                waited = !list.empty();
                for (auto it = list.begin(); it != list.end();)
                {
                    if (pred(*it))
                    {
                        taken.push_back(std::move(*it));
                        it = list.erase(it);
                    }
                    else
                        ++it;
                }
            });
            return waited;
        }
        // Takes out every entry of the element; false when nothing waits.
        bool remove_element(const std::shared_ptr<PrintElement_Base>& element, int& removed);
        // Whether an entry of the element waits, read under the queue's lock.
        bool holds(const std::shared_ptr<PrintElement_Base>& element);
    };

    // The next element, single prints first: waits up to 100 ms for the element queue, then takes
    // the job-element queue's next one; empty when neither has any. number (if given) receives the
    // number of its queueing, or of its loop's load.
    std::shared_ptr<PrintElement_Base> PrintElement_Pop(uint64_t* number = nullptr);
    bool JobQueue_Element_Get(std::shared_ptr<PrintElement_Base>& out, uint64_t* number = nullptr);
    bool JobQueue_Element_Exist();
    // Makes the element current (empty: none) and fires CurPrintElementChanged with it.
    void Input_Set(const std::shared_ptr<PrintElement_Base>& element);
    // Takes every waiting entry of the element out of the element queue and sets it idle (also when it
    // was not waiting); false ("failure") when nothing waits or for an empty pointer.
    bool PrintElement_Remove(const std::shared_ptr<PrintElement_Base>& element);
    // The progress rule with notification on the current element; true, also without one.
    bool Report_PrintProgress(float percent);
    bool PrepareParam_Pattern() { return true; }
    // The thread's wait while nothing is to print: ms of clock time, or until a stop or the complete
    // flag; true when one of them came.
    bool IdleWait(uint32_t ms, const char* where);
    // The number of the last queueing or load that the latest cancel of all found waiting (0: none).
    uint64_t CancelAll_Mark_Get() const;
    // An element taken while a cancel of all came is cancelled by it only when it waited by then: for
    // one queued after that cancel the cancel-all event is reset, for one numbered up to its mark (one
    // the cancel's removal has not taken yet) it is set again.
    void CancelAll_Event_Fit(uint64_t number);

    // ---- print steps (queue thread) ----
    // The area statistic and the history record of the current job element after a print; nothing
    // for another kind of element (true).
    bool UpdatePrintHistoryRelativeInfo();
    // The end-of-job notice: a hot-folder job always leaves the list with its file; another job as the
    // after-print job handling says, unless everything was cancelled. False without a job element.
    bool Do_DeleteJobFile();
    // Carriage to its spit position, waiting for the end.
    bool Run_Motor_2_Origin_X();
    // Feed axis back to its initial position when the machine parks it there, waiting for the end.
    bool Run_Motor_2_Origin_Y();
    // One Y move of distance_mm (negative: the negative direction), waiting for the end.
    bool Move_Y(float distance_mm, bool switchStatus);
    // The medium feed of a mode; every move through Move_Y with the status switched.
    bool FeedPaper(EPreStepMode mode, float forward_mm, float back_mm);

    PrintElement_Queue m_jobElementQueue;
    CElementQueue m_elementQueue{ElementQueue_Capacity};
    CustomConditionVariable_Manual m_cancelAllEvent;
    CustomConditionVariable_Manual m_cancelCurEvent;
    // A library thread gave the running print up (message 18, posted on that thread before the print
    // ends): the job is recorded as not done even when the window's cancel comes after its record.
    std::atomic<bool> m_printAbandoned{false};
    // The current element as a job element (null for other kinds); replaced with it by Input_Set, read
    // by the queue thread only.
    PrintElement_Job* m_curJob = nullptr;
    // Start confirmation of the derived threads: 0 waiting for the operator, 1 refused, 2 go.
    std::atomic<uint8_t> m_printConfirm{0};

private:
    void IdleWait_Hook_Run(const char* where);
    void CancelAllMarked_Hook_Run();

    // Guards m_queued and m_cancelMark, and orders each queueing against the cancels of all.
    mutable std::mutex m_queuedLock;
    uint64_t m_queued = 0;
    uint64_t m_cancelMark = 0;
    mutable std::mutex m_curLock; // guards m_curElement and m_curJob
    std::shared_ptr<PrintElement_Base> m_curElement;
    Notify_PrintQueueManager m_notify;
    std::atomic<bool> m_completeFlag{false};
    std::mutex m_idleLock; // with m_idleWake: the idle wait's wake-up
    std::condition_variable m_idleWake;
    const bool m_inert = false;
};
