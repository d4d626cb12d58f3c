// Requests (pause, resume, abort, emergency stop) taken over between two steps, the bus callback, the
// paused state, the abort states and the emergency stop.
#include "SendPrintCmd_LoMachine.h"

#include <cmath>
#include <cstdlib>

#include "AutoReportValue_Help.h"
#include "BandInfo_Base.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_SensorConfig.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "Serialize_DeviceDrive.h"

namespace
{
constexpr int32_t Request_Emergency = 1;
constexpr int32_t Request_Pause = 4;
constexpr int32_t Request_Resume = 7;
constexpr int32_t Request_Abort = 10;
constexpr uint32_t Paused_Poll_ms = 100;
constexpr uint32_t EmergencyWait_Poll_ms = 200;
constexpr uint32_t BackOff_Poll_ms = 20;
// The back-off after an emergency in a pass: the acceleration distance and this many pixels more.
constexpr int32_t BackOff_Extra_pixel = 50;
} // namespace

// ---- the entry points, on the caller's thread ----

bool SendPrintCmd_LoMachine::Print_Pause()
{
    KLOG_SCOPE();
    if (m_diff.machine.pauseShortcutWhenPaused)
    {
        if (PS_Helper::Fallowmere_Get() == EFallowmere::Printing_Pause)
            return true;
    }
    else
    {
        KLOG(Info) << "pos";
    }
    if (!PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Printing, EFallowmere::Printing_Pause))
    {
        KLOG(Error) << "failure";
        return false;
    }
    ProcessState_Wait_Set(Request_Pause);
    return true;
}

bool SendPrintCmd_LoMachine::Print_Resume()
{
    KLOG_SCOPE();
    // A resume that cannot be carried out now is refused with its reason, so the caller does not take
    // the job for running.
    const SCertainSensorParam& media = GC_Helper::SensorConfig().SensorParam_ExistMedia();
    if (CSerialize_SensorConfig::SensorParam_IsUsed(media) && !AutoReportValue_Help::IsMediaExist())
    {
        KLOG(Error) << "failure: no medium, resume refused";
        return false;
    }
    if (IsInAtomicOperation_Get())
    {
        KLOG(Error) << "failure: a step procedure runs, resume refused";
        return false;
    }
    if (m_processState.load() != State_Of(ELoStep::Print_Pause_After))
    {
        KLOG(Error) << "failure: the pause has not finished, resume refused";
        return false;
    }
    if (!PS_Helper::Fallowmere_Status1_2_Status2(EFallowmere::Printing_Pause, EFallowmere::Printing))
    {
        KLOG(Error) << "failure";
        return false;
    }
    ProcessState_Wait_Set(Request_Resume);
    return true;
}

bool SendPrintCmd_LoMachine::Print_Abort()
{
    KLOG_SCOPE();
    // Before its job has begun (the printer not yet printing) the sender does not take it.
    if (!PS_Helper::Fallowmere_2_PrintingCancel())
        return false;
    ProcessState_Wait_Set(Request_Abort);
    return true;
}

int SendPrintCmd_LoMachine::ProcessState_Wait_Get() const
{
    return m_processState_Wait->load();
}

void SendPrintCmd_LoMachine::ProcessState_Wait_Set(int value)
{
    m_processState_Wait->exchange(value);
}

// ---- taken over at the top of a loop ----

bool SendPrintCmd_LoMachine::IsGateState(int state) const
{
    return state == State_Of(ELoStep::Band_Check_Relative) || state == State_Of(ELoStep::BandCmd_IsMotorBusy_X) ||
           state == State_Of(ELoStep::BandCmd_Move2StartPos_X_Start);
}

void SendPrintCmd_LoMachine::RequestText_Post(const std::wstring& text)
{
    if (m_diff.machine.requestTextsPrefixed)
        StepInfo_Post(text);
    else
        StepInfo_PostRaw(text);
}

bool SendPrintCmd_LoMachine::PreprocessState()
{
    // The automatic end of a pause the height sensor raised: while paused with m_isHeightSensorStop set,
    // the sensor on requests the resume, taken at the next loop. Only a pause that has been taken is
    // ended: a resume taken anywhere else would run the resume procedure and go back to a state no pause
    // saved.
    if (m_diff.machine.heightSensorResumes && m_isHeightSensorStop.load() &&
        m_processState.load() == State_Of(ELoStep::Print_Pause_After) &&
        PS_Helper::Fallowmere_Get() == EFallowmere::Printing_Pause && HeightSensor_On())
    {
        KLOG_SCOPE();
        KLOG(Info) << "height sensor on while paused: resume";
        m_isHeightSensorStop.store(false);
        if (!PS_Helper::Fallowmere_Status1_2_Status2(PS_Helper::Fallowmere_Get(), EFallowmere::Printing))
            KLOG(Error) << "failure: status not back to Printing";
        ProcessState_Wait_Set(Request_Resume);
        return true;
    }
    const int32_t request = m_processState_Wait->load();
    if (request == 0)
        return true;
    const int32_t state = m_processState.load();
    if (request == Request_Pause || PS_Helper::Fallowmere_Get() == EFallowmere::Printing_Pause)
    {
        // The band's end pauses on a tray fault in every class and stays there: its pause is taken there.
        const bool anywhere = GC_Helper::AxisParam().AxisCommon_tray().trayFault &&
                              (m_diff.machine.trayFaultTakesPauseAnywhere ||
                               state == State_Of(ELoStep::BandCmd_Process_BandInfo_Complete));
        if (!anywhere && !IsGateState(state))
            return true;
    }
    if (IsInAtomicOperation_Get())
        return true;
    KLOG_SCOPE();
    switch (request)
    {
    case Request_Emergency:
        m_processState_Save = state;
        m_processState.store(State_Of(ELoStep::Print_Emergency_Start));
        RequestText_Post(L"Print Emergency Start");
        break;
    case Request_Pause:
        m_processState_Save = state;
        m_processState.store(State_Of(ELoStep::Print_Pause_Start));
        RequestText_Post(L"Print Pause Start");
        break;
    case Request_Resume:
        m_processState.store(State_Of(ELoStep::Print_Resume_Start));
        if (m_diff.machine.repeatPrintPauseResumes)
            m_isRepeatPrintPause.store(false);
        RequestText_Post(L"Print Resume Start");
        break;
    case Request_Abort:
        m_processState_Save = state;
        m_processState.store(State_Of(ELoStep::Print_Abort_Start));
        RequestText_Post(L"Print Abort Start");
        break;
    default:
        KLOG(Error) << "processState_Wait = " << request;
        break;
    }
    // Only the request just taken is consumed; one stored meanwhile stays for the next loop.
    int32_t expected = request;
    m_processState_Wait->compare_exchange_strong(expected, 0);
    return true;
}

// ---- the bus, on the posting thread ----

bool SendPrintCmd_LoMachine::BrannochProc(void* context, EBrannochId id, const unsigned char* data,
                                          unsigned int length)
{
    if (context == nullptr)
        return true;
    return static_cast<SendPrintCmd_LoMachine*>(context)->BrannochProc_Internal(id, data, length);
}

bool SendPrintCmd_LoMachine::BrannochProc_Internal(EBrannochId id, const unsigned char* data, unsigned int length)
{
    (void)data;
    (void)length;
    switch (id)
    {
    case EBrannochId::Emergency_Continue:
    {
        int32_t waiting = State_Of(ELoStep::Print_Emergency_Wait);
        if (m_processState.load() != waiting)
            break;
        DLM_Helper::Triggered_Emergency_clear();
        // A state changed meanwhile (an abort taken) stays as it is.
        m_processState.compare_exchange_strong(waiting, State_Of(ELoStep::Print_Emergency_After));
        break;
    }
    case EBrannochId::PrintData_Cleared:
        m_unJetOutPrev.store(0);
        break;
    default:
        break;
    }
    return true;
}

// ---- the paused state and the abort states ----

bool SendPrintCmd_LoMachine::Print_Pause_After()
{
    WaitStop(Paused_Poll_ms);
    if (m_diff.machine.repeatPrintPauseResumes && m_isRepeatPrintPause.load() && !DLM_Helper::IsMediaExist())
    {
        KLOG_SCOPE();
        m_isRepeatPrintPause.store(false);
        if (!PS_Helper::Fallowmere_Status1_2_Status2(PS_Helper::Fallowmere_Get(), EFallowmere::Printing))
            KLOG(Error) << "failure: status not back to Printing";
        ProcessState_Wait_Set(Request_Resume);
    }
    return true;
}

bool SendPrintCmd_LoMachine::Print_Abort_Start()
{
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::Print_Abort_Wait()
{
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::Print_Abort_After()
{
    // Interrupted before its end: cancel. Once the job end has begun it is finished where it was.
    if (m_processState_Save < State_Of(ELoStep::AllBandSendCompleted))
        return State_Next(0);
    return State_Set(m_processState_Save);
}

// ---- emergency stop ----

bool SendPrintCmd_LoMachine::Print_Emergency_Start()
{
    KLOG_SCOPE();
    if (!Uv_Device_Set(false))
        return true;
    if (m_diff.machine.emergencyImpactAlarm)
    {
        const std::string& alarm = GC_Helper::DeviceDrive().DD_CommonData().ImpactAlarm_OutputName;
        // Both again at the next loop, so message 31 never goes out with the alarm off.
        if (!DCC_Helper::DriveOutput(std::vector<std::string>{alarm}))
            return true;
    }
    CM_Helper::post_message(EBrannochId::Emergency_Stop, nullptr, 0);
    return State_Next_Post(0, L"Emergency Wait");
}

bool SendPrintCmd_LoMachine::Print_Emergency_Wait()
{
    // The bus callback moves on (message 32); an abort request leaves from here too.
    WaitStop(EmergencyWait_Poll_ms);
    return true;
}

bool SendPrintCmd_LoMachine::Print_Emergency_After()
{
    KLOG_SCOPE();
    const int self = m_processState.load();
    if (m_processState_Save == State_Of(ELoStep::BandCmd_Process_IsMotorBusy_X))
    {
        // Hit before the pass: the carriage goes to the band's start position again.
        if (!State_Next(0))
            return false;
    }
    else if (m_processState_Save == State_Of(ELoStep::BandCmd_Process_CheckPassDone))
    {
        Print_Emergency_After_Action();
        if (m_linkLost)
            return false;
        // The back-off did not go through: the whole step again, the UV IO left off meanwhile.
        if (m_processState.load() == self)
            return true;
    }
    else
    {
        return State_Set(m_processState_Save);
    }
    // Only the emergency request is dropped: a pause asked during the wait stays pending for the next
    // gate state (clearing the word would leave the status paused with the job printing on).
    int32_t emergency = Request_Emergency;
    m_processState_Wait->compare_exchange_strong(emergency, 0);
    DLM_Helper::UVIOStatusSwitch(true);
    return true;
}

bool SendPrintCmd_LoMachine::Print_Emergency_After_Action()
{
    KLOG_SCOPE();
    SMotorParam param;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, param))
    {
        KLOG(Error) << "failure: X motor parameters";
        return false;
    }
    if (m_currentBandInfo == nullptr)
    {
        KLOG(Error) << "failure: no band in hand";
        return false;
    }
    const bool bandPositive = CMotorParamHelper::DirIsPositive(m_currentBandInfo->bandData_Property_1().ScanDir_X);
    const EDirectionGeneral direction = bandPositive ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    const double gear = GC_Helper::AxisParam().AxisCommon_x().gearRatio;
    param.motor = EMotorId::X;
    param.pulseCount = std::abs(static_cast<int32_t>((m_xAccDis_pixel + BackOff_Extra_pixel) * gear));
    if (!Move_Start(EMotorId::X, direction, param))
        return true;
    // A failed busy read counts as busy; the link's silence limit bounds the wait.
    while (DLM_Helper::IsMotorBusy_X())
    {
        if (WaitStop(BackOff_Poll_ms))
            return true;
        if (!Link_Watch())
            return false;
    }
    StepInfo_Post(L"CarMove2Printing");
    return State_Next(1);
}
