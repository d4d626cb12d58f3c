#include "SourceBandDispatcher.h"

#include <algorithm>
#include <cstring>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "CBandBudget.h"
#include "CCustomBoostLog.h"
#include "CFirstBandHold.h"
#include "CPrintParamGlobal.h"
#include "CTiberonClock.h"
#include "Tessaline.h"

namespace
{
constexpr uint32_t kPoolWait_ms = 100;
// Waits for the next source band: short, since the complete flag after the last band signals nothing
// and is only looked at between waits.
constexpr uint32_t kInputWait_ms = 10;
constexpr uint32_t kExitWait_ms = 5000;
// While every queue holds a band: how often their counts are looked at, and for how long per step
// (the stop request is looked at between steps).
constexpr uint32_t kQueuePoll_ms = 1;
constexpr int64_t kQueuePollStep_ms = 100;
constexpr int kLineAlignBytes = 2;

// Offset of the first non-zero byte, or n when there is none.
int64_t FirstNonZero(const uint8_t* bytes, int64_t n)
{
    int64_t i = 0;
    for (; i + 8 <= n; i += 8)
    {
        uint64_t word;
        std::memcpy(&word, bytes + i, 8);
        if (word != 0)
            break;
    }
    for (; i < n; ++i)
        if (bytes[i] != 0)
            return i;
    return n;
}
} // namespace

// The clones' bytes (annotation bands) are held on the road's budget from their making until they are freed.
class SourceBandDispatcher::CCloneRecycler
{
public:
    ~CCloneRecycler()
    {
        for (const auto& band : m_free)
            CBandBudget::Road().Give(band->buffer_capacity_get());
    }
    // A band released by its last reader, or a new one.
    std::unique_ptr<CBandData> Take()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_free.empty())
            return std::make_unique<CBandData>();
        std::unique_ptr<CBandData> band = std::move(m_free.back());
        m_free.pop_back();
        return band;
    }
    // A clone whose capacity changed by bytes while it was filled.
    static void Grown(int64_t bytes)
    {
        if (bytes > 0)
            CBandBudget::Road().Take_Anyway(bytes);
        else if (bytes < 0)
            CBandBudget::Road().Give(-bytes);
    }
    void Give(CBandData* band)
    {
        std::unique_ptr<CBandData> owned(band);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_free.size() < kKeep)
            {
                m_free.push_back(std::move(owned));
                return;
            }
        }
        CBandBudget::Road().Give(owned->buffer_capacity_get());
    }

private:
    // One kept clone serves the next annotation band; more are freed, so that idle clones do not hold
    // the budget.
    static constexpr size_t kKeep = 1;
    std::mutex m_mutex;
    std::vector<std::unique_ptr<CBandData>> m_free;
};

// The way back of lent source bands: the last share of a band gives it back to the source stage's pool,
// or frees it once the dispatcher is gone (the pool may be gone by then, and the source stage with it).
class SourceBandDispatcher::CLend
{
public:
    void Open(CBandDataQueueBuffer* pool)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pool = pool;
    }
    void Close()
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_pool = nullptr;
    }
    static std::shared_ptr<CBandData> Lend(const std::shared_ptr<CLend>& lend, CBandData* band)
    {
        return std::shared_ptr<CBandData>(band, [lend](CBandData* released) { lend->Back(released); });
    }

private:
    void Back(CBandData* band)
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (m_pool != nullptr && m_pool->empty_push(band, kPoolWait_ms))
            return;
        if (m_pool != nullptr)
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: a lent band does not go back to the source stage";
        }
        delete band;
    }

    std::mutex m_mutex;
    CBandDataQueueBuffer* m_pool = nullptr;
};

SourceBandDispatcher::SourceBandDispatcher()
    : m_recycler(std::make_shared<CCloneRecycler>()), m_lend(std::make_shared<CLend>())
{
}

SourceBandDispatcher::~SourceBandDispatcher()
{
    KLOG_SCOPE();
    Stop();
    if (!Wait_Exit(kExitWait_ms))
    {
        KLOG(Error) << "failure: \"" << ThreadName() << "\" still runs after " << kExitWait_ms << " ms";
        Wait_Exit(CTiberonClock::Infinite);
    }
    delete m_curBand;
    m_curBand = nullptr;
    OutputProcessor_Release();
    // Until now a band still lent goes back to the source stage's pool, which outlives this stage (its
    // consumers go first, its producer after it); freed here, it would be counted by that pool still, and
    // its memory could not be kept for the next job.
    m_lend->Close();
}

bool SourceBandDispatcher::Create(const SInParam& param)
{
    KLOG_SCOPE();
    if (joinable() || !Init_Param(param) || !OutputProcessor_Create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Start("SourceBandDispatcher"))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool SourceBandDispatcher::Init_Param(const SInParam& param)
{
    KLOG_SCOPE();
    if (param.inputProcessor == nullptr || param.outputCount < 1 || param.bandLineCount < 1 ||
        param.srcColorCount < 1)
    {
        KLOG(Error) << "failure: input " << (param.inputProcessor ? "set" : "missing") << ", outputs "
                    << param.outputCount << ", bandLineCount " << param.bandLineCount << ", srcColorCount "
                    << param.srcColorCount;
        return false;
    }
    m_param = param;
    m_lend->Open(param.inputProcessor);
    return true;
}

bool SourceBandDispatcher::OutputProcessor_Create()
{
    m_outputList.clear();
    for (int i = 0; i < m_param.outputCount; ++i)
        m_outputList.push_back(std::make_unique<SourceBandQueue>(kQueueCapacity));
    return true;
}

void SourceBandDispatcher::OutputProcessor_Release()
{
    // Each queue deletes the shares it still holds.
    m_outputList.clear();
}

SourceBandQueue* SourceBandDispatcher::OutputProcessor_Get(int index)
{
    if (index < 0 || static_cast<size_t>(index) >= m_outputList.size())
        throw std::out_of_range("invalid vector subscript");
    return m_outputList[static_cast<size_t>(index)].get();
}

bool SourceBandDispatcher::Prepare()
{
    KLOG_SCOPE();
    const bool prepared = CustomThreadBase::Prepare();
    if (!prepared)
        KLOG(Error) << "failure";
    m_processState = 1;
    return prepared;
}

void SourceBandDispatcher::Finally()
{
    KLOG_SCOPE();
    // A band taken from the input goes back to the stage that owns it (alive: consumers go first).
    if (m_curBand != nullptr && m_param.inputProcessor->empty_push(m_curBand, kPoolWait_ms))
        m_curBand = nullptr;
    CustomThreadBase::Finally();
}

bool SourceBandDispatcher::Input_Release()
{
    KLOG_SCOPE();
    if (!m_param.inputProcessor->empty_push(m_curBand, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the band does not go back to the input";
        return false;
    }
    m_curBand = nullptr;
    return true;
}

bool SourceBandDispatcher::Input_Complete()
{
    return m_param.inputProcessor->complete_flag_get() && !m_param.inputProcessor->full_wait_pop(0);
}

int SourceBandDispatcher::CheckEmptyData_Process()
{
    KLOG_SCOPE();
    CBandData& band = *m_curBand;
    const int64_t length = int64_t(band.Height()) * band.BytesPerLine();
    const int64_t first = FirstNonZero(band.m_buffer, length);
    const int64_t rowBytes = int64_t(band.BytesPerLine()) * m_param.srcColorCount;
    if (first >= length)
    {
        m_emptyLineCount += band.Height() / m_param.srcColorCount;
        return 0;
    }
    const int64_t k = rowBytes > 0 ? first / rowBytes : 0;
    if (k > 0)
    {
        m_emptyLineCount += static_cast<int>(k);
        const int64_t keep = length - k * rowBytes;
        if (!m_trimBuffer.buffer(band.m_buffer + k * rowBytes, static_cast<int>(keep)) ||
            !band.Create(band.Width(), band.Height() - static_cast<int>(k) * m_param.srcColorCount,
                         band.BitsPerPixel(), band.AlignBytesPerLine()))
        {
            KLOG(Error) << "failure: the band without its " << k << " empty rows";
            return -1;
        }
        std::memcpy(band.m_buffer, m_trimBuffer.m_buffer, static_cast<size_t>(keep));
    }
    Tessaline::PrintParam().job_start_empty_line_count(m_emptyLineCount);
    return 1;
}

bool SourceBandDispatcher::Judge_Output_Any_Empty()
{
    const int64_t until = CTiberonClock::Now_ms() + kQueuePollStep_ms;
    for (;;)
    {
        for (const auto& queue : m_outputList)
            if (!queue->item_event_wait(0))
                return true;
        if (CTiberonClock::Now_ms() >= until || WaitStop(kQueuePoll_ms))
            return false;
    }
}

bool SourceBandDispatcher::Judge_Output_ExistBuffer()
{
    for (const auto& queue : m_outputList)
        if (!queue->room_event_wait(kPoolWait_ms))
            return false;
    return true;
}

void SourceBandDispatcher::Band_Hand(CBandData& band, CBandData& clone)
{
    // A swap of the buffers rather than a copy of a source band's bytes (the largest band of the road)
    // for every band; the source pool counts its band at the capacity it now has when it is listed.
    std::swap(static_cast<ExpandBuffer&>(band), static_cast<ExpandBuffer&>(clone));
    band.buffer_clear();
    clone.Property(band.Property());
    clone.Property_1(band.Property_1());
}

bool SourceBandDispatcher::Band_Check(const CBandData& band)
{
    if (band.m_validLen < 0 || band.m_validLen > band.buffer_capacity_get())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: a band of " << band.m_validLen << " valid bytes in " << band.buffer_capacity_get();
        return false;
    }
    return true;
}

bool SourceBandDispatcher::Output_Data(CBandData& band)
{
    if (!Band_Check(band))
        return false;
    std::unique_ptr<CBandData> copy = m_recycler->Take();
    const int64_t before = copy->buffer_capacity_get();
    Band_Hand(band, *copy);
    CCloneRecycler::Grown(copy->buffer_capacity_get() - before);
    const std::shared_ptr<CCloneRecycler> recycler = m_recycler;
    return Output_Shares(
        std::shared_ptr<CBandData>(copy.release(), [recycler](CBandData* released) { recycler->Give(released); }));
}

bool SourceBandDispatcher::Output_Lend()
{
    if (!Band_Check(*m_curBand))
        return false;
    // The shares own the band now (those pushed before a refusal too): the last one gives it back.
    CBandData* band = m_curBand;
    m_curBand = nullptr;
    return Output_Shares(CLend::Lend(m_lend, band));
}

bool SourceBandDispatcher::Output_Shares(const std::shared_ptr<CBandData>& band)
{
    KLOG_SCOPE();
    for (size_t i = 0; i < m_outputList.size(); ++i)
    {
        auto* share = new std::shared_ptr<CBandData>(band);
        if (!m_outputList[i]->push(share))
        {
            delete share;
            KLOG(Error) << "failure: output " << i << " is full";
            return false;
        }
    }
    // The colour queues are no band pools: the first band's hold learns here that this thread gave.
    CFirstBandHold::Road().Given();
    return true;
}

bool SourceBandDispatcher::Annotation_Process()
{
    KLOG_SCOPE();
    const CBandData* annotation = Tessaline::PrintParam().annotationBand();
    if (annotation == nullptr)
    {
        KLOG(Error) << "failure: the annotation band is gone";
        return false;
    }
    const int n = std::min(annotation->Height() - m_annotationLineIndex, m_param.bandLineCount);
    CBandData band;
    if (n < 1 || !band.Create(annotation->Width(), n * m_param.srcColorCount, annotation->BitsPerPixel(),
                              kLineAlignBytes))
    {
        KLOG(Error) << "failure: annotation band of " << n << " rows";
        return false;
    }
    // Lines of the annotation and of this band may differ in alignment; the pixels fit both.
    const size_t bytes = static_cast<size_t>(std::min(annotation->BytesPerLine(), band.BytesPerLine()));
    uint8_t* to = band.m_buffer;
    for (int line = 0; line < n; ++line)
    {
        const uint8_t* from =
            annotation->m_buffer + int64_t(m_annotationLineIndex + line) * annotation->BytesPerLine();
        for (int plane = 0; plane < m_param.srcColorCount; ++plane, to += band.BytesPerLine())
            std::memcpy(to, from, bytes);
    }
    if (!Output_Data(band))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_annotationLineIndex += n;
    return true;
}

bool SourceBandDispatcher::OneLoop()
{
    const int state = m_processState;
    bool ok = true;
    switch (m_processState)
    {
    case 1: // Initialize
        m_emptyLineCount = 0;
        m_processState = 2;
        break;
    case 2: // CheckEmptyData_Start
        if (m_param.jumpWhite_Y)
        {
            m_processState = 3;
        }
        else
        {
            Tessaline::PrintParam().job_start_empty_line_count(0);
            m_processState = 7;
        }
        break;
    case 3: // CheckEmptyData_Input_Get
        m_processState = m_param.inputProcessor->full_pop(m_curBand, kInputWait_ms) ? 5 : 4;
        break;
    case 4: // CheckEmptyData_Judge_Complete_Flag
        if (Input_Complete())
        {
            // A job without ink: the rows counted so far let the Y pass threads run to their end.
            Tessaline::PrintParam().job_start_empty_line_count(m_emptyLineCount);
            m_processState = 13;
        }
        else
        {
            m_processState = 3;
        }
        break;
    case 5: // CheckEmptyData_Process
    {
        const int kept = CheckEmptyData_Process();
        ok = kept >= 0;
        m_processState = kept > 0 ? 9 : 6;
        break;
    }
    case 6: // CheckEmptyData_Input_Release
        ok = Input_Release();
        m_processState = 3;
        break;
    case 7: // Input_Get
        m_processState = m_param.inputProcessor->full_pop(m_curBand, kInputWait_ms) ? 9 : 8;
        break;
    case 8: // Judge_Complete_Flag
        m_processState = Input_Complete() ? 13 : 7;
        break;
    case 9: // Judge_Output_Any_Empty
        if (Judge_Output_Any_Empty())
            m_processState = 10;
        break;
    case 10: // Judge_Output_ExistBuffer
        if (Judge_Output_ExistBuffer())
            m_processState = 11;
        break;
    case 11: // Process: the band lent to every colour; its last share gives it back (Input_Release)
        ok = Output_Lend();
        m_processState = 7;
        break;
    case 13: // Annotation_Judge
        m_annotationLineIndex = 0;
        m_processState = Tessaline::PrintParam().annotationBand() != nullptr ? 14 : 18;
        break;
    case 14: // Annotation_Judge_lineIndex
    {
        const CBandData* annotation = Tessaline::PrintParam().annotationBand();
        m_processState = annotation != nullptr && m_annotationLineIndex < annotation->Height() ? 15 : 18;
        break;
    }
    case 15: // Annotation_Judge_Output_Any_Empty
        if (Judge_Output_Any_Empty())
            m_processState = 16;
        break;
    case 16: // Annotation_Judge_Output_ExistBuffer
        if (Judge_Output_ExistBuffer())
            m_processState = 17;
        break;
    case 17: // Annotation_Process
        ok = Annotation_Process();
        m_processState = 14;
        break;
    case 18: // Last_Procedure
        for (const auto& queue : m_outputList)
            queue->complete_flag_set();
        Stop();
        return false;
    default:
        ok = false;
        break;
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
