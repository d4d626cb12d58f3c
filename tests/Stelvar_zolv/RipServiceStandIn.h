#pragma once
// A stand-in of the outside RIP service, for the client's tests: a TCP server on 127.0.0.1 that reads
// one request up to its NUL per connection, records it and answers with a reply text and its NUL. One
// connection is served at a time, on the stand-in's own thread.
//
// Answers (each replaceable with Reply_Set, keys as SRequest::key): quit {"ec":0}; version; status
// from a scripted sequence per job; driverList; driverPropertyTable per language ("query:
// driverPropertyTable:<Language>", else the key without the language); fileProperties; rip (a new
// ripId; once one of the job's status replies says 2, the print file is written at the job's "prn");
// start, installDriver, deleteDriver, selectDriver and modifyDriverPropertyTable {"ec":0}.
// Misbehaviour: Raw_Push gives the next connections bytes of the test's choice in chunks of given
// sizes (a NUL inside, no NUL, text that is not JSON, more bytes than the client takes) or silence.
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ripstandin
{
// What one connection gets in place of an answer.
struct SRawReply
{
    std::string bytes{};        // sent as they are (a final NUL, where wanted, included)
    std::vector<size_t> chunks{}; // sizes of the writes in order, the rest in one more; empty: one write
    bool silent = false;        // nothing is sent; the connection stays until the client closes it
    uint32_t chunkPause_ms = 0; // clock time between two chunks
    // Nothing of the request is read (it is recorded with the key "unread") until Raw_Release; then
    // the rest is read and dropped until the client has gone.
    bool readNothing = false;
};

struct SRequest
{
    std::string text;       // as received, without its NUL
    std::string key;        // "quit", "query:version", "query:status", "rip", "start", ...; "" not JSON
    std::string ripId;      // of a status query
    std::string image;      // of a fileProperties query
    std::string prn;        // of a rip command
    int64_t clock_ms = 0;   // CTiberonClock::Now_ms() when it was received
    int64_t imageSize = -1; // the image file's size when a fileProperties query came; -1: none
};

class CRipServiceStandIn
{
public:
    // port 0: an ephemeral one (Port() tells). Listens before the constructor returns.
    explicit CRipServiceStandIn(uint16_t port = 0);
    ~CRipServiceStandIn();
    CRipServiceStandIn(const CRipServiceStandIn&) = delete;
    CRipServiceStandIn& operator=(const CRipServiceStandIn&) = delete;

    uint16_t Port() const { return m_port; }

    void Reply_Set(const std::string& key, const std::string& reply);
    // The status replies of every job in order; the last one repeats.
    void StatusScript_Set(std::vector<std::string> replies);
    void Raw_Push(SRawReply raw);
    // Lets a connection that reads nothing read again (and end).
    void Raw_Release();
    // Called on the stand-in's thread with every request once it is recorded.
    void RequestHook_Set(std::function<void(const SRequest&)> hook);

    std::vector<SRequest> Requests() const;
    std::vector<SRequest> Requests_Of(const std::string& key) const;
    size_t Connections() const;
    bool QuitReceived() const;
    // Wait (real time) until that many requests in all, or of the key, are recorded, or a quit
    // answered; false when the time passes first.
    bool Requests_Wait(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
    bool Key_Wait(const std::string& key, size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(30)) const;
    bool Quit_Wait(std::chrono::milliseconds timeout) const;

private:
    struct SImpl;
    void Serve();
    void Connection_Serve(int fd);
    std::string Answer(const SRequest& request);

    std::unique_ptr<SImpl> m_impl;
    uint16_t m_port = 0;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::map<std::string, std::string> m_replies;
    std::vector<std::string> m_statusScript;
    std::map<std::string, size_t> m_statusIndex; // per ripId
    std::map<std::string, std::string> m_jobPrn; // ripId to print file
    int m_ripCount = 0;
    std::deque<SRawReply> m_raw;
    std::function<void(const SRequest&)> m_hook;
    std::vector<SRequest> m_requests;
    size_t m_connections = 0;
    bool m_quit = false;
    bool m_released = false;
    bool m_stop = false;
    int m_connectionFd = -1;
    std::thread m_thread;
};

} // namespace ripstandin
