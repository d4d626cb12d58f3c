#include "SendPrintCmd_Ve7.h"

#include "BandInfo_Base.h"
#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CRyxPtrQueueBuffer.h"
#include "CTiberonClock.h"
#include "EPrintType.h"
#include "PrepareMotorForPrintJob_Ve7.h"
#include "SendPrintCmd_VeCapture.h"
#include "Tessaline.h"

namespace
{
using Ve7 = CSendPrintCmd_Ve7;

bool IsJob_Ve7()
{
    return Tessaline::PrintParam().PrintType() == EPrintType::Job_Scanning;
}
} // namespace

std::span<const CSendPrintCmd_VeMachine::SStateRow> CSendPrintCmd_Ve7::Table()
{
    // Block-scope names: the other senders' tables use the same ones.
    using Row = SStateRow;
    constexpr int N = None;
    // next[] holds the successors a step may take, slot 0 first. Numbers 22 to 25 are not used.
    static const Row rows[] = {
        {1, &Ve7::Print_Pause_Start, {2, N, N, N}, "Print_Pause_Start"},
        {2, &Ve7::Print_Pause_Wait, {3, N, N, N}, "Print_Pause_Wait"},
        {3, &Ve7::Print_Pause_After, {N, N, N, N}, "Print_Pause_After"},
        {4, &Ve7::Print_Resume_Start, {5, N, N, N}, "Print_Resume_Start"},
        {5, &Ve7::Print_Resume_Wait, {6, N, N, N}, "Print_Resume_Wait"},
        {6, &Ve7::Print_Resume_After, {N, N, N, N}, "Print_Resume_After"},
        {7, &Ve7::Print_Abort_Start, {8, N, N, N}, "Print_Abort_Start"},
        {8, &Ve7::Print_Abort_Wait, {9, N, N, N}, "Print_Abort_Wait"},
        // {cancel}: taken when the saved state lies before AbortThreshold.
        {9, &Ve7::Print_Abort_After, {10, N, N, N}, "Print_Abort_After"},
        {10, static_cast<Step>(&Ve7::CancelJob_Start), {11, N, N, N}, "CancelJob_Start"},
        {11, &Ve7::CancelJob_Wait, {56, N, N, N}, "CancelJob_Wait"},

        {12, &Ve7::Initialize, {13, N, N, N}, "Initialize"},
        {13, &Ve7::Print_Job_Start, {14, N, N, N}, "Print_Job_Start"},
        {14, static_cast<Step>(&Ve7::CapturePrintStartSignal_Start), {15, N, N, N}, "CapturePrintStartSignal_Start"},
        // Z to its print height comes before the automatic cleaning in this style.
        {15, &Ve7::Motor2PrintOrigin_Z_Start, {16, N, N, N}, "Motor2PrintOrigin_Z_Start"},
        {16, &Ve7::Motor2PrintOrigin_Z_Wait, {17, N, N, N}, "Motor2PrintOrigin_Z_Wait"},
        {17, &Ve7::AutoClean_BeforePrint, {18, N, N, N}, "AutoClean_BeforePrint"},
        // {tray homing wait, tray axis disabled}
        {18, &Ve7::Motor2Origin_Tray_Start, {19, 20, N, N}, "Motor2Origin_Tray_Start"},
        {19, &Ve7::Motor2Origin_Tray_Wait, {20, N, N, N}, "Motor2Origin_Tray_Wait"},
        {20, &Ve7::Motor2Origin_Wiper_Start, {21, N, N, N}, "Motor2Origin_Wiper_Start"},
        {21, &Ve7::Motor2Origin_Wiper_Wait, {26, N, N, N}, "Motor2Origin_Wiper_Wait"},
        {26, &Ve7::Pass, {27, N, N, N}, "Complete_Tray_Z_Wiper"},
        {27, static_cast<Step>(&Ve7::PrepareMotorForPrintJob_Start), {28, N, N, N}, "PrepareMotorForPrintJob_Start"},
        // {a job's first record, a pattern, a job whose pool ended without any record}
        {28, static_cast<Step>(&Ve7::Before_PrintFirstBand), {29, 38, 32, N}, "Before_PrintFirstBand"},
        {29, &Ve7::CurrentBandInfo_Get, {30, N, N, N}, "FirstBand_CurrentBandInfo_Get"},
        {30, static_cast<Step>(&Ve7::FirstBand_SendBandData_Start), {31, N, N, N}, "FirstBand_SendBandData_Start"},
        {31, static_cast<Step>(&Ve7::FirstBand_SendBandData_Wait), {32, N, N, N}, "FirstBand_SendBandData_Wait"},
        {32, static_cast<Step>(&Ve7::PrepareMotorForPrintJob_Wait), {33, N, N, N}, "PrepareMotorForPrintJob_Wait"},
        // {judge the signal, a job without any record: straight to the completion}
        {33, static_cast<Step>(&Ve7::CapturePrintStartSignal_Wait), {34, 53, N, N}, "CapturePrintStartSignal_Wait"},
        // {no signal needed (not taken: a job always needs it), signal latched or present, wait for it}
        {34, &Ve7::PrintStartSignal_Judge, {37, 36, 35, N}, "PrintStartSignal_Judge"},
        {35, &Ve7::PrintStartSignal_Wait, {36, N, N, N}, "PrintStartSignal_Wait"},
        {36, &Ve7::PrintStartSignal_Process, {37, N, N, N}, "PrintStartSignal_Process"},
        {37, &Ve7::PrintStartSignal_Complete, {38, N, N, N}, "PrintStartSignal_Complete"},
        {38, &Ve7::PrepareParam, {39, N, N, N}, "PrepareParam"},
        {39, &Ve7::PrepareParam_XXXX, {40, N, N, N}, "PrepareParam_XXXX"},
        // {a job: its first band, any other print type: the band loop}
        {40, static_cast<Step>(&Ve7::PrintType_Judge), {41, 44, N, N}, "PrintType_Judge"},
        {41, static_cast<Step>(&Ve7::FirstBand_PrepareBandCmd_PrintData), {42, N, N, N},
         "FirstBand_PrepareBandCmd_PrintData"},
        {42, static_cast<Step>(&Ve7::FirstBand_ProcessBandCmd), {43, N, N, N}, "FirstBand_ProcessBandCmd"},
        {43, static_cast<Step>(&Ve7::FirstBand_ReleaeBandInfo), {44, N, N, N}, "FirstBand_ReleaeBandInfo"},

        // {a record is there, the pool is complete and empty}
        {44, &Ve7::WaitBandInfo, {45, 53, N, N}, "WaitBandInfo"},
        {45, &Ve7::Band_Check_Relative, {46, N, N, N}, "Band_Check_Relative"},
        {46, &Ve7::CurrentBandInfo_Get, {47, N, N, N}, "CurrentBandInfo_Get"},
        // {print data, any other record}
        {47, &Ve7::BandData_Judge, {48, 50, N, N}, "BandData_Judge"},
        {48, &Ve7::BandData_Send_Start, {49, N, N, N}, "BandData_Send_Start"},
        {49, &Ve7::BandData_Send_Wait, {50, N, N, N}, "BandData_Send_Wait"},
        {50, &Ve7::BandCmd_Prepare, {51, N, N, N}, "BandCmd_Prepare"},
        // Any record type in one call of the base, asked again every 100 ms while it cannot go on.
        {51, &Ve7::BandCmd_Process_Retry, {52, N, N, N}, "BandCmd_Process"},
        {52, &Ve7::Input_Release, {44, N, N, N}, "Input_Release"},

        // Completion; AbortThreshold is its first state.
        {53, &Ve7::AllBandSendCompleted, {54, N, N, N}, "AllBandSendCompleted"},
        {54, &Ve7::PrintComplete_Start, {55, N, N, N}, "PrintComplete_Start"},
        {55, &Ve7::PrintComplete_Wait, {56, N, N, N}, "PrintComplete_Wait"},
        {56, &Ve7::RestoreParam_XXXX, {57, N, N, N}, "RestoreParam_XXXX"},
        {57, &Ve7::JobComplete_2_DeviceOutput, {58, N, N, N}, "JobComplete_2_DeviceOutput"},
        {58, &Ve7::Notify_Job_Complete, {59, N, N, N}, "Notify_Job_Complete"},
        {59, &Ve7::Last_Procedure, {N, N, N, N}, "Last_Procedure"},
    };
    return rows;
}

CSendPrintCmd_VeMachine::SVariant CSendPrintCmd_Ve7::Variant_Get()
{
    SVariant variant;
    variant.initializeFailureEnds = true;
    variant.printStart.readMode = false;
    variant.printStart.capturedCounts = true;
    return variant;
}

CSendPrintCmd_Ve7::CSendPrintCmd_Ve7() : CSendPrintCmd_VeMachine(Table(), AbortThreshold, Variant_Get())
{
}

CSendPrintCmd_Ve7::~CSendPrintCmd_Ve7()
{
    // The thread calls through this object: it ends before any part of it is destroyed.
    StopAndWaitExit(CTiberonClock::Infinite);
    PrepareMotor_End();
}

void CSendPrintCmd_Ve7::PrepareMotorHook_Set(std::function<void(CPrepareMotorForPrintJob_Ve7&)> hook)
{
    m_prepareMotorHook = std::move(hook);
}

void CSendPrintCmd_Ve7::PrepareMotor_End()
{
    if (!m_prepareMotorForPrintJob)
        return;
    m_prepareMotorForPrintJob->StopAndWaitExit(CTiberonClock::Infinite);
    m_prepareMotorForPrintJob.reset();
}

// ---- own steps ----

bool CSendPrintCmd_Ve7::CancelJob_Start()
{
    // Moving X and Y beside the cancel procedure would fight it.
    PrepareMotor_End();
    return CSendPrintCmd_VeMachine::CancelJob_Start();
}

bool CSendPrintCmd_Ve7::CapturePrintStartSignal_Start()
{
    // A job's signal is latched from here on; other print types get no capture thread.
    if (!ve_capture::Start(m_capturePrintStartSignal))
        return false;
    State_Next(0);
    return true;
}

bool CSendPrintCmd_Ve7::PrepareMotorForPrintJob_Start()
{
    KLOG_SCOPE();
    KLOG(Info) << "PrepareMotorForPrintJob_Start";
    if (IsJob_Ve7())
    {
        PrepareMotor_End();
        m_prepareMotorForPrintJob = std::make_unique<CPrepareMotorForPrintJob_Ve7>();
        if (m_prepareMotorHook)
            m_prepareMotorHook(*m_prepareMotorForPrintJob);
        if (!m_prepareMotorForPrintJob->Create(false))
        {
            KLOG(Error) << "failure";
            return false;
        }
    }
    State_Next(0);
    return true;
}

bool CSendPrintCmd_Ve7::Before_PrintFirstBand()
{
    const int waiting = m_processState.load();
    // The shared wait: a record there starts the job timer; a pool complete and empty also moves on.
    if (!CSendPrintCmd_VeMachine::Before_PrintFirstBand())
        return false;
    if (m_processState.load() == waiting)
        return true;
    KLOG_SCOPE();
    KLOG(Info) << "Before_PrintFirstBand";
    if (!IsJob_Ve7())
    {
        // Patterns: the band loop takes every record, and ends at once for an empty pool.
        m_processState = waiting;
        State_Next(1);
        return true;
    }
    CRyxPtrQueueBuffer<BandInfo_Base>* pool = m_param.bandInfoQueue;
    m_jobWithoutRecord = pool != nullptr && !pool->full_wait_pop(0);
    if (m_jobWithoutRecord)
    {
        // Nothing to print, but the motor preparation and the capture thread are still ended in order.
        m_processState = waiting;
        State_Next(2);
    }
    return true;
}

bool CSendPrintCmd_Ve7::FirstBand_SendBandData_Start()
{
    KLOG_SCOPE();
    KLOG(Info) << "FirstBand_SendBandData_Start";
    return FirstBand_SingleChannel_Start();
}

bool CSendPrintCmd_Ve7::FirstBand_SendBandData_Wait()
{
    const int waiting = m_processState.load();
    if (!FirstBand_SingleChannel_Wait())
        return false;
    if (m_processState.load() != waiting)
    {
        KLOG_SCOPE();
        KLOG(Info) << "FirstBand_SendBandData_Wait";
    }
    return true;
}

bool CSendPrintCmd_Ve7::PrepareMotorForPrintJob_Wait()
{
    if (m_prepareMotorForPrintJob)
    {
        if (!m_prepareMotorForPrintJob->Wait_Exit(100))
            return Board_Retry();
        m_boardWatch.End();
        m_prepareMotorForPrintJob.reset();
    }
    State_Next(0);
    return true;
}

bool CSendPrintCmd_Ve7::CapturePrintStartSignal_Wait()
{
    // The object stays in the slot: the judge reads what it latched.
    if (!ve_capture::Stop(m_capturePrintStartSignal))
        return false;
    State_Next(m_jobWithoutRecord ? 1 : 0);
    return true;
}

bool CSendPrintCmd_Ve7::PrintType_Judge()
{
    State_Next(IsJob_Ve7() ? 0 : 1);
    return true;
}

bool CSendPrintCmd_Ve7::FirstBand_PrepareBandCmd_PrintData()
{
    // Refuses every record but band data, so only band data reaches the first band's command.
    if (!Do_Check_Band_PrintArea(m_currentBandInfo))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    State_Next(0);
    return true;
}

bool CSendPrintCmd_Ve7::FirstBand_ProcessBandCmd()
{
    // Not asked again, unlike the band loop's state: a first band that fails ends the job.
    if (!Do_BandCmd_Process())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    State_Next(0);
    return true;
}

bool CSendPrintCmd_Ve7::FirstBand_ReleaeBandInfo()
{
    // Not returned to the pool, which holds one record fewer for the rest of the job.
    delete m_currentBandInfo;
    m_currentBandInfo = nullptr;
    State_Next(0);
    return true;
}
