#pragma once
// The state machine every flatbed (Lo-family) sender runs over the USB generation of the device layer.
// A Lo class is its state table (each step's number and successors, by step), its difference record
// (the rows in which the classes differ, as data) and overrides where a body differs in substance.
// Steps name successors by step (Next(k), State_Go), so one body serves every class.
//
// Owners of the bodies, one file each: SendPrintCmd_LoMachine.cpp (life cycle, dispatch, Initialize,
// Print_Job_Start, Last_Procedure), _Requests.cpp (requests, bus callback, emergency and abort),
// _Pause.cpp (pause and resume), _End.cpp (cancel and job end), _Prepare.cpp (job start, parameters,
// start signal), _Band.cpp (intake, band commands, per-pass protocol), _Move.cpp (move, origin and
// end-move bands), _Uv.cpp (UV lamps and range), _UvPass.cpp (the UV-lamp pass).
#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "EBrannochId.h"
#include "EDirectionGeneral.h"
#include "LoDiff_Band.h"
#include "LoDiff_Machine.h"
#include "LoDiff_Prepare.h"
#include "LoStep.h"
#include "SendPrintCmd_Base.h"
#include "StateTrace.h"

class SendPrintData_U;
struct SMotorParam;
class BandInfo_Base;
template <typename T>
class CRyxPtrQueueBuffer;

struct SLoDifferences
{
    // Step texts and log lines begin with it ("Lo1:").
    const char* prefix = "Lo1:";
    SLoDiff_Machine machine;
    SLoDiff_Prepare prepare;
    SLoDiff_Band band;
};

class SendPrintCmd_LoMachine : public CSendPrintCmd_Base
{
public:
    struct SLoStateRow
    {
        ELoStep step = ELoStep::None;
        int state = 0;
        // Successor steps by slot; a row whose step waits lists only where it goes then. The slots'
        // meaning is the step's (commented at each body and in the tables). Six: the band dispatch
        // has that many targets.
        static constexpr int NextSlots = 6;
        std::array<ELoStep, NextSlots> next{ELoStep::None, ELoStep::None, ELoStep::None,
                                            ELoStep::None, ELoStep::None, ELoStep::None};
    };

    // Stops and joins the sender thread first; removes the bus callback; stops and deletes a writer
    // still held.
    ~SendPrintCmd_LoMachine() override;

    bool Print_Pause() override;
    bool Print_Abort() override;
    bool Print_Resume() override;

    int ProcessState_Wait_Get() const;
    void ProcessState_Wait_Set(int value);
    int ProcessState_Get() const { return m_processState.load(); }
    // The states entered so far, oldest first; the hook is called on the sender thread as each is
    // entered (a hook that blocks holds the machine there).
    std::vector<int> StateTrace_Get() const { return m_trace.Get(); }
    void StateHook_Set(std::function<void(int state)> hook) { m_trace.Hook_Set(std::move(hook)); }
    // The class's number of a step (-1: the class has no such step) and the step of a number.
    int State_Of(ELoStep step) const;
    ELoStep Step_Of(int state) const;
    const SLoDifferences& Differences() const { return m_diff; }

    static bool BrannochProc(void* context, EBrannochId id, const unsigned char* data, unsigned int length);

    // UV lamps and their effective range (tests call UV_Rang_Set directly; no step does).
    bool Uv_Device_Set(bool on);
    bool UV_Rang_Set_Mode2(EDirectionGeneral direction, int first, int second);
    bool UV_Rang_Set(EDirectionGeneral direction, int first, int second);
    // The waveform selection the job start writes: entry i is head i's waveform mode - 1, the rest 0.
    static std::array<unsigned short, 128> WaveSelection_Get();

protected:
    SendPrintCmd_LoMachine(std::span<const SLoStateRow> table, int noStepState, const SLoDifferences& diff);

    bool Prepare() override;
    bool OneLoop() override;
    void Finally() override;
    bool PreprocessState();
    bool BrannochProc_Internal(EBrannochId id, const unsigned char* data, unsigned int length);

    // ---- navigation ----
    // The running row's k-th successor step (None when it has none there).
    ELoStep Next(int k = 0) const;
    // Moves to the class's number of the step; a step the class does not have: "failure", false.
    bool State_Go(ELoStep step);
    // Moves to the running row's k-th successor.
    bool State_Next(int k = 0) { return State_Go(Next(k)); }
    // Moves on and posts the step text of where it went (prefix + text); false as State_Go.
    bool State_Go_Post(ELoStep step, const wchar_t* textAfterPrefix);
    bool State_Next_Post(int k, const wchar_t* textAfterPrefix) { return State_Go_Post(Next(k), textAfterPrefix); }
    // Moves to a state by number (a saved state); a number outside the table: "failure", false.
    bool State_Set(int state);
    // Assigns prefix + text to m_pStepInfo and posts it as the step text.
    void StepInfo_Post(const std::wstring& textAfterPrefix);
    // Posts exactly this text (" " at the job end, "" in Finally).
    void StepInfo_PostRaw(const std::wstring& text);

    // Micro-spit closing at the job's start: at most MicroSpit_Attempts closes MicroSpit_Interval_ms apart.
    static constexpr int MicroSpit_Attempts = 20;
    static constexpr uint32_t MicroSpit_Interval_ms = 50;
    // The sleep of a loop while the link is down or the machine not ready.
    static constexpr uint32_t Idle_ms = 10;
    // The value of a UV range end that means "no range".
    static constexpr unsigned UvRange_None = 0x7FFFFFFF;

    // Clears the board's UV effective range (every end "no range").
    bool UvRange_Clear();
    // Word 8 of the data-processing options' common data (11, 13, 14: the first style's data forms).
    static int DataProcedureKind();
    // Settings and board reads every area of the machine asks: the debug mode of the common settings;
    // double-Y stepping (the axis' switch and both data-processing switches); the height-check sensor,
    // counted only on a machine with Z and a height-check mode.
    static bool DebugMode();
    static bool DoubleY_Stepping();
    static bool HeightSensor_On();
    // A move is started as its parameters, then its start; false when either is refused.
    static bool Move_Start(EMotorId motor, EDirectionGeneral direction, const SMotorParam& profile);
    // A step text from a narrow (ASCII) string.
    static std::wstring Widen(const char* text);

    // ---- child (step) procedure in m_childProcedure, with the atomic-operation flag ----
    // Takes the procedure into the slot and sets the flag; a procedure that did not start is deleted,
    // the flag cleared and false returned.
    bool ChildProcedure_Start(CustomThreadBase* procedure, bool started);
    // True once the procedure has ended (Wait_Exit(100)); it is then deleted and the flag cleared.
    bool ChildProcedure_Ended();

    // ---- the steps (virtual: a class overrides a body that differs in substance) ----
    // Machine (SendPrintCmd_LoMachine.cpp)
    virtual bool Initialize();
    virtual bool Print_Job_Start();
    virtual bool Last_Procedure();
    // Requests and emergency (_Requests.cpp)
    virtual bool Print_Emergency_Start();
    virtual bool Print_Emergency_Wait();
    virtual bool Print_Emergency_After();
    virtual bool Print_Emergency_After_Action();
    virtual bool Print_Pause_After();
    virtual bool Print_Abort_Start();
    virtual bool Print_Abort_Wait();
    virtual bool Print_Abort_After();
    // Pause and resume procedures (_Pause.cpp)
    virtual bool Print_Pause_Start();
    virtual bool Print_Pause_Wait();
    virtual bool Print_Resume_Start();
    virtual bool Print_Resume_Wait();
    virtual bool Print_Resume_After();
    // Cancel and job end (_End.cpp)
    virtual bool CancelJob_Start();
    virtual bool CancelJob_Wait();
    virtual bool AllBandSendCompleted();
    virtual bool PrintComplete_Start();
    virtual bool PrintComplete_Wait();
    virtual bool RestoreParam_XXXX();
    virtual bool JobComplete_2_DeviceOutput();
    virtual bool Notify_Job_Complete();
    // Job start, parameters, start signal (_Prepare.cpp)
    virtual bool Check_RepeatPrinting();
    virtual bool AutoClean_BeforePrint();
    virtual bool AutoClean_BeforePrint_CloseSpit();
    virtual bool Motor2PrintOrigin_Z_Start();
    virtual bool Motor2PrintOrigin_Z_Wait();
    virtual bool Motor2Origin_Tray_Start();
    virtual bool Motor2Origin_Tray_Wait();
    virtual bool Motor2Origin_Wiper_Start();
    virtual bool Motor2Origin_Wiper_Wait();
    virtual bool Motor2Origin_Y_Start();
    virtual bool Motor2Origin_Y_Wait();
    virtual bool Motor2PrintOrigin_Y_Start();
    virtual bool Motor2PrintOrigin_Y_Wait();
    virtual bool BeforePrinting_findLimit_x_Start();
    virtual bool BeforePrinting_findLimit_x_Wait();
    virtual bool BeforePrinting_Move_y_Start();
    virtual bool BeforePrinting_Wait_y_Start();
    virtual bool BeforePrinting_Wait_y_Finish();
    virtual bool DualTubeSensorMode_Check();
    virtual bool DualTubeSensorMode_Check_Wait();
    virtual bool PrepareParam();
    virtual bool PrepareParam_XXXX();
    virtual bool Check_startprint_io_status();
    virtual bool PrintStartSignal_Judge();
    virtual bool PrintStartSignal_Wait();
    virtual bool PrintStartSignal_Process();
    virtual bool PrintStartSignal_Complete();
    virtual bool Before_PrintFirstBand();
    // Not a state: the waveform selection, written again after a pause, a band and a move. Always true.
    virtual bool PrepareParam_DpiAndWave();
    // Band intake and commands, per-pass protocol (_Band.cpp)
    virtual bool WaitBandInfo();
    virtual bool Band_Check_Relative();
    virtual bool CurrentBandInfo_Get();
    virtual bool BandCmd_IsMotorBusy_X();
    virtual bool BandCmd_Move2StartPos_X_Start();
    virtual bool BandCmd_Prepare();
    virtual bool BandCmd_Process();
    virtual bool BandCmd_Process_SetParam();
    virtual bool BandCmd_Process_SetUVLight();
    virtual bool BandCmd_Process_IsMotorBusy_X();
    virtual bool BandCmd_Process_IsMotorBusy_Y();
    virtual bool BandCmd_Process_FireStart();
    virtual bool BandCmd_Process_CarMove2Printing();
    virtual bool BandCmd_Process_CheckPassDone();
    virtual bool BandCmd_Process_IsPrintOK();
    virtual bool BandCmd_Process_Step_Y_Move();
    virtual bool BandCmd_Process_IsPrintJetOutOK();
    virtual bool BandCmd_Process_SetUVLight2();
    virtual bool BandCmd_Process_CarMoveBack();
    virtual bool BandCmd_Process_BandInfo_Complete();
    virtual bool Input_Release();
    // Dumps the head board's registers 0x4100-0x41FF to the log after a jet-out mismatch.
    void Read_HeadBord_Reg();
    // Move, origin and end-move bands (_Move.cpp)
    virtual bool BandCmd_Process_Move();
    virtual bool BandCmd_Process_Move_WaitYStop();
    virtual bool BandCmd_Process_WaitHardwareStop();
    virtual bool BandCmd_Process_GotoOrigin_X();
    virtual bool BandCmd_Process_ProcessBeforeEndMove();
    // Lo2's own Y target move: started here, its end awaited by BandCmd_Process_WaitHardwareStop.
    bool Move_DirectY(const BandInfo_Base& band);
    // Lo3 keeps a job's Y target as the stored Y target of the colour group's print direction.
    void YTarget_Store(int32_t target);
    // UV-lamp vertical-motion pass of a type-5 record (_UvPass.cpp): the step runs the three parts in
    // one call, each to its end, and releases the record whatever they return.
    virtual bool BandCmd_Process_UVLamp_V_Motion();
    bool UVLamp_V_Motion_move2startpos(const BandInfo_Base& record);
    bool UVLamp_V_Motion_move2printting(const BandInfo_Base& record);
    bool UVLamp_V_Motion_moveystep(int yStep);

    // ---- members (the sender thread owns them; atomics are touched by the request operations and the
    // bus callback) ----
    std::atomic<int32_t> m_processState{0};
    int32_t m_processState_Save = 0;
    std::unique_ptr<std::atomic<int32_t>> m_processState_Wait;
    SendPrintData_U* m_pSendPrintData = nullptr;
    CRyxPtrQueueBuffer<BandInfo_Base>* m_pBandInfoQueue = nullptr;
    std::unique_ptr<std::wstring> m_pStepInfo;
    std::unique_ptr<std::wstring> m_pColorInfoString;
    bool m_isFirstBand = false;
    unsigned m_unJetOutNext = 0;
    std::atomic<unsigned> m_unJetOutPrev{0};
    int32_t m_jetOutExtra = 0;
    int32_t m_xCurPosition = 0;
    int32_t m_xPassEndPos = 0;
    std::atomic<bool> m_isRepeatPrintPause{false};
    std::atomic<bool> m_isHeightSensorStop{false};
    bool m_isUvOriginAtRight = true;
    int32_t m_lastStepY = 0;
    int32_t m_xStartTarget = 0;
    // The record in hand whose band BandCmd_Process_BandInfo_Complete has booked (progress, bus message
    // 11, the cleaning pass): a pause it asks for comes back to the step, which then books nothing twice.
    // Cleared when the record goes back to the pool.
    const BandInfo_Base* m_bandBooked = nullptr;

private:
    // Up to 20 closes of an open micro spit (the texts as the class posts them).
    void MicroSpit_Close();
    // The link and machine-ready check at the top of a loop: idle true when the loop must only wait. A
    // link down for BoardSilence_ms of clock time: "USB link down", bus message 18, false.
    bool Link_Idle(bool& idle);
    // Stops and deletes the band-data writer held, if any.
    void Writer_Release();
    // False once the link has been down BoardSilence_ms of clock time in a row (logged "USB link down"
    // and bus message 18 once; m_linkLost set); true otherwise.
    bool Link_Watch();
    // Records the current state in the trace when it differs from the last one recorded (a state the
    // bus callback set is recorded by the sender thread at its next loop).
    void Trace_Sync();
    // Moves to the running row's first successor and (text) posts that step's job-end text.
    bool JobEnd_Next(bool text);
    // Band_Check_Relative, BandCmd_IsMotorBusy_X, BandCmd_Move2StartPos_X_Start: where a pause is taken.
    bool IsGateState(int state) const;
    // "Print Abort Start" and the like, with the prefix where the class posts it.
    void RequestText_Post(const std::wstring& text);

    using StepFn = bool (SendPrintCmd_LoMachine::*)();
    static StepFn StepFn_Of(ELoStep step);
    // Runs the step of the current state; a state without a step logs "default:success = false".
    bool Step_Run(int state, bool& hasStep);

    std::span<const SLoStateRow> m_table;
    int m_noStepState = 0;
    SLoDifferences m_diff;
    // Rows by state number and numbers by step (null / -1 where the class has none).
    std::vector<const SLoStateRow*> m_rowByState;
    std::array<int, static_cast<size_t>(ELoStep::Count)> m_stateByStep{};
    StateTrace m_trace;
    // Clock time at which the link was first seen down in a row (-1: linked).
    int64_t m_linkDownSince_ms = -1;
    // Prepare changed the printer status to Printing, so Finally puts it back.
    bool m_statusChanged = false;
    // The link stayed down past the silence limit: the job ends.
    bool m_linkLost = false;
    int m_tracedState = -1;
};
