#pragma once
// One command exchange with the RIP service: on a thread of its own ("ProcessCmd_zolv") the worker
// connects to the service on this machine (127.0.0.1, port 8100), writes the request's UTF-8 text and
// its NUL in one write, receives the reply in chunks of at most 1024 bytes up to the chunk whose last
// byte is NUL, and parses it into the reply record. The caller creates it, waits for its end and reads
// outParam.
//
// Bounds: a connection attempt that has not completed within ConnectTimeout_ms counts as failed;
// attempts are AttemptPause_ms apart (a stop cuts the pause short); a send of which the service takes
// nothing for SendStall_ms ends the worker (state 4); a reply during which nothing arrives for
// ReceiveSilence_ms of clock time, that is closed before its NUL or that grows beyond
// CRipReplyAssembler::Max_Bytes ends the worker as a receive error (state 6); and the whole exchange,
// from the start of the send to the reply's NUL, ends after Exchange_ms however the bytes trickle.
// A reply that does not read whole is no reply: the record goes back to its initial state. Every
// failure leaves its kind in outParam().failure, whose text (Failure_Text) the caller shows when the
// service gave none. All times are clock time (CTiberonClock).
//
// States: 1 initialise, 2 make the socket, 3 connect, 4 send, 5 prepare the reply buffer, 6 receive,
// 7 parse, 8 last step. A failing step logs "m_process_state = " and its state to the Error log
// (unless a stop was requested) and ends the worker.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "CustomThreadBase.h"
#include "RipReplyAssembler.h"
#include "Serialize_cmd_result.h"

class ProcessCmd_zolv : public CustomThreadBase
{
public:
    static constexpr uint32_t ConnectTimeout_ms = 2000;
    static constexpr uint32_t AttemptPause_ms = 1000;
    static constexpr uint32_t ReceiveSilence_ms = 30000;
    static constexpr uint32_t SendStall_ms = 30000;
    static constexpr uint32_t Exchange_ms = 120000;
    static constexpr int ReceiveChunk_Bytes = 1024;
    static constexpr uint16_t ServerPort_Default = 8100;
    static constexpr int ConnectTimes_Min = 1;
    static constexpr int ConnectTimes_Max = 10;

    // Why an exchange brought back no reply that read whole.
    enum class EFailure
    {
        None,            // the reply was read whole
        Stopped,         // the worker was stopped (or never ran its steps)
        Connect,         // no connection (errorText holds the text)
        Send,            // the send failed
        SendStalled,     // the service took nothing of the request for SendStall_ms
        Silence,         // nothing of the reply came for ReceiveSilence_ms
        ExchangeTooLong, // the exchange passed Exchange_ms
        ConnectionEnded, // the connection ended before the reply's NUL
        TooLong,         // the reply grew beyond CRipReplyAssembler::Max_Bytes
        Unreadable,      // the reply does not read whole into the reply record
        Refused,         // the service answered a result other than 0 without a text
    };

    struct SOutParam
    {
        // Empty unless no connection could be made; then the text for the user.
        std::wstring errorText;
        // The parsed reply; in its initial state when none was read whole.
        Serialize_cmd_result cmdResult;
        EFailure failure = EFailure::Stopped;
    };

    // The operator's text of a failure the service gave no text for: the program's failure text
    // (string 155), " : " and the reason from the string table. Empty for None and Connect.
    static std::wstring Failure_Text(EFailure failure);

    ProcessCmd_zolv();
    ProcessCmd_zolv(const ProcessCmd_zolv&) = delete;
    ProcessCmd_zolv& operator=(const ProcessCmd_zolv&) = delete;
    // Stops and joins the thread first.
    ~ProcessCmd_zolv() override;

    // Starts the exchange of the request text; the attempts are clamped to 1 to 10. False with
    // "failure" for an empty text or a thread that does not start.
    bool Create(const std::wstring& cmdText, int connectTimes);
    // Read only after the worker has ended.
    const SOutParam& outParam() const { return m_out_param; }
    // Also wakes the exchange: a socket wait ends at once.
    void Stop() override;

    // Sample: a "start" command of two images below the start folder, one attempt.
    static bool Usage();

    // Test hook: the service's port from now on (0: the default, 8100).
    static void ServerPort_Set(uint16_t port);
    static uint16_t ServerPort_Get();

protected:
    bool Prepare() override;
    bool OneLoop() override;
    void Finally() override;

private:
    struct SAsio;
    enum class EWaitEnd
    {
        Done,
        Timeout,
        Stopped,
    };

    bool Initialize();
    bool Tcp_Create();
    bool Connect_Server();
    bool Send_Data_to_Server();
    bool DataBuffer_prepare();
    bool Receive_Data_from_Server();
    bool Parse_ReceivedData();
    bool Last_Procedure();
    void ClientSocket_Close();
    // Runs the socket's pending operation until it completes, the clock passes deadline_ms
    // (CTiberonClock::Now_ms) or a stop is requested.
    EWaitEnd Operation_Wait(int64_t deadline_ms);
    // Closes the socket of an operation given up and lets its handler run.
    void Operation_Abandon();
    // Records the failure: its kind and "failure: " with the detail in the Error log.
    bool Failure_Set(EFailure failure, const std::string& detail);

    int m_process_state = 0;
    std::unique_ptr<SAsio> m_asio;
    std::mutex m_socket_mutex;
    std::wstring m_cmd_text;
    int m_connect_times = 0;
    int m_connect_total = 0;
    CRipReplyAssembler m_receive_buffer;
    int64_t m_receive_deadline_ms = 0;
    int64_t m_exchange_deadline_ms = 0;
    std::string m_server_ip;
    uint16_t m_server_port = ServerPort_Default;
    SOutParam m_out_param;
};
