#pragma once
// The connection core of a TCP server of one client at a time: a listening socket (made anew by each
// Listen: IPv4, any local address, address reuse, the largest backlog), a blocking accept, exact
// reads and whole writes against deadlines on the Tiberon clock, and a stop from another thread that ends
// a blocked accept, read or write at once. The server thread owns the sockets and closes them; other
// threads only shut them down (Interrupt, Client_Drop), so a descriptor is never closed under a call that
// still uses it. boost.asio stays inside the source file.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class CustomAsioServer
{
public:
    // A limit of this many milliseconds is no limit.
    static constexpr int64_t NoLimit = -1;

    enum class EAccept
    {
        Client,      // a client is connected
        Interrupted, // Interrupt ended the wait
        Failed,      // the accept failed (text in the error argument)
    };

    enum class ERead
    {
        Ok,
        Closed,      // the peer closed the connection
        Error,       // a socket error (logged)
        TimedOut,    // a limit of the read ran out (logged)
        Interrupted, // Interrupt or Client_Drop ended the read
    };

    // Limits of one exact read, in clock milliseconds (NoLimit: none): until the first byte, between two
    // bytes, and from the first byte to the last.
    struct SReadLimits
    {
        int64_t firstByte_ms = NoLimit;
        int64_t silence_ms = NoLimit;
        int64_t whole_ms = NoLimit;
    };

    // TCP keepalive of an accepted client: seconds idle before the first probe, between probes, and the
    // probes lost before the connection counts as dead.
    struct SKeepalive
    {
        int idle_s = 0;
        int interval_s = 0;
        int count = 0;
        bool operator==(const SKeepalive&) const = default;
    };

    CustomAsioServer();
    ~CustomAsioServer();
    CustomAsioServer(const CustomAsioServer&) = delete;
    CustomAsioServer& operator=(const CustomAsioServer&) = delete;

    // ---- server thread ----
    // Closes the client and the listener and opens a new listener on the port (0: one the system picks).
    // False with "failure" logged when it cannot be made; an earlier Interrupt leaves it shut down.
    bool Listen(uint16_t port);
    // Waits for one client; keepalive, when given, is set on its socket (a failure is logged, the client
    // stays). An injected fault (AcceptFaults_Set) fails as the system's accept would.
    EAccept Accept(std::string& error, const SKeepalive* keepalive = nullptr);
    // Reads exactly n bytes from the client; got tells how many arrived.
    ERead Read_Exact(void* dst, size_t n, const SReadLimits& limits, size_t& got);
    // Closes the client socket (no-op without one).
    void Client_Close();
    // Closes the listener (no-op without one).
    void Listener_Close();
    // Clears an earlier Interrupt, for a server started again.
    void Interrupt_Clear();

    // ---- any thread ----
    // Writes all n bytes to the client within the limit (clock ms); callers serialise their writes.
    // False when there is no client, the write fails, or the limit runs out; written tells how many left.
    // After a false the connection must be dropped (part of a packet may have gone out).
    bool Write_All(const void* data, size_t n, int64_t limit_ms, size_t& written, std::string& error);
    // Shuts the client connection down: a blocked read returns Interrupted, later writes fail.
    void Client_Drop();
    // Shuts the listener and the client down and marks the core interrupted, so a wait that begins later
    // returns at once too.
    void Interrupt();
    bool IsInterrupted() const { return m_interrupted.load(); }
    bool Client_Connected() const;
    bool Listening() const;

    // ---- test hooks ----
    // The port the listener is bound to (0 while none is open).
    int BoundPort_Get() const { return m_boundPort.load(); }
    // Accepts that failed, injected or not.
    int AcceptErrors_Get() const { return m_acceptErrors.load(); }
    // The next n accepts fail as the system's would (descriptors exhausted), without accepting.
    void AcceptFaults_Set(int n) { m_acceptFaults = n; }
    // The keepalive of the connected client's socket as the system holds it; false without a client.
    bool ClientKeepalive_Get(SKeepalive& out) const;

private:
    struct SNet;
    // Waits for the descriptor (POLLIN or POLLOUT) up to ms of real time; false on an error.
    bool Wait_Ready(int fd, short events, int slice_ms, std::string& error) const;

    std::unique_ptr<SNet> m_net;
    // Guards the descriptors that other threads shut down, and the socket objects' replacement.
    mutable std::mutex m_fdMutex;
    int m_listenFd = -1;
    int m_clientFd = -1;
    std::atomic<bool> m_interrupted{false};
    std::atomic<bool> m_dropped{false};
    std::atomic<int> m_boundPort{0};
    std::atomic<int> m_acceptErrors{0};
    std::atomic<int> m_acceptFaults{0};
};
