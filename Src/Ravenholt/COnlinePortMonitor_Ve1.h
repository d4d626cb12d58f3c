#pragma once
// The default print-data server thread "OnlinePortMonitor": one TCP client at a time, each job's
// header into the hot folder, its raster data into a pool of whole-line chunks. The network code
// lives in the source file.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "CustomConditionVariable.h"
#include "CustomThreadBase.h"
#include "IOnlinePortMonitor.h"

class CPrintDataStream;

class COnlinePortMonitor_Ve1 : public CustomThreadBase, public IOnlinePortMonitor
{
public:
    COnlinePortMonitor_Ve1();
    ~COnlinePortMonitor_Ve1() override;

    bool Create() override;
    bool StopCurrentClientConnection() override;
    bool StopAndWaitExit(uint32_t ms) override;
    bool RipFileHeaderInfo_Get(SRipFileHeadInfo_QH_0x4557524B_1& header) override;
    CRyxPtrQueueBuffer<ExpandBuffer>* OutputProcessor_Get() override;
    bool IsRunningOfClient() override;
    bool joinable() override;
    bool HotFolderFilePath_Get(std::wstring& path) override;
    std::shared_ptr<CRyxPtrQueueBuffer<ExpandBuffer>> OutputProcessor_Share() override;

    void Stop() override;
    bool OneLoop() override;
    bool Prepare() override;
    void Finally() override;

    // ---- test hooks ----
    // The port the listener is bound to (0 before it is open): tests listen on port 0.
    int BoundPort_Get() const { return m_boundPort.load(); }
    int32_t ProcessState_Get() const { return m_processState.load(); }
    // Accepts that failed while no stop was asked.
    int AcceptErrors_Get() const { return m_acceptErrors.load(); }
    // The next n accepts fail as the system's would (descriptors exhausted), without accepting.
    void AcceptFaults_Set(int n) { m_acceptFaults = n; }

private:
    struct SNet;

    bool Create_Server();
    void ClientSocket_Close();
    void Client_Shutdown();
    bool Step_Listening();
    bool Step_ReceiveHeader();
    bool Step_Prepare_Memory();
    bool Step_WriteHotFolderFile();
    bool Step_Wait_Status_As_Printing();
    bool Step_Prepare_OutputBuffer();
    bool Step_ReceiveDataFromClient();
    bool Step_WaitClientComplete();
    bool Message41_Post();

    std::atomic<int32_t> m_processState{0};
    int32_t m_port = 9100;
    std::atomic<int> m_boundPort{0};
    std::atomic<int> m_acceptErrors{0};
    std::atomic<int> m_acceptFaults{0};
    std::unique_ptr<SNet> m_net;
    std::unique_ptr<CPrintDataStream> m_stream;
    CustomConditionVariable_Manual m_clientComplete{false};
    std::atomic<bool> m_isRunningOfClient{false};
    int64_t m_postTime_ms = 0;

    // Read by other threads at any time.
    std::mutex m_shareMutex;
    SRipFileHeadInfo_QH_0x4557524B_1 m_headerInfo_QH = {};
    std::wstring m_hotFolderFilePath;
    std::shared_ptr<CRyxPtrQueueBuffer<ExpandBuffer>> m_outputProcessor;

    // Guards the sockets against a close while another thread shuts them down.
    std::mutex m_socketMutex;
};
