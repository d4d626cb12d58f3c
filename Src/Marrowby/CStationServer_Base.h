#pragma once
// What both station command servers share: the "ReportStatus" thread over one connection core (one
// client at a time; a client socket per connection, the listening socket per run and after an accept
// error), the steps that create the sockets, wait for a
// client and read one request, the failure path that drops a connection and listens again, the send of
// one whole packet within its limit, the stop from another thread, and the test hooks. A variant brings
// its request size, its dispatch and what it does at its first step.
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "CustomAsioServer.h"
#include "CustomThreadBase.h"
#include "ExpandBuffer.h"

class CStationServer_Base : public CustomThreadBase
{
public:
    // A request must be complete this long after its first byte; an idle connection stays open.
    static constexpr int64_t Request_Complete_ms = 10000;
    // A packet must have gone out within this long, or the connection is dropped.
    static constexpr int64_t Send_Limit_ms = 2000;
    // After an accept error the server waits this long before it listens again.
    static constexpr uint32_t AcceptRetry_ms = 1000;
    static constexpr uint32_t SendBuffer_Capacity = 10240;
    // TCP keepalive of the client: a station gone without closing is found within about 90 s.
    static constexpr int Keepalive_Idle_s = 60;
    static constexpr int Keepalive_Interval_s = 10;
    static constexpr int Keepalive_Count = 3;

    ~CStationServer_Base() override;

    bool Start(const std::string& name) override;
    // Requests the stop and shuts the sockets down, so a blocked accept or read returns at once.
    void Stop() override;
    bool Prepare() override;
    void Finally() override;

    void Port_Set(uint16_t port) { m_port = port; }
    uint16_t Port_Get() const { return m_port.load(); }

    // ---- test hooks ----
    // Listen on a port the system picks in place of the set one (the USB server's port 0 still means off).
    void AnyPort_Test_Set(bool any) { m_anyPort = any; }
    // The port of this run's listening sockets (0 before the first one); after an accept error the
    // socket is made anew on the same port.
    int BoundPort_Get() const { return m_boundPort.load(); }
    // Listening sockets made since construction: a test waits for the one made after an accept error.
    int Listens_Get() const { return m_listens.load(); }
    int AcceptErrors_Get() const { return m_core.AcceptErrors_Get(); }
    void AcceptFaults_Set(int n) { m_core.AcceptFaults_Set(n); }
    int32_t ProcessState_Get() const { return m_processState.load(); }
    // Clients accepted, and connections dropped by the failure path, since construction.
    int Connections_Get() const { return m_connections.load(); }
    int Drops_Get() const { return m_drops.load(); }
    // Sends that did not go out whole (connection dropped).
    int SendFailures_Get() const { return m_sendFailures.load(); }
    bool ClientKeepalive_Get(CustomAsioServer::SKeepalive& out) const { return m_core.ClientKeepalive_Get(out); }

protected:
    explicit CStationServer_Base(uint16_t port);

    // Step 2: the sockets anew; false ("failure") when the listener cannot be made.
    bool Step_CreateSockets();
    // Step 3: waits for a client; next is the step after a client came.
    bool Step_Listening(int32_t next);
    // Step 4: reads exactly n bytes of one request; false when they did not all arrive.
    bool Request_Read(void* dst, size_t n);
    // Sends one packet whole within Send_Limit_ms under the send lock; on a partial or failed send the
    // connection is dropped. False without a client or on failure.
    bool Packet_Send(const void* data, size_t n, const char* what);
    // Logs the step, closes the client, and goes back to waiting for a client (step 3; step 2 when the
    // listening socket is gone).
    bool FailurePath();
    void accepter_close();
    void socket_close();
    // Step 1's part: the send buffer's capacity; false ("failure") when it cannot be had.
    bool SendBuffer_Prepare();
    // Called when a connection ends (the failure path and the end of the thread).
    virtual void Connection_End() {}

    std::atomic<int32_t> m_processState{0};
    // Held while the sockets are closed (and, on the USB server, while an X move is prepared).
    std::mutex m_lock;
    CustomAsioServer m_core;
    std::atomic<uint16_t> m_port;

private:
    std::mutex m_sendLock;
    ExpandBuffer m_sendBuffer;
    std::atomic<bool> m_anyPort{false};
    uint16_t m_anyPortChosen = 0; // server thread only
    std::atomic<int> m_boundPort{0};
    std::atomic<int> m_listens{0};
    std::atomic<int> m_connections{0};
    std::atomic<int> m_drops{0};
    std::atomic<int> m_sendFailures{0};
};
