/*
 * Runs one data channel as a state machine on its own thread: OneLoop does one step per call, and
 * m_processState remembers how far the band has come. States 1 and 2 wait for a filled item, 3
 * announces its band, 4 starts at frame 0, 5 to 11 loop over queueing a set, waiting for it and
 * asking the board for its frame count, and 12 and 13 give the item back. A step that cannot
 * finish yet leaves the state as it is, so the next call tries it again, while an error stops the
 * run. Owner and thread hand the item over through the pool, which Create makes, so Create comes
 * before Start.
 */
#include "PacketSet_SendProcedure.h"

#include <vector>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "CTimeCounter.h"
#include "CustomConditionVariable.h"
#include "DLL_Helper.h"
#include "DLL_Internal.h"

namespace
{
constexpr unsigned PacketSet_StepWaitMs = 100;
constexpr uint32_t PacketSet_ReadRetryMs = 1000;
constexpr uint32_t UsageWaitMs = 30000;
const brisquet_detail::SHandshakeNames PacketSet_HandshakeNames{"bandIndex", "allFrameCount"};
} // namespace

PacketSet_SendProcedure::PacketSet_SendProcedure() : m_completeEvent(std::make_shared<CustomConditionVariable_Manual>())
{
}

// The stop belongs in this destructor and not in the base one: OneLoop and Finally are overrides,
// and once this body and the members are gone a running thread could no longer call them.
PacketSet_SendProcedure::~PacketSet_SendProcedure()
{
    // The thread must be gone before the pool and the item in hand go.
    StopAndWaitExit(CTiberonClock::Infinite);
    // Not null when a run ended in mid-band: the item was popped and not yet returned, so it is
    // deleted here.
    delete m_input;
    m_input = nullptr;
}

bool PacketSet_SendProcedure::Create(int channel)
{
    KLOG_SCOPE();
    m_channel = channel;
    if (!queuePacketBuffer_Init())
    {
        KLOG(Error) << "failure: pool of channel " << channel;
        return false;
    }
    return true;
}

bool PacketSet_SendProcedure::queuePacketBuffer_Init()
{
    KLOG_SCOPE();
    auto pool = std::make_unique<CRyxPtrQueueBuffer<PrintDataPrepare>>();
    auto* item = new PrintDataPrepare();
    // On failure the item still belongs to this function, hence the delete. The member is set only
    // after success, so a null m_queuePacketBuffer marks a channel that cannot run.
    if (!pool->Create(std::vector<PrintDataPrepare*>{item}, "queuePacketBuffer", 0))
    {
        delete item;
        KLOG(Error) << "failure: create the pool";
        return false;
    }
    m_queuePacketBuffer = std::move(pool);
    return true;
}

// Like the three calls below, returns false as long as Create has not made the pool.
bool PacketSet_SendProcedure::PacketBuffer_empty_pop(PrintDataPrepare*& item, unsigned ms)
{
    return m_queuePacketBuffer && m_queuePacketBuffer->empty_pop(item, ms);
}

bool PacketSet_SendProcedure::PacketBuffer_empty_push(PrintDataPrepare* item, unsigned ms)
{
    return m_queuePacketBuffer && m_queuePacketBuffer->empty_push(item, ms);
}

bool PacketSet_SendProcedure::PacketBuffer_full_push(PrintDataPrepare* item, unsigned ms)
{
    return m_queuePacketBuffer && m_queuePacketBuffer->full_push(item, ms);
}

bool PacketSet_SendProcedure::PacketBuffer_send_completed(unsigned ms)
{
    return m_queuePacketBuffer && m_queuePacketBuffer->empty_wait_pop(ms);
}

void PacketSet_SendProcedure::Stop()
{
    CustomThreadBase::Stop();
}

bool PacketSet_SendProcedure::Prepare()
{
    KLOG_SCOPE();
    // State 2 uses the pool without a null check, so a run without one is refused here.
    if (!CustomThreadBase::Prepare() || !m_queuePacketBuffer)
    {
        KLOG(Error) << "failure: prepare channel " << m_channel;
        return false;
    }
    m_processState = 1;
    return true;
}

void PacketSet_SendProcedure::Finally()
{
    Set_CancelOutstanding();
    CustomThreadBase::Finally();
}

// The flag is true from a successful PacketSet_Add until the completion event is seen, the span in
// which the link may still need the buffer. It is cleared even when the cancel fails, so one set
// is cancelled at most once.
void PacketSet_SendProcedure::Set_CancelOutstanding()
{
    KLOG_SCOPE();
    if (!m_setOutstanding)
        return;
    if (!DDL_Helper::PacketSet_Cancel(m_channel))
        KLOG(Error) << "failure: cancel the outstanding set of channel " << m_channel;
    else
        KLOG(Info) << "outstanding set of channel " << m_channel << " cancelled";
    m_setOutstanding = false;
}

void PacketSet_SendProcedure::PacketSet_Prepare(SParam_PacketBufferSend& set, const unsigned char* start,
                                                int32_t nextFrameIndex, int32_t stepCount, int32_t packetSize,
                                                const std::shared_ptr<CustomConditionVariable_Manual>& completeEvent)
{
    // The set points into the band's buffer and copies nothing, so those bytes must stay unchanged
    // until the set completes or is cancelled. With 852-byte packets and nextFrameIndex 100 it
    // starts at byte 85200.
    set.buffer = start ? start + static_cast<size_t>(nextFrameIndex) * packetSize : nullptr;
    set.bufferSize = stepCount * packetSize;
    set.packetSize = packetSize;
    // Must happen before the set is queued: a signal left from the previous set would end the wait
    // at once, and a later reset could wipe out the new set's own signal.
    completeEvent->Reset();
    set.completeEvent = completeEvent;
}

// Halving the rest avoids a large set followed by a tiny one. With 852-byte packets and 10485760
// bytes available, n is 12307; of 20000 frames the first set takes 10000 and the second the
// remaining 10000, not 12307 and 7693. Whenever n is at least 1 and frames remain, the result is
// at least 1, so each set moves forward; a packetSize of 0 gives n = 0.
int32_t PacketSet_SendProcedure::StepPacketCount(int32_t availableSize, int32_t packetSize,
                                                 int32_t maxStepPacketCount, int32_t allFrameCount,
                                                 int32_t nextFrameIndex)
{
    int32_t n = packetSize > 0 ? availableSize / packetSize : 0;
    if (n > maxStepPacketCount)
        n = maxStepPacketCount;
    const int32_t rest = allFrameCount - nextFrameIndex;
    if (n >= rest)
        return rest;
    return n < rest / 2 ? n : rest / 2;
}

bool PacketSet_SendProcedure::Input_Get()
{
    PrintDataPrepare* item = nullptr;
    // An empty queue is the normal idle case: after 100 ms the false keeps OneLoop in state 2.
    if (!m_queuePacketBuffer->full_pop(item, PacketSet_StepWaitMs))
        return false;
    m_input = item;
    return true;
}

// The board's count decides what follows: equal to the band's total goes to release (12), less
// goes back for another set (5), and more cannot belong to this band and ends the run.
bool PacketSet_SendProcedure::Query_Result(int& nextState)
{
    KLOG_SCOPE();
    const int32_t all = m_input->allFrameCount();
    if (m_frameCount_Cur == all)
    {
        nextState = 12;
        return true;
    }
    if (m_frameCount_Cur < all)
    {
        KLOG(Info) << "allFrameCount = " << all << ", nextFrameIndex = " << m_nextFrameIndex;
        // The count is also the index of the first frame still lacking: 60 of 100 means that the
        // next set starts at frame 60, even if later frames were already sent. A negative count
        // restarts at 0.
        m_nextFrameIndex = m_frameCount_Cur < 0 ? 0 : m_frameCount_Cur;
        nextState = 5;
        return true;
    }
    KLOG(Error) << "m_frameCount_Cur =" << m_frameCount_Cur << ", allFrameCount = " << all
                << ", bandIndex = " << m_input->bandIndex();
    return false;
}

bool PacketSet_SendProcedure::Input_Release()
{
    KLOG_SCOPE();
    // m_input is cleared only after the push succeeded, so on failure the destructor still finds
    // and deletes the item.
    if (!m_queuePacketBuffer->empty_push(m_input, PacketSet_StepWaitMs))
    {
        KLOG(Error) << "failure: return the item of channel " << m_channel;
        return false;
    }
    m_input = nullptr;
    return true;
}

bool PacketSet_SendProcedure::OneLoop()
{
    bool ok = true;
    switch (m_processState)
    {
    case 1:
        m_processState = 2;
        break;
    case 2:
        if (Input_Get())
            m_processState = 3;
        break;
    case 3:
        // Must succeed before any packet goes out; a failed handshake is repeated on the next
        // call.
        if (brisquet_detail::BandDataStart_Handshake(m_channel, m_input->bandIndex(), m_input->allFrameCount(), *this,
                                                     PacketSet_HandshakeNames))
            m_processState = 4;
        break;
    case 4:
        m_nextFrameIndex = 0;
        m_processState = 5;
        break;
    case 5:
        m_boardAvailableSize = PrintDataPrepare::MaxBufferSize;
        m_processState = 6;
        break;
    case 6:
        m_stepPacketCount = StepPacketCount(m_boardAvailableSize, m_input->eachPacketSize(),
                                            m_input->maxStepPacketCount(), m_input->allFrameCount(),
                                            m_nextFrameIndex);
        m_processState = 7;
        break;
    case 7:
        PacketSet_Prepare(m_packetBufferSend, m_input->sendBuffer().m_buffer, m_nextFrameIndex, m_stepPacketCount,
                          m_input->eachPacketSize(), m_completeEvent);
        m_processState = 8;
        break;
    case 8:
        // When the link does not take the set within 100 ms, the same prepared set is offered
        // again, with nothing laid out anew.
        if (DDL_Helper::PacketSet_Add(m_channel, m_packetBufferSend, PacketSet_StepWaitMs))
        {
            m_setOutstanding = true;
            m_processState = 9;
        }
        break;
    case 9:
        if (m_completeEvent->WaitOne(PacketSet_StepWaitMs))
        {
            m_setOutstanding = false;
            m_processState = 10;
        }
        break;
    case 10:
        // A completed set says nothing about what the board holds, so its count is read each time.
        // A failed read keeps state 10 and is repeated after the pause.
        if (DLL_Internal::FrameCount_Cur_Get(m_channel, m_frameCount_Cur))
            m_processState = 11;
        else
            WaitStop(PacketSet_ReadRetryMs);
        break;
    case 11:
    {
        int next = 0;
        ok = Query_Result(next);
        if (ok)
            m_processState = next;
        break;
    }
    case 12:
        ok = Input_Release();
        if (ok)
            m_processState = 13;
        break;
    case 13:
        m_processState = 2;
        break;
    default:
        ok = false;
        break;
    }
    // Reached with an unexpected frame count, an item that could not be returned, or an unknown
    // state such as the initial 0.
    if (!ok)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    return true;
}

bool PacketSet_SendProcedure::Usage()
{
    KLOG_SCOPE();
    if (!DLL_Helper::Cmd_Print_Data_Clear() || !DLL_Helper::Cmd_Print_Job_Start())
    {
        KLOG(Error) << "failure: start the job";
        return false;
    }
    CTimeCounter timer("SendPrintData");
    PacketSet_SendProcedure procedure;
    if (!procedure.Create(0) || !procedure.Start("SendPrintData"))
    {
        KLOG(Error) << "failure: start the procedure";
        return false;
    }
    // It gets no band, so it would wait for one for ever: stop it after a bounded wait.
    if (!procedure.Wait_Exit(UsageWaitMs))
    {
        procedure.StopAndWaitExit(CTiberonClock::Infinite);
        KLOG(Error) << "failure: the procedure got no band within " << UsageWaitMs << " ms; stopped";
        return false;
    }
    return true;
}
