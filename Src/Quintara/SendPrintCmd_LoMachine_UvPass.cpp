// The UV-lamp pass of a type-5 record: carriage before the span, across it with the UV range set, and the
// medium stepped while the carriage still crosses. Nothing is printed: no data, no firing, no pass done.
// The step runs the three parts within one call; a part that fails has logged "failure" and the next
// one runs all the same, so the record is always given back.
#include "SendPrintCmd_LoMachine.h"

#include "LoPassGeometry.h"

#include <cstdint>
#include <cstdlib>

#include "AutoReportValue_Help.h"
#include "BandInfo_Base.h"
#include "CCustomBoostLog.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_MotorParam.h"
#include "CSerialize_PrintSpeed.h"
#include "CTiberonClock.h"
#include "DLM_Helper.h"
#include "EnumHelper.h"
#include "GC_Helper.h"
#include "Serialize_UVParam.h"

namespace
{
// A motor that never comes to rest must not hold the sender thread inside the step, where no request
// reaches it: each idle wait of the pass gives up after this much clock time and its part fails.
constexpr int64_t UvPassIdleLimit_ms = 60000;
constexpr uint32_t UvPassIdlePoll_ms = 10;
// The carriage is not brought back when it already stands this close before the start.
constexpr int64_t UvPassStartTolerance_pixel = 500;
// A pass step more than this many pulses shorter than the last print step is replaced by it (Lo2).
constexpr int32_t UvPassShortStep_pulses = 50;

// The pass's idle waits: X (when asked), then Y (when asked), each until the motor reads idle or for
// UvPassIdleLimit_ms of clock time; the deadline is taken before each read and the motor read once more
// after it. `pause` sleeps one poll and tells whether to go on (false: the sender stops or its link is
// lost). False when a motor is still busy at its limit ("failure") or `pause` said stop.
template <typename Pause>
bool UvPass_WaitIdle(bool x, bool y, Pause&& pause)
{
    for (const bool askX : {true, false})
    {
        if (!(askX ? x : y))
            continue;
        const auto busy = [askX] {
            return askX ? AutoReportValue_Help::IsMotorBusy_X() : AutoReportValue_Help::IsMotorBusy_Y();
        };
        const int64_t deadline = CTiberonClock::Now_ms() + UvPassIdleLimit_ms;
        while (busy())
        {
            if (CTiberonClock::Now_ms() >= deadline)
            {
                if (!busy())
                    break;
                KLOG(Error) << "failure: motor " << (askX ? "X" : "Y") << " still busy after " << UvPassIdleLimit_ms
                            << " ms";
                return false;
            }
            if (!pause())
                return false;
        }
    }
    return true;
}
} // namespace

using namespace lopass;

bool SendPrintCmd_LoMachine::BandCmd_Process_UVLamp_V_Motion()
{
    KLOG_SCOPE();
    if (m_currentBandInfo == nullptr)
    {
        KLOG(Error) << "failure: no record in hand";
        return false;
    }
    const BandInfo_Base& record = *m_currentBandInfo;
    const CBandData::SProperty_1& property = record.bandData_Property_1();
    KLOG(Info) << "UVParam: xStartPos = " << record.XStartPrintPos_Get() << ",FireCount = " << record.FireCount_Get()
               << ",ScanDir = " << EnumHelper::Enum2String_Eng(property.ScanDir_X)
               << ",x_increase_dis = " << record.x_increaseDistance() << ",yStep = " << property.yStep
               << ",speed_x = " << EnumHelper::Enum2String_Eng(record.speed_x());
    // Results not judged: a failed part has logged its failure. A stop of the sender or a link gone for
    // good ends the pass where it is.
    const auto over = [this] { return IsStop() || m_linkLost; };
    UVLamp_V_Motion_move2startpos(record);
    if (!over())
        UVLamp_V_Motion_move2printting(record);
    if (!over())
        UVLamp_V_Motion_moveystep(property.yStep);
    if (m_linkLost)
        return false;
    return State_Next_Post(0, Differences().band.releaseText);
}

bool SendPrintCmd_LoMachine::UVLamp_V_Motion_move2startpos(const BandInfo_Base& record)
{
    KLOG_SCOPE();
    if (!UvPass_WaitIdle(true, true, [this] { return !WaitStop(UvPassIdlePoll_ms) && Link_Watch(); }))
        return false;
    const SLoDiff_Band& diff = Differences().band;
    int pos = static_cast<int>(AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr));
    if (!DLM_Helper::MotoXGetJetcarPos(&pos, nullptr, nullptr, nullptr) && diff.uvPassReadFailSkipsStart)
        return true;
    const SPassGeometry s = Geometry_Of(record, m_param.frequencyDivision);
    const int64_t offset = LampDistance_pixel(s.positive, m_isOriginAtRight, true);
    // The negative target keeps the X increase distance (the print band's positioning leaves it out).
    const int64_t target = s.positive ? s.xStart - m_xAccDis_pixel - offset : s.end + m_xAccDis_pixel + offset;
    const int32_t first = s.first;
    const int32_t second = s.second;
    if (!m_isFirstBand && (s.positive ? pos <= target + UvPassStartTolerance_pixel
                                      : pos >= target - UvPassStartTolerance_pixel))
        return true;
    SMotorParam profile;
    EDirectionGeneral direction = EDirectionGeneral::Positive;
    EMotorParamType kind = EMotorParamType::X_PrintReturn;
    if (!StartMove_Profile(m_isFirstBand, target, pos, profile, direction, kind))
    {
        KLOG(Error) << "failure: motor parameters " << static_cast<int32_t>(kind);
        return false;
    }
    // The first move of a job cures nothing: the lamps stay dark on it.
    if (!m_isFirstBand)
        UV_Rang_Set_Mode2(direction, first, second);
    m_isFirstBand = false;
    if (!Move_Start(EMotorId::X, direction, profile))
    {
        if (!diff.uvPassStartRefusedFails)
            return true;
        KLOG(Error) << "failure: start move refused";
        return false;
    }
    return true;
}

bool SendPrintCmd_LoMachine::UVLamp_V_Motion_move2printting(const BandInfo_Base& record)
{
    KLOG_SCOPE();
    // The start move is awaited here.
    if (!UvPass_WaitIdle(true, true, [this] { return !WaitStop(UvPassIdlePoll_ms) && Link_Watch(); }))
        return false;
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::X_PrintPass, profile))
    {
        KLOG(Error) << "failure: motor parameters " << static_cast<int32_t>(EMotorParamType::X_PrintPass);
        return false;
    }
    const int64_t pos = AutoReportValue_Help::MotorPos_x(nullptr, nullptr, nullptr, nullptr);
    const SPassGeometry s = Geometry_Of(record, m_param.frequencyDivision);
    const int64_t overrun = LampDistance_pixel(s.positive, m_isOriginAtRight, false);
    const double ratio = GearRatio_X();
    // The direction follows the pass, not the side the carriage stands on.
    EDirectionGeneral direction = EDirectionGeneral::Positive;
    if (s.positive)
    {
        profile.pulseCount = std::abs(Pulses(s.end + overrun + m_xAccDis_pixel - pos, ratio));
        UV_Rang_Set_Mode2(direction, static_cast<int32_t>(s.xStart), static_cast<int32_t>(s.end));
    }
    else
    {
        const int64_t end = s.xStart - overrun - m_xAccDis_pixel;
        direction = EDirectionGeneral::Negative;
        profile.pulseCount =
            std::llabs(pos - end) > pos ? Pulses(pos, ratio) : std::abs(Pulses(pos - end, ratio));
        UV_Rang_Set_Mode2(direction, static_cast<int32_t>(s.end), static_cast<int32_t>(s.xStart));
    }
    profile.accTime_ms = Pulses(m_xAccDis_pixel, ratio);
    profile.maxFreq = static_cast<int32_t>(
        static_cast<double>(GC_Helper::PrintSpeed().speed_value_get(record.speed_x())) * m_param.frequencyDivision *
        ratio);
    if (!Move_Start(EMotorId::X, direction, profile))
    {
        KLOG(Error) << "failure: crossing refused";
        return false;
    }
    return true;
}

bool SendPrintCmd_LoMachine::UVLamp_V_Motion_moveystep(int yStep)
{
    KLOG_SCOPE();
    // Only Y is awaited: the medium moves while the carriage still crosses.
    if (!UvPass_WaitIdle(false, true, [this] { return !WaitStop(UvPassIdlePoll_ms) && Link_Watch(); }))
        return false;
    SMotorParam profile;
    if (!GC_Helper::MotorParam().MotorParam_Get(EMotorParamType::Y_Simulate, profile))
    {
        KLOG(Error) << "failure: motor parameters " << static_cast<int32_t>(EMotorParamType::Y_Simulate);
        return false;
    }
    EMotorId motor = EMotorId::Y;
    if (Differences().band.uvPassStepFromLastPrintStep)
    {
        if (std::abs(yStep) < std::abs(m_lastStepY) - UvPassShortStep_pulses)
            yStep = m_lastStepY;
        if (DoubleY_Stepping())
            motor = EMotorId::Y2;
    }
    // A step of 0 is still sent, as a move of 0 pulses.
    profile.pulseCount = std::abs(yStep);
    const EDirectionGeneral direction = yStep < 0 ? EDirectionGeneral::Negative : EDirectionGeneral::Positive;
    if (!Move_Start(motor, direction, profile))
    {
        KLOG(Error) << "failure: Y step refused";
        return false;
    }
    return true;
}
