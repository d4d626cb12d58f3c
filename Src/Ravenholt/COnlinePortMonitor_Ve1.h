#pragma once
// The default print-data server thread "OnlinePortMonitor": one TCP client at a time, each job's
// header into the hot folder, its raster data into a pool of whole-line chunks. The network code
// lives in the source file.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "COnlinePortMonitor_Base.h"

class COnlinePortMonitor_Ve1 : public COnlinePortMonitor_Base
{
public:
    COnlinePortMonitor_Ve1();
    ~COnlinePortMonitor_Ve1() override;

    bool Create() override;

    void Stop() override;
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // ---- test hooks ----
    // The port the listener is bound to (0 before it is open): tests listen on port 0.
    int BoundPort_Get() const { return m_boundPort.load(); }
    // Accepts that failed while no stop was asked.
    int AcceptErrors_Get() const { return m_acceptErrors.load(); }
    // The next n accepts fail as the system's would (descriptors exhausted), without accepting.
    void AcceptFaults_Set(int n) { m_acceptFaults = n; }

private:
    struct SNet;

    EStreamRead Socket_Read(void* dst, size_t n);
    bool Create_Server();
    void ClientSocket_Close() override;
    void Client_Interrupt() override;
    bool Client_IsGone() override;
    EStreamRead Client_Discard(int64_t& bytes, int64_t& idle_ms) override;
    bool ReadFailed_Report() override;
    bool Step_Listening();
    bool Step_ReceiveHeader();
    bool HotFolderFile_Accept(const std::wstring& path) override;

    int32_t m_port = 9100;
    std::atomic<int> m_boundPort{0};
    std::atomic<int> m_acceptErrors{0};
    std::atomic<int> m_acceptFaults{0};
    std::unique_ptr<SNet> m_net;

    // Guards the sockets against a close while another thread shuts them down.
    std::mutex m_socketMutex;
};
