/*
 * Runs a print job as a state machine on its own thread: the state number selects a table row, the
 * row names the step, and the step's member function does the work and picks a follower. Prepare
 * claims the printer, starts the band-data writer and enters Initialize. OneLoop then checks the
 * USB link, lets PreprocessState change the state and runs one step per turn. A step that has to
 * wait returns true without changing the state and is called again; false ends the job. Finally
 * hands back the record, the writer and the printer status.
 */
#include "SendPrintCmd_LoMachine.h"

#include <algorithm>
#include <array>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_DPOption.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_DPConfig.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "Quintara_Global.h"
#include "SendPrintData_U.h"
#include "Serialize_DeviceDrive.h"
#include "Tessaline.h"

// Builds lookups in both directions, so each change of state costs an index instead of a search.
// The rows are not copied: m_rowByState points into the table, which therefore has to outlive the
// machine.
SendPrintCmd_LoMachine::SendPrintCmd_LoMachine(std::span<const SLoStateRow> table, int noStepState,
                                               const SLoDifferences& diff)
    : m_processState_Wait(std::make_unique<std::atomic<int32_t>>(0)),
      m_pStepInfo(std::make_unique<std::wstring>()),
      m_pColorInfoString(std::make_unique<std::wstring>()),
      m_table(table),
      m_noStepState(noStepState),
      m_diff(diff)
{
    // Styles leave steps out; -1 marks a step without a row, and State_Go refuses it.
    m_stateByStep.fill(-1);
    // Starting from noStepState gives that number an index even if no row is higher. For the third
    // style the highest row is 70, so there are 71 entries, with null at 0 and 63.
    int maxState = noStepState;
    for (const auto& row : m_table)
        maxState = std::max(maxState, row.state);
    m_rowByState.assign(static_cast<size_t>(maxState) + 1, nullptr);
    for (const auto& row : m_table)
    {
        m_rowByState[static_cast<size_t>(row.state)] = &row;
        // If two rows named the same step, the later one would win here, so a step may appear only
        // once in a table.
        m_stateByStep[static_cast<size_t>(row.step)] = row.state;
    }
    // Registered after the lookups are filled, so that a callback arriving at once finds them
    // complete.
    CM_Helper::Callback_Add(this, BrannochProc);
}

SendPrintCmd_LoMachine::~SendPrintCmd_LoMachine()
{
    // The thread first: nothing below may run beside a step.
    StopAndWaitExit(CTiberonClock::Infinite);
    CM_Helper::Callback_Remove(this, BrannochProc);
    // Already null if Writer_Release has run; otherwise the writer created in Prepare is still
    // owned here.
    if (m_pSendPrintData)
    {
        m_pSendPrintData->StopAndWaitExit(CTiberonClock::Infinite);
        delete m_pSendPrintData;
        m_pSendPrintData = nullptr;
    }
}

int SendPrintCmd_LoMachine::State_Of(ELoStep step) const
{
    const auto i = static_cast<size_t>(step);
    return i < m_stateByStep.size() ? m_stateByStep[i] : -1;
}

ELoStep SendPrintCmd_LoMachine::Step_Of(int state) const
{
    if (state < 0 || static_cast<size_t>(state) >= m_rowByState.size() || !m_rowByState[static_cast<size_t>(state)])
        return ELoStep::None;
    return m_rowByState[static_cast<size_t>(state)]->step;
}

// Reads the follower from the row of the current state, so a step has to call it before it changes
// the state. A bad slot number or a state without a row gives None.
ELoStep SendPrintCmd_LoMachine::Next(int k) const
{
    const int state = m_processState.load();
    if (k < 0 || k >= SLoStateRow::NextSlots || state < 0 || static_cast<size_t>(state) >= m_rowByState.size() ||
        !m_rowByState[static_cast<size_t>(state)])
        return ELoStep::None;
    return m_rowByState[static_cast<size_t>(state)]->next[static_cast<size_t>(k)];
}

// Changes the state only if the style has a row for the step. On failure the old state stays, and
// the false a step passes on ends the job.
bool SendPrintCmd_LoMachine::State_Go(ELoStep step)
{
    KLOG_SCOPE();
    const int state = State_Of(step);
    if (state < 0)
    {
        KLOG(Error) << "failure: no state for step " << LoStep_Name(step);
        return false;
    }
    m_processState.store(state);
    Trace_Sync();
    return true;
}

// Takes a raw number, unlike State_Go. Null rows are refused, and with them 0 and the number
// without a step.
bool SendPrintCmd_LoMachine::State_Set(int state)
{
    if (state < 0 || static_cast<size_t>(state) >= m_rowByState.size() || !m_rowByState[static_cast<size_t>(state)])
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no step at state " << state;
        return false;
    }
    m_processState.store(state);
    Trace_Sync();
    return true;
}

// Records a state only when it differs from the last one traced, so a step that polls a hundred
// times leaves one entry. OneLoop calls it too, to catch changes made by PreprocessState.
void SendPrintCmd_LoMachine::Trace_Sync()
{
    const int state = m_processState.load();
    if (state == m_tracedState)
        return;
    m_tracedState = state;
    m_trace.Enter(state);
}

bool SendPrintCmd_LoMachine::State_Go_Post(ELoStep step, const wchar_t* textAfterPrefix)
{
    if (!State_Go(step))
        return false;
    StepInfo_Post(textAfterPrefix);
    return true;
}

void SendPrintCmd_LoMachine::StepInfo_Post(const std::wstring& textAfterPrefix)
{
    std::wstring text = Widen(m_diff.prefix);
    text += textAfterPrefix;
    StepInfo_PostRaw(text);
}

void SendPrintCmd_LoMachine::StepInfo_PostRaw(const std::wstring& text)
{
    *m_pStepInfo = text;
    CM_Helper::post_message_StepInfo(*m_pStepInfo);
}

// The array is filled by position: null for None, then one function for each name in LO_STEPS.
// That list must keep the order of ELoStep, or a step would run another one's function.
SendPrintCmd_LoMachine::StepFn SendPrintCmd_LoMachine::StepFn_Of(ELoStep step)
{
    static constexpr std::array<StepFn, static_cast<size_t>(ELoStep::Count)> fns = {
        nullptr,
#define LO_STEP_FN(name) &SendPrintCmd_LoMachine::name,
        LO_STEPS(LO_STEP_FN)
#undef LO_STEP_FN
    };
    const auto i = static_cast<size_t>(step);
    return i < fns.size() ? fns[i] : nullptr;
}

// hasStep lets the caller tell a step that failed from a state with nothing to run; both return
// false.
bool SendPrintCmd_LoMachine::Step_Run(int state, bool& hasStep)
{
    const ELoStep step = state == m_noStepState ? ELoStep::None : Step_Of(state);
    const StepFn fn = StepFn_Of(step);
    hasStep = fn != nullptr;
    return hasStep && (this->*fn)();
}

// ---- life cycle ----

bool SendPrintCmd_LoMachine::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    StepInfo_Post(L"Prepare");
    m_isHeightSensorStop.store(false);
    m_unJetOutPrev.store(0);
    m_unJetOutNext = 0;
    m_jetOutExtra = 0;
    m_lastStepY = 0;
    m_xStartTarget = 0;
    // All values carried from band to band are reset before the printer is claimed, so a second
    // job on the same object does not begin with the first one's offsets or its lost link.
    m_isRepeatPrintPause.store(false);
    m_linkDownSince_ms = -1;
    m_linkLost = false;
    const bool atRight = DLM_Helper::IsMachOrigenAtRight();
    if (m_diff.machine.originSideToXMoves)
        m_isOriginAtRight = atRight;
    else
        m_isUvOriginAtRight = atRight;
    // Succeeds only from Ready. m_statusChanged is set after it, so that Finally resets the status
    // only if this job took it.
    if (!PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Ready, EFallowmere::Printing))
    {
        KLOG(Error) << "failure: the printer is not ready";
        return false;
    }
    m_statusChanged = true;
    if (!DebugMode())
        MicroSpit_Close();
    PS_Helper::DisconnectFlag_Clear();
    if (!DCC_Helper::Cmd_Print_Data_Clear())
    {
        KLOG(Error) << "failure: print data not cleared";
        return false;
    }
    // Drops a writer left from an earlier run before a new one is made, since the member holds
    // just one.
    Writer_Release();
    const SWhiteInk_loop& loop = GC_Helper::DeviceDrive().WhiteInk_loop();
    if (loop.Enable)
        DCC_Helper::DeviceWhiteInkloop(loop.Interval_s, loop.RunTime_s, false);
    auto* writer = new SendPrintData_U();
    if (!writer->Create(m_param.bandInfoQueue))
    {
        KLOG(Error) << "failure: band-data writer";
        // Until it is stored in the member the writer belongs to this function. After that, a
        // failed Start leaves it for Writer_Release or the destructor.
        delete writer;
        return false;
    }
    m_pSendPrintData = writer;
    m_pBandInfoQueue = writer->GetProcessor_Output();
    if (!writer->Start("SendPrintData_U"))
    {
        KLOG(Error) << "failure: band-data writer not started";
        return false;
    }
    return State_Go(ELoStep::Initialize);
}

// Looks, closes and waits, up to MicroSpit_Attempts times; a stop request during the wait ends it
// early. A spit that stays open does not fail Prepare.
void SendPrintCmd_LoMachine::MicroSpit_Close()
{
    if (m_diff.machine.microSpitTextsPosted)
        StepInfo_Post(L"Prepare to close MicroSpit ");
    for (int attempt = 0; attempt < MicroSpit_Attempts; ++attempt)
    {
        if (!DLM_Helper::IsMicroSpitOpen())
            return;
        DLM_Helper::CloseMicroSpit();
        if (WaitStop(MicroSpit_Interval_ms))
            return;
    }
    if (DLM_Helper::IsMicroSpitOpen() && m_diff.machine.microSpitTextsPosted)
        StepInfo_Post(L"Prepare to close MicroSpit failed!");
}

// Returns false once the link has been down for BoardSilence_ms. With a limit of L and the first
// miss seen at 10000, it gives up at 10000 + L; a link that returns sooner clears the time and the
// next outage counts from zero. After giving up, m_linkLost keeps the answer false until the next
// Prepare, even if the link comes back.
bool SendPrintCmd_LoMachine::Link_Watch()
{
    if (DLM_Helper::GetUsbLinkStatus())
    {
        m_linkDownSince_ms = -1;
        return !m_linkLost;
    }
    if (m_linkLost)
        return false;
    // An unplugged board must not hold the job for ever: the link gets the board's silence limit.
    const int64_t now = CTiberonClock::Now_ms();
    if (m_linkDownSince_ms < 0)
        m_linkDownSince_ms = now;
    if (now - m_linkDownSince_ms < static_cast<int64_t>(BoardSilence_ms))
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure: USB link down";
    CM_Helper::post_message(EBrannochId::Print_Cancel, nullptr, 0);
    BoardLost_Tell();
    m_linkLost = true;
    return false;
}

// While the link is down or the machine is not ready, no step runs and the state stays as it is.
// The wait keeps the thread from spinning.
bool SendPrintCmd_LoMachine::Link_Idle(bool& idle)
{
    idle = false;
    if (!Link_Watch())
        return false;
    if (!DLM_Helper::GetUsbLinkStatus() || DLM_Helper::MachReadyStatus_get() == 0)
    {
        idle = true;
        WaitStop(Idle_ms);
    }
    return true;
}

bool SendPrintCmd_LoMachine::OneLoop()
{
    bool idle = false;
    bool ok = Link_Idle(idle);
    if (ok && idle)
        return true;
    int state = m_processState.load();
    bool hasStep = false;
    if (ok)
    {
        PreprocessState();
        Trace_Sync();
        // Read again because PreprocessState may have moved the job. The copy also keeps the
        // number of the step that ran, so the error log names it even if the step changed the
        // state before failing.
        state = m_processState.load();
        ok = Step_Run(state, hasStep);
    }
    if (ok)
        return true;
    KLOG_SCOPE();
    if (hasStep || m_linkLost)
    {
        // A step cut short by a stop request also returns false; that is not logged as an error.
        if (!IsStop())
            KLOG(Error) << "m_processState = " << state;
        // A step that failed on a link gone down ends the job as the link watch would: the operator
        // is told (the watch has told already when it gave up).
        if (hasStep && !m_linkLost && !IsStop() && !DLM_Helper::GetUsbLinkStatus())
            BoardLost_Tell();
    }
    else
    {
        KLOG(Error) << "m_processState = " << state << "default:success = false";
    }
    Stop();
    return false;
}

void SendPrintCmd_LoMachine::Writer_Release()
{
    if (m_pSendPrintData == nullptr)
        return;
    KLOG_SCOPE();
    // The stop stands to the left of &&, so it happens in every style; the switch decides only
    // about the log. The queue pointer is cleared below because the queue comes from the writer.
    if (!m_pSendPrintData->StopAndWaitExit(CTiberonClock::Infinite) && m_diff.machine.finallyLogsFailures)
        KLOG(Error) << "failure: band-data writer not stopped";
    delete m_pSendPrintData;
    m_pSendPrintData = nullptr;
    m_pBandInfoQueue = nullptr;
}

void SendPrintCmd_LoMachine::Finally()
{
    KLOG_SCOPE();
    // However the job ended, its print time stays readable and stops growing.
    Quintara_Global::JobTimer_Stop();
    StepInfo_PostRaw(L"");
    // Only a status this job changed goes back: a Prepare that found the printer busy leaves it alone.
    if (m_statusChanged && !PS_Helper::Fallowmere_PrintingAll_2_Ready() && m_diff.machine.finallyLogsFailures)
        KLOG(Error) << "failure: status not back to Ready";
    m_statusChanged = false;
    // A record still in hand belongs to the writer's pool, which goes with the writer.
    if (m_currentBandInfo != nullptr && m_pBandInfoQueue != nullptr)
    {
        // Has to come before Writer_Release, which deletes the queue's owner. The 0 means the push
        // does not wait.
        if (m_pBandInfoQueue->empty_push(m_currentBandInfo, 0))
            m_currentBandInfo = nullptr;
    }
    Writer_Release();
    DCC_Helper::Cmd_Print_Data_Clear();
    if (m_diff.machine.finallyWhiteInkStir)
    {
        const SWhiteInk_stir& stir = GC_Helper::DeviceDrive().WhiteInk_stir();
        if (stir.Enable)
            DCC_Helper::DeviceWhiteInkloop(stir.Interval_s, stir.RunTime_s, true);
    }
    else
    {
        const SWhiteInk_loop& loop = GC_Helper::DeviceDrive().WhiteInk_loop();
        if (loop.Enable)
            DCC_Helper::DeviceWhiteInkloop(loop.Interval_s, loop.RunTime_s, true);
    }
    CustomThreadBase::Finally();
}

// ---- job start and end of the machine ----

bool SendPrintCmd_LoMachine::Initialize()
{
    KLOG_SCOPE();
    Do_Initialize();
    using M = SLoDiff_Machine::EMustSucceed;
    // NotDone skips the output, Ignored switches it and accepts a failure, Must ends the job on a
    // failure. The call comes first in the condition, so it is made for Ignored as well.
    if (m_diff.machine.suctionOutputInInitialize != M::NotDone)
    {
        const std::string& suction = GC_Helper::DeviceDrive().DD_CommonData().SuctionPort_OutputName;
        if (!DCC_Helper::DriveOutput(std::vector<std::string>{suction}) &&
            m_diff.machine.suctionOutputInInitialize == M::Must)
        {
            KLOG(Error) << "failure: suction-port output";
            return false;
        }
    }
    const int kind = DataProcedureKind();
    if ((kind == 11 || kind == 13 || kind == 14) && m_diff.machine.fireOffsetsInInitialize != M::NotDone)
    {
        if (!DLM_Helper::DeviceFireOffset_Set() && m_diff.machine.fireOffsetsInInitialize == M::Must)
        {
            KLOG(Error) << "failure: fire offsets";
            return false;
        }
    }
    if (m_diff.machine.yHardwareControl && !DLM_Helper::MotoYHadrwareCtrl(false))
    {
        // True without a new state means try again: the next turn repeats Initialize from the top,
        // with Do_Initialize and the outputs above.
        WaitStop(Idle_ms);
        return true;
    }
    *m_pColorInfoString = Tessaline::PrintParam().ColorGroupInfo_Get().ColorInfo;
    {
        std::string text;
        for (wchar_t c : *m_pColorInfoString)
            text.push_back(c < 0x80 ? static_cast<char>(c) : '?');
        KLOG(Info) << m_diff.machine.initializeLogLabel << text;
    }
    return State_Next_Post(0, L"CPrint Job Start!");
}

bool SendPrintCmd_LoMachine::DebugMode()
{
    return Fendrake::CommonBasic().CommonData().IsDebugMode;
}

bool SendPrintCmd_LoMachine::DoubleY_Stepping()
{
    const SDPConfig_Common& dp = GC_Helper::DPConfig().CommonData();
    return GC_Helper::AxisPrint().AxisPrint_y().DoubleY && dp.DoubleY_Enable && dp.DoubleY_Print;
}

// The settings are tested first, so the device is asked only if Z is enabled and the height check
// is on.
bool SendPrintCmd_LoMachine::HeightSensor_On()
{
    const SAxisCommon_Z& z = GC_Helper::AxisParam().AxisCommon_z();
    return z.zEnable && z.heightCheck() != 0 && DCC_Helper::IsTheCheckHighSensorTriggerOn();
}

// The profile goes to the motor before the start; if that fails, no move is started.
bool SendPrintCmd_LoMachine::Move_Start(EMotorId motor, EDirectionGeneral direction, const SMotorParam& profile)
{
    return DCC_Helper::MotorParam_Set(profile) && DCC_Helper::Cmd_Move_Start(motor, direction, profile, false);
}

std::wstring SendPrintCmd_LoMachine::Widen(const char* text)
{
    std::wstring out;
    // The cast through unsigned char prevents sign extension: the byte 0xE9 becomes 0x00E9. Bytes
    // are widened one by one, so multi-byte text is not decoded.
    for (const char* p = text; *p; ++p)
        out.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*p)));
    return out;
}

int SendPrintCmd_LoMachine::DataProcedureKind()
{
    return GC_Helper::DPOption().Common().DataProcedureKind();
}

bool SendPrintCmd_LoMachine::Print_Job_Start()
{
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::Last_Procedure()
{
    KLOG_SCOPE();
    if (m_diff.machine.yHardwareControl && !DLM_Helper::MotoYHadrwareCtrl(false))
    {
        WaitStop(Idle_ms);
        return true;
    }
    if (!Do_Last_Procedure())
    {
        KLOG(Error) << "failure";
        return false;
    }
    StepInfo_PostRaw(L" ");
    // Ends the loop normally: the step returns true, so OneLoop logs no failure, and Finally
    // follows.
    Stop();
    return true;
}

bool SendPrintCmd_LoMachine::UvRange_Clear()
{
    return DLM_Helper::UVEffectiveRange_Set(UvRange_None, UvRange_None, UvRange_None, UvRange_None);
}

// Takes ownership of the procedure whatever the result, so the caller must not delete it or use it
// after false. The started argument is the result of the caller's Start.
bool SendPrintCmd_LoMachine::ChildProcedure_Start(CustomThreadBase* procedure, bool started)
{
    KLOG_SCOPE();
    if (procedure == nullptr)
    {
        KLOG(Error) << "failure: no procedure";
        return false;
    }
    if (m_childProcedure != nullptr && m_childProcedure != procedure)
    {
        // One procedure at a time: a second one would lose the first while it drives a motor.
        KLOG(Error) << "failure: a step procedure still runs";
        // Only the newcomer is stopped and deleted; the running procedure and the atomic flag stay
        // as they are.
        procedure->StopAndWaitExit(CTiberonClock::Infinite);
        delete procedure;
        return false;
    }
    if (!started)
    {
        procedure->StopAndWaitExit(CTiberonClock::Infinite);
        delete procedure;
        // Needed when the failed procedure is the one already held, which the check above lets
        // through; the member would otherwise point to a deleted object.
        m_childProcedure = nullptr;
        IsInAtomicOperation_Set(false);
        return false;
    }
    m_childProcedure = procedure;
    IsInAtomicOperation_Set(true);
    return true;
}

// Polled by a waiting step: false means still running, so the step keeps its state and asks again.
// True says only that the procedure has ended or that there was none, not that it succeeded.
bool SendPrintCmd_LoMachine::ChildProcedure_Ended()
{
    if (m_childProcedure == nullptr)
    {
        IsInAtomicOperation_Set(false);
        return true;
    }
    // A bounded wait, so that between two polls the loop can still watch the link and handle
    // requests.
    if (!m_childProcedure->Wait_Exit(100))
        return false;
    delete m_childProcedure;
    m_childProcedure = nullptr;
    IsInAtomicOperation_Set(false);
    return true;
}
