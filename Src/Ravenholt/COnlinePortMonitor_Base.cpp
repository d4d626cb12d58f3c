#include "COnlinePortMonitor_Base.h"

#include <ctime>
#include <filesystem>

#include "CCustomBoostLog.h"
#include "CHotFolderWriter.h"
#include "CM_Helper.h"
#include "CSerialize_DPConfig.h"
#include "CTiberonClock.h"
#include "FileHelper.h"
#include "GC_Helper.h"
#include "PS_Helper.h"
#include "StringUtils.h"

namespace
{
constexpr uint32_t StateWait_ms = 1000;
constexpr uint32_t CompleteWait_ms = 100;

bool File_Exists(const std::wstring& path)
{
    std::error_code ec;
    return !path.empty() && std::filesystem::exists(FileHelper::fs_path(path), ec);
}

bool File_Same(const std::wstring& a, const std::wstring& b)
{
    return !a.empty() && !b.empty() && (a == b || FileHelper::same_file(a, b));
}

std::mutex g_printingJobMutex;
COnlinePortMonitor_Base::PrintingJobQuery g_printingJobQuery;
} // namespace

void COnlinePortMonitor_Base::PrintingJobQuery_Set(PrintingJobQuery query)
{
    std::lock_guard<std::mutex> lock(g_printingJobMutex);
    g_printingJobQuery = std::move(query);
}

COnlinePortMonitor_Base::COnlinePortMonitor_Base(PrintDataByteSource source, const char* poolName,
                                                 int64_t repostEvery_ms)
    : m_stream(std::make_unique<CPrintDataStream>(std::move(source))), m_poolName(poolName),
      m_repostEvery_ms(repostEvery_ms)
{
    m_postTime_ms = CTiberonClock::Now_ms();
}

COnlinePortMonitor_Base::~COnlinePortMonitor_Base() = default;

bool COnlinePortMonitor_Base::StopCurrentClientConnection()
{
    KLOG_SCOPE();
    KLOG(Info) << "Stop";
    m_clientComplete.Set();
    // Once the job's data is all in, the server's own read of what follows decides the close: a
    // close now would leave the peer's further bytes unread and reset its connection.
    if (!m_stream->DataComplete())
        Client_Interrupt();
    return true;
}

bool COnlinePortMonitor_Base::StopClientConnection_Of(const CRyxPtrQueueBuffer<ExpandBuffer>* pool)
{
    // Under the share's lock, so that the server cannot take the next client meanwhile: a print of a
    // client gone (cut, cancelled) may end after the server listens again and has the next one.
    std::lock_guard<std::mutex> lock(m_shareMutex);
    if (pool == nullptr || pool != m_outputProcessor.get())
    {
        KLOG_SCOPE();
        KLOG(Info) << "the reader of an earlier connection ended: the current one goes on";
        return true;
    }
    return StopCurrentClientConnection();
}

bool COnlinePortMonitor_Base::StopAndWaitExit(uint32_t ms)
{
    return CustomThreadBase::StopAndWaitExit(ms);
}

bool COnlinePortMonitor_Base::RipFileHeaderInfo_Get(SRipFileHeadInfo_QH_0x4557524B_1& header)
{
    std::lock_guard<std::mutex> lock(m_shareMutex);
    header = m_headerInfo_QH;
    return true;
}

CRyxPtrQueueBuffer<ExpandBuffer>* COnlinePortMonitor_Base::OutputProcessor_Get()
{
    std::lock_guard<std::mutex> lock(m_shareMutex);
    return m_outputProcessor.get();
}

std::shared_ptr<CRyxPtrQueueBuffer<ExpandBuffer>> COnlinePortMonitor_Base::OutputProcessor_Share()
{
    std::lock_guard<std::mutex> lock(m_shareMutex);
    return m_outputProcessor;
}

bool COnlinePortMonitor_Base::IsRunningOfClient()
{
    return m_isRunningOfClient.load();
}

bool COnlinePortMonitor_Base::joinable()
{
    return CustomThreadBase::joinable();
}

bool COnlinePortMonitor_Base::HotFolderFilePath_Get(std::wstring& path)
{
    std::lock_guard<std::mutex> lock(m_shareMutex);
    if (m_hotFolderFilePath.empty())
        return false;
    path = m_hotFolderFilePath;
    return true;
}

bool COnlinePortMonitor_Base::HotFolderFile_IsServed(const std::wstring& path)
{
    std::lock_guard<std::mutex> lock(m_shareMutex);
    for (const std::wstring& served : m_servedFiles)
        if (File_Same(served, path))
            return true;
    return false;
}

void COnlinePortMonitor_Base::Listening_Begin()
{
    {
        std::lock_guard<std::mutex> lock(m_shareMutex);
        m_hotFolderFilePath.clear();
    }
    m_isRunningOfClient.exchange(false);
}

void COnlinePortMonitor_Base::Step_Client_IfReady(int32_t next, int32_t gone)
{
    KLOG_SCOPE();
    if (Status_IsReady())
    {
        m_holdLogged = false;
        m_processState = next;
        return;
    }
    // What a peer sent before it closed is still its job; only one with nothing left is given up.
    if (Client_IsGone())
    {
        KLOG(Info) << "the client closed its connection while it waited for the printer, before sending a byte; "
                      "connection closed";
        m_holdLogged = false;
        ClientSocket_Close();
        m_processState = gone;
        return;
    }
    if (!m_holdLogged)
        KLOG(Info) << "the printer is not ready: the client waits, its connection held";
    m_holdLogged = true;
    WaitStop(StateWait_ms);
}

void COnlinePortMonitor_Base::Client_Begin(int32_t next)
{
    m_isRunningOfClient.exchange(true);
    m_clientComplete.Reset();
    m_streamed = false;
    m_processState = next;
}

void COnlinePortMonitor_Base::HeaderForm_Publish()
{
    std::lock_guard<std::mutex> lock(m_shareMutex);
    m_headerInfo_QH = m_stream->HeaderForm();
}

bool COnlinePortMonitor_Base::Status_IsReady() const
{
    return PS_Helper::Fallowmere_Get() == EFallowmere::Ready;
}

bool COnlinePortMonitor_Base::OwnJob_IsPrinting()
{
    if (!PS_Helper::Fallowmere_IsPrinting())
        return false;
    std::wstring mine;
    HotFolderFilePath_Get(mine);
    std::wstring printing;
    {
        std::lock_guard<std::mutex> lock(g_printingJobMutex);
        if (!g_printingJobQuery)
            return true;
        if (!g_printingJobQuery(printing))
            return false;
    }
    return File_Same(printing, mine);
}

void COnlinePortMonitor_Base::Step_Prepare_Memory(int32_t next, int32_t close)
{
    {
        // Only this connection's share goes: a receiver still holding the previous pool keeps it.
        std::lock_guard<std::mutex> lock(m_shareMutex);
        m_outputProcessor.reset();
    }
    auto pool = CPrintDataStream::Pool_Create(m_poolName);
    if (!pool)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
        m_processState = close;
        return;
    }
    std::lock_guard<std::mutex> lock(m_shareMutex);
    m_outputProcessor = std::move(pool);
    m_processState = next;
}

void COnlinePortMonitor_Base::Step_WriteHotFolderFile(int32_t next, int32_t close)
{
    KLOG_SCOPE();
    std::wstring path;
    if (!CHotFolderWriter::File_Write_Stem(GC_Helper::DPConfig().HotFolderPath(), FileStem_Next(),
                                           m_stream->HeaderReceived(), size_t(m_stream->HeaderLength()), path))
    {
        KLOG(Error) << "failure";
        m_processState = close;
        return;
    }
    KLOG(Info) << "HeaderInfo file was created.";
    if (!HotFolderFile_Accept(path))
    {
        m_processState = close;
        return;
    }
    {
        std::lock_guard<std::mutex> lock(m_shareMutex);
        m_hotFolderFilePath = path;
        m_servedFiles.insert(path);
    }
    Message41_Post();
    m_processState = next;
}

std::wstring COnlinePortMonitor_Base::FileStem_Next()
{
    const std::time_t now = std::time(nullptr);
    std::tm localTime{};
    localtime_r(&now, &localTime);
    const std::wstring stem = CHotFolderWriter::FileStem_Get(localTime);
    // A name an earlier job of this run had is not taken again, though its file may be gone: the
    // owner of that printed job may still delete its file by name.
    size_t served = 0;
    {
        std::lock_guard<std::mutex> lock(m_shareMutex);
        for (const std::wstring& file : m_servedFiles)
            served += FileHelper::wide_path_get(FileHelper::fs_path(file).stem()).rfind(stem, 0) == 0;
    }
    return served == 0 ? stem : stem + L"_" + std::to_wstring(served);
}

bool COnlinePortMonitor_Base::Message41_Post()
{
    std::wstring path;
    {
        std::lock_guard<std::mutex> lock(m_shareMutex);
        path = m_hotFolderFilePath;
    }
    const std::u16string text = StringUtils::wstring_2_u16string(path);
    m_postTime_ms = CTiberonClock::Now_ms();
    return CM_Helper::post_message(EBrannochId::HotFolderFile_Received, text.data(),
                                   int(text.size() * sizeof(char16_t)));
}

void COnlinePortMonitor_Base::Step_Wait_Status_As_Printing(int32_t next, int32_t close)
{
    KLOG_SCOPE();
    std::wstring path;
    HotFolderFilePath_Get(path);
    if (!File_Exists(path))
    {
        KLOG(Info) << "Cancel Job";
        // What the sender still has of its job is read and dropped first: closed with bytes unread,
        // the connection would end in a reset instead of an orderly close.
        int64_t dropped = 0;
        int64_t idle_ms = 0;
        Client_Discard(dropped, idle_ms);
        m_processState = close;
        return;
    }
    // A client gone with nothing of its data sent has no job to give: its print, when it comes, is
    // cancelled at once (the file stays a served one).
    if (Client_IsGone())
    {
        KLOG(Info) << "the client closed its connection before its job printed, with no data sent";
        m_processState = close;
        return;
    }
    if (m_repostEvery_ms > 0 && CTiberonClock::Now_ms() - m_postTime_ms >= m_repostEvery_ms)
        Message41_Post();
    // Another job's print is not this client's: its data waits on the connection.
    if (OwnJob_IsPrinting())
    {
        KLOG(Info) << "Status is printing";
        m_streamed = true;
        m_processState = next;
        return;
    }
    WaitStop(StateWait_ms);
}

void COnlinePortMonitor_Base::Step_Prepare_OutputBuffer(int32_t receive, int32_t close)
{
    if (m_clientComplete.IsSet())
    {
        m_processState = close;
        return;
    }
    auto pool = OutputProcessor_Share();
    switch (m_stream->Chunk_Prepare(*pool))
    {
    case EChunkStep::Ready:
        m_processState = receive;
        break;
    case EChunkStep::NoBuffer:
        break;
    default:
        m_processState = close;
        break;
    }
}

void COnlinePortMonitor_Base::Step_ReceiveDataFromClient(int32_t more, int32_t close)
{
    KLOG_SCOPE();
    auto pool = OutputProcessor_Share();
    switch (m_stream->Chunk_Receive(*pool))
    {
    case EChunkStep::Pushed:
        m_processState = more;
        return;
    case EChunkStep::Done:
    {
        // Whatever follows the job on its connection is read to its end and dropped, so that the
        // peer's last write is taken as every other; the job itself is complete in the pool.
        int64_t trailing = 0;
        int64_t idle_ms = 0;
        const EStreamRead ended = Client_Discard(trailing, idle_ms);
        m_stream->Trailing_Log(trailing, ended, idle_ms);
        m_processState = close;
        return;
    }
    case EChunkStep::ReadFailed:
        if (ReadFailed_Report() && !CM_Helper::post_message(EBrannochId::Print_Cancel, nullptr, 0))
            KLOG(Error) << "failure";
        m_processState = close;
        return;
    default: // a fault the stream has logged: the client goes
        m_processState = close;
        return;
    }
}

void COnlinePortMonitor_Base::Step_WaitClientComplete(int32_t ready)
{
    std::wstring path;
    HotFolderFilePath_Get(path);
    if (OwnJob_IsPrinting() && File_Exists(path))
    {
        if (m_clientComplete.WaitOne(CompleteWait_ms))
            m_processState = ready;
        return;
    }
    // A connection closed before its job was announced, or before its print began, has no consumer
    // to wait for.
    if (!m_clientComplete.IsSet() && m_streamed)
    {
        KLOG_SCOPE();
        KLOG(Error) << "failure";
    }
    // Its file is no client's from now on, though the server waits for Ready before it listens
    // again: a print of it that begins meanwhile must not wait for data from the closed connection.
    Listening_Begin();
    m_processState = ready;
}

bool COnlinePortMonitor_Base::JobState_Run(int32_t first, int32_t ready)
{
    const int32_t close = first + 6;
    switch (m_processState.load() - first)
    {
    case 0:
        Step_Prepare_Memory(first + 1, close);
        return true;
    case 1:
        Step_WriteHotFolderFile(first + 2, close);
        return true;
    case 2:
        Step_Wait_Status_As_Printing(first + 3, close);
        return true;
    case 3: // the chunk size came with the header
        m_processState = first + 4;
        return true;
    case 4:
        Step_Prepare_OutputBuffer(first + 5, close);
        return true;
    case 5:
        Step_ReceiveDataFromClient(first + 4, close);
        return true;
    case 6:
        ClientSocket_Close();
        m_processState = first + 7;
        return true;
    case 7:
        Step_WaitClientComplete(ready);
        return true;
    default:
        return OneLoop_Fail();
    }
}

bool COnlinePortMonitor_Base::OneLoop_Fail()
{
    KLOG_SCOPE();
    KLOG(Error) << "m_processState = " << m_processState.load();
    Stop();
    return false;
}
