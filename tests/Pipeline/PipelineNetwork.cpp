/*
 * Feeds bytes to a server on the loopback address, records the jobs announced on the message bus
 * and cuts a log down to the records of interest. A sender connects once, at construction, and
 * keeps the outcome in a flag, so a refused connection shows as false from the later calls. The
 * bus callback locks the SAnnounced it fills, so a reader on another thread must hold the same
 * mutex.
 */
#include "PipelineNetwork.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <system_error>

#include "EBrannochId.h"
#include "FileHelper.h"
#include "StringUtils.h"

namespace pipeline
{
CLoopbackSender::CLoopbackSender(int port)
{
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_port = htons(uint16_t(port));
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    m_connected = m_fd >= 0 && ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
}

CLoopbackSender::~CLoopbackSender()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

bool CLoopbackSender::Write(const std::vector<uint8_t>& bytes, size_t n)
{
    n = std::min(n, bytes.size());
    size_t at = 0;
    while (m_connected && at < n)
    {
        // send may take fewer bytes than offered, so the loop resumes at the first unsent one.
        // With MSG_NOSIGNAL a connection the peer has closed gives an error here instead of a
        // SIGPIPE, which by default ends the process.
        const ssize_t k = ::send(m_fd, bytes.data() + at, n - at, MSG_NOSIGNAL);
        if (k <= 0)
            return false;
        at += size_t(k);
    }
    return m_connected;
}

bool CLoopbackSender::Send(const std::vector<uint8_t>& bytes, size_t n)
{
    // Only the sending side is shut, so ClosedInOrder can still receive the server's own close.
    return Write(bytes, n) && ::shutdown(m_fd, SHUT_WR) == 0;
}

bool CLoopbackSender::ClosedInOrder(int seconds)
{
    timeval tv{seconds, 0};
    ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    char c = 0;
    // recv gives 0 only for an orderly close; a reset or the timeout gives -1, a byte sent gives
    // 1.
    return m_connected && ::recv(m_fd, &c, 1, 0) == 0;
}

bool Loopback_Send(int port, const std::vector<uint8_t>& bytes)
{
    CLoopbackSender sender(port);
    return sender.Send(bytes);
}

std::string Log_Tail(const std::string& text)
{
    static const char* const topics[] = {"OnlinePortMonitor", "PrintDataStream", "PrintQueueManager", "SrcBandReader",
                                         "HotFolder",         "Cancel",          "MainWnd",           "PrintTask"};
    std::string kept;
    size_t at = 0;
    while (at < text.size())
    {
        // A record runs up to the next line that begins with 20, so its continuation lines stay
        // with it.
        size_t next = text.find("\n20", at + 1);
        if (next == std::string::npos)
            next = text.size();
        const std::string record = text.substr(at, next - at);
        for (const char* topic : topics)
            if (record.find(topic) != std::string::npos)
            {
                kept += record;
                break;
            }
        at = next;
    }
    return kept.size() > 8000 ? kept.substr(kept.size() - 8000) : kept;
}

bool Announced_OnMessage(void* context, EBrannochId id, const unsigned char* data, unsigned int length)
{
    if (id != EBrannochId::HotFolderFile_Received || data == nullptr)
        return true;
    auto* watch = static_cast<SAnnounced*>(context);
    // The length counts bytes: 10 bytes make 5 UTF-16 units.
    const std::wstring path =
        StringUtils::u16string_2_wstring(std::u16string(reinterpret_cast<const char16_t*>(data), length / 2));
    std::error_code error;
    const auto written = std::filesystem::last_write_time(FileHelper::fs_path(path), error);
    const std::lock_guard lock(watch->mutex);
    // A repeat has both the path and the write time of the message before it.
    if (watch->announced.empty() || watch->announced.back() != path || watch->lastWritten != written)
        watch->announced.push_back(path);
    watch->lastWritten = written;
    return true;
}
} // namespace pipeline
