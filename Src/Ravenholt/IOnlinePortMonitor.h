#pragma once
// The print-data server object behind the static facade. Slot order is fixed: the additions come
// after the original operations.
#include <cstdint>
#include <memory>
#include <string>

#include "CRyxPtrQueueBuffer.h"
#include "ExpandBuffer.h"
#include "RipFileFormats.h"

class IOnlinePortMonitor
{
public:
    virtual ~IOnlinePortMonitor() = default;
    // Starts the server thread.
    virtual bool Create() = 0;
    virtual bool StopCurrentClientConnection() = 0;
    // 0xFFFFFFFF waits without limit; true when the thread has ended.
    virtual bool StopAndWaitExit(uint32_t ms) = 0;
    virtual bool RipFileHeaderInfo_Get(SRipFileHeadInfo_QH_0x4557524B_1& header) = 0;
    virtual CRyxPtrQueueBuffer<ExpandBuffer>* OutputProcessor_Get() = 0;
    virtual bool IsRunningOfClient() = 0;
    virtual bool joinable() = 0;
    // The current connection's hot-folder file, from its announcement until the server listens again.
    virtual bool HotFolderFilePath_Get(std::wstring& path) = 0;
    // The current pool, shared: a holder keeps it alive after the server has moved on to the next job.
    virtual std::shared_ptr<CRyxPtrQueueBuffer<ExpandBuffer>> OutputProcessor_Share() = 0;
    // Whether this server wrote and announced the file as a job of one of its clients (this run).
    virtual bool HotFolderFile_IsServed(const std::wstring& path) = 0;
    // StopCurrentClientConnection, only while the pool given is the current connection's: a reader that
    // ends after the server has taken the next client leaves that client alone. True either way.
    virtual bool StopClientConnection_Of(const CRyxPtrQueueBuffer<ExpandBuffer>* pool) = 0;
};
