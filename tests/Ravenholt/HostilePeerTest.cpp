// Peers that send garbage, cut or stall, ask too much or flood the port: each ends its own connection
// only, no file is written for a refused header, and a good client is served intact afterwards.
#include "HostilePeers.h"

#include <cstdlib>

using namespace servertest;

TEST_F(CServerTest, RefusedAndBrokenPeersLeaveNoFileAndTheServerServing)
{
    Peers_Check(*server, port, RefusedPeers<CClient>());
    Flood_Check(*server, port, 300);
    Job_ServeIntact(Shape(5));
}

TEST_F(CServerTest, StallsBeforeAndInsideTheHeaderTimeOut)
{
    HeaderStalls_Check<CClient>(*server, port);
    Job_ServeIntact(Shape(2));
}

TEST_F(CServerTest, StallsAfterTheHeaderAndInsideTheDataBreakTheJob)
{
    DataStalls_Check<CClient>(*server, port);
    Job_ServeIntact(Shape(2));
}

TEST_F(CServerTest, BytesBeyondTheAnnouncedDataAreReadToThePeersCloseAndDropped)
{
    BytesBeyond_Check<CClient>(*server, port);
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
