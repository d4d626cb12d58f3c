#pragma once
// Clients of a print-data endpoint: a plain blocking one, and one whose bytes form one zlib stream;
// and a wait for a condition.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>
#include <zlib.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <thread>
#include <vector>

namespace streamclient
{
// Waits (real time) until pred holds; generous, since a loaded machine may be slow.
inline bool Until(const std::function<bool()>& pred, int seconds = 20)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (!pred())
    {
        if (std::chrono::steady_clock::now() > end)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

class CClient
{
public:
    explicit CClient(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(uint16_t(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
    virtual ~CClient() { Close(); }
    CClient(const CClient&) = delete;
    CClient& operator=(const CClient&) = delete;
    bool Connected() const { return m_connected; }
    // False once the server has closed (or reset) the connection.
    virtual bool Send(const void* data, size_t n) { return Wire_Send(data, n); }
    // Ends what was sent as a whole (nothing to do for plain bytes).
    virtual bool Finish() { return true; }
    bool Send(const std::vector<uint8_t>& bytes) { return Send(bytes.data(), bytes.size()); }
    bool Wire_Send(const void* data, size_t n)
    {
        const char* p = static_cast<const char*>(data);
        while (n > 0)
        {
            const ssize_t k = ::send(m_fd, p, n, MSG_NOSIGNAL);
            if (k <= 0)
                return false;
            p += k;
            n -= size_t(k);
        }
        return true;
    }
    // Ends the stream and closes the sending side, as a sender that has sent its whole job does.
    bool HalfClose() { return Finish() && ::shutdown(m_fd, SHUT_WR) == 0; }
    // True when the server closed its side: a read sees the end (the server never sends a byte).
    bool ClosedByServer(int seconds = 20)
    {
        timeval tv{seconds, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        char c;
        return ::recv(m_fd, &c, 1, 0) <= 0;
    }
    void Close()
    {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
    bool m_connected = false;
};

// A station of the compressed variant: what it sends is one zlib stream, flushed after every Send so
// that the server can inflate exactly the plain bytes sent so far. zlib's own API, for those flush
// points; Finish ends the stream.
class CDeflateClient : public CClient
{
public:
    explicit CDeflateClient(int port, int level = Z_BEST_SPEED) : CClient(port)
    {
        m_ok = deflateInit(&m_z, level) == Z_OK;
    }
    ~CDeflateClient() override { deflateEnd(&m_z); }
    using CClient::Send;
    bool Send(const void* data, size_t n) override { return Deflate(data, n, Z_SYNC_FLUSH); }
    bool Finish() override { return Deflate(nullptr, 0, Z_FINISH); }

private:
    bool Deflate(const void* data, size_t n, int flush)
    {
        if (!m_ok)
            return false;
        m_z.next_in = static_cast<Bytef*>(const_cast<void*>(data));
        m_z.avail_in = uInt(n);
        std::vector<uint8_t> out(64 * 1024);
        int result = Z_OK;
        do
        {
            m_z.next_out = out.data();
            m_z.avail_out = uInt(out.size());
            result = deflate(&m_z, flush);
            if (result == Z_STREAM_ERROR || !Wire_Send(out.data(), out.size() - m_z.avail_out))
                return false;
        } while (m_z.avail_out == 0 || (flush == Z_FINISH && result != Z_STREAM_END));
        return true;
    }

    z_stream m_z{};
    bool m_ok = false;
};

// Deflates bytes as one whole zlib stream.
inline std::vector<uint8_t> Deflated(const std::vector<uint8_t>& plain, int level = Z_BEST_SPEED)
{
    uLongf size = compressBound(uLong(plain.size()));
    std::vector<uint8_t> out(size);
    EXPECT_EQ(Z_OK, compress2(out.data(), &size, plain.data(), uLong(plain.size()), level));
    out.resize(size);
    return out;
}
} // namespace streamclient
