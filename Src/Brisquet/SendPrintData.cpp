/*
 * Sends a single band from the caller's memory on its own thread and stops by itself once the
 * board reports every frame. Create stores the band and its frame figures, Prepare sets the state
 * machine to its start, and OneLoop moves on one step per call. After the handshake, states 4 to
 * 10 repeat for each set: choose its size, pack it, queue it, wait for completion and read the
 * board's count. State 11 is the successful end and stays in m_processState, where the caller can
 * read the outcome. The set rule and the set layout are shared with PacketSet_SendProcedure.
 */
#include "SendPrintData.h"

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "CTimeCounter.h"
#include "CustomConditionVariable.h"
#include "DLL_Helper.h"
#include "DLL_Internal.h"
#include "PacketSet_SendProcedure.h"
#include "PrintDataPrepare.h"

namespace
{
constexpr int Channel = 0;
constexpr unsigned Send_StepWaitMs = 100;
constexpr uint32_t ReadRetryMs = 1000;
const brisquet_detail::SHandshakeNames HandshakeNames{"m_bandIndex", "m_allFrameCount"};
} // namespace

CSendPrintData::CSendPrintData() : m_completeEvent(std::make_shared<CustomConditionVariable_Manual>())
{
}

// The wait is needed in this class because the thread calls its overrides and uses its members,
// which are gone by the time a base destructor runs.
CSendPrintData::~CSendPrintData()
{
    // The run must be gone before the send buffer goes.
    StopAndWaitExit(CTiberonClock::Infinite);
}

bool CSendPrintData::Create(int bandIndex, unsigned char* data, int dataLength, int byteCountOfEachFire,
                            int& frameCountOfEachFire)
{
    KLOG_SCOPE();
    // The running thread reads the band fields set below without a lock, so they may change only
    // between runs.
    if (IsRunning())
    {
        KLOG(Error) << "failure: band " << bandIndex << " given while a run is active";
        return false;
    }
    m_bandIndex = bandIndex;
    m_data = data;
    m_dataLength = dataLength;
    m_byteCountOfEachFire = byteCountOfEachFire;
    // When this fails, the band fields are already new but the frame figures are still the earlier
    // ones, so Start must not follow a false.
    if (!Calculate_All_FrameCount())
    {
        KLOG(Error) << "failure: band " << bandIndex;
        return false;
    }
    frameCountOfEachFire = m_frameCountOfEachFire;
    return true;
}

bool CSendPrintData::Calculate_All_FrameCount()
{
    KLOG_SCOPE();
    SFrameFigures figures;
    if (!SFrameFigures::Compute(m_dataLength, m_byteCountOfEachFire, m_maxBufferSize, figures))
    {
        KLOG(Error) << "failure: frame figures of band " << m_bandIndex;
        return false;
    }
    // Only a band without a whole fire may come without data; PrepareBuffer relies on this and
    // does not check the pointer again.
    if (figures.allFrameCount > 0 && m_data == nullptr)
    {
        KLOG(Error) << "failure: no data for " << figures.allFrameCount << " frames";
        return false;
    }
    m_frameCountOfEachFire = figures.frameCountOfEachFire;
    m_allFrameCount = figures.allFrameCount;
    m_actualDataSize = figures.actualDataSize;
    m_eachPacketSize = figures.eachPacketSize;
    m_maxStepPacketCount = figures.maxStepPacketCount;
    m_nextFrameIndex = 0;
    return true;
}

bool CSendPrintData::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure: prepare band " << m_bandIndex;
        return false;
    }
    // Also withdraws the success of the previous run, as IsNormalComplete tests for state 11.
    // Create does not touch the state, so the answer counts only after the new run has ended.
    m_processState = 1;
    m_nextFrameIndex = 0;
    m_setOutstanding = false;
    return true;
}

// The set is cancelled first, while m_sendBuffer, which it points into, still exists.
void CSendPrintData::Finally()
{
    Set_CancelOutstanding();
    CustomThreadBase::Finally();
}

// Has an effect only between a successful PacketSet_Add and the completion event. A failed cancel
// is logged and not repeated, because the flag is cleared either way.
void CSendPrintData::Set_CancelOutstanding()
{
    KLOG_SCOPE();
    if (!m_setOutstanding)
        return;
    if (!DDL_Helper::PacketSet_Cancel(Channel))
        KLOG(Error) << "failure: cancel the outstanding set of band " << m_bandIndex;
    else
        KLOG(Info) << "outstanding set of band " << m_bandIndex << " cancelled";
    m_setOutstanding = false;
}

// Overwrites the previous set's bytes. That is possible because this state is reached only after
// the handshake or after the last set's completion, when no set is queued. Frames the board lacks
// are packed again from m_data, so the caller's bytes are needed until the end of the run.
bool CSendPrintData::PrepareBuffer()
{
    KLOG_SCOPE();
    SFrameFigures figures;
    figures.frameCountOfEachFire = m_frameCountOfEachFire;
    figures.allFrameCount = m_allFrameCount;
    figures.actualDataSize = m_actualDataSize;
    figures.eachPacketSize = m_eachPacketSize;
    figures.maxStepPacketCount = m_maxStepPacketCount;
    figures.sendBufferSize = m_allFrameCount * m_eachPacketSize; // checked in 64 bits by Create
    // Only the set about to go is packed: the band's bytes are there for the whole run, and a copy of
    // the whole band in packets would be a second band held by the sender.
    return SFrameFigures::Packets_Build_Range(figures, m_bandIndex, m_data, m_byteCountOfEachFire, m_nextFrameIndex,
                                              m_stepPacketCount, m_sendBuffer);
}

// Only the board's count moves the band on. With 100 frames and a count of 60, the next set starts
// at frame 60 and the loop goes back to state 4; 100 leads to state 11; 101 is an error and ends
// the run.
bool CSendPrintData::Query_Result(int& nextState)
{
    KLOG_SCOPE();
    if (m_frameCount_Cur == m_allFrameCount)
    {
        nextState = 11;
        return true;
    }
    if (m_frameCount_Cur < m_allFrameCount)
    {
        m_nextFrameIndex = m_frameCount_Cur < 0 ? 0 : m_frameCount_Cur;
        nextState = 4;
        return true;
    }
    KLOG(Error) << "m_frameCount_Cur =" << m_frameCount_Cur << ", m_allFrameCount = " << m_allFrameCount
                << ", m_bandIndex = " << m_bandIndex;
    return false;
}

bool CSendPrintData::OneLoop()
{
    bool ok = true;
    switch (m_processState)
    {
    case 1:
        m_processState = 2;
        break;
    case 2:
        // A failed handshake leaves state 2 in place and is tried again, so no packet leaves
        // before the band is announced.
        if (brisquet_detail::BandDataStart_Handshake(Channel, m_bandIndex, m_allFrameCount, *this, HandshakeNames))
            m_processState = 3;
        break;
    case 3:
        m_processState = 4;
        break;
    case 4:
        m_boardAvailableSize = m_maxBufferSize;
        m_processState = 5;
        break;
    case 5:
        // Uses m_nextFrameIndex, so after a partly accepted set the size is worked out anew from
        // the frames still lacking.
        m_stepPacketCount = PacketSet_SendProcedure::StepPacketCount(
            m_boardAvailableSize, m_eachPacketSize, m_maxStepPacketCount, m_allFrameCount, m_nextFrameIndex);
        m_processState = 6;
        break;
    case 6:
        ok = PrepareBuffer();
        if (ok)
        {
            // The start index is 0 and not m_nextFrameIndex, because m_sendBuffer holds just this
            // set; the frame numbers inside the packets already count from the band's start.
            PacketSet_SendProcedure::PacketSet_Prepare(m_packetBufferSend, m_sendBuffer.m_buffer, 0, m_stepPacketCount,
                                                       m_eachPacketSize, m_completeEvent);
            m_processState = 7;
        }
        break;
    case 7:
        // A refusal keeps state 7, so the packed set is offered again without packing it a second
        // time.
        if (DDL_Helper::PacketSet_Add(Channel, m_packetBufferSend, Send_StepWaitMs))
        {
            m_setOutstanding = true;
            m_processState = 8;
        }
        break;
    case 8:
        // The bounded wait lets OneLoop return every 100 ms instead of blocking until the link is
        // done.
        if (m_completeEvent->WaitOne(Send_StepWaitMs))
        {
            m_setOutstanding = false;
            m_processState = 9;
        }
        break;
    case 9:
        // The count is read only after the set completed; a failed read is repeated after a pause
        // of up to a second.
        if (DLL_Internal::FrameCount_Cur_Get(Channel, m_frameCount_Cur))
            m_processState = 10;
        else
            WaitStop(ReadRetryMs);
        break;
    case 10:
    {
        int next = 0;
        ok = Query_Result(next);
        if (ok)
            m_processState = next;
        break;
    }
    case 11:
        // Returns directly and leaves the state at 11, which is how IsNormalComplete tells this
        // end from a stop or an error.
        Stop();
        return true;
    default:
        ok = false;
        break;
    }
    // Packing failures, a count above the band's total and unknown states end here, with the
    // failing state kept for the log.
    if (!ok)
    {
        KLOG(Error) << "m_processState = " << m_processState;
        Stop();
        return false;
    }
    return true;
}

bool CSendPrintData::Usage()
{
    KLOG_SCOPE();
    if (!DLL_Helper::Cmd_Print_Data_Clear() || !DLL_Helper::Cmd_Print_Job_Start())
    {
        KLOG(Error) << "failure: start the job";
        return false;
    }
    ExpandBuffer buffer;
    // 1048576000 bytes, which makes 1024000 fires of 1024 bytes.
    constexpr int BandSize = 0x3E800000;
    if (!buffer.buffer_valid_len(BandSize, true, true))
    {
        KLOG(Error) << "failure: band buffer of " << BandSize << " bytes";
        return false;
    }
    CTimeCounter timer("SendPrintData");
    // Declared after buffer and so destroyed before it: the sender's thread has ended by the time
    // the band bytes are freed.
    CSendPrintData sender;
    int framesPerFire = 0;
    if (!sender.Create(0, buffer.m_buffer, buffer.m_validLen, 1024, framesPerFire) || !sender.Start("SendPrintData"))
    {
        KLOG(Error) << "failure: start the band";
        return false;
    }
    // Waits in slices of 300 for as long as the band takes. The true that follows tells that the
    // run has ended, not how it ended.
    while (!sender.Wait_Exit(300))
    {
    }
    return true;
}
