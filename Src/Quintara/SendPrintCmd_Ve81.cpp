#include "SendPrintCmd_Ve81.h"

#include <memory>

#include "BandInfo_Base.h"
#include "CCustomBoostLog.h"
#include "CRyxPtrQueueBuffer.h"
#include "CTiberonClock.h"
#include "SendPrintCmd_VeCapture.h"

namespace
{
using Ve81 = CSendPrintCmd_Ve81;
// The wait for room in the move queue, per call.
constexpr uint32_t MoveQueue_Wait_ms = 100;
// The wait for the band move thread's end, per call.
constexpr uint32_t MoveEnd_Wait_ms = 100;
// The look at the next record of the pool.
constexpr uint32_t Peek_Wait_ms = 100;
} // namespace

std::span<const CSendPrintCmd_VeMachine::SStateRow> CSendPrintCmd_Ve81::Table()
{
    // Block-scope names: the other senders' tables use the same ones.
    using Row = SStateRow;
    constexpr int N = None;
    static const Row rows[] = {
        {1, static_cast<Step>(&Ve81::Print_Pause_Start_HoldMoves), {2, N, N, N}, "Print_Pause_Start"},
        {2, &Ve81::Print_Pause_Wait, {3, N, N, N}, "Print_Pause_Wait"},
        {3, &Ve81::Print_Pause_After, {N, N, N, N}, "Print_Pause_After"},
        {4, &Ve81::Print_Resume_Start, {5, N, N, N}, "Print_Resume_Start"},
        {5, &Ve81::Print_Resume_Wait, {6, N, N, N}, "Print_Resume_Wait"},
        {6, static_cast<Step>(&Ve81::Print_Resume_After_ReleaseMoves), {N, N, N, N}, "Print_Resume_After"},
        {7, &Ve81::Print_Abort_Start, {8, N, N, N}, "Print_Abort_Start"},
        {8, &Ve81::Print_Abort_Wait, {9, N, N, N}, "Print_Abort_Wait"},
        {9, &Ve81::Print_Abort_After, {10, N, N, N}, "Print_Abort_After"},
        {10, static_cast<Step>(&Ve81::CancelJob_Start_AfterMoves), {11, N, N, N}, "CancelJob_Start"},
        {11, &Ve81::CancelJob_Wait, {66, N, N, N}, "CancelJob_Wait"},

        {12, &Ve81::Initialize, {13, N, N, N}, "Initialize"},
        {13, &Ve81::Print_Job_Start, {14, N, N, N}, "Print_Job_Start"},
        {14, &Ve81::AutoClean_BeforePrint, {15, N, N, N}, "AutoClean_BeforePrint"},
        {15, static_cast<Step>(&Ve81::CapturePrintStartSignal_Start), {16, N, N, N}, "CapturePrintStartSignal_Start"},
        {16, &Ve81::Motor2PrintOrigin_Z_Start, {17, N, N, N}, "Motor2PrintOrigin_Z_Start"},
        {17, &Ve81::Motor2PrintOrigin_Z_Wait, {18, N, N, N}, "Motor2PrintOrigin_Z_Wait"},
        // {tray homing wait, tray axis disabled}
        {18, &Ve81::Motor2Origin_Tray_Start, {19, 20, N, N}, "Motor2Origin_Tray_Start"},
        {19, &Ve81::Motor2Origin_Tray_Wait, {20, N, N, N}, "Motor2Origin_Tray_Wait"},
        {20, &Ve81::Motor2Origin_Wiper_Start, {21, N, N, N}, "Motor2Origin_Wiper_Start"},
        {21, &Ve81::Motor2Origin_Wiper_Wait, {22, N, N, N}, "Motor2Origin_Wiper_Wait"},
        // The spit count here, so the parameters leave it out; Y is not homed nor moved by this sender
        // (the head moves of the job do it): nothing leads into 23 to 26.
        {22, &Ve81::Spit_Close, {27, N, N, N}, "Spit_Close"},
        {23, &Ve81::Motor2Origin_Y_Start, {24, 27, N, N}, "Motor2Origin_Y_Start"},
        {24, &Ve81::Motor2Origin_Y_Wait, {25, N, N, N}, "Motor2Origin_Y_Wait"},
        {25, &Ve81::Motor2PrintOrigin_Y_Start, {26, 27, N, N}, "Motor2PrintOrigin_Y_Start"},
        {26, &Ve81::Motor2PrintOrigin_Y_Wait, {27, N, N, N}, "Motor2PrintOrigin_Y_Wait"},
        {27, &Ve81::PrepareParam, {28, N, N, N}, "PrepareParam"},
        {28, &Ve81::PrepareParam_XXXX, {29, N, N, N}, "PrepareParam_XXXX"},
        {29, &Ve81::Before_PrintFirstBand, {30, N, N, N}, "Before_PrintFirstBand"},
        {30, static_cast<Step>(&Ve81::MoveBandProcedure_Start), {31, N, N, N}, "MoveBandProcedure_Start"},

        // The head moves: each record ahead of the first band goes, as a copy, to the band move thread.
        // {a record is there, the pool is complete and empty}
        {31, &Ve81::WaitBandInfo, {32, 63, N, N}, "BandAction_WaitBandInfo"},
        // {a move record, band data}
        {32, static_cast<Step>(&Ve81::BandAction_CurrentBandInfo_Judge), {33, 38, N, N},
         "BandAction_CurrentBandInfo_Judge"},
        {33, &Ve81::CurrentBandInfo_Get, {34, N, N, N}, "BandAction_CurrentBandInfo_Get"},
        {34, static_cast<Step>(&Ve81::BandAction_BandData_Judge), {35, N, N, N}, "BandAction_BandData_Judge"},
        {35, static_cast<Step>(&Ve81::BandAction_OutputBuffer_Wait), {36, N, N, N}, "BandAction_OutputBuffer_Wait"},
        {36, static_cast<Step>(&Ve81::BandAction_BandCmd_Process), {37, N, N, N}, "BandAction_BandCmd_Process"},
        {37, &Ve81::Input_Release, {31, N, N, N}, "BandAction_Input_Release"},
        {38, static_cast<Step>(&Ve81::BandAction_Complete), {39, N, N, N}, "BandAction_Complete"},

        // The first band: its data through the single-channel thread while the moves run, its command
        // after the moves and the print-start signal.
        {39, &Ve81::WaitBandInfo, {40, 63, N, N}, "FirstData_WaitBandInfo"},
        {40, &Ve81::Band_Check_Relative, {41, N, N, N}, "FirstData_Band_Check_Relative"},
        {41, &Ve81::CurrentBandInfo_Get, {42, N, N, N}, "FirstData_CurrentBandInfo_Get"},
        {42, static_cast<Step>(&Ve81::FirstData_BandData_Judge), {43, N, N, N}, "FirstData_BandData_Judge"},
        {43, &Ve81::FirstBand_SingleChannel_Start, {44, N, N, N}, "FirstData_BandData_Send_Start"},
        {44, &Ve81::FirstBand_SingleChannel_Wait, {45, N, N, N}, "FirstData_BandData_Send_Wait"},
        {45, static_cast<Step>(&Ve81::MoveBandProcedure_Wait), {46, N, N, N}, "MoveBandProcedure_Wait"},
        {46, static_cast<Step>(&Ve81::CapturePrintStartSignal_Wait), {47, N, N, N}, "CapturePrintStartSignal_Wait"},
        // {no signal needed, signal present or a pattern, wait for it}
        {47, &Ve81::PrintStartSignal_Judge, {50, 49, 48, N}, "PrintStartSignal_Judge"},
        {48, &Ve81::PrintStartSignal_Wait, {49, N, N, N}, "PrintStartSignal_Wait"},
        {49, &Ve81::PrintStartSignal_Process, {50, N, N, N}, "PrintStartSignal_Process"},
        {50, &Ve81::PrintStartSignal_Complete, {51, N, N, N}, "PrintStartSignal_Complete"},
        {51, &Ve81::BandCmd_Prepare, {52, N, N, N}, "FirstData_BandCmd_Prepare"},
        {52, &Ve81::BandCmd_Process_Retry, {53, N, N, N}, "FirstData_BandCmd_Process"},
        {53, &Ve81::Input_Release, {54, N, N, N}, "FirstData_Input_Release"},

        // Every further record, on the sender's own thread.
        {54, &Ve81::WaitBandInfo, {55, 63, N, N}, "WaitBandInfo"},
        {55, &Ve81::Band_Check_Relative, {56, N, N, N}, "Band_Check_Relative"},
        {56, &Ve81::CurrentBandInfo_Get, {57, N, N, N}, "CurrentBandInfo_Get"},
        // {print data, any other record}
        {57, &Ve81::BandData_Judge, {58, 60, N, N}, "BandData_Judge"},
        {58, &Ve81::BandData_Send_Start, {59, N, N, N}, "BandData_Send_Start"},
        {59, &Ve81::BandData_Send_Wait, {60, N, N, N}, "BandData_Send_Wait"},
        {60, &Ve81::BandCmd_Prepare, {61, N, N, N}, "BandCmd_Prepare"},
        {61, &Ve81::BandCmd_Process_Retry, {62, N, N, N}, "BandCmd_Process"},
        {62, &Ve81::Input_Release, {54, N, N, N}, "Input_Release"},

        // Completion; AbortThreshold is its first state.
        {63, static_cast<Step>(&Ve81::AllBandSendCompleted_AfterMoves), {64, N, N, N}, "AllBandSendCompleted"},
        {64, &Ve81::PrintComplete_Start, {65, N, N, N}, "PrintComplete_Start"},
        {65, &Ve81::PrintComplete_Wait, {66, N, N, N}, "PrintComplete_Wait"},
        {66, &Ve81::RestoreParam_XXXX, {67, N, N, N}, "RestoreParam_XXXX"},
        {67, &Ve81::JobComplete_2_DeviceOutput, {68, N, N, N}, "JobComplete_2_DeviceOutput"},
        {68, &Ve81::Notify_Job_Complete, {69, N, N, N}, "Notify_Job_Complete"},
        {69, &Ve81::Last_Procedure, {N, N, N, N}, "Last_Procedure"},
    };
    return rows;
}

CSendPrintCmd_VeMachine::SVariant CSendPrintCmd_Ve81::Variant_Get()
{
    SVariant variant;
    // A pattern switches the output at once; a signal latched during the preparation counts.
    variant.printStart.patternSwitchesOutput = true;
    variant.printStart.capturedCounts = true;
    variant.initializeFailureEnds = true;
    variant.spitCloseOwnState = true;
    // The splitter and the band-command thread stay until the sender is deleted.
    variant.lastProcedureOnlyStops = true;
    return variant;
}

CSendPrintCmd_Ve81::CSendPrintCmd_Ve81() : CSendPrintCmd_VeMachine(Table(), AbortThreshold, Variant_Get()) {}

CSendPrintCmd_Ve81::~CSendPrintCmd_Ve81()
{
    // The thread calls through this object: it ends before any part of it is destroyed.
    StopAndWaitExit(CTiberonClock::Infinite);
    MoveBand_End();
}

void CSendPrintCmd_Ve81::Finally()
{
    // A job that ended before its moves were awaited (a failing step, an abort, a stop) leaves no move
    // thread running beside whatever moves the axes next.
    MoveBand_End();
    CSendPrintCmd_VeMachine::Finally();
}

void CSendPrintCmd_Ve81::MoveBand_End()
{
    if (!m_moveBandProcedure.joinable())
        return;
    KLOG_SCOPE();
    m_moveBandProcedure.BandData_Complete();
    const int withdrawn = m_moveBandProcedure.BandData_Withdraw();
    if (withdrawn > 0)
        KLOG(Info) << "head moves withdrawn: " << withdrawn;
    if (!m_moveBandProcedure.StopAndWaitExit(CTiberonClock::Infinite))
        KLOG(Error) << "failure";
}

// ---- requests ----

bool CSendPrintCmd_Ve81::Print_Pause_Start_HoldMoves()
{
    if (m_moveBandProcedure.joinable())
        m_moveBandProcedure.Pause();
    return Print_Pause_Start();
}

bool CSendPrintCmd_Ve81::Print_Resume_After_ReleaseMoves()
{
    m_moveBandProcedure.Resume();
    return Print_Resume_After();
}

bool CSendPrintCmd_Ve81::CancelJob_Start_AfterMoves()
{
    MoveBand_End();
    return CancelJob_Start();
}

// ---- preparation ----

bool CSendPrintCmd_Ve81::CapturePrintStartSignal_Start()
{
    if (!ve_capture::Start(m_capturePrintStartSignal))
        return false;
    State_Next(0);
    return true;
}

bool CSendPrintCmd_Ve81::MoveBandProcedure_Start()
{
    if (!m_moveBandProcedure.Create())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    State_Next(0);
    return true;
}

// ---- head moves ----

bool CSendPrintCmd_Ve81::BandAction_CurrentBandInfo_Judge()
{
    CRyxPtrQueueBuffer<BandInfo_Base>* pool = m_param.bandInfoQueue;
    BandInfo_Base* next = nullptr;
    // Only this thread takes records from the pool, so the one seen is the one the next step pops.
    if (pool == nullptr || !pool->full_peek(next, Peek_Wait_ms) || next == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no record to look at";
        return false;
    }
    State_Next(next->type() == EBandInfoType::PrintData ? 1 : 0);
    return true;
}

bool CSendPrintCmd_Ve81::BandAction_BandData_Judge()
{
    if (m_currentBandInfo == nullptr || m_currentBandInfo->type() == EBandInfoType::PrintData)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: band data among the head moves";
        return false;
    }
    State_Next(0);
    return true;
}

bool CSendPrintCmd_Ve81::BandAction_OutputBuffer_Wait()
{
    if (m_moveBandProcedure.BandData_wait_push(MoveQueue_Wait_ms))
    {
        State_Next(0);
        return true;
    }
    // A thread that dropped a record it could not carry out takes no more: its queue never empties.
    if (m_moveBandProcedure.IsFailed() || !m_moveBandProcedure.IsRunning())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the band move thread has ended";
        return false;
    }
    return true;
}

bool CSendPrintCmd_Ve81::BandAction_BandCmd_Process()
{
    KLOG_SCOPE();
    if (m_currentBandInfo == nullptr)
    {
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    // The thread owns the copy; the sender's record goes back to the pool at once.
    auto copy = std::make_unique<BandInfo_Base>(*m_currentBandInfo);
    if (!m_moveBandProcedure.BandData_Add(copy.get()))
    {
        KLOG(Error) << "failure";
        return false;
    }
    copy.release();
    State_Next(0);
    return true;
}

bool CSendPrintCmd_Ve81::BandAction_Complete()
{
    if (!m_moveBandProcedure.BandData_Complete())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    State_Next(0);
    return true;
}

// ---- the first band ----

bool CSendPrintCmd_Ve81::FirstData_BandData_Judge()
{
    if (!ve_capture::FirstRecord_IsBandData(m_currentBandInfo))
        return false;
    State_Next(0);
    return true;
}

bool CSendPrintCmd_Ve81::MoveBandProcedure_Wait()
{
    if (!m_moveBandProcedure.Wait_Exit(MoveEnd_Wait_ms))
    {
        // The moves wait on the board: a board that stopped answering ends the job here.
        return Board_Retry();
    }
    m_boardWatch.End();
    if (m_moveBandProcedure.IsFailed())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: a head move could not be carried out";
        return false;
    }
    State_Next(0);
    return true;
}

bool CSendPrintCmd_Ve81::CapturePrintStartSignal_Wait()
{
    if (!ve_capture::Stop(m_capturePrintStartSignal))
        return false;
    State_Next(0);
    return true;
}

// ---- completion ----

bool CSendPrintCmd_Ve81::AllBandSendCompleted_AfterMoves()
{
    if (m_moveBandProcedure.joinable())
    {
        // The job ran out of records before its first band: the queued moves still finish first.
        m_moveBandProcedure.BandData_Complete();
        if (!m_moveBandProcedure.Wait_Exit(MoveEnd_Wait_ms))
            return Board_Retry();
        m_boardWatch.End();
        if (m_moveBandProcedure.IsFailed())
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: a head move could not be carried out";
            return false;
        }
    }
    State_Next(0);
    return true;
}
