// Peers that send garbage, cut or stall, ask too much or flood the port: each ends its own connection
// only, no file is written for a refused header, and a good client is served intact afterwards.
#include "HostilePeers.h"

#include <cstdlib>
#include <limits>

using namespace servertest;

namespace
{
bool Listening(COnlinePortMonitor_Ve1& server)
{
    return Until([&] { return server.ProcessState_Get() == 4; });
}
} // namespace

TEST_F(CServerTest, RefusedAndBrokenPeersLeaveNoFileAndTheServerServing)
{
    for (const auto& [name, peer] : RefusedPeers<CClient>())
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
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    auto body = Body(shape);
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
    const auto peers = RefusedPeers<CClient>();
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
