#pragma once
// What the tests that feed the print-data server share: a sender on the loopback port as `nc -N`
// is, and the record of the jobs the server announced (bus message 41).
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

enum class EBrannochId : int32_t;

namespace pipeline
{
// Connects at construction; the socket closes with the object.
class CLoopbackSender
{
public:
    explicit CLoopbackSender(int port);
    ~CLoopbackSender();
    CLoopbackSender(const CLoopbackSender&) = delete;
    CLoopbackSender& operator=(const CLoopbackSender&) = delete;
    // The first n bytes, then the sending side closed; false when a send failed.
    bool Send(const std::vector<uint8_t>& bytes, size_t n);
    // The first n bytes, the connection left open (a client whose data still comes).
    bool Write(const std::vector<uint8_t>& bytes, size_t n);
    bool Send(const std::vector<uint8_t>& bytes) { return Send(bytes, bytes.size()); }
    // True for the server's orderly close (no reset, no byte) within the time.
    bool ClosedInOrder(int seconds = 60);

private:
    int m_fd = -1;
    bool m_connected = false;
};

// One whole job on a connection of its own, closed after it.
bool Loopback_Send(int port, const std::vector<uint8_t>& bytes);

// The jobs message 41 announced, in order. The server repeats the current job's message; a name a
// printed job freed may come again in the same second for a file written anew, so a job is its path
// and the time its file was written.
struct SAnnounced
{
    std::mutex mutex;
    std::vector<std::wstring> announced;
    std::filesystem::file_time_type lastWritten{};
};

// The records of a log that tell of the print-data server, the print queue, the hot folder and the
// cancels (its last 8000 characters), for a failure's message.
std::string Log_Tail(const std::string& text);

// The bus callback that fills an SAnnounced given as its context.
bool Announced_OnMessage(void* context, EBrannochId id, const unsigned char* data, unsigned int length);
} // namespace pipeline
