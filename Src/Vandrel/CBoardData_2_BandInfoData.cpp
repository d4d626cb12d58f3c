#include "CBoardData_2_BandInfoData.h"

#include <cmath>
#include <vector>

#include "CCustomBoostLog.h"
#include "CPrintParamGlobal.h"
#include "Tessaline.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_AxisPrint.h"
#include "CSerialize_CaliInfo_Step.h"
#include "CSerialize_DPConfig.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "EPrinterStyle.h"
#include "GC_Helper.h"

namespace
{
constexpr uint32_t kRecordWait_ms = 10;
constexpr uint32_t kPoolWait_ms = 100;
constexpr uint32_t kExitWait_ms = 5000;
} // namespace

CBoardData_2_BandInfoData::~CBoardData_2_BandInfoData()
{
    KLOG_SCOPE();
    if (!StopAndWaitExit(kExitWait_ms))
    {
        KLOG(Error) << "failure: \"CBoardData_2_BandInfoData\" still runs after " << kExitWait_ms << " ms";
        Wait_Exit(CTiberonClock::Infinite);
    }
    // Held items were taken out of their pools, which delete only what their lists hold.
    delete m_inputBand;
    delete m_outputBandInfo;
}

bool CBoardData_2_BandInfoData::Create(CRyxPtrQueueBuffer<CBandData>* input)
{
    KLOG_SCOPE();
    if (input == nullptr || joinable())
    {
        KLOG(Error) << "failure: no input pool, or the thread runs already";
        return false;
    }
    m_inputProcessor = input;
    // The records are made as the records in flight need them; each keeps its board bytes from band to band.
    auto pool = std::make_unique<CRyxPtrQueueBuffer<BandInfo_Base>>();
    if (!pool->Create_Growing([] { return new BandInfo_Base(); }, "CBoardData_2_BandInfoData", kOutputRecordCount))
    {
        KLOG(Error) << "failure: output pool";
        return false;
    }
    m_outputProcessor = std::move(pool);
    if (!Start("CBoardData_2_BandInfoData"))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool CBoardData_2_BandInfoData::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 1;
    return true;
}

bool CBoardData_2_BandInfoData::OneLoop()
{
    const int state = m_processState;
    bool ok = false;
    switch (state)
    {
    case 1: ok = Initialize(); break;
    case 2: ok = PrepareFirstPosition_Y(); break;
    case 3: ok = Input_Get(); break;
    case 4: ok = Judge_Complete_Flag(); break;
    case 5: ok = Process(); break;
    case 6: ok = Input_Release(); break;
    case 7: return Last_Procedure();
    default: break;
    }
    if (!ok)
    {
        KLOG_SCOPE();
        KLOG(Error) << "m_processState = " << state;
        Stop();
        return false;
    }
    return true;
}

bool CBoardData_2_BandInfoData::Initialize()
{
    m_processState = 2;
    return true;
}

bool CBoardData_2_BandInfoData::FirstPosition_Y_Get(int& pulses, bool& absolute) const
{
    KLOG_SCOPE();
    const SAxisPrint_Y& print = GC_Helper::AxisPrint().AxisPrint_y();
    const SAxisCommon_Y& axis = GC_Helper::AxisParam().AxisCommon_y();
    const SDPConfig_Common& dp = GC_Helper::DPConfig().CommonData();
    absolute = print.PositionMode == 1;
    const double ppi = GC_Helper::CaliInfo_Step().PulsePerInch(EMotorId::Y);
    const double cart = print.AddCartHeight ? GC_Helper::CartHeight_mm_Get() : 0.0;
    const auto toPulses = [&](double mm) { return static_cast<int>(std::trunc((mm + cart) / 25.4 * ppi)); };
    const auto relative = [&](int target, int& out) {
        if (absolute)
        {
            out = target;
            return true;
        }
        int position = 0;
        if (!DCC_Helper::MotorPos_Y_Get(position))
        {
            KLOG(Error) << "failure: the Y position cannot be read";
            return false;
        }
        out = target - position;
        return true;
    };

    const double origin = CSerialize_AxisPrint::YOrigin_Actual_mm();
    // The same two switches as the colour-group threads' origin move: a pattern and a job start from
    // the same Y origin.
    if (axis.originSensor_enable && axis.printFromOrigin_enable)
    {
        if (!relative(toPulses(origin + print.PositiveDirOffset_mm), pulses))
            return false;
        if (!(dp.DoubleY_Enable && dp.DoubleY_Print))
            return true;
        if (GC_Helper::AxisPrint().PrepareParam_DoubleYPosition())
        {
            const double ready = GC_Helper::AxisPrint().ReadyDoubleYPosition_Get(Tessaline::PrintParam().JobIndex());
            return relative(toPulses(ready + origin), pulses);
        }
    }
    // The job-space rule: a space before the job is asked for by the after-print kinds Space and
    // Space_Without_Backward.
    const EAxisPosition kind = axis.positionAfterPrint.positionAfterPrint;
    pulses = (kind == EAxisPosition::Space || kind == EAxisPosition::Space_Without_Backward)
                 ? toPulses(axis.positionAfterPrint.spaceLength_mm)
                 : 0;
    return true;
}

bool CBoardData_2_BandInfoData::PrepareFirstPosition_Y()
{
    KLOG_SCOPE();
    const auto style = static_cast<EPrinterStyle>(GC_Helper::DPConfig().CommonData().PrinterStyle);
    if (style == EPrinterStyle::Ve06 || style == EPrinterStyle::Ve82)
    {
        m_processState = 3;
        return true;
    }
    if (!m_outputProcessor->empty_wait_pop(kRecordWait_ms))
        return true; // stays 2 until a record is free
    int distance = 0;
    bool absolute = false;
    if (!FirstPosition_Y_Get(distance, absolute))
        return false;
    if (distance != 0 || absolute)
    {
        if (!m_outputProcessor->empty_pop(m_outputBandInfo, kPoolWait_ms))
        {
            KLOG(Error) << "failure: no free record";
            return false;
        }
        const bool ownY = style == EPrinterStyle::Ve08 || style == EPrinterStyle::Lo01 || style == EPrinterStyle::Lo02;
        m_outputBandInfo->type(EBandInfoType::Move);
        m_outputBandInfo->motorId(ownY ? EMotorId::Y : Tessaline::PrintParam().StepMotorId());
        m_outputBandInfo->axisPosition(absolute ? EAxisPosition::TargetPosition : EAxisPosition::Distance);
        m_outputBandInfo->targetPosition(absolute ? distance : 0);
        m_outputBandInfo->distance(absolute ? 0 : distance);
        if (!m_outputProcessor->full_push(m_outputBandInfo, kPoolWait_ms))
        {
            KLOG(Error) << "failure: the move record cannot be queued";
            return false;
        }
        m_outputBandInfo = nullptr;
    }
    m_processState = 3;
    return true;
}

bool CBoardData_2_BandInfoData::Input_Get()
{
    m_processState = m_inputProcessor->full_pop(m_inputBand, kPoolWait_ms) ? 5 : 4;
    return true;
}

bool CBoardData_2_BandInfoData::Judge_Complete_Flag()
{
    const bool done = m_inputProcessor->complete_flag_get() && !m_inputProcessor->full_wait_pop(0);
    m_processState = done ? 7 : 3;
    return true;
}

bool CBoardData_2_BandInfoData::Process()
{
    KLOG_SCOPE();
    // A sender reads the record's bytes by its geometry: a band whose geometry outgrows its bytes is
    // not passed on.
    if (!m_inputBand->Geometry_Check())
    {
        KLOG(Error) << "failure: band " << m_inputBand->Index() << " of unit " << m_inputBand->UnitId()
                    << " does not hold its geometry";
        return false;
    }
    if (!m_outputProcessor->empty_wait_pop(kRecordWait_ms))
        return true; // stays 5 until a record is free
    if (!m_outputProcessor->empty_pop(m_outputBandInfo, kPoolWait_ms))
    {
        KLOG(Error) << "failure: no free record";
        return false;
    }
    m_outputBandInfo->type(EBandInfoType::PrintData);
    if (!m_outputBandInfo->BandData_Init(*m_inputBand))
    {
        KLOG(Error) << "failure: the band does not fit a record";
        return false;
    }
    if (!m_outputProcessor->full_push(m_outputBandInfo, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the record cannot be queued";
        return false;
    }
    m_outputBandInfo = nullptr;
    m_processState = 6;
    return true;
}

bool CBoardData_2_BandInfoData::Input_Release()
{
    KLOG_SCOPE();
    if (!m_inputProcessor->empty_push(m_inputBand, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the band cannot go back to its pool";
        return false;
    }
    m_inputBand = nullptr;
    m_processState = 3;
    return true;
}

bool CBoardData_2_BandInfoData::Last_Procedure()
{
    m_outputProcessor->complete_flag_set();
    Stop();
    return true;
}
