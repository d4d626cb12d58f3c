#include "StationClient.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <thread>

namespace marrowbytest
{
namespace
{
using SteadyClock = std::chrono::steady_clock;

int Remaining_ms(SteadyClock::time_point end)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - SteadyClock::now()).count();
    return left > 0 ? int(left) : 0;
}
} // namespace

SSocketPacketData Packet(uint8_t cmd, uint32_t index, float value)
{
    SSocketPacketData packet;
    packet.cmd = cmd;
    packet.Index_Set(index);
    packet.value = value;
    packet.Tail_Clear();
    return packet;
}

SSocketPacketData Packet_Path(const std::string& path)
{
    SSocketPacketData packet = Packet(17);
    std::memcpy(packet.tail, path.data(), std::min(path.size(), SSocketPacketData::TailSize));
    return packet;
}

std::vector<uint8_t> Bytes_Of(const SSocketPacketData& packet)
{
    const auto* p = reinterpret_cast<const uint8_t*>(&packet);
    return std::vector<uint8_t>(p, p + sizeof packet);
}

StationClient::~StationClient()
{
    Close();
}

bool StationClient::Connect(int port, int receiveBuffer)
{
    Close();
    m_reports.clear();
    m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
    if (m_fd < 0)
        return false;
    if (receiveBuffer > 0)
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Between two connections the server makes its listening socket anew: a refusal then is retried.
    const auto end = SteadyClock::now() + std::chrono::milliseconds(ClientBound_ms);
    while (::connect(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
    {
        if (errno != ECONNREFUSED || SteadyClock::now() >= end)
        {
            Close();
            return false;
        }
        ::close(m_fd);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        if (m_fd < 0)
            return false;
        if (receiveBuffer > 0)
            ::setsockopt(m_fd, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
    }
    return true;
}

void StationClient::Close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
}

bool StationClient::Send(const void* data, size_t n)
{
    const auto* p = static_cast<const uint8_t*>(data);
    size_t sent = 0;
    while (sent < n)
    {
        const ssize_t k = ::send(m_fd, p + sent, n - sent, MSG_NOSIGNAL);
        if (k <= 0)
            return false;
        sent += size_t(k);
    }
    return true;
}

bool StationClient::Read_Exact(void* dst, size_t n, int ms)
{
    auto* p = static_cast<uint8_t*>(dst);
    size_t got = 0;
    const auto end = SteadyClock::now() + std::chrono::milliseconds(ms);
    while (got < n)
    {
        pollfd pfd{m_fd, POLLIN, 0};
        const int left = Remaining_ms(end);
        if (left == 0 || ::poll(&pfd, 1, left) <= 0)
            return false;
        const ssize_t k = ::recv(m_fd, p + got, n - got, 0);
        if (k <= 0)
            return false;
        got += size_t(k);
    }
    return true;
}

bool StationClient::Read_Reply(SSocketPacketData& packet, int ms)
{
    const auto end = SteadyClock::now() + std::chrono::milliseconds(ms);
    while (Read(packet, Remaining_ms(end)))
    {
        if (packet.cmd != uint8_t(EStationCommand::Report_MoveDone) && packet.cmd != uint8_t(EStationCommand::Report_JobEvent))
            return true;
        m_reports.push_back(packet);
    }
    return false;
}

bool StationClient::Closed_By_Server(int ms)
{
    const auto end = SteadyClock::now() + std::chrono::milliseconds(ms);
    uint8_t sink[4096];
    for (;;)
    {
        pollfd pfd{m_fd, POLLIN, 0};
        const int left = Remaining_ms(end);
        if (left == 0 || ::poll(&pfd, 1, left) <= 0)
            return false;
        const ssize_t k = ::recv(m_fd, sink, sizeof sink, 0);
        if (k <= 0)
            return true;
    }
}
} // namespace marrowbytest
