/*
 * Runs one request and reply over TCP as a chain of steps: OneLoop calls the step of
 * m_process_state, and a step that succeeds sets the next state or leaves its own to be run again.
 * The socket calls are asynchronous, but the worker drives the io_context itself in
 * Operation_Wait, so completion handlers and the operation fields stay on that one thread. Another
 * thread reaches into the exchange through Stop, which shuts the socket down under m_socket_mutex
 * and stops the io_context. The outcome gathers in m_out_param, which takes no lock and is
 * therefore to be read after the worker has ended.
 */
#include "ProcessCmd_zolv.h"

#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <sstream>
#include <thread>

#include <boost/asio/error.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/address.hpp>
#include <boost/asio/ip/tcp.hpp>

#include "BLW_Helper.h"
#include "CC_LocalString.h"
#include "CCustomBoostLog.h"
#include "CTiberonClock.h"
#include "FileHelper.h"
#include "Serialize_cmd.h"
#include "StringUtils.h"

using boost::asio::ip::tcp;

namespace
{
// Read once by each constructor: a change reaches workers made afterwards, while an existing
// worker keeps the port it took.
std::atomic<uint16_t> g_processCmdPort{ProcessCmd_zolv::ServerPort_Default};
// A socket wait is cut into slices of at most this much real time, so that the clock's deadline and
// a stop are seen however the clock is sped up.
constexpr std::chrono::milliseconds ProcessCmd_WaitSlice{50};
// Bytes of a reply shown in the Info log; a hostile reply must not fill it.
constexpr size_t ProcessCmd_LoggedReply_Bytes = 64 * 1024;
// The string table's reasons name these figures.
static_assert(ProcessCmd_zolv::ReceiveSilence_ms == 30000 && ProcessCmd_zolv::SendStall_ms == 30000 &&
                  ProcessCmd_zolv::Exchange_ms == 120000 && CRipReplyAssembler::Max_Bytes == 8 * 1024 * 1024,
              "the texts 1000, 1002, 1004 and 1005 name 30 s, 8 MiB and 120 s");

// A UTF-8 JSON text as the log shows it: laid out, in GBK.
std::string ProcessCmd_LogText(const std::string& utf8)
{
    // A text over the limit is cut and shown as it stands, because a cut JSON text can no longer
    // be parsed for laying out. A reply of 100000 bytes appears as its first 65536 bytes followed
    // by "... (100000 bytes in all)".
    std::string shown = utf8;
    if (shown.size() > ProcessCmd_LoggedReply_Bytes)
    {
        shown.resize(ProcessCmd_LoggedReply_Bytes);
        shown += "... (" + std::to_string(utf8.size()) + " bytes in all)";
    }
    else
        shown = JsonSerialize_Base_nlohmann::formatJson(shown);
    std::string gbk;
    // A text that GBK cannot hold is logged in UTF-8 rather than dropped.
    if (!StringUtils::convert(shown, CCharSetName::UTF_8, gbk, CCharSetName::GBK))
        return shown;
    return gbk;
}
} // namespace

// Holds the Boost.Asio objects, so that the header needs none of their types. The worker uses
// everything here without a lock except socket, nativeFd and worker, which a stopping thread also
// reads.
struct ProcessCmd_zolv::SAsio
{
    // Declared before the socket so that it is destroyed after it: a socket must not outlive its
    // io_context.
    boost::asio::io_context io;
    std::unique_ptr<tcp::socket> socket;
    // The socket's descriptor for a stop from another thread (guarded by m_socket_mutex); -1: none.
    int nativeFd = -1;
    // Tells ClientSocket_Close whether it runs on the thread that owns the socket.
    std::thread::id worker;
    // The pending operation; its handler runs on the worker thread inside Operation_Wait.
    uint64_t opSeq = 0;
    bool opDone = false;
    boost::system::error_code opEc;
    size_t opBytes = 0;
    // A pending read writes into this array after the call that began it has returned, so it must
    // live as long as the operation and cannot be a temporary.
    std::array<uint8_t, ReceiveChunk_Bytes> chunk{};

    // Resets the operation fields and returns the completion handler, which carries its own
    // number. If operation 3 is given up, Operation_Abandon raises opSeq to 4, and the late
    // handler of 3 changes nothing. The default for bytes lets one handler serve connects, which
    // report an error code alone, as well as reads and writes. One operation may be pending at a
    // time, since the fields hold a single result.
    auto Operation_Begin()
    {
        const uint64_t seq = ++opSeq;
        opDone = false;
        opEc.clear();
        opBytes = 0;
        return [this, seq](const boost::system::error_code& ec, size_t bytes = 0) {
            if (seq != opSeq)
                return; // an operation given up earlier
            opDone = true;
            opEc = ec;
            opBytes = bytes;
        };
    }
};

ProcessCmd_zolv::ProcessCmd_zolv() : m_asio(std::make_unique<SAsio>()), m_server_ip("127.0.0.1")
{
    m_server_port = ServerPort_Get();
}

ProcessCmd_zolv::~ProcessCmd_zolv()
{
    // Joined here and not left to the base class: the thread calls this class's overrides and uses
    // its members, which are gone once this destructor has finished.
    StopAndWaitExit(CTiberonClock::Infinite);
}

void ProcessCmd_zolv::ServerPort_Set(uint16_t port)
{
    g_processCmdPort = port == 0 ? ServerPort_Default : port;
}

uint16_t ProcessCmd_zolv::ServerPort_Get()
{
    return g_processCmdPort.load();
}

std::wstring ProcessCmd_zolv::Failure_Text(EFailure failure)
{
    EStringResourceId id = 0;
    switch (failure)
    {
    case EFailure::None:
    // Connect_Server has already put a text with the system's own reason into errorText.
    case EFailure::Connect:
        return {};
    case EFailure::Silence:
        id = 1000;
        break;
    case EFailure::Unreadable:
        id = 1001;
        break;
    case EFailure::TooLong:
        id = 1002;
        break;
    case EFailure::ConnectionEnded:
        id = 1003;
        break;
    case EFailure::SendStalled:
        id = 1004;
        break;
    case EFailure::ExchangeTooLong:
        id = 1005;
        break;
    case EFailure::Send:
        id = 1006;
        break;
    case EFailure::Refused:
        id = 1007;
        break;
    case EFailure::Stopped:
        id = 1008;
        break;
    }
    return CC_LocalString().StringResource(155) + L" : " + CC_LocalString().StringResource(id);
}

// Returns false throughout, so that a step can return the call directly and OneLoop then ends the
// worker.
bool ProcessCmd_zolv::Failure_Set(EFailure failure, const std::string& detail)
{
    m_out_param.failure = failure;
    KLOG(Error) << "failure: " << detail;
    return false;
}

bool ProcessCmd_zolv::Create(const std::wstring& cmdText, int connectTimes)
{
    KLOG_SCOPE();
    if (cmdText.empty())
    {
        KLOG(Error) << "failure: an empty command is not sent";
        return false;
    }
    // The request and the attempt counts are set before Start because the new thread reads them
    // without a lock.
    m_cmd_text = cmdText;
    // A count of 0 becomes 1 and 25 becomes 10. The total is kept beside the falling count to
    // number the attempts in the log.
    m_connect_times = std::clamp(connectTimes, ConnectTimes_Min, ConnectTimes_Max);
    m_connect_total = m_connect_times;
    if (!Start("ProcessCmd_zolv"))
    {
        KLOG(Error) << "failure: start the command exchange";
        return false;
    }
    return true;
}

void ProcessCmd_zolv::Stop()
{
    // The stop request goes first: Operation_Wait looks at it before the result, so an operation
    // woken by the shutdown below is taken as a stop and not as a broken connection. The worker
    // also calls this itself, to end after a failed or the last step.
    CustomThreadBase::Stop();
    ClientSocket_Close();
    m_asio->io.stop();
}

bool ProcessCmd_zolv::Prepare()
{
    KLOG_SCOPE();
    if (!CustomThreadBase::Prepare())
    {
        KLOG(Error) << "failure: prepare the command exchange";
        return false;
    }
    {
        // Written under the lock that ClientSocket_Close holds when it compares the id.
        std::lock_guard<std::mutex> lock(m_socket_mutex);
        m_asio->worker = std::this_thread::get_id();
    }
    m_process_state = 1;
    return true;
}

void ProcessCmd_zolv::Finally()
{
    // Harmless after an earlier close, since ClientSocket_Close returns when nativeFd is -1.
    ClientSocket_Close();
    CustomThreadBase::Finally();
}

// Runs one step per call. It returns true even after a failure: the worker ends through the stop
// request, not through the return value. A state outside 1 to 8 leaves ok false and so ends the
// worker too.
bool ProcessCmd_zolv::OneLoop()
{
    bool ok = false;
    switch (m_process_state)
    {
    case 1:
        ok = Initialize();
        break;
    case 2:
        ok = Tcp_Create();
        break;
    case 3:
        ok = Connect_Server();
        break;
    case 4:
        ok = Send_Data_to_Server();
        break;
    case 5:
        ok = DataBuffer_prepare();
        break;
    case 6:
        ok = Receive_Data_from_Server();
        break;
    case 7:
        ok = Parse_ReceivedData();
        break;
    case 8:
        ok = Last_Procedure();
        break;
    default:
        break;
    }
    if (!ok)
    {
        if (!IsStop())
        {
            KLOG_SCOPE();
            KLOG(Error) << "m_process_state = " << m_process_state;
        }
        Stop();
    }
    return true;
}

bool ProcessCmd_zolv::Initialize()
{
    m_out_param.errorText.clear();
    m_out_param.cmdResult.Init();
    // Stands until a step records something else. The steps that leave on a stop return false
    // without naming a kind, so the caller then finds Stopped.
    m_out_param.failure = EFailure::Stopped;
    m_process_state = 2;
    return true;
}

bool ProcessCmd_zolv::Tcp_Create()
{
    {
        std::lock_guard<std::mutex> lock(m_socket_mutex);
        // The new socket is not open yet, as the protocol to open it with follows from the address
        // in Connect_Server. Until then nativeFd stays -1 and a stop has nothing to shut down.
        if (m_asio->socket)
        {
            boost::system::error_code ignored;
            m_asio->socket->close(ignored);
        }
        m_asio->socket = std::make_unique<tcp::socket>(m_asio->io);
        m_asio->nativeFd = -1;
    }
    m_process_state = 3;
    return true;
}

// Turns the asynchronous operation into a wait by running its handler on this thread. The deadline
// is compared with the clock again on every turn, so a wait of 2000 ms at real speed is made of
// some forty slices of 50 ms.
ProcessCmd_zolv::EWaitEnd ProcessCmd_zolv::Operation_Wait(int64_t deadline_ms)
{
    SAsio& a = *m_asio;
    for (;;)
    {
        // A stop first: the shutdown that woke the operation is no failure of the peer.
        if (IsStop())
            return EWaitEnd::Stopped;
        if (a.opDone)
            return EWaitEnd::Done;
        const int64_t now = CTiberonClock::Now_ms();
        // An io_context that was stopped or ran out of work returns at once from every run until
        // it is restarted. If a stop comes between the check above and this restart, its io.stop()
        // is undone, but the slice below ends soon and the next turn sees the request.
        if (a.io.stopped())
            a.io.restart();
        if (now >= deadline_ms)
        {
            // What completed while this thread was not running still counts.
            a.io.poll();
            return a.opDone ? EWaitEnd::Done : EWaitEnd::Timeout;
        }
        const auto left = CTiberonClock::ToReal(std::chrono::milliseconds(deadline_ms - now));
        a.io.run_one_for(std::min<std::chrono::steady_clock::duration>(left, ProcessCmd_WaitSlice));
    }
}

void ProcessCmd_zolv::Operation_Abandon()
{
    {
        // Closing and clearing nativeFd under one lock keeps a stopping thread from shutting down
        // a descriptor number that the system may already have given to something else.
        std::lock_guard<std::mutex> lock(m_socket_mutex);
        if (m_asio->socket)
        {
            boost::system::error_code ignored;
            m_asio->socket->close(ignored);
        }
        m_asio->nativeFd = -1;
    }
    // The number is raised before the poll, so that the aborted operation's handler leaves the
    // fields alone. The poll runs that handler here, before the caller releases the buffer the
    // operation refers to; the restart is needed because a stop may have halted the io_context.
    ++m_asio->opSeq;
    m_asio->io.restart();
    m_asio->io.poll();
}

// Makes one attempt per call. After a failed attempt with others left it returns true in state 3,
// and OneLoop calls it again.
bool ProcessCmd_zolv::Connect_Server()
{
    KLOG_SCOPE();
    SAsio& a = *m_asio;
    if (!a.socket)
    {
        KLOG(Error) << "failure: connect without a socket";
        return false;
    }
    boost::system::error_code ec;
    const boost::asio::ip::address address = boost::asio::ip::make_address(m_server_ip, ec);
    // An address that does not parse ends the worker without using up the attempts, as each of
    // them would fail alike.
    if (ec)
    {
        KLOG(Error) << "failure: the RIP service's address " << m_server_ip << ": " << ec.message();
        return false;
    }
    const tcp::endpoint endpoint(address, m_server_port);
    {
        // Opened here rather than by async_connect, so that nativeFd is known to a stop while the
        // connection is still pending.
        std::lock_guard<std::mutex> lock(m_socket_mutex);
        if (!a.socket->is_open())
        {
            a.socket->open(endpoint.protocol(), ec);
            if (!ec)
                a.nativeFd = a.socket->native_handle();
        }
    }
    if (!ec)
    {
        a.socket->async_connect(endpoint, a.Operation_Begin());
        switch (Operation_Wait(CTiberonClock::Now_ms() + ConnectTimeout_ms))
        {
        case EWaitEnd::Done:
            ec = a.opEc;
            break;
        case EWaitEnd::Timeout:
            Operation_Abandon();
            // Gives a timeout an error code of its own, so that it takes the same path as a
            // refused connection: close, count, pause, try again.
            ec = boost::asio::error::timed_out;
            break;
        case EWaitEnd::Stopped:
            Operation_Abandon();
            return false;
        }
    }
    if (!ec)
    {
        m_process_state = 4;
        return true;
    }
    // A socket whose connection failed cannot connect again: the next attempt opens it anew.
    {
        std::lock_guard<std::mutex> lock(m_socket_mutex);
        boost::system::error_code ignored;
        a.socket->close(ignored);
        a.nativeFd = -1;
    }
    // With a total of 3, the first failure finds 3 left and logs attempt 1, the next finds 2 left
    // and logs attempt 2.
    const int attempt = m_connect_total - m_connect_times + 1;
    --m_connect_times;
    KLOG(Info) << "connect attempt " << attempt << " of " << m_connect_total << " to " << m_server_ip << ":"
               << m_server_port << " failed: " << ec.message();
    if (m_connect_times > 0)
    {
        KLOG(Info) << "next connect attempt in " << AttemptPause_ms << " ms";
        WaitStop(AttemptPause_ms);
        return true;
    }
    m_out_param.failure = EFailure::Connect;
    KLOG(Error) << "failure: connect to the RIP service at " << m_server_ip << ":" << m_server_port << ": "
                << ec.message();
    m_out_param.errorText = CC_LocalString().StringResource(155) + L" : " +
                            StringUtils::string_2_wstring(ec.message(), CCharSetName::UTF_8) +
                            L"(connect server failure.)";
    return false;
}

bool ProcessCmd_zolv::Send_Data_to_Server()
{
    KLOG_SCOPE();
    const std::string text = StringUtils::wstring_2_string(m_cmd_text, CCharSetName::UTF_8);
    // Create refuses an empty command, so an empty result here means that the conversion failed.
    if (text.empty())
        return Failure_Set(EFailure::Send, "the command does not convert to UTF-8");
    KLOG(Info) << "send_data = \n" << ProcessCmd_LogText(text);
    // The text and its NUL: the service reads up to the NUL. Sent in as many writes as the socket
    // takes, each awaited on the clock, so that a service that reads nothing cannot hold the worker.
    std::string wire = text;
    wire.push_back('\0');
    SAsio& a = *m_asio;
    // Set once for sending and receiving together, whereas the stall bound below starts afresh
    // with each write.
    m_exchange_deadline_ms = CTiberonClock::Now_ms() + Exchange_ms;
    size_t sent = 0;
    while (sent < wire.size())
    {
        // A write may take just part of the data: if 3000 of 5000 bytes go out, the next write
        // starts at offset 3000. The buffer is not copied, so wire must stay unchanged until the
        // operation is done or abandoned.
        a.socket->async_write_some(boost::asio::buffer(wire.data() + sent, wire.size() - sent), a.Operation_Begin());
        const int64_t stall_ms = CTiberonClock::Now_ms() + SendStall_ms;
        // Tells which bound a timeout stands for. 100 s into the exchange a stall would end at 130
        // s, so the exchange's 120 s come first and are reported.
        const bool exchangeFirst = m_exchange_deadline_ms <= stall_ms;
        switch (Operation_Wait(std::min(stall_ms, m_exchange_deadline_ms)))
        {
        case EWaitEnd::Done:
            break;
        case EWaitEnd::Timeout:
        {
            // A request given up is reset, not left to the system to push into a service that reads
            // nothing: the service sees the end at once.
            boost::system::error_code ignored;
            // Must come before Operation_Abandon, since the option acts when the socket is closed:
            // a linger time of 0 drops the unsent data and resets the connection.
            a.socket->set_option(boost::asio::socket_base::linger(true, 0), ignored);
            Operation_Abandon();
            if (exchangeFirst)
                return Failure_Set(EFailure::ExchangeTooLong, "the exchange with the RIP service passed " +
                                                                  std::to_string(Exchange_ms) + " ms while sending (" +
                                                                  std::to_string(sent) + " of " +
                                                                  std::to_string(wire.size()) + " bytes sent)");
            return Failure_Set(EFailure::SendStalled, "the RIP service took nothing of the command for " +
                                                          std::to_string(SendStall_ms) + " ms (" + std::to_string(sent) +
                                                          " of " + std::to_string(wire.size()) + " bytes sent)");
        }
        case EWaitEnd::Stopped:
            Operation_Abandon();
            return false;
        }
        if (a.opEc)
            return Failure_Set(EFailure::Send, "send the command: " + a.opEc.message());
        sent += a.opBytes;
    }
    m_process_state = 5;
    return true;
}

bool ProcessCmd_zolv::DataBuffer_prepare()
{
    KLOG_SCOPE();
    if (!m_receive_buffer.Prepare())
        return Failure_Set(EFailure::TooLong, "the reply's buffer");
    // The first silence period starts here, once the whole request has been sent.
    m_receive_deadline_ms = CTiberonClock::Now_ms() + ReceiveSilence_ms;
    m_process_state = 6;
    return true;
}

// Reads one chunk per call and stays in state 6 until the assembler reports the reply complete.
bool ProcessCmd_zolv::Receive_Data_from_Server()
{
    KLOG_SCOPE();
    SAsio& a = *m_asio;
    a.socket->async_read_some(boost::asio::buffer(a.chunk), a.Operation_Begin());
    // Whichever comes first: the silence bound (renewed by every chunk) or the whole exchange's.
    const bool exchangeFirst = m_exchange_deadline_ms <= m_receive_deadline_ms;
    switch (Operation_Wait(std::min(m_receive_deadline_ms, m_exchange_deadline_ms)))
    {
    case EWaitEnd::Done:
        break;
    case EWaitEnd::Timeout:
        Operation_Abandon();
        if (exchangeFirst)
            return Failure_Set(EFailure::ExchangeTooLong, "the exchange with the RIP service passed " +
                                                              std::to_string(Exchange_ms) + " ms (" +
                                                              std::to_string(m_receive_buffer.Text().size()) +
                                                              " bytes of the reply received)");
        return Failure_Set(EFailure::Silence,
                           "nothing received from the RIP service for " + std::to_string(ReceiveSilence_ms) + " ms");
    case EWaitEnd::Stopped:
        Operation_Abandon();
        return false;
    }
    // The service closing the connection also arrives here, as an end-of-file error.
    if (a.opEc)
        return Failure_Set(EFailure::ConnectionEnded, "receive the reply: " + a.opEc.message());
    // State and deadline stay as they are, so the read is repeated but the silence bound keeps
    // running.
    if (a.opBytes == 0)
    {
        KLOG(Error) << "none data is received;";
        return true;
    }
    // Chunks arriving every 29 s would push this bound back each time; the exchange's bound then
    // ends the wait at 120 s.
    m_receive_deadline_ms = CTiberonClock::Now_ms() + ReceiveSilence_ms;
    switch (m_receive_buffer.Chunk_Add(a.chunk.data(), a.opBytes))
    {
    case CRipReplyAssembler::EChunk::More:
        return true;
    case CRipReplyAssembler::EChunk::Complete:
        m_process_state = 7;
        return true;
    case CRipReplyAssembler::EChunk::TooLong:
        return Failure_Set(EFailure::TooLong,
                           "the reply exceeds " + std::to_string(CRipReplyAssembler::Max_Bytes) + " bytes");
    case CRipReplyAssembler::EChunk::AppendFailed:
        return Failure_Set(EFailure::TooLong,
                           "the reply's buffer cannot take " + std::to_string(a.opBytes) + " more bytes");
    }
    return false;
}

bool ProcessCmd_zolv::Parse_ReceivedData()
{
    KLOG_SCOPE();
    const std::string text = m_receive_buffer.Text();
    KLOG(Info) << "received_data = \n" << ProcessCmd_LogText(text);
    if (!m_out_param.cmdResult.Deserialize_from_str(text))
    {
        // What was read before the key that failed is no reply: nothing of it is handed on.
        m_out_param.cmdResult.Init();
        return Failure_Set(EFailure::Unreadable, "parse the reply");
    }
    // Set after the reply has parsed, so None tells the caller that cmdResult holds a whole reply.
    m_out_param.failure = EFailure::None;
    m_process_state = 8;
    return true;
}

bool ProcessCmd_zolv::Last_Procedure()
{
    // A regular end uses the same stop request as a failure, so the caller has to tell them apart
    // by outParam().failure.
    Stop();
    return true;
}

// The lock is held over the check and the shutdown, so the worker cannot close the descriptor in
// between. The shutdown leaves it open, and its number therefore cannot be reused while the worker
// still works with it.
void ProcessCmd_zolv::ClientSocket_Close()
{
    std::lock_guard<std::mutex> lock(m_socket_mutex);
    SAsio& a = *m_asio;
    if (!a.socket || a.nativeFd < 0)
        return;
    if (std::this_thread::get_id() == a.worker)
    {
        boost::system::error_code ignored;
        a.socket->cancel(ignored);
        a.socket->close(ignored);
        a.nativeFd = -1;
    }
    else
    {
        // The socket belongs to the worker's thread; a shutdown wakes whatever it waits for there.
        ::shutdown(a.nativeFd, SHUT_RDWR);
    }
}

bool ProcessCmd_zolv::Usage()
{
    KLOG_SCOPE();
    const auto folder = FileHelper::fs_path(BLW_Helper::StartFolder_Get()) / "Temp";
    Serialize_cmd_start start;
    start.Init();
    start.arg().prn(FileHelper::wide_path_get(folder / "test.prn"));
    for (const char* name : {"input_1.tiff", "input_2.tiff"})
    {
        SImageInfo_start image;
        image.image(FileHelper::wide_path_get(folder / name));
        start.arg().layout().ImageInfo_list().push_back(image);
    }
    // The record writes UTF-8 while Create takes a wide text, which Send_Data_to_Server turns back
    // into UTF-8.
    std::ostringstream text;
    if (!start.Serialize(text))
        return false;
    ProcessCmd_zolv worker;
    worker.Create(StringUtils::string_2_wstring(text.str(), CCharSetName::UTF_8), 1);
    return true;
}
