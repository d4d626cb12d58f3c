// Pause and resume: park the carriage, UV off, timer stopped, head protection while paused; resume brings
// the machine back and returns to the interrupted band step.
#include "SendPrintCmd_LoMachine.h"

#include "AutoReportValue_Help.h"
#include "BandInfo_Base.h"
#include "CCustomBoostLog.h"
#include "CPrint_Pause.h"
#include "CPrint_Resume_U.h"
#include "CPrintParamGlobal.h"
#include "DLM_Helper.h"
#include "PWC_Helper.h"
#include "Quintara_Global.h"
#include "Tessaline.h"

namespace
{
constexpr uint32_t Pause_XIdle_Poll_ms = 10;
constexpr uint32_t XSettle_Poll_ms = 50;
// The carriage position is read twice this far apart; the second read is the one kept.
constexpr uint32_t CarriageRead_Gap_ms = 100;
constexpr uint32_t Pause_YIdle_Poll_ms = 10;
constexpr uint32_t MicroSpit_Retry_ms = 10;

int32_t Pause_Position_X()
{
    return static_cast<int32_t>(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr));
}

int32_t Pause_Position_X_Realtime()
{
    return static_cast<int32_t>(AutoReportValue_Help::MotorPos_x_realtime());
}
} // namespace

bool SendPrintCmd_LoMachine::Print_Pause_Start()
{
    KLOG_SCOPE();
    StepInfo_Post(L"print pause start");
    IsInAtomicOperation_Set(true);

    // The pass under way ends first. A stop of the sender ends the waits; a board unplugged for the
    // silence limit ends the job instead of holding the thread here.
    while (DLM_Helper::IsMotorBusy_X())
    {
        if (WaitStop(Pause_XIdle_Poll_ms))
            return true;
        if (!Link_Watch())
            return false;
    }
    // The reported X lags the real-time one at the end of a move: wait until they agree.
    (void)Pause_Position_X();
    (void)Pause_Position_X_Realtime();
    while (Pause_Position_X() != Pause_Position_X_Realtime())
    {
        if (WaitStop(XSettle_Poll_ms))
            return true;
        if (!Link_Watch())
            return false;
    }

    if (!DLM_Helper::MotoXGetJetcarPos(&m_xCurPosition, nullptr, nullptr, nullptr))
        return true;
    if (WaitStop(CarriageRead_Gap_ms))
        return true;
    if (!DLM_Helper::MotoXGetJetcarPos(&m_xCurPosition, nullptr, nullptr, nullptr))
        return true;

    if (m_diff.machine.pauseResumeLogs && m_currentBandInfo != nullptr)
        KLOG(Info) << "Pause action: m_processState = " << m_processState.load()
                   << ",x_startPrintPos = " << m_currentBandInfo->XStartPrintPos_Get()
                   << ",xCurPosition = " << m_xCurPosition;

    if (!Uv_Device_Set(false))
        return true;

    if (m_diff.machine.pauseStopsYHardware)
    {
        // A Y move under the board's hardware control does not end with the pass: stop it and let Y
        // come to rest before the carriage is parked.
        if (DLM_Helper::IsMotoYHardwareCtrlStop())
        {
            DLM_Helper::MotoYHadrwareCtrl(false);
            DLM_Helper::Move_Stop_Y();
        }
        if (DLM_Helper::IsMotorBusy_Y())
        {
            WaitStop(Pause_YIdle_Poll_ms);
            return true;
        }
    }

    // The paused time is left out of the job's printing time.
    Quintara_Global::JobTimer_Stop();

    auto* procedure = new CPrint_Pause_U();
    if (!ChildProcedure_Start(procedure, procedure->Create(false)))
    {
        KLOG(Error) << "failure: pause procedure not started";
        return false;
    }
    return State_Next_Post(0, L"print pause Wait");
}

bool SendPrintCmd_LoMachine::Print_Pause_Wait()
{
    if (!ChildProcedure_Ended())
        return true;
    KLOG_SCOPE();
    PWC_Helper::HeadProtect_Start();
    // ChildProcedure_Ended has cleared the atomic-operation flag: resume and abort act from the paused
    // state at once.
    return State_Next_Post(0, L"print pause After");
}

bool SendPrintCmd_LoMachine::Print_Resume_Start()
{
    KLOG_SCOPE();
    StepInfo_Post(L"print Resume Start");
    IsInAtomicOperation_Set(true);
    auto* procedure = new CPrint_Resume_U();
    const bool started =
        procedure->Create(Tessaline::PrintParam().JobIndex(), m_xAccDis_pixel, m_xCurPosition, false);
    if (!ChildProcedure_Start(procedure, started))
    {
        KLOG(Error) << "failure: resume procedure not started";
        return false;
    }
    return State_Next_Post(0, L"print Resume Wait");
}

bool SendPrintCmd_LoMachine::Print_Resume_Wait()
{
    if (!ChildProcedure_Ended())
        return true;
    KLOG_SCOPE();
    // Requests keep waiting until the job is back at its band step.
    IsInAtomicOperation_Set(true);
    PWC_Helper::HeadProtect_Stop();
    Quintara_Global::JobTimer_Resume();
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::Print_Resume_After()
{
    KLOG_SCOPE();
    if (m_diff.machine.resumeClosesMicroSpit)
    {
        DLM_Helper::CloseMicroSpit();
        if (DLM_Helper::IsMicroSpitOpen())
        {
            StepInfo_Post(L"Print_Resume_After! : MicroSpit is Open");
            DLM_Helper::CloseMicroSpit();
            WaitStop(MicroSpit_Retry_ms);
            return true;
        }
    }
    PrepareParam_DpiAndWave();
    if (!DLM_Helper::UVIOStatusSwitch(true))
        return true;

    // A pass that was interrupted is set up again; one waiting for its done report goes on there.
    const ELoStep saved = Step_Of(m_processState_Save);
    bool moved = false;
    switch (saved)
    {
    case ELoStep::BandCmd_Process_SetUVLight:
    case ELoStep::BandCmd_Process_IsMotorBusy_X:
    case ELoStep::BandCmd_Process_IsMotorBusy_Y:
    case ELoStep::BandCmd_Process_FireStart:
    case ELoStep::BandCmd_Process_CarMove2Printing:
        moved = State_Go_Post(ELoStep::BandCmd_Process_SetParam, L"Is Motor x Busy?");
        break;
    case ELoStep::BandCmd_Process_CheckPassDone:
        moved = State_Go_Post(ELoStep::BandCmd_Process_IsPrintOK, L"Is Printing OK?");
        break;
    case ELoStep::BandCmd_Process_WaitHardwareStop:
        if (m_diff.machine.resumeHardwareStopToMove)
            moved = State_Go_Post(ELoStep::BandCmd_Process_Move, L"WaitHardwareStop?");
        else
            moved = State_Set(m_processState_Save);
        break;
    default:
        moved = State_Set(m_processState_Save);
        break;
    }
    if (!moved)
        return false;

    if (m_diff.machine.pauseResumeLogs && m_currentBandInfo != nullptr)
        KLOG(Info) << "Resume Print: m_processState = " << m_processState.load()
                   << ",m_processState_Save = " << m_processState_Save
                   << ",x_startPrintPos = " << m_currentBandInfo->XStartPrintPos_Get() << "pos = " << Pause_Position_X();
    IsInAtomicOperation_Set(false);
    return true;
}
