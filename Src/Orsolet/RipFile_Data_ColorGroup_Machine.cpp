/*
 * Runs a colour group's thread as a table-driven state machine that turns board bands into band,
 * move and marker records on the output pool. OneLoop finds the row of m_processState and calls
 * its step, which picks the successor from that same row, so the order of steps lies in the
 * style's table. Bands go from the board-band pool through m_curBand to m_heldBand, and a band is
 * sent once its successor or the end of the stream settles its Y step. Records pass through one
 * slot, m_bandInfo. A step that returns false stops the thread; one that sets no successor runs
 * again.
 */
#include "RipFile_Data_ColorGroup_Machine.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "AutoReportValue_Help.h"
#include "CBandData.h"
#include "CCaliInfo_Vertical.h"
#include "CColorData2BoardData.h"
#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "CPrintParamGlobal.h"
#include "CRyxPtrQueueBuffer.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "EAxisPosition.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "PrintStartSignal_Helper.h"
#include "SrcBandReader.h"
#include "Tessaline.h"

namespace
{
// Bounds a single wait on a pool. In the steps that stay or branch, running out of it just means
// another round of the loop; in Record_Take and Record_Queue it is a failure that ends the thread.
constexpr uint32_t kColorGroupWait_ms = 100;

CPrintParamGlobal& ColorGroupParam()
{
    return Tessaline::PrintParam();
}

// A pulse count that fills a 32-bit field: finite and within +-INT_MAX (so that turning it round for
// the Y print direction stays an int too), truncated toward zero. False with "failure" naming it.
bool ColorGroupPulses_Fit(double value, const char* what, int& out)
{
    // INT_MAX is exact in a double. The check is made before truncation, so 2147483647.5 is
    // refused although its whole part would fit, and -2147483648 is refused because its negation
    // is no int.
    constexpr double limit = std::numeric_limits<int>::max();
    if (!std::isfinite(value) || std::fabs(value) > limit)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: " << what << " = " << value << " is not a pulse count of 32 bits";
        return false;
    }
    // The range check has to come first: converting a double outside the range of int is
    // undefined. 10.9 gives 10 and -10.9 gives -10.
    out = static_cast<int>(std::trunc(value));
    return true;
}

// For sums and differences of two ints, which the callers form in 64 bits so that they cannot
// overflow before this check sees them.
bool ColorGroupPulses_Fit(int64_t value, const char* what, int& out)
{
    constexpr int64_t limit = std::numeric_limits<int>::max();
    if (value > limit || value < -limit)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: " << what << " = " << value << " is not a pulse count of 32 bits";
        return false;
    }
    out = static_cast<int>(value);
    return true;
}

// Rounded, halves away from zero (once finite, std::round is boost.math's round), then as above.
bool ColorGroupPulses_Round(double value, const char* what, int& out)
{
    // A value that is not finite goes on unrounded, so that the fit refuses and logs it. 2.5
    // becomes 3 and -2.5 becomes -3.
    return ColorGroupPulses_Fit(std::isfinite(value) ? std::round(value) : value, what, out);
}

bool ColorGroup_YNegative()
{
    return ColorGroupParam().ColorGroupInfo_Get().attribute().YPrintDir == EDirectionGeneral::Negative;
}
} // namespace

RipFile_Data_ColorGroup_Machine::RipFile_Data_ColorGroup_Machine(std::span<const SStateRow> table,
                                                                 const SStyle& style)
    : m_table(table), m_style(style), m_rows(table)
{
}

RipFile_Data_ColorGroup_Machine::~RipFile_Data_ColorGroup_Machine()
{
    // The steps run on this class's members: the thread ends before they go.
    CustomThreadBase::Stop();
    // The join must finish here. Once this destructor is left, the virtual OneLoop and Finally no
    // longer reach this class's versions, and m_row, m_rows and m_trace are gone.
    Wait_Exit(CTiberonClock::Infinite);
}

// ---- the loop ----

bool RipFile_Data_ColorGroup_Machine::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        Stop();
        return false;
    }
    // Every style's table needs a row for state 1, as the machine starts there; without it the
    // first loop finds no row and stops.
    m_processState = 1;
    // The first state is traced by hand, because OneLoop records a state just when it differs from
    // the one before.
    m_trace.Enter(1);
    return true;
}

bool RipFile_Data_ColorGroup_Machine::OneLoop()
{
    // Read once, so that the lookup, the error log and the comparison after the step all speak of
    // the same state even though the step changes the member.
    const int state = m_processState.load();
    const SStateRow* row = Row_Find(state);
    bool result = false;
    if (row != nullptr && row->step != nullptr)
    {
        // Set before the call, since State_Next reads the successors from m_row while the step
        // runs.
        m_row = row;
        try
        {
            result = (this->*(row->step))();
        }
        catch (const std::exception& e)
        {
            // An exception from a step becomes an ordinary failure, so it takes the same way out
            // as a false return and does not leave the thread function.
            KLOG_SCOPE();
            KLOG(Error) << "failure: " << row->name << " threw: " << e.what();
            result = false;
        }
    }
    // Reached by a state without a row, a row without a step, a step that returned false and one
    // that threw.
    if (!result)
    {
        KLOG_SCOPE();
        KLOG(Error) << "m_processState = " << state;
        Stop();
        return false;
    }
    // A step that stays in its state adds no trace entry, so polling for a band or a record does
    // not push older states out of the bounded trace.
    const int after = m_processState.load();
    if (after != state)
        m_trace.Enter(after);
    return true;
}

void RipFile_Data_ColorGroup_Machine::Finally()
{
    KLOG_SCOPE();
    // Both stages are waited for before message 16 goes out, the chain first because it reads the
    // reader's pools. A failed wait is logged and does not hold back the message or the base's own
    // ending.
    if (m_colorData2BoardData && !m_colorData2BoardData->WaitExit(CTiberonClock::Infinite))
        KLOG(Error) << "failure: the colour-to-board chain";
    if (m_srcBandReader && !m_srcBandReader->WaitExit())
        KLOG(Error) << "failure: the source band reader";
    if (!CM_Helper::post_message(EBrannochId::ColorGroup_End, nullptr, 0))
        KLOG(Error) << "failure: message 16";
    CustomThreadBase::Finally();
}

const RipFile_Data_ColorGroup_Machine::SStateRow* RipFile_Data_ColorGroup_Machine::Row_Find(int state) const
{
    return m_rows.Find(state);
}

int RipFile_Data_ColorGroup_Machine::Next(int k) const
{
    // Takes slot k of the row set by OneLoop, so it has a meaning just while a step runs.
    return StateRows<SStateRow>::Next(m_row, k, None);
}

void RipFile_Data_ColorGroup_Machine::State_Next(int k)
{
    // A missing successor leaves a number outside the table: the next loop ends with it logged.
    m_processState = Next(k);
}

// ---- records ----

bool RipFile_Data_ColorGroup_Machine::Record_Take(const char* what)
{
    // A record already in the slot is used as it is, for instance one fetched earlier by
    // OutputRecord_Take. Without this test the pointer would be overwritten and that record lost
    // to the pool.
    if (m_bandInfo == nullptr && !m_outputProcessor->empty_pop(m_bandInfo, kColorGroupWait_ms))
        m_bandInfo = nullptr;
    if (m_bandInfo == nullptr)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: no free record for the " << what;
        return false;
    }
    return true;
}

bool RipFile_Data_ColorGroup_Machine::Record_Queue(const char* what)
{
    if (!m_outputProcessor->full_push(m_bandInfo, kColorGroupWait_ms))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the " << what << " is not queued";
        return false;
    }
    // Emptied after the push succeeded: the record now belongs to the consumer's side, and the
    // next Record_Take must fetch another.
    m_bandInfo = nullptr;
    return true;
}

bool RipFile_Data_ColorGroup_Machine::Move_Queue(EMotorId motor, bool target, int value, const char* what)
{
    if (!Record_Take(what))
        return false;
    m_bandInfo->type(EBandInfoType::Move);
    m_bandInfo->motorId(motor);
    // axisPosition tells the receiver which of the two numbers counts, so it is set together with
    // the one field that goes with it.
    if (target)
    {
        m_bandInfo->axisPosition(EAxisPosition::TargetPosition);
        m_bandInfo->targetPosition(value);
    }
    else
    {
        m_bandInfo->axisPosition(EAxisPosition::Distance);
        m_bandInfo->distance(value);
    }
    return Record_Queue(what);
}

bool RipFile_Data_ColorGroup_Machine::Marker_Queue(EBandInfoType type)
{
    // Unlike in Record_Take, a pool without a free record is no failure here: the step returns
    // true without a successor and is tried again in the next loop.
    if (m_bandInfo == nullptr && !m_outputProcessor->empty_pop(m_bandInfo, kColorGroupWait_ms))
    {
        m_bandInfo = nullptr;
        return true;
    }
    m_bandInfo->type(type);
    if (!Record_Queue(type == EBandInfoType::ColorGroup_PrintData_Start ? "start marker" : "end marker"))
        return false;
    State_Next(0);
    return true;
}

bool RipFile_Data_ColorGroup_Machine::HeldBand_Emit(int yStep, float progress)
{
    CBandData& held = *m_heldBand;
    held.yStep(yStep);
    // Numbers are given as bands are sent, so bands dropped in Process leave no gap in the
    // sequence.
    held.Index_Set(m_bandIndex);
    ++m_bandIndex;
    held.print_progress(progress);
    if (!Record_Take("band record"))
        return false;
    m_bandInfo->type(EBandInfoType::PrintData);
    // The record carries the band itself: it goes back to the board-band pool when the sender gives
    // the record back.
    m_bandInfo->BandData_Lend(held, m_boardBandHome);
    // Dropped as soon as the band is lent and before the push: from here it goes back with the
    // record, and a pointer kept here would let it be given back a second time.
    m_heldBand = nullptr;
    return Record_Queue("band record");
}

// ---- steps ----

bool RipFile_Data_ColorGroup_Machine::Pass()
{
    State_Next(0);
    return true;
}

bool RipFile_Data_ColorGroup_Machine::Initialize()
{
    KLOG_SCOPE();
    const CPrintParamGlobal& param = ColorGroupParam();
    m_bandIndex = 0;
    m_virtualJobHeight = param.VirtualJobHeight_Get();
    m_stepRemainder = 0.0;
    m_yOriginTarget.reset();
    m_firstMoveDistance.reset();
    m_stayStep_pulsePerPixel = 0.0;
    // Pulses per millimetre become pulses per pixel by way of 25.4 mm to the inch: an adjustment
    // of 2 pulses per mm at a resolution of 254 gives 2 * 25.4 / 254 = 0.2. Other roundings leave
    // it at 0.
    if (m_style.bandStep == EBandStep::Even_CarriedRemainder)
    {
        // Not finite with a Y resolution of 0; a band step that uses it then fails as such.
        m_stayStep_pulsePerPixel = double(GC_Helper::DPConfig().StepModeParam().step_adjust_pulsePerMM()) * 25.4 /
                                   double(param.JobInfo_CurPrint().YResolution);
    }
    State_Next(0);
    return true;
}

bool RipFile_Data_ColorGroup_Machine::Origin_Judge()
{
    const SAxisCommon_Y& y = GC_Helper::AxisParam().AxisCommon_y();
    // FirstMoveBand_Process tests the same pair of flags, so a change to this condition has to be
    // made there too.
    State_Next(y.originSensor_enable && y.printFromOrigin_enable ? 0 : 1);
    return true;
}

bool RipFile_Data_ColorGroup_Machine::OutputRecord_Wait()
{
    // This just looks for a free record; taking it is the work of OutputRecord_Take.
    if (m_outputProcessor->empty_wait_pop(kColorGroupWait_ms))
        State_Next(0);
    return true;
}

bool RipFile_Data_ColorGroup_Machine::OutputRecord_Take()
{
    if (m_bandInfo != nullptr || m_outputProcessor->empty_pop(m_bandInfo, kColorGroupWait_ms))
        State_Next(0);
    else
        m_bandInfo = nullptr;
    return true;
}

bool RipFile_Data_ColorGroup_Machine::GotoOrigin_Process()
{
    KLOG_SCOPE();
    const CPrintParamGlobal& param = ColorGroupParam();
    const double p = param.PulsePerPixel_of_CurStepMotor();
    const int h = m_virtualJobHeight;
    const int origin = GC_Helper::mm_2_pulse_Y(param.YOrigin_mm());
    // The target is the origin, or in the negative direction the origin beyond the job's height.
    // With p = 4, h = 1000 and origin = 500 that is 4500; a motor reported at 1200 then gets a
    // distance of 3300.
    if (m_style.originMove == EOriginMove::Distance_FromReported)
    {
        int target = origin;
        if (ColorGroup_YNegative() &&
            !ColorGroupPulses_Fit(std::round(p * h) + origin, "the origin target beyond the job", target))
            return false;
        // The motor's position as reported now, which may lie before moves still queued ahead.
        int current = 0;
        if (param.StepMotorId() == EMotorId::Y2)
        {
            if (!DCC_Helper::MotorPos_Y2_Get(current))
            {
                KLOG(Error) << "failure: the Y2 position cannot be read";
                return false;
            }
        }
        else
        {
            // The report's word is the position as a 32-bit two's-complement count.
            current = static_cast<int32_t>(AutoReportValue_Help::MotorPos_y());
        }
        int distance = 0;
        if (!ColorGroupPulses_Fit(int64_t(target) - int64_t(current), "the origin distance", distance))
            return false;
        // Written without Record_Take, so the table must have run OutputRecord_Take before this
        // step; the slot has to hold a record here.
        m_bandInfo->type(EBandInfoType::Move);
        m_bandInfo->motorId(param.StepMotorId());
        m_bandInfo->distance(distance);
        m_bandInfo->axisPosition(EAxisPosition::Distance);
        if (!Record_Queue("origin move"))
            return false;
        State_Next(0);
        return true;
    }

    const int split = param.MaskParam_Get().splitRes.splitRes_Y;
    // Checked before the division below, which a factor of 0 would break.
    if (split < 1)
    {
        KLOG(Error) << "failure: the Y split factor = " << split;
        return false;
    }
    // Integer division: a shift of 61 with a split factor of 2 counts as 30 pixels.
    const int shift = param.CaliInfo_Vertical().yShift_AllColor() / split;
    int target = 0;
    // With p = 4, shift = 30 and origin = 500 the target is 500 + 120 = 620. In the other
    // direction with h = 1000 the far end is 4500 and the shift is taken off it, which gives 4380.
    if (param.ColorGroupInfo_Get().attribute().YPrintDir == EDirectionGeneral::Positive)
    {
        if (!ColorGroupPulses_Fit(std::round(p * shift) + origin, "the origin target", target))
            return false;
    }
    else
    {
        int farEnd = 0;
        if (!ColorGroupPulses_Fit(std::round(p * h) + origin, "the origin beyond the job", farEnd) ||
            !ColorGroupPulses_Fit(farEnd - std::round(p * shift), "the origin target", target))
            return false;
    }
    KLOG(Info) << "y_dstPos_pulse = " << target;
    // The target is just noted here; Combine_Move_before_PrintStart turns it into a record, so a
    // style that combines moves needs that step later in its table.
    if (m_style.combineMoves && GC_Helper::AxisParam().AxisCommon_y().combineMove_enable)
    {
        m_yOriginTarget = target;
        State_Next(0);
        return true;
    }
    if (!Move_Queue(param.StepMotorId(), true, target, "origin move"))
        return false;
    State_Next(0);
    return true;
}

bool RipFile_Data_ColorGroup_Machine::BoardBand_Wait()
{
    State_Next(m_boardBandInput->full_wait_pop(kColorGroupWait_ms) ? 0 : 1);
    return true;
}

bool RipFile_Data_ColorGroup_Machine::BoardBand_Take()
{
    CBandData* band = nullptr;
    // m_curBand is overwritten without a look at its old value, so Process must have passed on or
    // returned the band before this step runs again.
    if (m_boardBandInput->full_pop(band, kColorGroupWait_ms) && band != nullptr)
    {
        m_curBand = band;
        State_Next(0);
    }
    else
    {
        State_Next(1);
    }
    return true;
}

bool RipFile_Data_ColorGroup_Machine::BoardBand_Complete_Judge()
{
    // The flag is read before the pool. In the opposite order the last band could arrive and the
    // flag be set between the two tests, and that band would be taken for missing.
    if (m_boardBandInput->complete_flag_get() && !m_boardBandInput->full_wait_pop(0))
    {
        State_Next(0);
        return true;
    }
    // A stage that ended without completing its output would leave this wait without an end. A stage
    // ended by a stop from outside is no failure.
    std::string stage;
    if (!IsStop() && PipelineStage_Failed(stage))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the " << stage << " ended without completing its output";
        return false;
    }
    State_Next(1);
    return true;
}

bool RipFile_Data_ColorGroup_Machine::FirstMoveBand_Process()
{
    KLOG_SCOPE();
    CBandData* first = nullptr;
    // The band is looked at and left in the pool, so BoardBand_Take still gets it as the first
    // band.
    if (!m_boardBandInput->full_peek(first, kColorGroupWait_ms) || first == nullptr)
    {
        KLOG(Error) << "failure: no first band to look at";
        return false;
    }
    const CPrintParamGlobal& param = ColorGroupParam();
    const SAxisCommon_Y& y = GC_Helper::AxisParam().AxisCommon_y();
    const EAxisPosition after = y.positionAfterPrint.positionAfterPrint;
    const bool fromOrigin = y.originSensor_enable && y.printFromOrigin_enable;
    const bool space = after == EAxisPosition::Space || after == EAxisPosition::Space_Without_Backward;
    const int offset = first->YOffset();
    // A move is due just when the first band starts below the top of the job, the axis allows it,
    // and printing starts from the origin or the axis is set to one of the two Space positions.
    // Otherwise the step passes on with nothing queued.
    if (offset <= 0 || !y.firstMove_enable || !(fromOrigin || space))
    {
        State_Next(0);
        return true;
    }
    KLOG(Info) << "ColorGroup First Move Band, step_pixel = " << offset;
    const double factor = m_style.firstMoveFactor == EFirstMoveFactor::Y ? param.PulsePerPixel(EMotorId::Y)
                                                                           : param.PulsePerPixel_of_CurStepMotor();
    int distance = 0;
    // Rounded before the scan direction is applied: 4 pulses per pixel and an offset of 50 give
    // 200.
    if (!ColorGroupPulses_Round(factor * offset, "the first-move distance", distance))
        return false;
    if (!param.UpdateStepByYScanDir(distance))
    {
        KLOG(Error) << "failure: the first move's direction";
        return false;
    }
    // Kept for Combine_Move_before_PrintStart under the same two conditions as the origin target,
    // so that both can end up in one record.
    if (m_style.combineMoves && y.combineMove_enable)
    {
        m_firstMoveDistance = distance;
        State_Next(0);
        return true;
    }
    const EMotorId motor = m_style.firstMove_OnStepMotor ? param.StepMotorId() : EMotorId::Y;
    if (!Move_Queue(motor, false, distance, "first move"))
        return false;
    State_Next(0);
    return true;
}

bool RipFile_Data_ColorGroup_Machine::Combine_Move_before_PrintStart()
{
    KLOG_SCOPE();
    const EMotorId motor = ColorGroupParam().StepMotorId();
    bool queued = true;
    // With both pending, one absolute move covers them: a target of 4380 and a distance of 200
    // give 4580. With one pending it goes out alone, and with none the step queues nothing and
    // still moves on.
    if (m_yOriginTarget && m_firstMoveDistance)
    {
        int target = 0;
        queued = ColorGroupPulses_Fit(int64_t(*m_yOriginTarget) + *m_firstMoveDistance, "the combined target", target) &&
                 Move_Queue(motor, true, target, "combined move");
    }
    else if (m_yOriginTarget)
    {
        queued = Move_Queue(motor, true, *m_yOriginTarget, "origin move");
    }
    else if (m_firstMoveDistance)
    {
        queued = Move_Queue(EMotorId::Y, false, *m_firstMoveDistance, "first move");
    }
    if (!queued)
        return false;
    // Cleared once queued, so that running this step again would not repeat the move.
    m_yOriginTarget.reset();
    m_firstMoveDistance.reset();
    State_Next(0);
    return true;
}

bool RipFile_Data_ColorGroup_Machine::PrintStartSignal_Judge()
{
    // Mode 2: this thread waits for the signal before its first band; mode 1 is the sender's.
    return PrintStartSignal_Helper::Judge(GC_Helper::DPConfig().CommonData().PrintStartSignal_Mode == 2,
                                          [this](int k) { State_Next(k); });
}

bool RipFile_Data_ColorGroup_Machine::PrintStartSignal_Wait()
{
    // The helper decides and the lambda maps its slot number to the running row, so the successor
    // states stay in the style's table.
    return PrintStartSignal_Helper::Wait(*this, kColorGroupWait_ms, [this](int k) { State_Next(k); });
}

bool RipFile_Data_ColorGroup_Machine::PrintStartSignal_Process()
{
    return PrintStartSignal_Helper::Process([this](int k) { State_Next(k); });
}

bool RipFile_Data_ColorGroup_Machine::ColorGroup_PrintData_Start()
{
    return Marker_Queue(EBandInfoType::ColorGroup_PrintData_Start);
}

bool RipFile_Data_ColorGroup_Machine::ColorGroup_PrintData_End()
{
    return Marker_Queue(EBandInfoType::ColorGroup_PrintData_End);
}

bool RipFile_Data_ColorGroup_Machine::BandStep_Get(int dpx, bool stayCorrection, int& step)
{
    const double p = ColorGroupParam().PulsePerPixel_of_CurStepMotor();
    double exact = p * dpx;
    // Returns before the correction and the carry: two steps of 7.5 pulses become 8 and 8, the
    // error staying in the position.
    if (m_style.bandStep == EBandStep::Plain_Rounded)
        return ColorGroupPulses_Round(exact, "the band step", step);
    // The correction grows with the distance: 10 pixels at 0.2 pulses per pixel add 2 pulses.
    if (stayCorrection)
        exact += dpx * m_stayStep_pulsePerPixel;
    int whole = 0;
    if (!ColorGroupPulses_Fit(exact, "the band step", whole))
        return false;
    // Even pulses; the rest is carried, and a carried 2 or more is stepped with this band.
    int64_t even = int64_t(whole / 2) * 2;
    // Two steps of 7.5 pulses: the first is cut to 7, then to 6, and leaves 1.5. The second leaves
    // 1.5 more, and the 3.0 reached is added to its 6, so it steps 9. The sum of 15 is exact,
    // which is the point of carrying.
    m_stepRemainder += exact - double(even);
    if (m_stepRemainder >= 2.0)
    {
        const double carried = std::trunc(m_stepRemainder);
        even += int64_t(carried);
        m_stepRemainder -= carried;
    }
    // Checked again, because the carried pulses may lift a step near the limit beyond it.
    return ColorGroupPulses_Fit(even, "the band step", step);
}

bool RipFile_Data_ColorGroup_Machine::Process()
{
    KLOG_SCOPE();
    if (m_heldBand == nullptr)
    {
        // The first band waits until its successor gives its step.
        m_heldBand = m_curBand;
        m_curBand = nullptr;
        State_Next(0);
        return true;
    }
    const int h = m_virtualJobHeight;
    // A band that starts beyond the job's height is dropped, one that starts exactly at it is
    // kept. The held band stays held and takes its step from a later band or from
    // LastBand_Process.
    if (m_curBand->YOffset() > h)
    {
        KLOG(Info) << "Remove empty band.";
        // Back to the pool, which would otherwise lose the band for the rest of the colour group.
        if (!m_boardBandInput->empty_push(m_curBand, kColorGroupWait_ms))
        {
            KLOG(Error) << "failure: the dropped band does not go back to the board-band pool";
            return false;
        }
        m_curBand = nullptr;
        State_Next(0);
        return true;
    }
    const int heldOffset = m_heldBand->YOffset();
    float progress = float(heldOffset * 100.0 / h);
    // The first band is held without the height test above, so its offset can lie beyond the job
    // and the percentage has to be capped. Offset 500 of a height of 2000 gives 25.
    if (progress >= 100.0f)
        progress = 100.0f;
    int dpx = 0;
    // The held band's step is the way to its successor: offsets 500 and 620 give 120 pixels.
    if (!ColorGroupPulses_Fit(int64_t(m_curBand->YOffset()) - heldOffset, "the band distance in pixels", dpx))
        return false;
    int step = 0;
    // The stay flag is read from the current band, the one the step leads to, not from the held
    // band that carries the step.
    if (!BandStep_Get(dpx, m_curBand->stay_step_correction(), step))
        return false;
    if (!ColorGroupParam().UpdateStepByYScanDir(step))
    {
        KLOG(Error) << "failure: the step's direction";
        return false;
    }
    if (!HeldBand_Emit(step, progress))
        return false;
    // Must follow HeldBand_Emit, which empties m_heldBand; the current band now waits for its own
    // successor.
    m_heldBand = m_curBand;
    m_curBand = nullptr;
    State_Next(0);
    return true;
}

bool RipFile_Data_ColorGroup_Machine::LastBand_Process()
{
    KLOG_SCOPE();
    CPrintParamGlobal& param = ColorGroupParam();
    const int h = m_virtualJobHeight;
    // Nothing is held when the stream brought no band; the step then just sets the Y position and
    // moves on.
    if (m_heldBand != nullptr)
    {
        const std::shared_ptr<JobInformation>& job = param.JobInformation();
        if (!job)
        {
            KLOG(Error) << "failure: no job";
            return false;
        }
        int last = 0;
        // Without either condition the last band carries a step of 0 and the axis stays where that
        // band was printed.
        if (GC_Helper::DPConfig().StepJobLastWhite() || job->ColorGroupCount_Get() > 1)
        {
            // The rest of the job below the held band: height 2000 and offset 1900 leave 100
            // pixels, at 4 pulses each 400. This step is rounded on its own in every style,
            // without the carried remainder.
            const int64_t px = int64_t(h) - m_heldBand->YOffset();
            KLOG(Info) << "Last Band : step_pixel = " << px;
            if (!ColorGroupPulses_Round(param.PulsePerPixel_of_CurStepMotor() * double(px), "the last step", last))
                return false;
            if (!param.UpdateStepByYScanDir(last))
            {
                KLOG(Error) << "failure: the last step's direction";
                return false;
            }
        }
        if (!HeldBand_Emit(last, 100.0f))
            return false;
    }
    // Records the end of the job in the direction of printing: pixel 0 when Y runs negative, the
    // full height otherwise.
    if (!param.YCurPos_Pixel_Set(ColorGroup_YNegative() ? 0 : h))
    {
        KLOG(Error) << "failure: the Y position";
        return false;
    }
    State_Next(0);
    return true;
}

bool RipFile_Data_ColorGroup_Machine::Complete()
{
    // Set before the stop, so that a consumer of the pool can tell the end of the stream from a
    // pause. The step returns true, so this ending is not logged as a failure.
    m_outputProcessor->complete_flag_set();
    Stop();
    return true;
}
