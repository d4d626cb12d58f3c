// Peers that send garbage, cut or stall, ask too much or flood the port: each ends its own connection
// only, no file is written for a refused header, and a good client is served intact afterwards.
#include "ServerTestSupport.h"

#include <cstdlib>
#include <limits>

using namespace servertest;

namespace
{
using Peer = std::function<void(int port)>;

rastertest::SRasterShape Asking(int32_t width, int32_t height, int32_t colours, int32_t bits, int32_t bytesPerLine)
{
    auto shape = Shape(height, width, bytesPerLine);
    shape.colorCount = colours;
    shape.bitsPerPixel = bits;
    return shape;
}

Peer HeaderPeer(rastertest::SRasterShape shape, size_t cut = 0)
{
    return [shape, cut](int port) {
        CClient client(port);
        auto header = rastertest::Header_Make(shape);
        header.resize(header.size() - cut);
        client.Send(header);
        if (cut == 0)
            EXPECT_TRUE(client.ClosedByServer()) << "a refused header closes the connection";
    };
}

// Refused or broken before any file: (name, peer).
std::vector<std::pair<std::string, Peer>> RefusedPeers()
{
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    constexpr int32_t MiB = 1 << 20;
    std::vector<std::pair<std::string, Peer>> peers = {
        {"garbage", [](int port) {
             CClient client(port);
             const std::string text = "GET / HTTP/1.1\r\nHost: x\r\n\r\n";
             client.Send(text.data(), text.size());
             EXPECT_TRUE(client.ClosedByServer());
         }},
        {"connect and close", [](int port) { CClient client(port); }},
        {"line of 2^31-1 bytes", HeaderPeer(Asking(Max / 4 * 4, 1, 4, 2, Max))},
        {"line of 1 MiB + 1", HeaderPeer(Asking(4 * MiB + 4, 1, 4, 2, MiB + 1))},
        {"negative height", HeaderPeer(Asking(72, -1, 4, 2, 18))},
        {"no colours", HeaderPeer(Asking(72, 1, 0, 2, 18))},
        {"81 colours", HeaderPeer(Asking(72, 1, 81, 2, 18))},
        {"8 bits", HeaderPeer(Asking(72, 1, 4, 8, 72))},
        {"no bytes per line", HeaderPeer(Asking(72, 1, 4, 2, 0))},
        {"size past 64 bits", HeaderPeer(Asking(Max / 4 * 4, Max, 80, 2, Max))},
    };
    for (uint32_t magic : {0x4557524Bu, 0x18022502u})
    {
        auto shape = Shape(2);
        shape.magic = magic;
        const size_t length = size_t(rastertest::HeaderSize(magic));
        for (size_t cut = 1; cut < length; ++cut)
            peers.emplace_back("cut " + std::to_string(length - cut), HeaderPeer(shape, cut));
    }
    return peers;
}

bool Listening(COnlinePortMonitor_Ve1& server)
{
    return Until([&] { return server.ProcessState_Get() == 4; });
}
} // namespace

TEST_F(CServerTest, RefusedAndBrokenPeersLeaveNoFileAndTheServerServing)
{
    for (const auto& [name, peer] : RefusedPeers())
    {
        SCOPED_TRACE(name);
        peer(port);
        ASSERT_TRUE(Listening(*server));
        ASSERT_EQ(0u, HotFolder_FileCount());
    }
    // A flood of short connections.
    for (int i = 0; i < 300; ++i)
        CClient client(port);
    ASSERT_TRUE(Listening(*server));
    EXPECT_EQ(0u, HotFolder_FileCount());
    EXPECT_TRUE(Message41_Paths().empty());
    EXPECT_TRUE(server->joinable());
    Job_ServeIntact(Shape(5));
}

TEST_F(CServerTest, StallsBeforeAndInsideTheHeaderTimeOut)
{
    for (size_t sent : {size_t(0), size_t(2), size_t(4), size_t(40)})
    {
        SCOPED_TRACE(sent);
        CClient client(port);
        client.Send(rastertest::Header_Make(Shape(2)).data(), sent);
        EXPECT_TRUE(client.ClosedByServer(30)) << "30 s of clock time without a byte ends the connection";
        ASSERT_TRUE(Listening(*server));
    }
    EXPECT_EQ(0u, HotFolder_FileCount());
    Job_ServeIntact(Shape(2));
}

TEST_F(CServerTest, StallsAfterTheHeaderAndInsideTheDataBreakTheJob)
{
    for (size_t sent : {size_t(0), size_t(100)})
    {
        SCOPED_TRACE(sent);
        const size_t cancels = Message_Count(EBrannochId::Print_Cancel);
        const size_t announced = Message41_Paths().size();
        const auto shape = Shape(20);
        CClient client(port);
        client.Send(rastertest::Header_Make(shape));
        ASSERT_TRUE(Until([&] { return Message41_Paths().size() > announced; }));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
        client.Send(Body(shape).data(), sent);
        EXPECT_TRUE(client.ClosedByServer(30));
        ASSERT_TRUE(Until([&] { return Message_Count(EBrannochId::Print_Cancel) == cancels + 1; }));
        PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
        ASSERT_TRUE(Listening(*server));
    }
    Job_ServeIntact(Shape(2));
}

TEST_F(CServerTest, BytesBeyondTheAnnouncedDataAreNotRead)
{
    const auto shape = Shape(3);
    CClient client(port);
    client.Send(rastertest::Header_Make(shape));
    ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
    auto body = Body(shape);
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    auto sent = body;
    sent.insert(sent.end(), 4096, 0xEE);
    client.Send(sent);
    auto pool = server->OutputProcessor_Share();
    EXPECT_EQ(body, Drain(*pool, body.size()));
    EXPECT_TRUE(client.ClosedByServer());
    ExpandBuffer* extra = nullptr;
    EXPECT_FALSE(pool->full_pop(extra, 200)) << "nothing past the announced bytes";
    server->StopCurrentClientConnection();
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Ready);
    ASSERT_TRUE(Listening(*server));
    Job_ServeIntact(Shape(2));
}

// Outside CI: RAVENHOLT_SOAK_CONNECTIONS=10000 runs that many refused, broken and short connections.
TEST_F(CServerTest, SoakOfHostileConnections)
{
    const char* count = std::getenv("RAVENHOLT_SOAK_CONNECTIONS");
    if (!count)
        GTEST_SKIP() << "soak mode only";
    const int total = std::atoi(count);
    const auto peers = RefusedPeers();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < total; ++i)
    {
        peers[size_t(i) % peers.size()].second(port);
        ASSERT_TRUE(Listening(*server)) << "connection " << i;
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("soak: %d connections in %.1f s\n", total, seconds);
    EXPECT_EQ(0u, HotFolder_FileCount());
    Job_ServeIntact(Shape(5));
}
