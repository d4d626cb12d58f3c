#pragma once
// The state machine every Ve-family sender runs. A sender class is data: its table of rows {state,
// step, successor states}, its abort threshold (its first completion state) and the few steps that are
// its own. Each step takes its successors from the running class's row (State_Next(k)), so the shared
// step bodies serve every class without copies.
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <vector>

#include "EMotorId.h"
#include "SMotorParam.h"
#include "SendPrintCmd_Base.h"
#include "StateRows.h"
#include "StateTrace.h"

class CMoveByDir_Base;
struct SParam_MoveByDir;

class CSendPrintCmd_VeMachine : public CSendPrintCmd_Base
{
public:
    using Step = bool (CSendPrintCmd_VeMachine::*)();
    // No successor in this slot.
    static constexpr int None = -1;
    struct SStateRow
    {
        int state = 0;
        // A derived class's own step is given as static_cast<Step>(&Derived::Step_Name).
        Step step = nullptr;
        std::array<int, 4> next{None, None, None, None};
        const char* name = "";
    };
    // States entered are kept for tests, the newest this many.
    static constexpr size_t StateTrace_Capacity = StateTrace::Capacity;

    // When the sender waits for the print-start signal (state slots of PrintStartSignal_Judge: {no
    // signal needed, signal present, wait for it}). The default: the start-signal mode word decides for
    // every print type.
    struct SPrintStartPolicy
    {
        // False: the mode word is not read; a job always needs the signal.
        bool readMode = true;
        // A pattern (print type other than a job) needs no signal.
        bool jobsOnly = false;
        // A pattern goes to the output switch (slot 1) without waiting; takes precedence over jobsOnly.
        bool patternSwitchesOutput = false;
        // A signal latched by the capture thread (m_capturePrintStartSignal) counts as present.
        bool capturedCounts = false;
    };
    // What a sender class does differently in the shared step bodies. Value-initialised: the default
    // sender's behaviour.
    struct SVariant
    {
        SPrintStartPolicy printStart;
        // Initialize: a failed base initialisation ends the job (the default sender retries it).
        bool initializeFailureEnds = false;
        // Motor2Origin_Wiper_Start: a refused Create ends the job (the default sender ignores it).
        bool wiperCreateJudged = false;
        // The spit count is set by the class's own Spit_Close state; PrepareParam leaves it out.
        bool spitCloseOwnState = false;
        // Last_Procedure only requests the stop, without the base's release.
        bool lastProcedureOnlyStops = false;
    };

    // A Y jog request: the profile with its pulse count replaced by |difference|, its own motor the only
    // one watched, the direction by the sign (Negative below, Positive otherwise), status switching off.
    // False with "failure" when the profile is missing or the distance is outside 32 bits.
    static bool MoveByDir_Request_Build(EMotorParamType profile, int64_t difference, bool prepareMove,
                                        SParam_MoveByDir& request);

    ~CSendPrintCmd_VeMachine() override;

    bool Print_Pause() override;
    bool Print_Abort() override;
    bool Print_Resume() override;
    // Added virtuals come after the request operations.

    int ProcessState_Wait_Get() const;
    void ProcessState_Wait_Set(int value);
    int ProcessState_Get() const { return m_processState.load(); }
    // The states entered so far (a state is recorded when the machine moves into it), oldest first.
    std::vector<int> StateTrace_Get() const { return m_trace.Get(); }
    // Test hook: called on the sender thread with each state as it is entered (empty: none). A hook
    // that blocks holds the machine at that state.
    void StateHook_Set(std::function<void(int state)> hook) { m_trace.Hook_Set(std::move(hook)); }

protected:
    CSendPrintCmd_VeMachine(std::span<const SStateRow> table, int abortThreshold);
    CSendPrintCmd_VeMachine(std::span<const SStateRow> table, int abortThreshold, const SVariant& variant);
    const SVariant& Variant() const { return m_variant; }

    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;
    bool PreprocessState();

    // The running row's k-th successor (None when the row has none there).
    int Next(int k = 0) const;
    // Moves to the running row's k-th successor.
    void State_Next(int k = 0);
    const SStateRow* Row_Find(int state) const;

    // ---- pause, resume, abort and cancel (states 1 to 11) ----
    bool Print_Pause_Start();
    bool Print_Pause_Wait();
    bool Print_Pause_After();
    bool Print_Resume_Start();
    bool Print_Resume_Wait();
    bool Print_Resume_After();
    bool Print_Abort_Start();
    bool Print_Abort_Wait();
    bool Print_Abort_After();
    bool CancelJob_Start();
    bool CancelJob_Wait();

    // ---- job preparation (states 12 to 31) ----
    bool Initialize();
    bool Print_Job_Start();
    bool AutoClean_BeforePrint();
    bool Motor2PrintOrigin_Z_Start();
    bool Motor2PrintOrigin_Z_Wait();
    bool Motor2Origin_Tray_Start();
    bool Motor2Origin_Tray_Wait();
    bool Motor2Origin_Wiper_Start();
    bool Motor2Origin_Wiper_Wait();
    bool Motor2Origin_Y_Start();
    bool Motor2Origin_Y_Wait();
    bool Motor2PrintOrigin_Y_Start();
    bool Motor2PrintOrigin_Y_Wait();
    bool PrepareParam();
    bool PrepareParam_XXXX();
    bool PrintStartSignal_Judge();
    bool PrintStartSignal_Wait();
    bool PrintStartSignal_Process();
    bool PrintStartSignal_Complete();
    bool Before_PrintFirstBand();

    // ---- band loop and job completion (states 32 to 53) ----
    bool WaitBandInfo();
    bool Band_Check_Relative();
    bool CurrentBandInfo_Get();
    bool BandData_Judge();
    bool BandData_Send_Start();
    bool BandData_Send_Wait();
    bool BandCmd_Prepare();
    bool BandCmd_Process();
    bool BandCmd_Process_BandInfo_Add();
    bool BandCmd_Process_BandInfo_Wait();
    bool BandCmd_Process_BandInfo_Complete();
    bool BandCmd_Process_Move();
    bool BandCmd_Process_GotoOrigin_X();
    bool BandCmd_Process_ProcessBeforeEndMove();
    bool Input_Release();
    bool AllBandSendCompleted();
    bool PrintComplete_Start();
    bool PrintComplete_Wait();
    bool RestoreParam_XXXX();
    bool JobComplete_2_DeviceOutput();
    bool Notify_Job_Complete();
    bool Last_Procedure();

    // ---- bodies the other Ve senders share ----
    // A state without work of its own: slot 0.
    bool Pass();
    // Spit count 0 on the board, as a state of its own (classes with SVariant::spitCloseOwnState).
    bool Spit_Close();
    // The base's one-call band-command dispatcher, retried every 100 ms (interruptible) while it cannot
    // go on yet: a full queue, a move that does not start, a band whose commands are not all sent. A
    // record the base can never carry out (BandInfo_IsExecutable) and a band-command thread that failed
    // or ended end the job; so does a board silent for BoardSilence_ms. Done: slot 0.
    bool BandCmd_Process_Retry();
    // The first band's data through the single-channel thread (also where the splitter exists): the
    // record's frames per fire come from the thread's set-up and are stored into the record, and the
    // band's channel-0 command carries them. Start: slot 0 once the thread runs; Wait: slot 0 once it
    // ended normally, stays while it runs; an abnormal end, a refused set-up or start end the job.
    bool FirstBand_SingleChannel_Start();
    bool FirstBand_SingleChannel_Wait();

    // ---- helpers of the step bodies (each file's owner adds its own below its heading) ----
    // Waits for the child procedure in its slot (100 ms); true once it has exited and was deleted.
    bool ChildProcedure_Wait();

    // ---- preparation and band-loop helpers ----
    // A step's successors by slot: Motor2Origin_Tray_Start and Motor2Origin_Y_Start {started, skipped};
    // Motor2PrintOrigin_Y_Start {started, already there}; PrintStartSignal_Judge {no signal needed,
    // signal present, wait for it}; Before_PrintFirstBand and WaitBandInfo {record there, (32 only) pool
    // complete and empty}; BandData_Judge {print data, other}; BandCmd_Process {type 1, 2, 3, 4}; every
    // other step slot 0.

    // Y (or the second Y motor) to a print origin. Which motor, the dead band and the Y print-direction
    // adjustment are the sender's; the motor decides the position read, the profile (7 for Y, 20 for Y2)
    // and the move procedure.
    struct SPrintOriginMove_Y
    {
        int64_t target_pulse = 0;
        EMotorId motor = EMotorId::Y;
        // Differences of this many pulses or fewer are not moved.
        int32_t deadBand_pulse = 0;
        // The difference is turned round for the colour group's Y print direction first.
        bool byYPrintDir = false;
        // Moved only for a job (not a pattern) with the Y origin-sensor and Y-homing flags both set;
        // otherwise NotNeeded without reading the position.
        bool jobWithYFlagsOnly = false;
        // Null: the move is the sender's child procedure (slot, atomic-operation flag). Set: a move
        // started in the background goes here instead, without the flag; the caller owns it.
        CMoveByDir_Base** background = nullptr;
    };
    enum class EOriginMove : uint8_t
    {
        Started,    // the move procedure is in the child slot, the atomic-operation flag set
        NotNeeded,  // within the dead band: no move
        Failed,     // "failure" logged; the flag stays set when it was set
    };
    EOriginMove PrintOrigin_Y_Move(const SPrintOriginMove_Y& move);
    // SPrintOriginMove_Y::jobWithYFlagsOnly: a job (not a pattern) with both Y flags set.
    static bool PrintOrigin_Y_JobWanted();
    // A Motor2PrintOrigin_Y_Start state on that body: slots {started, no move needed}; failure ends.
    bool PrintOrigin_Y_Step(const SPrintOriginMove_Y& move);
    // The slot takes the procedure (started or not); created false ends the job with "failure",
    // true moves to slot 0.
    bool ChildProcedure_Start(CustomThreadBase* procedure, bool created);
    // A child-procedure wait state: stays while the procedure runs; once ended, the flag cleared, slot 0.
    bool ChildProcedure_WaitStep();
    // The end of a record-type move step: done moves on, not done asks again after 100 ms.
    bool MoveStep_Result(bool done);
    // A step that retries or waits on the board, on the base's watch: true while the board answered
    // within BoardSilence_ms, else the job ends ("board not answering", bus message 18).
    bool Board_Retry();
    static void JobTimer_Start();

    std::atomic<int32_t> m_processState{0};
    int32_t m_processState_Save = 0;
    std::atomic<int32_t>* processState_Wait = nullptr;

private:
    void Trace_Enter(int state) { m_trace.Enter(state); }
    // The job timer of the library facade: held while paused.
    static void JobTimer_Stop();
    static void JobTimer_Resume();

    std::span<const SStateRow> m_table;
    int m_abortThreshold = 0;
    SVariant m_variant;
    StateRows<SStateRow> m_rows;
    const SStateRow* m_row = nullptr;
    StateTrace m_trace;
};
