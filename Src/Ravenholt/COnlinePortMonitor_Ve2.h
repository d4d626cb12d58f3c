#pragma once
// The compressed print-data server thread "OnlinePortMonitor": it owns no socket; the compression
// component (loaded through CDLL_Vision_Compress) accepts the client, inflates its stream and hands
// out the plain print-data stream, which this thread polls for and reads. Only KRWE headers are
// served; everything after the header behaves as in the default variant.
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "COnlinePortMonitor_Base.h"

class CDLL_Vision_Compress;
class VisionInterface;

class COnlinePortMonitor_Ve2 : public COnlinePortMonitor_Base
{
public:
    COnlinePortMonitor_Ve2();
    // Test seam: a binding made by the test (an in-process component, or another module).
    explicit COnlinePortMonitor_Ve2(std::unique_ptr<CDLL_Vision_Compress> binding);
    // Stops and joins the thread, releases the component's object when one was obtained, then
    // destroys the binding, which unloads the module.
    ~COnlinePortMonitor_Ve2() override;

    // Binds the compression component once per object: true when it is bound.
    bool Create_Vision_Compress();
    bool Create() override;

    void Stop() override;
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // ---- test hook ----
    VisionInterface* Vision_Get() const { return m_vision.load(); }

private:
    EStreamRead Vision_Read(void* dst, size_t n);
    bool Create_Server();
    void ClientSocket_Close() override;
    void Client_Interrupt() override;
    bool Client_IsGone() override;
    EStreamRead Client_Discard(int64_t& bytes, int64_t& idle_ms) override;
    bool ReadFailed_Report() override;
    void Step_Listening();
    void Step_ReceiveTypeWord();
    void Process_FileHeaderInfoType();
    void Step_ReceiveHeaderRest();
    bool HotFolderFile_Accept(const std::wstring& path) override;

    std::unique_ptr<CDLL_Vision_Compress> m_dllVisionCompress;
    // Set once by the server thread (state 2); read by the threads that close the client.
    std::atomic<VisionInterface*> m_vision{nullptr};
};
