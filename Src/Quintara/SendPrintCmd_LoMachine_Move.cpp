// The band records of the flatbed senders that only move: an axis move (Y, Y2 or X, by target or
// distance), the carriage to its X origin, and the wait for the step motor before the job's end move.
#include "SendPrintCmd_LoMachine.h"

#include <climits>
#include <cstdint>
#include <cstdlib>

#include "AutoReportValue_Help.h"
#include "BandInfo_Base.h"
#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_MotorParam.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "EnumHelper.h"
#include "EPrintType.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "StringUtils.h"
#include "Tessaline.h"

namespace
{
constexpr uint32_t Retry_ms = 100;
constexpr uint32_t BusyPoll_ms = 10;
constexpr uint32_t HeightSensorPoll_ms = 200;
constexpr uint32_t YStopPoll_ms = 5;
// A target move that ends further than this from its target is made again.
constexpr int64_t TargetTolerance_pulse = 100;
constexpr unsigned NoRange = 0x7FFFFFFFu;

// A target move band is awaited on its own motor (in practice Y): measuring an X or Y2 target move
// against Y would send it back to its move for ever.
bool Motor_Busy(EMotorId motor)
{
    switch (motor)
    {
    case EMotorId::X:
        return DLM_Helper::IsMotorBusy_X();
    case EMotorId::Y2:
        return DLM_Helper::IsMotorBusy_Y2();
    default:
        return DLM_Helper::IsMotorBusy_Y();
    }
}

bool Motor_Position(EMotorId motor, int64_t& position)
{
    switch (motor)
    {
    case EMotorId::X:
        position = AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr);
        return true;
    case EMotorId::Y2:
    {
        int value = 0;
        if (!DCC_Helper::MotorPos_Y2_Get(value))
            return false;
        position = value;
        return true;
    }
    default:
        position = AutoReportValue_Help::MotorPos_y();
        return true;
    }
}
} // namespace

bool SendPrintCmd_LoMachine::BandCmd_Process_Move()
{
    // Slots: {wait for Y, Input_Release}.
    KLOG_SCOPE();
    if (m_currentBandInfo == nullptr)
    {
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    const BandInfo_Base& band = *m_currentBandInfo;
    // A move of another motor or position kind would be refused at every try, for ever.
    if (!BandInfo_IsExecutable(band))
    {
        KLOG(Error) << "failure: move record cannot be carried out";
        return false;
    }
    if (AutoReportValue_Help::IsMotorBusy_X() || AutoReportValue_Help::IsMotorBusy_Y())
    {
        WaitStop(BusyPoll_ms);
        return true;
    }
    const SLoDiff_Band& diff = Differences().band;
    if (diff.moveSwitchesUvOff)
    {
        if (!Uv_Device_Set(false))
            return true;
        DLM_Helper::UVEffectiveRange_Set(NoRange, NoRange, NoRange, NoRange);
    }
    if (diff.moveLogsColorText)
    {
        *m_pColorInfoString = Tessaline::PrintParam().ColorGroupInfo_Get().ColorInfo;
        KLOG(Info) << Differences().prefix << ":BandCmd_Process_Move colorInfoString="
                   << StringUtils::wstring_2_string(*m_pColorInfoString);
    }
    const bool target = band.axisPosition() == EAxisPosition::TargetPosition;
    const bool job = Tessaline::PrintParam().PrintType() == EPrintType::Job_Scanning;
    const bool doubleY = DoubleY_Stepping();
    if (diff.directYMove && !doubleY && job && target && band.motorId() == EMotorId::Y)
        return Move_DirectY(band);
    bool make = true;
    if (doubleY && job)
    {
        // A job with double-Y stepping moves only to target positions, and only with positions to go to.
        const CSerialize_AxisPrint& axisPrint = GC_Helper::AxisPrint();
        const bool usable = diff.doubleYMoveNeedsUsablePositions
                                ? axisPrint.PrepareParam_DoubleYPosition()
                                : !axisPrint.AxisPrint_y().DoubleY_ReadyPos_mm.empty();
        make = target && usable;
    }
    if (make && !ProcessOneBand_Move(band))
    {
        WaitStop(Retry_ms);
        return true;
    }
    PrepareParam_DpiAndWave();
    if (target && diff.targetMoveStoresTarget)
        YTarget_Store(band.targetPosition());
    // Only a move made is waited for: a skipped one would never reach its target, and its position check
    // would send the band back here for ever.
    if (make && target && diff.targetMoveWaitsForY)
    {
        StepInfo_Post(diff.moveWaitYText);
        return State_Next(0);
    }
    if (diff.moveReleasePostsText)
        StepInfo_Post(diff.releaseText);
    return State_Next(1);
}

bool SendPrintCmd_LoMachine::Move_DirectY(const BandInfo_Base& band)
{
    KLOG_SCOPE();
    KLOG(Info) << "MoveBand:" << " motorId = " << EnumHelper::Enum2String_Eng(band.motorId())
               << " axisPosition = " << EnumHelper::Enum2String_Eng(band.axisPosition())
               << " distance = " << band.distance() << " targetPosition = " << band.targetPosition();
    const int64_t move = int64_t(band.targetPosition()) - AutoReportValue_Help::MotorPos_y();
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Y_Simulate, profile))
    {
        KLOG(Error) << "failure: motor parameters " << static_cast<int32_t>(EMotorParamType::Y_Simulate);
        return false;
    }
    const uint64_t length = static_cast<uint64_t>(std::llabs(move));
    if (length > uint64_t(INT32_MAX))
    {
        KLOG(Error) << "failure: Y move of " << move << " pulses";
        return false;
    }
    profile.pulseCount = static_cast<int32_t>(length);
    const EDirectionGeneral direction = move < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    // Refused: the step runs again. The waveform selection is not written again on this road.
    if (!Move_Start(EMotorId::Y, direction, profile))
        return true;
    return State_Next(0);
}

void SendPrintCmd_LoMachine::YTarget_Store(int32_t target)
{
    // In memory only: the print-complete step takes the next copy's Y target from it.
    SAxisCommon_Y y = GC_Helper::AxisParam().AxisCommon_y();
    const bool first = Tessaline::PrintParam().ColorGroupInfo_Get().attribute().YPrintDir == EDirectionGeneral::Positive;
    (first ? y.loopPosY_A : y.loopPosY_B) = target;
    if (!GC_Helper::AxisParam().AxisCommon_y_Set(y, false))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: Y target not stored";
    }
}

bool SendPrintCmd_LoMachine::BandCmd_Process_Move_WaitYStop()
{
    // Slots: {Input_Release, the move again}.
    if (m_currentBandInfo == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    const SLoDiff_Band& diff = Differences().band;
    if (diff.waitYDebugReleases && DebugMode())
    {
        StepInfo_Post(diff.releaseText);
        return State_Next(0);
    }
    if (HeightSensor_On())
    {
        m_isHeightSensorStop.store(true);
        if (diff.heightSensorMovesAgain)
        {
            StepInfo_Post(diff.moveAgainText);
            return State_Next(1);
        }
        // The band waits until the medium no longer reaches the sensor.
        WaitStop(HeightSensorPoll_ms);
        return true;
    }
    const BandInfo_Base& band = *m_currentBandInfo;
    if (!Motor_Busy(band.motorId()))
    {
        int64_t position = 0;
        if (diff.waitYChecksPosition && band.axisPosition() == EAxisPosition::TargetPosition &&
            Motor_Position(band.motorId(), position))
        {
            if (std::llabs(int64_t(band.targetPosition()) - position) > TargetTolerance_pulse)
            {
                // Made again from where Y stands.
                StepInfo_Post(diff.moveAgainText);
                return State_Next(1);
            }
        }
        StepInfo_Post(diff.releaseText);
        State_Next(0);
    }
    WaitStop(YStopPoll_ms);
    return true;
}

bool SendPrintCmd_LoMachine::BandCmd_Process_WaitHardwareStop()
{
    // Lo2's direct Y move: released once Y is idle and the board's hardware-controlled stop has cleared.
    if (AutoReportValue_Help::IsMotorBusy_Y() || DLM_Helper::IsMotoYHardwareCtrlStop())
    {
        WaitStop(BusyPoll_ms);
        return true;
    }
    DLM_Helper::MotoY0PosClear(false);
    DLM_Helper::MotoYHadrwareCtrl(false);
    StepInfo_Post(Differences().band.releaseText);
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::BandCmd_Process_GotoOrigin_X()
{
    if (!ProcessOneBand_GotoOrigin_X())
    {
        WaitStop(Retry_ms);
        return true;
    }
    StepInfo_Post(Differences().band.releaseText);
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::BandCmd_Process_ProcessBeforeEndMove()
{
    if (!ProcessOneBand_ProcessBeforeEndMove())
    {
        WaitStop(Retry_ms);
        return true;
    }
    StepInfo_Post(Differences().band.releaseText);
    return State_Next(0);
}
