#pragma once
// What both print-data server threads share: the answers to the other threads (header form, pool,
// hot-folder file, client flag), the completion event, and the job's steps from the pool to the
// completion wait. A variant brings its transport (a byte source and a way to wake its blocked read)
// and its own state numbers, which it hands to the steps.
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "CPrintDataStream.h"
#include "CustomConditionVariable.h"
#include "CustomThreadBase.h"
#include "IOnlinePortMonitor.h"

class COnlinePortMonitor_Base : public CustomThreadBase, public IOnlinePortMonitor
{
public:
    ~COnlinePortMonitor_Base() override;

    // Logs "Stop", sets the completion event, then wakes the client's blocked read.
    bool StopCurrentClientConnection() override;
    bool StopAndWaitExit(uint32_t ms) override;
    bool RipFileHeaderInfo_Get(SRipFileHeadInfo_QH_0x4557524B_1& header) override;
    CRyxPtrQueueBuffer<ExpandBuffer>* OutputProcessor_Get() override;
    bool IsRunningOfClient() override;
    bool joinable() override;
    bool HotFolderFilePath_Get(std::wstring& path) override;
    std::shared_ptr<CRyxPtrQueueBuffer<ExpandBuffer>> OutputProcessor_Share() override;

    // ---- test hook ----
    int32_t ProcessState_Get() const { return m_processState.load(); }

protected:
    explicit COnlinePortMonitor_Base(PrintDataByteSource source);

    // Closes (or shuts down) the client connection; safe from any thread, and while nothing is open.
    virtual void Client_Interrupt() = 0;
    // A chunk's read failed: logs it and says whether that breaks the job (message 18).
    virtual bool ReadFailed_Report() = 0;

    // Entering the listen state: the previous job's file is no longer the connection's.
    void Listening_Begin();
    // A client is taken: the client flag is raised and the completion event reset.
    void Client_Begin();
    // Publishes the stream's accepted header form to the other threads.
    void HeaderForm_Publish();
    bool Status_IsReady() const;

    // The job's steps; each sets m_processState to one of the states it is given.
    void Step_Prepare_Memory(const char* poolName, int32_t next, int32_t close);
    // Writes the received header as the job's file; false (with "failure") when it cannot.
    bool HotFolderFile_Write(std::wstring& path);
    void HotFolderFilePath_Set(const std::wstring& path);
    bool Message41_Post();
    // repostEvery_ms 0: message 41 is not posted again while the job waits.
    void Step_Wait_Status_As_Printing(int32_t next, int32_t close, int64_t repostEvery_ms);
    void Step_Prepare_OutputBuffer(int32_t receive, int32_t close);
    void Step_ReceiveDataFromClient(int32_t more, int32_t close);
    void Step_WaitClientComplete(int32_t ready);
    // Logs "m_processState = " with the state, stops the thread and returns false.
    bool OneLoop_Fail();

    std::atomic<int32_t> m_processState{0};
    std::unique_ptr<CPrintDataStream> m_stream;
    CustomConditionVariable_Manual m_clientComplete{false};
    std::atomic<bool> m_isRunningOfClient{false};

private:
    int64_t m_postTime_ms = 0;

    // Read by other threads at any time.
    std::mutex m_shareMutex;
    SRipFileHeadInfo_QH_0x4557524B_1 m_headerInfo_QH = {};
    std::wstring m_hotFolderFilePath;
    std::shared_ptr<CRyxPtrQueueBuffer<ExpandBuffer>> m_outputProcessor;
};
