#include "RipServiceStandIn.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "CTiberonClock.h"
#include "EnumHelper.h"
#include "Serialize_cmd.h"
#include "Serialize_cmd_result.h"
#include "StringUtils.h"

namespace ripstandin
{
namespace
{
const std::map<std::string, std::string>& StandIn_DefaultReplies()
{
    static const std::map<std::string, std::string> replies = {
        {"quit", R"({"ec":0})"},
        {"query:version", R"({"ec":0,"version":"3.1.4"})"},
        {"query:driverList",
         R"({"ec":0,"driverInfoList":[{"driverId":"D1","driverName":"Driver one"}],"selectedDriverId":"D1"})"},
        {"query:driverPropertyTable",
         R"({"ec":0,"driverPropertyTable":{"colorCorrectionGroupList":[{"text":"G1","inkChannelList":[)"
         R"({"channelName":"C"},{"channelName":"M"},{"channelName":"Y"},{"channelName":"K"},{"channelName":"W1"}]}],)"
         R"("curColorCorrectionGroupIndex":0}})"},
        {"query:fileProperties",
         R"({"ec":0,"propertiesInfo":{"width":100.0,"height":50.0,"resX":300.0,"resY":300.0,"colorType":1,)"
         R"("isAlpha":false,"bit":8}})"},
        {"start", R"({"ec":0})"},
        {"installDriver", R"({"ec":0})"},
        {"deleteDriver", R"({"ec":0})"},
        {"selectDriver", R"({"ec":0})"},
        {"modifyDriverPropertyTable", R"({"ec":0})"},
    };
    return replies;
}

// What a request asks, read with the client's own records (a text that is not JSON has no key).
SRequest StandIn_Parse(const std::string& text)
{
    SRequest request;
    request.text = text;
    request.clock_ms = CTiberonClock::Now_ms();
    Serialize_cmd_query query;
    if (text.find("\"cmd\"") == std::string::npos || !query.Deserialize_from_str(text))
        return request;
    request.key = EnumHelper::Enum2String_Eng(query.command());
    if (query.command() == ECommand_zolv::query)
    {
        request.key.append(":").append(EnumHelper::Enum2String_Eng(query.arg().type()));
        request.ripId = StringUtils::wstring_2_string(query.arg().ripId());
        request.image = StringUtils::wstring_2_string(query.arg().image());
        if (query.arg().language() != ELanguage_zolv::None)
            request.key.append(":").append(EnumHelper::Enum2String_Eng(query.arg().language()));
    }
    else if (query.command() == ECommand_zolv::rip)
    {
        Serialize_cmd_rip rip;
        if (rip.Deserialize_from_str(text))
            request.prn = StringUtils::wstring_2_string(rip.arg().prn());
    }
    if (!request.image.empty())
    {
        std::error_code error;
        const auto size = std::filesystem::file_size(request.image, error);
        if (!error)
            request.imageSize = static_cast<int64_t>(size);
    }
    return request;
}

// A reply's "ec" (1 when absent), "status" (-1 when absent) and "ripId".
struct SStandInReplyKeys
{
    int ec = 1;
    int status = -1;
    std::string ripId;
};

SStandInReplyKeys StandIn_ReplyKeys(const std::string& text)
{
    SStandInReplyKeys keys;
    Serialize_cmd_result reply;
    if (!reply.Deserialize_from_str(text))
        return keys;
    keys.ec = reply.result();
    keys.status = reply.status();
    keys.ripId = StringUtils::wstring_2_string(reply.ripId());
    return keys;
}
} // namespace

struct CRipServiceStandIn::SImpl
{
    int listener = -1;
};

CRipServiceStandIn::CRipServiceStandIn(uint16_t port) : m_impl(std::make_unique<SImpl>())
{
    m_impl->listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    const int on = 1;
    ::setsockopt(m_impl->listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(port);
    socklen_t length = sizeof address;
    if (m_impl->listener < 0 || ::bind(m_impl->listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(m_impl->listener, SOMAXCONN) != 0 ||
        ::getsockname(m_impl->listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    {
        if (m_impl->listener >= 0)
            ::close(m_impl->listener);
        throw std::runtime_error("the stand-in RIP service cannot listen on port " + std::to_string(port));
    }
    m_port = ntohs(address.sin_port);
    m_thread = std::thread(&CRipServiceStandIn::Serve, this);
}

CRipServiceStandIn::~CRipServiceStandIn()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        // Wakes the blocked accept or read; the thread closes its sockets itself.
        ::shutdown(m_impl->listener, SHUT_RDWR);
        if (m_connectionFd >= 0)
            ::shutdown(m_connectionFd, SHUT_RDWR);
    }
    m_changed.notify_all(); // a connection that reads nothing waits on it
    m_thread.join();
    ::close(m_impl->listener);
}

void CRipServiceStandIn::Reply_Set(const std::string& key, const std::string& reply)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_replies[key] = reply;
}

void CRipServiceStandIn::StatusScript_Set(std::vector<std::string> replies)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_statusScript = std::move(replies);
}

void CRipServiceStandIn::Raw_Push(SRawReply raw)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_raw.push_back(std::move(raw));
}

void CRipServiceStandIn::Raw_Release()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_released = true;
    }
    m_changed.notify_all();
}

void CRipServiceStandIn::RequestHook_Set(std::function<void(const SRequest&)> hook)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_hook = std::move(hook);
}

std::vector<SRequest> CRipServiceStandIn::Requests() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_requests;
}

std::vector<SRequest> CRipServiceStandIn::Requests_Of(const std::string& key) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    std::vector<SRequest> found;
    for (const SRequest& request : m_requests)
        if (request.key == key)
            found.push_back(request);
    return found;
}

size_t CRipServiceStandIn::Connections() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_connections;
}

bool CRipServiceStandIn::QuitReceived() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_quit;
}

bool CRipServiceStandIn::Requests_Wait(size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_requests.size() >= count; });
}

bool CRipServiceStandIn::Key_Wait(const std::string& key, size_t count, std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] {
        return static_cast<size_t>(std::count_if(m_requests.begin(), m_requests.end(),
                                                 [&](const SRequest& request) { return request.key == key; })) >= count;
    });
}

bool CRipServiceStandIn::Quit_Wait(std::chrono::milliseconds timeout) const
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_quit; });
}

void CRipServiceStandIn::Serve()
{
    for (;;)
    {
        const int fd = ::accept4(m_impl->listener, nullptr, nullptr, SOCK_CLOEXEC);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop)
            {
                if (fd >= 0)
                    ::close(fd);
                return;
            }
            if (fd < 0)
                continue;
            ++m_connections;
            m_connectionFd = fd;
        }
        Connection_Serve(fd);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_connectionFd = -1;
        }
        ::close(fd);
    }
}

void CRipServiceStandIn::Connection_Serve(int fd)
{
    // Blocking reads and writes, woken by the destructor's shutdown.
    std::string text;
    bool complete = false;
    char buffer[4096];
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        if (!m_raw.empty() && m_raw.front().readNothing)
        {
            m_raw.pop_front();
            // A small receive buffer: the client's send stalls after a few kilobytes however the
            // machine's buffers are tuned.
            const int small = 4096;
            ::setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
            SRequest unread;
            unread.key = "unread";
            unread.clock_ms = CTiberonClock::Now_ms();
            m_requests.push_back(unread);
            m_released = false;
            m_changed.notify_all();
            m_changed.wait(lock, [&] { return m_released || m_stop; });
            lock.unlock();
            while (::recv(fd, buffer, sizeof buffer, 0) > 0)
            {
            }
            return;
        }
    }
    while (!complete)
    {
        const ssize_t got = ::recv(fd, buffer, sizeof buffer, 0);
        if (got <= 0)
            return; // the client went away before its NUL
        for (ssize_t i = 0; i < got; ++i)
        {
            if (buffer[i] == '\0')
            {
                complete = true;
                break;
            }
            text.push_back(buffer[i]);
        }
    }
    const SRequest request = StandIn_Parse(text);
    SRawReply raw;
    bool misbehave = false;
    std::function<void(const SRequest&)> hook;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_raw.empty())
        {
            raw = std::move(m_raw.front());
            m_raw.pop_front();
            misbehave = true;
        }
        hook = m_hook;
    }
    const std::string reply = misbehave ? std::string() : Answer(request);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_requests.push_back(request);
    }
    if (hook)
        hook(request);
    m_changed.notify_all();
    const auto send = [fd](const char* data, size_t n) {
        while (n > 0)
        {
            const ssize_t sent = ::send(fd, data, n, MSG_NOSIGNAL);
            if (sent <= 0)
                return false;
            data += sent;
            n -= static_cast<size_t>(sent);
        }
        return true;
    };
    if (misbehave)
    {
        if (raw.silent)
        {
            while (::recv(fd, buffer, sizeof buffer, 0) > 0)
            {
            }
            return;
        }
        size_t offset = 0;
        for (const size_t chunk : raw.chunks)
        {
            const size_t n = std::min(chunk, raw.bytes.size() - offset);
            if (!send(raw.bytes.data() + offset, n))
                return;
            offset += n;
            if (raw.chunkPause_ms > 0)
                CTiberonClock::Sleep_ms(raw.chunkPause_ms);
        }
        send(raw.bytes.data() + offset, raw.bytes.size() - offset);
        return;
    }
    std::string wire = reply;
    wire.push_back('\0');
    send(wire.data(), wire.size());
    if (request.key == "quit")
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_changed.notify_all();
    }
}

std::string CRipServiceStandIn::Answer(const SRequest& request)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto own = [this](const std::string& key, std::string& reply) {
        const auto set = m_replies.find(key);
        if (set != m_replies.end())
        {
            reply = set->second;
            return true;
        }
        const auto standard = StandIn_DefaultReplies().find(key);
        if (standard != StandIn_DefaultReplies().end())
        {
            reply = standard->second;
            return true;
        }
        return false;
    };
    std::string reply;
    if (request.key == "query:status" && m_replies.count(request.key) == 0)
    {
        const std::vector<std::string> script =
            m_statusScript.empty() ? std::vector<std::string>{R"({"ec":0,"status":2,"progress":100.0})"} : m_statusScript;
        size_t& index = m_statusIndex[request.ripId];
        reply = script[std::min(index, script.size() - 1)];
        ++index;
        const auto job = m_jobPrn.find(request.ripId);
        if (StandIn_ReplyKeys(reply).status == 2 && job != m_jobPrn.end() && !job->second.empty())
        {
            std::ofstream(job->second, std::ios::binary) << "print file of " << request.ripId;
            job->second.clear();
        }
        return reply;
    }
    if (request.key.rfind("query:driverPropertyTable", 0) == 0)
    {
        if (own(request.key, reply) || own("query:driverPropertyTable", reply))
            return reply;
    }
    if (request.key == "rip")
    {
        if (!own("rip", reply))
            reply = R"({"ec":0,"ripId":"rip-)" + std::to_string(++m_ripCount) + R"("})";
        const SStandInReplyKeys keys = StandIn_ReplyKeys(reply);
        if (keys.ec == 0 && !keys.ripId.empty())
            m_jobPrn[keys.ripId] = request.prn;
        return reply;
    }
    if (own(request.key, reply))
        return reply;
    return R"({"ec":9,"info":"the stand-in knows no such command"})";
}
} // namespace ripstandin
