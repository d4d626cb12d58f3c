/*
 * Takes head bands from one input pool and deals their lines out in turn to one output pool per
 * unit, on a thread of its own. OneLoop runs the work as a state machine: take a band, mask its
 * overlapping ends in place, wait for empty unit bands, copy the lines, give the head band back.
 * Create must build the pools before it starts the thread, since the loop reads the parameters and
 * the pool list without a lock. Once the input is complete and drained, the output pools are
 * marked complete and the thread ends.
 */
#include "Head2Unit.h"

#include <algorithm>
#include <cstring>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "OverlapMask.h"

namespace
{
constexpr uint32_t kPoolWait_ms = 100;
constexpr uint32_t kExitWait_ms = 5000;

// Copies through memcpy because a band or mask line may start at an address that is not a multiple
// of 8.
uint64_t Word_Load(const uint8_t* bytes)
{
    uint64_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

void Word_And(uint8_t* bytes, uint64_t mask)
{
    const uint64_t word = Word_Load(bytes) & mask;
    std::memcpy(bytes, &word, sizeof word);
}
} // namespace

Head2Unit::Head2Unit() = default;

Head2Unit::~Head2Unit()
{
    KLOG_SCOPE();
    Stop();
    if (!Wait_Exit(kExitWait_ms))
    {
        KLOG(Error) << "failure: \"" << ThreadName() << "\" still runs after " << kExitWait_ms << " ms";
        // The wait without limit keeps the deletes below from running while the thread can still
        // use the band or the pools.
        Wait_Exit(CTiberonClock::Infinite);
    }
    // The thread gave its band back when it ended; one still held could not go back.
    delete m_headBand;
    m_headBand = nullptr;
    Clear_OutputProcessor();
}

bool Head2Unit::Create(const SInParam& param)
{
    KLOG_SCOPE();
    if (joinable() || param.input == nullptr || param.unitItems.empty())
    {
        KLOG(Error) << "failure: no input pool or no unit";
        return false;
    }
    // The input pool and the masks are held by pointer and not deleted here, so they must outlive
    // the thread.
    m_inParam = param;
    if (!Create_OutputProcessor())
    {
        KLOG(Error) << "failure: output pools";
        return false;
    }
    if (!Start("CHead2Unit"))
    {
        KLOG(Error) << "failure: the thread does not start";
        return false;
    }
    return true;
}

bool Head2Unit::Create_OutputProcessor()
{
    KLOG_SCOPE();
    // Pools left by a failed attempt go first, so a repeated Create does not append to them.
    Clear_OutputProcessor();
    m_outputList.reserve(m_inParam.unitItems.size());
    SDataLocation location = m_inParam.input->DataLocation();
    for (size_t i = 0; i < m_inParam.unitItems.size(); ++i)
    {
        auto* pool = new CBandDataQueueBuffer();
        if (!pool->Create_Growing("CHead2Unit", kOutputPoolBands))
        {
            KLOG(Error) << "failure: pool of unit item " << i;
            // This pool is not in m_outputList yet, so Clear_OutputProcessor would not reach it.
            delete pool;
            return false;
        }
        location.unitIndex = static_cast<int32_t>(i);
        pool->DataLocation(location);
        m_outputList.push_back(pool);
    }
    return true;
}

void Head2Unit::Clear_OutputProcessor()
{
    for (CBandDataQueueBuffer* pool : m_outputList)
        delete pool;
    m_outputList.clear();
}

bool Head2Unit::Prepare()
{
    const bool prepared = CustomThreadBase::Prepare();
    m_processState = 1;
    if (!prepared)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
    }
    return prepared;
}

void Head2Unit::Finally()
{
    // The owner deletes the stages downstream first, so the input pool is still there.
    Input_Release();
}

// Does one step per call; false ends the work. A band takes states 2, 4, 5, 6, 7 and back to 2.
// With no band, state 3 chooses between another try (2) and the end (8).
bool Head2Unit::OneLoop()
{
    // Kept for the log, because m_processState has already moved on when a failure is reported.
    const int state = m_processState;
    bool ok = true;
    switch (m_processState)
    {
    case 1:
        ok = Initialize();
        m_processState = 2;
        break;
    case 2:
        m_processState = Input_Get() ? 4 : 3;
        break;
    case 3:
        m_processState = Judge_Complete_Flag() ? 8 : 2;
        break;
    case 4:
        ok = HeadOverlap_Mask();
        m_processState = 5;
        break;
    case 5:
        // A full set of empty bands may take several calls; until then the state stays 5 and the
        // masked head band stays held.
        if (JudgeOutputBuffer())
            m_processState = 6;
        break;
    case 6:
        ok = Process();
        m_processState = 7;
        break;
    case 7:
        ok = Input_Release();
        m_processState = 2;
        break;
    case 8:
        ok = Last_Procedure();
        if (ok)
        {
            Stop();
            return false;
        }
        break;
    default:
        ok = false;
        break;
    }
    if (!ok)
    {
        // A step that fails while a stop is under way is not logged. After a failure the output
        // pools stay without their complete flag, which is what the owner's StageFailure_Get looks
        // for.
        if (!IsStop())
        {
            KLOG_SCOPE();
            KLOG(Error) << "m_processState = " << state;
        }
        Stop();
        return false;
    }
    return true;
}

bool Head2Unit::Initialize()
{
    return true;
}

bool Head2Unit::Input_Get()
{
    CBandData* band = nullptr;
    if (!m_inParam.input->full_pop(band, kPoolWait_ms))
        return false;
    m_headBand = band;
    return true;
}

bool Head2Unit::Judge_Complete_Flag() const
{
    // The flag must be read before the pool. In the other order the producer could push its last
    // band and set the flag between the two tests, and that band would be lost.
    return m_inParam.input->complete_flag_get() && !m_inParam.input->full_wait_pop(0);
}

// Clears each band bit whose mask bit is 0, with the mask line repeated along the band line. Lines
// are done in 8-byte words, the last 0 to 7 bytes singly.
bool Head2Unit::MaskSrc_2_Dst(uint8_t* band, int64_t bytesPerLine, int64_t lineCount, const uint8_t* mask,
                              int64_t maskBytesPerLine)
{
    // A length of 0 would make b % m below divide by zero.
    if (maskBytesPerLine < 1)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: mask lines of " << maskBytesPerLine << " bytes";
        return false;
    }
    if (bytesPerLine < 1 || lineCount < 1)
        return true;
    const int64_t m = maskBytesPerLine;
    const int64_t words = bytesPerLine / 8;
    // The mask line repeated over a whole number of words (its length a multiple of 8 and of m), or over
    // the band line when that is shorter, so that word j of a band line takes pattern word j mod length.
    int64_t period = m;
    while (period % 8 != 0)
        period += m;
    // For example, m = 3 gives a period of 24 bytes. A band line of 100 bytes then uses 3 pattern
    // words over 12 words, and bytes 96 to 99 take mask bytes 0, 1, 2, 0. A line of 10 bytes needs
    // only 16 pattern bytes.
    const int64_t patternBytes = std::min(period, (bytesPerLine + 7) / 8 * 8);
    const int64_t patternWords = patternBytes / 8;
    std::vector<uint8_t> pattern(static_cast<size_t>(patternBytes));
    for (int64_t r = 0; r < lineCount; ++r)
    {
        const uint8_t* maskLine = mask + r * m;
        uint8_t* line = band + r * bytesPerLine;
        const uint8_t* words_from = maskLine;
        // When m is a multiple of 8 the period is m itself, so the words are read straight from
        // the mask line without a copy.
        if (m % 8 != 0 || m < patternBytes)
        {
            for (int64_t b = 0; b < patternBytes; b += m)
                std::memcpy(pattern.data() + b, maskLine, static_cast<size_t>(std::min(m, patternBytes - b)));
            words_from = pattern.data();
        }
        int64_t p = 0;
        for (int64_t j = 0; j < words; ++j)
        {
            Word_And(line + j * 8, Word_Load(words_from + p * 8));
            if (++p == patternWords)
                p = 0;
        }
        for (int64_t b = words * 8; b < bytesPerLine; ++b)
            line[b] &= maskLine[b % m];
    }
    return true;
}

bool Head2Unit::HeadOverlap_Mask()
{
    KLOG_SCOPE();
    CBandData& band = *m_headBand;
    if (!band.Geometry_Check())
    {
        KLOG(Error) << "failure: head band geometry";
        return false;
    }
    const int64_t height = band.Height();
    const int64_t bytesPerLine = band.BytesPerLine();
    if (const OverlapMask* mask = m_inParam.overlapMask_head)
    {
        // Mask line r serves head line r.
        const int64_t lines = std::min<int64_t>({m_inParam.headOverlap.overlapNozzles_Head, height, mask->Rows()});
        if (lines > 0 && !MaskSrc_2_Dst(band.m_buffer, bytesPerLine, lines, mask->Mask_head(), mask->BytesPerLine()))
        {
            KLOG(Error) << "failure: head-end mask";
            return false;
        }
    }
    if (const OverlapMask* mask = m_inParam.overlapMask_tail)
    {
        // Mask line r serves head line height - tailRows + r; lines before the band are left out.
        const int64_t tailRows = m_inParam.headOverlap.overlapNozzles_Tail;
        const int64_t start = height - tailRows;
        const int64_t firstRow = std::max<int64_t>(0, -start);
        const int64_t lines = std::min<int64_t>(tailRows, mask->Rows()) - firstRow;
        if (tailRows > 0 && lines > 0 &&
            !MaskSrc_2_Dst(band.m_buffer + (start + firstRow) * bytesPerLine, bytesPerLine, lines,
                           mask->Mask_tail() + firstRow * mask->BytesPerLine(), mask->BytesPerLine()))
        {
            KLOG(Error) << "failure: tail-end mask";
            return false;
        }
    }
    return true;
}

// Only tests and takes nothing. Process treats a missing empty band as a failure, so the waiting
// has to happen here.
bool Head2Unit::JudgeOutputBuffer()
{
    for (CBandDataQueueBuffer* pool : m_outputList)
        if (!pool->empty_wait_pop(kPoolWait_ms))
            return false;
    return true;
}

bool Head2Unit::Process()
{
    KLOG_SCOPE();
    for (size_t i = 0; i < m_outputList.size(); ++i)
    {
        CBandDataQueueBuffer& pool = *m_outputList[i];
        CBandData* unitBand = nullptr;
        if (!pool.empty_pop(unitBand, kPoolWait_ms))
        {
            KLOG(Error) << "failure: no empty band in pool " << i;
            return false;
        }
        if (!ProcessOneUnit(i, *unitBand))
        {
            // The band goes back to the empty side of its pool; unit bands already pushed to
            // earlier pools stay there.
            pool.empty_push(unitBand, kPoolWait_ms);
            return false;
        }
        if (!pool.full_push(unitBand, kPoolWait_ms))
        {
            KLOG(Error) << "failure: pool " << i << " takes no band";
            pool.empty_push(unitBand, kPoolWait_ms);
            return false;
        }
    }
    return true;
}

bool Head2Unit::ProcessOneUnit(size_t item, CBandData& unitBand) const
{
    const CBandData& head = *m_headBand;
    const SUnitItem& unit = m_inParam.unitItems[item];
    if (!unitBand.Create_Uncleared(head.Width(), unit.height, head.BitsPerPixel(), head.AlignBytesPerLine()))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: unit band of " << head.Width() << " x " << unit.height;
        return false;
    }
    const int64_t units = static_cast<int64_t>(m_inParam.unitItems.size());
    const int64_t lines = static_cast<int64_t>(unit.height) - unit.marginFront - unit.marginBack;
    // Direction 1 swaps the margins, so the back margin then lies before the first copied row.
    const int64_t first = m_inParam.yDirection == 1 ? unit.marginBack : unit.marginFront;
    const int64_t bytes = std::min(unitBand.BytesPerLine(), head.BytesPerLine());
    // Unit line first + j takes head line item + j * units; lines outside either band are left out.
    const int64_t jFirst = std::max<int64_t>(0, -first);
    const int64_t jEnd = std::min({lines, static_cast<int64_t>(unit.height) - first,
                                   (head.Height() - static_cast<int64_t>(item) + units - 1) / units});
    const int64_t unitBytesPerLine = unitBand.BytesPerLine();
    // Only the rows (and line ends) that take no head line are cleared: no zero fill of the whole band.
    const int64_t rowBegin = jEnd > jFirst ? first + jFirst : 0;
    // Height 8, first 2 and jEnd 4 fill rows 2 to 5, so rows 0, 1, 6 and 7 are cleared. With
    // nothing to copy both limits are 0 and the second memset clears the whole band.
    const int64_t rowEnd = jEnd > jFirst ? first + jEnd : 0;
    // Shorter head lines would leave old bytes at the end of each copied row, since the band was
    // created uncleared.
    if (bytes < unitBytesPerLine)
        std::memset(unitBand.m_buffer, 0, static_cast<size_t>(unit.height * unitBytesPerLine));
    else
    {
        std::memset(unitBand.m_buffer, 0, static_cast<size_t>(rowBegin * unitBytesPerLine));
        std::memset(unitBand.m_buffer + rowEnd * unitBytesPerLine, 0,
                    static_cast<size_t>((unit.height - rowEnd) * unitBytesPerLine));
    }
    for (int64_t j = jFirst; j < jEnd; ++j)
        std::memcpy(unitBand.m_buffer + (first + j) * unitBytesPerLine,
                    head.m_buffer + (static_cast<int64_t>(item) + j * units) * head.BytesPerLine(),
                    static_cast<size_t>(bytes));
    unitBand.Property_1(head.Property_1());
    // The index is the position in unitItems, which also selects the pool and the first head line;
    // the id comes from the unit's parameters.
    unitBand.UnitIndex(static_cast<int>(item));
    unitBand.UnitId(unit.unitId);
    return true;
}

bool Head2Unit::Input_Release()
{
    // Makes a second call harmless: Finally calls this again after state 7 has already given the
    // band back.
    if (m_headBand == nullptr)
        return true;
    if (!m_inParam.input->empty_push(m_headBand, kPoolWait_ms))
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: the head band cannot go back";
        return false;
    }
    // Cleared only after the push succeeds, so a band that could not go back is still held for
    // another try or for the destructor to delete.
    m_headBand = nullptr;
    return true;
}

// Runs after the last full_push, so a consumer that tests flag and pool in the order of
// Judge_Complete_Flag misses no band.
bool Head2Unit::Last_Procedure()
{
    for (CBandDataQueueBuffer* pool : m_outputList)
        pool->complete_flag_set();
    return true;
}
