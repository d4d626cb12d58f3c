#pragma once
// The component's server object: a TCP listener on the IPv4 any-address at the port of the
// environment value COMPRESS_PORT (default 9101, 0 for any free port), one client at a time, each
// client's zlib stream inflated by a CInflateStream. The network code lives in the source file.
#include <atomic>
#include <memory>
#include <mutex>

#include "VisionInterface.h"

class CInflateStream;

class CVisionServer final : public VisionInterface
{
public:
    static constexpr int Port_Default = 9101;

    CVisionServer();
    ~CVisionServer();
    CVisionServer(const CVisionServer&) = delete;
    CVisionServer& operator=(const CVisionServer&) = delete;

    bool Server_Start() override;
    bool Client_Close() override;
    bool Client_Accept() override;
    int64_t Data_Available() override;
    bool Data_Read(void* destination, int32_t count) override;
    int64_t Client_Error() override;

    // The port the listener is bound to; 0 before Server_Start.
    int BoundPort_Get() const { return m_boundPort.load(); }

private:
    struct SNet;
    std::shared_ptr<CInflateStream> Client_Get();

    std::mutex m_mutex; // the listener and the current client
    std::unique_ptr<SNet> m_net;
    std::shared_ptr<CInflateStream> m_client;
    std::atomic<int> m_boundPort{0};
};
