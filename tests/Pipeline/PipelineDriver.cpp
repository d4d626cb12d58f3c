#include "PipelineDriver.h"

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
#include "RipFile_Process_Lo1.h"
#include "RipFile_Process_Lo2.h"
#include "RipFile_Process_Normal.h"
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

// ---- print process ----

std::unique_ptr<Print_Process_Base> PrintProcess_Make()
{
    switch (GC_Helper::DPOption().Common().Words[SDPOption_Common::Word_DataProcedureKind])
    {
    case 11:
    case 13:
    case 14: return std::make_unique<RipFile_Process_Lo1>();
    case 12: return std::make_unique<RipFile_Process_Lo2>();
    default: return std::make_unique<RipFile_Process_Normal>();
    }
}
} // namespace pipeline
