/*
 * Builds, feeds and tears down the pipeline of one colour group. The source band reader shifts
 * bands through its Y-shift processors, the colour-to-board chain turns their output into board
 * bands, and this object's thread takes those from the chain's pool and has its own pool for the
 * finished records. Create builds the stages in that order and starts the thread last; the
 * destructor takes them down from the thread backwards. The prepared colour group in the global
 * print parameters is shared state that the stages read, so it is prepared before them and
 * released after them.
 */
#include "RipFile_Data_ColorGroup_Base.h"

#include <algorithm>

#include "BandInfo_Base.h"
#include "CBandData.h"
#include "CBandDataQueueBuffer.h"
#include "CBandInfoQueueBuffer.h"
#include "CBoardBandHome.h"
#include "CColorData2BoardData.h"
#include "CCustomBoostLog.h"
#include "CMaskData_Base.h"
#include "CPrintParamGlobal.h"
#include "CRyxPtrQueueBuffer.h"
#include "CSerialize_AxisParam.h"
#include "CSerialize_DPConfig.h"
#include "CTiberonClock.h"
#include "Config2Board.h"
#include "GC_Helper.h"
#include "PrintStartSignal_Helper.h"
#include "Ravenholt.h"
#include "SrcBandReader.h"
#include "StringUtils.h"
#include "Tessaline.h"
#include "YShiftProcessor.h"

// One flag for all colour groups in the process, and it stays set until cleared; atomic because it
// may be set on another thread than the one that creates the pool.
std::atomic<bool> RipFile_Data_ColorGroup_Base::s_outputProcessorFail{false};

RipFile_Data_ColorGroup_Base::RipFile_Data_ColorGroup_Base() = default;

RipFile_Data_ColorGroup_Base::~RipFile_Data_ColorGroup_Base()
{
    KLOG_SCOPE();
    // The thread uses every member below: it goes first. A Create that failed after the reader or the
    // chain started leaves their threads running; they are stopped and waited for before anything of
    // theirs is freed, and the chain (which reads the reader's Y-shift pools) is deleted first.
    Thread_End();
    // Both stages are told to stop before either is waited for, so the first wait does not depend
    // on a neighbour that is still running.
    if (m_colorData2BoardData)
        m_colorData2BoardData->Stop();
    if (m_srcBandReader)
        m_srcBandReader->Stop();
    if (m_colorData2BoardData && !m_colorData2BoardData->WaitExit(CTiberonClock::Infinite))
        KLOG(Error) << "failure: the colour-to-board chain did not end";
    if (m_srcBandReader && !m_srcBandReader->WaitExit())
        KLOG(Error) << "failure: the source band reader did not end";

    delete m_outputProcessor;
    m_outputProcessor = nullptr;
    delete m_bandInfo;
    m_bandInfo = nullptr;
    // Bands still held go back to the board-band pool while its owner (the chain, or a test) is there.
    BoardBand_Release(m_curBand);
    BoardBand_Release(m_heldBand);
    // Bands still lent to records downstream are freed when those come back: the pool goes now.
    if (m_boardBandHome)
        m_boardBandHome->Close();
    // The pool belongs to the chain or to the caller of Start_OnBoardBands, so the pointer is only
    // cleared here, never deleted.
    m_boardBandInput = nullptr;
    delete m_colorData2BoardData;
    m_colorData2BoardData = nullptr;
    delete m_srcBandReader;
    m_srcBandReader = nullptr;
    // Comes last because the reader and the chain were built from the prepared colour group. It
    // also runs when Create failed or was never called.
    Tessaline::PrintParam().ColorGroup_Release();
}

void RipFile_Data_ColorGroup_Base::Thread_End()
{
    // The qualified call reaches only the thread's own stop, not the override that also stops the
    // reader and the chain; the destructor stops those itself afterwards.
    CustomThreadBase::Stop();
    Wait_Exit(CTiberonClock::Infinite);
}

// Gives a band back to the pool it came from, or deletes it when there is no pool or the pool
// refuses it. The caller's pointer is cleared either way, so a second release of the same pointer
// does nothing.
void RipFile_Data_ColorGroup_Base::BoardBand_Release(CBandData*& band)
{
    if (band == nullptr)
        return;
    if (m_boardBandInput == nullptr || !m_boardBandInput->empty_push(band, 0))
        delete band;
    band = nullptr;
}

void RipFile_Data_ColorGroup_Base::BoardBands_Lend_Prepare()
{
    // Shared ownership lets the home outlive this object for as long as another holder still
    // refers to it.
    m_boardBandHome = std::make_shared<CBoardBandHome>(m_boardBandInput);
    // Only this kind of pool has a budget to set; with any other kind the step is skipped and
    // lending still works.
    if (auto* pool = dynamic_cast<CBandDataQueueBuffer*>(m_boardBandInput))
    {
        // The number of bands held depends on the white-jump setting and is capped by the pool: a
        // need of 12 with a capacity of 8 gives 8. Need and most get the same value, which fixes
        // the share.
        const int held = std::min(BoardBands_Held(Tessaline::PrintParam().jumpWhite_Y()), pool->capacity());
        pool->Budget_Need_Set(held);
        pool->Budget_Most_Set(held);
    }
}

// Either stage may be null, since Create can fail before building it and Start_OnBoardBands builds
// neither. Nothing is waited for or freed here; the destructor does that.
void RipFile_Data_ColorGroup_Base::Stop()
{
    CustomThreadBase::Stop();
    if (m_colorData2BoardData)
        m_colorData2BoardData->Stop();
    if (m_srcBandReader)
        m_srcBandReader->Stop();
}

bool RipFile_Data_ColorGroup_Base::I_Wait_Exit(unsigned ms)
{
    return Wait_Exit(ms);
}

void RipFile_Data_ColorGroup_Base::I_Stop()
{
    Stop();
}

CRyxPtrQueueBuffer<BandInfo_Base>* RipFile_Data_ColorGroup_Base::I_OutputProcessor_Get()
{
    return m_outputProcessor;
}

bool RipFile_Data_ColorGroup_Base::Create(const std::wstring& colorGroupKey)
{
    KLOG_SCOPE();
    KLOG(Info) << "ColorGroup Start : " << StringUtils::wstring_2_string(colorGroupKey, CCharSetName::GBK);
    // Must come first: the mask, the job height and the white-jump setting read by the later steps
    // come from these parameters.
    if (!Tessaline::PrintParam().ColorGroup_Prepare(colorGroupKey))
    {
        KLOG(Error) << "failure: the colour group is not prepared";
        return false;
    }
    std::wstring message;
    if (!Config2Board::Config2Board_UVParam(colorGroupKey, message))
    {
        // The printer-status library's own text says what went wrong.
        KLOG(Info) << StringUtils::wstring_2_string(message);
        return false;
    }
    if (!SrcBandReader_Create())
    {
        KLOG(Error) << "failure: the source band reader";
        return false;
    }
    if (!ColorData2BoardData_Create())
    {
        KLOG(Error) << "failure: the colour-to-board chain";
        return false;
    }
    if (!OutputProcessor_Create())
    {
        KLOG(Error) << "failure: the output pool";
        return false;
    }
    // The thread starts only when both its input and its output pool exist, because it uses them
    // from then on.
    if (!Start(ColorGroup_ThreadName))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool RipFile_Data_ColorGroup_Base::SrcBandReader_Create()
{
    KLOG_SCOPE();
    const CMaskData_Base* mask = Tessaline::PrintParam().MaskDataStorage().MaskData_Current_Get();
    if (mask == nullptr)
    {
        KLOG(Error) << "failure: no current pass mask";
        return false;
    }
    SrcBandReader::SInParam param;
    // Source lines per band are the mask's band height times its Y split: a height of 100 with a
    // split of 2 gives 200 lines.
    param.bandLineCount = mask->BandHeight() * mask->SplitRes_Y();
    param.inputProcessor = Ravenholt::OutputProcessor_Get();
    // Kept in the member before its Create runs, so a reader that fails halfway is still stopped,
    // waited for and deleted by the destructor. The chain and the output pool are handled the same
    // way.
    m_srcBandReader = new SrcBandReader();
    if (!m_srcBandReader->Create(param))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Makes one entry per Y-shift processor, in the reader's list order. The entries only point at the
// processors' masks and output pools, so the reader has to outlive the chain built from them.
bool RipFile_Data_ColorGroup_Base::PassSplitEntries_Build(const SrcBandReader& reader,
                                                          std::vector<ColorPassSplit::SInParam>& entries)
{
    KLOG_SCOPE();
    // Leftover entries would raise the colour count set at the end.
    entries.clear();
    const CPrintParamGlobal& param = Tessaline::PrintParam();
    const int height = param.VirtualJobHeight_Get();
    const uint8_t firstMove = GC_Helper::AxisParam().AxisCommon_y().firstMove_enable ? 1 : 0;
    const int stepMode = GC_Helper::DPConfig().StepModeParam().stepModeInfo();
    for (YShiftProcessor* processor : reader.YShiftProcessor_list())
    {
        ColorPassSplit::SInParam entry;
        entry.maskData = processor->YShiftProcessorParam_Get().maskData;
        entry.input = processor->OutputProcessor_Get();
        entry.virtualJobHeight = height;
        entry.yAxisFlag = firstMove;
        entry.stepMode = stepMode;
        entries.push_back(entry);
    }
    if (entries.empty())
    {
        KLOG(Error) << "failure: the reader has no Y-shift processor";
        return false;
    }
    // A second pass is needed because the count is known only once the list is complete: with
    // three processors each entry gets 3.
    for (ColorPassSplit::SInParam& entry : entries)
        entry.colorCount = static_cast<int>(entries.size());
    return true;
}

bool RipFile_Data_ColorGroup_Base::ColorData2BoardData_Create()
{
    KLOG_SCOPE();
    std::vector<ColorPassSplit::SInParam> entries;
    if (m_srcBandReader == nullptr || !PassSplitEntries_Build(*m_srcBandReader, entries))
    {
        KLOG(Error) << "failure: no pass-split entries";
        return false;
    }
    m_colorData2BoardData = new CColorData2BoardData();
    if (!m_colorData2BoardData->Create(entries))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_boardBandInput = m_colorData2BoardData->OutputProcessor_Get();
    if (m_boardBandInput == nullptr)
    {
        KLOG(Error) << "failure: the chain has no board-band pool";
        return false;
    }
    // Needs m_boardBandInput set, since the home and the budget are both made for that pool.
    BoardBands_Lend_Prepare();
    return true;
}

void RipFile_Data_ColorGroup_Base::OutputProcessor_Create_Fail_Set(bool fail)
{
    s_outputProcessorFail = fail;
}

bool RipFile_Data_ColorGroup_Base::OutputProcessor_Create()
{
    KLOG_SCOPE();
    if (s_outputProcessorFail)
    {
        KLOG(Error) << "failure: refused by the test hook";
        return false;
    }
    // A second pool would overwrite the pointer to the first, which would then never be freed.
    if (m_outputProcessor != nullptr)
    {
        KLOG(Error) << "failure: the output pool exists already";
        return false;
    }
    auto* pool = new CBandInfoQueueBuffer();
    m_outputProcessor = pool;
    if (!pool->Create_Growing(ColorGroup_ThreadName, OutputRecord_Count))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Runs the thread on a pool supplied by the caller, without reader, chain or colour-group
// preparation. The caller keeps ownership, and the pool must outlive this object, whose destructor
// still returns bands to it. After a failed start the pool stays set, so a further call is
// refused.
bool RipFile_Data_ColorGroup_Base::Start_OnBoardBands(CRyxPtrQueueBuffer<CBandData>* boardBands)
{
    KLOG_SCOPE();
    if (boardBands == nullptr || m_boardBandInput != nullptr)
    {
        KLOG(Error) << "failure: no board-band pool, or the thread has one already";
        return false;
    }
    m_boardBandInput = boardBands;
    BoardBands_Lend_Prepare();
    // The order of the two tests matters: without an output pool the thread is not started.
    if (!OutputProcessor_Create() || !Start(ColorGroup_ThreadName))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// The chain is asked first, so when both stages have failed only the chain is named. On false,
// which keeps whatever the caller had in it.
bool RipFile_Data_ColorGroup_Base::PipelineStage_Failed(std::string& which) const
{
    std::string stage;
    if (m_colorData2BoardData && m_colorData2BoardData->StageFailure_Get(stage))
    {
        which = "colour-to-board chain: " + stage;
        return true;
    }
    if (m_srcBandReader && m_srcBandReader->StageFailure_Get(stage))
    {
        which = "source band reader: " + stage;
        return true;
    }
    return false;
}

bool RipFile_Data_ColorGroup_Base::Report_PrintStartSignal(bool present)
{
    return PrintStartSignal_Helper::Report(present);
}
