// Hostile peers of the compressed server, through the component's stand-in: streams that are no
// deflate stream or are cut, headers that ask too much, stalls, more bytes than announced. Each ends
// its own client only, no file is written for a refused header, and a good client is served intact.
#include "HostilePeers.h"

using namespace servertest;

namespace
{
bool Listening(COnlinePortMonitor_Ve2& server)
{
    return Until([&] { return server.ProcessState_Get() == 4; });
}
} // namespace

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
    for (const auto& [name, peer] : peers)
    {
        SCOPED_TRACE(name);
        peer(port);
        ASSERT_TRUE(Listening(*server));
        ASSERT_EQ(0u, HotFolder_FileCount());
    }
    for (int i = 0; i < 50; ++i)
        CClient client(port);
    ASSERT_TRUE(Listening(*server));
    EXPECT_EQ(0u, HotFolder_FileCount());
    EXPECT_TRUE(Message41_Paths().empty());
    EXPECT_TRUE(server->joinable());
    Job_ServeIntact(Shape(5));
}

TEST_F(CVisionServerTest, StallsBeforeAndInsideTheHeaderTimeOut)
{
    for (size_t sent : {size_t(0), size_t(2), size_t(4), size_t(40)})
    {
        SCOPED_TRACE(sent);
        CDeflateClient client(port);
        client.Send(rastertest::Header_Make(Shape(2)).data(), sent);
        EXPECT_TRUE(client.ClosedByServer(30)) << "30 s of clock time without a byte ends the client";
        ASSERT_TRUE(Listening(*server));
    }
    EXPECT_EQ(0u, HotFolder_FileCount());
    Job_ServeIntact(Shape(2));
}

TEST_F(CVisionServerTest, StallsAfterTheHeaderAndInsideTheDataBreakTheJob)
{
    for (size_t sent : {size_t(0), size_t(100)})
    {
        SCOPED_TRACE(sent);
        const size_t cancels = Message_Count(EBrannochId::Print_Cancel);
        const size_t announced = Message41_Paths().size();
        const auto shape = Shape(20);
        CDeflateClient client(port);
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

TEST_F(CVisionServerTest, BytesBeyondTheAnnouncedDataAreNotRead)
{
    const auto shape = Shape(3);
    CDeflateClient client(port);
    client.Send(rastertest::Header_Make(shape));
    ASSERT_TRUE(Until([] { return Message41_Paths().size() == 1; }));
    PS_Helper::Fallowmere_Test_Set(EFallowmere::Printing);
    auto body = Body(shape);
    auto sent = body;
    sent.insert(sent.end(), 4096, 0xEE);
    client.Send(sent);
    client.Finish();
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
