// The Ve family's step bodies from the board job start to the job's end (states 12 to 53 of the default
// sender). Each body takes its successor states from the running class's row (State_Next(k), slots as
// the rows of CSendPrintCmd_Ve1 give them), so every Ve sender shares them.
#include "SendPrintCmd_VeMachine.h"

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "AutoReportValue_Help.h"
#include "BandInfo_Base.h"
#include "BandInfo_SendProcedure.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CMotor2Origin_Y.h"
#include "CMoveByDir_Base.h"
#include "CapturePrintStartSignal.h"
#include "EPrintType.h"
#include "CPrintParamGlobal.h"
#include "CPrint_Complete.h"
#include "CRyxPtrQueueBuffer.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_ColorGroup.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PrintSpeed.h"
#include "DCC_Helper.h"
#include "Data_2_Channel_All.h"
#include "EBrannochId.h"
#include "EMotorId.h"
#include "GC_Helper.h"
#include "Motor2Origin_Wiper.h"
#include "Motor2Origin_tray.h"
#include "Motor2PrintOrigin_Z.h"
#include "PWC_Helper.h"
#include "PrintStartSignal_Helper.h"
#include "Quintara_Global.h"
#include "Serialize_DeviceDrive.h"
#include "Tessaline.h"

namespace
{
// Polls of a step that stays in its state while the board or a move is not ready.
constexpr uint32_t Steps_Retry_ms = 100;
// The band-command completion wait of one call.
constexpr uint32_t BandCmdWait_ms = 500;
} // namespace

// ---- helpers ----

bool CSendPrintCmd_VeMachine::Board_Retry()
{
    if (!m_boardWatch.Answering())
        return Board_GiveUp();
    return true;
}

bool CSendPrintCmd_VeMachine::ChildProcedure_Start(CustomThreadBase* procedure, bool created)
{
    // The slot owns the procedure from here on, started or not: the wait deletes it, or the base's
    // destructor when the job ends here.
    m_childProcedure = procedure;
    if (!created)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::ChildProcedure_WaitStep()
{
    if (!ChildProcedure_Wait())
        return true;
    IsInAtomicOperation_Set(false);
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::MoveByDir_Request_Build(EMotorParamType profile, int64_t difference, bool prepareMove,
                                                      SParam_MoveByDir& request)
{
    // A move is a 32-bit pulse count.
    if (difference > INT32_MAX || difference < -int64_t(INT32_MAX))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: distance " << difference << " pulses out of range";
        return false;
    }
    if (!GC_Helper::MotorParam().MotorParam_Get(profile, request.motorParam))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no motor profile " << static_cast<int>(profile);
        return false;
    }
    request.motorParam.pulseCount = static_cast<int32_t>(std::llabs(difference));
    request.motorIds = {request.motorParam.motor};
    request.generalDir = difference < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    request.switchStatus = false;
    request.prepareMove = prepareMove;
    return true;
}

CSendPrintCmd_VeMachine::EOriginMove CSendPrintCmd_VeMachine::PrintOrigin_Y_Move(const SPrintOriginMove_Y& move)
{
    KLOG_SCOPE();
    if (move.jobWithYFlagsOnly && !PrintOrigin_Y_JobWanted())
        return EOriginMove::NotNeeded;
    const bool y2 = move.motor == EMotorId::Y2;
    int64_t current = 0;
    if (y2)
    {
        int position = 0;
        if (!DCC_Helper::MotorPos_Y2_Get(position))
        {
            KLOG(Error) << "failure: Y2 position not read";
            return EOriginMove::Failed;
        }
        current = position;
    }
    else
    {
        // The report carries the 32-bit counter; below the origin it is a negative count.
        current = static_cast<int32_t>(AutoReportValue_Help::MotorPos_y());
    }
    int64_t difference = move.target_pulse - current;
    // A move is a 32-bit pulse count.
    if (std::llabs(difference) > INT32_MAX)
    {
        KLOG(Error) << "failure: Y distance " << difference << " pulses out of range";
        return EOriginMove::Failed;
    }
    if (move.byYPrintDir)
    {
        int step = static_cast<int>(difference);
        if (!Tessaline::PrintParam().UpdateStepByYScanDir(step))
        {
            KLOG(Error) << "failure: Y print direction";
            return EOriginMove::Failed;
        }
        difference = step;
    }
    if (std::llabs(difference) <= move.deadBand_pulse)
        return EOriginMove::NotNeeded;

    const bool child = move.background == nullptr;
    if (child)
        IsInAtomicOperation_Set(true);
    std::unique_ptr<CMoveByDir_Base> procedure;
    if (y2)
        procedure = std::make_unique<MoveByDir_Y2>();
    else
        procedure = std::make_unique<CMoveByDir_Y>();
    SParam_MoveByDir request;
    const EMotorParamType profile = y2 ? EMotorParamType::Y2_Origin : EMotorParamType::Y_Move;
    if (!MoveByDir_Request_Build(profile, difference, true, request))
        return EOriginMove::Failed;
    if (!procedure->Create_Dir(request))
    {
        KLOG(Error) << "failure";
        return EOriginMove::Failed;
    }
    if (child)
        m_childProcedure = procedure.release();
    else
        *move.background = procedure.release();
    return EOriginMove::Started;
}

bool CSendPrintCmd_VeMachine::PrintOrigin_Y_JobWanted()
{
    const SAxisCommon_Y& y = GC_Helper::AxisParam().AxisCommon_y();
    return Tessaline::PrintParam().PrintType() == EPrintType::Job_Scanning && y.originSensorEnable() &&
           y.homing_enable;
}

bool CSendPrintCmd_VeMachine::PrintOrigin_Y_Step(const SPrintOriginMove_Y& move)
{
    switch (PrintOrigin_Y_Move(move))
    {
    case EOriginMove::Started:
        State_Next(0);
        return true;
    case EOriginMove::NotNeeded:
        State_Next(1);
        return true;
    case EOriginMove::Failed:
        break;
    }
    return false;
}

void CSendPrintCmd_VeMachine::JobTimer_Start()
{
    Quintara_Global::JobTimer_Restart();
}

// ---- job preparation (states 12 to 31) ----

bool CSendPrintCmd_VeMachine::Initialize()
{
    if (Do_Initialize())
    {
        m_boardWatch.End();
        State_Next(0);
        return true;
    }
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    if (m_variant.initializeFailureEnds)
        return false;
    // Retried at the next call, until the board has been silent too long.
    return Board_Retry();
}

bool CSendPrintCmd_VeMachine::Print_Job_Start()
{
    if (DCC_Helper::Cmd_Print_Data_Clear() && DCC_Helper::Cmd_Print_Job_Start())
    {
        m_boardWatch.End();
        State_Next(0);
        return true;
    }
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    // A board that answers but refuses the job start is asked again without limit.
    if (!Board_Retry())
        return false;
    WaitStop(Steps_Retry_ms);
    return true;
}

bool CSendPrintCmd_VeMachine::AutoClean_BeforePrint()
{
    if (!PWC_Helper::AutoClean_StartJob(Tessaline::PrintParam().JobIndex()))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::Motor2PrintOrigin_Z_Start()
{
    IsInAtomicOperation_Set(true);
    auto* procedure = new Motor2PrintOrigin_Z();
    return ChildProcedure_Start(procedure, procedure->Create(false));
}

bool CSendPrintCmd_VeMachine::Motor2PrintOrigin_Z_Wait()
{
    return ChildProcedure_WaitStep();
}

bool CSendPrintCmd_VeMachine::Motor2Origin_Tray_Start()
{
    if (!GC_Helper::AxisParam().AxisCommon_tray().motor_exist)
    {
        State_Next(1);
        return true;
    }
    IsInAtomicOperation_Set(true);
    auto* procedure = new Motor2Origin_tray();
    // Homed even when the tray already reports its origin.
    return ChildProcedure_Start(procedure, procedure->Create(false, true));
}

bool CSendPrintCmd_VeMachine::Motor2Origin_Tray_Wait()
{
    return ChildProcedure_WaitStep();
}

bool CSendPrintCmd_VeMachine::Motor2Origin_Wiper_Start()
{
    IsInAtomicOperation_Set(true);
    auto* procedure = new Motor2Origin_Wiper();
    const bool created = procedure->Create(false);
    // The default sender does not judge it: without a wiper the procedure ends at once and the wait
    // finds it ended.
    return ChildProcedure_Start(procedure, created || !m_variant.wiperCreateJudged);
}

bool CSendPrintCmd_VeMachine::Motor2Origin_Wiper_Wait()
{
    return ChildProcedure_WaitStep();
}

bool CSendPrintCmd_VeMachine::Motor2Origin_Y_Start()
{
    if (!GC_Helper::AxisParam().AxisCommon_y().homing_enable)
    {
        State_Next(1);
        return true;
    }
    IsInAtomicOperation_Set(true);
    auto* procedure = new CMotor2Origin_Y();
    return ChildProcedure_Start(procedure, procedure->Create(false, true));
}

bool CSendPrintCmd_VeMachine::Motor2Origin_Y_Wait()
{
    return ChildProcedure_WaitStep();
}

bool CSendPrintCmd_VeMachine::Motor2PrintOrigin_Y_Start()
{
    const SAxisCommon_Y& y = GC_Helper::AxisParam().AxisCommon_y();
    SPrintOriginMove_Y move;
    move.target_pulse = GC_Helper::mm_2_pulse_Y(y.Origin_mm + y.originOffset_mm);
    return PrintOrigin_Y_Step(move);
}

bool CSendPrintCmd_VeMachine::Motor2PrintOrigin_Y_Wait()
{
    return ChildProcedure_WaitStep();
}

bool CSendPrintCmd_VeMachine::PrepareParam()
{
    // In this order; the first refusal ends the job and the later ones are not run.
    if (!Do_PrepareParam_AccDistance() || !Do_PrepareParam_Y() || !Do_PrepareParam_Step_Motor_Option() ||
        (!m_variant.spitCloseOwnState && !Do_PrepareParam_Spit_Close()) || !Do_Check_EmergencyStop())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::PrepareParam_XXXX()
{
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::PrintStartSignal_Judge()
{
    const SPrintStartPolicy& policy = m_variant.printStart;
    if (Tessaline::PrintParam().PrintType() != EPrintType::Job_Scanning)
    {
        // A pattern: straight to the output switch, or past the signal altogether.
        if (policy.patternSwitchesOutput)
        {
            State_Next(1);
            return true;
        }
        if (policy.jobsOnly)
        {
            State_Next(0);
            return true;
        }
    }
    if (policy.readMode && GC_Helper::DPConfig().CommonData().PrintStartSignal_Mode != 1)
    {
        State_Next(0);
        return true;
    }
    if (policy.capturedCounts)
    {
        // A signal that came and went while the job was being prepared was latched by the capture thread.
        auto* capture = dynamic_cast<CapturePrintStartSignal*>(m_capturePrintStartSignal);
        if (capture != nullptr && capture->IsReceived())
        {
            State_Next(1);
            return true;
        }
    }
    return PrintStartSignal_Helper::Judge(true, [this](int k) { State_Next(k); });
}

bool CSendPrintCmd_VeMachine::PrintStartSignal_Wait()
{
    return PrintStartSignal_Helper::Wait(*this, Steps_Retry_ms, [this](int k) { State_Next(k); });
}

bool CSendPrintCmd_VeMachine::PrintStartSignal_Process()
{
    return PrintStartSignal_Helper::Process([this](int k) { State_Next(k); });
}

bool CSendPrintCmd_VeMachine::PrintStartSignal_Complete()
{
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::Before_PrintFirstBand()
{
    CRyxPtrQueueBuffer<BandInfo_Base>* pool = m_param.bandInfoQueue;
    if (pool == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no record pool";
        return false;
    }
    if (pool->full_wait_pop(Steps_Retry_ms))
    {
        JobTimer_Start();
        State_Next(0);
        return true;
    }
    // A job completed without any record: the band loop finds the pool empty and runs the completion.
    if (pool->complete_flag_get() && !pool->full_wait_pop(0))
    {
        KLOG_SCOPE();
        KLOG(Info) << "the job has no record";
        State_Next(0);
    }
    return true;
}

// ---- band loop (states 32 to 46) ----

bool CSendPrintCmd_VeMachine::WaitBandInfo()
{
    CRyxPtrQueueBuffer<BandInfo_Base>* pool = m_param.bandInfoQueue;
    if (pool == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no record pool";
        return false;
    }
    if (pool->full_wait_pop(Steps_Retry_ms))
    {
        State_Next(0);
        return true;
    }
    if (pool->complete_flag_get() && !pool->full_wait_pop(0))
    {
        KLOG_SCOPE();
        KLOG(Info) << "Band complete";
        State_Next(1);
    }
    return true;
}

bool CSendPrintCmd_VeMachine::Band_Check_Relative()
{
    bool ok = false;
    if (!Do_Band_Check_Relative(ok))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    // Checked again at the next call: a full queue without limit; the gate gives up on a silent board.
    if (ok)
        State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::CurrentBandInfo_Get()
{
    CRyxPtrQueueBuffer<BandInfo_Base>* pool = m_param.bandInfoQueue;
    BandInfo_Base* record = nullptr;
    if (pool == nullptr || !pool->full_pop(record, Steps_Retry_ms) || record == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no record";
        return false;
    }
    m_currentBandInfo = record;
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::BandData_Judge()
{
    if (m_currentBandInfo == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    State_Next(m_currentBandInfo->type() == EBandInfoType::PrintData ? 0 : 1);
    return true;
}

bool CSendPrintCmd_VeMachine::BandData_Send_Start()
{
    KLOG_SCOPE();
    if (m_currentBandInfo == nullptr || m_data2ChannelAll == nullptr)
    {
        KLOG(Error) << "failure: no record or no data splitter";
        return false;
    }
    const BandInfo_Base& record = *m_currentBandInfo;
    // By reference: the splitter reads the record's buffer while the record stays in hand.
    SInParam_Data_2_Channel_All band;
    band.bandIndex = m_bandIndex;
    band.data = record.expandBuffer().m_buffer;
    band.dataLength = record.expandBuffer().m_validLen;
    band.byteCountOfEachFire = record.ByteCountOfEachFire_Get();
    band.bytesPerLine = record.bandData_Property().BytesPerLine;
    if (!m_data2ChannelAll->PacketSet_Send(band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // The packets hold the band now: its bytes go back to the generator while the channels send them.
    m_packetsHold.Set(m_data2ChannelAll->Packets_Bytes());
    m_currentBandInfo->BandData_Return();
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::BandData_Send_Wait()
{
    if (m_data2ChannelAll == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no data splitter";
        return false;
    }
    if (m_data2ChannelAll->PacketSet_Send_WaitCompleted(static_cast<int>(Steps_Retry_ms)))
    {
        m_boardWatch.End();
        State_Next(0);
        return true;
    }
    return Board_Retry();
}

bool CSendPrintCmd_VeMachine::BandCmd_Prepare()
{
    if (!Do_PrepareBandCmd())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::BandCmd_Process()
{
    KLOG_SCOPE();
    if (m_currentBandInfo == nullptr)
    {
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    const int type = static_cast<int>(m_currentBandInfo->type());
    if (type < 1 || type > 4)
    {
        KLOG(Error) << "bandInfoType = " << type;
        KLOG(Error) << "failure";
        return false;
    }
    State_Next(type - 1);
    return true;
}

bool CSendPrintCmd_VeMachine::BandCmd_Process_BandInfo_Add()
{
    KLOG_SCOPE();
    if (m_currentBandInfo == nullptr || m_data2ChannelAll == nullptr || m_bandInfoSendProcedure == nullptr)
    {
        KLOG(Error) << "failure: no record, data splitter or band-command thread";
        return false;
    }
    const BandInfo_Base& record = *m_currentBandInfo;
    const CBandData::SProperty_1& property = record.bandData_Property_1();
    SBandInfo_PrintData command;
    command.index = m_bandIndex;
    command.fireCount = record.FireCount_Get();
    command.xDir = property.ScanDir_X;
    command.xStartPos = record.XStartPrintPos_Get();
    command.speed = GC_Helper::PrintSpeed().speed_value_get(record.speed_x());
    command.yStep = property.yStep;
    command.progress = property.print_progress;
    // One command per data channel, the last channel first, then the completion item behind them.
    const std::vector<int32_t> frames = m_data2ChannelAll->FrameCountOfEachFire_list();
    for (size_t i = frames.size(); i-- > 0;)
    {
        command.channel = static_cast<int32_t>(i);
        command.frameCountOfFire = frames[i];
        if (!m_bandInfoSendProcedure->BandInfo_push(command))
        {
            KLOG(Error) << "failure: band command of channel " << i << " not queued";
            return false;
        }
    }
    if (!m_bandInfoSendProcedure->complete_signal_add())
    {
        KLOG(Error) << "failure: completion item not queued";
        return false;
    }
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::BandCmd_Process_BandInfo_Wait()
{
    if (m_bandInfoSendProcedure == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no band-command thread";
        return false;
    }
    BandInfo_SendProcedure& procedure = *m_bandInfoSendProcedure;
    if (!procedure.m_completeEvent.WaitOne(BandCmdWait_ms))
    {
        // The thread watches the board while it waits on it; one that has ended never sets the event.
        if (procedure.IsRunning())
            return true;
        KLOG_SCOPE();
        KLOG(Error) << "failure: the band-command thread has ended";
        return false;
    }
    if (procedure.IsFailed())
    {
        // It reported why (travel, byte field, silent board); the band's commands cannot all be sent.
        KLOG_SCOPE();
        KLOG(Error) << "failure: band commands not sent (" << static_cast<int>(procedure.Failure_Get()) << ")";
        return false;
    }
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::BandCmd_Process_BandInfo_Complete()
{
    KLOG_SCOPE();
    if (m_currentBandInfo == nullptr)
    {
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    if (!Band_Book(*m_currentBandInfo))
    {
        KLOG(Error) << "failure";
        return false;
    }
    ++m_bandIndex;
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::BandCmd_Process_Move()
{
    if (m_currentBandInfo == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    // A move that can never be carried out (a motor other than X, Y, Y2, a position kind other than a
    // target or a distance) would be asked for again for ever.
    if (!BandInfo_IsExecutable(*m_currentBandInfo))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: move record cannot be carried out";
        return false;
    }
    return MoveStep_Result(ProcessOneBand_Move(*m_currentBandInfo));
}

bool CSendPrintCmd_VeMachine::BandCmd_Process_GotoOrigin_X()
{
    return MoveStep_Result(ProcessOneBand_GotoOrigin_X());
}

bool CSendPrintCmd_VeMachine::BandCmd_Process_ProcessBeforeEndMove()
{
    return MoveStep_Result(ProcessOneBand_ProcessBeforeEndMove());
}

bool CSendPrintCmd_VeMachine::MoveStep_Result(bool done)
{
    if (done)
    {
        State_Next(0);
        return true;
    }
    // Asked again after a pause that a stop cuts short.
    WaitStop(Steps_Retry_ms);
    return true;
}

bool CSendPrintCmd_VeMachine::Input_Release()
{
    CRyxPtrQueueBuffer<BandInfo_Base>* pool = m_param.bandInfoQueue;
    if (pool == nullptr || m_currentBandInfo == nullptr || !pool->empty_push(m_currentBandInfo, Steps_Retry_ms))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: record not returned to the pool";
        return false;
    }
    m_currentBandInfo = nullptr;
    State_Next(0);
    return true;
}

// ---- job completion (states 47 to 53) ----

bool CSendPrintCmd_VeMachine::AllBandSendCompleted()
{
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::PrintComplete_Start()
{
    const CPrintParamGlobal& job = Tessaline::PrintParam();
    SPrinterCompleteParam param;
    param.printType = job.PrintType();
    param.stepMotorId = job.StepMotorId();
    param.yPrintDir = job.ColorGroupInfo_Get().attribute().YPrintDir;
    IsInAtomicOperation_Set(true);
    auto* procedure = new CPrint_Complete();
    return ChildProcedure_Start(procedure, procedure->Create(param));
}

bool CSendPrintCmd_VeMachine::PrintComplete_Wait()
{
    return ChildProcedure_WaitStep();
}

bool CSendPrintCmd_VeMachine::RestoreParam_XXXX()
{
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::JobComplete_2_DeviceOutput()
{
    if (!Do_JobComplete_2_DeviceOutput())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::Notify_Job_Complete()
{
    if (!Do_Notify_Job_Complete())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::Last_Procedure()
{
    if (!m_variant.lastProcedureOnlyStops && !Do_Last_Procedure())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    Stop();
    return true;
}

// ---- bodies the other Ve senders share ----

bool CSendPrintCmd_VeMachine::Pass()
{
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::Spit_Close()
{
    if (!Do_PrepareParam_Spit_Close())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::BandCmd_Process_Retry()
{
    if (m_currentBandInfo == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    // Asked again it would fail the same way for ever.
    if (!BandInfo_IsExecutable(*m_currentBandInfo))
    {
        KLOG_SCOPE();
        KLOG(Error) << "bandInfoType = " << static_cast<int>(m_currentBandInfo->type());
        KLOG(Error) << "failure: record cannot be carried out";
        return false;
    }
    if (Do_BandCmd_Process())
    {
        m_boardWatch.End();
        State_Next(0);
        return true;
    }
    if (m_currentBandInfo->type() == EBandInfoType::PrintData && m_bandInfoSendProcedure != nullptr &&
        (m_bandInfoSendProcedure->IsFailed() || !m_bandInfoSendProcedure->IsRunning()))
    {
        // It reported why (travel, byte field, silent board); the band's commands will never be sent.
        KLOG_SCOPE();
        KLOG(Error) << "failure: band commands not sent ("
                    << static_cast<int>(m_bandInfoSendProcedure->Failure_Get()) << ")";
        return false;
    }
    if (!Board_Retry())
        return false;
    WaitStop(Steps_Retry_ms);
    return true;
}

bool CSendPrintCmd_VeMachine::FirstBand_SingleChannel_Start()
{
    KLOG_SCOPE();
    if (m_currentBandInfo == nullptr)
    {
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    BandInfo_Base& record = *m_currentBandInfo;
    int frameCount = 0;
    if (!m_sendPrintData.Create(m_bandIndex, record.expandBuffer().m_buffer,
                                static_cast<int>(record.expandBuffer().m_validLen), record.ByteCountOfEachFire_Get(),
                                frameCount))
    {
        KLOG(Error) << "failure";
        return false;
    }
    record.FrameCountOfEachFire_Set(frameCount);
    // The splitter did not see this band: its channel-0 command takes the record's frames per fire.
    SingleChannelBand_Mark(record);
    if (!m_sendPrintData.Start("SendPrintData"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    State_Next(0);
    return true;
}

bool CSendPrintCmd_VeMachine::FirstBand_SingleChannel_Wait()
{
    bool done = false;
    if (!Do_BandData_Send_Wait(done))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    if (!done)
        return Board_Retry();
    m_boardWatch.End();
    State_Next(0);
    return true;
}
