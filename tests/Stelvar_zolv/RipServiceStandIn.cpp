#include "RipServiceStandIn.h"

#include <sys/socket.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>
#include <nlohmann/json.hpp>

#include "CTiberonClock.h"

using boost::asio::ip::tcp;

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

std::string StandIn_Text(const nlohmann::json& object, const char* key)
{
    if (!object.is_object())
        return std::string();
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

SRequest StandIn_Parse(const std::string& text)
{
    SRequest request;
    request.text = text;
    request.clock_ms = CTiberonClock::Now_ms();
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return request;
    const std::string command = StandIn_Text(json, "cmd");
    const nlohmann::json arg = json.contains("arg") ? json["arg"] : nlohmann::json();
    request.key = command;
    if (command == "query")
    {
        request.key.append(":").append(StandIn_Text(arg, "type"));
        request.ripId = StandIn_Text(arg, "ripId");
        request.image = StandIn_Text(arg, "image");
        const std::string language = StandIn_Text(arg, "language");
        if (!language.empty())
            request.key.append(":").append(language);
    }
    else if (command == "rip")
        request.prn = StandIn_Text(arg, "prn");
    if (!request.image.empty())
    {
        std::error_code error;
        const auto size = std::filesystem::file_size(request.image, error);
        if (!error)
            request.imageSize = static_cast<int64_t>(size);
    }
    return request;
}

// A reply's "ec", "status" and "ripId" (-1 and empty where absent).
struct SStandInReplyKeys
{
    int ec = -1;
    int status = -1;
    std::string ripId;
};

SStandInReplyKeys StandIn_ReplyKeys(const std::string& reply)
{
    SStandInReplyKeys keys;
    const nlohmann::json json = nlohmann::json::parse(reply, nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return keys;
    if (json.contains("ec") && json["ec"].is_number())
        keys.ec = json["ec"].get<int>();
    if (json.contains("status") && json["status"].is_number())
        keys.status = json["status"].get<int>();
    keys.ripId = StandIn_Text(json, "ripId");
    return keys;
}
} // namespace

struct CRipServiceStandIn::SImpl
{
    boost::asio::io_context io;
    tcp::acceptor acceptor{io};
    int acceptorFd = -1;
};

CRipServiceStandIn::CRipServiceStandIn(uint16_t port) : m_impl(std::make_unique<SImpl>())
{
    const tcp::endpoint endpoint(boost::asio::ip::make_address("127.0.0.1"), port);
    m_impl->acceptor.open(endpoint.protocol());
    m_impl->acceptor.set_option(tcp::acceptor::reuse_address(true));
    m_impl->acceptor.bind(endpoint);
    m_impl->acceptor.listen();
    m_impl->acceptorFd = m_impl->acceptor.native_handle();
    m_port = m_impl->acceptor.local_endpoint().port();
    m_thread = std::thread(&CRipServiceStandIn::Serve, this);
}

CRipServiceStandIn::~CRipServiceStandIn()
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_stop = true;
        // Wakes the blocked accept or read; the thread closes its sockets itself.
        ::shutdown(m_impl->acceptorFd, SHUT_RDWR);
        if (m_connectionFd >= 0)
            ::shutdown(m_connectionFd, SHUT_RDWR);
    }
    m_thread.join();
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
        tcp::socket socket(m_impl->io);
        boost::system::error_code ec;
        m_impl->acceptor.accept(socket, ec);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (m_stop)
                return;
            if (ec)
                continue;
            ++m_connections;
            m_connectionFd = socket.native_handle();
        }
        Connection_Serve(socket.native_handle());
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_connectionFd = -1;
        }
        socket.close(ec);
    }
}

void CRipServiceStandIn::Connection_Serve(int fd)
{
    // Plain reads and writes on the accepted descriptor: blocking, woken by the destructor's shutdown.
    std::string text;
    bool complete = false;
    char buffer[4096];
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
