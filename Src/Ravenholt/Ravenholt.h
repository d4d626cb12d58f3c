#pragma once
// The print-data server facade: one process-wide server object, made by Initialize and released by
// UnInitialize. Every query also answers while there is none (before Initialize, after UnInitialize,
// or when the settings name no server variant).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "CRyxPtrQueueBuffer.h"
#include "ExpandBuffer.h"
#include "RipFileFormats.h"

class IOnlinePortMonitor;

class Ravenholt
{
public:
    Ravenholt();
    ~Ravenholt();
    Ravenholt& operator=(const Ravenholt& other);

    static bool Initialize();
    static bool UnInitialize();
    static bool Start();
    static bool StopAndWaitExit();
    static bool IsRunningOfClient();
    static bool StopCurrentClientConnection();
    // The connection whose pool this is, only while it is the current one.
    static bool StopClientConnection_Of(const CRyxPtrQueueBuffer<ExpandBuffer>* pool);
    static CRyxPtrQueueBuffer<ExpandBuffer>* OutputProcessor_Get();
    // No server: false, header untouched.
    static bool RipFileHeaderInfo_Get(SRipFileHeadInfo_QH_0x4557524B_1& header);
    static bool HotFolderFilePath_Get(std::wstring& path);
    static std::shared_ptr<CRyxPtrQueueBuffer<ExpandBuffer>> OutputProcessor_Share();
    // The server wrote and announced the file for a client of its own (this run); no server: false.
    static bool HotFolderFile_IsServed(const std::wstring& path);
    // Raises the server's stop without waiting: from now on it accepts no client (the release that
    // follows waits for the thread).
    static void Stop_Begin();
    // Which job file prints now (false: none), asked by the server before it streams a job; an empty
    // query takes any print for the announced job.
    static void PrintingJobQuery_Set(std::function<bool(std::wstring& path)> query);
};

class Ravenholt_Global
{
public:
    // The server object, made by the variant the data-processing settings name when the holder owns
    // none yet. Null when no holder exists or the variant names no server.
    static IOnlinePortMonitor* OnlinePortMonitor();
    static bool instance_create();
    static bool instance_release();
};
