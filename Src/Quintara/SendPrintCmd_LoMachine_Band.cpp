// The band loop of the flatbed senders: taking the writer's records, dispatching them by type, giving
// them back, and the per-pass board protocol of a print band (positioning, pass geometry, fire start,
// the pass move, pass done, fired columns, Y step, jet-out total, band done).
#include "SendPrintCmd_LoMachine.h"

#include "LoPassGeometry.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "AutoReportValue_Help.h"
#include "BandInfo_Base.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CRyxPtrQueueBuffer.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_CartUnit.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PrintSpeed.h"
#include "CSerialize_PrinterProperty.h"
#include "DCC_Helper.h"
#include "DLM_Helper.h"
#include "EBrannochId.h"
#include "EPrintType.h"
#include "Fendrake.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "PWC_Helper.h"
#include "Serialize_UVParam.h"
#include "StringUtils.h"
#include "Tessaline.h"

namespace
{
// Every wait on the writer's pool is bounded so that requests are taken at least ten times a second.
constexpr uint32_t Pool_ms = 100;
// The carriage is not brought back before a pass that it can start from where it stands, on the right
// side of the run-up and no further than this.
constexpr int64_t PositionTolerance_pixel = 500;
constexpr uint32_t PassDonePoll_ms = 10;
// The head board whose jet-out total counts the extra fires of its data words.
constexpr int32_t HeadBoard_JetOutExtra = 209;
constexpr int32_t EmergencyRequest = 1;
constexpr int32_t PauseRequest = 4;

int32_t Abs32(int32_t value)
{
    return value < 0 ? -value : value;
}

int32_t Position_X()
{
    return static_cast<int32_t>(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr));
}

int32_t Position_X_Realtime()
{
    return static_cast<int32_t>(AutoReportValue_Help::MotorPos_x_realtime());
}
} // namespace

using namespace lopass;

// The text a pass step posts as it moves on names the step it moves to; the classes order the steps
// after the positioning move differently, so the text follows the table.
static const wchar_t* PassStep_Text(ELoStep step)
{
    switch (step)
    {
    case ELoStep::BandCmd_Process_IsMotorBusy_X:
        return L"BandCmd Process Is MotorX Busy!";
    case ELoStep::BandCmd_Process_SetParam:
        return L"BandCmd Process SetParam!";
    case ELoStep::BandCmd_Process_SetUVLight:
        return L"BandCmd Process SetUVParam!";
    case ELoStep::BandCmd_Process_IsMotorBusy_Y:
        return L"BandCmd Process Is MotorY Busy!";
    default:
        return nullptr;
    }
}

// ---- band intake ----

bool SendPrintCmd_LoMachine::WaitBandInfo()
{
    if (m_pBandInfoQueue == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no record pool";
        return false;
    }
    // Slots: {next band, all bands done}.
    if (m_pBandInfoQueue->full_wait_pop(Pool_ms))
    {
        StepInfo_Post(L"Band Check Relative!");
        return State_Next(0);
    }
    // The flag alone does not end the loop: a record put in just before it is still printed.
    if (m_pBandInfoQueue->complete_flag_get() && !m_pBandInfoQueue->full_wait_pop(0))
    {
        KLOG_SCOPE();
        KLOG(Info) << "Band complete";
        StepInfo_Post(L"All Band Send Completed!");
        return State_Next(1);
    }
    return true;
}

bool SendPrintCmd_LoMachine::Band_Check_Relative()
{
    if (Differences().band.debugSkipsBandCheck && DebugMode())
        return State_Next(0);
    bool ok = false;
    if (!Do_Band_Check_Relative(ok))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    // Not ready (medium, ink, emergency): the check has asked for a pause, which is taken here.
    if (!ok)
        return true;
    StepInfo_Post(L"Current Band Info Get!");
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::CurrentBandInfo_Get()
{
    if (m_pBandInfoQueue == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no record pool";
        return false;
    }
    if (m_currentBandInfo != nullptr)
    {
        // Taking another would lose this one: it goes back exactly once, through Input_Release.
        KLOG_SCOPE();
        KLOG(Error) << "failure: a record is still held";
        return false;
    }
    BandInfo_Base* record = nullptr;
    if (!m_pBandInfoQueue->full_pop(record, Pool_ms) || record == nullptr)
        return true;
    m_currentBandInfo = record;
    // A record comes back from the pool as a new band, not yet booked, whichever way it was given back.
    m_bandBooked = nullptr;
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::BandCmd_Prepare()
{
    if (!Do_PrepareBandCmd())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    StepInfo_Post(L"BandCmd Process!");
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::BandCmd_Process()
{
    KLOG_SCOPE();
    if (m_currentBandInfo == nullptr)
    {
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    const SLoDiff_Band& diff = Differences().band;
    const BandInfo_Base& band = *m_currentBandInfo;
    // Slots: {print band, move band, Y re-homing move, go-to-X-origin, before-end-move, UV-lamp pass}.
    switch (band.type())
    {
    case EBandInfoType::PrintData:
        KLOG(Info) << "PassIndex=" << band.bandData_Property_1().Index;
        StepInfo_Post(L"Check Is MotorX Busy!");
        return State_Next(0);
    case EBandInfoType::Move:
    {
        const bool yAbsolute = GC_Helper::AxisParam().AxisCommon_y().positioningMode == 1;
        if (yAbsolute && band.axisPosition() == EAxisPosition::TargetPosition)
        {
            if (diff.yTargetMoveRehomes)
            {
                if (diff.rehomeLogsColorText)
                {
                    *m_pColorInfoString = Tessaline::PrintParam().ColorGroupInfo_Get().ColorInfo;
                    KLOG(Info) << Differences().prefix << ":BandCmd_Process_Move colorInfoString="
                               << StringUtils::wstring_2_string(*m_pColorInfoString);
                }
                StepInfo_Post(L"MotorY To Origin Start!");
                return State_Next(2);
            }
            KLOG(Error) << "failure";
        }
        StepInfo_Post(L"BandCmd Process Move!");
        return State_Next(1);
    }
    case EBandInfoType::GotoOrigin_X:
        StepInfo_Post(L"BandCmd Process Goto OriginX!");
        return State_Next(3);
    case EBandInfoType::ProcessBeforeEndMove:
        StepInfo_Post(L"BandCmd Process ProcessBeforeEndMove!");
        return State_Next(4);
    case EBandInfoType::ExtraPass:
        StepInfo_Post(L"Process UVLamp VMotion!");
        return State_Next(5);
    default:
        KLOG(Error) << "bandInfoType = " << static_cast<int32_t>(band.type());
        KLOG(Error) << "failure";
        return false;
    }
}

bool SendPrintCmd_LoMachine::Input_Release()
{
    if (m_pBandInfoQueue == nullptr || m_currentBandInfo == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no record to give back";
        return false;
    }
    // No room within the wait: the record stays held and the step runs again.
    if (!m_pBandInfoQueue->empty_push(m_currentBandInfo, Pool_ms))
        return true;
    m_currentBandInfo = nullptr;
    m_bandBooked = nullptr;
    StepInfo_Post(L"Wait Band Info!");
    return State_Next(0);
}

// ---- per-pass protocol ----

bool SendPrintCmd_LoMachine::BandCmd_IsMotorBusy_X()
{
    if (DLM_Helper::IsMotorBusy_X())
        return true;
    StepInfo_Post(L"BandCmd Move to StartPos X Start!");
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::BandCmd_Move2StartPos_X_Start()
{
    KLOG_SCOPE();
    if (m_currentBandInfo == nullptr)
    {
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    const SLoDiff_Band& diff = Differences().band;
    const int32_t pos = Position_X();
    if (pos != Position_X_Realtime())
    {
        WaitStop(diff.settlePositioning_ms);
        return true;
    }
    const SPassGeometry g = Geometry_Of(*m_currentBandInfo, m_param.frequencyDivision);
    const int64_t offset = LampDistance_pixel(g.positive, m_isOriginAtRight, true);
    const int64_t target = g.positive ? g.xStart - m_xAccDis_pixel - offset
                                      : g.xStart + g.length + m_xAccDis_pixel + offset;
    const bool needed = m_isFirstBand || (g.positive && pos > target + PositionTolerance_pixel) ||
                        (!g.positive && pos < target - PositionTolerance_pixel);
    if (needed)
    {
        SMotorParam profile;
        EDirectionGeneral direction = EDirectionGeneral::Positive;
        EMotorParamType kind = EMotorParamType::X_PrintReturn;
        if (!StartMove_Profile(m_isFirstBand, target, pos, profile, direction, kind))
        {
            KLOG(Error) << "failure: motor parameters " << static_cast<int32_t>(kind);
            return false;
        }
        // The first positioning of a job cures nothing: the lamps stay dark on it.
        if (!m_isFirstBand)
            UV_Rang_Set_Mode2(direction, g.first, g.second);
        if (diff.keepsStartTarget)
            m_xStartTarget = static_cast<int32_t>(target);
        // A refused start runs the step again as it was: still the first band if it was.
        if (!Move_Start(EMotorId::X, direction, profile))
            return true;
        m_isFirstBand = false;
    }
    const ELoStep next = Next(0);
    if (const wchar_t* text = PassStep_Text(next))
        StepInfo_Post(text);
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::BandCmd_Process_IsMotorBusy_X()
{
    if (DLM_Helper::IsMotorBusy_X())
        return true;
    if (DLM_Helper::Triggered_Emergency_Get())
    {
        // The hit warning: the emergency sequence takes over at the next loop and brings the band back
        // to its positioning move.
        ProcessState_Wait_Set(EmergencyRequest);
        StepInfo_Post(L"Print Emergency Start!");
        return true;
    }
    const ELoStep next = Next(0);
    if (const wchar_t* text = PassStep_Text(next))
        StepInfo_Post(text);
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::BandCmd_Process_SetParam()
{
    KLOG_SCOPE();
    if (m_currentBandInfo == nullptr)
    {
        KLOG(Error) << "failure";
        return false;
    }
    const BandInfo_Base& band = *m_currentBandInfo;
    const EScanDirection_X scan = band.bandData_Property_1().ScanDir_X;
    const SPassGeometry g = Geometry_Of(band, m_param.frequencyDivision);
    if (Differences().band.setParamLogsDirection)
        KLOG(Info) << "Printing: XStartPrintPos = " << band.XStartPrintPos_Get() << ", FireCount = "
                   << band.FireCount_Get() << ", YStep = " << band.bandData_Property_1().yStep
                   << ",scanDir_x = " << EnumHelper::Enum2String_Eng(scan);
    else
        KLOG(Info) << "XStartPrintPos = " << band.XStartPrintPos_Get() << ", FireCount = " << band.FireCount_Get()
                   << ", YStep = " << band.bandData_Property_1().yStep;
    const int64_t fireStart = g.positive ? g.xStart : g.xStart + g.length;
    if (!DLM_Helper::DeviceSetPrintData(static_cast<unsigned>(m_param.frequencyDivision - 1), g.positive,
                                        static_cast<unsigned>(fireStart),
                                        static_cast<unsigned>(band.FireCount_Get())))
        return true;
    const int kind = DataProcedureKind();
    if (kind == 11 || kind == 13 || kind == 14)
    {
        // Which way the board combines the interleaved data: a job's right-to-left pass 1, a pattern's 0.
        const bool rightToLeft = scan == EScanDirection_X::Right2Left;
        const bool job = Tessaline::PrintParam().PrintType() == EPrintType::Job_Scanning;
        const unsigned char combine = job ? (rightToLeft ? 1 : 0) : (rightToLeft ? 0 : 1);
        if (!DLM_Helper::DeviceSetDataCombinDir(combine))
            return true;
    }
    StepInfo_Post(L"BandCmd Process SetUVParam!");
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::BandCmd_Process_SetUVLight()
{
    // The range of a pass is written by its moves; this step only moves on.
    const ELoStep next = Next(0);
    if (const wchar_t* text = PassStep_Text(next))
        StepInfo_Post(text);
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::BandCmd_Process_IsMotorBusy_Y()
{
    if (DLM_Helper::IsMotorBusy_Y() || DLM_Helper::IsMotorBusy_Y2())
        return true;
    StepInfo_Post(L"BandCmd Process Fire Start!");
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::BandCmd_Process_FireStart()
{
    if (!DLM_Helper::Cmd_Print_fireStart(false, false))
    {
        if (!Differences().band.fireStartRefusedIsFatal)
            return true;
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    StepInfo_Post(L"BandCmd Process CarMove to Printing!");
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::BandCmd_Process_CarMove2Printing()
{
    KLOG_SCOPE();
    if (m_currentBandInfo == nullptr)
    {
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    const SLoDiff_Band& diff = Differences().band;
    const int32_t pos = Position_X();
    if (pos != Position_X_Realtime())
    {
        WaitStop(diff.settlePass_ms);
        return true;
    }
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_PrintPass, profile))
    {
        KLOG(Error) << "failure: motor parameters " << static_cast<int32_t>(EMotorParamType::X_PrintPass);
        return false;
    }
    const BandInfo_Base& band = *m_currentBandInfo;
    const SPassGeometry g = Geometry_Of(band, m_param.frequencyDivision);
    const int64_t overrun = LampDistance_pixel(g.positive, m_isOriginAtRight, false);
    const double ratio = GearRatio_X();
    int64_t end = 0;
    int32_t pulses = 0;
    EDirectionGeneral direction = EDirectionGeneral::Positive;
    if (g.positive)
    {
        end = g.end + overrun + m_xAccDis_pixel;
        pulses = Pulses(end - pos, ratio);
    }
    else
    {
        end = g.xStart - overrun - m_xAccDis_pixel;
        direction = EDirectionGeneral::Negative;
        pulses = Pulses(pos - end, ratio);
        // Ends at position 0 rather than below it; that is then where the pass ends, so that a carriage
        // resting there is not taken for one that stopped short.
        if (std::llabs(pos - end) > pos)
        {
            pulses = Pulses(pos, ratio);
            end = 0;
        }
    }
    profile.pulseCount = Abs32(pulses);
    UV_Rang_Set_Mode2(direction, g.first, g.second);
    if (diff.keepsPassEnd)
        m_xPassEndPos = static_cast<int32_t>(end);
    profile.accTime_ms = Pulses(m_xAccDis_pixel, ratio);
    profile.maxFreq = static_cast<int32_t>(
        static_cast<double>(GC_Helper::PrintSpeed().speed_value_get(band.speed_x())) * m_param.frequencyDivision *
        ratio);
    if (!Move_Start(EMotorId::X, direction, profile))
        return true;
    StepInfo_Post(L"BandCmd Process Check PassDone!");
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::BandCmd_Process_CheckPassDone()
{
    // Slots: {pass done, the pass move again}.
    if (m_currentBandInfo == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    const SLoDiff_Band& diff = Differences().band;
    // The hit warning: the emergency sequence backs the carriage off and drives the pass again.
    const auto hit = [this] {
        if (!DLM_Helper::Triggered_Emergency_Get())
            return false;
        ProcessState_Wait_Set(EmergencyRequest);
        StepInfo_Post(L"Print Emergency Start!");
        return true;
    };
    if (hit())
        return true;
    bool repeat = false;
    if (diff.passRepeat == SLoDiff_Band::EPassRepeat::WheneverIdle)
        repeat = !DebugMode() && !DLM_Helper::IsMotorBusy_X();
    if (!repeat)
    {
        if (DLM_Helper::DeviceGetPassDone())
        {
            StepInfo_Post(L"BandCmd Process Is Print OK!");
            return State_Next(0);
        }
        WaitStop(PassDonePoll_ms);
        if (diff.passRepeat != SLoDiff_Band::EPassRepeat::StoppedShort || DebugMode() || DLM_Helper::IsMotorBusy_X())
            return true;
    }
    const int32_t pos = Position_X();
    const int32_t realtime = Position_X_Realtime();
    if (!repeat)
    {
        // At rest short of the pass end without a done report: drive on to the same end from here.
        const bool positive = CMotorParamHelper::DirIsPositive(m_currentBandInfo->bandData_Property_1().ScanDir_X);
        const bool stoppedShort = positive ? pos < m_xPassEndPos : pos > m_xPassEndPos;
        if (pos != realtime || !stoppedShort)
            return true;
    }
    // A carriage at rest may have been stopped by a hit whose warning the first read came too early to
    // see: it is read again before the carriage is driven on, never into what it hit.
    if (hit())
        return true;
    StepInfo_Post(L"BandCmd_Process_CarMove2Printing Repeat!");
    KLOG_SCOPE();
    KLOG(Info) << "Error x_raster = " << pos << ", cur_raster_realtime = " << realtime;
    return State_Next(1);
}

bool SendPrintCmd_LoMachine::BandCmd_Process_IsPrintOK()
{
    if (m_currentBandInfo == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    unsigned int fired = 0;
    if (!DLM_Helper::DeviceGetFireColumnsCount(&fired))
        return true;
    // The board counts from 0: one fewer than the fire count is a full pass.
    const int64_t columns = int64_t(fired) + 1;
    if (columns != m_currentBandInfo->FireCount_Get())
    {
        KLOG_SCOPE();
        KLOG(Info) << Differences().band.firedColumnsLabel << columns << ", FireCount = "
                   << m_currentBandInfo->FireCount_Get();
    }
    StepInfo_Post(L"BandCmd Process Step Y Move!");
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::BandCmd_Process_Step_Y_Move()
{
    KLOG_SCOPE();
    if (m_currentBandInfo == nullptr)
    {
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    const int32_t y = m_currentBandInfo->bandData_Property_1().yStep;
    EMotorParamType kind = EMotorParamType::Y_Simulate;
    EMotorId motor = EMotorId::Y;
    if (DoubleY_Stepping())
    {
        kind = EMotorParamType::Y2_Origin;
        motor = EMotorId::Y2;
        const auto printType = static_cast<int32_t>(Tessaline::PrintParam().PrintType());
        // The step calibration patterns step the motor they calibrate.
        if (printType >= static_cast<int32_t>(EPrintType::Pattern_Step_Prepare) &&
            printType <= static_cast<int32_t>(EPrintType::Pattern_Step_Verify))
            motor = Tessaline::PrintParam().StepMotorId();
    }
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(kind, profile))
    {
        KLOG(Error) << "failure: motor parameters " << static_cast<int32_t>(kind);
        return false;
    }
    profile.pulseCount = Abs32(y);
    const EDirectionGeneral direction = y < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    // Started, not awaited: the next band waits for the Y motors before it fires.
    if (!Move_Start(motor, direction, profile))
        return true;
    if (Differences().band.keepsLastStepY && y != 0)
        m_lastStepY = y;
    StepInfo_Post(L"Is Printing JetOut OK!");
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::BandCmd_Process_IsPrintJetOutOK()
{
    if (m_currentBandInfo == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    unsigned int total = 0;
    if (!DLM_Helper::DeviceGetJetoutTotal(&total))
        return true;
    if (Differences().band.jetOutCorrection209 &&
        static_cast<int32_t>(GC_Helper::PrinterProperty().EHeadBoardType_Get()) == HeadBoard_JetOutExtra)
    {
        unsigned int fired = 0;
        if (!DLM_Helper::DeviceGetFireColumnsCount(&fired))
            return true;
        const auto& words = GC_Helper::DPOption().Common().Words;
        const uint32_t w0 = static_cast<uint32_t>(words[0]);
        const uint32_t w6 = static_cast<uint32_t>(words[6]);
        const uint32_t columns = fired + 1u;
        bool corrected = true;
        uint32_t extra = 0;
        if (w6 == 1)
            extra = (columns * w0 * 12u) / 16u;
        else if (w6 == 2)
        {
            const uint32_t h = static_cast<uint32_t>(GC_Helper::CartUnit().CartHeadBaseInfo().nozzleCount);
            extra = ((h + 15u) * columns * w0 * 2u) / 16u;
        }
        else
            corrected = false;
        if (corrected)
        {
            // The board's total holds the extra fires of every pass so far.
            extra += static_cast<uint32_t>(m_jetOutExtra);
            total -= extra;
            m_jetOutExtra = static_cast<int32_t>(extra);
        }
    }
    m_unJetOutNext = total;
    const unsigned prev = m_unJetOutPrev.load();
    // Unsigned: a total that wrapped past 2^32 within the band still gives its count.
    const uint32_t real = m_unJetOutNext - prev;
    const int64_t expected = m_currentBandInfo->Buffer_Valid_Len() / 2;
    if (int64_t(real) != expected)
    {
        KLOG_SCOPE();
        const bool grew = m_unJetOutNext > prev;
        KLOG(Info) << "Error: m_unJetOutNext = " << m_unJetOutNext << (grew ? ",realJetOut = " : ", realJetOut = ")
                   << real << (grew ? ",Buffer_Valid_Len=" : ", Buffer_Valid_Len=") << expected;
        Read_HeadBord_Reg();
    }
    m_unJetOutPrev.store(m_unJetOutNext);
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::BandCmd_Process_SetUVLight2()
{
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::BandCmd_Process_CarMoveBack()
{
    // The carriage stays where the pass ended; the next band's positioning move brings it back.
    StepInfo_Post(L"BandCmd Process Band Info Complete!");
    return State_Next(0);
}

bool SendPrintCmd_LoMachine::BandCmd_Process_BandInfo_Complete()
{
    KLOG_SCOPE();
    if (m_currentBandInfo == nullptr)
    {
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    // The band is booked once (progress, bus message 11, the cleaning scheduler's pass, the waveform
    // selection), also when a tray fault pauses the job here and the step runs again after the resume.
    if (m_bandBooked != m_currentBandInfo)
    {
        if (!Band_Book(*m_currentBandInfo))
        {
            KLOG(Error) << "failure";
            return false;
        }
        PrepareParam_DpiAndWave();
        m_bandBooked = m_currentBandInfo;
    }
    const SAxisCommon_Tray& tray = GC_Helper::AxisParam().AxisCommon_tray();
    if (tray.motor_exist && tray.trayFault)
    {
        // X must not move while the tray is not at its origin: the pause is taken at this step in every
        // class, and the step goes on from here after the resume.
        PS_Helper::Fallowmere_Status1_2_Status2(PS_Helper::Fallowmere_Get(), EFallowmere::Printing_Pause);
        ProcessState_Wait_Set(PauseRequest);
        return true;
    }
    ++m_bandIndex;
    StepInfo_Post(L"Input Release!");
    return State_Next(0);
}

void SendPrintCmd_LoMachine::Read_HeadBord_Reg()
{
    KLOG_SCOPE();
    const int pages = Differences().band.headRegisterPages;
    for (int page = 0; page < pages; ++page)
    {
        const unsigned high = 0x41u + static_cast<unsigned>(page);
        unsigned char bytes[256] = {};
        // A failed read dumps what the buffer holds: zeros.
        DLM_Helper::RegBytesRead(static_cast<unsigned short>(high << 8), bytes, static_cast<int>(sizeof(bytes)));
        std::string text;
        text.reserve(16 * 80);
        if (page > 0)
            text += '\r';
        char field[32];
        for (unsigned line = 0; line < 16; ++line)
        {
            std::snprintf(field, sizeof(field), "[0x%02X%02X-0x%02X%02X]:", high, line * 16, high, line * 16 + 15);
            text += field;
            for (unsigned i = 0; i < 16; ++i)
            {
                if (i == 4 || i == 8 || i == 12)
                    text += " -";
                std::snprintf(field, sizeof(field), " %02X", bytes[line * 16 + i]);
                text += field;
            }
            text += '\r';
        }
        KLOG(Info) << text;
    }
}
