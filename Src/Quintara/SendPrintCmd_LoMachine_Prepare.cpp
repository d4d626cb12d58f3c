// The flatbed senders' job start: the repeat-printing check, cleaning, micro spit, Z, tray and wiper to
// their origins, the X-limit search and the dual-tube height check; the Y re-homing of a first-position
// move band; the job parameters (Toshiba heads, waveforms) and the print-start signal; the step that
// opens the band loop. Each step names its successors by slot of the running class's row (commented in
// SendPrintCmd_Lo1.cpp); what the classes do differently comes from m_diff.prepare.
#include "SendPrintCmd_LoMachine.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "AutoReportValue_Help.h"
#include "BandInfo_Base.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CMotor2Origin_Y.h"
#include "CMoveByDir_Base.h"
#include "CPrintParamGlobal.h"
#include "CRyxPtrQueueBuffer.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_BasicConfig.h"
#include "CSerialize_CommonBasic.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_HeadSetting.h"
#include "CSerialize_HeadSetting_Toshiba.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_PrinterProperty.h"
#include "CSerialize_SensorConfig.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "Motor2Origin_Wiper.h"
#include "Motor2Origin_tray.h"
#include "Motor2Pos_X.h"
#include "Motor2PrintOrigin_Z.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "Quintara_Global.h"
#include "Serialize_DeviceDrive.h"
#include "Tessaline.h"

namespace
{
// The head board whose waves, head selection and dry run the job start programs itself.
constexpr int HeadBoard_ToshibaCE4 = 209;
// The Toshiba tables: a selection flag and a white dot type per head position.
constexpr int ToshibaHeads_Max = 8;
// The waveform selection the head boards take: one entry per head.
constexpr int WaveHeads_Max = 128;
constexpr uint32_t Prepare_NoRange = 0x7FFFFFFF;
// The wave latch: the high bit set, then cleared.
constexpr unsigned short WaveLatch_On = 0x81FF;
constexpr unsigned short WaveLatch_Off = 0x01FF;

void Post_CancelRequest()
{
    if (!CM_Helper::post_message(EBrannochId::Print_Cancel, nullptr, 0))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: cancel request not posted";
    }
}
} // namespace

// ---- the chain before the parameters ----

bool SendPrintCmd_LoMachine::Check_RepeatPrinting()
{
    if (m_diff.prepare.autoCleanText == SLoDiff_Prepare::EAutoCleanText::ByRepeatCheck)
        StepInfo_Post(L"Auto Clean Before Printing!");
    if (!State_Next(0))
        return false;
    // A repeated copy waits, paused, until the operator has changed the medium.
    if (GC_Helper::BasicConfig().BasicCommonParam().RepeatPrint_Enable && Tessaline::PrintParam().JobIndex() > 0)
    {
        KLOG_SCOPE();
        KLOG(Info) << "repeated copy " << Tessaline::PrintParam().JobIndex() << ": paused before it starts";
        m_isRepeatPrintPause.store(true);
        PS_Helper::Fallowmere_Status1_2_Status2(PS_Helper::Fallowmere_Get(), EFallowmere::Printing_Pause);
        m_processState_Wait->exchange(State_Of(ELoStep::Print_Pause_Start));
    }
    return true;
}

bool SendPrintCmd_LoMachine::AutoClean_BeforePrint()
{
    if (m_diff.prepare.autoCleanText == SLoDiff_Prepare::EAutoCleanText::ByAutoClean)
        StepInfo_Post(L"Auto Clean Before Printing!");
    // Runs the cleaning due for this job on this thread, to its end.
    const bool cleaned = PWC_Helper::AutoClean_StartJob(Tessaline::PrintParam().JobIndex());
    const SAxisCommon_Tray& tray = GC_Helper::AxisParam().AxisCommon_tray();
    if (!cleaned && tray.motor_exist && tray.trayFault)
    {
        // The carriage must not move over a faulty tray: the front end cancels the job.
        KLOG_SCOPE();
        KLOG(Error) << "cleaning failed with the tray at fault: the job is cancelled";
        Post_CancelRequest();
        return State_Next(1);
    }
    // Any other failed cleaning does not keep the job from printing.
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::AutoClean_BeforePrint_CloseSpit()
{
    const bool goOn = (m_diff.prepare.microSpitSkippedInDebug && DebugMode()) || !DLM_Helper::IsMicroSpitOpen();
    if (goOn)
    {
        if (!State_Next(0))
            return false;
        if (m_diff.prepare.zStartTextByMicroSpit)
            StepInfo_Post(L"MotorZ to PrintOrigin Start!");
        return true;
    }
    if (!DLM_Helper::CloseMicroSpit())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    // Asked again at the next call, without limit, until the head board reports it closed.
    WaitStop(10);
    return true;
}

bool SendPrintCmd_LoMachine::Motor2PrintOrigin_Z_Start()
{
    if (!m_diff.prepare.zStartTextByMicroSpit)
        StepInfo_Post(L"MotorZ to PrintOrigin Start!");
    auto* procedure = new Motor2PrintOrigin_Z();
    if (!ChildProcedure_Start(procedure, procedure->Create(false)))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    return State_Next_Post(0, L"MotorZ to PrintOrigin Wait!");
}

bool SendPrintCmd_LoMachine::Motor2PrintOrigin_Z_Wait()
{
    if (!ChildProcedure_Ended())
        return true;
    return State_Next_Post(0, L"MotorTray to PrintOrigin Start!");
}

bool SendPrintCmd_LoMachine::Motor2Origin_Tray_Start()
{
    if (!GC_Helper::AxisParam().AxisCommon_tray().motor_exist)
    {
        return State_Next_Post(1, L"MotorWiper to Origin Start!");
    }
    auto* procedure = new Motor2Origin_tray();
    // Homed even when the tray already reports its origin.
    if (!ChildProcedure_Start(procedure, procedure->Create(false, true)))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    return State_Next_Post(0, L"MotorTray to Origin Wait!");
}

bool SendPrintCmd_LoMachine::Motor2Origin_Tray_Wait()
{
    if (DebugMode())
    {
        // A machine under test goes on without its tray: the homing is stopped, its verdict not asked.
        if (m_childProcedure != nullptr)
        {
            if (!m_childProcedure->StopAndWaitExit(100))
                return true;
            delete m_childProcedure;
            m_childProcedure = nullptr;
        }
        IsInAtomicOperation_Set(false);
        return State_Next_Post(0, L"MotorWiper to Origin Start!");
    }
    if (!ChildProcedure_Ended())
        return true;
    // The homing marks the tray faulty when its check after homing fails.
    if (GC_Helper::AxisParam().AxisCommon_tray().trayFault)
    {
        KLOG_SCOPE();
        KLOG(Error) << "the tray is at fault after its homing: the job is cancelled";
        Post_CancelRequest();
        return State_Next(1);
    }
    return State_Next_Post(0, L"MotorWiper to Origin Start!");
}

bool SendPrintCmd_LoMachine::Motor2Origin_Wiper_Start()
{
    auto* procedure = new Motor2Origin_Wiper();
    // Not judged: without a wiper nothing starts and the wait finds the procedure ended at once.
    procedure->Create(false);
    if (!ChildProcedure_Start(procedure, true))
        return false;
    return State_Next_Post(0, L"MotorWiper to Origin Wait!");
}

bool SendPrintCmd_LoMachine::Motor2Origin_Wiper_Wait()
{
    if (!ChildProcedure_Ended())
        return true;
    // Slots: {with the X-limit search, without it}; only a class whose row differs there reads the option.
    const bool xLimit = Next(0) != Next(1) && GC_Helper::DPConfig().CommonData().XLimitSearch_Enable;
    const ELoStep next = Next(xLimit ? 0 : 1);
    if (!State_Next(xLimit ? 0 : 1))
        return false;
    // The text of the step it goes to; the parameters without one where the class posts none.
    switch (next)
    {
    case ELoStep::BeforePrinting_findLimit_x_Start:
        StepInfo_Post(L"Find xLimit BeforePrinting Start!");
        break;
    case ELoStep::DualTubeSensorMode_Check:
        StepInfo_Post(L"DualTubeSensor Check!");
        break;
    case ELoStep::BeforePrinting_Move_y_Start:
        StepInfo_Post(L"Move y BeforePrinting Start!");
        break;
    default:
        if (m_diff.prepare.wiperWaitPostsText)
            StepInfo_Post(L"Prepare Param!");
        break;
    }
    return true;
}

bool SendPrintCmd_LoMachine::BeforePrinting_findLimit_x_Start()
{
    KLOG_SCOPE();
    IsInAtomicOperation_Set(true);
    SMotorParam profile{};
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_Origin, profile))
    {
        KLOG(Error) << "failure: no X go-to-origin profile";
        return false;
    }
    Motor2LimitPos_X::SInParam param;
    param.positionKind = 1;
    param.motorParam = profile;
    param.switchStatus = false;
    param.prepareMove = false;
    param.resetGrating = true;
    auto* procedure = new Motor2LimitPos_X();
    // Not judged: a search that did not start is found ended by the wait.
    procedure->Create(param);
    if (!ChildProcedure_Start(procedure, true))
        return false;
    return State_Next_Post(0, L"Find xLimit BeforePrinting Wait!");
}

bool SendPrintCmd_LoMachine::BeforePrinting_findLimit_x_Wait()
{
    // Polled like every other procedure (not awaited without limit), so that a stop of the sender
    // reaches this step while the carriage searches; requests still wait on the atomic-operation flag.
    if (!ChildProcedure_Ended())
        return true;
    return State_Next_Post(0, L"DualTubeSensor Check!");
}

bool SendPrintCmd_LoMachine::DualTubeSensorMode_Check()
{
    KLOG_SCOPE();
    const SAxisCommon_Z z = GC_Helper::AxisParam().AxisCommon_z();
    const int32_t mode = z.heightCheck();
    if (!z.zEnable || mode == 0 || !z.dualTubeCheck)
    {
        return State_Next_Post(1, L"Prepare Param!");
    }
    if (mode != 1 && mode != 2)
    {
        KLOG(Error) << "height-check mode " << mode << " unknown: no height check";
        return State_Next_Post(1, L"Prepare Param!");
    }
    SParam_MoveByDir request;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Z_Move, request.motorParam))
    {
        KLOG(Error) << "failure: no Z move profile";
        return false;
    }
    IsInAtomicOperation_Set(true);
    const int64_t z_pulse = AutoReportValue_Help::MotorPos_z();
    // Mode 1: up to the check height; mode 2: down to the zero position.
    int64_t pulses = z_pulse;
    request.generalDir = EDirectionGeneral::Negative;
    if (mode == 1)
    {
        pulses = static_cast<int64_t>(GC_Helper::mm_2_pulse_Z(z.checkHeight_mm)) - z_pulse;
        request.generalDir = EDirectionGeneral::Positive;
    }
    // Z already at or beyond the check height: a count below 1 starts nothing and the wait goes on.
    request.motorParam.pulseCount = static_cast<int32_t>(std::clamp<int64_t>(pulses, INT32_MIN, INT32_MAX));
    request.motorIds = {request.motorParam.motor};
    request.switchStatus = false;
    request.prepareMove = true;
    auto* procedure = new MoveByDir_Z();
    if (!ChildProcedure_Start(procedure, procedure->Create_Dir(request)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return State_Next_Post(0, L"DualTubeSensor Check Wait!");
}

bool SendPrintCmd_LoMachine::DualTubeSensorMode_Check_Wait()
{
    // Z stops where the sensor first finds the medium.
    if (HeightSensor_On())
    {
        DLM_Helper::Move_Stop_Z();
        WaitStop(50);
    }
    if (!ChildProcedure_Ended())
        return true;
    return State_Next_Post(0, L"Prepare Param!");
}

// ---- Y re-homing of the first-position move band ----

bool SendPrintCmd_LoMachine::Motor2Origin_Y_Start()
{
    if (!GC_Helper::AxisParam().AxisCommon_y().homing_enable)
        return State_Next(1);
    auto* procedure = new CMotor2Origin_Y();
    if (!ChildProcedure_Start(procedure, procedure->Create(false, true)))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    return State_Next_Post(0, L"MotorY to Origin Start!");
}

bool SendPrintCmd_LoMachine::Motor2Origin_Y_Wait()
{
    if (!ChildProcedure_Ended())
        return true;
    if (!HeightSensor_On())
    {
        return State_Next_Post(0, L"MotorY to PrintOrigin Start!");
    }
    // The homing stopped on the medium's height sensor: Y is not at its origin.
    KLOG_SCOPE();
    KLOG(Info) << "height sensor on after the Y homing";
    switch (m_diff.prepare.heightSensorAfterYHoming)
    {
    case SLoDiff_Prepare::EHeightSensorAfterYHoming::Pause:
        m_isHeightSensorStop.store(true);
        if (!State_Next(1))
            return false;
        PS_Helper::Fallowmere_Status1_2_Status2(PS_Helper::Fallowmere_Get(), EFallowmere::Printing_Pause);
        m_processState_Wait->exchange(State_Of(ELoStep::Print_Pause_Start));
        return true;
    case SLoDiff_Prepare::EHeightSensorAfterYHoming::HomeAgainMarked:
        m_isHeightSensorStop.store(true);
        [[fallthrough]];
    case SLoDiff_Prepare::EHeightSensorAfterYHoming::HomeAgain:
        break;
    }
    WaitStop(50);
    return State_Next_Post(1, L"MotorY to Origin Start!");
}

bool SendPrintCmd_LoMachine::Motor2PrintOrigin_Y_Start()
{
    KLOG_SCOPE();
    if (m_currentBandInfo == nullptr)
    {
        KLOG(Error) << "failure: no band record";
        return false;
    }
    const int64_t target = m_currentBandInfo->targetPosition();
    // Just homed, Y counts from 0 where the class trusts the homing.
    const int64_t current =
        m_diff.prepare.printOriginYFromZero ? 0 : static_cast<int32_t>(AutoReportValue_Help::MotorPos_y());
    if (target == current)
        return State_Next(1);
    SParam_MoveByDir request;
    IsInAtomicOperation_Set(true);
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Y_Move, request.motorParam))
    {
        KLOG(Error) << "failure: no Y move profile";
        return false;
    }
    request.motorParam.pulseCount = static_cast<int32_t>(std::min<int64_t>(std::llabs(target), INT32_MAX));
    request.generalDir = target < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    request.motorIds = {request.motorParam.motor};
    request.switchStatus = false;
    request.prepareMove = true;
    auto* procedure = new CMoveByDir_Y();
    if (!ChildProcedure_Start(procedure, procedure->Create_Dir(request)))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return State_Next_Post(0, L"MotorY to PrintOrigin Wait!");
}

bool SendPrintCmd_LoMachine::Motor2PrintOrigin_Y_Wait()
{
    if (!ChildProcedure_Ended())
        return true;
    return State_Next(0);
}

// ---- the Y move before printing (a class without Y re-homing) ----

bool SendPrintCmd_LoMachine::BeforePrinting_Move_y_Start()
{
    // The profile of the Y steps of a print (type 9).
    SMotorParam profile{};
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Y_Simulate, profile))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no Y step profile";
        return false;
    }
    profile.motor = EMotorId::Y;
    // Always forward: the distance's sign is not looked at.
    const float distance_mm = GC_Helper::AxisParam().AxisCommon_y().yDistance_mm;
    const int64_t pulses = std::llabs(static_cast<int64_t>(GC_Helper::mm_2_pulse_Y(distance_mm)));
    profile.pulseCount = static_cast<int32_t>(std::min<int64_t>(pulses, INT32_MAX));
    // The board runs the move under its own control; both are asked again, the move included, until
    // both are taken.
    if (!DCC_Helper::Cmd_Move_Start(EMotorId::Y, EDirectionGeneral::Positive, profile, true) ||
        !DLM_Helper::MotoYHadrwareCtrl(true))
    {
        WaitStop(10);
        return true;
    }
    return State_Next_Post(0, L"Wait y start before printing!");
}

bool SendPrintCmd_LoMachine::BeforePrinting_Wait_y_Start()
{
    // The board raises its hardware-control flag once the move runs (a machine under test goes on).
    if (DebugMode() || DLM_Helper::IsMotoYHardwareCtrlStop())
        return State_Next_Post(0, L"Wait y finish before printing!");
    WaitStop(10);
    return true;
}

bool SendPrintCmd_LoMachine::BeforePrinting_Wait_y_Finish()
{
    // The flag back down: the move has ended; the hardware control is switched off before the job goes on.
    if (!DLM_Helper::IsMotoYHardwareCtrlStop() && DLM_Helper::MotoYHadrwareCtrl(false))
        return State_Next_Post(0, L"Prepare Param!");
    WaitStop(10);
    return true;
}

// ---- job parameters ----

bool SendPrintCmd_LoMachine::PrepareParam()
{
    KLOG_SCOPE();
    // Each check has posted what the operator sees when it refuses.
    if (!Do_PrepareParam_AccDistance() || !Do_PrepareParam_Spit_Close())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (m_diff.prepare.emergencyCheckInPrepareParam && !Do_Check_EmergencyStop())
    {
        KLOG(Error) << "failure";
        return false;
    }
    const auto toshiba = m_diff.prepare.toshibaPrepare;
    if (static_cast<int>(GC_Helper::PrinterProperty().EHeadBoardType_Get()) != HeadBoard_ToshibaCE4 ||
        toshiba == SLoDiff_Prepare::EToshibaPrepare::None)
        return State_Next(0);

    const CSerialize_HeadSetting_Toshiba& heads = GC_Helper::HeadSetting_Toshiba();
    const bool dryRun = heads.ToshibaDryRun_Get();
    if (toshiba == SLoDiff_Prepare::EToshibaPrepare::DryRunAndCheck)
    {
        DLM_Helper::DeviceSetToshibaDryRun(dryRun);
        if (!DLM_Helper::ToshibaCheckPrintheadInfo())
        {
            KLOG(Error) << "failure: no print-head information";
            return false;
        }
        return State_Next(0);
    }

    // The results of these writes are not judged: the print-head check below is what stops a job.
    switch (GC_Helper::PrintSpeed().speed_mode_cur())
    {
    case 1:
        DLM_Helper::DeviceSetToshibaFireWaveTime(heads.WaveTime_speedlow_get());
        break;
    case 2:
        DLM_Helper::DeviceSetToshibaFireWaveTime(heads.WaveTime_speedmiddle_get());
        break;
    case 3:
        DLM_Helper::DeviceSetToshibaFireWaveTime(heads.WaveTime_speedhigh_get());
        break;
    default:
        break;
    }
    DLM_Helper::DeviceSetToshibaDryRun(dryRun);

    int headCount = GC_Helper::PrinterProperty().HeadNums_Get();
    if (headCount > ToshibaHeads_Max || headCount < 0)
    {
        KLOG(Error) << "head count " << headCount << " outside 0-" << ToshibaHeads_Max << ": the first "
                    << ToshibaHeads_Max << " programmed";
        headCount = std::clamp(headCount, 0, ToshibaHeads_Max);
    }
    std::array<bool, 16> selected{};
    std::array<unsigned char, ToshibaHeads_Max> inkPoints{};
    for (int head = 0; head < headCount; ++head)
    {
        selected[static_cast<size_t>(head)] = heads.headselected_get(head);
        inkPoints[static_cast<size_t>(head)] = static_cast<unsigned char>(heads.InkPointIndex_Get(head) & 0xFF);
    }
    DLM_Helper::ToshibaHeadSeleted(selected.data(), headCount);
    WaitStop(100);

    if (!dryRun && !DLM_Helper::ToshibaCheckPrintheadInfo())
    {
        // The front end cancels the job on message 18; until its abort arrives this step asks again and
        // posts again at every call.
        if (!CM_Helper::post_message(EBrannochId::Print_Cancel, nullptr, 0))
        {
            KLOG(Error) << "failure: cancel request not posted";
            return false;
        }
        WaitStop(100);
        if (!CM_Helper::post_message_Text(CC_LocalString().StringConnect({339, 186, 311, 145})))
        {
            KLOG(Error) << "failure: text not posted";
            return false;
        }
        return true;
    }

    DLM_Helper::ToshiBaWhitePointType_set(inkPoints.data(), headCount);
    WaitStop(100);
    DLM_Helper::DeviceSetToshiBaWaveValue(WaveLatch_On, nullptr, false);
    WaitStop(10);
    DLM_Helper::DeviceSetToshiBaWaveValue(WaveLatch_Off, nullptr, false);
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::PrepareParam_XXXX()
{
    PrepareParam_DpiAndWave();
    const ELoStep next = Next(0);
    if (!State_Next(0))
        return false;
    if (next == ELoStep::Check_startprint_io_status)
        StepInfo_Post(L"Check startprint IO status!");
    else
        StepInfo_Post(L"Print Start Signal Judge!");
    return true;
}

bool SendPrintCmd_LoMachine::PrepareParam_DpiAndWave()
{
    if (m_diff.prepare.toshibaSkipsWaveSelection &&
        static_cast<int>(GC_Helper::PrinterProperty().EHeadBoardType_Get()) == HeadBoard_ToshibaCE4)
        return true;
    std::array<unsigned short, WaveHeads_Max> waves = WaveSelection_Get();
    // Not judged: it is written again after every band.
    DLM_Helper::PrintHead_SetWave(waves.data());
    return true;
}

std::array<unsigned short, 128> SendPrintCmd_LoMachine::WaveSelection_Get()
{
    static_assert(WaveHeads_Max == 128);
    // Entry i: head i's waveform mode, counted from 0 by the board.
    std::array<unsigned short, WaveHeads_Max> waves{};
    const int headCount = std::clamp(GC_Helper::PrinterProperty().HeadNums_Get(), 0, WaveHeads_Max);
    const HeadSetting_Waveform& waveform = GC_Helper::HeadSetting().Waveform();
    for (int head = 0; head < headCount; ++head)
        waves[static_cast<size_t>(head)] = static_cast<unsigned short>(waveform.WaveformUsb_Get(head) - 1);
    return waves;
}

bool SendPrintCmd_LoMachine::Check_startprint_io_status()
{
    // A machine under test has no start-print line wired.
    if (DebugMode())
        return State_Next(0);
    unsigned char link = 0;
    unsigned char start = 0;
    // Both lines up: the line feeding the machine is linked and asks for the print. Without limit: a
    // pause, an abort or a stop of the sender reaches it between two reads.
    if (!DLM_Helper::GetLinkAndStartPrintSignle(link, start) || link != 1 || start != 1)
    {
        WaitStop(20);
        return true;
    }
    return State_Next(0);
}

// ---- print-start signal ----

bool SendPrintCmd_LoMachine::PrintStartSignal_Judge()
{
    // Slots: {wait for the signal, act on it, complete}.
    if (m_diff.prepare.startSignal == SLoDiff_Prepare::EStartSignal::BoardStartPrint)
    {
        return State_Next_Post(1, L"Print Start Signal Process!");
    }
    if (GC_Helper::DPConfig().CommonData().PrintStartSignal_Mode != 1)
    {
        return State_Next_Post(2, L"Print Start Signal Complete!");
    }
    const SCertainSensorParam& sensor = GC_Helper::SensorConfig().SensorParam_OneKeyPrint();
    bool wait = false;
    if (m_diff.prepare.startSignal == SLoDiff_Prepare::EStartSignal::OneKeyInput)
    {
        wait = CSerialize_SensorConfig::SensorParam_IsUsed(sensor);
    }
    else
    {
        // The step motor's sensor: the front end learns that the signal is awaited.
        wait = sensor.Key.bitNumber != -1;
        if (wait && !Report_PrintStartSignal(false))
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure";
            return false;
        }
    }
    if (wait)
    {
        return State_Next_Post(0, L"Print Start Signal Wait!");
    }
    return State_Next_Post(1, L"Print Start Signal Process!");
}

bool SendPrintCmd_LoMachine::PrintStartSignal_Wait()
{
    bool present = false;
    if (m_diff.prepare.startSignal == SLoDiff_Prepare::EStartSignal::StepMotorSensor)
    {
        present = Tessaline::PrintParam().IsEnable_PrintStartSignal();
    }
    else
    {
        // Preset to 1 for the simulated board, whose read succeeds without writing; a read that fails is
        // no signal (the operator has not pressed anything the sender saw).
        unsigned char value = 1;
        const int input = GC_Helper::SensorConfig().SensorParam_OneKeyPrint().Key.bitNumber;
        present = DLM_Helper::InPutIO_status_get(input, value) && value != 0;
    }
    if (!present)
    {
        WaitStop(100);
        return true;
    }
    if (!Report_PrintStartSignal(true))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    return State_Next_Post(0, L"Print Start Signal Process!");
}

bool SendPrintCmd_LoMachine::PrintStartSignal_Process()
{
    KLOG_SCOPE();
    const SDD_CommonData& drive = GC_Helper::DeviceDrive().DD_CommonData();
    if (m_diff.prepare.startSignalOutput == SLoDiff_Prepare::EStartSignalOutput::PrintCompleteByValue)
    {
        // The third output entry's value sets the print-complete output at the start: 1 off, 2 on, any
        // other value leaves it as it is. Not judged.
        const std::vector<std::string> complete{drive.PrintCompleteSignal_OutputName};
        if (drive.ImpactAlarm_Value == 1)
            DCC_Helper::DriveOutput_closeCertain(complete);
        else if (drive.ImpactAlarm_Value == 2)
            DCC_Helper::DriveOutput(complete);
        return State_Next_Post(0, L"Print Start Signal Complete!");
    }
    // The printing output stays on for the job; the cancel and the job end switch it off.
    if (!DCC_Helper::DriveOutput(std::vector<std::string>{drive.PrintStartSignal_OutputName}))
    {
        if (m_diff.prepare.startSignalOutput == SLoDiff_Prepare::EStartSignalOutput::PrintingMust)
        {
            KLOG(Error) << "failure";
            return false;
        }
        // Tried again at the next call.
        return true;
    }
    return State_Next_Post(0, L"Print Start Signal Complete!");
}

bool SendPrintCmd_LoMachine::PrintStartSignal_Complete()
{
    return State_Next_Post(0, L"Before Print First Band!");
}

bool SendPrintCmd_LoMachine::Before_PrintFirstBand()
{
    CRyxPtrQueueBuffer<BandInfo_Base>* pool = m_pBandInfoQueue;
    if (pool == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no band pool";
        return false;
    }
    if (!pool->full_wait_pop(100))
    {
        // A job that ends without any band goes on too: the band loop finds nothing and ends the job.
        if (!pool->complete_flag_get() || pool->full_element_count() != 0)
            return true;
        KLOG_SCOPE();
        KLOG(Info) << "the job has no band";
    }
    DLM_Helper::CloseMicroSpit();
    if (DLM_Helper::IsMicroSpitOpen())
    {
        if (m_diff.prepare.firstBandMicroSpitText)
            StepInfo_Post(L"Before Print First Band! : MicroSpit is Open");
        DLM_Helper::CloseMicroSpit();
        WaitStop(10);
        return true;
    }
    Quintara_Global::JobTimer_Restart();
    m_isFirstBand = true;
    DLM_Helper::UVEffectiveRange_Set(Prepare_NoRange, Prepare_NoRange, Prepare_NoRange, Prepare_NoRange);
    // Not judged: every curing move switches the lamps on again.
    Uv_Device_Set(true);
    return State_Next_Post(0, L"Wait Band Info!");
}
