#include "Print_Process_Base.h"

#include <cmath>
#include <limits>
#include <vector>

#include "CBandInfoQueueBuffer.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_Resolution.h"
#include "CTiberonClock.h"
#include "CMaskData_Base.h"
#include "ELocationType_X.h"
#include "EnumHelper.h"
#include "GC_Helper.h"
#include "ISendPrintCmd.h"
#include "PS_Helper.h"
#include "Print_Data_Base.h"
#include "Tessaline.h"
#include "VarnishExtraPass.h"

namespace
{
std::mutex& FactoryMutex()
{
    static std::mutex mutex;
    return mutex;
}

Print_Process_Base::SendPrintCmd_Factory& Factory()
{
    static Print_Process_Base::SendPrintCmd_Factory factory;
    return factory;
}

// A product of pixels and pulses per pixel, truncated toward zero; false when it is no int.
bool Pulses_Get(int pixels, double pulsesPerPixel, int& out)
{
    const double pulses = std::trunc(double(pixels) * pulsesPerPixel);
    if (!std::isfinite(pulses) || pulses < double(std::numeric_limits<int>::min()) ||
        pulses > double(std::numeric_limits<int>::max()))
        return false;
    out = int(pulses);
    return true;
}
} // namespace

Print_Process_Base::Print_Process_Base() = default;

Print_Process_Base::~Print_Process_Base()
{
    KLOG_SCOPE();
    Thread_End();
    Print_Data_Base* dataProcessor = nullptr;
    ISendPrintCmd* sender = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_processState_Wait_Mutex);
        dataProcessor = m_dataProcessor;
        m_dataProcessor = nullptr;
        sender = m_sendPrintCmd;
        m_sendPrintCmd = nullptr;
    }
    // A data processor left after a failed Create may run: end it before it goes.
    if (dataProcessor != nullptr)
    {
        dataProcessor->Stop();
        dataProcessor->Wait_Exit(CTiberonClock::Infinite);
        delete dataProcessor;
    }
    // Held records were taken out of their pools, which delete only what their lists hold. The input
    // record's pool went with the data processor.
    delete m_inputBandInfo;
    delete m_outputBandInfo;
    delete m_previousBandInfo;
    delete m_varnishBandInfo;
    // The sender reads the output pool: it goes first.
    delete sender;
    m_varnishExtraPass.reset();
    m_outputProcessor.reset();
}

void Print_Process_Base::Thread_End()
{
    Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

void Print_Process_Base::SendPrintCmd_Factory_Set(SendPrintCmd_Factory factory)
{
    std::lock_guard<std::mutex> lock(FactoryMutex());
    Factory() = std::move(factory);
}

// ---- public operations ----

bool Print_Process_Base::Create()
{
    KLOG_SCOPE();
    if (!Init_Param())
    {
        KLOG(Error) << "failure: Init_Param";
        return false;
    }
    Print_Data_Base* dataProcessor = nullptr;
    {
        std::lock_guard<std::mutex> lock(m_processState_Wait_Mutex);
        if (m_dataProcessor != nullptr || !New_DataProcessor() || m_dataProcessor == nullptr)
        {
            KLOG(Error) << "failure: New_DataProcessor";
            return false;
        }
        dataProcessor = m_dataProcessor;
    }
    if (!dataProcessor->Create())
    {
        KLOG(Error) << "failure: the data processor's Create";
        return false;
    }
    m_inputProcessor = dataProcessor->OutputProcessor_Get();
    if (m_inputProcessor == nullptr)
    {
        KLOG(Error) << "failure: the data processor has no output pool";
        return false;
    }
    // The records are made as the records in flight need them; each keeps its board bytes from band to band.
    auto pool = std::make_unique<CBandInfoQueueBuffer>();
    if (!pool->Create_Growing("CPrint_Processor_Base", kOutputRecordCount))
    {
        KLOG(Error) << "failure: output pool";
        return false;
    }
    // The records held at once: the one in work and a varnish pass's, and under Y white skipping the
    // band held back for the next band's start.
    pool->Budget_Need_Set(Tessaline::PrintParam().jumpWhite_Y() ? 3 : 2);
    m_outputProcessor = std::move(pool);
    if (!Start("CPrint_Processor_Base"))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool Print_Process_Base::Print_Pause()
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(m_processState_Wait_Mutex);
    if (m_sendPrintCmd == nullptr || !m_sendPrintCmd->I_Print_Pause())
    {
        KLOG(Error) << "failure: " << (m_sendPrintCmd == nullptr ? "no sender" : "the sender refused the pause");
        return false;
    }
    return true;
}

bool Print_Process_Base::Print_Resume()
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(m_processState_Wait_Mutex);
    if (m_sendPrintCmd == nullptr || !m_sendPrintCmd->I_Print_Resume())
    {
        KLOG(Error) << "failure: " << (m_sendPrintCmd == nullptr ? "no sender" : "the sender refused the resume");
        return false;
    }
    return true;
}

bool Print_Process_Base::Print_Abort()
{
    KLOG_SCOPE();
    if (!CM_Helper::post_message(EBrannochId::Print_Abort, nullptr, 0))
        KLOG(Error) << "failure: message Print_Abort refused";
    std::lock_guard<std::mutex> lock(m_processState_Wait_Mutex);
    m_abortAsked = true;
    if (m_sendPrintCmd != nullptr)
        Sender_Abort_Locked();
    if (m_dataProcessor != nullptr)
        m_dataProcessor->Stop();
    m_processState_Wait = ETS_Abort;
    return true;
}

void Print_Process_Base::Sender_Abort_Locked()
{
    // A sender takes an abort once its job has begun; one asked before that would print on and wait
    // for records for ever, so it is asked again while the process waits for it, once the printer
    // prints. A sender that took one declines the later asks while it stops: that keeps it taken, or
    // each pass would ask again.
    if (m_sendPrintCmd->I_Print_Abort())
        m_senderAborted = true;
}

bool Print_Process_Base::Sender_AbortPending_Locked()
{
    // An ended sender can take nothing, and a running one takes an abort only by turning the printer
    // from printing (or its pause) to cancelling: asked in any other state it declines, and the ask
    // would only post message 71 again (a sender that gives up before it printed runs on a while).
    if (m_sendPrintCmd == nullptr || m_senderAborted || m_sendPrintCmd->I_Wait_Exit(0))
        return false;
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    return status == EFallowmere::Printing || status == EFallowmere::Printing_Pause;
}

bool Print_Process_Base::Print_IsAbort()
{
    std::lock_guard<std::mutex> lock(m_processState_Wait_Mutex);
    return m_dataProcessor != nullptr && m_dataProcessor->IsStop();
}

ISendPrintCmd* Print_Process_Base::SendPrintCmd_Get()
{
    std::lock_guard<std::mutex> lock(m_processState_Wait_Mutex);
    return m_sendPrintCmd;
}

// ---- thread ----

bool Print_Process_Base::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare() || !CM_Helper::post_message(EBrannochId::PrintProcess_Start, nullptr, 0))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 4;
    return true;
}

void Print_Process_Base::Finally()
{
    KLOG_SCOPE();
    // Ended by a failed step or a stop: what the process waits for may wait for it (a data processor
    // on its full pool, a sender on records), so both are told to end first.
    if (!m_lastProcedureDone)
    {
        std::lock_guard<std::mutex> lock(m_processState_Wait_Mutex);
        if (m_sendPrintCmd != nullptr && !m_senderAborted)
        {
            m_sendPrintCmd->I_Print_Abort();
            m_senderAborted = true;
        }
        if (m_dataProcessor != nullptr)
            m_dataProcessor->Stop();
    }
    // Only this thread sets or clears the pointers now, so it waits without the lock (an abort still
    // reaches both meanwhile) and clears and deletes each under it.
    if (m_dataProcessor != nullptr)
    {
        m_dataProcessor->Wait_Exit(CTiberonClock::Infinite);
        std::lock_guard<std::mutex> lock(m_processState_Wait_Mutex);
        delete m_dataProcessor;
        m_dataProcessor = nullptr;
    }
    if (m_sendPrintCmd != nullptr)
    {
        if (!m_sendPrintCmd->I_Wait_Exit(kSenderExitWait_ms))
            KLOG(Error) << "failure: the sender still runs after " << kSenderExitWait_ms << " ms";
        std::lock_guard<std::mutex> lock(m_processState_Wait_Mutex);
        delete m_sendPrintCmd;
        m_sendPrintCmd = nullptr;
    }
    if (!Tessaline::PrintParam().FreeMemoryAfterOneJob())
        KLOG(Error) << "failure: FreeMemoryAfterOneJob";
    if (!CM_Helper::post_message(EBrannochId::PrintProcess_End, nullptr, 0))
        KLOG(Error) << "failure: message PrintProcess_End refused";
    CustomThreadBase::Finally();
    KLOG(Info) << "Print_Processor_Base::Finally";
}

Print_Process_Base::ETS Print_Process_Base::ProcessState_Wait_Get()
{
    std::lock_guard<std::mutex> lock(m_processState_Wait_Mutex);
    return m_processState_Wait;
}

void Print_Process_Base::ProcessState_Wait_Set(ETS request)
{
    std::lock_guard<std::mutex> lock(m_processState_Wait_Mutex);
    m_processState_Wait = request;
}

bool Print_Process_Base::PreprocessState()
{
    KLOG_SCOPE();
    const ETS request = ProcessState_Wait_Get();
    if (request == ETS_None)
        return true;
    if (request == ETS_Abort)
        m_processState = 1;
    else
        KLOG(Error) << "processState_Wait = " << int(request);
    ProcessState_Wait_Set(ETS_None);
    return true;
}

bool Print_Process_Base::OneLoop()
{
    PreprocessState();
    const int state = m_processState;
    if (m_stateHook)
        m_stateHook(state);
    if (!Step(state))
    {
        KLOG_SCOPE();
        if (!IsStop())
            KLOG(Error) << "m_processState = " << state;
        Stop();
        return false;
    }
    return true;
}

bool Print_Process_Base::Step(int state)
{
    switch (state)
    {
    case 1: return Print_Abort_Start();
    case 2: return Print_Abort_Wait();
    case 3: return Print_Abort_After();
    case 4: return Initialize();
    case 5: return PrepareParam();
    case 6: return SendPrintCmd_Create();
    case 7: return PrepareJobSpace_Y();
    case 8: return Input_Get();
    case 9: return Judge_Complete_Flag();
    case 10: return OutputBuffer_Get();
    case 11: return Input_2_Output();
    case 12: return Input_Release();
    case 13: return FilterBand();
    case 14: return PrepareOutput();
    case 15: return VarnishExtraPass_Judge_Step();
    case 16: return VarnishExtraPass_SendOutput_previous();
    case 17: return VarnishExtraPass_SendOutput();
    case 18: return VarnishExtraPass_calculate();
    case 19: return VarnishExtraPass_judge_exist();
    case 20: return VarnishExtraPass_output_buffer();
    case 21: return VarnishExtraPass_output();
    case 22: return VarnishExtraPass_complete();
    case 23: return SendOutput();
    case 24: return ColorGroupEnd_Last_SendOutput();
    case 25: return ColorGroupEnd_VarnishExtraPass_start();
    case 26: return ColorGroupEnd_VarnishExtraPass_calculate();
    case 27: return ColorGroupEnd_VarnishExtraPass_judge_exist();
    case 28: return ColorGroupEnd_VarnishExtraPass_output_buffer();
    case 29: return ColorGroupEnd_VarnishExtraPass_output();
    case 30: return ColorGroupEnd_VarnishExtraPass_end();
    case 31: return ColorGroupEnd_FlagBand_Send();
    case 32: return Last_SendOutput();
    case 33: return ALL_Band_Complete();
    case 34: return Wait_SubThreadComplete();
    case 35: return Last_Procedure();
    default: return false;
    }
}

// ---- states ----

bool Print_Process_Base::Print_Abort_Start()
{
    // A sender made while the abort came in (state 6) missed it and would wait for records for ever
    // while state 34 waits for it.
    {
        std::lock_guard<std::mutex> lock(m_processState_Wait_Mutex);
        if (Sender_AbortPending_Locked())
            Sender_Abort_Locked();
    }
    m_processState = 2;
    return true;
}

bool Print_Process_Base::Print_Abort_Wait()
{
    m_processState = 3;
    return true;
}

bool Print_Process_Base::Print_Abort_After()
{
    m_processState = 34;
    return true;
}

bool Print_Process_Base::Initialize()
{
    KLOG_SCOPE();
    m_originType_X = int(GC_Helper::MotorParam().MotorOriginType().X);
    const int fire = m_dataProcessor->XFireResolution_Get();
    if (fire <= 0)
    {
        KLOG(Error) << "failure: X fire resolution " << fire;
        return false;
    }
    const int ratio = GC_Helper::Resolution().XPrinterResolution_Max_Get() / fire;
    if (ratio < 1)
    {
        KLOG(Error) << "failure: X printer resolution " << GC_Helper::Resolution().XPrinterResolution_Max_Get()
                    << " / X fire resolution " << fire << " = " << ratio;
        return false;
    }
    Initialize_WaveformMode();
    m_processState = 5;
    return true;
}

bool Print_Process_Base::PrepareParam()
{
    m_processState = 6;
    return true;
}

bool Print_Process_Base::SendPrintCmd_Create()
{
    KLOG_SCOPE();
    const EFallowmere status = PS_Helper::Fallowmere_Get();
    if (status != EFallowmere::Ready)
    {
        KLOG(Error) << "fallowmere = " << int(status);
        return false;
    }
    const int fire = m_dataProcessor->XFireResolution_Get();
    if (fire <= 0)
    {
        KLOG(Error) << "failure: X fire resolution " << fire;
        return false;
    }
    m_xStep = GC_Helper::Resolution().XPrinterResolution_Max_Get() / fire;
    if (!New_SendPrintCmd())
    {
        KLOG(Error) << "failure: New_SendPrintCmd";
        return false;
    }
    ISendPrintCmd::SInParam param;
    param.frequencyDivision = m_xStep;
    param.bandInfoQueue = m_outputProcessor.get();
    if (!m_sendPrintCmd->I_Create(param))
    {
        KLOG(Error) << "failure: the sender's I_Create";
        return false;
    }
    m_processState = 7;
    return true;
}

bool Print_Process_Base::New_SendPrintCmd()
{
    KLOG_SCOPE();
    {
        std::lock_guard<std::mutex> lock(m_processState_Wait_Mutex);
        if (m_sendPrintCmd != nullptr)
        {
            KLOG(Error) << "failure: a sender exists already";
            return false;
        }
    }
    const auto style = EPrinterStyle(GC_Helper::DPConfig().CommonData().PrinterStyle);
    SendPrintCmd_Factory factory;
    {
        std::lock_guard<std::mutex> lock(FactoryMutex());
        factory = Factory();
    }
    ISendPrintCmd* sender = factory ? factory(style) : ::SendPrintCmd_Create(style);
    if (sender == nullptr)
    {
        KLOG(Error) << "failure: no sender for the printer style " << int(style);
        return false;
    }
    std::lock_guard<std::mutex> lock(m_processState_Wait_Mutex);
    m_sendPrintCmd = sender;
    m_senderAborted = false;
    return true;
}

bool Print_Process_Base::PrepareJobSpace_Y()
{
    m_processState = 8;
    return true;
}

bool Print_Process_Base::Input_Get()
{
    m_processState = m_inputProcessor->full_pop(m_inputBandInfo, kPoolWait_ms) ? 10 : 9;
    return true;
}

bool Print_Process_Base::Judge_Complete_Flag()
{
    if (!m_inputProcessor->complete_flag_get())
    {
        // A data processor that ended after a failure never completes its pool: waiting for the mark
        // would last until an operator aborts. The mark and the pool are read again, since it may have
        // completed them and ended between the reads. One stopped by an abort (which sets the request in
        // the same step) goes the abort's way at the next loop.
        if (m_dataProcessor == nullptr || !m_dataProcessor->Wait_Exit(0) || m_inputProcessor->complete_flag_get() ||
            m_inputProcessor->full_wait_pop(0) || ProcessState_Wait_Get() == ETS_Abort)
        {
            m_processState = 8;
            return true;
        }
        KLOG_SCOPE();
        KLOG(Error) << "failure: the data processor ended without completing its output";
        return false;
    }
    m_processState = m_inputProcessor->full_wait_pop(0) ? 8 : 32;
    return true;
}

void Print_Process_Base::Sender_Ended_Abort()
{
    KLOG_SCOPE();
    Print_Abort();
    KLOG(Error) << "Print processor is Stop";
}

bool Print_Process_Base::OutputRecord_Take(BandInfo_Base*& slot, int nextState)
{
    if (m_outputProcessor->empty_pop(slot, kPoolWait_ms))
    {
        m_processState = nextState;
        return true;
    }
    // An ended sender returns no more records: waiting for one would last until an operator aborts.
    if (m_sendPrintCmd->I_Wait_Exit(0))
        Sender_Ended_Abort();
    return true;
}

bool Print_Process_Base::OutputBuffer_Get()
{
    return OutputRecord_Take(m_outputBandInfo, 11);
}

bool Print_Process_Base::Input_2_Output()
{
    // Moved, not copied: the board bytes (lent from the generator's band) go on to the sender, and
    // the input record takes this record's old buffer back to the data processor.
    m_outputBandInfo->Record_Take(*m_inputBandInfo);
    m_processState = 12;
    return true;
}

bool Print_Process_Base::Input_Release()
{
    KLOG_SCOPE();
    if (!m_inputProcessor->empty_push(m_inputBandInfo, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the input pool takes no record back";
        return false;
    }
    m_inputBandInfo = nullptr;
    m_processState = 13;
    return true;
}

bool Print_Process_Base::FilterBand()
{
    KLOG_SCOPE();
    const EBandInfoType type = m_outputBandInfo->type();
    if (type != EBandInfoType::ColorGroup_PrintData_Start && type != EBandInfoType::ColorGroup_PrintData_End)
    {
        m_processState = 14;
        return true;
    }
    if (type == EBandInfoType::ColorGroup_PrintData_Start && !varnishExtraPass_create())
    {
        KLOG(Error) << "failure: varnishExtraPass_create";
        return false;
    }
    if (!m_outputProcessor->empty_push(m_outputBandInfo, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the output pool takes no record back";
        return false;
    }
    m_outputBandInfo = nullptr;
    m_processState = type == EBandInfoType::ColorGroup_PrintData_Start ? 8 : 24;
    return true;
}

bool Print_Process_Base::PrepareOutput()
{
    KLOG_SCOPE();
    if (!PrepareBand(*m_outputBandInfo))
    {
        if (!IsStop())
            KLOG(Error) << "failure: PrepareBand";
        return false;
    }
    m_processState = 15;
    return true;
}

bool Print_Process_Base::SendOutput()
{
    KLOG_SCOPE();
    BandInfo_Base* toSend = m_outputBandInfo;
    if (Tessaline::PrintParam().jumpWhite_Y())
    {
        if (m_previousBandInfo == nullptr)
        {
            m_previousBandInfo = m_outputBandInfo;
            m_outputBandInfo = nullptr;
            m_processState = 8;
            return true;
        }
        if (!AdjustCurBand_ByNextBandStartPos(*m_previousBandInfo, *m_outputBandInfo))
        {
            KLOG(Error) << "failure: AdjustCurBand_ByNextBandStartPos";
            return false;
        }
        toSend = m_previousBandInfo;
    }
    if (!Output_BandInfo(*toSend))
    {
        if (m_sendPrintCmd->I_Wait_Exit(0))
            Sender_Ended_Abort();
        return true;
    }
    if (toSend == m_previousBandInfo)
        m_previousBandInfo = m_outputBandInfo;
    m_outputBandInfo = nullptr;
    m_processState = 8;
    return true;
}

bool Print_Process_Base::HeldRecord_Send(int nextState)
{
    if (m_previousBandInfo != nullptr)
    {
        if (!Output_BandInfo(*m_previousBandInfo))
        {
            if (!m_sendPrintCmd->I_joinable())
                Sender_Ended_Abort();
            return true;
        }
        m_previousBandInfo = nullptr;
    }
    m_processState = nextState;
    return true;
}

bool Print_Process_Base::ColorGroupEnd_Last_SendOutput()
{
    return HeldRecord_Send(25);
}

bool Print_Process_Base::ColorGroupEnd_FlagBand_Send()
{
    m_processState = 8;
    return true;
}

bool Print_Process_Base::Last_SendOutput()
{
    return HeldRecord_Send(33);
}

bool Print_Process_Base::ALL_Band_Complete()
{
    m_outputProcessor->complete_flag_set();
    m_processState = 34;
    return true;
}

bool Print_Process_Base::Wait_SubThreadComplete()
{
    KLOG_SCOPE();
    if (m_dataProcessor == nullptr || m_sendPrintCmd == nullptr)
    {
        KLOG(Error) << "failure: " << (m_dataProcessor == nullptr ? "no data processor" : "no sender");
        return false;
    }
    {
        std::lock_guard<std::mutex> lock(m_processState_Wait_Mutex);
        if (m_abortAsked && Sender_AbortPending_Locked())
            Sender_Abort_Locked();
    }
    if (m_dataProcessor->Wait_Exit(kPoolWait_ms) && m_sendPrintCmd->I_Wait_Exit(kPoolWait_ms))
        m_processState = 35;
    return true;
}

bool Print_Process_Base::Last_Procedure()
{
    m_lastProcedureDone = true;
    Stop();
    return true;
}

bool Print_Process_Base::Output_BandInfo(BandInfo_Base& record)
{
    KLOG_SCOPE();
    // Room first, so that a record that must wait is neither logged nor planned twice.
    if (!m_outputProcessor->full_wait_push(kPoolWait_ms))
    {
        KLOG(Error) << "failure: the output pool has no room";
        return false;
    }
    Log_BandInfo(record);
    if (m_varnishExtraPass && record.type() == EBandInfoType::PrintData && !m_varnishExtraPass->bandInfo_add(record))
    {
        KLOG(Error) << "failure: bandInfo_add";
        return false;
    }
    if (!m_outputProcessor->full_push(&record, 0))
    {
        KLOG(Error) << "failure: the output pool refused the record";
        return false;
    }
    return true;
}

void Print_Process_Base::Log_BandInfo(const BandInfo_Base& record)
{
    KLOG_SCOPE();
    const CBandData::SProperty_1& p = record.bandData_Property_1();
    switch (record.type())
    {
    case EBandInfoType::PrintData:
        KLOG(Info) << "Band-PrintData: Index = " << p.Index
                   << ",scan_dir = " << EnumHelper::Enum2String_Eng(p.ScanDir_X)
                   << ",fireCount = " << record.FireCount_Get() << ",XStartPrintPos = " << record.XStartPrintPos_Get()
                   << ",step = " << p.yStep << ",speed = " << EnumHelper::Enum2String_Eng(record.speed_x())
                   << ",x_increaseDistance = " << record.x_increaseDistance();
        break;
    case EBandInfoType::Move:
        KLOG(Info) << "Band-Move: motorId = " << EnumHelper::Enum2String_Eng(record.motorId())
                   << ",axisPosition = " << EnumHelper::Enum2String_Eng(record.axisPosition())
                   << ",distance = " << record.distance() << ",targetPosition = " << record.targetPosition();
        break;
    default: break;
    }
}

// ---- varnish extra passes ----

bool Print_Process_Base::varnishExtraPass_create()
{
    KLOG_SCOPE();
    const CPrintParamGlobal& param = Tessaline::PrintParam();
    const int tail = param.AddJobHeight_Tail_Get();
    if (tail <= 0)
    {
        // A colour group without varnish gets no passes: a planner left by an earlier group would
        // move the medium by that group's tail after this group's bands.
        m_varnishExtraPass.reset();
        return true;
    }
    const double pulsesPerPixel = param.PulsePerPixel_of_CurStepMotor();
    const int bandStep = param.MaskData_Ref().BandStep();
    VarnishExtraPass::SInParam in;
    if (!Pulses_Get(tail, pulsesPerPixel, in.extraHeight_pulse) || !Pulses_Get(bandStep, pulsesPerPixel, in.step_pulse))
    {
        KLOG(Error) << "failure: tail height " << tail << " or pass step " << bandStep << " x pulses per pixel "
                    << pulsesPerPixel << " is no int";
        return false;
    }
    in.frequencyDivision = param.frequencyDivision();
    in.xScanMode = param.XScanMode();
    m_varnishExtraPass = std::make_unique<VarnishExtraPass>();
    if (!m_varnishExtraPass->create(in))
    {
        KLOG(Error) << "failure: the planner's create";
        return false;
    }
    return true;
}

bool Print_Process_Base::VarnishExtraPass_Judge_Step()
{
    const bool varnish = m_varnishExtraPass && m_outputBandInfo->type() == EBandInfoType::PrintData &&
                         int64_t(m_outputBandInfo->bandData_Property_1().yStep) >=
                             2 * int64_t(m_varnishExtraPass->inParam().step_pulse);
    m_processState = varnish ? 16 : 23;
    return true;
}

bool Print_Process_Base::VarnishExtraPass_SendOutput_previous()
{
    KLOG_SCOPE();
    if (m_previousBandInfo != nullptr)
    {
        if (!AdjustCurBand_ByNextBandStartPos(*m_previousBandInfo, *m_outputBandInfo))
        {
            KLOG(Error) << "failure: AdjustCurBand_ByNextBandStartPos";
            return false;
        }
        if (!Output_BandInfo(*m_previousBandInfo))
            return true;
        m_previousBandInfo = nullptr;
    }
    m_processState = 17;
    return true;
}

bool Print_Process_Base::VarnishExtraPass_SendOutput()
{
    // Nothing changes until the record can go, so a retry finds the band's own Y step.
    if (!m_outputProcessor->full_wait_push(kPoolWait_ms))
        return true;
    CBandData::SProperty_1 property = m_outputBandInfo->bandData_Property_1();
    m_yStep_Save = property.yStep;
    property.yStep = m_varnishExtraPass->inParam().step_pulse;
    m_outputBandInfo->bandData_Property_1(property);
    if (!Output_BandInfo(*m_outputBandInfo))
        return false;
    m_outputBandInfo = nullptr;
    m_processState = 18;
    return true;
}

bool Print_Process_Base::VarnishExtraPass_calculate()
{
    KLOG_SCOPE();
    const int64_t rest = int64_t(m_yStep_Save) - m_varnishExtraPass->inParam().step_pulse;
    if (!m_varnishExtraPass->bandInfo_complete_JumpWhite(int(rest)))
    {
        KLOG(Error) << "failure: bandInfo_complete_JumpWhite " << rest;
        return false;
    }
    m_processState = 19;
    return true;
}

bool Print_Process_Base::VarnishExtraPass_judge_exist()
{
    m_processState = m_varnishExtraPass->uvParam_exist() ? 20 : 22;
    return true;
}

bool Print_Process_Base::VarnishExtraPass_output_buffer()
{
    return OutputRecord_Take(m_varnishBandInfo, 21);
}

bool Print_Process_Base::VarnishExtraPass_output()
{
    return VarnishPass_Output(19);
}

bool Print_Process_Base::VarnishExtraPass_complete()
{
    m_processState = 8;
    return true;
}

bool Print_Process_Base::ColorGroupEnd_VarnishExtraPass_start()
{
    m_processState = m_varnishExtraPass ? 26 : 30;
    return true;
}

bool Print_Process_Base::ColorGroupEnd_VarnishExtraPass_calculate()
{
    KLOG_SCOPE();
    if (!m_varnishExtraPass->bandInfo_complete_JobEnd())
    {
        KLOG(Error) << "failure: bandInfo_complete_JobEnd";
        return false;
    }
    m_processState = 27;
    return true;
}

bool Print_Process_Base::ColorGroupEnd_VarnishExtraPass_judge_exist()
{
    m_processState = m_varnishExtraPass->uvParam_exist() ? 28 : 30;
    return true;
}

bool Print_Process_Base::ColorGroupEnd_VarnishExtraPass_output_buffer()
{
    return OutputRecord_Take(m_varnishBandInfo, 29);
}

bool Print_Process_Base::ColorGroupEnd_VarnishExtraPass_output()
{
    return VarnishPass_Output(27);
}

bool Print_Process_Base::ColorGroupEnd_VarnishExtraPass_end()
{
    m_processState = 31;
    return true;
}

bool Print_Process_Base::VarnishPass_Output(int nextState)
{
    KLOG_SCOPE();
    VarnishExtraPass::SUVParam pass;
    if (!m_varnishExtraPass->uvParam_pop(pass))
    {
        KLOG(Error) << "failure: uvParam_pop";
        return false;
    }
    // Only these fields are set: the rest is whatever this pool slot carried last.
    BandInfo_Base& record = *m_varnishBandInfo;
    record.type(EBandInfoType::ExtraPass);
    record.XStartPrintPos_Set(pass.xStartPrintPos);
    record.FireCount_Set(pass.fireCount);
    record.x_increaseDistance(pass.x_increaseDistance);
    record.speed_x(pass.speed_x);
    CBandData::SProperty_1 property = record.bandData_Property_1();
    property.ScanDir_X = pass.dir_x;
    property.yStep = pass.yStep;
    record.bandData_Property_1(property);
    if (!Output_BandInfo(record))
    {
        KLOG(Error) << "failure: the pass cannot be queued";
        return false;
    }
    m_varnishBandInfo = nullptr;
    m_processState = nextState;
    return true;
}
