/*
 * Feeds band commands to the board from a thread of its own, one item at a time through a state
 * machine. The sender's calls fill items from a pool's free list and put them on its full list;
 * OneLoop takes one, checks it, builds the board record, sends it and returns the item to the free
 * list. Both sides share the pool, the atomic state and failure values and the completion event,
 * while m_itemMutex keeps Withdraw out of a running step. Create must succeed before anything is
 * queued. A failed step goes through Fail, which wakes a waiting sender and lets the loop run out.
 */
#include "BandInfo_SendProcedure.h"

#include <cstdlib>
#include <vector>

#include "CCustomBoostLog.h"
#include "CM_Helper.h"
#include "SendPrintCmd_Base.h"
#include "CRyxPtrQueueBuffer.h"
#include "CSerialize_MotorParam.h"
#include "CTiberonClock.h"
#include "DCC_Helper.h"
#include "EnumHelper.h"

namespace
{
// Items of one pool: one band's commands for every channel plus its completion item. The bound keeps
// the allocation sane for a channel count read from a damaged settings file.
constexpr int32_t MaxChannelCount = 1024;

// Takes 64 bits so that a negative or large field is compared as it is, not after narrowing: 256
// is refused rather than seen as 0.
bool Byte_Fits(int64_t value) { return value >= 0 && value <= 255; }
} // namespace

// One board record is allocated here and refilled for each band. Its type is only forward-declared
// in the header, so construction and destruction belong in this source file.
BandInfo_SendProcedure::BandInfo_SendProcedure() : m_bandBoard(std::make_unique<SBandInfo_Board>()) {}

BandInfo_SendProcedure::~BandInfo_SendProcedure()
{
    // The loop must be gone before the item, the pool and the board record it uses.
    Stop();
    Wait_Exit(CTiberonClock::Infinite);
    // An item in hand has been popped and is on neither list of the pool, so the pool would not
    // delete it.
    delete m_currentItem;
    m_currentItem = nullptr;
    if (m_pool)
    {
        // The pool's lists delete the items they still hold.
        m_pool.reset();
    }
}

bool BandInfo_SendProcedure::Create(const SInParam& param)
{
    KLOG_SCOPE();
    if (m_pool)
    {
        KLOG(Error) << "failure: already created";
        return false;
    }
    // Stored before the thread starts, because the steps read these parameters without a lock.
    m_param = param;
    KLOG(Info) << "channelCount=" << m_param.channelCount << ", xAccDis_pixel=" << m_param.xAccDis_pixel
               << ", m_xLimitPosition=" << m_param.xLimitPosition_pixel << ", freqDiv=" << m_param.frequencyDivision;
    // One item more than the channels, for the completion item: 8 channels give 9 items, so a
    // whole band can be queued before the thread has returned any.
    if (!QueueBandInfo_Create(m_param.channelCount + 1))
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Started last, since the steps use the pool without checking that it exists.
    if (!Start("BandInfo_SendProcedure"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

bool BandInfo_SendProcedure::QueueBandInfo_Create(int32_t count)
{
    KLOG_SCOPE();
    if (m_param.channelCount < 0 || m_param.channelCount > MaxChannelCount)
    {
        KLOG(Error) << "failure: channelCount = " << m_param.channelCount << " (0-" << MaxChannelCount << ")";
        return false;
    }
    std::vector<SItemParam*> items;
    items.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i)
        items.push_back(new SItemParam{});
    auto pool = std::make_unique<CRyxPtrQueueBuffer<SItemParam>>();
    // The pool owns the items once this succeeds; until then they are plain pointers that have to
    // be deleted here.
    if (!pool->Create(items, "BandInfo", count))
    {
        for (SItemParam* item : items)
            delete item;
        KLOG(Error) << "failure";
        return false;
    }
    m_pool = std::move(pool);
    return true;
}

// Expects an item already popped from the free list and filled in. On success it belongs to the
// thread, so the caller must not touch it again.
bool BandInfo_SendProcedure::Item_Queue(SItemParam* item)
{
    if (!m_pool->full_push(item, Poll_ms))
    {
        // Back to the free items rather than lost.
        m_pool->empty_push(item, 0);
        KLOG(Error) << "failure: the queue refused the item";
        return false;
    }
    return true;
}

bool BandInfo_SendProcedure::BandInfo_push(const SBandInfo_PrintData& printData)
{
    KLOG_SCOPE();
    if (!m_pool || IsFailed())
    {
        KLOG(Error) << "failure: the band-command thread " << (m_pool ? "has ended" : "was not created");
        return false;
    }
    SItemParam* item = nullptr;
    if (!m_pool->empty_pop(item, Poll_ms) || item == nullptr)
    {
        KLOG(Error) << "failure: no free item within " << Poll_ms << " ms (channel " << printData.channel
                    << ", index " << printData.index << ")";
        return false;
    }
    item->printData = printData;
    // Items are reused, and this one may have carried a completion item before. With the old
    // pointer left in, Check_Type would take the band for a completion item and never send it.
    item->completeEvent = nullptr;
    return Item_Queue(item);
}

bool BandInfo_SendProcedure::complete_signal_add()
{
    KLOG_SCOPE();
    if (!m_pool || IsFailed())
    {
        KLOG(Error) << "failure: the band-command thread " << (m_pool ? "has ended" : "was not created");
        return false;
    }
    SItemParam* item = nullptr;
    if (!m_pool->empty_pop(item, Poll_ms) || item == nullptr)
    {
        KLOG(Error) << "failure: no free item within " << Poll_ms << " ms for the completion item";
        return false;
    }
    // The event is manual and may still be set from the band before; it must be reset before the
    // item is queued, or the thread could set it first and the reset would erase that signal.
    m_completeEvent.Reset();
    // A failure between the look above and the reset set the event, which the reset took back: the
    // sender would wait for a completion nobody sends.
    if (IsFailed())
    {
        m_pool->empty_push(item, 0);
        m_completeEvent.Set();
        KLOG(Error) << "failure: the band-command thread has ended";
        return false;
    }
    item->printData = SBandInfo_PrintData{};
    item->completeEvent = &m_completeEvent;
    return Item_Queue(item);
}

// Waits for a step in progress, so a command already being sent is finished first. Without a pool
// there is nothing to take back, and just the event is set.
bool BandInfo_SendProcedure::Withdraw()
{
    KLOG_SCOPE();
    if (!m_pool)
    {
        m_completeEvent.Set();
        return true;
    }
    bool ok = true;
    {
        std::lock_guard<std::mutex> lock(m_itemMutex);
        const int queued = m_pool->full_element_count();
        if (!m_pool->move_buffer_full_2_empty())
            ok = false;
        if (m_currentItem != nullptr)
        {
            // The pointer is cleared once the pool has the item back; otherwise the item would be
            // owned twice and the destructor would delete it again.
            if (m_pool->empty_push(m_currentItem, 0))
                m_currentItem = nullptr;
            else
                ok = false;
        }
        // Any state that may refer to the item just taken away goes back to 2. State 1 gets there
        // by itself, and 11 has to stay so that a failed thread still ends.
        if (!IsFailed() && m_processState.load() >= 2 && m_processState.load() <= 10)
            m_processState = 2;
        // Silence measured for a withdrawn band must not count against the next one.
        m_watch.End();
        KLOG(Info) << "withdrawn: " << queued << " queued item(s)";
    }
    m_completeEvent.Set();
    if (!ok)
        KLOG(Error) << "failure";
    return ok;
}

bool BandInfo_SendProcedure::Prepare()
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

// Runs one state per call. Steps hold the item lock, but waits are taken after its release.
// Returning false ends the loop.
bool BandInfo_SendProcedure::OneLoop()
{
    // Waiting for an item happens without the item lock, so that Withdraw never waits on it.
    if (m_processState.load() == 3)
    {
        // This wait puts no item in hand; Step_Take does that under the lock. If Withdraw empties
        // the queue in between, Step_Take finds nothing and goes back to state 3.
        if (m_pool->full_wait_pop(Poll_ms))
            m_processState = 2;
        return true;
    }
    uint32_t pause_ms = 0;
    bool go = true;
    {
        std::lock_guard<std::mutex> lock(m_itemMutex);
        switch (m_processState.load())
        {
        case 1:
            m_processState = 2;
            break;
        case 2:
            go = Step_Take(pause_ms);
            break;
        case 3:
            break;  // Withdraw moved the state back meanwhile
        case 4:
            go = Check_Type();
            break;
        case 5:
            m_currentItem->completeEvent->Set();
            m_processState = 10;
            break;
        case 6:
            go = CheckParam();
            break;
        case 7:
            go = Judge_BandCmdQueue(pause_ms);
            break;
        case 8:
            go = BandInfo_Board_Prepare();
            break;
        case 9:
            go = Process();
            break;
        case 10:
            go = Input_Release();
            break;
        case 11:
            pause_ms = 1;
            go = false;
            break;
        default:
            go = false;
            break;
        }
    }
    if (pause_ms > 0)
        WaitStop(pause_ms);
    if (!go)
    {
        KLOG_SCOPE();
        // A requested stop is no error, and a failure was logged where it arose, so just an
        // unexpected end is reported with its state.
        if (!IsStop())
        {
            if (!IsFailed())
                KLOG(Error) << "m_processState = " << m_processState.load();
            Stop();
        }
    }
    return go;
}

bool BandInfo_SendProcedure::Step_Take(uint32_t& pause_ms)
{
    pause_ms = 0;
    SItemParam* item = nullptr;
    if (m_pool->full_pop(item, 0))
    {
        m_currentItem = item;
        m_processState = 4;
    }
    else
    {
        m_processState = 3;
    }
    return true;
}

bool BandInfo_SendProcedure::Check_Type()
{
    KLOG_SCOPE();
    if (m_currentItem == nullptr)
    {
        KLOG(Error) << "failure: no item in hand";
        return Fail(EFailure::Internal);
    }
    m_processState = m_currentItem->completeEvent != nullptr ? 5 : 6;
    return true;
}

bool BandInfo_SendProcedure::CheckParam()
{
    KLOG_SCOPE();
    const SBandInfo_PrintData& band = m_currentItem->printData;
    // 64-bit: a band whose run does not fit the board's 32-bit positions is outside the axis anyway.
    const int64_t acc = m_param.xAccDis_pixel;
    // Example: xStartPos 1000, 500 fires, frequency division 2 and run-up 300 give run 2000. A
    // positive band travels from 700 to 2300, a negative one from 2300 to 700. With xStartPos 200
    // the low end is -100 and the band is refused.
    const int64_t run = int64_t(band.xStartPos) + int64_t(band.fireCount) * m_param.frequencyDivision;
    int64_t start = 0;
    int64_t end = 0;
    if (CMotorParamHelper::DirIsPositive(band.xDir))
    {
        start = int64_t(band.xStartPos) - acc;
        end = run + acc;
    }
    else
    {
        start = run + acc;
        end = int64_t(band.xStartPos) - acc;
    }
    const int64_t limit = m_param.xLimitPosition_pixel;
    if (start >= 0 && start <= limit && end >= 0 && end <= limit)
    {
        m_processState = 7;
        return true;
    }
    if (!CM_Helper::post_message(EBrannochId::InvalidValue_Origin_JobWidth, nullptr, 0))
        KLOG(Error) << "failure: post message 20";
    KLOG(Error) << "startMovePos =" << start << " endMovePos = " << end << " m_xLimitPosition =" << limit;
    return Fail(EFailure::TravelOutside);
}

bool BandInfo_SendProcedure::Judge_BandCmdQueue(uint32_t& pause_ms)
{
    KLOG_SCOPE();
    const SBandInfo_PrintData& band = m_currentItem->printData;
    m_watch.Channel_Set(band.channel);
    // Opened on the first poll and left open over the following ones, so that silence adds up
    // instead of starting again every 100 ms.
    if (!m_watch.IsOpen())
        m_watch.Begin();
    bool full = false;
    if (!DCC_Helper::BandCmdQueue_FullStatus_Check(band.channel, full))
    {
        KLOG(Info) << "communicate warning!";
        // One failed read is not yet a failure: the state stays 7 and the read is repeated after
        // the pause, until the watch gives up.
        if (!m_watch.Answering())
        {
            KLOG(Error) << "failure: board not answering for " << m_watch.SilentFor_ms() << " ms (channel "
                        << band.channel << ", index " << band.index << ")";
            return Fail(EFailure::BoardSilent);
        }
        pause_ms = Poll_ms;
        return true;
    }
    m_watch.Read_Succeeded();
    if (full)
    {
        // A board that answers keeps its queue full as long as it likes: no limit here.
        pause_ms = Poll_ms;
        return true;
    }
    KLOG(Info) << "index = " << band.index << ", " << "xDir=" << EnumHelper::Enum2String_Eng(band.xDir) << ","
               << "frameCountOfFire=" << band.frameCountOfFire << "," << "fireCount=" << band.fireCount << ","
               << "xStartPos=" << band.xStartPos << "," << "speed=" << band.speed << "," << "yStep=" << band.yStep
               << "," << "freqDiv=" << m_param.frequencyDivision;
    m_processState = 8;
    return true;
}

bool BandInfo_SendProcedure::BandInfo_Board_Prepare()
{
    KLOG_SCOPE();
    const SBandInfo_PrintData& band = m_currentItem->printData;
    SBandInfo_Board& board = *m_bandBoard;
    board.xDir = CMotorParamHelper::Dir_2_Board(band.xDir);
    board.yDir = band.yStep >= 0 ? 1 : 0;
    // Sign and size travel separately: yStep -40 becomes yDir 0 and yStep 40, while 0 counts as
    // positive. Widening to 64 bits first keeps the absolute value defined even for the smallest
    // 32-bit number.
    board.yStep = static_cast<int32_t>(static_cast<uint32_t>(std::llabs(int64_t(band.yStep))));
    board.frameCountOfFire = band.frameCountOfFire;
    board.fireCount = band.fireCount;
    board.xStartPos = band.xStartPos;
    board.speed = band.speed;
    board.freqDiv = m_param.frequencyDivision;
    board.index = band.index;
    // The board takes these as single bytes; the packet layer refuses anything else every time, so
    // sending it again could never succeed.
    if (!Byte_Fits(board.frameCountOfFire) || !Byte_Fits(board.xDir) || !Byte_Fits(board.freqDiv) ||
        !Byte_Fits(board.yDir))
    {
        KLOG(Error) << "failure: index = " << band.index << " channel " << band.channel
                    << " frameCountOfFire = " << board.frameCountOfFire << ", xDirection = " << board.xDir
                    << ", freqDiv = " << board.freqDiv << ", yDirection = " << board.yDir << " (each 0-255)";
        return Fail(EFailure::ByteField);
    }
    m_processState = 9;
    return true;
}

bool BandInfo_SendProcedure::Process()
{
    KLOG_SCOPE();
    const int32_t channel = m_currentItem->printData.channel;
    if (!DCC_Helper::Cmd_Print_Band(channel, *m_bandBoard))
    {
        // Sent again at the next call, unless the board has gone silent meanwhile.
        KLOG(Error) << "Cmd_Print_Band(...) failure.";
        // Opened here if it is not running, because SilentFor_ms reports 0 for a closed watch. The
        // state stays 9, so the same record goes out again without another queue check.
        if (!m_watch.IsOpen())
            m_watch.Begin();
        if (!m_watch.Answering())
        {
            KLOG(Error) << "failure: board not answering for " << m_watch.SilentFor_ms() << " ms (channel "
                        << channel << ", index " << m_currentItem->printData.index << ")";
            return Fail(EFailure::BoardSilent);
        }
        return true;
    }
    // The watch closes with the sent command, so time spent idle before the next band is not
    // counted as silence.
    m_watch.End();
    m_processState = 10;
    return true;
}

bool BandInfo_SendProcedure::Input_Release()
{
    KLOG_SCOPE();
    if (m_currentItem != nullptr && !m_pool->empty_push(m_currentItem, Poll_ms))
    {
        KLOG(Error) << "failure: the free list refused the item";
        return Fail(EFailure::Internal);
    }
    m_currentItem = nullptr;
    m_processState = 2;
    return true;
}

// Called from the steps, with the item lock held.
bool BandInfo_SendProcedure::Fail(EFailure why)
{
    KLOG_SCOPE();
    // Set before the event at the end: a woken sender then sees IsFailed(), and
    // complete_signal_add, which resets the event first and looks at the failure afterwards,
    // cannot miss both.
    m_failure = why;
    m_watch.End();
    if (why == EFailure::BoardSilent)
    {
        KLOG(Error) << "board not answering";
        if (!CM_Helper::post_message(EBrannochId::Print_Cancel, nullptr, 0))
            KLOG(Error) << "failure: post message 18";
        CSendPrintCmd_Base::BoardLost_Tell();
    }
    // The item stays with the pool rather than in hand; nothing of it is sent.
    if (m_currentItem != nullptr && m_pool->empty_push(m_currentItem, 0))
        m_currentItem = nullptr;
    m_processState = 11;
    // A sender waiting for this band wakes now and finds the procedure failed.
    m_completeEvent.Set();
    // True although the step failed: OneLoop comes round once more, finds state 11 and ends the
    // thread there.
    return true;
}
