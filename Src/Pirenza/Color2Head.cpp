/*
 * Runs a worker thread that turns each colour band into one band per print head. OneLoop is a
 * state machine: it takes a band from the input pool, extends it, merges lines saved from the band
 * before, saves its own lines, cuts the copies into the head pools and gives the band back. Create
 * fills the parameters, the head list and the nozzle rows before it starts the thread, because the
 * thread reads them. With a single head the band's bytes may be lent to the head band instead of
 * copied, and they must return before the next band is taken.
 */
#include "Color2Head.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

namespace
{
// Bounds each wait on a pool, so that OneLoop returns between attempts instead of blocking on a
// slow neighbour.
constexpr uint32_t kPoolWait_ms = 100;
// After this time the destructor logs the overrun and then waits without a limit.
constexpr uint32_t kExitWait_ms = 5000;

// dst |= src over n bytes, eight at a time.
void Bytes_Or(uint8_t* dst, const uint8_t* src, int64_t n)
{
    // The words go through memcpy because neither pointer need be aligned to eight bytes. With n =
    // 20 the first loop handles bytes 0 to 15 and the second the last four.
    int64_t i = 0;
    for (; i + 8 <= n; i += 8)
    {
        uint64_t a;
        uint64_t b;
        std::memcpy(&a, dst + i, 8);
        std::memcpy(&b, src + i, 8);
        a |= b;
        std::memcpy(dst + i, &a, 8);
    }
    for (; i < n; ++i)
        dst[i] |= src[i];
}

// The band lines (relative to the target row) a saved line is merged into, per repair mode.
bool RepairPattern_Get(int repairMode, std::vector<int>& offsets)
{
    // Mode 0 also ends in the default branch, but OneLoop does not merge in that mode. On false
    // the offsets are left as they were.
    switch (repairMode)
    {
    case 1:
        offsets = {0};
        return true;
    case 2:
        offsets = {-1, 0};
        return true;
    case 3:
        offsets = {0, 1};
        return true;
    case 4:
        offsets = {-1, 0, 1};
        return true;
    default:
        return false;
    }
}

bool Int_Fits(int64_t value)
{
    // Line offsets are computed in 64 bits and tested here before they are narrowed to the int
    // that YOffset takes.
    return value >= INT_MIN && value <= INT_MAX;
}
} // namespace

Color2Head::Color2Head() = default;

// The thread has to end here and not in the base destructor: by then the members and overrides
// that OneLoop and Finally use would be gone. The head pools are deleted last, since the thread
// works on them until it ends.
Color2Head::~Color2Head()
{
    KLOG_SCOPE();
    Stop();
    if (!Wait_Exit(kExitWait_ms))
    {
        KLOG(Error) << "failure: \"" << ThreadName() << "\" still runs after " << kExitWait_ms << " ms";
        Wait_Exit(CTiberonClock::Infinite);
    }
    // The thread gave its band back when it ended; one still held could not go back.
    delete m_colorBand;
    m_colorBand = nullptr;
    Clear_HeadParam();
}

bool Color2Head::Create(const SInParam& param)
{
    KLOG_SCOPE();
    if (joinable() || param.input == nullptr)
    {
        KLOG(Error) << "failure: no input pool, or the stage runs already";
        return false;
    }
    if (param.yPassCount < 1)
    {
        KLOG(Error) << "failure: yPassCount = " << param.yPassCount;
        return false;
    }
    // Create_HeadParam and ColorNozzleAbandonIndex_create index these lists by head position, so
    // their sizes must agree. An empty nozzle list is allowed and gives no rows to repair.
    if (param.headOverlaps.size() != param.heads.size() ||
        (!param.abandonNozzles.empty() && param.abandonNozzles.size() != param.heads.size()))
    {
        KLOG(Error) << "failure: " << param.heads.size() << " heads, " << param.headOverlaps.size()
                    << " overlap entries, " << param.abandonNozzles.size() << " abandoned-nozzle entries";
        return false;
    }
    m_inParam = param;
    // The order matters: the row computation reads rows and tailRows from the head list that
    // Create_HeadParam builds. After a failure the pools made so far stay in the list until the
    // next attempt or the destructor clears them.
    if (!Create_HeadParam() || !ColorNozzleAbandonIndex_create())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Start("CColor2Head"))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool Color2Head::OutputProcessor_Get(std::vector<CBandDataQueueBuffer*>& out) const
{
    out.clear();
    for (const SHeadParam& head : m_headList)
        out.push_back(head.pool);
    return true;
}

bool Color2Head::Create_HeadParam()
{
    KLOG_SCOPE();
    Clear_HeadParam();
    // The colour index travels from the input pool to each head pool, where the code that sets up
    // the following stage reads it together with the head index.
    const int colorIndex = m_inParam.input->DataLocation().colorIndex;
    m_headList.reserve(m_inParam.heads.size());
    for (size_t i = 0; i < m_inParam.heads.size(); ++i)
    {
        const auto [headIndex, rows] = m_inParam.heads[i];
        const SHeadOverlap& overlap = m_inParam.headOverlaps[i];
        // Each head moves the cut on by rows - tailRows lines: that must be at least one line.
        if (rows < 1 || overlap.overlapNozzles_Head < 0 || overlap.overlapNozzles_Tail < 0 ||
            rows <= overlap.overlapNozzles_Tail)
        {
            KLOG(Error) << "failure: head " << headIndex << " rows = " << rows
                        << ", headRows = " << overlap.overlapNozzles_Head << ", tailRows = " << overlap.overlapNozzles_Tail;
            return false;
        }
        auto* pool = new CBandDataQueueBuffer();
        if (!pool->Create_Growing("CColor2Head", kOutputPoolBands))
        {
            KLOG(Error) << "failure: pool of head " << headIndex;
            delete pool;
            return false;
        }
        SDataLocation location;
        location.colorIndex = colorIndex;
        location.headIndex = headIndex;
        pool->DataLocation(location);
        // From here on the list owns the pool. Until this line a failure has to delete it by hand.
        m_headList.push_back({headIndex, rows, overlap.overlapNozzles_Head, overlap.overlapNozzles_Tail, pool});
    }
    return true;
}

void Color2Head::Clear_HeadParam()
{
    for (SHeadParam& head : m_headList)
        delete head.pool;
    m_headList.clear();
}

bool Color2Head::ColorNozzleAbandonIndex_create()
{
    m_abandonRows.clear();
    int64_t sum = 0;
    for (size_t i = 0; i < m_inParam.abandonNozzles.size(); ++i)
    {
        // The units of a head are interleaved, so the number of unit lists is the line distance
        // between two neighbouring nozzles of one unit. A unit without abandoned nozzles therefore
        // still needs its empty list. With 4 units, nozzle 10 of unit 2 on the first head gives
        // row 10 x 4 + 2 = 42.
        const auto& units = m_inParam.abandonNozzles[i];
        const int64_t unitCount = static_cast<int64_t>(units.size());
        for (int64_t j = 0; j < unitCount; ++j)
            for (const int nozzle : units[size_t(j)])
            {
                // Rows outside the pass height belong to no band line.
                const int64_t row = static_cast<int64_t>(nozzle) * unitCount + j + sum;
                if (nozzle >= 0 && row >= 0 && row < m_inParam.passHeight)
                    m_abandonRows.push_back(static_cast<int>(row));
            }
        // The next head starts this many lines further down, the same step Process_Normal uses.
        // With 1000 rows and 30 tail rows, the second head's nozzle 10 of unit 2 lies in row 970 +
        // 42 = 1012.
        sum += m_headList[i].rows - m_headList[i].tailRows;
    }
    return true;
}

bool Color2Head::Prepare()
{
    const bool prepared = CustomThreadBase::Prepare();
    // State 1 is the entry state of OneLoop; it resets the band counter before the first band is
    // taken.
    m_processState = 1;
    if (!prepared)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
    }
    return prepared;
}

void Color2Head::Finally()
{
    // The owner deletes the stages downstream first, so the input pool is still there.
    if (m_colorBand != nullptr)
        Input_Release();
    // A wait of 0 only takes the head band if it is free already. A result of 0 means it is still
    // in use downstream, and the thread does not hold up its end for it.
    if (m_lentBand != nullptr && Lend_TakeBack(0) == 0)
    {
        // The head band keeps the bytes and goes with its pool; the colour band goes back without them.
        m_lentHold.Set(0);
        if (!m_inParam.input->empty_push(m_lentBand, kPoolWait_ms))
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: the lent colour band cannot go back";
            delete m_lentBand;
        }
        m_lentBand = nullptr;
        m_lentHeadBand = nullptr;
    }
}

bool Color2Head::OneLoop()
{
    // The cases move m_processState on before the result is tested, so the state that failed is
    // kept here for the log.
    const int state = m_processState;
    bool ok = true;
    switch (m_processState)
    {
    case 1:
        m_bandCounter = 0;
        m_processState = 2;
        break;
    case 2:
    {
        // A lent colour band goes back before the next is taken: the pass split may need it for its
        // next window, and its bytes are free again as soon as the head band is.
        const int back = Lend_TakeBack(kPoolWait_ms);
        ok = back >= 0;
        // The head band is still in use: the state stays 2 and the next call tries again.
        if (back == 0)
            break;
        if (Input_Get())
        {
            m_copyCounter = 0;
            m_processState = 4;
        }
        else
            m_processState = 3;
        break;
    }
    case 3:
        m_processState = Judge_Complete_Flag() ? 11 : 2;
        break;
    case 4:
        ok = Extend_ColorDataHeight();
        m_processState = 5;
        break;
    case 5:
        if (m_inParam.repairMode == 0)
            m_processState = 7;
        else
        {
            // The first band has no predecessor, so nothing is saved yet. Merging comes before
            // saving, so lines merged into a row that is itself abandoned are saved again and
            // carried on to the band after.
            if (!m_savedRows.empty())
                Merge_AandonData();
            m_processState = 6;
        }
        break;
    case 6:
        ok = Save_NozzleAbandon_Data();
        m_processState = 7;
        break;
    case 7:
        // Stays in state 7 until every head pool has a free band. Process treats a missing free
        // band as a failure that stops the stage, so the waiting has to happen here.
        if (Judge_OutputBuffer())
            m_processState = 8;
        break;
    case 8:
        ok = Process();
        m_processState = 9;
        break;
    case 9:
        // The lower limit of 1 makes a count of 0 give one copy: after it the copy counter is 1,
        // and 1 < 1 ends the copies.
        m_processState = m_copyCounter < std::max(m_inParam.duplicate.count, 1) ? 7 : 10;
        break;
    case 10:
        ok = Input_Release();
        m_processState = 2;
        break;
    case 11:
        // The pools are marked complete only on this path, after the last band was pushed. A stage
        // stopped by a failure leaves them unmarked, which is how the owner tells the two ends
        // apart.
        Last_Procedure();
        Stop();
        return false;
    default:
        ok = false;
        break;
    }
    if (!ok)
    {
        KLOG_SCOPE();
        // A step may also fail because the stage is being stopped; that is not logged as an error.
        if (!IsStop())
            KLOG(Error) << "m_processState = " << state;
        Stop();
        return false;
    }
    return true;
}

bool Color2Head::Input_Get()
{
    CBandData* band = nullptr;
    if (!m_inParam.input->full_pop(band, kPoolWait_ms))
        return false;
    m_colorBand = band;
    return true;
}

bool Color2Head::Judge_Complete_Flag() const
{
    // The flag is read before the queue. The other way round, a band pushed and followed by the
    // flag between the two reads would be missed and the stage would end too early.
    return m_inParam.input->complete_flag_get() && !m_inParam.input->full_wait_pop(0);
}

bool Color2Head::Extend_ColorDataHeight()
{
    KLOG_SCOPE();
    CBandData& band = *m_colorBand;
    const int height = band.Height();
    if (m_inParam.stepMode != kStepMode_Extend || height >= m_inParam.passHeight)
        return true;
    // The data moves to the bottom of the full-height band and the offset moves up with the added
    // lines. With 300 lines, a pass height of 400, yPassCount 2 and YOffset 1000, 100 lines are
    // added and YOffset becomes 800.
    const int64_t added = static_cast<int64_t>(m_inParam.passHeight) - height;
    const int64_t yOffset = band.YOffset() - added * m_inParam.yPassCount;
    // The copy into the spare band has to come before Create, which sets the band up anew at the
    // larger height.
    if (!Int_Fits(yOffset) || !m_spareBand.clone_from(band) ||
        !band.Create(band.Width(), m_inParam.passHeight, band.BitsPerPixel(), band.AlignBytesPerLine()))
    {
        KLOG(Error) << "failure: extending a band of " << height << " lines to " << m_inParam.passHeight;
        return false;
    }
    const int64_t bytesPerLine = band.BytesPerLine();
    if (height > 0)
        std::memcpy(band.m_buffer + added * bytesPerLine, m_spareBand.m_buffer, size_t(height * bytesPerLine));
    // Property_1 and YOffset are set again after Create, the first from the copy in the spare
    // band.
    band.Property_1(m_spareBand.Property_1());
    band.YOffset(static_cast<int>(yOffset));
    return true;
}

void Color2Head::Merge_AandonData()
{
    KLOG_SCOPE();
    std::vector<int> offsets;
    if (!RepairPattern_Get(m_inParam.repairMode, offsets))
    {
        // An unknown mode is logged and the band goes on unmerged; the stage does not stop.
        KLOG(Error) << "failure: repairMode = " << m_inParam.repairMode;
        return;
    }
    CBandData& band = *m_colorBand;
    int64_t moved = (static_cast<int64_t>(band.YOffset()) - m_savedYOffset) / m_inParam.yPassCount;
    if (moved < 1)
        moved = 0;
    // The two bands may differ in width; the shorter line limits the merge so that neither buffer
    // is overrun.
    const int64_t bytes = std::min(m_savedBand.BytesPerLine(), band.BytesPerLine());
    const int64_t height = band.Height();
    for (size_t i = 0; i < m_savedRows.size(); ++i)
    {
        const int64_t target = m_savedRows[i] - moved;
        m_savedRows[i] = static_cast<int>(std::max<int64_t>(target, INT_MIN));
        if (target < 0 || target >= height)
            continue;
        const uint8_t* saved = m_savedBand.m_buffer + static_cast<int64_t>(i) * m_savedBand.BytesPerLine();
        for (const int offset : offsets)
        {
            const int64_t line = target + offset;
            if (line >= 0 && line < height)
                Bytes_Or(band.m_buffer + line * band.BytesPerLine(), saved, bytes);
        }
    }
}

bool Color2Head::Save_NozzleAbandon_Data()
{
    KLOG_SCOPE();
    if (m_inParam.repairMode == 0 || m_abandonRows.empty())
        return true;
    const CBandData& band = *m_colorBand;
    // Sized for all abandoned rows, though fewer lines are filled when the band is short.
    if (!m_savedBand.Create(band.Width(), static_cast<int>(m_abandonRows.size()), band.BitsPerPixel(),
                            band.AlignBytesPerLine()))
    {
        KLOG(Error) << "failure: saved band of " << m_abandonRows.size() << " lines";
        return false;
    }
    m_savedRows.clear();
    m_savedYOffset = band.YOffset();
    const int64_t bytesPerLine = band.BytesPerLine();
    for (const int row : m_abandonRows)
    {
        if (row < 0 || row >= band.Height())
            continue;
        std::memcpy(m_savedBand.m_buffer + static_cast<int64_t>(m_savedRows.size()) * bytesPerLine,
                    band.m_buffer + row * bytesPerLine, size_t(bytesPerLine));
        m_savedRows.push_back(row);
    }
    return true;
}

bool Color2Head::Judge_OutputBuffer()
{
    // Each pool is given its own wait, so one call can last up to the head count times
    // kPoolWait_ms; the first pool without a free band ends it.
    for (const SHeadParam& head : m_headList)
        if (!head.pool->empty_wait_pop(kPoolWait_ms))
            return false;
    return true;
}

bool Color2Head::Process()
{
    KLOG_SCOPE();
    const CBandData& band = *m_colorBand;
    const int64_t count = m_inParam.duplicate.count;
    const int64_t distance = m_inParam.duplicate.distance < 0 ? -static_cast<int64_t>(m_inParam.duplicate.distance)
                                                              : m_inParam.duplicate.distance;
    // The first copy is shifted furthest and the last not at all. With count 3 and distance 5 the
    // shifts are 10, 5 and 0.
    const int64_t shift = count >= 2 ? distance * (count - m_copyCounter - 1) : 0;
    bool cut = false;
    if ((shift == 0 || shift >= band.Height()) && Lendable(band))
        cut = Output_Lend();
    else if (shift == 0 || shift >= band.Height())
        cut = Process_Normal(band);
    else
    {
        const int64_t yOffset = band.YOffset() - shift * m_inParam.yPassCount;
        // The spare band is free for this use, since the extension that also needs it ended in an
        // earlier state. The source band stays unchanged for the copies that follow.
        if (!Int_Fits(yOffset) || !m_spareBand.Create(band.Width(), static_cast<int>(shift + band.Height()),
                                                      band.BitsPerPixel(), band.AlignBytesPerLine()))
        {
            KLOG(Error) << "failure: copy " << m_copyCounter << " shifted by " << shift << " lines";
            return false;
        }
        const int64_t bytesPerLine = band.BytesPerLine();
        std::memcpy(m_spareBand.m_buffer + shift * bytesPerLine, band.m_buffer,
                    size_t(static_cast<int64_t>(band.Height()) * bytesPerLine));
        m_spareBand.Property_1(band.Property_1());
        m_spareBand.YOffset(static_cast<int>(yOffset));
        cut = Process_Normal(m_spareBand);
    }
    if (!cut)
    {
        KLOG(Error) << "failure: cutting copy " << m_copyCounter;
        return false;
    }
    ++m_bandCounter;
    ++m_copyCounter;
    return true;
}

bool Color2Head::Process_Normal(const CBandData& band)
{
    KLOG_SCOPE();
    const int64_t bytesPerLine = band.BytesPerLine();
    int64_t remaining = band.Height();
    int64_t source = 0;
    for (const SHeadParam& head : m_headList)
    {
        CBandData* out = nullptr;
        if (!head.pool->empty_pop(out, kPoolWait_ms))
        {
            KLOG(Error) << "failure: no free band for head " << head.headIndex;
            return false;
        }
        // The head's lines are copied and only the rows past the colour band's end are cleared.
        if (!out->Create_Uncleared(band.Width(), head.rows, band.BitsPerPixel(), band.AlignBytesPerLine()))
        {
            KLOG(Error) << "failure: head band of " << head.rows << " lines";
            head.pool->empty_push(out, kPoolWait_ms);
            return false;
        }
        const int64_t lines = std::clamp<int64_t>(remaining, 0, head.rows);
        if (lines > 0)
            std::memcpy(out->m_buffer, band.m_buffer + source * bytesPerLine, size_t(lines * bytesPerLine));
        if (lines < head.rows)
            std::memset(out->m_buffer + lines * bytesPerLine, 0, size_t((head.rows - lines) * bytesPerLine));
        source += head.rows - head.tailRows;
        remaining -= head.rows - head.tailRows;
        out->Property_1(band.Property_1());
        out->Index_Set(m_bandCounter);
        out->HeadIndex(head.headIndex);
        if (!head.pool->full_push(out, kPoolWait_ms))
        {
            KLOG(Error) << "failure: head band " << head.headIndex << " refused";
            head.pool->empty_push(out, kPoolWait_ms);
            return false;
        }
    }
    return true;
}

bool Color2Head::Lendable(const CBandData& band) const
{
    // One loan at a time, to one head, for one copy: after lending, the colour band has no data
    // left for a second cut.
    if (m_lentBand != nullptr || m_headList.size() != 1 || m_inParam.duplicate.count > 1)
        return false;
    const SHeadParam& head = m_headList.front();
    // A shorter band (the job's last) is lent too where its bytes hold the head's rows: the rows past
    // its end are cleared there, as the copy would clear them.
    const int64_t bytesPerLine = band.BytesPerLine();
    // The pool must hold a single band, because Lend_TakeBack expects the next free band to be the
    // lent one. A band taller than the head's rows would need trimming, and the last test makes
    // sure the lent bytes reach the head's full height.
    return head.pool->capacity() == 1 && band.Height() <= head.rows && band.Geometry_Check() &&
           band.m_validLen == bytesPerLine * band.Height() &&
           int64_t(band.buffer_capacity_get()) >= bytesPerLine * head.rows;
}

bool Color2Head::Output_Lend()
{
    KLOG_SCOPE();
    const SHeadParam& head = m_headList.front();
    CBandData* out = nullptr;
    if (!head.pool->empty_pop(out, kPoolWait_ms))
    {
        KLOG(Error) << "failure: no free band for head " << head.headIndex;
        return false;
    }
    CBandData& band = *m_colorBand;
    const int64_t lines = band.Height();
    if (lines < head.rows)
    {
        if (!band.Create_Uncleared(band.Width(), head.rows, band.BitsPerPixel(), band.AlignBytesPerLine()))
        {
            KLOG(Error) << "failure: head band of " << head.rows << " lines";
            head.pool->empty_push(out, kPoolWait_ms);
            return false;
        }
        const int64_t bytesPerLine = band.BytesPerLine();
        std::memset(band.m_buffer + lines * bytesPerLine, 0, size_t((head.rows - lines) * bytesPerLine));
    }
    // The head band's own bytes would only wait beside the lent ones.
    {
        const ExpandBuffer own = std::move(static_cast<ExpandBuffer&>(*out));
    }
    std::swap(static_cast<ExpandBuffer&>(*out), static_cast<ExpandBuffer&>(band));
    // The swap exchanges only the ExpandBuffer part, so the properties that describe the lines are
    // carried over separately.
    out->Property(band.Property());
    out->Property_1(band.Property_1());
    out->Index_Set(m_bandCounter);
    out->HeadIndex(head.headIndex);
    // Both pools count the lent bytes, so a negative hold of the same size takes one count away;
    // it is set to 0 when the loan ends.
    m_lentHold.Set(-int64_t(out->buffer_capacity_get()));
    m_lentBand = m_colorBand;
    m_lentHeadBand = out;
    // Cleared so that Input_Release does not return the emptied band while its bytes are away. The
    // loan is recorded before the push: if that is refused, the head band goes to the free side
    // and Finally can still take the bytes back.
    m_colorBand = nullptr;
    if (!head.pool->full_push(out, kPoolWait_ms))
    {
        KLOG(Error) << "failure: head band " << head.headIndex << " refused";
        head.pool->empty_push(out, kPoolWait_ms);
        return false;
    }
    return true;
}

int Color2Head::Lend_TakeBack(uint32_t ms)
{
    if (m_lentBand == nullptr)
        return 1;
    KLOG_SCOPE();
    CRyxPtrQueueBuffer<CBandData>& pool = *m_headList.front().pool;
    CBandData* out = nullptr;
    // The pool's one band is the lent one: nothing else can be free in it.
    if (!pool.empty_pop(out, ms))
        return 0;
    if (out != m_lentHeadBand)
    {
        KLOG(Error) << "failure: a head band other than the lent one is free";
        pool.empty_push(out, kPoolWait_ms);
        return -1;
    }
    // The bytes return to the colour band before either band goes back to its pool, since a band
    // in its pool may be taken again at once.
    std::swap(static_cast<ExpandBuffer&>(*out), static_cast<ExpandBuffer&>(*m_lentBand));
    if (!pool.empty_push(out, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the head band does not go back to its pool";
        delete out;
    }
    m_lentHold.Set(0);
    CBandData* lent = m_lentBand;
    m_lentBand = nullptr;
    m_lentHeadBand = nullptr;
    if (!m_inParam.input->empty_push(lent, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the lent colour band cannot go back";
        delete lent;
        return -1;
    }
    return 1;
}

bool Color2Head::Input_Release()
{
    KLOG_SCOPE();
    // A lent band stays until its bytes come back.
    if (m_colorBand == nullptr)
        return true;
    if (!m_inParam.input->empty_push(m_colorBand, kPoolWait_ms))
    {
        KLOG(Error) << "failure: the colour band cannot go back";
        return false;
    }
    m_colorBand = nullptr;
    return true;
}

void Color2Head::Last_Procedure()
{
    // Follows the last push, so that a reader who sees the flag and then finds no full band can
    // stop.
    for (const SHeadParam& head : m_headList)
        head.pool->complete_flag_set();
}
