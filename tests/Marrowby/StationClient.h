#pragma once
// A small blocking station for the command servers' tests: one TCP connection to 127.0.0.1, whole
// writes, exact reads with a real-time bound (so a test never hangs), and the packet builders.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "SSocketPacketData.h"

namespace marrowbytest
{
// Bound of every wait of the client, in real milliseconds.
constexpr int ClientBound_ms = 20000;

SSocketPacketData Packet(uint8_t cmd, uint32_t index = 0, float value = 0.0f);
// The packet with a path in bytes 9-308 (cut at 300 bytes; zero-terminated when shorter).
SSocketPacketData Packet_Path(const std::string& path);
std::vector<uint8_t> Bytes_Of(const SSocketPacketData& packet);

class StationClient
{
public:
    StationClient() = default;
    ~StationClient();
    StationClient(const StationClient&) = delete;
    StationClient& operator=(const StationClient&) = delete;

    // Connects to 127.0.0.1:port; receiveBuffer > 0 shrinks the socket's receive buffer first.
    bool Connect(int port, int receiveBuffer = 0);
    void Close();
    bool Send(const void* data, size_t n);
    bool Send(const SSocketPacketData& packet) { return Send(&packet, sizeof packet); }
    bool Send_Code(uint32_t code) { return Send(&code, sizeof code); }
    // Exactly n bytes within ms; false when the connection ended or the time ran out first.
    bool Read_Exact(void* dst, size_t n, int ms = ClientBound_ms);
    bool Read(SSocketPacketData& packet, int ms = ClientBound_ms) { return Read_Exact(&packet, sizeof packet, ms); }
    // The next packet whose cmd is not a report (19, 20); reports met on the way are kept in m_reports.
    bool Read_Reply(SSocketPacketData& packet, int ms = ClientBound_ms);
    // True when the server ends the connection within ms (bytes that still come are read and dropped).
    bool Closed_By_Server(int ms = ClientBound_ms);
    int Fd() const { return m_fd; }

    std::vector<SSocketPacketData> m_reports;

private:
    int m_fd = -1;
};
} // namespace marrowbytest
