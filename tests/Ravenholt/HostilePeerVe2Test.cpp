// Hostile peers of the compressed server, through the component's stand-in: streams that are no
// deflate stream or are cut, headers that ask too much, stalls, more bytes than announced. Each ends
// its own client only, no file is written for a refused header, and a good client is served intact.
#include "HostilePeers.h"

using namespace servertest;

TEST_F(CVisionServerTest, RefusedAndBrokenPeersLeaveNoFileAndTheServerServing)
{
    auto peers = RefusedPeers<CDeflateClient>();
    peers.emplace_back("not a deflate stream", [](int port) {
        CClient client(port);
        auto bytes = rastertest::Header_Make(Shape(2));
        client.Send(bytes);
        EXPECT_TRUE(client.ClosedByServer());
    });
    peers.emplace_back("a deflate stream, then garbage", [](int port) {
        CClient client(port);
        auto bytes = Deflated(rastertest::Header_Make(Shape(2)));
        bytes.resize(bytes.size() / 2);
        bytes.insert(bytes.end(), 64, 0xFF);
        client.Send(bytes);
        EXPECT_TRUE(client.ClosedByServer());
    });
    peers.emplace_back("a whole stream that ends inside the header", [](int port) {
        CClient client(port);
        auto header = rastertest::Header_Make(Shape(2));
        header.resize(50);
        client.Send(Deflated(header));
        EXPECT_TRUE(client.ClosedByServer());
    });
    Peers_Check(*server, port, peers);
    Flood_Check(*server, port, 50);
    Job_ServeIntact(Shape(5));
}

TEST_F(CVisionServerTest, StallsBeforeAndInsideTheHeaderTimeOut)
{
    HeaderStalls_Check<CDeflateClient>(*server, port);
    Job_ServeIntact(Shape(2));
}

TEST_F(CVisionServerTest, StallsAfterTheHeaderAndInsideTheDataBreakTheJob)
{
    DataStalls_Check<CDeflateClient>(*server, port);
    Job_ServeIntact(Shape(2));
}

TEST_F(CVisionServerTest, BytesBeyondTheAnnouncedDataAreReadToThePeersCloseAndDropped)
{
    BytesBeyond_Check<CDeflateClient>(*server, port);
    Job_ServeIntact(Shape(2));
}
