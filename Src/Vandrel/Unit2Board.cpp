#include "Unit2Board.h"

#include <algorithm>

#include "CBandData.h"
#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

namespace
{
constexpr uint32_t kPoolWait_ms = 100;
}

Unit2Board::Unit2Board() = default;

Unit2Board::~Unit2Board()
{
    Release();
}

int Unit2Board::LinesPerItem_Get(int totalLines, int threadCount)
{
    threadCount = std::max(threadCount, 1);
    return std::clamp(totalLines / threadCount, 1, kMaxLinesPerItem);
}

bool Unit2Board::Create(int threadCount, const CPrintUnitDataMap_Base& dataMap)
{
    KLOG_SCOPE();
    if (m_srcData)
    {
        KLOG(Error) << "failure: line generation already created";
        return false;
    }
    m_dataMap = &dataMap;
    if (!Create_SrcData())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!Create_LineGenerator(threadCount))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit2Board::Create_SrcData()
{
    KLOG_SCOPE();
    std::vector<SItemParam*> items;
    for (int i = 0; i < kRangeCount; ++i)
        items.push_back(new SItemParam());
    m_srcData = std::make_unique<Unit2Board_Line::RangePool>();
    if (!m_srcData->Create(items, "CUnit2Board", kRangeCount))
    {
        for (SItemParam* item : items)
            delete item;
        m_srcData.reset();
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit2Board::Create_LineGenerator(int count)
{
    KLOG_SCOPE();
    count = std::max(count, 1);
    for (int i = 0; i < count; ++i)
    {
        auto line = std::make_unique<Unit2Board_Line>(*this);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            ++m_linesAlive;
        }
        if (!line->Create(*m_srcData, *m_dataMap))
        {
            // Its thread never ran, so it never reports its end.
            Line_Ended();
            KLOG(Error) << "failure: line thread " << i << " of " << count;
            return false;
        }
        m_lineGenerator_list.push_back(std::move(line));
    }
    return true;
}

bool Unit2Board::Release()
{
    return Release_LineGenerator();
}

bool Unit2Board::Release_LineGenerator()
{
    KLOG_SCOPE();
    for (auto& line : m_lineGenerator_list)
        line->Stop();
    // Wake the threads asleep on the range pool: each that takes a stop range ends at once.
    if (m_srcData)
    {
        int alive = 0;
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            alive = m_linesAlive;
        }
        SItemParam* item = nullptr;
        for (int i = 0; i < alive && m_srcData->empty_pop(item, 0); ++i)
        {
            item->stop = true;
            if (!m_srcData->full_push(item, 0))
                delete item;
        }
    }
    bool ended = true;
    for (auto& line : m_lineGenerator_list)
        if (!line->Wait_Exit(CTiberonClock::Infinite))
        {
            KLOG(Error) << "failure: a line thread did not end";
            ended = false;
        }
    m_lineGenerator_list.clear();
    m_srcData.reset();
    m_unitDataList.clear();
    m_outputBand = nullptr;
    return ended;
}

bool Unit2Board::Mappable(const CBandData* band)
{
    return band && band->MapId() >= 0 && band->Width() > 0;
}

bool Unit2Board::Band_Fits(const CBandData& band) const
{
    const int64_t bits = int64_t(band.Width()) * band.BitsPerPixel();
    if (band.Height() < m_totalLines || !band.Geometry_Check() || bits > INT32_MAX ||
        int64_t(band.BytesPerLine()) * m_totalLines > band.m_validLen)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: unit " << band.UnitId() << " band of " << band.Height() << " lines ("
                    << band.m_validLen << " bytes of " << band.BytesPerLine() << " per line) for " << m_totalLines
                    << " lines";
        return false;
    }
    return true;
}

bool Unit2Board::Initialize(const std::vector<CBandData*>& unitDataList, CBandData& outputBand, int lines,
                            bool clearLines)
{
    KLOG_SCOPE();
    std::vector<const CBandData*> units;
    for (const CBandData* band : unitDataList)
        if (Mappable(band))
            units.push_back(band);
    m_outputBand = &outputBand;
    m_nextLine = 0;
    m_clearLines = clearLines;
    if (lines >= 0)
        m_totalLines = units.empty() && !clearLines ? 0 : lines;
    else
        m_totalLines = units.empty() ? 0 : units.front()->Height();
    const int threads = static_cast<int>(m_lineGenerator_list.size());
    // A band others may join is cut finer: more of its ranges are taken after a join, mapping it with the rest.
    m_linesPerItem = LinesPerItem_Get(m_totalLines, m_join != nullptr ? 4 * threads : threads);
    // Every band is read, and the board band written, over m_totalLines lines: check them all before
    // a line is dealt, so nothing is read or written past a buffer.
    for (const CBandData* band : units)
        if (!Band_Fits(*band))
            return false;
    if (m_totalLines > 0 && (outputBand.Height() < m_totalLines || !outputBand.Geometry_Check() ||
                             int64_t(outputBand.BytesPerLine()) * m_totalLines > outputBand.m_validLen))
    {
        if (units.empty())
            KLOG(Error) << "failure: board band of " << outputBand.Height() << " lines for " << m_totalLines
                        << " lines";
        else
            KLOG(Error) << "failure: board band of " << outputBand.Height() << " lines for " << m_totalLines
                        << " lines of unit " << units.front()->UnitId();
        return false;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_unitDataList = std::move(units);
    m_bandFailed = false;
    m_rangesOut = 0;
    m_joinWake = false;
    m_rangesMapped.clear();
    return true;
}

bool Unit2Board::GenerateBandData(const std::vector<CBandData*>& unitDataList, CBandData& outputBand, int lines,
                                  bool clearLines, const JoinFn& join)
{
    KLOG_SCOPE();
    if (!m_srcData || m_lineGenerator_list.empty())
    {
        KLOG(Error) << "failure: line generation not created";
        return false;
    }
    Join_Set(join ? &join : nullptr);
    if (!Initialize(unitDataList, outputBand, lines, clearLines))
    {
        Join_Set(nullptr);
        KLOG(Error) << "failure";
        return false;
    }
    bool dealt = true;
    while (m_nextLine < m_totalLines)
        if (!AddSourceLine())
        {
            dealt = false;
            break;
        }
    if (dealt && m_join != nullptr && m_totalLines > 0)
        dealt = Join_Run();
    const bool done = Last_Procedure();
    Join_Set(nullptr);
    if (!dealt || !done)
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

void Unit2Board::Join_Set(const JoinFn* join)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_join = join;
}

void Unit2Board::Join_Wake()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_joinWake = true;
    }
    m_changed.notify_all();
}

bool Unit2Board::Join_Take()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_joinWake = false;
    }
    std::vector<const CBandData*> joined;
    for (const CBandData* band : (*m_join)())
    {
        if (!Mappable(band))
            continue;
        if (!Band_Fits(*band))
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_bandFailed = true;
            return false;
        }
        joined.push_back(band);
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    m_unitDataList.insert(m_unitDataList.end(), joined.begin(), joined.end());
    return true;
}

bool Unit2Board::Join_Run()
{
    KLOG_SCOPE();
    // What came between the caller's last look and now.
    if (!Join_Take())
        return false;
    std::unique_lock<std::mutex> lock(m_mutex);
    uint64_t seen = ~uint64_t(0);
    for (;;)
    {
        if (m_bandFailed || m_linesAlive == 0)
            return false; // the line thread logged the cause; Last_Procedure reports a pool left
        seen = m_rangesBack;
        // Ranges back with fewer bands than are listed now map the rest apart; the range is dealt again
        // only once back, so no two threads ever write the same board lines.
        const int units = static_cast<int>(m_unitDataList.size());
        std::vector<SItemParam> again;
        for (auto it = m_rangesMapped.begin(); it != m_rangesMapped.end();)
            if (it->unitEnd < units)
            {
                SItemParam range = *it;
                range.unitFirst = range.unitEnd;
                range.unitEnd = units;
                range.clear = false;
                again.push_back(range);
                it = m_rangesMapped.erase(it);
            }
            else
                ++it;
        if (!again.empty())
        {
            lock.unlock();
            for (const SItemParam& range : again)
                if (!AddRange(range))
                    return false;
            lock.lock();
            continue;
        }
        // A band that came is taken even when every range is back: it joins, mapped apart.
        if (m_joinWake)
        {
            lock.unlock();
            if (!Join_Take())
                return false;
            lock.lock();
            continue;
        }
        if (m_rangesOut == 0)
            return true;
        CTiberonClock::Wait_ms(m_changed, lock, CTiberonClock::Infinite,
                               [&] { return m_joinWake || m_bandFailed || m_linesAlive == 0 || m_rangesBack != seen; });
    }
}

bool Unit2Board::AddSourceLine()
{
    SItemParam range;
    range.lineStart = m_nextLine;
    range.lineCount = std::min(m_linesPerItem, m_totalLines - m_nextLine);
    range.clear = m_clearLines;
    if (!AddRange(range))
        return false;
    m_nextLine += range.lineCount;
    return true;
}

bool Unit2Board::AddRange(const SItemParam& range)
{
    KLOG_SCOPE();
    for (;;)
    {
        // A range is free once it is back in the empty list (line threads report after the push).
        std::unique_lock<std::mutex> lock(m_mutex);
        CTiberonClock::Wait_ms(m_changed, lock, CTiberonClock::Infinite, [this] {
            return m_rangesOut < kRangeCount || m_linesAlive == 0 || m_bandFailed || (m_join && m_joinWake);
        });
        if (m_bandFailed)
            return false; // the line thread logged the cause
        if (m_linesAlive == 0)
        {
            KLOG(Error) << "failure: no line thread left, " << (m_totalLines - m_nextLine) << " lines not dealt";
            return false;
        }
        if (m_rangesOut < kRangeCount)
            break;
        lock.unlock();
        if (!Join_Take())
            return false;
    }
    SItemParam* item = nullptr;
    if (!m_srcData->empty_pop(item, kPoolWait_ms))
    {
        KLOG(Error) << "failure: no free range";
        return false;
    }
    item->lineStart = range.lineStart;
    item->lineCount = range.lineCount;
    item->stop = false;
    item->clear = range.clear;
    item->unitFirst = range.unitFirst;
    item->unitEnd = range.unitEnd;
    if (m_dealHook)
        m_dealHook(*item);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        ++m_rangesOut;
    }
    if (!m_srcData->full_push(item, kPoolWait_ms))
    {
        m_srcData->empty_push(item, kPoolWait_ms);
        Range_Done(false);
        KLOG(Error) << "failure: range of line " << item->lineStart << " not queued";
        return false;
    }
    return true;
}

std::vector<const CBandData*> Unit2Board::Units_Take(SItemParam& range) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const int listed = static_cast<int>(m_unitDataList.size());
    const int end = range.unitEnd < 0 ? listed : std::min(range.unitEnd, listed);
    const int first = std::clamp(range.unitFirst, 0, end);
    range.unitEnd = end;
    return std::vector<const CBandData*>(m_unitDataList.begin() + first, m_unitDataList.begin() + end);
}

bool Unit2Board::Last_Procedure()
{
    KLOG_SCOPE();
    std::unique_lock<std::mutex> lock(m_mutex);
    CTiberonClock::Wait_ms(m_changed, lock, CTiberonClock::Infinite,
                           [this] { return m_rangesOut == 0 || m_linesAlive == 0; });
    if (m_rangesOut > 0)
    {
        // Nobody is left to take them: put them back, so the pool stays whole.
        KLOG(Error) << "failure: every line thread has ended with " << m_rangesOut << " ranges left";
        SItemParam* item = nullptr;
        while (m_rangesOut > 0 && m_srcData->full_pop(item, 0))
        {
            m_srcData->empty_push(item, 0);
            --m_rangesOut;
        }
        m_bandFailed = true;
    }
    return !m_bandFailed;
}

bool Unit2Board::BandFailed() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_bandFailed;
}

void Unit2Board::Range_Done(bool ok, const SItemParam* done)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        --m_rangesOut;
        ++m_rangesBack;
        if (!ok)
            m_bandFailed = true;
        else if (done != nullptr && m_join != nullptr)
            m_rangesMapped.push_back(*done);
    }
    m_changed.notify_all();
}

void Unit2Board::Line_Ended()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        --m_linesAlive;
    }
    m_changed.notify_all();
}
