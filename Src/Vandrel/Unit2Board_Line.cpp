#include "Unit2Board_Line.h"

#include <cstring>

#include "CBandData.h"
#include "CCustomBoostLog.h"
#include "CPrintUnitDataMap_Base.h"
#include "CTiberonClock.h"
#include "SSrcBandDataParam.h"
#include "Unit2Board.h"

namespace
{
// The wait for a range wakes on the pool's event; the time-out only lets a stop request through.
constexpr uint32_t kRangeWait_ms = 100;
constexpr uint32_t kPoolWait_ms = 100;
} // namespace

Unit2Board_Line::Unit2Board_Line(Unit2Board& dealer) : m_dealer(dealer) {}

Unit2Board_Line::~Unit2Board_Line()
{
    StopAndWaitExit(CTiberonClock::Infinite);
    delete m_currentItem;
    m_currentItem = nullptr;
}

bool Unit2Board_Line::Create(RangePool& srcData, const CPrintUnitDataMap_Base& dataMap)
{
    KLOG_SCOPE();
    m_srcData = &srcData;
    m_dataMap = &dataMap;
    if (!Start("Unit2Board_Line"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool Unit2Board_Line::Prepare()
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

void Unit2Board_Line::Finally()
{
    if (m_customParam)
        m_dataMap->CustomParam_Release(m_customParam);
    m_customParam = nullptr;
    m_dealer.Line_Ended();
    CustomThreadBase::Finally();
}

bool Unit2Board_Line::OneLoop()
{
    KLOG_SCOPE();
    bool ok = true;
    switch (m_processState)
    {
    case 1:
        m_customParam = m_dataMap->CustomParam_Create();
        m_processState = 2;
        return true;
    case 2: {
        SItemParam* item = nullptr;
        if (!m_srcData->full_pop(item, kRangeWait_ms))
            return true;
        if (item->stop)
        {
            m_srcData->empty_push(item, 0);
            return false;
        }
        m_currentItem = item;
        m_processState = 4;
        return true;
    }
    case 4:
        ok = Process();
        if (ok)
            m_processState = 5;
        break;
    case 5:
        ok = Input_Release();
        if (ok)
            m_processState = 2;
        break;
    default:
        ok = false;
        break;
    }
    if (ok)
        return true;
    KLOG(Error) << "m_processState = " << m_processState;
    // The range goes back failed, so that the dealer fails the band instead of waiting for it.
    if (m_currentItem)
    {
        SItemParam* item = m_currentItem;
        if (m_srcData->empty_push(item, kPoolWait_ms))
            m_currentItem = nullptr;
        m_dealer.Range_Done(false);
    }
    Stop();
    return false;
}

bool Unit2Board_Line::Process()
{
    KLOG_SCOPE();
    // Once the band has failed, its remaining ranges only go back.
    if (m_dealer.BandFailed())
        return true;
    const int end = m_currentItem->lineStart + m_currentItem->lineCount;
    if (m_currentItem->clear)
    {
        CBandData& board = m_dealer.OutputBand();
        std::memset(board.m_buffer + int64_t(m_currentItem->lineStart) * board.BytesPerLine(), 0,
                    size_t(int64_t(m_currentItem->lineCount) * board.BytesPerLine()));
    }
    const std::vector<const CBandData*> units = m_dealer.Units_Take(*m_currentItem);
    for (int line = m_currentItem->lineStart; line < end; ++line)
        for (const CBandData* band : units)
            if (!MapBandData_Line_OneInput(line, *band))
            {
                KLOG(Error) << "failure: line " << line << ", unit " << band->UnitId() << " map id " << band->MapId();
                return false;
            }
    return true;
}

bool Unit2Board_Line::Input_Release()
{
    KLOG_SCOPE();
    // What was mapped, told after the range is back: the dealer may deal it again at once.
    const SItemParam done = *m_currentItem;
    if (!m_srcData->empty_push(m_currentItem, kPoolWait_ms))
    {
        KLOG(Error) << "failure";
        return false;
    }
    m_currentItem = nullptr;
    m_dealer.Range_Done(true, &done);
    return true;
}

bool Unit2Board_Line::MapBandData_Line_OneInput(int line, const CBandData& band)
{
    CBandData& board = m_dealer.OutputBand();
    const SSrcBandDataParam param(band.MapId(), static_cast<int>(band.UnitDir()), band.BitsPerPixel() * band.Width(),
                                  m_customParam);
    const unsigned char* src = band.m_buffer + int64_t(line) * band.BytesPerLine();
    unsigned char* dst = board.m_buffer + int64_t(line) * board.BytesPerLine();
    return m_dataMap->MapData_Line(param, src, dst, board.BytesPerLine());
}
