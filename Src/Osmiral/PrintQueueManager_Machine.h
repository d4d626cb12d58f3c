#pragma once
// The print queue thread of every printer style as one state machine. A style is data: its table of
// rows {state, step, successor states} with its own state numbers, and a few switches of what the
// shared steps do (which bus messages it takes, the Z print-origin prompt, the dual-tube sensor mode,
// the idle parking, the hot-folder scan, the pass-number multiple, a refused print, the medium feeds,
// the loop mode and the printing-signal output). Each step takes its successors from the running
// row (State_Next(k)), so one body serves every style.
//
// OneLoop handles one event of the thread's own queue per call, else runs the step of the current
// state; a false step, or a state the table does not hold, logs "m_processState = " with the state,
// stops the thread and ends the loop. The states entered are kept in a bounded trace with a hook for
// tests.
//
// Cancels: both cancel events are reset when Input_Apply starts, before it takes an element, and
// StartPrint begins no print while either is set, so a cancel made at any moment before a print
// begins ends the element without that print. A cancel of all takes only what waited when it came
// (the element queue's entries and the job-element queue's load up to its mark): an element queued
// after it, also one taken while the cancel came, prints in its turn.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "PrintQueueManager_Base.h"
#include "StateRows.h"
#include "StateTrace.h"

// The message bus's numbers (its library is linked privately).
enum class EBrannochId : int32_t;

class PrintQueueManager_Machine : public PrintQueueManager_Base
{
public:
    using Step = bool (PrintQueueManager_Machine::*)();
    // No successor in this slot.
    static constexpr int None = -1;
    struct SStateRow
    {
        int state = 0;
        // A style's own step is given as static_cast<Step>(&Derived::Step_Name).
        Step step = nullptr;
        std::array<int, 3> next{None, None, None};
        const char* name = "";
    };

    // The events of the thread's own queue; every style's ETS has these values.
    enum class EEvent : int32_t
    {
        PrintPercent_Update = 1,
        RemoveAllRestPrintElement = 2,
    };
    static constexpr int EventQueue_Capacity = 256;
    // The state every style enters once Prepare has registered its bus callback.
    static constexpr int State_First = 3;

    // What the idle parking switches besides the drive outputs and the axes.
    enum class EParking
    {
        SuctionOff,        // the suction-port output off
        Plain,             // nothing else
        YOriginFlagClear,  // the Ve82 sender's Y-origin sensor flag cleared
    };
    // When the hot-folder scan posts message 40.
    enum class EHotFolderScan
    {
        UnlessClientSends,  // a file lies there and no print-data client is sending
        Always,             // a file lies there
        ValidFilesOnly,     // the first file judged is a RIP file; one that is not is deleted
    };
    enum class EPassMultiple
    {
        None,
        NozzleType,              // 2 for feathering nozzle type 4
        NozzleTypeAndFeatherMode // 2 for nozzle type 4 with a feathering mode other than 0
    };
    // The after-print feed of the settings' second triple.
    enum class EAfterPrintFeed
    {
        None,
        EachPrint,  // after every print, whatever ended it
        LastPrint,  // once, after the last print of an element not cancelled
    };
    struct SStyle
    {
        bool carriageHeight = false;  // message 15: the job's carriage-height progress
        bool zOriginPrompt = false;   // messages 69 and 70
        bool dualTube = false;        // the dual-tube sensor mode around an element
        EParking parking = EParking::Plain;
        EHotFolderScan scan = EHotFolderScan::UnlessClientSends;
        EPassMultiple passMultiple = EPassMultiple::None;
        bool refusedBeginCancelsAll = false;  // a refused Print_Begin cancels the whole queue
        bool jobElementRequired = false;      // a job print type that is no job element fails the step
        EAfterPrintFeed afterPrintFeed = EAfterPrintFeed::None;
        bool loopModeReversal = false;        // loop mode 3 turns the print way between prints
        bool printingSignal = false;          // the printing-signal output on while an element prints
        // Set: a failed step also posts message 6, the stop texts followed by "(<this>)".
        const char* failureMessageSource = nullptr;
    };

    // Stops and joins the thread before anything is freed.
    ~PrintQueueManager_Machine() override;

    // The base's cancel (cancel-all event, abort), then the removal of what waits, on the thread.
    bool CancelAllJob() override;

    int ProcessState_Get() const { return m_processState.load(); }
    // The states entered so far, oldest first.
    std::vector<int> StateTrace_Get() const { return m_trace.Get(); }
    // Test hook: called on the queue thread with each state entered, after the step that moved there
    // and before that state's step runs (empty: none). A hook that blocks holds the thread.
    void StateHook_Set(std::function<void(int state)> hook) { m_trace.Hook_Set(std::move(hook)); }

    // The bus callback: true for a null context, otherwise the context's Brannoch_Procedure.
    static bool BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length);

protected:
    PrintQueueManager_Machine(std::span<const SStateRow> table, const SStyle& style);
    // The table of the default, Lo2 and Lo3 threads: one element runs 5, 9, 10, 11, 12, 13, 15, 14, 16,
    // 17, then 11 to 17 for each further print, then 18, 19, 20 or 21, 22; their styles differ only in
    // what the steps do.
    static std::span<const SStateRow> Table_Common();

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // Messages 11 and 14 queue a progress event (a full queue: "failure", false); 15 and 70 as the
    // style takes them; any other is ignored.
    bool Brannoch_Procedure(EBrannochId id, const unsigned char* data, unsigned int length);
    // What waited when the last cancel of all came: those elements back to idle (one queued again
    // since stays queued), the job-element queue emptied unless loaded since; the current element is
    // left to the cancel-all event. A waiting job the print-data server holds is let go, a waiting
    // hot-folder job leaves the list with its file kept (WaitingJob_Release).
    bool RemoveAllRestPrintElement();

    int Next(int k = 0) const;
    void State_Next(int k = 0);
    const SStyle& Style() const { return m_style; }
    // The current element's print type, None without one.
    EPrintType CurPrintType() const;

    // ---- idle cycle ----
    bool Initialize();
    bool PrepareParam_HotFolder();
    bool Input_Apply();
    bool Judge_Complete_Flag();
    bool HotFolder_Scan();
    bool Input_Empty();
    // ---- one element ----
    bool Judge_PrintElement_Type();
    bool PrepareBeforePrint();
    bool FeedPaper_BeforePrint();
    bool StartPrint();
    bool WaitOneJobPrintComplete();
    bool Job_PrintHistory();
    bool UpdatePrintElementFlag();
    bool FeedPaper_AfterPrint();
    bool PrintTimes_Completed();
    bool Motor_2_Origin_X();
    bool PrintElement_Judge();
    bool PrintElement_Pattern_Release();
    bool PrintElement_Job_DeleteFile();
    bool Input_Reset();
    bool Last_Procedure();

private:
    void Event_Handle(int32_t event);
    bool Event_Push(EEvent event);
    void Failure_Message_Post();
    bool HotFolder_Scan_ValidFiles();
    // Posts a hot-folder search request, waits the idle period and moves on to the successor `take`,
    // or to the successor `park` when the request before this one led to no element and none waits
    // now (a stop or the complete flag during the wait: `take`).
    void HotFolder_Request(int take, int park);
    // The printing-signal output on or off by its name; an empty name is no output (true).
    bool PrintingSignal_Switch(bool on);

    const StateRows<SStateRow> m_rows;
    const SStyle m_style;
    const SStateRow* m_row = nullptr;
    std::atomic<int32_t> m_processState{0};
    // A step moved the machine (also into the state it runs): traced once the step is over.
    bool m_moved = false;
    std::unique_ptr<CRyxQueue<int32_t>> m_events;
    StateTrace m_trace;
    // Files of the current valid-files scan whose deletion failed; emptied when the scan ends.
    std::set<std::wstring> m_scanSkipped;
    // Files whose deletion failed and was logged, while they stay.
    std::set<std::wstring> m_scanUndeletable;
    // The last hot-folder search request has led to no element yet (no element taken since).
    bool m_scanUnanswered = false;
    // Hot-folder files (native paths) whose names do not convert exactly: left out of the scans,
    // logged once while they stay.
    std::set<std::string> m_scanNamesPassedOver;
    // This thread switched the printing-signal output on and not yet off.
    bool m_printingSignalOn = false;
};
