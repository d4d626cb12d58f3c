#pragma once
// Peers that send garbage, cut their header or ask for what no job can be, for either server variant:
// TClient sends plain bytes (CClient) or one deflated stream (CDeflateClient).
#include "ServerTestSupport.h"

#include <limits>
#include <string>
#include <utility>

namespace servertest
{
using Peer = std::function<void(int port)>;

inline rastertest::SRasterShape Asking(int32_t width, int32_t height, int32_t colours, int32_t bits, int32_t bytesPerLine)
{
    auto shape = Shape(height, width, bytesPerLine);
    shape.colorCount = colours;
    shape.bitsPerPixel = bits;
    return shape;
}

template <class TClient>
Peer HeaderPeer(rastertest::SRasterShape shape, size_t cut = 0)
{
    return [shape, cut](int port) {
        TClient client(port);
        auto header = rastertest::Header_Make(shape);
        header.resize(header.size() - cut);
        client.Send(header);
        if (cut == 0)
        {
            EXPECT_TRUE(client.ClosedByServer()) << "a refused header closes the connection";
        }
    };
}

// Refused or broken before any file: (name, peer).
template <class TClient>
std::vector<std::pair<std::string, Peer>> RefusedPeers()
{
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    constexpr int32_t MiB = 1 << 20;
    std::vector<std::pair<std::string, Peer>> peers = {
        {"garbage", [](int port) {
             TClient client(port);
             const std::string text = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
             client.Send(text.data(), text.size());
             EXPECT_TRUE(client.ClosedByServer());
         }},
        {"connect and close", [](int port) { TClient client(port); }},
        {"line of 2^31-1 bytes", HeaderPeer<TClient>(Asking(Max / 4 * 4, 1, 4, 2, Max))},
        {"line of 1 MiB + 1", HeaderPeer<TClient>(Asking(4 * MiB + 4, 1, 4, 2, MiB + 1))},
        {"negative height", HeaderPeer<TClient>(Asking(72, -1, 4, 2, 18))},
        {"no colours", HeaderPeer<TClient>(Asking(72, 1, 0, 2, 18))},
        {"81 colours", HeaderPeer<TClient>(Asking(72, 1, 81, 2, 18))},
        {"8 bits", HeaderPeer<TClient>(Asking(72, 1, 4, 8, 72))},
        {"no bytes per line", HeaderPeer<TClient>(Asking(72, 1, 4, 2, 0))},
        {"size past 64 bits", HeaderPeer<TClient>(Asking(Max / 4 * 4, Max, 80, 2, Max))},
    };
    for (uint32_t magic : {0x4557524Bu, 0x18022502u})
    {
        auto shape = Shape(2);
        shape.magic = magic;
        const size_t length = size_t(rastertest::HeaderSize(magic));
        for (size_t cut = 1; cut < length; ++cut)
            peers.emplace_back("cut " + std::to_string(length - cut), HeaderPeer<TClient>(shape, cut));
    }
    return peers;
}

inline bool Listening(COnlinePortMonitor_Base& server)
{
    return Until([&] { return server.ProcessState_Get() == 4; });
}

// Each peer in turn: the server listens again after it and no file is written.
inline void Peers_Check(COnlinePortMonitor_Base& server, int port, const std::vector<std::pair<std::string, Peer>>& peers)
{
    for (const auto& [name, peer] : peers)
    {
        SCOPED_TRACE(name);
        peer(port);
        ASSERT_TRUE(Listening(server));
        ASSERT_EQ(0u, HotFolder_FileCount());
    }
}

// A flood of short connections: the server listens again, with no file and no job announced.
inline void Flood_Check(COnlinePortMonitor_Base& server, int port, int connections)
{
    for (int i = 0; i < connections; ++i)
        CClient client(port);
    ASSERT_TRUE(Listening(server));
    EXPECT_EQ(0u, HotFolder_FileCount());
    EXPECT_TRUE(Message41_Paths().empty());
    EXPECT_TRUE(server.joinable());
}

// A peer silent before or inside its header is closed after 30 s of clock time.
template <class TClient>
void HeaderStalls_Check(COnlinePortMonitor_Base& server, int port)
{
    for (size_t sent : {size_t(0), size_t(2), size_t(4), size_t(40)})
    {
        SCOPED_TRACE(sent);
        TClient client(port);
        client.Send(rastertest::Header_Make(Shape(2)).data(), sent);
        EXPECT_TRUE(client.ClosedByServer(30)) << "30 s of clock time without a byte ends the connection";
        ASSERT_TRUE(Listening(server));
    }
    EXPECT_EQ(0u, HotFolder_FileCount());
}

// A peer silent after its header or inside the data breaks the job (message 18).
template <class TClient>
void DataStalls_Check(COnlinePortMonitor_Base& server, int port)
{
    for (size_t sent : {size_t(0), size_t(100)})
    {
        SCOPED_TRACE(sent);
        const size_t cancels = Message_Count(EBrannochId::Print_Cancel);
        const size_t announced = Message41_Paths().size();
        const auto shape = Shape(20);
        TClient client(port);
        client.Send(rastertest::Header_Make(shape));
        ASSERT_TRUE(Until([&] { return Message41_Paths().size() > announced; }));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
        client.Send(Body(shape).data(), sent);
        EXPECT_TRUE(client.ClosedByServer(30));
        ASSERT_TRUE(Until([&] { return Message_Count(EBrannochId::Print_Cancel) == cancels + 1; }));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        ASSERT_TRUE(Listening(server));
    }
}

// Bytes past the announced data never reach the pool.
template <class TClient>
void BytesBeyond_Check(COnlinePortMonitor_Base& server, int port)
{
    const auto shape = Shape(3);
    TClient client(port);
    client.Send(rastertest::Header_Make(shape));
    ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
    auto body = Body(shape);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    auto sent = body;
    sent.insert(sent.end(), 4096, 0xEE);
    EXPECT_TRUE(client.Send(sent));
    EXPECT_TRUE(client.HalfClose());
    auto pool = server.OutputProcessor_Share();
    EXPECT_EQ(body, Drain(*pool, body.size()));
    // The bytes that follow are read to the peer's close and dropped, then the server closes.
    EXPECT_TRUE(client.ClosedByServer());
    ExpandBuffer* extra = nullptr;
    EXPECT_FALSE(pool->full_pop(extra, 200)) << "nothing past the announced bytes";
    server.StopCurrentClientConnection();
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    ASSERT_TRUE(Listening(server));
}
} // namespace servertest
