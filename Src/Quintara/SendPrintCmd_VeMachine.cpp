#include "SendPrintCmd_VeMachine.h"

#include <algorithm>

#include "AutoReportValue_Help.h"
#include "BandInfo_SendProcedure.h"
#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CPrint_Pause.h"
#include "CPrint_Resume.h"
#include "CTiberonClock.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "Quintara_Global.h"
#include "Tessaline.h"

CSendPrintCmd_VeMachine::CSendPrintCmd_VeMachine(std::span<const SStateRow> table, int abortThreshold)
    : CSendPrintCmd_VeMachine(table, abortThreshold, SVariant())
{
}

CSendPrintCmd_VeMachine::CSendPrintCmd_VeMachine(std::span<const SStateRow> table, int abortThreshold,
                                                 const SVariant& variant)
    : m_table(table), m_abortThreshold(abortThreshold), m_variant(variant), m_rows(table)
{
    processState_Wait = new std::atomic<int32_t>(0);
}

CSendPrintCmd_VeMachine::~CSendPrintCmd_VeMachine()
{
    // The thread runs this class's steps on these members: end it before anything is freed.
    StopAndWaitExit(CTiberonClock::Infinite);
    delete processState_Wait;
    processState_Wait = nullptr;
}

// ---- requests, on the caller's thread ----

bool CSendPrintCmd_VeMachine::Print_Pause()
{
    KLOG_SCOPE();
    if (!PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Printing, EFallowmere::Printing_Pause))
    {
        KLOG(Error) << "failure";
        return false;
    }
    processState_Wait->exchange(1);
    return true;
}

bool CSendPrintCmd_VeMachine::Print_Resume()
{
    KLOG_SCOPE();
    // A resume that cannot be carried out now is refused, so the caller does not think the job runs.
    if (!AutoReportValue_Help::IsMediaExist())
    {
        KLOG(Error) << "failure: no medium, resume refused";
        return false;
    }
    if (IsInAtomicOperation_Get())
    {
        KLOG(Error) << "failure: a child procedure runs, resume refused";
        return false;
    }
    if (!PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Printing_Pause, EFallowmere::Printing))
    {
        KLOG(Error) << "failure";
        return false;
    }
    processState_Wait->exchange(4);
    return true;
}

bool CSendPrintCmd_VeMachine::Print_Abort()
{
    KLOG_SCOPE();
    // Before its job has begun (the printer not yet printing) the sender does not take it.
    if (!PS_Helper::Fallowmere_2_PrintingCancel())
        return false;
    processState_Wait->exchange(7);
    return true;
}

int CSendPrintCmd_VeMachine::ProcessState_Wait_Get() const
{
    return processState_Wait->load();
}

void CSendPrintCmd_VeMachine::ProcessState_Wait_Set(int value)
{
    processState_Wait->exchange(value);
}

// ---- the thread body ----

bool CSendPrintCmd_VeMachine::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Ready, EFallowmere::Printing))
    {
        KLOG(Error) << "failure";
        return false;
    }
    PS_Helper::DisconnectFlag_Clear();
    m_processState = 12;
    Trace_Enter(12);
    return true;
}

void CSendPrintCmd_VeMachine::Finally()
{
    KLOG_SCOPE();
    // However the job ended, its print time stays readable and stops growing.
    JobTimer_Stop();
    if (!PS_Helper::Fallowmere_PrintingAll_2_Ready())
        KLOG(Error) << "failure";
    if (m_sendPrintData.joinable() && !m_sendPrintData.IsStop())
        KLOG(Error) << "failure";
    if (!m_sendPrintData.StopAndWaitExit(CTiberonClock::Infinite))
        KLOG(Error) << "failure";
    CustomThreadBase::Finally();
}

bool CSendPrintCmd_VeMachine::PreprocessState()
{
    const int32_t request = processState_Wait->load();
    // A request that arrives while a child procedure runs waits until the procedure is over.
    if (request == 0 || IsInAtomicOperation_Get())
        return true;
    KLOG_SCOPE();
    switch (request)
    {
    case 1:
        m_processState_Save = m_processState.load();
        m_processState = 1;
        break;
    case 4:
        m_processState = 4;
        break;
    case 7:
        m_processState_Save = m_processState.load();
        m_processState = 7;
        break;
    default:
        KLOG(Error) << "processState_Wait = " << request;
        break;
    }
    // Only the request just taken is cleared; one that arrived meanwhile stays for the next call.
    int32_t expected = request;
    processState_Wait->compare_exchange_strong(expected, 0);
    return true;
}

bool CSendPrintCmd_VeMachine::OneLoop()
{
    const int32_t before = m_processState.load();
    PreprocessState();
    int32_t state = m_processState.load();
    if (state != before)
        Trace_Enter(state);

    const SStateRow* row = Row_Find(state);
    bool result = false;
    if (row != nullptr && row->step != nullptr)
    {
        m_row = row;
        result = (this->*(row->step))();
    }
    if (!result)
    {
        KLOG_SCOPE();
        if (!IsStop())
            KLOG(Error) << "m_processState = " << state;
        Stop();
        return false;
    }
    const int32_t after = m_processState.load();
    if (after != state)
        Trace_Enter(after);
    return true;
}

const CSendPrintCmd_VeMachine::SStateRow* CSendPrintCmd_VeMachine::Row_Find(int state) const
{
    return m_rows.Find(state);
}

int CSendPrintCmd_VeMachine::Next(int k) const
{
    return StateRows<SStateRow>::Next(m_row, k, None);
}

void CSendPrintCmd_VeMachine::State_Next(int k)
{
    const int next = Next(k);
    if (next == None)
    {
        // Left to OneLoop: a number outside the table ends the job with the state logged.
        KLOG_SCOPE();
        KLOG(Error) << "failure: state " << m_processState.load() << " has no successor " << k;
    }
    m_processState = next;
}

bool CSendPrintCmd_VeMachine::ChildProcedure_Wait()
{
    if (m_childProcedure == nullptr)
        return true;
    if (!m_childProcedure->Wait_Exit(100))
        return false;
    delete m_childProcedure;
    m_childProcedure = nullptr;
    return true;
}

// ---- pause, resume, abort and cancel ----

bool CSendPrintCmd_VeMachine::Print_Pause_Start()
{
    KLOG_SCOPE();
    IsInAtomicOperation_Set(true);
    JobTimer_Stop();
    auto* procedure = new CPrint_Pause();
    m_childProcedure = procedure;
    if (!procedure->Create(false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::Print_Pause_Wait()
{
    if (!ChildProcedure_Wait())
        return true;
    KLOG_SCOPE();
    PWC_Helper::HeadProtect_Start();
    IsInAtomicOperation_Set(false);
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::Print_Pause_After()
{
    WaitStop(100);
    return true;
}

bool CSendPrintCmd_VeMachine::Print_Resume_Start()
{
    KLOG_SCOPE();
    IsInAtomicOperation_Set(true);
    auto* procedure = new CPrint_Resume();
    m_childProcedure = procedure;
    if (!procedure->Create(Tessaline::PrintParam().JobIndex(), false))
    {
        KLOG(Error) << "failure";
        return false;
    }
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::Print_Resume_Wait()
{
    if (!ChildProcedure_Wait())
        return true;
    KLOG_SCOPE();
    PWC_Helper::HeadProtect_Stop();
    JobTimer_Resume();
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::Print_Resume_After()
{
    m_processState = m_processState_Save;
    IsInAtomicOperation_Set(false);
    return true;
}

bool CSendPrintCmd_VeMachine::Print_Abort_Start()
{
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::Print_Abort_Wait()
{
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::Print_Abort_After()
{
    // Before the first completion state the board is cancelled; from there on the completion is
    // finished where it was taken.
    if (m_processState_Save < m_abortThreshold)
        State_Next(0);
    else
        m_processState = m_processState_Save;
    return true;
}

bool CSendPrintCmd_VeMachine::CancelJob_Start()
{
    KLOG_SCOPE();
    // Band commands still queued would reach the board after its cancel and start a band.
    if (m_bandInfoSendProcedure != nullptr)
        m_bandInfoSendProcedure->Withdraw();
    IsInAtomicOperation_Set(true);
    auto* procedure = new CPrint_Cancel();
    m_childProcedure = procedure;
    procedure->Create(false);
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::CancelJob_Wait()
{
    if (!ChildProcedure_Wait())
        return true;
    IsInAtomicOperation_Set(false);
    State_Next(0);
    return true;
}

// ---- job timer ----

// The paused time is left out of the job's printing time.
void CSendPrintCmd_VeMachine::JobTimer_Stop()
{
    Quintara_Global::JobTimer_Stop();
}

void CSendPrintCmd_VeMachine::JobTimer_Resume()
{
    Quintara_Global::JobTimer_Resume();
}
