#pragma once
// What both print-data server threads share: the answers to the other threads (header form, pool,
// hot-folder file, client flag), the completion event, and the job's steps from the pool to the
// completion wait. A variant brings its transport (a byte source and a way to wake its blocked read)
// and its own state numbers, which it hands to the steps.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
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
    bool StopClientConnection_Of(const CRyxPtrQueueBuffer<ExpandBuffer>* pool) override;
    bool StopAndWaitExit(uint32_t ms) override;
    bool RipFileHeaderInfo_Get(SRipFileHeadInfo_QH_0x4557524B_1& header) override;
    CRyxPtrQueueBuffer<ExpandBuffer>* OutputProcessor_Get() override;
    bool IsRunningOfClient() override;
    bool joinable() override;
    bool HotFolderFilePath_Get(std::wstring& path) override;
    std::shared_ptr<CRyxPtrQueueBuffer<ExpandBuffer>> OutputProcessor_Share() override;
    bool HotFolderFile_IsServed(const std::wstring& path) override;

    // Which job file the printer prints now (false: none). Set by the print queue's owner, so that a
    // server streams only once the print that runs is the one of the job it announced; without one,
    // any print is taken for it.
    using PrintingJobQuery = std::function<bool(std::wstring& path)>;
    static void PrintingJobQuery_Set(PrintingJobQuery query);

    // ---- test hook ----
    int32_t ProcessState_Get() const { return m_processState.load(); }

protected:
    // poolName names each job's pool; message 41 is posted again every repostEvery_ms while a job
    // waits to print (0: never).
    COnlinePortMonitor_Base(PrintDataByteSource source, const char* poolName, int64_t repostEvery_ms);

    // Closes (or shuts down) the client connection; safe from any thread, and while nothing is open.
    virtual void Client_Interrupt() = 0;
    // Closes the client connection, on the server thread.
    virtual void ClientSocket_Close() = 0;
    // The peer has closed or reset its side and no byte of it waits to be read.
    virtual bool Client_IsGone() = 0;
    // Reads and discards what the peer still sends, until it closes (Closed), a stop, or
    // PrintDataStream_DrainIdle_ms without a byte (TimedOut); bytes: how many were discarded, idle_ms:
    // clock time from the last byte read to the end.
    virtual EStreamRead Client_Discard(int64_t& bytes, int64_t& idle_ms) = 0;
    // A chunk's read failed: logs it and says whether that breaks the job (message 18).
    virtual bool ReadFailed_Report() = 0;
    // Whether the job's file, just written, is taken for a job (announced with message 41).
    virtual bool HotFolderFile_Accept(const std::wstring& path) = 0;

    // The job's states, numbered from `first` on: 0 the pool, 1 the file, 2 the wait for printing,
    // 3 the chunk size, 4 a buffer, 5 its bytes, 6 the client's close, 7 the wait for the consumer,
    // which goes on to `ready`. One state per call, as OneLoop.
    static constexpr int32_t JobStates = 8;
    bool JobState_Run(int32_t first, int32_t ready);

    // Entering the listen state: the previous job's file is no longer the connection's.
    void Listening_Begin();
    // A client taken while the printer is not Ready waits, held and unread, until it is Ready (next);
    // one that closes or resets meanwhile with nothing sent is closed with a line (gone).
    void Step_Client_IfReady(int32_t next, int32_t gone);
    // A client is taken: the client flag is raised and the completion event reset.
    void Client_Begin(int32_t next);
    // Publishes the stream's accepted header form to the other threads.
    void HeaderForm_Publish();
    bool Status_IsReady() const;
    // A job prints, and (when the queue tells) it is the one this server announced.
    bool OwnJob_IsPrinting();

    // The job's steps; each sets m_processState to one of the states it is given.
    void Step_Prepare_Memory(int32_t next, int32_t close);
    // Writes the received header as the job's file and announces it: next when announced, close when
    // the file cannot be written ("failure") or is not taken.
    void Step_WriteHotFolderFile(int32_t next, int32_t close);
    bool Message41_Post();
    // The stem of the next job's file: the local time's, with "_<n>" when n jobs of this run had it.
    std::wstring FileStem_Next();
    void Step_Wait_Status_As_Printing(int32_t next, int32_t close);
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
    const char* const m_poolName;
    const int64_t m_repostEvery_ms;
    int64_t m_postTime_ms = 0;
    // The held client's wait for Ready was logged.
    bool m_holdLogged = false;
    // The connection's job reached its print (its data was taken from then on).
    bool m_streamed = false;

    // Read by other threads at any time.
    std::mutex m_shareMutex;
    SRipFileHeadInfo_QH_0x4557524B_1 m_headerInfo_QH = {};
    std::wstring m_hotFolderFilePath;
    std::set<std::wstring> m_servedFiles;
    std::shared_ptr<CRyxPtrQueueBuffer<ExpandBuffer>> m_outputProcessor;
};
