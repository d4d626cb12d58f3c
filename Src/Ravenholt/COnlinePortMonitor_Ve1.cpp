/*
 * Runs a TCP print server on one thread as a state machine: OneLoop does one state per call, and
 * the steps choose the next one by writing m_processState. A connection goes from the accept
 * through the wait for Ready and the header to the shared job states, which start at 15 here and
 * lead back to 3. While the thread runs, it alone reads and closes sockets; other threads merely
 * shut descriptors down under m_socketMutex, which ends a blocked accept or a waiting read.
 */
#include "COnlinePortMonitor_Ve1.h"

#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

#include <boost/asio.hpp>

#include "CCustomBoostLog.h"
#include "CPrintDataStream.h"
#include "CSerialize_DPOption.h"
#include "CTiberonClock.h"
#include "GC_Helper.h"
#include "JobInformation.h"
#include "PS_Helper.h"

namespace asio = boost::asio;
using asio::ip::tcp;

namespace
{
constexpr uint32_t Ve1_StateWait_ms = 1000;
constexpr int64_t Message41_Repeat_ms = 5000;
// Real-time slice of one poll while a read waits: the time-out itself runs on the clock.
constexpr int PollSlice_ms = 20;
const char* const Ve1_PoolName = "COnlinePortMonitor_Ve1";
} // namespace

struct COnlinePortMonitor_Ve1::SNet
{
    // Declared first so that it is destroyed last: the acceptor and the socket refer to it.
    asio::io_context ioContext;
    std::unique_ptr<tcp::acceptor> acceptor;
    std::unique_ptr<tcp::socket> socket;
    // Descriptors other threads shut down (under m_socketMutex); -1 when closed.
    int listenFd = -1;
    int clientFd = -1;
};

// The base is built before m_net, so the lambda must not be called during construction; it needs
// the socket of an accepted client.
COnlinePortMonitor_Ve1::COnlinePortMonitor_Ve1()
    : COnlinePortMonitor_Base([this](void* dst, size_t n) { return Socket_Read(dst, n); }, Ve1_PoolName,
                              Message41_Repeat_ms),
      m_net(std::make_unique<SNet>())
{
}

// Returns Ok only with all n bytes stored. Each piece restarts the time-out, so it limits silence
// and not the whole transfer: for n = 1000, a piece of 600 and then one of 400 each get the full
// wait.
EStreamRead COnlinePortMonitor_Ve1::Socket_Read(void* dst, size_t n)
{
    uint8_t* p = static_cast<uint8_t*>(dst);
    size_t got = 0;
    int64_t deadline = CTiberonClock::Now_ms() + PrintDataStream_ReadTimeout_ms;
    while (got < n)
    {
        boost::system::error_code ec;
        const size_t k = m_net->socket->read_some(asio::buffer(p + got, n - got), ec);
        if (!ec)
        {
            got += k;
            deadline = CTiberonClock::Now_ms() + PrintDataStream_ReadTimeout_ms;
            continue;
        }
        // Also the way out after a stop: the shutdown ends the stream, so this loop needs no stop
        // check of its own.
        if (ec == asio::error::eof)
            return EStreamRead::Closed;
        if (ec != asio::error::would_block && ec != asio::error::try_again && ec != asio::error::interrupted)
        {
            KLOG_SCOPE();
            KLOG(Error) << ec.message();
            return EStreamRead::Error;
        }
        pollfd pfd{m_net->socket->native_handle(), POLLIN, 0};
        const int r = ::poll(&pfd, 1, PollSlice_ms);
        if (r == 0 && CTiberonClock::Now_ms() >= deadline)
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: nothing received for " << PrintDataStream_ReadTimeout_ms << " ms";
            return EStreamRead::TimedOut;
        }
        if (r < 0 && errno != EINTR)
        {
            KLOG_SCOPE();
            KLOG(Error) << std::strerror(errno);
            return EStreamRead::Error;
        }
    }
    return EStreamRead::Ok;
}

// Peeks without taking the byte, so the header read still finds it. A peer that sent data and then
// closed is not gone until its bytes are read.
bool COnlinePortMonitor_Ve1::Client_IsGone()
{
    std::lock_guard<std::mutex> lock(m_socketMutex);
    if (m_net->clientFd < 0)
        return true;
    char c = 0;
    const ssize_t k = ::recv(m_net->clientFd, &c, 1, MSG_PEEK | MSG_DONTWAIT);
    if (k > 0)
        return false;
    if (k == 0)
        return true; // closed, nothing left
    return errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR;
}

EStreamRead COnlinePortMonitor_Ve1::Client_Discard(int64_t& bytes, int64_t& idle_ms)
{
    bytes = 0;
    std::vector<uint8_t> scratch(64 * 1024);
    int64_t lastByte = CTiberonClock::Now_ms();
    // Each return of the loop goes through here, so idle_ms is set however the drain ends: last
    // byte at clock 1000, end at 1250, gives 250.
    const auto ended = [&](EStreamRead how) {
        idle_ms = CTiberonClock::Now_ms() - lastByte;
        return how;
    };
    for (;;)
    {
        boost::system::error_code ec;
        const size_t k = m_net->socket->read_some(asio::buffer(scratch), ec);
        if (!ec)
        {
            bytes += int64_t(k);
            lastByte = CTiberonClock::Now_ms();
            continue;
        }
        if (ec == asio::error::eof)
            return ended(EStreamRead::Closed);
        if (ec != asio::error::would_block && ec != asio::error::try_again && ec != asio::error::interrupted)
            return ended(EStreamRead::Error);
        pollfd pfd{m_net->socket->native_handle(), POLLIN, 0};
        const int r = ::poll(&pfd, 1, PollSlice_ms);
        if (r == 0 && CTiberonClock::Now_ms() - lastByte >= int64_t(PrintDataStream_DrainIdle_ms))
            return ended(EStreamRead::TimedOut);
        if (r < 0 && errno != EINTR)
            return ended(EStreamRead::Error);
    }
}

// The thread must have ended before the sockets go, since it uses m_net and this class's
// overrides.
COnlinePortMonitor_Ve1::~COnlinePortMonitor_Ve1()
{
    COnlinePortMonitor_Ve1::StopAndWaitExit(CTiberonClock::Infinite);
    ClientSocket_Close();
    std::lock_guard<std::mutex> lock(m_socketMutex);
    if (m_net->acceptor)
    {
        boost::system::error_code ec;
        m_net->acceptor->close(ec);
        m_net->listenFd = -1;
    }
}

bool COnlinePortMonitor_Ve1::Create()
{
    if (CustomThreadBase::Start("OnlinePortMonitor"))
        return true;
    KLOG_SCOPE();
    KLOG(Error) << "failure";
    return false;
}

// Shuts down without closing: the descriptor stays valid for the server thread, which sees the
// stream end and closes it itself.
void COnlinePortMonitor_Ve1::Client_Interrupt()
{
    std::lock_guard<std::mutex> lock(m_socketMutex);
    if (m_net->clientFd >= 0)
        ::shutdown(m_net->clientFd, SHUT_RDWR);
}

// The stop is raised before the descriptors are touched, so that the woken server thread finds
// IsStop true instead of listening again.
void COnlinePortMonitor_Ve1::Stop()
{
    CustomThreadBase::Stop();
    {
        std::lock_guard<std::mutex> lock(m_socketMutex);
        // Wakes a blocked accept; the server thread closes the listener when it ends.
        if (m_net->listenFd >= 0 && ::shutdown(m_net->listenFd, SHUT_RDWR) != 0 && errno != ENOTCONN)
        {
            KLOG_SCOPE();
            KLOG(Info) << std::strerror(errno);
        }
    }
    Client_Interrupt();
}

bool COnlinePortMonitor_Ve1::Prepare()
{
    if (!CustomThreadBase::Prepare())
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        return false;
    }
    m_processState = 1;
    return true;
}

void COnlinePortMonitor_Ve1::Finally()
{
    CustomThreadBase::Finally();
    ClientSocket_Close();
}

// Harmless when nothing is open. The close and the reset of clientFd share one lock, because the
// system may reuse the number at once and a late shutdown would then hit a foreign descriptor.
void COnlinePortMonitor_Ve1::ClientSocket_Close()
{
    std::lock_guard<std::mutex> lock(m_socketMutex);
    if (!m_net->socket || !m_net->socket->is_open())
        return;
    boost::system::error_code ec;
    m_net->socket->shutdown(tcp::socket::shutdown_both, ec);
    m_net->socket->close(ec);
    if (ec)
    {
        KLOG_SCOPE();
        KLOG(Error) << ec.message();
    }
    m_net->clientFd = -1;
}

// The acceptor is stored only once it listens, so an exception before that leaves m_net as it was.
// With m_port 0 the system picks the port, hence the bound one is read back.
bool COnlinePortMonitor_Ve1::Create_Server()
{
    KLOG_SCOPE();
    try
    {
        auto acceptor = std::make_unique<tcp::acceptor>(m_net->ioContext);
        acceptor->open(tcp::v4());
        acceptor->set_option(asio::socket_base::reuse_address(true));
        acceptor->bind(tcp::endpoint(asio::ip::address_v4::any(), asio::ip::port_type(m_port)));
        acceptor->listen(asio::socket_base::max_listen_connections);
        m_boundPort = acceptor->local_endpoint().port();
        std::lock_guard<std::mutex> lock(m_socketMutex);
        m_net->listenFd = acceptor->native_handle();
        m_net->acceptor = std::move(acceptor);
        // A stop asked before the listener existed found nothing to wake.
        if (IsStop())
            ::shutdown(m_net->listenFd, SHUT_RDWR);
        return true;
    }
    catch (const boost::system::system_error& e)
    {
        KLOG(Error) << e.what();
    }
    catch (...)
    {
        KLOG(Error) << "Abnormal exception.";
    }
    KLOG(Error) << "failure";
    return false;
}

bool COnlinePortMonitor_Ve1::Step_Listening()
{
    KLOG_SCOPE();
    Listening_Begin();
    boost::system::error_code ec;
    auto socket = std::make_unique<tcp::socket>(m_net->ioContext);
    if (m_acceptFaults.load() > 0)
    {
        --m_acceptFaults;
        ec = asio::error::no_descriptors;
    }
    else
    {
        // Called without m_socketMutex, which Stop needs in order to wake it.
        m_net->acceptor->accept(*socket, ec);
    }
    // Tested before ec: a stop makes the accept fail too, and that must not count as an accept
    // error.
    if (IsStop())
        return false;
    if (ec)
    {
        // One failed accept ends no service: wait, then listen again.
        KLOG(Error) << ec.message() << "; failure";
        ++m_acceptErrors;
        WaitStop(Ve1_StateWait_ms);
        m_processState = 3;
        return true;
    }
    // The read loops depend on would-block to reach their poll and time-out; a blocking read_some
    // would hold them.
    socket->non_blocking(true, ec);
    {
        std::lock_guard<std::mutex> lock(m_socketMutex);
        m_net->socket = std::move(socket);
        m_net->clientFd = m_net->socket->native_handle();
        // A stop that came after the accept but before this lock found no client descriptor to
        // shut down.
        if (IsStop())
            ::shutdown(m_net->clientFd, SHUT_RDWR);
    }
    KLOG(Info) << "Prepare_ProcessClient";
    m_processState = 5;
    return true;
}

// An unknown type goes to 21, the job's client-close step (15 + 6); a failed read or a refused
// header is closed here at once.
bool COnlinePortMonitor_Ve1::Step_ReceiveHeader()
{
    switch (m_stream->Header_Receive())
    {
    case EHeaderReceive::Accepted:
        HeaderForm_Publish();
        m_processState = 14;
        return true;
    case EHeaderReceive::UnknownType:
        m_processState = 21;
        return true;
    case EHeaderReceive::ReadFailed:
    case EHeaderReceive::Refused:
        break;
    }
    ClientSocket_Close();
    m_processState = 3;
    return true;
}

bool COnlinePortMonitor_Ve1::HotFolderFile_Accept(const std::wstring& path)
{
    JobInformation jobInformation;
    if (jobInformation.Initialize(path))
        return true;
    KLOG_SCOPE();
    KLOG(Info) << "jobInformation.Initialize(...) failure;";
    return false;
}

bool COnlinePortMonitor_Ve1::ReadFailed_Report()
{
    KLOG_SCOPE();
    KLOG(Info) << "receive data cancelled. errMsg = "
               << (m_stream->LastRead() == EStreamRead::TimedOut ? "timed out" : "connection closed");
    return true;
}

bool COnlinePortMonitor_Ve1::OneLoop()
{
    if (IsStop())
        return false;
    switch (m_processState.load())
    {
    // The port is read once per thread start, so a changed option takes effect with the next
    // start.
    case 1:
        m_port = GC_Helper::DPOption().Common().PrintDataServer_Port();
        m_processState = 2;
        return true;
    case 2:
        if (!Create_Server())
            break;
        m_processState = 3;
        return true;
    // One wait for two places: 3 holds back listening, 14 holds back an accepted header before its
    // pool is made.
    case 3:
    case 14:
        if (Status_IsReady())
            m_processState = m_processState == 3 ? 4 : 15;
        else
            WaitStop(Ve1_StateWait_ms);
        return true;
    case 4:
        return Step_Listening();
    case 5:
        Step_Client_IfReady(6, 3);
        return true;
    case 6:
        Client_Begin(7);
        return true;
    case 7:
        return Step_ReceiveHeader();
    default:
        // Counted from 15: pool 15, file 16, wait for printing 17, chunk size 18, buffer 19, bytes
        // 20, client close 21, wait for the consumer 22. Step_ReceiveHeader jumps to 21 by number,
        // so a new first state must change it too.
        return JobState_Run(15, 3);
    }
    // Reached by the break of state 2: without a listener the thread ends.
    return OneLoop_Fail();
}
