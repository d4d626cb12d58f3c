// Cancel and job completion: UV off and range cleared, the cancel or print-complete procedure, the job's
// signal outputs and the job-complete message.
#include "SendPrintCmd_LoMachine.h"

#include <string>
#include <vector>

#include "AutoReportValue_Help.h"
#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CPrint_Complete.h"
#include "CPrint_Complete_Lo3.h"
#include "CPrint_Pause.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_DPConfig.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "Serialize_DeviceDrive.h"
#include "Tessaline.h"

namespace
{
constexpr uint32_t CancelProcedure_Wait_ms = 5000;
constexpr uint32_t EmergencyClear_Settle_ms = 100;
constexpr uint32_t XIdle_Poll_ms = 10;
constexpr uint32_t YIdle_Poll_ms = 10;
constexpr uint32_t YHardwareCtrl_Retry_ms = 10;

// The text a job-end step posts as it moves on to the step.
const wchar_t* JobEndText(ELoStep next)
{
    switch (next)
    {
    case ELoStep::JobComplete_2_DeviceOutput:
        return L"JobComplete to DeviceOutput!";
    case ELoStep::PrintComplete_Start:
        return L"Print Complete Start!";
    case ELoStep::PrintComplete_Wait:
        return L"Print Complete Wait!";
    case ELoStep::RestoreParam_XXXX:
        return L"Restore Param XXXX!";
    case ELoStep::Notify_Job_Complete:
        return L"Notify Job Complete!";
    case ELoStep::Last_Procedure:
        return L"Last Procedure!";
    default:
        return L"";
    }
}

// The printing output (switched on once the print may start) as a list of one name.
std::vector<std::string> PrintingOutput()
{
    return {GC_Helper::DeviceDrive().DD_CommonData().PrintStartSignal_OutputName};
}

// The third style's complete-procedure input without next-copy values (a cancel, a pattern, the last copy).
SPrinterCompleteParam_Lo3 CompleteParam_Lo3()
{
    const CPrintParamGlobal& job = Tessaline::PrintParam();
    SPrinterCompleteParam_Lo3 param;
    param.limit2_ClearPos = false;
    param.printType = job.PrintType();
    param.stepMotorId = job.StepMotorId();
    param.yPrintDir = job.ColorGroupInfo_Get().attribute().YPrintDir;
    return param;
}

// Where the next copy of a repeated job starts: the carriage's last start target and a Y target by the
// loop mode; both 0 unless another copy of a job follows.
void NextCopy_Fill(SPrinterCompleteParam_Lo3& param, int32_t xStartTarget)
{
    const CPrintParamGlobal& job = Tessaline::PrintParam();
    if (param.printType != EPrintType::Job_Scanning || !job.JobInformation())
        return;
    const int index = job.JobIndex();
    const int copies = job.JobInformation()->PrintTimes();
    if (index < 0 || index >= copies - 1)
        return;
    const SAxisCommon_Y& y = GC_Helper::AxisParam().AxisCommon_y();
    const bool positive = param.yPrintDir == EDirectionGeneral::Positive;
    int32_t yTarget = 0;
    switch (GC_Helper::DPConfig().LoopModeInfo().CurValue)
    {
    case ELoopMode::Mode_1:
        yTarget = positive ? y.loopPosY_A : y.loopPosY_B;
        break;
    case ELoopMode::Mode_3:
    {
        // The first copy without a stored B position turns back to where Y stands now.
        int32_t b = y.loopPosY_B;
        if (index == 0 && b == 0)
            b = static_cast<int32_t>(AutoReportValue_Help::MotorPos_y());
        yTarget = positive ? b : y.loopPosY_A;
        break;
    }
    default:
        break;
    }
    param.xPos_Target = xStartTarget;
    param.yPos_Target = yTarget;
}
} // namespace

bool SendPrintCmd_LoMachine::CancelJob_Start()
{
    KLOG_SCOPE();
    if (m_diff.machine.cancelWaitsWhileAtomic && IsInAtomicOperation_Get() && m_childProcedure != nullptr)
    {
        // Another procedure holds the sender: nothing is done until it has ended (one poll a call, so
        // the link watch of the loop stays in force). The flag this step set itself, with no procedure
        // held, does not count.
        if (!ChildProcedure_Ended())
            return true;
    }
    StepInfo_Post(L"CancelJob Start!");
    if (DLM_Helper::Triggered_Emergency_Get())
    {
        DLM_Helper::Triggered_Emergency_clear();
        WaitStop(EmergencyClear_Settle_ms);
    }
    if (m_childProcedure != nullptr)
    {
        // A step procedure the abort found running: at most 5000 ms for it, then it is stopped, so the
        // cancel never shares the motors with it and the slot is never overwritten.
        if (!m_childProcedure->Wait_Exit(CancelProcedure_Wait_ms))
        {
            KLOG(Error) << "failure: step procedure still running, stopped";
            if (!m_childProcedure->StopAndWaitExit(CancelProcedure_Wait_ms))
                return true;
        }
        delete m_childProcedure;
        m_childProcedure = nullptr;
    }
    if (m_diff.machine.cancelStopsYHardware)
    {
        // A Y move under the board's hardware control would go on through the cancel: control off, Y
        // stopped, and the step again until Y is at rest.
        if (DLM_Helper::IsMotoYHardwareCtrlStop())
        {
            KLOG(Info) << "Y under hardware control: control off, Y stopped";
            DLM_Helper::MotoYHadrwareCtrl(false);
            DLM_Helper::Move_Stop_Y();
        }
        if (DLM_Helper::IsMotorBusy_Y())
        {
            WaitStop(YIdle_Poll_ms);
            return true;
        }
    }
    IsInAtomicOperation_Set(true);
    if (!Uv_Device_Set(false) && m_diff.machine.cancelUvMustSucceed)
        return true;
    if (m_diff.machine.yHardwareControl && !DLM_Helper::MotoYHadrwareCtrl(false))
    {
        WaitStop(YHardwareCtrl_Retry_ms);
        return true;
    }
    UvRange_Clear();
    if (m_diff.machine.completeProcedureLo3)
    {
        // The third style cancels through its complete procedure, without next-copy values.
        const SPrinterCompleteParam_Lo3 param = CompleteParam_Lo3();
        KLOG(Info) << "CPrint_Complete_Lo3 xPos_Target = " << param.xPos_Target
                   << ", yPos_Target = " << param.yPos_Target;
        auto* procedure = new CPrint_Complete_Lo3();
        if (!ChildProcedure_Start(procedure, procedure->Create(param)))
        {
            KLOG(Error) << "failure: complete procedure not started";
            return false;
        }
        return State_Next_Post(0, L"CancelJob Wait!");
    }
    auto* procedure = new CPrint_Cancel();
    KLOG(Info) << "CPrint_Cancel";
    // Awaited whatever its start answered: a cancel that did not start ends at once.
    procedure->Create(false);
    m_childProcedure = procedure;
    return State_Next_Post(0, L"CancelJob Wait!");
}

bool SendPrintCmd_LoMachine::CancelJob_Wait()
{
    KLOG_SCOPE();
    if (WaitStop(m_diff.machine.cancelWaitSleep_ms))
        return true;
    if (!ChildProcedure_Ended())
        return true;
    using M = SLoDiff_Machine::EMustSucceed;
    if (m_diff.machine.cancelPrintingOutputOff != M::NotDone)
    {
        if (!DCC_Helper::DriveOutput_closeCertain(PrintingOutput()) &&
            m_diff.machine.cancelPrintingOutputOff == M::Must)
        {
            KLOG(Error) << "failure: printing output not switched off";
            return false;
        }
    }
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::JobEnd_Next(bool text)
{
    const ELoStep next = Next(0);
    if (!State_Next(0))
        return false;
    if (text)
        StepInfo_Post(JobEndText(next));
    return true;
}

bool SendPrintCmd_LoMachine::AllBandSendCompleted()
{
    return JobEnd_Next(m_diff.machine.jobEndTexts);
}

bool SendPrintCmd_LoMachine::PrintComplete_Start()
{
    KLOG_SCOPE();
    if (AutoReportValue_Help::IsMotorBusy_X())
    {
        WaitStop(XIdle_Poll_ms);
        return true;
    }
    if (!(m_diff.machine.debugSkipsPrintComplete && DebugMode()))
    {
        IsInAtomicOperation_Set(true);
        Uv_Device_Set(false);
        UvRange_Clear();
        if (m_diff.machine.completeProcedureLo3)
        {
            SPrinterCompleteParam_Lo3 param = CompleteParam_Lo3();
            NextCopy_Fill(param, m_xStartTarget);
            KLOG(Info) << "CPrint_Complete_Lo3 xPos_Target = " << param.xPos_Target
                       << ", yPos_Target = " << param.yPos_Target;
            auto* procedure = new CPrint_Complete_Lo3();
            if (!ChildProcedure_Start(procedure, procedure->Create(param)))
            {
                KLOG(Error) << "failure: print-complete procedure not started";
                return false;
            }
        }
        else
        {
            const CPrintParamGlobal& job = Tessaline::PrintParam();
            SPrinterCompleteParam param;
            param.printType = job.PrintType();
            param.stepMotorId = job.StepMotorId();
            param.yPrintDir = job.ColorGroupInfo_Get().attribute().YPrintDir;
            auto* procedure = new CPrint_Complete();
            if (!ChildProcedure_Start(procedure, procedure->Create(param)))
            {
                KLOG(Error) << "failure: print-complete procedure not started";
                return false;
            }
        }
    }
    return JobEnd_Next(true);
}

bool SendPrintCmd_LoMachine::PrintComplete_Wait()
{
    // In debug mode the job goes on while the procedure runs; it stays held (and the flag set) until
    // the sender is deleted.
    if (!(m_diff.machine.debugSkipsCompleteWait && DebugMode()))
    {
        if (!ChildProcedure_Ended())
            return true;
    }
    return JobEnd_Next(true);
}

bool SendPrintCmd_LoMachine::RestoreParam_XXXX()
{
    if (!Uv_Device_Set(false))
        return true;
    if (m_diff.machine.restoreClearsUvRange)
        UvRange_Clear();
    return JobEnd_Next(m_diff.machine.jobEndTexts);
}

bool SendPrintCmd_LoMachine::JobComplete_2_DeviceOutput()
{
    KLOG_SCOPE();
    if (m_diff.machine.deviceOutputNone)
        return JobEnd_Next(false);
    if (m_diff.machine.deviceOutputUvOff)
    {
        if (!Uv_Device_Set(false))
            return true;
        UvRange_Clear();
    }
    const SDD_CommonData& drive = GC_Helper::DeviceDrive().DD_CommonData();
    // Where every call must succeed, the first refusal ends this call and the whole sequence, pulse
    // included, runs again on the next one; elsewhere the results are not used.
    const bool retried = m_diff.machine.deviceOutputRetried;
    if (!DCC_Helper::DriveOutput_closeCertain(PrintingOutput()) && retried)
        return true;
    if (!drive.PrintCompleteSignal_OutputName.empty())
    {
        const CPrintParamGlobal& job = Tessaline::PrintParam();
        int copies = 1;
        if (job.PrintType() == EPrintType::Job_Scanning && job.JobInformation())
            copies = job.JobInformation()->PrintTimes();
        const bool repeat = GC_Helper::BasicConfig().BasicCommonParam().RepeatPrint_Enable;
        if (!m_diff.machine.deviceOutputRepeatCondition || !repeat || copies >= 2)
        {
            const std::vector<std::string> complete{drive.PrintCompleteSignal_OutputName};
            if (!DCC_Helper::DriveOutput(complete) && retried)
                return true;
            if (drive.PrintCompleteSignal_OnTime_ms > 0)
                WaitStop(static_cast<uint32_t>(drive.PrintCompleteSignal_OnTime_ms));
            if (!DCC_Helper::DriveOutput_closeCertain(complete) && retried)
                return true;
        }
    }
    return JobEnd_Next(true);
}

bool SendPrintCmd_LoMachine::Notify_Job_Complete()
{
    KLOG_SCOPE();
    if (!Do_Notify_Job_Complete())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return JobEnd_Next(true);
}
