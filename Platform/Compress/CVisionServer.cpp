/*
 * Accepts TCP clients for the compression component and ties each accepted socket to an inflating
 * stream, from which the data calls are served. Server_Start opens a non-blocking listener, and
 * Client_Accept polls it and puts a new stream in place of a closed one. The data and error calls
 * copy the shared pointer to the current stream under the mutex and then work on it without the
 * lock, so a blocked read does not hold up a close and the stream lives as long as a call uses it.
 */
#include "CVisionServer.h"

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>

#include <boost/asio.hpp>

#include "CCustomBoostLog.h"
#include "CInflateStream.h"

namespace asio = boost::asio;
using asio::ip::tcp;

namespace
{
// Real-time slice of a wait for input; a shutdown ends the wait within it at the latest.
constexpr int PollSlice_ms = 100;

// A client's socket as the inflater's source: reads never block, a shutdown from another thread
// ends both the reads and the wait.
class CSocketSource final : public IVisionSource
{
public:
    explicit CSocketSource(int fd) : m_fd(fd) {}
    // The source owns the descriptor. CInflateStream joins its worker before its members are
    // destroyed, so no recv or poll is running on it by now.
    ~CSocketSource() override { ::close(m_fd); }

    std::streamsize Receive(char* dst, std::streamsize n) override
    {
        if (m_shut.load())
            return -1;
        // MSG_DONTWAIT keeps this read from blocking whatever the socket's own mode, so the worker
        // waits for input only in Readable_Wait, which watches the flag.
        const ssize_t k = ::recv(m_fd, dst, size_t(n), MSG_DONTWAIT);
        if (k > 0)
            return k;
        if (k == 0)
            return -1; // the peer's end
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)
            return 0;
        // An error that follows this side's own shutdown is expected and stays out of the log.
        if (!m_shut.load())
        {
            KLOG_SCOPE();
            KLOG(Error) << "failure: " << std::strerror(errno);
        }
        return -1;
    }
    void Readable_Wait() override
    {
        pollfd pfd{m_fd, POLLIN, 0};
        // Zero from poll means that the slice ran out, and only then does the loop go round. Data,
        // a hang-up or an error leaves it, and the next Receive finds out which it was.
        while (!m_shut.load() && ::poll(&pfd, 1, PollSlice_ms) == 0)
        {
        }
    }
    void Shutdown() override
    {
        // The flag is set first, so that a worker woken by the socket's shutdown already sees it.
        m_shut = true;
        ::shutdown(m_fd, SHUT_RDWR);
    }

private:
    const int m_fd;
    std::atomic<bool> m_shut{false};
};

// COMPRESS_PORT, or the default when it is not set; false for a value that is no port.
bool Port_Get(int& port)
{
    const char* text = std::getenv("COMPRESS_PORT");
    if (!text || !*text)
    {
        port = CVisionServer::Port_Default;
        return true;
    }
    const char* end = text + std::strlen(text);
    int value = -1;
    const auto [at, ec] = std::from_chars(text, end, value);
    // The whole text must be a number: "9101x" stops short of the end and "70000" is out of range,
    // so both are refused, while "0" passes.
    if (ec != std::errc() || at != end || value < 0 || value > 65535)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure: COMPRESS_PORT = \"" << text << "\" is no port";
        return false;
    }
    port = value;
    return true;
}
} // namespace

// Destroyed in reverse order, the acceptor goes before the context it uses.
struct CVisionServer::SNet
{
    asio::io_context ioContext;
    std::unique_ptr<tcp::acceptor> acceptor;
};

CVisionServer::CVisionServer() : m_net(std::make_unique<SNet>()) {}

CVisionServer::~CVisionServer()
{
    std::shared_ptr<CInflateStream> client;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        client = std::move(m_client);
        if (m_net->acceptor)
        {
            boost::system::error_code ec;
            m_net->acceptor->close(ec);
        }
    }
    if (client)
        client->Close();
}

bool CVisionServer::Server_Start()
{
    KLOG_SCOPE();
    std::lock_guard<std::mutex> lock(m_mutex);
    if (m_net->acceptor)
        return true;
    int port = 0;
    if (!Port_Get(port))
        return false;
    try
    {
        auto acceptor = std::make_unique<tcp::acceptor>(m_net->ioContext);
        acceptor->open(tcp::v4());
        acceptor->set_option(asio::socket_base::reuse_address(true));
        acceptor->bind(tcp::endpoint(asio::ip::address_v4::any(), asio::ip::port_type(port)));
        acceptor->listen(asio::socket_base::max_listen_connections);
        acceptor->non_blocking(true);
        // Read back from the socket, because a requested port 0 has been replaced by the one the
        // system assigned.
        m_boundPort = acceptor->local_endpoint().port();
        // Stored only after each step has succeeded, so a failed start leaves no acceptor and can
        // be tried again.
        m_net->acceptor = std::move(acceptor);
        return true;
    }
    catch (const std::exception& e)
    {
        KLOG(Error) << e.what() << "; failure";
    }
    return false;
}

std::shared_ptr<CInflateStream> CVisionServer::Client_Get()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_client;
}

bool CVisionServer::Client_Close()
{
    if (auto client = Client_Get())
        client->Close();
    return true;
}

bool CVisionServer::Client_Accept()
{
    std::shared_ptr<CInflateStream> previous;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_net->acceptor)
            return false;
        // One client at a time: the current one is served until it is closed.
        if (m_client && !m_client->IsClosed())
            return true;
        tcp::socket socket(m_net->ioContext);
        boost::system::error_code ec;
        m_net->acceptor->accept(socket, ec);
        if (ec)
        {
            if (ec != asio::error::would_block && ec != asio::error::try_again)
            {
                KLOG_SCOPE();
                KLOG(Error) << ec.message() << "; failure";
            }
            return false;
        }
        const int fd = socket.release(ec);
        if (ec)
        {
            KLOG_SCOPE();
            KLOG(Error) << ec.message() << "; failure";
            return false;
        }
        try
        {
            auto client = std::make_shared<CInflateStream>(std::make_unique<CSocketSource>(fd));
            client->Start();
            // The worker is already running here; had its start thrown, m_client would still hold
            // the old stream.
            previous = std::move(m_client);
            m_client = std::move(client);
        }
        catch (const std::exception& e)
        {
            KLOG_SCOPE();
            KLOG(Error) << e.what() << "; failure";
            return false;
        }
    }
    // The previous client's worker is joined outside the lock: a close from another thread never waits.
    previous.reset();
    return true;
}

int64_t CVisionServer::Data_Available()
{
    auto client = Client_Get();
    return client ? client->Available() : 0;
}

bool CVisionServer::Data_Read(void* destination, int32_t count)
{
    auto client = Client_Get();
    return client && client->Read(destination, count);
}

int64_t CVisionServer::Client_Error()
{
    auto client = Client_Get();
    return client ? client->Error() : int64_t(VisionClient_Closed);
}
