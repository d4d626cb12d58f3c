/*
 * Serves print clients through the bound component instead of its own sockets: VisionInterface
 * accepts, buffers and closes, and this class polls it for bytes and errors. OneLoop does one
 * state per call; the header comes in two parts, type word and rest, before the shared job states,
 * which start at 14 here and lead back to 3. Create binds the component before the thread starts,
 * and state 2 then creates the instance in m_vision, which Stop also uses from other threads.
 */
#include "COnlinePortMonitor_Ve2.h"

#include <algorithm>
#include <climits>
#include <vector>

#include "CCustomBoostLog.h"
#include "CDLL_Vision_Compress.h"
#include "CTiberonClock.h"
#include "VisionInterface.h"

namespace
{
// Pause between status checks, after an accept without a client, and between polls for header
// bytes.
constexpr uint32_t Ve2_StateWait_ms = 1000;
// While a chunk is short the component is asked again this often, so that its inflate-ahead (a few
// milliseconds of data) never runs dry behind a long nap.
constexpr uint32_t DataPoll_ms = 1;
const char* const Ve2_PoolName = "COnlinePortMonitor_Ve2";
} // namespace

COnlinePortMonitor_Ve2::COnlinePortMonitor_Ve2() : COnlinePortMonitor_Ve2(nullptr) {}

// A null binding is filled in by Create. The final 0 for the base means that message 41 is not
// repeated while a job waits to print.
COnlinePortMonitor_Ve2::COnlinePortMonitor_Ve2(std::unique_ptr<CDLL_Vision_Compress> binding)
    : COnlinePortMonitor_Base([this](void* dst, size_t n) { return Vision_Read(dst, n); }, Ve2_PoolName, 0),
      m_dllVisionCompress(std::move(binding))
{
}

// The order is fixed: the thread ends first because it uses the instance, then the instance is
// released, and the binding goes last because it supplies the release function.
COnlinePortMonitor_Ve2::~COnlinePortMonitor_Ve2()
{
    COnlinePortMonitor_Ve2::StopAndWaitExit(CTiberonClock::Infinite);
    VisionInterface* vision = m_vision.exchange(nullptr);
    if (vision && m_dllVisionCompress && !m_dllVisionCompress->ReleaseVision_Get().empty())
        m_dllVisionCompress->ReleaseVision_Get()();
    m_dllVisionCompress.reset();
}

bool COnlinePortMonitor_Ve2::Create_Vision_Compress()
{
    KLOG_SCOPE();
    if (!m_dllVisionCompress)
        m_dllVisionCompress = std::make_unique<CDLL_Vision_Compress>();
    // A binding that failed once is tried again, never taken as bound.
    if (m_dllVisionCompress->Initialize())
        return true;
    KLOG(Error) << "failure";
    return false;
}

// Binding comes before the start, because Create_Server on the new thread merely checks for it and
// fails without it.
bool COnlinePortMonitor_Ve2::Create()
{
    KLOG_SCOPE();
    if (!Create_Vision_Compress())
    {
        KLOG(Error) << "failure";
        return false;
    }
    if (!CustomThreadBase::Start("OnlinePortMonitor"))
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// Takes nothing until all n bytes are available, then reads them in one call. Growth of the
// available count restarts the time-out: for n = 1000, a rise from 0 to 400 sets a new deadline,
// and staying at 400 until then gives TimedOut.
EStreamRead COnlinePortMonitor_Ve2::Vision_Read(void* dst, size_t n)
{
    VisionInterface* vision = m_vision.load();
    // Data_Read takes a 32-bit length, so a larger n is refused instead of being cut short by the
    // cast.
    if (!vision || n > size_t(INT32_MAX))
        return EStreamRead::Error;
    // A chunk of the data also ends when the consumer has stopped the job; its close is no failure.
    const bool data = m_processState.load() == 19;
    // Below any real count, so the first pass counts as progress even with 0 bytes available and
    // sets the first deadline.
    int64_t progress = -1;
    int64_t deadline = 0;
    for (;;)
    {
        // State 19 is the job's byte step (14 + 5). In header reads the completion event is
        // ignored.
        if (IsStop() || (data && m_clientComplete.IsSet()))
            return EStreamRead::Closed;
        // The error first: bytes that came before the stream ended still count.
        const int64_t error = vision->Client_Error();
        const int64_t available = vision->Data_Available();
        if (available >= int64_t(n))
            return vision->Data_Read(dst, int32_t(n)) ? EStreamRead::Ok : EStreamRead::Error;
        if (error != 0)
            return EStreamRead::Closed;
        const int64_t now = CTiberonClock::Now_ms();
        if (available > progress)
        {
            progress = available;
            deadline = now + PrintDataStream_ReadTimeout_ms;
        }
        else if (now >= deadline)
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: nothing received for " << PrintDataStream_ReadTimeout_ms << " ms";
            return EStreamRead::TimedOut;
        }
        WaitStop(data ? DataPoll_ms : Ve2_StateWait_ms);
    }
}

// Also runs on other threads, through Stop and Client_Interrupt. Before state 2 has stored an
// instance it does nothing.
void COnlinePortMonitor_Ve2::ClientSocket_Close()
{
    VisionInterface* vision = m_vision.load();
    if (vision && !vision->Client_Close())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
    }
}

void COnlinePortMonitor_Ve2::Client_Interrupt()
{
    ClientSocket_Close();
}

// An ended stream alone is not enough: with an error set and 10 bytes still held, the client can
// still be served.
bool COnlinePortMonitor_Ve2::Client_IsGone()
{
    VisionInterface* vision = m_vision.load();
    return !vision || (vision->Client_Error() != 0 && vision->Data_Available() == 0);
}

EStreamRead COnlinePortMonitor_Ve2::Client_Discard(int64_t& bytes, int64_t& idle_ms)
{
    bytes = 0;
    int64_t lastByte = CTiberonClock::Now_ms();
    const auto ended = [&](EStreamRead how) {
        idle_ms = CTiberonClock::Now_ms() - lastByte;
        return how;
    };
    VisionInterface* vision = m_vision.load();
    if (!vision)
        return ended(EStreamRead::Error);
    std::vector<uint8_t> scratch(64 * 1024);
    while (!IsStop())
    {
        // Read before the count, so that an error together with 0 bytes means nothing is left. The
        // other way round, bytes arriving between the two calls could be dropped.
        const int64_t error = vision->Client_Error();
        const int64_t available = vision->Data_Available();
        if (available > 0)
        {
            // If 150000 bytes are available, they go in pieces of 65536, 65536 and 18928.
            const int32_t n = int32_t(std::min<int64_t>(available, int64_t(scratch.size())));
            if (!vision->Data_Read(scratch.data(), n))
                return ended(EStreamRead::Error);
            bytes += n;
            lastByte = CTiberonClock::Now_ms();
            continue;
        }
        if (error != 0)
            return ended(EStreamRead::Closed);
        if (CTiberonClock::Now_ms() - lastByte >= int64_t(PrintDataStream_DrainIdle_ms))
            return ended(EStreamRead::TimedOut);
        WaitStop(DataPoll_ms);
    }
    return ended(EStreamRead::Closed);
}

// Vision_Read returns Closed both for a lost client and for a consumer that finished early; the
// completion event tells them apart, and false keeps the job from being reported as broken.
bool COnlinePortMonitor_Ve2::ReadFailed_Report()
{
    if (m_clientComplete.IsSet())
        return false; // the consumer's own stop
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return true;
}

// Stop flag first, then the close: in the other order the server thread could take the closed
// stream for a client's own end and go back to listening.
void COnlinePortMonitor_Ve2::Stop()
{
    CustomThreadBase::Stop();
    ClientSocket_Close();
}

bool COnlinePortMonitor_Ve2::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure";
        return false;
    }
    KLOG(Info) << "Start";
    m_processState = 1;
    return true;
}

void COnlinePortMonitor_Ve2::Finally()
{
    KLOG_SCOPE();
    CustomThreadBase::Finally();
    // A thread that ends leaves no client waiting on an open connection.
    ClientSocket_Close();
    KLOG(Info) << "End";
}

bool COnlinePortMonitor_Ve2::Create_Server()
{
    KLOG_SCOPE();
    if (!m_dllVisionCompress || !m_dllVisionCompress->IsBound())
    {
        KLOG(Error) << "failure: the compression component is not bound";
        return false;
    }
    VisionInterface* vision = m_dllVisionCompress->CreateVision_Get()();
    if (!vision)
    {
        KLOG(Error) << "failure";
        return false;
    }
    // Stored before the server starts, so that the destructor releases the instance even if the
    // start fails.
    m_vision = vision;
    if (!vision->Server_Start())
    {
        KLOG(Error) << "failure";
        return false;
    }
    return true;
}

// m_vision is set here, since state 4 follows a successful Create_Server. Without a client the
// state stays 4, and the next OneLoop tries again.
void COnlinePortMonitor_Ve2::Step_Listening()
{
    KLOG_SCOPE();
    Listening_Begin();
    VisionInterface* vision = m_vision.load();
    if (!vision->Client_Accept())
    {
        WaitStop(Ve2_StateWait_ms);
        return;
    }
    // A client whose stream has already ended (it sent a whole job and closed before this accept) is
    // still served from what the component holds; one with nothing left to give is not.
    if (vision->Client_Error() != 0 && vision->Data_Available() == 0)
    {
        ClientSocket_Close();
        m_processState = 3;
        return;
    }
    KLOG(Info) << "Prepare_ProcessClient";
    m_processState = 5;
}

void COnlinePortMonitor_Ve2::Step_ReceiveTypeWord()
{
    if (m_stream->TypeWord_Receive() == EStreamRead::Ok)
    {
        m_processState = 8;
        return;
    }
    ClientSocket_Close();
    m_processState = 3;
}

// Of the types named here, QH alone goes on to its remaining header; the other three are turned
// away in states 10 to 12. These and unknown words end in 20, the job's client-close step (14 +
// 6).
void COnlinePortMonitor_Ve2::Process_FileHeaderInfoType()
{
    switch (m_stream->HeaderType())
    {
    case ERipFileHeadType_QH:
        m_processState = 9;
        return;
    case ERipFileHeadType_QOVA:
        m_processState = 10;
        return;
    case ERipFileHeadType_0x00005555:
        m_processState = 11;
        return;
    case ERipFileHeadType_0x6D626F71:
        m_processState = 12;
        return;
    default:
        CPrintDataStream::TypeWord_Refused_Log(m_stream->HeaderType());
        m_processState = 20;
        return;
    }
}

void COnlinePortMonitor_Ve2::Step_ReceiveHeaderRest()
{
    if (m_stream->HeaderRest_Receive() == EHeaderReceive::Accepted)
    {
        // Published before the state moves on, so that other threads can get the header by the
        // time the job's file is announced.
        HeaderForm_Publish();
        m_processState = 13;
        return;
    }
    ClientSocket_Close();
    m_processState = 3;
}

bool COnlinePortMonitor_Ve2::HotFolderFile_Accept(const std::wstring&)
{
    return true; // no job-file check: every written header is announced
}

bool COnlinePortMonitor_Ve2::OneLoop()
{
    if (IsStop())
        return false;
    switch (m_processState.load())
    {
    case 1:
        m_processState = 2;
        return true;
    case 2:
        if (!Create_Server())
            break;
        m_processState = 3;
        return true;
    case 3:
        if (Status_IsReady())
        {
            KLOG_SCOPE();
            KLOG(Info) << "Status is ready";
            m_processState = 4;
        }
        else
        {
            WaitStop(Ve2_StateWait_ms);
        }
        return true;
    case 4:
        Step_Listening();
        return true;
    case 5:
        Step_Client_IfReady(6, 3);
        return true;
    case 6:
        Client_Begin(7);
        return true;
    case 7:
        Step_ReceiveTypeWord();
        return true;
    case 8:
        Process_FileHeaderInfoType();
        return true;
    case 9:
        Step_ReceiveHeaderRest();
        return true;
    case 10:
    case 11:
    case 12:
    {
        // A header this variant does not serve ends its client, not the server.
        KLOG_SCOPE();
        KLOG(Error) << "failure: header type 0x" << std::hex << m_stream->HeaderType() << " is not served";
        m_processState = 20;
        return true;
    }
    // The printer may have left Ready while the header came in, so it is checked again before the
    // pool is made.
    case 13:
        if (Status_IsReady())
            m_processState = 14;
        else
            WaitStop(Ve2_StateWait_ms);
        return true;
    default:
        // Counted from 14: pool 14, file 15, wait for printing 16, chunk size 17, buffer 18, bytes
        // 19, client close 20, wait for the consumer 21. Vision_Read tests for 19 and refused
        // headers jump to 20, so a new first state must change those numbers too.
        return JobState_Run(14, 3);
    }
    // Reached when state 2 could not create or start the server; the thread then ends.
    return OneLoop_Fail();
}
