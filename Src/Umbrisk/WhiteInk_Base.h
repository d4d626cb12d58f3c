#pragma once
// The common body of the two white-ink threads (circulation and stirring): one configured main-board
// drive output switched on for a run time and off for an interval, over and over, while the run
// condition holds. The output is switched only by its name (the other outputs of the board keep their
// state); on the USB family the switching has no effect on the board and succeeds.
//
// States: 1 Initialize, 2 Condition_Judge, 3 switch on, 4 run time, 5 Interval_Start, 6 Interval_Wait,
// 7 Param_Update_Process (the circulation only). Commands arrive through one pending word replaced
// by atomic exchange; a later command overwrites one not yet taken.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "CTiberonTimer.h"
#include "CustomThreadBase.h"
#include "EFallowmere.h"

struct SWhiteInk_Drive;

class WhiteInk_Base : public CustomThreadBase
{
public:
    ~WhiteInk_Base() override;

    // True and nothing started when the ink-cart list holds no white unit; "run two times." and true
    // when the thread already runs; false ("failure") when it does not start.
    bool Create();
    // True when the thread runs, is enabled, the printer status fits and the board is there; else false
    // with the reason ("Thead_Running = false", "Thead_Enable = false", "Printer_Status = <name>",
    // "ExistBoardPacket = 0", "IsInitCompleted = 0"). The reason is untouched on true.
    bool IsMatchCondition(std::wstring& reason);
    // Asks the thread for a new cycle after the settings changed.
    void Param_Update();
    // Switches the output off, then requests the end of the thread.
    void Abort();
    // When the thread runs: switches the output off, stops it and waits for its end. Always true.
    bool PowerOff();
    bool Enable_Get() const { return m_enable.load(); }
    void Enable_Set(bool enable) { m_enable.exchange(enable); }
    // True when the ink-cart list holds a white unit.
    static bool IsPermit_Create_Thread();

    // Reads and replaces the pending command (0: none).
    int ProcessState_Wait() const { return m_pending.load(); }
    void ProcessState_Wait(int command) { m_pending.exchange(command); }

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // Test hook: called after each switch of a white-ink output that the board accepted, on the
    // switching thread (null: none).
    using SwitchHook = std::function<void(const WhiteInk_Base& thread, bool on)>;
    static void Switch_Hook_Set(SwitchHook hook);

protected:
    WhiteInk_Base();

    // ---- what the two threads do differently ----
    virtual const char* ThreadName_Get() const = 0;
    // A copy of the record, read anew at each use.
    virtual SWhiteInk_Drive Record_Get() const = 0;
    virtual bool IsMatched_Status(EFallowmere status) const = 0;
    // The command Param_Update posts.
    virtual int ParamUpdate_Command() const = 0;
    // A pending command the thread accepts as its next state.
    virtual bool Command_IsAccepted(int command) const = 0;
    // The output switches under each thread's own names.
    virtual bool Output_On() = 0;
    virtual bool Output_Off() = 0;

    // The shared switching by the record's output name: the name must be one main-board output bit.
    // Off does nothing and answers false while the printer is Offline. Failures are logged in the
    // caller's scope.
    bool Output_Switch_On();
    bool Output_Switch_Off();

    // The steps whose names differ between the two threads (states 3 and 4).
    bool Output_Start();
    bool Output_Wait();

private:
    void Switch_Report(bool on) const;
    void Preprocess_State();
    bool Initialize();
    bool Condition_Judge();
    bool Interval_Start();
    bool Interval_Wait();
    bool Param_Update_Process();
    bool is_match_condition();
    int PhaseSeconds() const;

    int m_processState = 0;
    std::atomic<int> m_pending{0};
    std::atomic<bool> m_enable{true};
    CTiberonTimer m_phaseTimer;
    bool m_outputOn = false;
};
