#include "PipelineDriver.h"

#include <chrono>
#include <cmath>

#include "CBandData.h"
#include "CBandDataQueueBuffer.h"
#include "CColorData2BoardData.h"
#include "CCustomBoostLog.h"
#include "CMaskData_Base.h"
#include "CPrintParamGlobal.h"
#include "CSerialize_DPConfig.h"
#include "CSerialize_DPOption.h"
#include "CSerialize_Resolution.h"
#include "CTiberonClock.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "PipelineMachine.h"
#include "Ravenholt.h"
#include "SrcBandReader.h"
#include "Tessaline.h"
#include "YShiftProcessor.h"

namespace pipeline
{
namespace
{
CPrintParamGlobal& Param()
{
    return Tessaline::PrintParam();
}

int64_t Now_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}
} // namespace

// ---- colour-group chain ----

CColourGroupChain::CColourGroupChain() = default;

CColourGroupChain::~CColourGroupChain()
{
    End();
}

bool CColourGroupChain::Create(const std::wstring& key, std::string& error)
{
    if (!Param().ColorGroup_Prepare(key))
    {
        error = "the colour group cannot be prepared (see the error log)";
        return false;
    }
    const CMaskData_Base& mask = Param().MaskData_Ref();
    SrcBandReader::SInParam readerParam{mask.BandHeight() * mask.SplitRes_Y(), Ravenholt::OutputProcessor_Get()};
    m_reader = std::make_unique<SrcBandReader>();
    if (!m_reader->Create(readerParam))
    {
        error = "the source band reader cannot start (see the error log)";
        return false;
    }
    std::vector<ColorPassSplit::SInParam> params;
    for (YShiftProcessor* processor : m_reader->YShiftProcessor_list())
        params.push_back({processor->YShiftProcessorParam_Get().maskData, processor->OutputProcessor_Get(),
                          Param().VirtualJobHeight_Get(), 0,
                          static_cast<int>(GC_Helper::DPConfig().StepModeParam().stepModeInfo())});
    m_chain = std::make_unique<CColorData2BoardData>();
    if (!m_chain->Create(params))
    {
        error = "the colour-to-board chain cannot start (see the error log)";
        return false;
    }
    m_boardBands = m_chain->OutputProcessor_Get();
    return true;
}

CBandData* CColourGroupChain::Next(uint32_t ms, bool& ended)
{
    ended = false;
    if (m_boardBands == nullptr)
    {
        ended = true;
        return nullptr;
    }
    CBandData* band = nullptr;
    if (m_boardBands->full_pop(band, ms))
        return band;
    ended = m_boardBands->complete_flag_get() && !m_boardBands->full_wait_pop(0);
    return nullptr;
}

bool CColourGroupChain::GiveBack(CBandData* band)
{
    return m_boardBands != nullptr && m_boardBands->empty_push(band, 1000);
}

bool CColourGroupChain::End()
{
    bool ended = true;
    if (m_chain)
    {
        m_chain->Stop();
        ended = m_chain->WaitExit(30000);
    }
    if (m_reader)
    {
        m_reader->Stop();
        ended = m_reader->WaitExit() && ended;
    }
    m_chain.reset();
    m_reader.reset();
    m_boardBands = nullptr;
    return ended;
}

bool BoardBands_Run(const std::function<void(int group, const CBandData& band)>& sink, std::string& error)
{
    const int groups = Param().JobInformation() ? Param().JobInformation()->ColorGroupCount_Get() : 0;
    if (groups < 1)
    {
        error = "no job with colour groups";
        return false;
    }
    for (int g = 0; g < groups; ++g)
    {
        CColourGroupChain chain;
        if (!chain.Create(GroupKey(g), error))
            return false;
        const int64_t deadline = CTiberonClock::Now_ms() + 600000;
        for (;;)
        {
            bool ended = false;
            CBandData* band = chain.Next(100, ended);
            if (band == nullptr)
            {
                if (ended)
                    break;
                if (CTiberonClock::Now_ms() > deadline)
                {
                    error = "the chain stalled";
                    return false;
                }
                continue;
            }
            sink(g, *band);
            if (!chain.GiveBack(band))
            {
                error = "a board band cannot go back";
                return false;
            }
        }
        if (!chain.End())
        {
            error = "the chain did not end";
            return false;
        }
    }
    return true;
}

// ---- band records ----

CBandRecordMaker::CBandRecordMaker(double pulsesPerPixel, int virtualJobHeight, bool lastStep, RecordSink sink,
                                   bool markers, bool firstMove)
    : m_p(pulsesPerPixel), m_height(virtualJobHeight), m_lastStep(lastStep), m_sink(std::move(sink)), m_markers(markers),
      m_firstMove(firstMove)
{
}

bool CBandRecordMaker::FirstMove_Of(EPrinterStyle style)
{
    // Ve07's thread makes none; the senders of Ve81 and Ve82 capture the print-start with the first
    // record and refuse one that is not a band, so a job of theirs cannot begin with a move.
    return style != EPrinterStyle::Ve07 && style != EPrinterStyle::Ve81 && style != EPrinterStyle::Ve82;
}

bool CBandRecordMaker::Markers_Of(EPrinterStyle style)
{
    switch (style)
    {
    case EPrinterStyle::Ve02:
    case EPrinterStyle::Ve06:
    case EPrinterStyle::Ve07:
    case EPrinterStyle::Ve81:
    case EPrinterStyle::Ve08:
    case EPrinterStyle::Ve80:
    case EPrinterStyle::Ve82:
        return false;
    default:
        return true;
    }
}

bool CBandRecordMaker::Marker(EBandInfoType type)
{
    return !m_markers || m_sink(BandInfo_Base(type));
}

bool CBandRecordMaker::Emit(int yStep, float progress)
{
    CBandData::SProperty_1 property = m_held.bandData_Property_1();
    property.yStep = yStep;
    property.Index = m_index++;
    property.print_progress = progress;
    m_held.bandData_Property_1(property);
    return m_sink(m_held);
}

bool CBandRecordMaker::Band(const CBandData& band)
{
    if (!m_started)
    {
        m_started = true;
        // The first move: Y by the first band's offset, before the group's start marker.
        if (m_firstMove && band.YOffset() > 0)
        {
            int distance = static_cast<int>(std::trunc(std::round(m_p * band.YOffset())));
            Param().UpdateStepByYScanDir(distance);
            BandInfo_Base move(EBandInfoType::Move);
            move.motorId(EMotorId::Y);
            move.axisPosition(EAxisPosition::Distance);
            move.distance(distance);
            if (!m_sink(move))
                return false;
        }
        if (!Marker(EBandInfoType::ColorGroup_PrintData_Start))
            return false;
    }
    // The band waits in the held record (its bytes copied once, into a buffer kept from band to band)
    // until the next band gives its Y step.
    if (!m_holding)
    {
        m_holding = true;
        return m_held.BandData_Init(band);
    }
    if (band.YOffset() > m_height)
        return true; // past the job: dropped
    const int heldOffset = m_held.bandData_Property_1().YOffset;
    const double step = m_p * (band.YOffset() - heldOffset);
    int f = m_markers ? (static_cast<int>(std::trunc(step)) / 2) * 2 : static_cast<int>(std::trunc(std::round(step)));
    m_remainder += step - f;
    if (m_markers && m_remainder >= 2.0)
    {
        const int k = static_cast<int>(std::trunc(m_remainder));
        f += k;
        m_remainder -= k;
    }
    Param().UpdateStepByYScanDir(f);
    float progress = float(heldOffset * 100.0 / m_height);
    if (progress >= 100.0f)
        progress = 100.0f;
    return Emit(f, progress) && m_held.BandData_Init(band);
}

bool CBandRecordMaker::End()
{
    if (m_holding)
    {
        int last = 0;
        if (m_lastStep)
        {
            last = static_cast<int>(std::trunc(std::round(m_p * (m_height - m_held.bandData_Property_1().YOffset))));
            Param().UpdateStepByYScanDir(last);
        }
        if (!Emit(last, 100.0f))
            return false;
        m_holding = false;
    }
    return Marker(EBandInfoType::ColorGroup_PrintData_End);
}

// ---- data processor ----

CPipelineDataProcessor::CPipelineDataProcessor(std::shared_ptr<std::atomic<int64_t>> firstBand)
    : m_firstBand_ns(firstBand ? std::move(firstBand) : std::make_shared<std::atomic<int64_t>>(-1))
{
}

CPipelineDataProcessor::~CPipelineDataProcessor()
{
    Thread_End();
}

bool CPipelineDataProcessor::Create()
{
    KLOG_SCOPE();
    m_created_ns = Now_ns();
    std::vector<BandInfo_Base*> records;
    for (int r = 0; r < kPoolRecords; ++r)
        records.push_back(new BandInfo_Base());
    if (!m_pool.Create(records, "PipelineDataProcessor", 0) || !Init_Param() ||
        !Start("RipFile_Data_Processor"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool CPipelineDataProcessor::Push(const BandInfo_Base& record)
{
    BandInfo_Base* slot = nullptr;
    while (!m_pool.empty_pop(slot, 100))
        if (IsStop())
            return false;
    *slot = record;
    while (!m_pool.full_push(slot, 100))
        if (IsStop())
            return false;
    return true;
}

bool CPipelineDataProcessor::Group_Run(int group)
{
    KLOG_SCOPE();
    CColourGroupChain chain;
    std::string error;
    if (!chain.Create(GroupKey(group), error))
    {
        KLOG(Error) << "failure: " << error;
        return false;
    }
    const int groups = Param().JobInformation() ? Param().JobInformation()->ColorGroupCount_Get() : 1;
    const EPrinterStyle style = EPrinterStyle(GC_Helper::DPConfig().CommonData().PrinterStyle);
    CBandRecordMaker maker(Param().PulsePerPixel_of_CurStepMotor(), Param().VirtualJobHeight_Get(), groups > 1,
                           [this](const BandInfo_Base& record) { return Push(record); },
                           CBandRecordMaker::Markers_Of(style), CBandRecordMaker::FirstMove_Of(style));
    for (;;)
    {
        if (IsStop())
            return false;
        bool ended = false;
        CBandData* band = chain.Next(100, ended);
        if (band == nullptr)
        {
            if (ended)
                break;
            continue;
        }
        int64_t none = -1;
        m_firstBand_ns->compare_exchange_strong(none, Now_ns() - m_created_ns);
        const bool made = maker.Band(*band);
        if (!chain.GiveBack(band) || !made)
        {
            KLOG(Error) << "failure: band record";
            return false;
        }
    }
    if (!maker.End() || !chain.End())
    {
        KLOG(Error) << "failure: end of the colour group";
        return false;
    }
    return true;
}

bool CPipelineDataProcessor::OneLoop()
{
    const int groups = Param().JobInformation() ? Param().JobInformation()->ColorGroupCount_Get() : 0;
    if (m_group >= groups)
    {
        m_pool.complete_flag_set();
        return false;
    }
    if (!Group_Run(m_group))
    {
        m_failed = true;
        return false;
    }
    ++m_group;
    return true;
}

int CPipelineDataProcessor::BitsPerPixel()
{
    return Param().JobInfo_CurPrint().BitsPerPixel;
}

int CPipelineDataProcessor::XJobResolution_Get()
{
    return Param().JobInfo_CurPrint().XResolution;
}

int CPipelineDataProcessor::XFireResolution_Get()
{
    return std::min(XJobResolution_Get(), GC_Helper::Resolution().XFireResolution_Max_Get().CurValue);
}

EPrintSpeedMode CPipelineDataProcessor::XSpeed_Get()
{
    return EPrintSpeedMode::Middle;
}

EWaveformMode CPipelineDataProcessor::WaveformMode_Get()
{
    return EWaveformMode::_None;
}

EDotSizeMode CPipelineDataProcessor::DotSizeMode_Get()
{
    return EDotSizeMode(GC_Helper::DPOption().Common().Words[SDPOption_Common::Word_DotSizeMode]);
}

bool CPipelineDataProcessor::JobInfo_2_PrintParamGlobal()
{
    return Param().PrintWay_Prepare();
}

bool CPipelineDataProcessor::JumpWhite_X()
{
    return Param().jumpWhite_X();
}

// ---- print process ----

CPipelinePrintProcess::~CPipelinePrintProcess()
{
    Thread_End();
}

int CPipelinePrintProcess::Kind()
{
    return GC_Helper::DPOption().Common().Words[SDPOption_Common::Word_DataProcedureKind];
}

bool CPipelinePrintProcess::New_DataProcessor()
{
    m_dataProcessor = new CPipelineDataProcessor(m_firstBand);
    return true;
}

bool CPipelinePrintProcess::PrepareBand_PrintData(BandInfo_Base& band)
{
    switch (Kind())
    {
    case 11:
    case 13:
    case 14:
        return PrepareBand_PrintData_Lo1(band);
    case 12:
        return PrepareBand_PrintData_Lo2(band);
    default:
        return Print_Process_Base::PrepareBand_PrintData(band);
    }
}

bool CPipelinePrintProcess::PrepareBand_PrintData_JumpWhite_X(BandInfo_Base& band)
{
    switch (Kind())
    {
    case 11:
    case 13:
    case 14:
        return PrepareBand_PrintData_JumpWhite_X_Lo1(band);
    case 12:
        return PrepareBand_PrintData_JumpWhite_X_Lo2(band);
    default:
        return Print_Process_Base::PrepareBand_PrintData_JumpWhite_X(band);
    }
}

bool CPipelinePrintProcess::AdjustCurBand_ByNextBandStartPos(BandInfo_Base& current, const BandInfo_Base& next)
{
    if (Kind() >= 11 && Kind() <= 14)
        return AdjustCurBand_xMoveDistance_ByNextBandStartPos(current, next);
    return Print_Process_Base::AdjustCurBand_ByNextBandStartPos(current, next);
}
} // namespace pipeline
