#include "SendPrintCmd_LoMachine.h"

#include <algorithm>
#include <array>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CTiberonClock.h"
#include "SendPrintData_U.h"

SendPrintCmd_LoMachine::SendPrintCmd_LoMachine(std::span<const SLoStateRow> table, int noStepState,
                                               const SLoDifferences& diff)
    : m_processState_Wait(std::make_unique<std::atomic<int32_t>>(0)),
      m_pStepInfo(std::make_unique<std::wstring>()),
      m_pColorInfoString(std::make_unique<std::wstring>()),
      m_table(table),
      m_noStepState(noStepState),
      m_diff(diff)
{
    m_stateByStep.fill(-1);
    int maxState = noStepState;
    for (const auto& row : m_table)
        maxState = std::max(maxState, row.state);
    m_rowByState.assign(static_cast<size_t>(maxState) + 1, nullptr);
    for (const auto& row : m_table)
    {
        m_rowByState[static_cast<size_t>(row.state)] = &row;
        m_stateByStep[static_cast<size_t>(row.step)] = row.state;
    }
    CM_Helper::Callback_Add(this, BrannochProc);
}

SendPrintCmd_LoMachine::~SendPrintCmd_LoMachine()
{
    // The thread first: nothing below may run beside a step.
    StopAndWaitExit(CTiberonClock::Infinite);
    CM_Helper::Callback_Remove(this, BrannochProc);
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

ELoStep SendPrintCmd_LoMachine::Next(int k) const
{
    const int state = m_processState.load();
    if (k < 0 || k >= SLoStateRow::NextSlots || state < 0 || static_cast<size_t>(state) >= m_rowByState.size() ||
        !m_rowByState[static_cast<size_t>(state)])
        return ELoStep::None;
    return m_rowByState[static_cast<size_t>(state)]->next[static_cast<size_t>(k)];
}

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
    m_trace.Enter(state);
    return true;
}

void SendPrintCmd_LoMachine::StepInfo_Post(const std::wstring& textAfterPrefix)
{
    std::wstring text;
    for (const char* p = m_diff.prefix; *p; ++p)
        text.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*p)));
    text += textAfterPrefix;
    StepInfo_PostRaw(text);
}

void SendPrintCmd_LoMachine::StepInfo_PostRaw(const std::wstring& text)
{
    *m_pStepInfo = text;
    CM_Helper::post_message_StepInfo(*m_pStepInfo);
}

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

bool SendPrintCmd_LoMachine::Step_Run(int state, bool& hasStep)
{
    const ELoStep step = state == m_noStepState ? ELoStep::None : Step_Of(state);
    const StepFn fn = StepFn_Of(step);
    hasStep = fn != nullptr;
    return hasStep && (this->*fn)();
}

// ---- to be written: the life cycle and these steps ----
bool SendPrintCmd_LoMachine::Initialize()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Print_Job_Start()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Last_Procedure()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::Prepare()
{
    KLOG_SCOPE();
    KLOG(Error) << "failure: not built yet";
    return false;
}

bool SendPrintCmd_LoMachine::OneLoop()
{
    return false;
}

void SendPrintCmd_LoMachine::Finally()
{
    CustomThreadBase::Finally();
}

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
        procedure->StopAndWaitExit(CTiberonClock::Infinite);
        delete procedure;
        return false;
    }
    if (!started)
    {
        procedure->StopAndWaitExit(CTiberonClock::Infinite);
        delete procedure;
        m_childProcedure = nullptr;
        IsInAtomicOperation_Set(false);
        return false;
    }
    m_childProcedure = procedure;
    IsInAtomicOperation_Set(true);
    return true;
}

bool SendPrintCmd_LoMachine::ChildProcedure_Ended()
{
    if (m_childProcedure == nullptr)
    {
        IsInAtomicOperation_Set(false);
        return true;
    }
    if (!m_childProcedure->Wait_Exit(100))
        return false;
    delete m_childProcedure;
    m_childProcedure = nullptr;
    IsInAtomicOperation_Set(false);
    return true;
}
