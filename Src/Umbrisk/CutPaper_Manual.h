#pragma once
// Manual paper cut: a long-running thread that watches the media-present input and, while the printer
// is Ready, runs the configured paper-cut programme (clean type 3, index AfterPrint_CutPaperIndex of the
// basic settings) through the cleaning runner. The cut is edge-triggered: the thread is armed once it
// has read the input inactive and cuts once for each change to active, so an input that is active at
// start or stays active after a cut does not cut again.
//
// States: 1 Initialize, 2 Condition_Judge, 3 CutPaper_Start, 4 after a run. A failed run ends the
// thread. Commands arrive through one pending word replaced by atomic exchange.
#include <atomic>
#include <string>

#include "CustomThreadBase.h"
#include "EFallowmere.h"

class CutPaper_Manual : public CustomThreadBase
{
public:
    // Commands of the pending word.
    enum ETS : int
    {
        ETS_None = 0,
        ETS_Condition_Judge = 2,
    };

    CutPaper_Manual();
    ~CutPaper_Manual() override;

    // "run two times." and true when the thread already runs; false ("failure") when it does not start.
    bool Create();
    // True when the thread runs, is enabled, the printer is Ready and the board is there; else false
    // with the reason ("Thead_Running = false", "Thead_Enable = false", "Printer_Status = <name>",
    // "ExistBoardPacket = 0", "IsInitCompleted = 0"). It does not read the input; the reason is
    // untouched on true.
    bool IsMatchCondition(std::wstring& reason);
    // Posts a new condition test (2).
    void Param_Update();
    // Requests the end of the thread.
    void Abort();
    // When the thread runs: stops it and waits for its end. Always true.
    bool PowerOff();
    bool Enable_Get() const { return m_enable.load(); }
    void Enable_Set(bool enable) { m_enable.exchange(enable); }

    // Reads and replaces the pending command (0: none).
    int ProcessState_Wait() const { return m_pending.load(); }
    void ProcessState_Wait(int command) { m_pending.exchange(command); }

    // Test hook: the thread has read the input inactive since its last cut, so the next change to
    // active cuts.
    bool IsArmed() const { return m_armed.load(); }

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

private:
    void Preprocess_State();
    bool Initialize();
    bool Condition_Judge();
    bool CutPaper_Start();
    bool Param_Update_Process();
    bool is_match_condition();
    static bool IsMatched_Status(EFallowmere status);

    int m_processState = 0;
    std::atomic<int> m_pending{0};
    std::atomic<bool> m_enable{true};
    // Set once the input has been read inactive; a cut clears it.
    std::atomic<bool> m_armed{false};
};
