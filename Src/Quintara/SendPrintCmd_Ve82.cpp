#include "SendPrintCmd_Ve82.h"

#include <cstdint>

#include "AutoReportValue_Help.h"
#include "BoardWatch.h"
#include "CCustomBoostLog.h"
#include "CMoveByDir_Base.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "DDL_Helper.h"
#include "EPrintType.h"
#include "GC_Helper.h"
#include "PacketDefine.h"
#include "SendPrintCmd_VeCapture.h"
#include "Tessaline.h"

namespace
{
using Ve82 = CSendPrintCmd_Ve82;

// The Y-origin sensor trigger flag: main-board register 74 of device 0, board 0.
constexpr int Flag_Device = 0;
constexpr EBoardType Flag_BoardType = EBoardType(1);
constexpr int Flag_BoardIndex = 0;
constexpr ERegAddress_Main Reg_YOrigin_Sensor_Trigger_Flag = ERegAddress_Main(74);
// The board's Y job-origin search: this command without payload.
constexpr EPc2Board_Cmd Cmd_Y_JobOrigin = EPc2Board_Cmd(7);
// After the search command, before Y is first asked whether it is busy.
constexpr uint32_t Search_Settle_ms = 100;
// Between two looks at Y during the search: the report is only that fresh.
constexpr uint32_t Search_Poll_ms = 10;
// The wait for the background Y move, per call.
constexpr uint32_t Move_Wait_ms = 100;

bool IsJob_Ve82()
{
    return Tessaline::PrintParam().PrintType() == EPrintType::Job_Scanning;
}
} // namespace

std::span<const CSendPrintCmd_VeMachine::SStateRow> CSendPrintCmd_Ve82::Table()
{
    // Block-scope names: the other senders' tables use the same ones.
    using Row = SStateRow;
    constexpr int N = None;
    static const Row rows[] = {
        {1, &Ve82::Print_Pause_Start, {2, N, N, N}, "Print_Pause_Start"},
        {2, &Ve82::Print_Pause_Wait, {3, N, N, N}, "Print_Pause_Wait"},
        {3, &Ve82::Print_Pause_After, {N, N, N, N}, "Print_Pause_After"},
        {4, &Ve82::Print_Resume_Start, {5, N, N, N}, "Print_Resume_Start"},
        {5, &Ve82::Print_Resume_Wait, {6, N, N, N}, "Print_Resume_Wait"},
        {6, &Ve82::Print_Resume_After, {N, N, N, N}, "Print_Resume_After"},
        {7, &Ve82::Print_Abort_Start, {8, N, N, N}, "Print_Abort_Start"},
        {8, &Ve82::Print_Abort_Wait, {9, N, N, N}, "Print_Abort_Wait"},
        {9, &Ve82::Print_Abort_After, {10, N, N, N}, "Print_Abort_After"},
        {10, &Ve82::CancelJob_Start, {11, N, N, N}, "CancelJob_Start"},
        {11, &Ve82::CancelJob_Wait, {56, N, N, N}, "CancelJob_Wait"},

        {12, &Ve82::Initialize, {13, N, N, N}, "Initialize"},
        {13, &Ve82::Print_Job_Start, {14, N, N, N}, "Print_Job_Start"},
        {14, static_cast<Step>(&Ve82::CapturePrintStartSignal_Start), {15, N, N, N}, "CapturePrintStartSignal_Start"},
        // {search started, none needed}
        {15, static_cast<Step>(&Ve82::Y_Find_JobOrigin_Start), {16, 17, N, N}, "Y_Find_JobOrigin_Start"},
        {16, static_cast<Step>(&Ve82::Y_Find_JobOrigin_Wait), {17, N, N, N}, "Y_Find_JobOrigin_Wait"},
        {17, static_cast<Step>(&Ve82::Y_Find_JobOrigin_Complete), {18, N, N, N}, "Y_Find_JobOrigin_Complete"},
        // {move started in the background, no move}
        {18, static_cast<Step>(&Ve82::Motor2PrintOrigin_Y_Start_Background), {19, 19, N, N},
         "Motor2PrintOrigin_Y_Start"},
        {19, &Ve82::AutoClean_BeforePrint, {20, N, N, N}, "AutoClean_BeforePrint"},
        {20, &Ve82::Motor2PrintOrigin_Z_Start, {21, N, N, N}, "Motor2PrintOrigin_Z_Start"},
        {21, &Ve82::Motor2PrintOrigin_Z_Wait, {22, N, N, N}, "Motor2PrintOrigin_Z_Wait"},
        // {tray homing wait, tray axis disabled}
        {22, &Ve82::Motor2Origin_Tray_Start, {23, 24, N, N}, "Motor2Origin_Tray_Start"},
        {23, &Ve82::Motor2Origin_Tray_Wait, {24, N, N, N}, "Motor2Origin_Tray_Wait"},
        {24, &Ve82::Motor2Origin_Wiper_Start, {25, N, N, N}, "Motor2Origin_Wiper_Start"},
        {25, &Ve82::Motor2Origin_Wiper_Wait, {26, N, N, N}, "Motor2Origin_Wiper_Wait"},
        {26, &Ve82::PrepareParam, {27, N, N, N}, "PrepareParam"},
        {27, &Ve82::PrepareParam_XXXX, {28, N, N, N}, "PrepareParam_XXXX"},
        {28, &Ve82::Before_PrintFirstBand, {29, N, N, N}, "Before_PrintFirstBand"},

        // The first record of a job: its data first, its command after the Y move and the signal.
        // {a record is there, the pool is complete and empty, not a job}
        {29, static_cast<Step>(&Ve82::FirstData_WaitBandInfo), {30, 53, 44, N}, "FirstData_WaitBandInfo"},
        {30, &Ve82::Band_Check_Relative, {31, N, N, N}, "FirstData_Band_Check_Relative"},
        {31, &Ve82::CurrentBandInfo_Get, {32, N, N, N}, "FirstData_CurrentBandInfo_Get"},
        {32, static_cast<Step>(&Ve82::FirstData_BandData_Judge), {33, N, N, N}, "FirstData_BandData_Judge"},
        {33, &Ve82::BandData_Send_Start, {34, N, N, N}, "FirstData_BandData_Send_Start"},
        {34, &Ve82::BandData_Send_Wait, {35, N, N, N}, "FirstData_BandData_Send_Wait"},
        {35, static_cast<Step>(&Ve82::Motor2PrintOrigin_Y_Wait_Background), {36, N, N, N},
         "Motor2PrintOrigin_Y_Wait"},
        {36, static_cast<Step>(&Ve82::CapturePrintStartSignal_Wait), {37, N, N, N}, "CapturePrintStartSignal_Wait"},
        // {no signal needed, signal present, wait for it}
        {37, &Ve82::PrintStartSignal_Judge, {40, 39, 38, N}, "PrintStartSignal_Judge"},
        {38, &Ve82::PrintStartSignal_Wait, {39, N, N, N}, "PrintStartSignal_Wait"},
        {39, &Ve82::PrintStartSignal_Process, {40, N, N, N}, "PrintStartSignal_Process"},
        {40, &Ve82::PrintStartSignal_Complete, {41, N, N, N}, "PrintStartSignal_Complete"},
        {41, &Ve82::BandCmd_Prepare, {42, N, N, N}, "FirstData_BandCmd_Prepare"},
        {42, &Ve82::BandCmd_Process_Retry, {43, N, N, N}, "FirstData_BandCmd_Process"},
        {43, &Ve82::Input_Release, {44, N, N, N}, "FirstData_Input_Release"},

        {44, &Ve82::WaitBandInfo, {45, 53, N, N}, "WaitBandInfo"},
        {45, &Ve82::Band_Check_Relative, {46, N, N, N}, "Band_Check_Relative"},
        {46, &Ve82::CurrentBandInfo_Get, {47, N, N, N}, "CurrentBandInfo_Get"},
        // {print data, any other record}
        {47, &Ve82::BandData_Judge, {48, 50, N, N}, "BandData_Judge"},
        {48, &Ve82::BandData_Send_Start, {49, N, N, N}, "BandData_Send_Start"},
        {49, &Ve82::BandData_Send_Wait, {50, N, N, N}, "BandData_Send_Wait"},
        {50, &Ve82::BandCmd_Prepare, {51, N, N, N}, "BandCmd_Prepare"},
        {51, &Ve82::BandCmd_Process_Retry, {52, N, N, N}, "BandCmd_Process"},
        {52, &Ve82::Input_Release, {44, N, N, N}, "Input_Release"},

        // Completion; AbortThreshold is its first state.
        {53, &Ve82::AllBandSendCompleted, {54, N, N, N}, "AllBandSendCompleted"},
        {54, &Ve82::PrintComplete_Start, {55, N, N, N}, "PrintComplete_Start"},
        {55, &Ve82::PrintComplete_Wait, {56, N, N, N}, "PrintComplete_Wait"},
        {56, &Ve82::RestoreParam_XXXX, {57, N, N, N}, "RestoreParam_XXXX"},
        {57, &Ve82::JobComplete_2_DeviceOutput, {58, N, N, N}, "JobComplete_2_DeviceOutput"},
        {58, &Ve82::Notify_Job_Complete, {59, N, N, N}, "Notify_Job_Complete"},
        {59, &Ve82::Last_Procedure, {N, N, N, N}, "Last_Procedure"},
    };
    return rows;
}

CSendPrintCmd_VeMachine::SVariant CSendPrintCmd_Ve82::Variant_Get()
{
    SVariant variant;
    // Only jobs wait for the signal; one latched during the preparation counts.
    variant.printStart.jobsOnly = true;
    variant.printStart.capturedCounts = true;
    variant.initializeFailureEnds = true;
    return variant;
}

CSendPrintCmd_Ve82::CSendPrintCmd_Ve82() : CSendPrintCmd_VeMachine(Table(), AbortThreshold, Variant_Get()) {}

CSendPrintCmd_Ve82::~CSendPrintCmd_Ve82()
{
    // The thread calls through this object: it ends before any part of it is destroyed.
    StopAndWaitExit(CTiberonClock::Infinite);
    // Awaited, not stopped: a Y move under way ends where it was sent. Only a board that has stopped
    // answering, on which the procedure would wait for ever, gets it stopped (the board's move is not).
    if (m_moveByDir_Y != nullptr)
    {
        BoardWatch watch;
        while (!m_moveByDir_Y->Wait_Exit(Move_Wait_ms))
        {
            if (watch.Answering())
                continue;
            KLOG_SCOPE();
            KLOG(Error) << "board not answering: the background Y move is stopped";
            m_moveByDir_Y->StopAndWaitExit(CTiberonClock::Infinite);
            break;
        }
        delete m_moveByDir_Y;
        m_moveByDir_Y = nullptr;
    }
}

bool CSendPrintCmd_Ve82::Print_Abort()
{
    const bool taken = CSendPrintCmd_VeMachine::Print_Abort();
    // The search holds the atomic-operation flag, so the abort would wait for its end: Y stops now.
    if (m_processState.load() == 16)
        DCC_Helper::Cmd_Move_Stop(EMotorId::Y);
    return taken;
}

bool CSendPrintCmd_Ve82::Clear_YOrigin_Sensor_Trigger_Flag()
{
    if (DDL_Helper::Reg_Write(Flag_Device, Flag_BoardType, Flag_BoardIndex, Reg_YOrigin_Sensor_Trigger_Flag, 0))
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

bool CSendPrintCmd_Ve82::YOrigin_Sensor_Trigger_Flag_Get(unsigned& value)
{
    if (DDL_Helper::Reg_Read(Flag_Device, Flag_BoardType, Flag_BoardIndex, Reg_YOrigin_Sensor_Trigger_Flag, value))
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

// ---- preparation ----

bool CSendPrintCmd_Ve82::CapturePrintStartSignal_Start()
{
    if (!ve_capture::Start(m_capturePrintStartSignal))
        return false;
    State_Next(0);
    return true;
}

bool CSendPrintCmd_Ve82::Y_Find_JobOrigin_Start()
{
    const SAxisCommon_Y& y = GC_Helper::AxisParam().AxisCommon_y();
    if (!IsJob_Ve82() || !y.originSensorEnable() || !y.homing_enable)
    {
        State_Next(1);
        return true;
    }
    KLOG_SCOPE();
    unsigned flag = 0;
    if (!YOrigin_Sensor_Trigger_Flag_Get(flag))
    {
        KLOG(Error) << "failure";
        return false;
    }
    const int32_t target = GC_Helper::mm_2_pulse_Y(Tessaline::PrintParam().YOrigin_mm());
    const int32_t current = static_cast<int32_t>(AutoReportValue_Help::MotorPos_y());
    // The sensor has seen Y and Y has not gone past the origin since: no search.
    if (flag != 0 && current <= target)
    {
        State_Next(1);
        return true;
    }
    KLOG(Info) << "Y job-origin search: flag = " << flag << " current = " << current << " target = " << target;
    IsInAtomicOperation_Set(true);
    if (!DCC_Helper::Cmd_Exec(0, Cmd_Y_JobOrigin))
    {
        KLOG(Error) << "failure";
        return false;
    }
    WaitStop(Search_Settle_ms);
    State_Next(0);
    return true;
}

bool CSendPrintCmd_Ve82::Y_Find_JobOrigin_Wait()
{
    if (AutoReportValue_Help::IsMotorBusy_Y())
    {
        // Y reads busy as long as the reports say so; a board that stopped reporting ends the job.
        if (!Board_Retry())
            return false;
        WaitStop(Search_Poll_ms);
        return true;
    }
    m_boardWatch.End();
    ChildProcedure_Wait();
    IsInAtomicOperation_Set(false);
    State_Next(0);
    return true;
}

bool CSendPrintCmd_Ve82::Y_Find_JobOrigin_Complete()
{
    if (Clear_YOrigin_Sensor_Trigger_Flag())
    {
        m_boardWatch.End();
        State_Next(0);
        return true;
    }
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    // Tried again at the next call while the board answers.
    return Board_Retry();
}

bool CSendPrintCmd_Ve82::Motor2PrintOrigin_Y_Start_Background()
{
    SPrintOriginMove_Y move;
    move.target_pulse = GC_Helper::mm_2_pulse_Y(Tessaline::PrintParam().YOrigin_mm());
    move.deadBand_pulse = 10;
    move.byYPrintDir = true;
    move.jobWithYFlagsOnly = true;
    // Beside the preparation, without the atomic-operation flag; awaited at 35.
    move.background = &m_moveByDir_Y;
    return PrintOrigin_Y_Step(move);
}

// ---- the first record ----

bool CSendPrintCmd_Ve82::FirstData_WaitBandInfo()
{
    // A pattern's first record goes through the per-record loop.
    if (!IsJob_Ve82())
    {
        State_Next(2);
        return true;
    }
    return WaitBandInfo();
}

bool CSendPrintCmd_Ve82::FirstData_BandData_Judge()
{
    if (!ve_capture::FirstRecord_IsBandData(m_currentBandInfo))
        return false;
    State_Next(0);
    return true;
}

bool CSendPrintCmd_Ve82::Motor2PrintOrigin_Y_Wait_Background()
{
    if (m_moveByDir_Y != nullptr && !m_moveByDir_Y->Wait_Exit(Move_Wait_ms))
        return Board_Retry();
    m_boardWatch.End();
    State_Next(0);
    return true;
}

bool CSendPrintCmd_Ve82::CapturePrintStartSignal_Wait()
{
    if (!ve_capture::Stop(m_capturePrintStartSignal))
        return false;
    State_Next(0);
    return true;
}
