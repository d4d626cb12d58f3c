#include "PipelineDriver.h"

#include <malloc.h>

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

#if defined(__SANITIZE_ADDRESS__)
#define PIPELINE_HEAP_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PIPELINE_HEAP_SANITIZER 1
#endif
#endif
#ifdef PIPELINE_HEAP_SANITIZER
// The sanitizer runtime's count of the bytes allocated and not freed.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace pipeline
{
namespace
{
CPrintParamGlobal& Param()
{
    return Tessaline::PrintParam();
}
} // namespace

int64_t Heap_InUse_Bytes()
{
#ifdef PIPELINE_HEAP_SANITIZER
    return int64_t(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    return int64_t(heap.uordblks + heap.hblkhd);
#endif
}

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
