/*
 * Serves one TCP client at a time: Listen opens the port, Accept blocks for a client and stores
 * its socket, and Read_Exact and Write_All then move bytes over it in non-blocking steps with
 * polls between. Other threads end a blocked call through Client_Drop or Interrupt, which set a
 * flag and shut the descriptor down but leave the closing to others. m_fdMutex guards the
 * descriptor numbers, writeMutex the socket during a write; where both are held, writeMutex is
 * taken first.
 */
#include "CustomAsioServer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <cstring>

#include <boost/asio.hpp>

#include "CCustomBoostLog.h"
#include "CTiberonClock.h"

namespace asio = boost::asio;
using asio::ip::tcp;

namespace
{
// Real-time slice of one poll while a read or write waits: its limits run on the clock, and a stop is
// seen between slices even where the shutdown alone would not wake the poll.
constexpr int AsioServer_PollSlice_ms = 20;

bool AsioServer_Expired(int64_t start_ms, int64_t limit_ms)
{
    return limit_ms != CustomAsioServer::NoLimit && CTiberonClock::Now_ms() - start_ms >= limit_ms;
}
} // namespace

struct CustomAsioServer::SNet
{
    // Declared first so that it is destroyed last: the acceptor and the socket refer to it until
    // they are gone.
    asio::io_context ioContext;
    std::unique_ptr<tcp::acceptor> acceptor;
    std::unique_ptr<tcp::socket> socket;
    // Held for a whole write, and by the close, so a descriptor is never closed under a write.
    std::mutex writeMutex;
};

CustomAsioServer::CustomAsioServer() : m_net(std::make_unique<SNet>())
{
}

CustomAsioServer::~CustomAsioServer()
{
    Client_Close();
    Listener_Close();
}

bool CustomAsioServer::Listen(uint16_t port)
{
    KLOG_SCOPE();
    Client_Close();
    Listener_Close();
    try
    {
        auto acceptor = std::make_unique<tcp::acceptor>(m_net->ioContext);
        acceptor->open(tcp::v4());
        acceptor->set_option(asio::socket_base::reuse_address(true));
        acceptor->bind(tcp::endpoint(asio::ip::address_v4::any(), asio::ip::port_type(port)));
        acceptor->listen(asio::socket_base::max_listen_connections);
        // Asked from the socket, because port 0 lets the system choose a free one.
        m_boundPort = acceptor->local_endpoint().port();
        // Interrupt sets its flag under this mutex, so either it finds m_listenFd or the test
        // below finds the flag.
        std::lock_guard<std::mutex> lock(m_fdMutex);
        m_listenFd = acceptor->native_handle();
        m_net->acceptor = std::move(acceptor);
        // An interrupt that came before the listener existed found nothing to wake.
        if (m_interrupted)
            ::shutdown(m_listenFd, SHUT_RDWR);
        return true;
    }
    catch (const boost::system::system_error& e)
    {
        KLOG(Error) << "failure: listening on port " << port << ": " << e.what();
    }
    catch (...)
    {
        KLOG(Error) << "failure: listening on port " << port;
    }
    return false;
}

CustomAsioServer::EAccept CustomAsioServer::Accept(std::string& error, const SKeepalive* keepalive)
{
    KLOG_SCOPE();
    error.clear();
    if (m_interrupted)
        return EAccept::Interrupted;
    if (!m_net->acceptor)
    {
        error = "no listening socket";
        ++m_acceptErrors;
        return EAccept::Failed;
    }
    boost::system::error_code ec;
    auto socket = std::make_unique<tcp::socket>(m_net->ioContext);
    // Each pending fault makes one call fail as if descriptors had run out, without touching the
    // listener, so a waiting client stays in its queue.
    if (m_acceptFaults.load() > 0)
    {
        --m_acceptFaults;
        ec = asio::error::no_descriptors;
    }
    else
    {
        m_net->acceptor->accept(*socket, ec);
    }
    // Tested before ec: the shutdown done by Interrupt makes accept fail, and that must not count
    // as an accept error. A socket accepted at the same moment is closed by its unique_ptr.
    if (m_interrupted)
        return EAccept::Interrupted;
    if (ec)
    {
        error = ec.message();
        ++m_acceptErrors;
        return EAccept::Failed;
    }
    // Needed by Read_Exact and Write_All: a blocking socket would hold them inside read_some or
    // write_some, past their limits.
    socket->non_blocking(true, ec);
    if (ec)
    {
        error = ec.message();
        ++m_acceptErrors;
        return EAccept::Failed;
    }
    if (keepalive)
    {
        const int fd = socket->native_handle();
        const int on = 1;
        if (::setsockopt(fd, SOL_SOCKET, SO_KEEPALIVE, &on, sizeof on) != 0 ||
            ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPIDLE, &keepalive->idle_s, sizeof keepalive->idle_s) != 0 ||
            ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPINTVL, &keepalive->interval_s, sizeof keepalive->interval_s) != 0 ||
            ::setsockopt(fd, IPPROTO_TCP, TCP_KEEPCNT, &keepalive->count, sizeof keepalive->count) != 0)
            KLOG(Error) << "failure: keepalive of the client: " << std::strerror(errno);
    }
    // Waits until no write uses the old socket, which the assignment below destroys. Same lock
    // order as in Client_Close, or the two could deadlock.
    std::lock_guard<std::mutex> write(m_net->writeMutex);
    std::lock_guard<std::mutex> lock(m_fdMutex);
    m_net->socket = std::move(socket);
    m_clientFd = m_net->socket->native_handle();
    m_dropped = false;
    // An Interrupt that came after the test above found no descriptor of this client to shut down;
    // the client is still returned, and its first read then ends at once.
    if (m_interrupted)
        ::shutdown(m_clientFd, SHUT_RDWR);
    return EAccept::Client;
}

// True means only "try again": a ready descriptor, an elapsed slice, a signal and a hang-up by the
// peer all give it, and the next read or write finds out which.
bool CustomAsioServer::Wait_Ready(int fd, short events, int slice_ms, std::string& error) const
{
    pollfd pfd{fd, events, 0};
    if (::poll(&pfd, 1, slice_ms) < 0 && errno != EINTR)
    {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

// got holds the bytes received whatever the result, so a caller can tell a close between requests
// (got = 0) from one in the middle. A limit is looked at only when the socket has nothing to give.
CustomAsioServer::ERead CustomAsioServer::Read_Exact(void* dst, size_t n, const SReadLimits& limits, size_t& got)
{
    got = 0;
    tcp::socket* socket = m_net->socket.get();
    if (!socket || !socket->is_open())
        return ERead::Error;
    uint8_t* p = static_cast<uint8_t*>(dst);
    const int64_t begin_ms = CTiberonClock::Now_ms();
    int64_t first_ms = 0;
    int64_t last_ms = begin_ms;
    while (got < n)
    {
        if (m_interrupted || m_dropped)
            return ERead::Interrupted;
        boost::system::error_code ec;
        const size_t k = socket->read_some(asio::buffer(p + got, n - got), ec);
        if (!ec)
        {
            // whole_ms counts from the first piece, not from the call, so time spent waiting for a
            // request is not charged to it.
            if (got == 0)
                first_ms = CTiberonClock::Now_ms();
            got += k;
            last_ms = CTiberonClock::Now_ms();
            continue;
        }
        // A shutdown by Client_Drop or Interrupt shows up as end of file, so the flags must be
        // tested before Closed is reported.
        if (m_interrupted || m_dropped)
            return ERead::Interrupted;
        if (ec == asio::error::eof)
            return ERead::Closed;
        if (ec != asio::error::would_block && ec != asio::error::try_again && ec != asio::error::interrupted)
        {
            KLOG_SCOPE();
            KLOG(Error) << ec.message();
            return ERead::Error;
        }
        const char* expired = nullptr;
        // With firstByte_ms 1000, silence_ms 200 and whole_ms 500, first bytes at 900 ms and more
        // every 100 ms, the silence limit is not reached, but the read ends once 1400 ms have
        // passed.
        if (got == 0 && AsioServer_Expired(begin_ms, limits.firstByte_ms))
            expired = "nothing received";
        else if (got > 0 && AsioServer_Expired(last_ms, limits.silence_ms))
            expired = "the peer fell silent";
        else if (got > 0 && AsioServer_Expired(first_ms, limits.whole_ms))
            expired = "the request was not complete in time";
        if (expired)
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: " << expired << "; " << got << " of " << n << " bytes";
            return ERead::TimedOut;
        }
        std::string error;
        // The slice is real time: at clock factor 10, 20 ms are 200 ms of clock time, so a limit
        // may be noticed about that much late.
        if (!Wait_Ready(socket->native_handle(), POLLIN, AsioServer_PollSlice_ms, error))
        {
            KLOG_SCOPE();
            KLOG(Error) << error;
            return ERead::Error;
        }
    }
    return ERead::Ok;
}

bool CustomAsioServer::Write_All(const void* data, size_t n, int64_t limit_ms, size_t& written, std::string& error)
{
    written = 0;
    error.clear();
    std::lock_guard<std::mutex> write(m_net->writeMutex);
    tcp::socket* socket = m_net->socket.get();
    if (!socket || !socket->is_open())
    {
        error = "no client";
        return false;
    }
    const uint8_t* p = static_cast<const uint8_t*>(data);
    const int64_t begin_ms = CTiberonClock::Now_ms();
    while (written < n)
    {
        if (m_interrupted || m_dropped)
        {
            error = "connection dropped";
            return false;
        }
        boost::system::error_code ec;
        const size_t k = socket->write_some(asio::buffer(p + written, n - written), ec);
        if (!ec)
        {
            written += k;
            continue;
        }
        if (ec != asio::error::would_block && ec != asio::error::try_again && ec != asio::error::interrupted)
        {
            error = ec.message();
            return false;
        }
        if (AsioServer_Expired(begin_ms, limit_ms))
        {
            error = "the peer took nothing for " + std::to_string(limit_ms) + " ms";
            return false;
        }
        if (!Wait_Ready(socket->native_handle(), POLLOUT, AsioServer_PollSlice_ms, error))
            return false;
    }
    return true;
}

// Does not take writeMutex, since a stuck write holds it and is just what this has to end. The
// descriptor stays open until Client_Close or the next accepted client.
void CustomAsioServer::Client_Drop()
{
    std::lock_guard<std::mutex> lock(m_fdMutex);
    m_dropped = true;
    if (m_clientFd >= 0)
        ::shutdown(m_clientFd, SHUT_RDWR);
}

// The flag stays set until Interrupt_Clear, so later calls of Accept, Read_Exact and Write_All
// also end early.
void CustomAsioServer::Interrupt()
{
    std::lock_guard<std::mutex> lock(m_fdMutex);
    m_interrupted = true;
    if (m_listenFd >= 0 && ::shutdown(m_listenFd, SHUT_RDWR) != 0 && errno != ENOTCONN)
    {
        KLOG_SCOPE();
        KLOG(Info) << std::strerror(errno);
    }
    if (m_clientFd >= 0)
        ::shutdown(m_clientFd, SHUT_RDWR);
}

void CustomAsioServer::Interrupt_Clear()
{
    // Sockets already shut down stay so; accepting again needs a new Listen.
    m_interrupted = false;
}

bool CustomAsioServer::Client_Connected() const
{
    std::lock_guard<std::mutex> lock(m_fdMutex);
    return m_clientFd >= 0 && !m_dropped;
}

bool CustomAsioServer::Listening() const
{
    std::lock_guard<std::mutex> lock(m_fdMutex);
    return m_listenFd >= 0;
}

void CustomAsioServer::Client_Close()
{
    {
        // A write that waits for the peer ends at the shutdown, then the close waits for it.
        std::lock_guard<std::mutex> lock(m_fdMutex);
        if (m_clientFd >= 0)
            ::shutdown(m_clientFd, SHUT_RDWR);
    }
    std::lock_guard<std::mutex> write(m_net->writeMutex);
    std::lock_guard<std::mutex> lock(m_fdMutex);
    if (!m_net->socket)
        return;
    boost::system::error_code ec;
    if (m_net->socket->is_open())
        m_net->socket->close(ec);
    if (ec)
    {
        KLOG_SCOPE();
        KLOG(Error) << ec.message();
    }
    m_net->socket.reset();
    m_clientFd = -1;
}

void CustomAsioServer::Listener_Close()
{
    std::lock_guard<std::mutex> lock(m_fdMutex);
    if (!m_net->acceptor)
        return;
    boost::system::error_code ec;
    if (m_net->acceptor->is_open())
        m_net->acceptor->close(ec);
    if (ec)
    {
        KLOG_SCOPE();
        KLOG(Error) << ec.message();
    }
    m_net->acceptor.reset();
    m_listenFd = -1;
    m_boundPort = 0;
}

bool CustomAsioServer::ClientKeepalive_Get(SKeepalive& out) const
{
    std::lock_guard<std::mutex> lock(m_fdMutex);
    if (m_clientFd < 0)
        return false;
    int on = 0;
    socklen_t size = sizeof on;
    if (::getsockopt(m_clientFd, SOL_SOCKET, SO_KEEPALIVE, &on, &size) != 0 || !on)
        return false;
    // getsockopt writes the actual length back into size, so it is set anew before each call.
    size = sizeof out.idle_s;
    ::getsockopt(m_clientFd, IPPROTO_TCP, TCP_KEEPIDLE, &out.idle_s, &size);
    size = sizeof out.interval_s;
    ::getsockopt(m_clientFd, IPPROTO_TCP, TCP_KEEPINTVL, &out.interval_s, &size);
    size = sizeof out.count;
    ::getsockopt(m_clientFd, IPPROTO_TCP, TCP_KEEPCNT, &out.count, &size);
    return true;
}
