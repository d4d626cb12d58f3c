#include "UnitData2BoardData_Job.h"

#include <algorithm>

#include "CBandDataQueueBuffer.h"
#include "CCustomBoostLog.h"
#include "GC_Helper.h"
#include "Serialize_MapId.h"

UnitData2BoardData_Job::UnitData2BoardData_Job(EDotSizeMode dotSizeMode) : UnitData2BoardData_Base(dotSizeMode) {}

UnitData2BoardData_Job::~UnitData2BoardData_Job()
{
    Thread_End();
}

bool UnitData2BoardData_Job::Create(const SInParam& param)
{
    KLOG_SCOPE();
    if (joinable())
    {
        KLOG(Error) << "failure: the generator runs already";
        return false;
    }
    m_inParam = param;
    if (!OutputProcessor_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Start("UnitData2BoardData_Job"))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool UnitData2BoardData_Job::Prepare()
{
    if (!UnitData2BoardData_Base::Prepare())
        return false;
    m_processState = 1;
    return true;
}

// A job line runs from the right edge of the print: the left stripe sits at the line's end.
bool UnitData2BoardData_Job::AddInkStripe_U_Left(CBandData& band)
{
    if (m_inkStripeParam.leftWidth <= 0)
        return true;
    const int64_t k = m_inkStripeParam.colorIndex;
    const int64_t w = m_inkStripeParam.stripeWidth;
    const int64_t x = m_firstBandScanDir == EScanDirection_X::Left2Right
                          ? band.Width() - m_unitXOffset_Left2Right - (k + 1) * w
                          : band.Width() + m_unitXOffset_Right2Left - m_xMaxOffset_Right2Left - (k + 1) * w;
    return StripeLine_Copy(band, x);
}

bool UnitData2BoardData_Job::AddInkStripe_U_Right(CBandData& band)
{
    if (m_inkStripeParam.rightWidth <= 0)
        return true;
    const int64_t k = m_inkStripeParam.colorIndex;
    const int64_t n = m_inkStripeParam.colorCount;
    const int64_t w = m_inkStripeParam.stripeWidth;
    const int64_t x = m_firstBandScanDir == EScanDirection_X::Left2Right
                          ? int64_t(m_xMaxOffset_Left2Right) - m_unitXOffset_Left2Right + (n - k - 1) * w
                          : m_unitXOffset_Right2Left + (n - k - 1) * w;
    return StripeLine_Copy(band, x);
}

bool UnitData2BoardData_Job::OneLoop()
{
    const int state = m_processState;
    bool ok = false;
    switch (state)
    {
    case 1: ok = Initialize(); break;
    case 2: ok = Input_Get(); break;
    case 3: ok = Judge_Complete_Flag(); break;
    case 4: ok = Judge_Varnish_Data(); break;
    case 5: ok = PrepareData_RestUnitId(); break;
    case 6: ok = Input_2_UnitData(); break;
    case 7: ok = UnitId_2_MapId(); break;
    case 8: ok = OutputBuffer_Get(); break;
    case 9: ok = AllocateOutputBuffer(); break;
    case 10: ok = Process(); break;
    case 11: ok = Input_Release(); break;
    case 12: return Last_Procedure();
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

bool UnitData2BoardData_Job::Initialize()
{
    KLOG_SCOPE();
    m_bandIndex = 0;
    m_inputWatch.reset();
    m_inputSlots.clear();
    // A pre-map makes the set anew from all its bands, and a generation of its own takes the set whole.
    if (LinesMapped() && GC_Helper::MapId().CommonInfo().PreMap != 1)
    {
        m_inputWatch = std::make_shared<CRyxPoolWatch>();
        for (CBandDataQueueBuffer* pool : m_inParam.inputProcessor_list)
            pool->full_watch_set(m_inputWatch);
    }
    if (!Initialize_InkStripePrepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 2;
    return true;
}

bool UnitData2BoardData_Job::Input_Get()
{
    if (m_inputWatch)
        return Input_Get_AsTheyCome();
    const auto& pools = m_inParam.inputProcessor_list;
    for (size_t i = m_inputBands.size(); i < pools.size(); ++i)
    {
        CBandData* band = nullptr;
        if (!pools[i]->full_pop(band, kPoolWait_ms))
            break;
        m_inputBands.emplace_back(band, pools[i]);
        OutputBand_Warm(*band);
    }
    if (m_inputBands.empty())
        m_processState = 3;
    else if (m_inputBands.size() == pools.size())
    {
        const bool allEmpty = std::all_of(m_inputBands.begin(), m_inputBands.end(),
                                          [](const InputPair& pair) { return pair.first->empty(); });
        m_processState = m_inParam.jumpWhite_Y && allEmpty ? 11 : 4;
    }
    return true;
}

bool UnitData2BoardData_Job::Input_Get_AsTheyCome()
{
    const auto& pools = m_inParam.inputProcessor_list;
    // Taken before the pools are looked at: a band given meanwhile ends the wait below at once.
    const uint64_t seen = m_inputWatch->Count();
    std::vector<CBandData*> come = Input_Take_Come();
    if (come.empty())
    {
        m_inputWatch->Wait(seen, kPoolWait_ms);
        if (m_inputBands.empty())
            m_processState = 3;
        return true;
    }
    // Only the first board band is waited for with nothing else under way: later sets are mapped whole,
    // each line of the board band once for all its units, which keeps the memory traffic of the steady
    // run (a set mapped in parts goes over the board band once per part). A set that is all white is
    // dropped whole: its blank bands wait for the rest.
    Whites_Drop(come);
    if (m_bandIndex == 0)
    {
        // Bands that come while the line threads map these join them.
        const auto more = [this] {
            std::vector<CBandData*> now = Input_Take_Come();
            Whites_Drop(now);
            return now;
        };
        EarlyMap(come, more, m_inputWatch.get());
    }
    // The line threads that clear the board band fault it in: a warm-up only serves a band not taken yet.
    if (m_outputBand == nullptr)
        OutputBand_Warm(*m_inputBands.back().first);
    if (m_inputBands.size() < pools.size())
        return true;
    // The set is in: its bands in the order of their pools, as the rest of the generation reads them.
    std::vector<InputPair> ordered;
    for (size_t i = 0; i < pools.size(); ++i)
        for (size_t k = 0; k < m_inputSlots.size(); ++k)
            if (m_inputSlots[k] == i)
                ordered.push_back(m_inputBands[k]);
    m_inputBands = std::move(ordered);
    m_inputSlots.clear();
    const bool allEmpty = std::all_of(m_inputBands.begin(), m_inputBands.end(),
                                      [](const InputPair& pair) { return pair.first->empty(); });
    m_processState = m_inParam.jumpWhite_Y && allEmpty ? 11 : 4;
    return true;
}

void UnitData2BoardData_Job::Whites_Drop(std::vector<CBandData*>& bands) const
{
    if (m_inParam.jumpWhite_Y)
        bands.erase(std::remove_if(bands.begin(), bands.end(), [](const CBandData* band) { return band->empty(); }),
                    bands.end());
}

std::vector<CBandData*> UnitData2BoardData_Job::Input_Take_Come()
{
    const auto& pools = m_inParam.inputProcessor_list;
    std::vector<CBandData*> come;
    for (size_t i = 0; i < pools.size(); ++i)
    {
        if (std::find(m_inputSlots.begin(), m_inputSlots.end(), i) != m_inputSlots.end())
            continue;
        CBandData* band = nullptr;
        if (!pools[i]->full_pop(band, 0))
            continue;
        m_inputBands.emplace_back(band, pools[i]);
        m_inputSlots.push_back(i);
        come.push_back(band);
    }
    return come;
}

void UnitData2BoardData_Job::Finally()
{
    if (m_inputWatch)
        for (CBandDataQueueBuffer* pool : m_inParam.inputProcessor_list)
            pool->full_watch_set(nullptr);
    m_inputWatch.reset();
    m_inputSlots.clear();
    EarlyMap_Reset();
    UnitData2BoardData_Base::Finally();
}

bool UnitData2BoardData_Job::Judge_Complete_Flag()
{
    for (CBandDataQueueBuffer* pool : m_inParam.inputProcessor_list)
    {
        if (!pool->complete_flag_get() || pool->full_wait_pop(0))
        {
            m_processState = 2;
            return true;
        }
    }
    m_processState = 12;
    return true;
}

bool UnitData2BoardData_Job::Judge_Varnish_Data()
{
    m_existVarnishData = false;
    const bool byAttribute = m_inParam.jumpWhite_X || m_inParam.jumpWhite_Y;
    for (const InputPair& pair : m_inputBands)
    {
        if (m_inParam.varnishUnitId_list.count(pair.first->UnitId()) == 0)
            continue;
        const bool blank = byAttribute ? pair.first->empty() : pair.first->IsContentEmpty_Check();
        if (!blank)
        {
            m_existVarnishData = true;
            break;
        }
    }
    m_processState = 5;
    return true;
}

bool UnitData2BoardData_Job::PrepareData_RestUnitId()
{
    KLOG_SCOPE();
    if (!Run_PrepareData_RestUnitId())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 6;
    return true;
}

bool UnitData2BoardData_Job::Input_2_UnitData()
{
    KLOG_SCOPE();
    if (!Run_Input_2_UnitData())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 7;
    return true;
}

bool UnitData2BoardData_Job::UnitId_2_MapId()
{
    KLOG_SCOPE();
    if (!Run_UnitId_2_MapId())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 8;
    return true;
}

bool UnitData2BoardData_Job::OutputBuffer_Get()
{
    OutputBand_WarmJoin();
    // Taken already for the bands mapped as they came.
    if (m_outputBand != nullptr)
    {
        m_processState = 9;
        return true;
    }
    if (m_outputProcessor->empty_pop(m_outputBand, kPoolWait_ms))
        m_processState = 9;
    return true;
}

bool UnitData2BoardData_Job::AllocateOutputBuffer()
{
    KLOG_SCOPE();
    if (!OutputBand_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_outputBand->Property_1(m_inputBands.front().first->Property_1());
    int emptyStart = 0;
    int emptyEnd = 0;
    if (jumpWhite_X())
    {
        emptyStart = m_inputBands.front().first->emptyPixel_start();
        emptyEnd = m_inputBands.front().first->emptyPixel_end();
        for (const InputPair& pair : m_inputBands)
        {
            emptyStart = std::min(emptyStart, pair.first->emptyPixel_start());
            emptyEnd = std::min(emptyEnd, pair.first->emptyPixel_end());
        }
    }
    m_outputBand->emptyPixel_start(emptyStart);
    m_outputBand->emptyPixel_end(emptyEnd);
    m_outputBand->exist_varnish_data(m_existVarnishData);
    m_outputBand->Index_Set(m_bandIndex);
    ++m_bandIndex;
    m_processState = 10;
    return true;
}

bool UnitData2BoardData_Job::Process()
{
    if (!Run_Process())
        return false;
    m_processState = 11;
    return true;
}

bool UnitData2BoardData_Job::Input_Release()
{
    KLOG_SCOPE();
    // A set dropped as white gives back a board band taken for it as it came.
    EarlyMap_Reset();
    if (m_outputBand != nullptr)
    {
        if (!m_outputProcessor->empty_push(m_outputBand, kPoolWait_ms))
        {
            KLOG(Error) << "failure: the board band cannot go back";
            return false;
        }
        m_outputBand = nullptr;
    }
    if (!Run_Input_Release())
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 2;
    return true;
}

bool UnitData2BoardData_Job::Last_Procedure()
{
    return Run_Last_Procedure();
}
